/*
 * Tests StartView in a running app against a local HTTP server. A test starts the fixture, puts a
 * title, a picture address and a description into the app's startTitle, startImage and startDesc,
 * then opens the view, which reads them when it is activated. The picture arrives later through
 * the event loop, so tests that need its size wait for it first. What a tap did is read from the
 * navigator's stack, the request of the view on top and the fake device's record of opened
 * addresses. init builds a new fixture and server before each test.
 */
#include "library/StartView.h"
#include "platform/navigation/ActionBar.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "support/AppFixture.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"
#include "widgets/BackButton.h"
#include "widgets/OneButtonAlert.h"

#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The offer's picture as the service would have it: a catalogue symbol on a wider transparent
// canvas, so that its natural width and height differ.
QByteArray offerPicture()
{
    const QImage symbol(TestSupport::builtAssets() + u"/en/symbols/1/1f3e1.png"_s);
    QImage canvas(360, 240, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The symbol leaves 90 pixels free on the left, 70 on the right (360 - 90 - 200) and 20 above
    // and below. The tests expect the size of the canvas, 360 by 240, not that of the symbol.
    painter.drawImage(QRect(90, 20, 200, 200), symbol);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    canvas.save(&buffer, "PNG");
    return png;
}

} // namespace

class TestStartView final : public QObject
{
    Q_OBJECT

private:
    // Call this before showOffer, which works on the running app. The return type has to be void,
    // because QVERIFY leaves the function with a plain return when it fails.
    void start(const Settings &settings)
    {
        QVERIFY(m_fixture->start(settings));
        m_fixture->standInForEditor();
    }
    void start() { start(TestSupport::testSettings()); }

    // Puts an offer into the app and shows the screen as the daily check does, without a request.
    StartView *showOffer(const QString &picturePath = u"/symbols/today.png"_s)
    {
        m_fixture->app().startTitle = u"Home, sweet home"_s;
        m_fixture->app().startImage = m_server->baseUrl() + picturePath;
        m_fixture->app().startDesc = u"My home is a place of warmth and peace."_s;
        return m_fixture->open<StartView>(u"StartView"_s);
    }

    // True once the picture is loaded, after at most ten seconds. The loaded state is asked first,
    // since a spy made after ready was sent would wait in vain. No events run between that
    // question and the making of the spy, so the signal cannot slip through in between. A picture
    // that cannot be decoded sends ioError instead and would use up the whole wait.
    static bool waitForPicture(StartView *view)
    {
        return view->picture()->isLoaded() || QSignalSpy(view->picture(), &BitmapImage::ready).wait(10000);
    }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    void init()
    {
        m_fixture = std::make_unique<AppFixture>();
        m_server = std::make_unique<FakeHttpServer>();
        QVERIFY(m_server->listen());
        m_server->reply(
            "GET", "/symbols/today.png", FakeHttpResponse { 200, "image/png", offerPicture(), false });
        // Status 200 and the type image/png make this look like a good reply, so the failure has
        // to come from decoding the bytes and not from HTTP.
        m_server->reply(
            "GET", "/symbols/broken.png", FakeHttpResponse { 200, "image/png", "not a picture", false });
    }
    void cleanup()
    {
        // The app goes first, so that a request still running when a test ends has its server
        // until then.
        m_fixture.reset();
        m_server.reset();
    }

    void theScreenShowsTheOffer()
    {
        start();
        StartView *view = showOffer();
        QVERIFY(view);
        QVERIFY(!view->hasData());
        QCOMPARE(m_fixture->navigator()->actionBar()->titleText(), Main::text(u"TITLE_START"_s));
        QCOMPARE(view->titleLabel()->text(), u"Home, sweet home"_s);
        QCOMPARE(view->descriptionLabel()->text(), u"My home is a place of warmth and peace."_s);
        QCOMPARE(view->picture()->source(), m_server->baseUrl() + u"/symbols/today.png"_s);
        QVERIFY(waitForPicture(view));
        QCOMPARE(view->picture()->sourceWidth(), 360);
        QCOMPARE(view->picture()->sourceHeight(), 240);
        QVERIFY(view->addButton()->isEnabled());
        QVERIFY(!view->picture()->accessibleName().isEmpty());
        QVERIFY(!view->addButton()->accessibleName().isEmpty());
        QVERIFY(!view->banner()->accessibleName().isEmpty());
        QVERIFY2(m_fixture->app().strings().missingKeys().isEmpty(),
            qPrintable(m_fixture->app().strings().missingKeys().join(u' ')));
    }

