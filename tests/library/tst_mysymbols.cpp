/*
 * Drives the own-symbols list and the web-address screen inside a running app, then checks what
 * the user sees, what the usersymbols table holds and which files remain. A screen test starts the
 * app through start(), puts image files into storage and their URLs into the table, opens a screen
 * and taps its widgets. Since the list loads and deletes asynchronously, results are polled with
 * the QTRY macros. Two data-driven tests call static functions alone and need no started app. All
 * tests share m_fixture, which is built anew before each test and destroyed after it.
 */
#include "library/MySymbolsItemRenderer.h"
#include "library/MySymbolsView.h"
#include "library/WebSymbolsView.h"
#include "library/imagecrop/CropImage.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/pictures/PictureCache.h"
#include "platform/popups/PopUpContainer.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "shell/ScreenNames.h"
#include "support/AppFixture.h"
#include "support/TestSupport.h"
#include "widgets/AlertPanel.h"
#include "widgets/OneButtonAlert.h"
#include "widgets/TwoButtonAlert.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The id is a QVariant so that the same helper can build rows with whole-number ids and rows with
// text ids.
QVariantMap row(const QVariant &id, const QString &source)
{
    return { { u"id"_s, id }, { u"source"_s, source } };
}

// The sources of usersymbols as another program reads them, oldest first.
QStringList tableSources()
{
    // Goes to the database and not to the view, so a test can tell a changed list from a changed
    // table. The order is ascending by id, the reverse of the order on screen.
    QStringList sources;
    QSqlQuery query(u"SELECT source FROM usersymbols ORDER BY id"_s, AppFixture::mainDatabase());
    while (query.next())
        sources.append(query.value(0).toString());
    return sources;
}

} // namespace

Q_DECLARE_METATYPE(QList<QVariantMap>)

