/*
 * Drives the background screen by taps and checks what it leaves in the options held in memory, in
 * the stored SQLite row and on the stack of screens. Each test starts the app, sets options if it
 * needs them and then opens the screen, which reads them when it is activated. Saving a colour or
 * tapping a picture changes memory first, then the database, and then moves on to TransformView;
 * when the update fails, an alert shows and the screen stays. The last tests look at how the list
 * draws and lays out its pictures.
 */
#include "editor/BackGroundImage.h"
#include "editor/BackgroundItemRenderer.h"
#include "editor/Callout.h"
#include "editor/ColorPicker.h"
#include "platform/navigation/ActionBar.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/PictureLoader.h"
#include "platform/pictures/ScaledPictureCache.h"
#include "platform/storage/AsyncConnection.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "support/AppFixture.h"
#include "support/TestSupport.h"
#include "widgets/AlertPanel.h"
#include "widgets/BackButton.h"
#include "widgets/OneButtonAlert.h"

#include <QListView>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The options row as stored: each column's value and its SQLite type.
struct OptionsRow
{
    QString bgimage;
    QString bgcolor;
    // The types come from SQLite's typeof(), because NULL and an empty string both read as an
    // empty QString and the value alone cannot tell them apart.
    QString bgimageType;
    QString bgcolorType;
};

} // namespace

