#include "editor/Callout.h"
#include "editor/ColorPicker.h"
#include "editor/CustomUITransformTool.h"
#include "editor/FontView.h"
#include "editor/MyImage.h"
#include "editor/MyTextAreaMXML.h"
#include "editor/TransformView.h"
#include "library/Affirm.h"
#include "library/CategoryView.h"
#include "library/MySymbolsView.h"
#include "library/SymbolsView.h"
#include "library/imagecrop/CropBox.h"
#include "library/imagecrop/CropImage.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/popups/CalloutContainer.h"
#include "platform/transform/HandleControl.h"
#include "platform/transform/TransformToolSkin.h"
#include "shell/FirstView.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "support/AppFixture.h"
#include "support/TestSupport.h"
#include "widgets/ImageButton.h"
#include "widgets/TwoButtonAlert.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QGraphicsView>
#include <QImageReader>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

// The road of a new user: the main menu, a new board, a catalogue picture dragged and turned, an
// affirmation styled in the text style editor, two own pictures cut from a picture file (framed, then
// painted), and the board saved as a picture.
class TestRoad final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }

    void composingAndSavingABoard()
    {
        AppFixture fixture;
        QVERIFY(fixture.start());
        Main &app = fixture.app();
        ViewNavigator *stack = app.navigator();
        const auto top = [stack] { return stack->activeView(); };

        // The main menu: a new board opens the add menu.
        TestSupport::tap(static_cast<FirstView *>(top())->newBoardButton());
        QCOMPARE(top()->viewName(), u"SecondView"_s);
        TestSupport::tap(top()->findChild<QAbstractButton *>(u"newSymbol"_s));
        QCOMPARE(top()->viewName(), u"CategoryView"_s);

        // The first symbol category, then its first symbol.
        auto *categories = static_cast<CategoryView *>(top())->categoryList();
        QVERIFY(categories->model()->rowCount() >= 12);
        TestSupport::tapRow(categories, 0);
        QCOMPARE(top()->viewName(), u"SymbolsView"_s);
        TestSupport::tapRow(static_cast<SymbolsView *>(top())->symbolsList(), 0);
        QCOMPARE(top()->viewName(), u"TransformView"_s);
        auto *editor = static_cast<TransformView *>(top());
        QCOMPARE(app.objects.size(), 1);
        auto *picture = qobject_cast<MyImage *>(app.objects.first());
        QVERIFY(picture && picture->isLoaded());

        // Dragged to the left half and turned a little.
        QWidget *area = editor->designArea()->viewport();
        const QPointF start = picture->mapToScene(QPointF(64, 64));
        QTest::mousePress(area, Qt::LeftButton, {}, start.toPoint());
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(area, (start + QPointF(-25, -15) * step).toPoint());
        QTest::mouseRelease(area, Qt::LeftButton, {}, (start + QPointF(-250, -150)).toPoint());
        QCOMPARE(picture->pos(),
            QPointF(editor->areaSize().width() / 2 - 64 - 250, editor->areaSize().height() / 2 - 64 - 150));
        const QPointF grip = editor->tool()->skin()->rotateControl()->mapToScene(QPointF(0, 0));
        const QPointF centre = picture->mapToScene(QPointF(64, 64));
        const double from = std::atan2(grip.y() - centre.y(), grip.x() - centre.x());
        QTest::mousePress(area, Qt::LeftButton, {}, grip.toPoint());
        for (int step = 1; step <= 5; ++step) {
            const double angle = from + step * 4 * M_PI / 180.0;
            QTest::mouseMove(area, (centre + QPointF(std::cos(angle), std::sin(angle)) * 90).toPoint());
        }
        QTest::mouseRelease(area, Qt::LeftButton, {}, centre.toPoint());
        QVERIFY2(std::abs(picture->rotation() - 20) < 2, qPrintable(QString::number(picture->rotation())));

        // An affirmation from the catalogue, styled: serif, bold, red, larger.
        TestSupport::tap(editor->itemsButton());
        TestSupport::tap(editor->itemsWnd()->findChild<QAbstractButton *>(u"affItemBtn"_s));
        QCOMPARE(top()->viewName(), u"CategoryView"_s);
        TestSupport::tapRow(static_cast<CategoryView *>(top())->categoryList(), 0);
        QCOMPARE(top()->viewName(), u"Affirm"_s);
        TestSupport::tapRow(static_cast<Affirm *>(top())->symbolsList(), 0);
        QCOMPARE(top()->viewName(), u"FontView"_s);
        auto *style = static_cast<FontView *>(top());
        const QString affirmation = style->textExample()->toPlainText();
        QVERIFY(!affirmation.isEmpty());
        TestSupport::tap(style->familyRadio(1));
        TestSupport::tap(style->boldButton());
        TestSupport::tap(style->fontColorPicker());
        QLineEdit *hex = style->fontColorPicker()->callout()->hexInput();
        hex->selectAll();
        QTest::keyClicks(hex, u"e11d48"_s);
        QTest::keyClick(hex, Qt::Key_Return);
        QCOMPARE(style->fontColorPicker()->color(), quint32(0xE11D48));
        TestSupport::tap(style->saveButton());
        QTRY_COMPARE(top()->viewName(), u"TransformView"_s);
        editor = static_cast<TransformView *>(top());
        QCOMPARE(app.objects.size(), 2);
        auto *text = qobject_cast<MyTextAreaMXML *>(app.objects.last());
        QVERIFY(text);
        QCOMPARE(text->text(), affirmation);
        QCOMPARE(text->fontValue, u"Times"_s);
        QCOMPARE(text->fontWeight, u"bold"_s);
        QCOMPARE(text->colorStringValue, QString::number(0xE11D48));

        // Own pictures, cut from a photo in the gallery: the first framed with the rectangle.
        QTemporaryDir gallery;
        const QString photo = gallery.filePath(u"violet.jpg"_s);
        QImage violet(500, 400, QImage::Format_RGB32);
        violet.fill(QColor(0x7C, 0x3A, 0xED));
        QVERIFY(violet.save(photo, "JPEG", 95));
        const auto isViolet = [](const QColor &pixel) {
            return std::abs(pixel.red() - 0x7C) + std::abs(pixel.green() - 0x3A)
                + std::abs(pixel.blue() - 0xED)
                < 40;
        };
        TestSupport::tap(editor->itemsButton());
        TestSupport::tap(editor->itemsWnd()->findChild<QAbstractButton *>(u"mySymbolsItemBtn"_s));
        QCOMPARE(top()->viewName(), u"MySymbolsView"_s);
        auto *symbols = static_cast<MySymbolsView *>(top());
        // None yet: the invitation leads to the gallery.
        TwoButtonAlert *invitation = nullptr;
        QTRY_VERIFY((invitation = symbols->question()));
        TestSupport::tap(invitation->secondButton());
        QTRY_COMPARE(top()->viewName(), u"CropImage"_s);
        QVERIFY(fixture.device().pickers.last().gallery);
        QVERIFY(fixture.device().pick(photo));
        auto *crop = static_cast<CropImage *>(top());
        QVERIFY(crop->cropBox());
        TestSupport::tap(crop->saveButton());
        QTRY_COMPARE(top()->viewName(), u"TransformView"_s);
        editor = static_cast<TransformView *>(top());
        QCOMPARE(app.objects.size(), 3);
        auto *framed = qobject_cast<MyImage *>(app.objects.last());
        QVERIFY(framed && framed->typeSymbol == u"my");
        QTRY_VERIFY(framed->isLoaded());
        QCOMPARE(framed->naturalSize(), QSize(158, 158));
        // Dragged to the right, out of the way of the next.
        area = editor->designArea()->viewport();
        const QPointF framedAt = framed->mapToScene(QPointF(79, 79));
        QTest::mousePress(area, Qt::LeftButton, {}, framedAt.toPoint());
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(area, (framedAt + QPointF(25, 0) * step).toPoint());
        QTest::mouseRelease(area, Qt::LeftButton, {}, (framedAt + QPointF(250, 0)).toPoint());

        // The second from the list's gallery button, painted over with a finger.
        TestSupport::tap(editor->itemsButton());
        TestSupport::tap(editor->itemsWnd()->findChild<QAbstractButton *>(u"mySymbolsItemBtn"_s));
        symbols = static_cast<MySymbolsView *>(top());
        QTRY_COMPARE(symbols->symbolsList()->count(), 1);
        TestSupport::tap(symbols->galleryButton());
        QCOMPARE(top()->viewName(), u"CropImage"_s);
        QVERIFY(fixture.device().pick(photo));
        crop = static_cast<CropImage *>(top());
        TestSupport::tap(crop->modeButton());
        QCOMPARE(crop->mode(), u"cl"_s);
        const QPoint middle = crop->rect().center();
        QTest::mousePress(crop, Qt::LeftButton, {}, middle - QPoint(60, 0));
        for (int step = 1; step <= 12; ++step)
            QTest::mouseMove(crop, middle - QPoint(60, 0) + QPoint(10, 3) * step);
        QTest::mouseRelease(crop, Qt::LeftButton, {}, middle + QPoint(60, 36));
        TestSupport::tap(crop->saveButton());
        QTRY_COMPARE(top()->viewName(), u"TransformView"_s);
        editor = static_cast<TransformView *>(top());
        QCOMPARE(app.objects.size(), 4);
        auto *painted = qobject_cast<MyImage *>(app.objects.last());
        QVERIFY(painted && painted->source().endsWith(u".png"_s));
        QTRY_VERIFY(painted->isLoaded());
        QVERIFY(painted->naturalSize().width() <= 120 + 36 && painted->naturalSize().height() <= 36 + 36);

        // Saved: the board picture shows every element.
        QTRY_VERIFY(TestSupport::boardShown(*editor));
        TestSupport::tap(editor->saveButton());
        QTRY_COMPARE(top()->viewName(), u"SaveTemplateView"_s);
        const QString path = top()->request().value(u"nativePath"_s).toString();
        QVERIFY(QFile::exists(path));
        const QImage board = QImageReader(path).read();
        QCOMPARE(board.size(), QSize(int(editor->areaSize().width()) - 1, int(editor->areaSize().height())));
        // The picture's box holds the picture's colours, not the white background.
        const auto countIn = [&board](const QRect &box, auto matches) {
            int count = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x)
                    count += matches(board.pixelColor(x, y)) ? 1 : 0;
            }
            return count;
        };
        const QRect pictureBox
            = picture->mapRectToScene(picture->boundingRect()).toRect().intersected(board.rect());
        const int coloured = countIn(pictureBox, [](const QColor &pixel) {
            return std::abs(pixel.red() - 255) + std::abs(pixel.green() - 255) + std::abs(pixel.blue() - 255)
                > 60;
        });
        QVERIFY2(
            coloured > pictureBox.width() * pictureBox.height() / 5, qPrintable(QString::number(coloured)));
        // Somewhere in the text's box the red of its letters shows.
        const QRect textBox = text->mapRectToScene(text->boundingRect()).toRect().intersected(board.rect());
        const int red = countIn(textBox, [](const QColor &pixel) {
            return pixel.red() > 180 && pixel.green() < 90 && pixel.blue() < 120;
        });
        QVERIFY2(red > 50, qPrintable(QString::number(red)));
        // The own pictures show the photo's violet: the framed one whole, the painted one where its
        // paint was opaque.
        for (const MyImage *own : { framed, painted }) {
            const QRect box = own->mapRectToScene(own->boundingRect()).toRect().intersected(board.rect());
            const int shown = countIn(box, isViolet);
            QVERIFY2(shown > box.width() * box.height() / 3, qPrintable(QString::number(shown)));
        }
        TestSupport::saveScreen(app.window(), u"road-after-save"_s);
        board.save(TestSupport::saveScreen(app.window(), u"road-board"_s));
    }
};

QTEST_MAIN(TestRoad)
#include "tst_road.moc"