// The own-symbols list and the web-address entry through the running app.
class TestMySymbols final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init(), so the application name is set before any fixture
    // exists.
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    // Qt Test calls this before every test function and again before each data row, so no two rows
    // share an AppFixture.
    void init() { m_fixture = std::make_unique<AppFixture>(); }
    void cleanup()
    {
        // The fixture goes first and the pop-ups are counted afterwards. A question still open at
        // the end of a test is therefore accepted as long as it disappears together with the app;
        // one that outlives the app fails the test.
        m_fixture.reset();
        QCOMPARE(PopUpContainer::openPopUps().size(), 0);
    }

    // The ids 9, 100 and 10 tell numeric order from text order. Descending as numbers they give
    // 100, 10, 9; descending as text they would give "9", "100", "10", with nine first.
    void rowsGoNewestFirstByIdAsANumber_data()
    {
        QTest::addColumn<QList<QVariantMap>>("rows");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("whole numbers") << QList<QVariantMap> { row(9, u"nine"_s), row(100, u"hundred"_s),
            row(10, u"ten"_s) } << QStringList { u"hundred"_s, u"ten"_s, u"nine"_s };
        QTest::newRow("ids as text are numbers too") << QList<QVariantMap> { row(u"9"_s, u"nine"_s),
            row(u"100"_s, u"hundred"_s), row(u"10"_s, u"ten"_s) }
                                                     << QStringList { u"hundred"_s, u"ten"_s, u"nine"_s };
        // An empty input must give an empty result.
        QTest::newRow("none") << QList<QVariantMap>() << QStringList();
    }
    void rowsGoNewestFirstByIdAsANumber()
    {
        QFETCH(QList<QVariantMap>, rows);
        QFETCH(QStringList, order);
        QStringList sources;
        // symbolsArray() is static, so sorting is checked without starting the app or opening a
        // screen.
        for (const QVariantMap &sorted : MySymbolsView::symbolsArray(rows))
            sources.append(sorted.value(u"source"_s).toString());
        QCOMPARE(sources, order);
    }

    // The first three rows are the known DPI classes. The last one, 120, matches none of them and
    // must get the same heights as 160, which makes that pair the fallback.
    void heightsFollowTheDpiClass_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("cross");
        QTest::newRow("320") << 320 << 300 << 100;
        QTest::newRow("240") << 240 << 200 << 70;
        QTest::newRow("160") << 160 << 120 << 30;
        QTest::newRow("any other") << 120 << 120 << 30;
    }
    void heightsFollowTheDpiClass()
    {
        QFETCH(int, dpi);
        QFETCH(int, picture);
        QFETCH(int, cross);
        QCOMPARE(MySymbolsItemRenderer::pictureHeight(dpi), picture);
        QCOMPARE(MySymbolsItemRenderer::crossHeight(dpi), cross);
    }

    // Every row shows its picture, newest first, and a tap puts it on the board.
    void theListShowsThePicturesNewestFirst()
    {
        start();
        // The sizes matter for the width checks below: red is 90 by 60, wider than high, and blue
        // is 40 by 80, higher than wide.
        const QString red = symbol(u"myred.png"_s, QSize(90, 60), Qt::red);
        const QString blue = symbol(u"myblue.png"_s, QSize(40, 80), Qt::blue);
        const QString green = symbol(u"mygreen.jpg"_s, QSize(50, 50), Qt::green);
        // The ids 9, 100, 10 are inserted in the order red, blue, green. Newest first gives blue,
        // green, red, which is neither the insertion order nor its reverse, so only sorting by id
        // can produce it.
        insert(9, red);
        insert(100, blue);
        insert(10, green);
        MySymbolsView *view = open();
        QCOMPARE(view->title(), Main::text(u"TITLE_MYSYM"_s));
        // open() does not wait for the rows, so the list is polled until all three are there. The
        // row checks that follow rely on this.
        QTRY_COMPARE(listed(view), (QStringList { blue, green, red }));
        QVERIFY(!view->question());
        // The heights 200 and 70 are those of DPI class 240, in which the default test settings
        // run.
        for (int i = 0; i < 3; ++i) {
            MySymbolsItemRenderer *renderer = view->row(i);
            QVERIFY(renderer->imageMap()->isLoaded());
            QCOMPARE(renderer->imageMap()->height(), 200);
            QCOMPARE(renderer->deleteButton()->height(), 70);
            QCOMPARE(renderer->imageMap()->objectName(), u"imageMap"_s);
        }
        // The picture keeps its shape; all rows share one cache.
        QCOMPARE(view->row(2)->imageMap()->width(), 300);
        // Widths follow from the fixed height of 200. Red in row 2 becomes 200 * 90 / 60 = 300
        // wide, and blue in row 0 becomes 200 * 40 / 80 = 100.
        QCOMPARE(view->row(0)->imageMap()->width(), 100);
        QVERIFY(MySymbolsItemRenderer::imageCache().find(red));

        m_fixture->standInForEditor();
        // Row 1 is green, the symbol with id 10. The next screen must receive exactly its source
        // under the key "newsymbol".
        TestSupport::tapRow(view->symbolsList(), 1);
        QCOMPARE(m_fixture->topName(), ScreenNames::transformView);
        QCOMPARE(m_fixture->top()->data(), QVariant(QVariantMap { { u"newsymbol"_s, green } }));
    }

    void theSymbolSavedLastStandsFirstNextTime()
    {
        start();
        const QString older = symbol(u"myolder.png"_s, QSize(30, 30), Qt::red);
        insert(1, older);
        MySymbolsView *view = open();
        QTRY_COMPARE(listed(view), QStringList { older });
        // The gallery button opens the crop editor with "cameraroll" as its info, in the place
        // where the web-address screen passes the typed address.
        TestSupport::tap(view->galleryButton());
        QCOMPARE(m_fixture->topName(), ScreenNames::cropImage);
        QCOMPARE(m_fixture->top()->data(), QVariant(QVariantMap { { u"info"_s, u"cameraroll"_s } }));
        const QString newer = symbol(u"mynewer.png"_s, QSize(30, 30), Qt::blue);
        // Inserted while the crop editor covers the list, as if a symbol had been saved there.
        // Popping the editor returns to the same view object, which must read the table again to
        // show id 2 above id 1.
        insert(2, newer);
        m_fixture->navigator()->popView();
        QCOMPARE(m_fixture->top(), view);
        QTRY_COMPARE(listed(view), (QStringList { newer, older }));
    }

    // With no rows the screen offers a first symbol, on every showing: OK opens the gallery in the
    // crop editor, Cancel leaves the list empty.
    void anEmptyListInvitesEveryTime()
    {
        start();
        MySymbolsView *view = open();
        TwoButtonAlert *question = nullptr;
        // The assignment sits inside the polled condition, so each attempt asks the view again and
        // the pointer ends up on the question that finally appeared. The inner parentheses mark
        // the assignment as intended.
        QTRY_VERIFY((question = view->question()));
        QCOMPARE(question->titleText(), Main::text(u"WND_SYM_CREATION"_s));
        QCOMPARE(question->labelText(), Main::text(u"WND_SYM_CREATION_TEXT"_s));
        QCOMPARE(question->firstBtnText(), Main::text(u"CANCEL"_s));
        QCOMPARE(question->secondBtnText(), u"OK"_s);
        TestSupport::saveScreen(m_fixture->app().window(), u"my-symbols-invitation-240"_s);
        TestSupport::tap(question->secondButton());
        QTRY_COMPARE(m_fixture->topName(), ScreenNames::cropImage);
        QCOMPARE(m_fixture->top()->data(), QVariant(QVariantMap { { u"info"_s, u"cameraroll"_s } }));
        // The fixture's device keeps the pickers it was asked for. The last one must have its
        // gallery flag set, which shows that the crop editor acted on "cameraroll" and did not
        // merely receive it.
        QVERIFY(m_fixture->device().pickers.last().gallery);

        // Back without saving: asked again.
        m_fixture->navigator()->popView();
        // The question is fetched again because the pointer from the first showing belongs to a
        // question that has already been answered.
        QTRY_VERIFY((question = view->question()));
        TestSupport::tap(question->firstButton());
        QTRY_VERIFY(!view->question());
        QCOMPARE(m_fixture->top(), view);
        QCOMPARE(view->symbolsList()->count(), 0);
        auto *note = view->findChild<QLabel *>(u"emptyNote"_s);
        // The pointer is tested before isVisible(), so a label that cannot be found by its name
        // fails the check without being dereferenced.
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->text(), Main::text(u"MYSYM_EMPTY"_s));
        TestSupport::saveScreen(m_fixture->app().window(), u"my-symbols-empty-240"_s);
    }

    // A delete asks first and marks its row; while it is asked, rows open nothing. Cancel changes
    // nothing; OK removes every row of that picture and leaves its file.
    void aDeleteTakesEveryRowOfItsPictureAndKeepsTheFile()
    {
        start();
        const QString twice = symbol(u"mytwice.png"_s, QSize(30, 30), Qt::red);
        const QString kept = symbol(u"mykept.png"_s, QSize(30, 30), Qt::blue);
        // Ids 1 and 3 share one picture and id 2 lies between them. The sequence twice, kept,
        // twice reads the same in both directions, so the same expected list serves for the screen
        // (newest first) and for the table (oldest first).
        insert(1, twice);
        insert(2, kept);
        insert(3, twice);
        MySymbolsView *view = open();
        QTRY_COMPARE(listed(view), (QStringList { twice, kept, twice }));
        m_fixture->standInForEditor();

        // Row 2 is the oldest entry, id 1. The tap must open the question, set the pending state,
        // mark the row and make it the current one, all before anything is deleted.
        tapCross(view, 2);
        TwoButtonAlert *question = view->question();
        QVERIFY(question);
        QCOMPARE(question->titleText(), Main::text(u"WND_SYM_DELET"_s));
        QCOMPARE(question->labelText(), Main::text(u"WND_SYM_DELET_TEXT"_s));
        QVERIFY(view->deletedRaw());
        QVERIFY(view->row(2)->isMarked());
        QCOMPARE(view->symbolsList()->currentRow(), 2);
        TestSupport::saveScreen(m_fixture->app().window(), u"my-symbols-delete-240"_s);
        // The first button is Cancel. The pending state and the mark must both be gone afterwards,
        // and the table must still hold its three rows.
        TestSupport::tap(question->firstButton());
        QTRY_VERIFY(!view->question());
        QVERIFY(!view->deletedRaw());
        QVERIFY(!view->row(2)->isMarked());
        QCOMPARE(tableSources(), (QStringList { twice, kept, twice }));

        tapCross(view, 0);
        QVERIFY(view->deletedRaw());
        // The list does not open a row while the question is open, nor after the mark stays.
        tapCross(view, 0);
        QCOMPARE(m_fixture->topName(), ScreenNames::mySymbolsView);
        // The second button is OK. Only row 0, id 3, was tapped, yet id 1 goes as well because the
        // delete works by source and not by id.
        TestSupport::tap(view->question()->secondButton());
        // The delete runs asynchronously. The pending state is polled until it clears, then the
        // list until it has been filled again; only then is the table compared.
        QTRY_VERIFY(!view->deletedRaw());
        QTRY_COMPARE(listed(view), QStringList { kept });
        QCOMPARE(tableSources(), QStringList { kept });
        QVERIFY(QFile::exists(*StorageUrl::toFilePath(twice)));

        // The last row gone: straight to the invitation.
        tapCross(view, 0);
        TestSupport::tap(view->question()->secondButton());
        TwoButtonAlert *invitation = nullptr;
        // For a while question() may still return the delete question just answered. Checking the
        // title as well as the pointer makes the loop wait for the invitation itself.
        QTRY_VERIFY(
            (invitation = view->question()) && invitation->titleText() == Main::text(u"WND_SYM_CREATION"_s));
        QCOMPARE(tableSources(), QStringList());
        QVERIFY(QFile::exists(*StorageUrl::toFilePath(kept)));
        TestSupport::tap(invitation->firstButton());
        QTRY_VERIFY(!view->question());
    }

    // A delete the database refuses leaves the list empty and the delete pending, so rows open
    // nothing until the next showing reads the table again.
    void aFailedDeleteStaysPending()
    {
        start();
        const QString only = symbol(u"myonly.png"_s, QSize(30, 30), Qt::red);
        insert(1, only);
        MySymbolsView *view = open();
        QTRY_COMPARE(listed(view), QStringList { only });
        // RAISE(ABORT) makes each DELETE on usersymbols fail and leaves the rows in place, while
        // reading still works. The list is already loaded at this point, so only the delete meets
        // the trigger.
        QVERIFY(m_fixture->execute(
            u"CREATE TRIGGER keep BEFORE DELETE ON usersymbols BEGIN SELECT RAISE(ABORT, 'kept'); END"_s));
        tapCross(view, 0);
        TestSupport::tap(view->question()->secondButton());
        QTRY_VERIFY(!view->question());
        // The expected outcome is that nothing changes, which leaves no condition to poll for. The
        // pause gives the database's answer time to arrive before the pending state is checked.
        QTest::qWait(50);
        QVERIFY(view->deletedRaw());
        QCOMPARE(view->symbolsList()->count(), 0);
        QCOMPARE(tableSources(), QStringList { only });
    }

    void theButtonsLeadToANewSymbol()
    {
        start();
        // One symbol in the table keeps the invitation of the empty list from opening over the
        // buttons.
        insert(1, symbol(u"myone.png"_s, QSize(30, 30), Qt::red));
        MySymbolsView *view = open();
        QTRY_COMPARE(view->symbolsList()->count(), 1);
        TestSupport::tap(view->webButton());
        QCOMPARE(m_fixture->topName(), ScreenNames::webSymbolsView);
        QVERIFY(!m_fixture->top()->hasData());
    }

    // The address entry: an empty field says so and stays; anything else goes to the crop editor
    // as typed, and is still there on the way back.
    void theAddressGoesToTheCropEditorAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("an address") << u"https://example.com/pictures/sea.jpg"_s;
        // Three blanks do not count as empty: the text is not trimmed before the check, so they
        // reach the crop editor like any address.
        QTest::newRow("only blanks") << u"   "_s;
        QTest::newRow("blanks around it") << u" http://example.com/a.png "_s;
        QTest::newRow("no address at all") << u"a sunny beach"_s;
    }
    void theAddressGoesToTheCropEditorAsTyped()
    {
        QFETCH(QString, typed);
        start();
        auto *web = m_fixture->open<WebSymbolsView>(ScreenNames::webSymbolsView);
        QVERIFY(web);
        QCOMPARE(web->title(), Main::text(u"TITLE_SYMBOL_WEB"_s));
        // The tap comes before the typing so that the field is entered the way a user would enter
        // it.
        TestSupport::tap(web->urlText());
        QTest::keyClicks(web->urlText(), typed);
        TestSupport::tap(web->confirmButton());
        QCOMPARE(m_fixture->topName(), ScreenNames::cropImage);
        QCOMPARE(m_fixture->top()->data(), QVariant(QVariantMap { { u"info"_s, typed } }));
        // Going back shows the same view object again, so the field still holds the typed text.
        m_fixture->navigator()->popView();
        QCOMPARE(m_fixture->top(), web);
        QCOMPARE(web->urlText()->text(), typed);
    }

    void anEmptyAddressIsAskedFor()
    {
        start();
        auto *web = m_fixture->open<WebSymbolsView>(ScreenNames::webSymbolsView);
        QVERIFY(web);
        TestSupport::tap(web->urlText());
        // The Return key in the field submits just as the confirm button does, so this also covers
        // the second way to send the address.
        QTest::keyClick(web->urlText(), Qt::Key_Return);
        // The alert is taken from the stack of open pop-ups. The cast gives null if something
        // other than a one-button alert is on top.
        auto *alert = qobject_cast<OneButtonAlert *>(PopUpContainer::topOpen());
        QVERIFY(alert);
        QCOMPARE(alert->titleText(), Main::text(u"ALERT"_s));
        QCOMPARE(alert->labelText(), Main::text(u"EMPTY_STRING"_s));
        QCOMPARE(alert->firstBtnText(), u"OK"_s);
        TestSupport::saveScreen(m_fixture->app().window(), u"web-symbols-empty-240"_s);
        // A tap on the panel itself, not on its button, is enough to close this alert.
        TestSupport::tap(alert->panelBox());
        QTRY_VERIFY(!PopUpContainer::topOpen());
        QCOMPARE(m_fixture->top(), web);
        // Two screens on the navigator are the first screen and the address screen, so no crop
        // editor was pushed.
        QCOMPARE(m_fixture->navigator()->length(), 2);
    }

    void thePictureSearchOpensThePageOfTheSettings()
    {
        Settings settings = TestSupport::testSettings();
        // The address must be in the settings before start(), which hands them to the app. The
        // page is opened exactly as configured, with nothing added after "q=", and the app stays
        // on the address screen.
        settings.pictureSearchUrl = u"https://pictures.example.org/search?q="_s;
        start(settings);
        auto *web = m_fixture->open<WebSymbolsView>(ScreenNames::webSymbolsView);
        TestSupport::tap(web->searchButton());
        QCOMPARE(m_fixture->device().openedUrls, QStringList { u"https://pictures.example.org/search?q="_s });
        QCOMPARE(m_fixture->top(), web);
    }

    // The screens to look at, at DPI classes 160 and 240.
    void theScreensShowWell_data() { TestSupport::addDpiClassRows(240); }
    void theScreensShowWell()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        // The screen size and density go into the settings, while dpi is the class the app is
        // expected to derive from them. The two height checks below fail if it arrives at another
        // class.
        start(TestSupport::testSettings(screen, density));
        const QString suffix = u"-"_s + QString::number(dpi);
        insert(1, picture(u"mysun.png"_s, 0));
        insert(2, picture(u"myheart.png"_s, 1));
        insert(3, picture(u"myhouse.png"_s, 2));
        MySymbolsView *view = open();
        QTRY_COMPARE(view->symbolsList()->count(), 3);
        QCOMPARE(view->row(0)->imageMap()->height(), MySymbolsItemRenderer::pictureHeight(dpi));
        QCOMPARE(view->row(0)->deleteButton()->height(), MySymbolsItemRenderer::crossHeight(dpi));
        TestSupport::saveScreen(m_fixture->app().window(), u"my-symbols"_s + suffix);
        tapCross(view, 1);
        TestSupport::saveScreen(m_fixture->app().window(), u"my-symbols-delete"_s + suffix);
        // Cancel leaves the three symbols in place and closes the question before the test moves
        // on to the web screen.
        TestSupport::tap(view->question()->firstButton());
        QTRY_VERIFY(!view->question());
        TestSupport::tap(view->webButton());
        auto *web = qobject_cast<WebSymbolsView *>(m_fixture->top());
        QVERIFY(web);
        TestSupport::tap(web->urlText());
        QTest::keyClicks(web->urlText(), u"https://example.com/pictures/sea.jpg"_s);
        TestSupport::saveScreen(m_fixture->app().window(), u"web-symbols"_s + suffix);
    }