class TestBackGroundImage final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    // Qt Test calls this before each test function and each data row, so options changed or a
    // table dropped in one run do not reach the next.
    void init() { m_fixture = std::make_unique<AppFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void theListHoldsTheSeventeenPicturesEveryTime()
    {
        start();
        BackGroundImage *view = open();
        QCOMPARE(m_fixture->navigator()->actionBar()->titleText(), Main::text(u"TITLE_BG"_s));
        checkRows(view);
        // Back from the help page and from the editor, the list is filled anew, not added to.
        TestSupport::tap(view->helpButton());
        m_fixture->navigator()->popView();
        checkRows(view);
        TestSupport::tapRow(view->bgList(), 0);
        QTRY_COMPARE(m_fixture->topName(), u"TransformView"_s);
        // Going back must uncover the same screen object, not a new one, or the check for a list
        // that grew would prove nothing.
        m_fixture->navigator()->popView();
        QCOMPARE(m_fixture->top(), view);
        checkRows(view);
    }

    void thePickerOpensWithTheBackgroundColour_data()
    {
        QTest::addColumn<QString>("bgColor");
        // The number the picker should report, whichever way the stored text spells it: 0xffffff
        // and 16777215 are the same white.
        QTest::addColumn<uint>("shown");
        QTest::newRow("0x white") << u"0xffffff"_s << 0xFFFFFFu;
        QTest::newRow("decimal white") << u"16777215"_s << 0xFFFFFFu;
        QTest::newRow("decimal blue") << u"255"_s << 0x0000FFu;
        QTest::newRow("empty is black") << QString() << 0u;
    }
    void thePickerOpensWithTheBackgroundColour()
    {
        QFETCH(QString, bgColor);
        QFETCH(uint, shown);
        start();
        QVERIFY(TestSupport::setOptions(m_fixture->app(), { { u"bgcolor"_s, bgColor } }));
        BackGroundImage *view = open();
        QCOMPARE(view->bgColorPicker()->color(), shown);
        // Activated again, it reads the member again.
        QVERIFY(TestSupport::setOptions(m_fixture->app(), { { u"bgcolor"_s, u"0x00ff00"_s } }));
        // Going to the help page and back activates the same screen again, so the picker must now
        // show the colour that was stored in the meantime.
        TestSupport::tap(view->helpButton());
        m_fixture->navigator()->popView();
        QCOMPARE(view->bgColorPicker()->color(), 0x00FF00u);
    }

    void savingPureBlueStoresItsDecimalDigits()
    {
        start();
        // A picture is set beforehand so that the test can see it cleared when a colour is saved.
        QVERIFY(TestSupport::setOptions(m_fixture->app(), { { u"bgimage"_s, u"en/bg/3.jpg"_s } }));
        BackGroundImage *view = open();
        // Picking only changes the picker; the tap on the save button is what stores the colour
        // and opens the editor.
        TestSupport::pickColour(view->bgColorPicker(), u"0000ff"_s);
        TestSupport::tap(view->saveColorButton());
        QTRY_COMPARE(m_fixture->topName(), u"TransformView"_s);
        // The editor is opened without a request.
        QVERIFY(!m_fixture->top()->hasData());
        // The colour is stored in decimal whatever form was typed: 0000ff becomes 255, with no 0x
        // prefix.
        QCOMPARE(m_fixture->app().options().row().bgColor, u"255"_s);
        QCOMPARE(m_fixture->app().options().row().bgImage, QString());
        const OptionsRow row = optionsRow();
        QCOMPARE(row.bgcolor, u"255"_s);
        QCOMPARE(row.bgimage, QString());
        // The cleared picture must be an empty string and the colour must be text; a NULL would
        // give "null" here although the value above would still compare equal.
        QCOMPARE(row.bgimageType, u"text"_s);
        QCOMPARE(row.bgcolorType, u"text"_s);
    }

    void choosingPictureFiveKeepsTheColourInMemory()
    {
        start();
        QVERIFY(TestSupport::setOptions(m_fixture->app(), { { u"bgcolor"_s, u"0x123456"_s } }));
        BackGroundImage *view = open();
        // Rows count from 0 and picture files from 1, so row 4 is en/bg/5.jpg.
        TestSupport::tapRow(view->bgList(), 4);
        QTRY_COMPARE(m_fixture->topName(), u"TransformView"_s);
        // The editor gets an empty request after a picture.
        const QVariant request = m_fixture->top()->data();
        // An empty map is still a valid request, unlike the colour case, where the editor gets no
        // data at all.
        QCOMPARE(request.typeId(), QMetaType::QVariantMap);
        QVERIFY(request.toMap().isEmpty());
        QCOMPARE(m_fixture->app().options().row().bgImage, u"en/bg/5.jpg"_s);
        // Memory and database differ on purpose in this check: the member keeps 0x123456, while
        // the stored colour is emptied when a picture is chosen.
        QCOMPARE(m_fixture->app().options().row().bgColor, u"0x123456"_s);
        const OptionsRow row = optionsRow();
        QCOMPARE(row.bgimage, u"en/bg/5.jpg"_s);
        QCOMPARE(row.bgcolor, QString());
        QCOMPARE(row.bgcolorType, u"text"_s);
        // Back on the list, the picture in use is marked.
        m_fixture->navigator()->popView();
        QVERIFY(view->bgList()->model()->index(4, 0).data(BackgroundItemRenderer::CurrentRole).toBool());
        QVERIFY(!view->bgList()->model()->index(0, 0).data(BackgroundItemRenderer::CurrentRole).toBool());
    }

    void aColourPickedButNotSavedChangesNothing()
    {
        start();
        BackGroundImage *view = open();
        const OptionsRow before = optionsRow();
        TestSupport::pickColour(view->bgColorPicker(), u"ff0000"_s);
        QCOMPARE(view->bgColorPicker()->color(), 0xFF0000u);
        // Runs the event loop for a moment, so that a save or a change of screen started by the
        // pick would have time to show up in the checks below.
        QTest::qWait(20);
        QCOMPARE(m_fixture->topName(), u"BackGroundImage"_s);
        QCOMPARE(m_fixture->app().options().row().bgColor, u"0xffffff"_s);
        QCOMPARE(m_fixture->app().options().row().bgImage, QString());
        const OptionsRow after = optionsRow();
        QCOMPARE(after.bgcolor, before.bgcolor);
        QCOMPARE(after.bgimage, before.bgimage);
    }

    void aFailedUpdateIsToldAndTheScreenStays_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::newRow("picture") << true;
        QTest::newRow("colour") << false;
    }
    void aFailedUpdateIsToldAndTheScreenStays()
    {
        QFETCH(bool, picture);
        start();
        BackGroundImage *view = open();
        // With the table gone the update must fail. It is dropped after the screen has opened, so
        // that the failure comes from the save and not from opening.
        QVERIFY(m_fixture->execute(u"DROP TABLE options"_s));
        if (picture) {
            TestSupport::tapRow(view->bgList(), 1);
        } else {
            TestSupport::pickColour(view->bgColorPicker(), u"00ff00"_s);
            TestSupport::tap(view->saveColorButton());
        }
        OneButtonAlert *message = nullptr;
        // The cast is tried again until an alert is on top, and message keeps the pointer from the
        // successful try for the checks that follow.
        QTRY_VERIFY((message = qobject_cast<OneButtonAlert *>(PopUpContainer::topOpen())));
        QCOMPARE(message->titleText(), Main::text(u"ERROR"_s));
        QCOMPARE(message->labelText(), Main::text(u"BG_SAVE_ERROR"_s));
        // One failure gives one alert, and the stack below shows that the editor was not opened
        // behind it.
        QCOMPARE(PopUpContainer::openPopUps().size(), 1);
        QCOMPARE(m_fixture->navigator()->viewNames(), (QStringList { u"FirstView"_s, u"BackGroundImage"_s }));
        TestSupport::tap(message->panelBox());
        QTRY_VERIFY(PopUpContainer::openPopUps().isEmpty());
        QCOMPARE(m_fixture->top(), view);
        // The members changed before the update was tried; the editor will show them in this run.
        if (picture) {
            QCOMPARE(m_fixture->app().options().row().bgImage, u"en/bg/2.jpg"_s);
        } else {
            // 00ff00 is 255 times 256, stored as the decimal digits 65280.
            QCOMPARE(m_fixture->app().options().row().bgColor, u"65280"_s);
            QCOMPARE(m_fixture->app().options().row().bgImage, QString());
        }
    }

    void rowsShareOneCacheAndKeepTheirDrawings()
    {
        start(TestSupport::testSettings(QSize(800, 480), 96.0));
        BackGroundImage *view = open();
        BackgroundItemRenderer *renderer = view->renderer();
        // Half the screen's height of 480.
        QCOMPARE(renderer->pictureWidth(), 240);
        const QStringList sources = BackGroundImage::pictureSources(u"en"_s);
        // Idle time draws every row ahead of scrolling, each picture decoded once into the cache.
        for (const QString &source : sources)
            QTRY_VERIFY2(renderer->hasDrawing(source), qPrintable(source));
        // A drawing that is merely registered is not enough; it must also hold pixels.
        for (const QString &source : sources)
            QVERIFY(!renderer->drawing(source).isNull());
        QVERIFY(BackgroundItemRenderer::imageCache().count() > 0);
        QVERIFY(renderer->isPictureMade(sources.last()));
        // What the list shows is the row's picture: compare the middle of the first row with the file.
        const QRect first = view->bgList()->visualRect(view->bgList()->model()->index(0, 0));
        const QImage shown = view->bgList()->viewport()->grab().toImage();
        const QImage file = PictureLoader::shared().loadLocal(sources.first());
        const QColor onScreen = shown.pixelColor(first.center());
        // The file is scaled as the expected picture, keeping its proportions and filling the
        // whole picture size, and then sampled at half the width and half the height of that size.
        const QColor inFile
            = file.scaled(renderer->pictureSize(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                  .pixelColor(renderer->pictureSize().width() / 2, renderer->pictureSize().height() / 2);
        // Each colour channel may differ by up to 23 out of 255, so small differences from scaling
        // or from the exact pixel hit do not fail the test, while a wrong picture with another
        // colour there would.
        QVERIFY2(qAbs(onScreen.red() - inFile.red()) < 24 && qAbs(onScreen.green() - inFile.green()) < 24
                && qAbs(onScreen.blue() - inFile.blue()) < 24,
            qPrintable(onScreen.name() + u" vs "_s + inFile.name()));
    }

    // Supplies the screen, density and dpi columns that the test fetches.
    void screens_data() { TestSupport::addDpiClassRows(240); }
    void screens()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        start(TestSupport::testSettings(screen, density));
        QCOMPARE(m_fixture->app().applicationDPI(), dpi);
        QVERIFY(TestSupport::setOptions(m_fixture->app(), { { u"bgimage"_s, u"en/bg/2.jpg"_s } }));
        BackGroundImage *view = open();
        QWidget *window = m_fixture->app().window();
        BackgroundItemRenderer *renderer = view->renderer();
        QCOMPARE(renderer->pictureWidth(), screen.height() / 2);
        // Waits for the drawings first, so that the saved screen images show finished pictures.
        for (const QString &source : BackGroundImage::pictureSources(u"en"_s))
            QTRY_VERIFY(renderer->hasDrawing(source));
        QListView *list = view->bgList();
        // Pictures sit side by side, each wholly inside the list's width.
        const QRect first = list->visualRect(list->model()->index(0, 0));
        const QRect second = list->visualRect(list->model()->index(1, 0));
        QCOMPARE(second.top(), first.top());
        QVERIFY(second.left() >= first.right());
        QVERIFY(first.width() >= renderer->pictureWidth());
        // QRect::right() is the last column inside the rectangle, so it must stay below the width:
        // a 240 wide item at the left edge ends at 239.
        for (int row = 0; row < BackGroundImage::PictureCount; ++row)
            QVERIFY(list->visualRect(list->model()->index(row, 0)).right() < list->viewport()->width());
        // The list type is spelled out because the controls have different classes and a braced
        // list needs one common type.
        for (QWidget *control : std::initializer_list<QWidget *> {
                 view->bgColorPicker(), view->saveColorButton(), view->helpButton(), view->backButton() }) {
            // A control's own position is relative to its parent, so it is mapped to the window
            // before the two rectangles are compared.
            const QRect onScreen(control->mapTo(window, QPoint(0, 0)), control->size());
            QVERIFY2(window->rect().contains(onScreen), qPrintable(control->objectName()));
        }
        TestSupport::saveScreen(window, u"background-"_s + QString::number(dpi));
        // The last picture can be scrolled to.
        list->scrollToBottom();
        // Lets the list handle the scroll before the position of its last row is read.
        QTest::qWait(10);
        const QRect last = list->visualRect(list->model()->index(BackGroundImage::PictureCount - 1, 0));
        QVERIFY(list->viewport()->rect().intersects(last));
        TestSupport::saveScreen(window, u"background-end-"_s + QString::number(dpi));
        TestSupport::tap(view->bgColorPicker());
        // The colour callout must be open before its geometry means anything, and it must fit
        // inside the window on each screen tested.
        QVERIFY(view->bgColorPicker()->callout()->isOpen());
        QVERIFY(window->rect().contains(view->bgColorPicker()->callout()->panelGeometry()));
        TestSupport::saveScreen(window, u"background-palette-"_s + QString::number(dpi));
    }

private:
    void start(const Settings &settings = TestSupport::testSettings())
    {
        QVERIFY(m_fixture->start(settings));
        m_fixture->standInForEditor();
        QVERIFY(m_fixture->activateWindow());
    }

    BackGroundImage *open() { return m_fixture->open<BackGroundImage>(u"BackGroundImage"_s, QVariant(), 10); }

    void checkRows(BackGroundImage *view)
    {
        QAbstractItemModel *model = view->bgList()->model();
        QCOMPARE(model->rowCount(), 17);
        // Row 0 must be en/bg/1.jpg and row 16 en/bg/17.jpg. A list that was added to instead of
        // refilled would already have failed the count above, with 34 rows.
        for (int row = 0; row < 17; ++row) {
            QCOMPARE(model->index(row, 0).data(BackgroundItemRenderer::SourceRole).toString(),
                u"en/bg/"_s + QString::number(row + 1) + u".jpg"_s);
        }
    }

    OptionsRow optionsRow()
    {
        // Reads the table directly, past the copy in memory, so a test can tell what was really
        // stored from what the app merely remembers.
        QSqlQuery query(
            u"SELECT bgimage, bgcolor, typeof(bgimage), typeof(bgcolor) FROM options WHERE id = 1"_s,
            AppFixture::mainDatabase());
        // Without a row the four strings stay empty, so a comparison with "text" fails.
        if (!query.next())
            return {};
        return { query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toString() };
    }

    std::unique_ptr<AppFixture> m_fixture;
};

// The test class is declared in this source file, so its generated moc code has to be included at
// the end, after the class; without it the Q_OBJECT members would be undefined.
QTEST_MAIN(TestBackGroundImage)
#include "tst_backgroundimage.moc"