    void thePictureAndTheAddButtonSendEqualRequests()
    {
        start();
        StartView *view = showOffer();
        QVERIFY(waitForPicture(view));
        // The width and height are the picture's natural size, which is known only after loading;
        // hence the wait before the first tap.
        const QVariantMap expected {
            { u"newweb"_s, QString(m_server->baseUrl() + u"/symbols/today.png"_s) },
            { u"newwebwidth"_s, 360 },
            { u"newwebheight"_s, 240 },
            { u"newwebtext"_s, u"My home is a place of warmth and peace."_s },
        };

        TestSupport::tap(view->picture());
        QCOMPARE(m_fixture->topName(), u"TransformView"_s);
        // Kept as a copy, because the view that holds the request is popped before the second tap.
        const QVariantMap fromPicture = m_fixture->top()->request();
        QCOMPARE(fromPicture, expected);

        m_fixture->navigator()->popView();
        QCOMPARE(m_fixture->top(), view);
        TestSupport::tap(view->addButton());
        QCOMPARE(m_fixture->topName(), u"TransformView"_s);
        QCOMPARE(m_fixture->top()->request(), fromPicture);
        QCOMPARE(m_fixture->navigator()->viewNames(),
            (QStringList { u"FirstView"_s, u"StartView"_s, u"TransformView"_s }));
    }

    // The reply needs the event loop, so right after opening the picture is still on its way. A
    // tap in that state must leave StartView on top. Once the picture is loaded, the button is
    // enabled without further action.
    void theAddControlsWaitWhileThePictureLoads()
    {
        start();
        StartView *view = showOffer();
        QVERIFY(!view->picture()->isLoaded());
        QVERIFY(!view->addButton()->isEnabled());
        TestSupport::tap(view->picture());
        QCOMPARE(m_fixture->topName(), u"StartView"_s);
        QVERIFY(waitForPicture(view));
        QVERIFY(view->addButton()->isEnabled());
    }

    void aPictureThatCannotLoadLeavesItsPlaceEmpty()
    {
        start();
        StartView *view = showOffer(u"/symbols/broken.png"_s);
        // This relies on the failure being reported later, from the event loop: the wait would
        // time out on a signal sent before the spy existed.
        QSignalSpy failed(view->picture(), &BitmapImage::ioError);
        QVERIFY(failed.wait(10000));
        QVERIFY(!view->picture()->isLoaded());
        QCOMPARE(view->titleLabel()->text(), u"Home, sweet home"_s);
        QVERIFY(view->descriptionLabel()->isVisible());
        QVERIFY(m_fixture->app().window()->findChildren<OneButtonAlert *>().isEmpty());
        // The description can still go onto the board, with no picture size.
        QVERIFY(view->addButton()->isEnabled());
        TestSupport::tap(view->addButton());
        const QVariantMap request = m_fixture->top()->request();
        // The entries must be present and zero. For an absent key value() gives an invalid
        // QVariant, which does not equal QVariant(0).
        QCOMPARE(request.value(u"newwebwidth"_s), QVariant(0));
        QCOMPARE(request.value(u"newwebheight"_s), QVariant(0));
        QCOMPARE(request.value(u"newwebtext"_s), QVariant(u"My home is a place of warmth and peace."_s));
    }

    // The offer comes from a server: markup in its title and description shows as it stands, and a
    // file it names is never read.
    void markupInTheOfferShowsLiterally()
    {
        // A real file that reports whether it was opened. isReady is checked first, since
        // wasOpened would prove nothing without a working watch.
        TestSupport::WatchedPicture named;
        QVERIFY(named.isReady());
        const QString title = u"<h1>Sunrise</h1> <img src=\"%1\">"_s.arg(named.path());
        const QString description
            = u"<b>I greet</b> <img src=\"%1\" width=\"4000\"> each day &amp; night"_s.arg(named.path());

        start();
        m_fixture->app().startTitle = title;
        m_fixture->app().startImage = m_server->baseUrl() + u"/symbols/today.png"_s;
        m_fixture->app().startDesc = description;
        StartView *view = m_fixture->open<StartView>(u"StartView"_s);
        QVERIFY(waitForPicture(view));

        QCOMPARE(TestSupport::shownText(view->titleLabel()), title);
        QCOMPARE(TestSupport::shownText(view->descriptionLabel()), description);
        // The screen is saved before the file is checked, so that an opening caused by this step
        // counts as well.
        TestSupport::saveScreen(m_fixture->app().window(), u"start-view-markup"_s);
        QVERIFY(!named.wasOpened());
        // The description goes onto the board as the same text.
        TestSupport::tap(view->addButton());
        QCOMPARE(m_fixture->top()->request().value(u"newwebtext"_s), QVariant(description));
    }