private:
    // Each test that opens a screen calls this first, because the database, the navigator and the
    // window belong to the started app.
    void start(const Settings &settings = TestSupport::testSettings())
    {
        QVERIFY(m_fixture->start(settings));
        QVERIFY(m_fixture->activateWindow());
    }

    // Returns as soon as the screen is open, possibly before its rows are loaded. Callers
    // therefore poll for the rows.
    MySymbolsView *open() { return m_fixture->open<MySymbolsView>(ScreenNames::mySymbolsView); }

    // The id is given by the caller and not by the database, because it alone decides where the
    // symbol stands in the list.
    void insert(int id, const QString &source)
    {
        QVERIFY(m_fixture->execute(
            u"INSERT INTO usersymbols (id, source) VALUES (%1, '%2')"_s.arg(id).arg(source)));
    }

    // An own symbol's file in the storage; its storage URL.
    QString symbol(const QString &name, const QSize &size, const QColor &colour)
    {
        // mkpath() creates missing parent folders and also succeeds if the folder exists, so
        // several symbols can be written in a row.
        QDir().mkpath(Storage::storageDir() + u"/mysymbols"_s);
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(colour);
        picture.save(Storage::storageDir() + u"/mysymbols/"_s + name);
        // The table stores this URL and not the file path. Tests that look for the file turn it
        // back with StorageUrl::toFilePath().
        return StorageUrl::fromRelativePath(u"mysymbols/"_s + name);
    }

    // Own symbols as a user cuts them: a sun, a heart and a house, each on a clear ground.
    QString picture(const QString &name, int which)
    {
        QDir().mkpath(Storage::storageDir() + u"/mysymbols"_s);
        QImage picture(240, 200, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        if (which == 0) {
            painter.setBrush(QColor(0xFB, 0xBF, 0x24));
            painter.drawEllipse(QPointF(120, 100), 70, 70);
        } else if (which == 1) {
            painter.setBrush(QColor(0xE1, 0x1D, 0x48));
            QPainterPath heart;
            // The outline starts at the lower tip, runs up the left side to the notch at (120, 60)
            // and returns down the right. The right control points mirror the left ones about x =
            // 120: 40 becomes 200 and 20 becomes 220.
            heart.moveTo(120, 180);
            heart.cubicTo(20, 110, 40, 20, 120, 60);
            heart.cubicTo(200, 20, 220, 110, 120, 180);
            painter.drawPath(heart);
        } else {
            painter.setBrush(QColor(0x0E, 0xA5, 0xE9));
            // The walls span x 60 to 180 from y = 90 down. The roof's base lies at y = 95, so the
            // two overlap by 5 pixels without a gap, and the roof reaches 20 pixels past the walls
            // on both sides.
            painter.drawRect(60, 90, 120, 100);
            painter.setBrush(QColor(0xEA, 0x58, 0x0C));
            painter.drawPolygon(QPolygonF({ QPointF(40, 95), QPointF(120, 20), QPointF(200, 95) }));
        }
        // Painting is ended explicitly so that the image is complete and no longer in use by the
        // painter when it is saved.
        painter.end();
        picture.save(Storage::storageDir() + u"/mysymbols/"_s + name);
        return StorageUrl::fromRelativePath(u"mysymbols/"_s + name);
    }

    // A tap on the delete cross of a row, scrolled into view first as a finger would.
    static void tapCross(MySymbolsView *view, int index)
    {
        // Scrolling moves the row, and the events are processed so that its delete button has its
        // final position before the tap is aimed at it.
        view->symbolsList()->scrollToItem(view->symbolsList()->item(index));
        QCoreApplication::processEvents();
        TestSupport::tap(view->row(index)->deleteButton());
    }

    // Reads the source from the list items in display order, so the result does not depend on the
    // row widgets or their loaded pictures.
    static QStringList listed(const MySymbolsView *view)
    {
        QStringList sources;
        for (int i = 0; i < view->symbolsList()->count(); ++i)
            sources.append(view->symbolsList()->item(i)->data(MySymbolsView::SourceRole).toString());
        return sources;
    }

    // Exists only between init() and cleanup(); the tests use it without a null check.
    std::unique_ptr<AppFixture> m_fixture;
};

// Supplies main() with an application object and runs the private slots as tests. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMySymbols)
#include "tst_mysymbols.moc"
