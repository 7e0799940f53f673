/*
 * Checks the editor's rules without starting the app: the width and place of new elements, the
 * reading of colours and numbers, the choice of what a request asks for, and the guidelines taken
 * from other pictures. Most rules are plain functions called with fixed numbers, so a failing row
 * names the case that changed. Picture and text elements are made directly, and are put into a
 * scene only where the scene matters to the result.
 */
#include "editor/BoardGuides.h"
#include "editor/BoardRules.h"
#include "editor/MyImage.h"
#include "editor/MyTextAreaMXML.h"
#include "shell/EditorRequest.h"

#include <QGraphicsScene>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Form = EditorRequest::Form;
using Kind = Guideline::Kind;

// Makes the request form known to Qt's meta-type system, through which test data columns pass.
Q_DECLARE_METATYPE(EditorRequest::Form)

class TestBoardRules final : public QObject
{
    Q_OBJECT

private slots:
    void textWidths_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("width");
        // At 160 dpi the width is half of length times size, kept within 100 and 200: 10 x 16 / 2
        // = 80 is raised to 100, 20 x 16 / 2 = 160 stays, and 30 x 16 / 2 = 240 is lowered to 200.
        QTest::newRow("160: raised to 100") << 10 << 16.0 << 160 << 100.0;
        QTest::newRow("160: as computed") << 20 << 16.0 << 160 << 160.0;
        QTest::newRow("160: lowered to 200") << 30 << 16.0 << 160 << 200.0;
        // From 240 dpi the product is not halved: 10 x 28 = 280 stays, while 30 x 28 = 840 is
        // lowered to 500. An empty text gives 0 and is raised to 100.
        QTest::newRow("240: as computed") << 10 << 28.0 << 240 << 280.0;
        QTest::newRow("240: lowered to 500") << 30 << 28.0 << 240 << 500.0;
        QTest::newRow("320: the same rule") << 12 << 28.0 << 320 << 336.0;
        QTest::newRow("an empty text") << 0 << 28.0 << 240 << 100.0;
    }
    void textWidths()
    {
        QFETCH(int, length);
        QFETCH(double, size);
        QFETCH(int, dpi);
        QFETCH(double, width);
        QCOMPARE(BoardRules::textWidth(length, size, dpi), width);
    }

    void placements()
    {
        const QSizeF area(800, 600);
        // The area's middle is (400, 300), and a picture starts 64 left of and above it. The text
        // is centred across only, (800 - 280) / 2 = 260, with its top at the middle height. The
        // daily picture is centred both ways: (800 - 300) / 2 and (600 - 100) / 2 are both 250.
        QCOMPARE(BoardRules::pictureOrigin(area), QPointF(336, 236));
        QCOMPARE(BoardRules::textOrigin(area, 280, 0), QPointF(260, 300));
        QCOMPARE(BoardRules::dailyPictureOrigin(area, 300, 100), QPointF(250, 250));
    }

    void colours_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<quint32>("color");
        QTest::newRow("hex") << QVariant(u"0xffffff"_s) << quint32(0xFFFFFF);
        QTest::newRow("decimal") << QVariant(u"16777215"_s) << quint32(0xFFFFFF);
        QTest::newRow("capital hex") << QVariant(u"0X0000FF"_s) << quint32(255);
        // 16711680 is 255 x 65536, which is pure red. A real number loses its fraction, so 255.9
        // reads as 255, and text that is no number gives 0 instead of an error.
        QTest::newRow("a number") << QVariant(16711680) << quint32(0xFF0000);
        QTest::newRow("a real") << QVariant(255.9) << quint32(255);
        QTest::newRow("empty reads black") << QVariant(QString()) << quint32(0);
        QTest::newRow("nonsense reads black") << QVariant(u"red"_s) << quint32(0);
    }
    void colours()
    {
        QFETCH(QVariant, value);
        QFETCH(quint32, color);
        QCOMPARE(BoardRules::colorOf(value), color);
    }

    void wholeNumbers()
    {
        // Fractions are cut towards zero, so -3.7 gives -3 and not -4, and a value beyond 32 bits
        // stops at the largest integer instead of wrapping round.
        QCOMPARE(BoardRules::wholeNumber(-3.7), -3);
        QCOMPARE(BoardRules::wholeNumber(44.9), 44);
        QCOMPARE(BoardRules::wholeNumber(1e12), std::numeric_limits<qint32>::max());
    }

    void requestsDispatchByTheirFirstKey_data()
    {
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<Form>("form");
        // Builds a request from pairs. A QVariantMap sorts its keys, so the order in which a row
        // lists them does not reach the code under test.
        const auto map = [](std::initializer_list<std::pair<QString, QVariant>> pairs) {
            QVariantMap result;
            for (const auto &[key, value] : pairs)
                result.insert(key, value);
            return QVariant(result);
        };
        QTest::newRow("no request") << QVariant() << Form::None;
        QTest::newRow("an empty request") << QVariant(QVariantMap()) << Form::None;
        QTest::newRow("voice before picture") << map(
            { { u"audio"_s, u"app-storage:/records/a.mp3"_s }, { u"symbol"_s, u"en/symbols/1/1f3e0.png"_s } })
                                              << Form::AddVoice;
        QTest::newRow("template") << map({ { u"newTemplate"_s, u"new"_s } }) << Form::OpenTemplate;
        // Both keys are present, and newsymbol must win although newweb is listed first.
        QTest::newRow("own picture before daily") << map(
            { { u"newweb"_s, u"http://x/a.png"_s }, { u"newsymbol"_s, u"app-storage:/mysymbols/my1.png"_s } })
                                                  << Form::AddOwnSymbol;
        QTest::newRow("daily") << map({ { u"newweb"_s, u"http://x/a.png"_s } }) << Form::AddDailySymbol;
        QTest::newRow("catalogue with category")
            << map({ { u"symbol"_s, u"en/symbols/1/1f3e0.png"_s }, { u"category"_s, u"Home"_s } })
            << Form::AddCatalogueSymbol;
        QTest::newRow("text") << map({ { u"typeSymbol"_s, u"new"_s }, { u"text"_s, u"I can"_s } })
                              << Form::TextStyle;
        // A key with a null value is passed over, so the request is read by its next key instead
        // of as a voice.
        QTest::newRow("a null value is not present")
            << map({ { u"audio"_s, QVariant() }, { u"symbol"_s, u"en/symbols/1/1f3e0.png"_s } })
            << Form::AddCatalogueSymbol;
        QTest::newRow("unknown keys only") << map({ { u"tip"_s, u"newSymbol"_s } }) << Form::None;
    }
    void requestsDispatchByTheirFirstKey()
    {
        QFETCH(QVariant, data);
        QFETCH(Form, form);
        QCOMPARE(EditorRequest::formOf(data), form);
    }

    void guideBoxesOfTurnedPictures()
    {
        // The square turns about its top left corner at (200, 200). Its corners reach 100 x 0.7071
        // = 70.71 to either side and 141.42 down, so the box starts at 200 - 70.71 = 129.29.
        // Values for a turned picture are rounded to two decimals, those for an upright one to
        // whole numbers, as the next check shows.
        const QRectF box = BoardGuides::guideBox(200, 200, 100, 100, 45);
        QCOMPARE(box, QRectF(129.29, 200, 141.42, 141.42));
        QCOMPARE(BoardGuides::guideBox(10.4, 20.6, 99.5, 50.2, 0), QRectF(10, 21, 100, 50));
    }

    void guidelinesOfTheOtherPictures()
    {
        QGraphicsScene scene;
        auto *turned = new MyImage;
        turned->setPos(200, 200);
        turned->setSize(QSizeF(100, 100));
        turned->setRotation(45);
        auto *text = new MyTextAreaMXML;
        text->setSize(QSizeF(100, 40));
        auto *selected = new MyImage;
        selected->setSize(QSizeF(50, 50));
        // The scene takes ownership of the three elements and deletes them when the test ends.
        for (QGraphicsItem *item : { static_cast<QGraphicsItem *>(turned), static_cast<QGraphicsItem *>(text),
                 static_cast<QGraphicsItem *>(selected) })
            scene.addItem(item);

        // The text and the selected picture add nothing, so all seven guidelines come from the
        // turned picture: left, centre and right of its box, then top, centre and bottom, then its
        // angle.
        const QList<Guideline> guides = BoardGuides::build({ turned, text, selected }, selected);
        const QList<std::pair<Kind, double>> expected {
            { Kind::VerticalEdge, 129.29 },
            { Kind::VerticalCenter, 200 },
            { Kind::VerticalEdge, 270.71 },
            { Kind::HorizontalEdge, 200 },
            { Kind::HorizontalCenter, 270.71 },
            { Kind::HorizontalEdge, 341.42 },
            { Kind::Rotation, 45 },
        };
        QCOMPARE(guides.size(), expected.size());
        for (qsizetype i = 0; i < guides.size(); ++i) {
            QCOMPARE(guides.at(i).kind, expected.at(i).first);
            QCOMPARE(guides.at(i).value, expected.at(i).second);
            QCOMPARE(guides.at(i).tolerance, 3.0);
        }
        QCOMPARE(guides.last().item, turned);
    }

    void rightAnglesGiveNoRotationGuideline_data()
    {
        QTest::addColumn<double>("rotation");
        QTest::addColumn<int>("count");
        // Six is three vertical and three horizontal guidelines. A right angle adds none for
        // rotation, while 30 degrees adds the seventh.
        QTest::newRow("0") << 0.0 << 6;
        QTest::newRow("90") << 90.0 << 6;
        QTest::newRow("180") << 180.0 << 6;
        QTest::newRow("-90") << -90.0 << 6;
        QTest::newRow("30") << 30.0 << 7;
    }
    void rightAnglesGiveNoRotationGuideline()
    {
        QFETCH(double, rotation);
        QFETCH(int, count);
        MyImage picture;
        picture.setSize(QSizeF(80, 60));
        picture.setRotation(rotation);
        QCOMPARE(BoardGuides::build({ &picture }, nullptr).size(), count);
    }

    void textMirrorsFillWhenPlaced()
    {
        MyTextAreaMXML text;
        text.setTextStyle(TextStyle { u"Times"_s, u"bold"_s, u"italic"_s, 27.6, 0 });
        // The style is set, but the public mirror fields stay empty until the text is put into a
        // scene.
        QCOMPARE(text.sizeValue, 0);
        QVERIFY(text.fontValue.isEmpty() && text.colorStringValue.isEmpty());
        QGraphicsScene scene;
        scene.addItem(&text);
        // The size 27.6 is cut to 27, not rounded to 28, and the colour is mirrored as decimal
        // digits.
        QCOMPARE(text.sizeValue, 27);
        QCOMPARE(text.fontValue, u"Times"_s);
        QCOMPARE(text.fontWeight, u"bold"_s);
        QCOMPARE(text.fontStyle, u"italic"_s);
        QCOMPARE(text.colorStringValue, u"0"_s);
        text.setTextStyle(
            TextStyle { u"Verdana"_s, u"normal"_s, u"normal"_s, 20, BoardRules::colorOf(u"0x0000FF"_s) });
        // The text is already in the scene, so the mirrors are refreshed through this call after
        // the second style.
        text.updateStyle();
        QCOMPARE(text.colorStringValue, u"255"_s);
        // The scene would delete an element it still holds, and this one lives on the stack, so it
        // has to be taken out before the scene goes.
        scene.removeItem(&text);
    }

    void aTextTakesTheHeightItsLinesNeed()
    {
        MyTextAreaMXML text;
        text.setTextStyle(TextStyle { u"Verdana"_s, u"normal"_s, u"normal"_s, 20, 0 });
        text.setWidth(100);
        text.setText(u"one"_s);
        const double oneLine = text.height();
        text.setText(u"one two three four five six seven eight"_s);
        // At a width of 100 the long text wraps over several lines, so the element must have grown
        // well past its height for one line.
        QVERIFY(text.height() > 2.5 * (oneLine - 8));
        text.setHeight(30);
        text.setText(u"short"_s);
        // A short text does not pull the height down: the 30 set by hand remains.
        QCOMPARE(text.height(), 30.0);
    }

    void aNewPictureHasNoEffectAndNoLock()
    {
        MyImage picture;
        QCOMPARE(picture.filtertype, u"none"_s);
        QCOMPARE(picture.filtercolor, quint32(0));
        QVERIFY(!picture.filternok);
        QCOMPARE(picture.filtersize, 0.0);
        QVERIFY(!picture.blocked);
        QVERIFY(picture.typeSymbol.isEmpty());
        QCOMPARE(picture.typeTag(), u"MyImage"_s);
        // The tag for a text differs from its class name, so code that compares tags must use this
        // string.
        QCOMPARE(MyTextAreaMXML().typeTag(), u"MyTextArea"_s);
    }
};

QTEST_MAIN(TestBoardRules)
#include "tst_boardrules.moc"