    // The picture's address comes from a server: only a web address (http or https) is loaded from
    // it. Anything else shows no picture, and a file it names is never read.
    void onlyWebPicturesAreLoaded_data()
    {
        // Qt Test builds the rows before init runs, when there is neither a server nor a watched
        // file. Addresses that depend on a temporary path therefore carry placeholders, which the
        // test function replaces.
        QTest::addColumn<QString>("address");
        // NAMED stands for a picture file outside the app, INSTALLED for the same file named from
        // the install folder, STORED for a picture in the app's storage.
        QTest::newRow("file url") << u"file://NAMED"_s;
        QTest::newRow("path") << u"NAMED"_s;
        QTest::newRow("storage url") << StorageUrl::prefix() + u"mysymbols/STORED"_s;
        QTest::newRow("install folder") << u"en/symbols/1/1f3e1.png"_s;
        QTest::newRow("climbing out of the install folder") << u"INSTALLED"_s;
        QTest::newRow("resource") << u"qrc:/icons/_114.png"_s;
        // Carries the same valid PNG that the server sends in other tests, so a refusal is due to
        // the scheme and not to the content.
        QTest::newRow("data url") << u"data:image/png;base64,"_s
                + QString::fromLatin1(offerPicture().toBase64());
        QTest::newRow("no scheme") << u"//127.0.0.1/symbols/today.png"_s;
        QTest::newRow("ftp") << u"ftp://127.0.0.1/symbols/today.png"_s;
    }
    void onlyWebPicturesAreLoaded()
    {
        QFETCH(QString, address);
        start();
        TestSupport::WatchedPicture named;
        TestSupport::WatchedPicture stored(Storage::storageDir() + u"/mysymbols/mystored.png"_s);
        QVERIFY(named.isReady() && stored.isReady());
        address.replace(u"NAMED"_s, named.path());
        // The relative path takes as many steps up as are needed to leave the install folder, so a
        // check for absolute paths alone would not stop it.
        address.replace(u"INSTALLED"_s, QDir(Storage::installDir()).relativeFilePath(named.path()));
        address.replace(u"STORED"_s, u"mystored.png"_s);

        m_fixture->app().startTitle = u"Home, sweet home"_s;
        m_fixture->app().startImage = address;
        m_fixture->app().startDesc = u"My home is a place of warmth and peace."_s;
        StartView *view = m_fixture->open<StartView>(u"StartView"_s);
        // Nothing is meant to load, so there is no ready signal to wait for. The fixed pause gives
        // the event loop time for a load that should not happen.
        QTest::qWait(100);
        QVERIFY(!view->picture()->isLoaded());
        QVERIFY(!named.wasOpened());
        QVERIFY(!stored.wasOpened());
        // The offer's words can still go onto the board, without a picture.
        QVERIFY(view->addButton()->isEnabled());
        TestSupport::tap(view->addButton());
        const QVariantMap request = m_fixture->top()->request();
        QCOMPARE(request.value(u"newweb"_s).toString(), QString());
        QCOMPARE(request.value(u"newwebwidth"_s), QVariant(0));
        QCOMPARE(request.value(u"newwebtext"_s), QVariant(u"My home is a place of warmth and peace."_s));
        // Asked again, because the tap and the opening of TransformView could have touched the
        // files too.
        QVERIFY(!named.wasOpened());
        QVERIFY(!stored.wasOpened());
    }

    void theBannerOpensTheSecondAppAndChangesNothing()
    {
        start();
        StartView *view = showOffer();
        QVERIFY(waitForPicture(view));
        const QStringList stack = m_fixture->navigator()->viewNames();
        // With an empty address the comparison after the tap would say little.
        QVERIFY(!m_fixture->app().QX2_URL.isEmpty());
        TestSupport::tap(view->banner());
        QCOMPARE(m_fixture->device().openedUrls, QStringList { m_fixture->app().QX2_URL });
        QCOMPARE(m_fixture->navigator()->viewNames(), stack);
        QCOMPARE(m_fixture->top(), view);
        QCOMPARE(m_fixture->app().startTitle, u"Home, sweet home"_s);
        QCOMPARE(m_fixture->app().startImage, m_server->baseUrl() + u"/symbols/today.png"_s);
        QCOMPARE(m_fixture->app().startDesc, u"My home is a place of warmth and peace."_s);
        QVERIFY(m_fixture->app().objects.isEmpty());
    }

    void theBackButtonPopsInEveryEdition_data()
    {
        QTest::addColumn<QString>("os");
        QTest::newRow("android") << u"android"_s;
        QTest::newRow("ios") << u"ios"_s;
    }
    void theBackButtonPopsInEveryEdition()
    {
        QFETCH(QString, os);
        start(TestSupport::editionSettings(os));
        // The stack becomes FirstView, TransformView, StartView, so one pop must uncover the
        // editor. The last check compares pointers: it has to be the same object, not a new view
        // of the same name.
        m_fixture->navigator()->pushView(u"TransformView"_s);
        View *editor = m_fixture->top();
        StartView *view = showOffer();
        QCOMPARE(view->backButton()->text(), TestSupport::backLabel(os));
        QCOMPARE(view->backButton()->action(), BackButton::Action::Pop);
        TestSupport::tap(view->backButton());
        QCOMPARE(m_fixture->navigator()->viewNames(), (QStringList { u"FirstView"_s, u"TransformView"_s }));
        QCOMPARE(m_fixture->top(), editor);
    }

    void theBackKeyGoesToTheScreenBelow()
    {
        start();
        m_fixture->navigator()->pushView(u"TransformView"_s);
        showOffer();
        m_fixture->navigator()->backKeyPressed();
        QCOMPARE(m_fixture->topName(), u"TransformView"_s);
        // The key is used up by the pop: with screens left below, no request to leave the app may
        // reach the device.
        QCOMPARE(m_fixture->device().exitRequests, 0);
    }

    void everyActivationReadsTheOfferAgain()
    {
        start();
        StartView *view = showOffer();
        QVERIFY(waitForPicture(view));
        // The app's fields change while another view covers StartView. Popping activates it again,
        // and the new values must be there at once. The broken picture needs no wait, as just its
        // address is compared.
        m_fixture->navigator()->pushView(u"TransformView"_s);
        m_fixture->app().startTitle = u"Mountains"_s;
        m_fixture->app().startDesc = u"I climb higher every day."_s;
        m_fixture->app().startImage = m_server->baseUrl() + u"/symbols/broken.png"_s;
        m_fixture->navigator()->popView();
        QCOMPARE(m_fixture->top(), view);
        QCOMPARE(view->titleLabel()->text(), u"Mountains"_s);
        QCOMPARE(view->descriptionLabel()->text(), u"I climb higher every day."_s);
        QCOMPARE(view->picture()->source(), m_server->baseUrl() + u"/symbols/broken.png"_s);
    }

    void screens_data() { TestSupport::addDpiClassRows(240); }
    void screens()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        start(TestSupport::testSettings(screen, density));
        QCOMPARE(m_fixture->app().applicationDPI(), dpi);
        StartView *view = showOffer();
        QVERIFY(waitForPicture(view));
        QWidget *window = m_fixture->app().window();
        QTest::qWait(20);
        // The casts give the braces one element type; the loop could not deduce a list from
        // pointers to different classes.
        for (QWidget *control : { static_cast<QWidget *>(view->picture()),
                 static_cast<QWidget *>(view->titleLabel()), static_cast<QWidget *>(view->descriptionLabel()),
                 static_cast<QWidget *>(view->addButton()), static_cast<QWidget *>(view->banner()) }) {
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
            // The control's corner is moved into window coordinates, then its whole rectangle must
            // lie inside. In a window 800 wide, a control 200 wide may start at x = 600 but not at
            // 601.
            const QRect onScreen(control->mapTo(window, QPoint(0, 0)), control->size());
            QVERIFY2(window->rect().contains(onScreen), qPrintable(control->objectName()));
        }
        // The picture keeps a sensible size on the small screen too.
        QVERIFY(view->picture()->pictureRect(view->picture()->rect()).height() >= 100);
        TestSupport::saveScreen(window, u"start-view-"_s + QString::number(dpi));
    }

private:
    // Holds the running app with its window and navigator. It is valid from init to cleanup, so
    // view pointers taken from it are for use within one test.
    std::unique_ptr<AppFixture> m_fixture;
    std::unique_ptr<FakeHttpServer> m_server;
};

QTEST_MAIN(TestStartView)
#include "tst_startview.moc"
