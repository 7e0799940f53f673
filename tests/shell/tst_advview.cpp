/*
 * Drives the list of other apps through the running program. The fixture starts the app with its
 * feed and icon addresses pointed at a fake server, a tap in the main menu opens the view, and the
 * tests read its items and the addresses the device was asked to open. Tests of the list call
 * serveFeed, start, open and waitForList in that order, since showing the view is what asks for
 * the feed. open sets a spy on listShown, and waitForList takes one signal from it, whose argument
 * tells the feed's list from the built-in one.
 */
#include "platform/navigation/ViewNavigator.h"
#include "platform/network/HttpClient.h"
#include "platform/pictures/PictureLoader.h"
#include "shell/AdvView.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "shell/otherapps/AdvItemRenderer.h"
#include "shell/otherapps/BuiltInApps.h"
#include "shell/otherapps/OtherAppsFeed.h"
#include "support/AppFixture.h"
#include "support/FakeHttpServer.h"
#include "support/FeedXml.h"
#include "support/TestSupport.h"
#include "widgets/BackButton.h"

#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// theBuiltInLists takes whole lists as test data, and QTest handles the type of each column as a
// metatype.
Q_DECLARE_METATYPE(QList<AdvItem>)

namespace {

using Delivery = FakeHttpResponse::Delivery;

using FeedRow = FeedXml::Row;
using FeedXml::feed;

// An icon that cannot be read gives empty bytes, so the failure shows later, as an icon that never
// loads.
QByteArray iconBytes()
{
    QFile icon(TestSupport::builtAssets() + u"/icons/app_orvida.png"_s);
    return icon.open(QIODevice::ReadOnly) ? icon.readAll() : QByteArray();
}

} // namespace

// The list of the maker's other apps: the feed read from a server on this machine, this app left
// out, the built-in list when the feed cannot be had, and which addresses a tap opens.
class AdvViewTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    void init()
    {
        m_fixture = std::make_unique<AppFixture>();
        m_server = std::make_unique<FakeHttpServer>();
        QVERIFY(m_server->listen());
        // This one answer serves the names beneath the folder too: the feeds ask for 3.png, 5.png
        // and 7.png, and none of them has an answer of its own.
        m_server->reply("GET", "/xml/icons/", FakeHttpResponse { 200, "image/png", iconBytes() });
    }
    void cleanup()
    {
        // The app goes first, so its client is not left with open requests to a server that is
        // already gone.
        m_fixture.reset();
        m_server.reset();
    }

    void theFeedShowsItsAppsWithoutThisOne()
    {
        // The middle row is this app. It has to drop out while the other two keep their order.
        serveFeed(feed({ { "3", "Tallis", "https://example.com/tallis" },
            { "12", "Quentaro", "market://details?id=air.app.quentaro.board" },
            { "7", "Vireo", "market://details?id=air.app.vireo" } }));
        start();
        AdvView *adv = open();
        QVERIFY(waitForList(adv, true));
        const QString icons = m_server->baseUrl() + u"/xml/icons/"_s;
        QCOMPARE(adv->items(),
            (QList<AdvItem> {
                { u"Tallis"_s, u"About Tallis"_s, icons + u"3.png"_s, u"https://example.com/tallis"_s },
                { u"Vireo"_s, u"About Vireo"_s, icons + u"7.png"_s,
                    u"market://details?id=air.app.vireo"_s } }));
        QCOMPARE(m_server->requests.first().method, QByteArray("GET"));
        // The name of the feed is made of store and language: google and en give google_en.xml.
        QCOMPARE(m_server->requests.first().target, QByteArray("/xml/google_en.xml"));
        // The icons come from the feed's icon folder.
        QTRY_VERIFY(!adv->renderer()->icon(icons + u"3.png"_s).isNull());
        // Icons load on their own after the list has been shown, so each check waits instead of
        // looking once.
        QTRY_VERIFY(!adv->renderer()->icon(icons + u"7.png"_s).isNull());
        QVERIFY(!adv->findChild<QLabel *>(u"emptyNote"_s)->isVisible());
    }

    // Each row is a way the feed cannot be had; the edition's built-in list stands in for it.
    void withoutTheFeedTheBuiltInListShows_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("delivery");
        QTest::addColumn<bool>("refusing");
        const QByteArray good = feed({ { "3", "Tallis", "https://example.com/tallis" } });
        // Neither the status nor the body of this row reaches the client; the refused connection
        // alone must bring up the built-in list.
        QTest::newRow("no server") << 200 << good << int(Delivery::Whole) << true;
        QTest::newRow("an error page that is not XML")
            << 200 << QByteArray("<html><body><p>Service unavailable</body></html>") << int(Delivery::Whole)
            << false;
        // The body is a good feed, so nothing but the status can turn it away.
        QTest::newRow("a feed after an error status") << 500 << good << int(Delivery::Whole) << false;
        QTest::newRow("an empty reply") << 200 << QByteArray() << int(Delivery::Whole) << false;
        // Without its last four bytes the XML is unfinished, though the row in it is whole. The
        // row already read must not show as the list.
        QTest::newRow("a broken end") << 200 << good.left(good.size() - 4) << int(Delivery::Whole) << false;
        // The name alone is as long as the bound, so the tags around it push the reply over. The
        // XML is well formed, which leaves its size as the reason to refuse it.
        QTest::newRow("larger than the bound")
            << 200 << feed({ { "3", QByteArray(HttpClient::TEXT_REPLY.maxBytes, 'a'), "https://x.org" } })
            << int(Delivery::Whole) << false;
        QTest::newRow("endless") << 200 << QByteArray("<apps><row><name>") << int(Delivery::Endless) << false;
        QTest::newRow("never answers") << 200 << good << int(Delivery::Silent) << false;
    }
    void withoutTheFeedTheBuiltInListShows()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, delivery);
        QFETCH(bool, refusing);
        FakeHttpResponse answer { status, "text/xml", body };
        answer.delivery = Delivery(delivery);
        serveFeed(answer);
        // Refusing is set before the app starts, so even the first request finds no connection.
        m_server->setRefusing(refusing);
        start();
        AdvView *adv = open();
        // A server that never answers is given up at the reply's deadline.
        QVERIFY(waitForList(adv, false, HttpClient::TEXT_REPLY.deadlineMs + 10000));
        // The test settings are the English Google edition, and its list is the one that must
        // stand in.
        QCOMPARE(adv->items(), BuiltInApps::otherappsACenAnd());
        // The client stopped reading once the bound was passed.
        QVERIFY2(m_server->bytesSent() < 8 * HttpClient::TEXT_REPLY.maxBytes,
            qPrintable(QString::number(m_server->bytesSent())));
    }

    void aFeedWithoutRowsGivesAnEmptyList_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no rows") << QByteArray("<?xml version=\"1.0\"?><apps/>");
        // The feed has a row, but leaving this app out empties it. That still counts as an answer,
        // so the built-in list must not appear.
        QTest::newRow("only this app") << feed({ { "12", "Quentaro", "https://quentaro.example.com" } });
    }
    void aFeedWithoutRowsGivesAnEmptyList()
    {
        QFETCH(QByteArray, body);
        serveFeed(body);
        start();
        AdvView *adv = open();
        // The list has to be reported as the feed's own, which tells an empty feed from one that
        // could not be had.
        QVERIFY(waitForList(adv, true));
        QVERIFY(adv->items().isEmpty());
        QVERIFY(adv->findChild<QLabel *>(u"emptyNote"_s)->isVisible());
    }

    // Each showing reads the feed again and replaces the list, also when a second showing comes
    // before the first answer.
    void activatingAgainShowsEveryAppOnce()
    {
        FakeHttpResponse answer { 200, "text/xml",
            feed({ { "3", "Tallis", "https://example.com/tallis" },
                { "7", "Vireo", "https://example.com/vireo" } }) };
        // The delay keeps the first answer on its way while the view is left and shown again.
        answer.delayMs = 300;
        serveFeed(answer);
        start();
        AdvView *adv = open();
        // Covering the view and uncovering it counts as a second showing, which sends a second
        // request.
        m_fixture->navigator()->pushView(u"OptionsView"_s);
        m_fixture->navigator()->popView();
        QTRY_COMPARE(feedRequests(), 2);
        QVERIFY(waitForList(adv, true));
        // Two answers of two apps each must leave two items; a list that was added to and not
        // replaced would hold four.
        QCOMPARE(adv->items().size(), 2);
        QTest::qWait(answer.delayMs);
        // waitForList has taken one signal, and the wait gave a late answer time to come. None
        // left means that the two showings reported one list between them.
        QCOMPARE(m_spy->size(), 0);

        // The view lives on beneath the one pushed over it, so the same pointer and spy serve for
        // the third showing.
        m_fixture->navigator()->pushView(u"OptionsView"_s);
        m_fixture->navigator()->popView();
        QVERIFY(waitForList(adv, true));
        QCOMPARE(adv->items().size(), 2);
        QCOMPARE(feedRequests(), 3);
    }

    // Only web pages and store links open; any other address in the feed is passed over.
    void aTapOpensOnlyWebAndStoreAddresses_data()
    {
        QTest::addColumn<QByteArray>("url");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << QByteArray("https://example.com/app") << true;
        QTest::newRow("http") << QByteArray("http://example.com/app") << true;
        // The scheme is matched whatever its case, and the address is handed on as written,
        // capitals included.
        QTest::newRow("capital scheme") << QByteArray("HTTPS://EXAMPLE.COM/") << true;
        QTest::newRow("store link") << QByteArray("market://details?id=air.app.vireo") << true;
        QTest::newRow("script") << QByteArray("javascript:alert(1)") << false;
        QTest::newRow("a local file") << QByteArray("file:///etc/passwd") << false;
        QTest::newRow("a plain path") << QByteArray("/etc/passwd") << false;
        QTest::newRow("another app's scheme") << QByteArray("intent://scan#Intent;end") << false;
        // The third slash ends the host before it has begun, so /x is the path and the scheme
        // alone does not make the address fit to open.
        QTest::newRow("a web address without a host") << QByteArray("http:///x") << false;
        QTest::newRow("none") << QByteArray() << false;
    }
    void aTapOpensOnlyWebAndStoreAddresses()
    {
        QFETCH(QByteArray, url);
        QFETCH(bool, opens);
        serveFeed(feed({ { "3", "Tallis", url } }));
        start();
        AdvView *adv = open();
        QVERIFY(waitForList(adv, true));
        // A row whose address may not be opened is still listed; it is the tap on it that does
        // nothing.
        TestSupport::tapRow(adv->appsList(), 0);
        QCOMPARE(
            m_fixture->device().openedUrls, opens ? QStringList { QString::fromUtf8(url) } : QStringList());
        // A second tap on the same row opens it again.
        TestSupport::tapRow(adv->appsList(), 0);
        QCOMPARE(m_fixture->device().openedUrls.size(), opens ? 2 : 0);
    }

    // The feed's texts show as they stand, markup included.
    void theFeedsTextsArePlain()
    {
        serveFeed(
            QByteArray("<apps><row><id>3</id><name><![CDATA[<b>Bold</b> <img src=\"file:///x.png\">]]></name>"
                       "<desc>&lt;i&gt;x&lt;/i&gt;</desc><icon>3.png</icon><url>https://x.org</url>"
                       "<extra><id>12</id></extra></row></apps>"));
        start();
        AdvView *adv = open();
        QVERIFY(waitForList(adv, true));
        // The nested id 12 is the one this app's row has in the other feeds. If it replaced the
        // row's own id 3, the row would be taken for this app and the list would be empty.
        QCOMPARE(adv->items().size(), 1);
        QCOMPARE(adv->items().first().name, u"<b>Bold</b> <img src=\"file:///x.png\">"_s);
        // The feed has this text with escaped brackets and the name in a CDATA section. Both are
        // undone once by the XML reader, and the tags that come out stay plain characters.
        QCOMPARE(adv->items().first().desc, u"<i>x</i>"_s);
    }

    void theRateAndSiteButtons_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("store");
        QTest::newRow("android") << u"android"_s << u"google"_s;
        QTest::newRow("android, another store") << u"android"_s << u"amazon"_s;
        QTest::newRow("ios") << u"ios"_s << u"apple"_s;
    }
    void theRateAndSiteButtons()
    {
        QFETCH(QString, os);
        QFETCH(QString, store);
        Settings settings = TestSupport::editionSettings(os);
        // The store is set apart from the system, so the amazon row shows that the rate link goes
        // by the system: it is still a market address.
        settings.store = store;
        settings.adXmlUrl = m_server->baseUrl() + u"/xml/"_s;
        start(settings);
        AdvView *adv = open();
        TestSupport::tap(adv->rateButton());
        const QString rate = os == u"ios" ? settings.appUrl : u"market://details?id=air."_s + settings.appId;
        QCOMPARE(m_fixture->device().openedUrls, QStringList { rate });
        TestSupport::tap(adv->siteButton());
        QCOMPARE(m_fixture->device().openedUrls.last(), settings.makerSiteUrl);
        // The language changes while the view is open, so the site address has to be worked out at
        // the tap and not when the view is built.
        m_fixture->app().LOCALE_DIR = u"ru"_s;
        TestSupport::tap(adv->siteButton());
        QCOMPARE(m_fixture->device().openedUrls.last(), settings.makerSiteUrl + u"/ru"_s);
        QCOMPARE(adv->backButton()->text(), TestSupport::backLabel(os));
        TestSupport::tap(adv->backButton());
        QCOMPARE(m_fixture->navigator()->viewNames(), QStringList { u"FirstView"_s });
    }

    // One list for each edition, of apps whose icons ship and whose pages open; none for a pair of
    // language and store without one.
    void theBuiltInLists_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QList<AdvItem>>("list");
        QTest::newRow("en google") << u"en"_s << u"google"_s << BuiltInApps::otherappsACenAnd();
        QTest::newRow("en apple") << u"en"_s << u"apple"_s << BuiltInApps::otherappsACenIos();
        QTest::newRow("en amazon") << u"en"_s << u"amazon"_s << BuiltInApps::otherappsACenAmazon();
        QTest::newRow("ru google") << u"ru"_s << u"google"_s << BuiltInApps::otherappsACruAnd();
        QTest::newRow("ru apple") << u"ru"_s << u"apple"_s << BuiltInApps::otherappsACruIos();
        // An empty list in this table stands for a pair without a list, for which forEdition must
        // return no value at all.
        QTest::newRow("ru amazon") << u"ru"_s << u"amazon"_s << QList<AdvItem>();
        QTest::newRow("another language") << u"de"_s << u"google"_s << QList<AdvItem>();
    }
    void theBuiltInLists()
    {
        QFETCH(QString, locale);
        QFETCH(QString, store);
        QFETCH(QList<AdvItem>, list);
        const auto found = BuiltInApps::forEdition(locale, store);
        QCOMPARE(found.has_value(), !list.isEmpty());
        if (!found)
            return;
        QCOMPARE(*found, list);
        for (const AdvItem &app : list) {
            QVERIFY(!app.name.isEmpty() && !app.desc.isEmpty());
            // Built-in addresses must pass the same check that the feed class offers for its own.
            QVERIFY2(OtherAppsFeed::mayOpen(app.url), qPrintable(app.url));
            // These icons have to come from local files, because the list shows when the network
            // cannot be had.
            QVERIFY2(!PictureLoader::shared().loadLocal(app.icon).isNull(), qPrintable(app.icon));
        }
    }

    void screens_data() { TestSupport::addDpiClassRows(240); }
    void screens()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        serveFeed(feed({ { "3", "Tallis", "https://example.com/tallis" },
            { "5", "Vireo Sleep Sounds with a name too long for its row", "https://example.com/vireo" } }));
        start(TestSupport::testSettings(screen, density));
        QCOMPARE(m_fixture->app().applicationDPI(), dpi);
        QWidget *window = m_fixture->app().window();
        AdvView *adv = open();
        QVERIFY(waitForList(adv, true));
        // The second row's icon is awaited so that the saved picture has it.
        QTRY_VERIFY(!adv->renderer()->icon(m_server->baseUrl() + u"/xml/icons/5.png"_s).isNull());
        QTest::qWait(20);
        TestSupport::saveScreen(window, u"other-apps-feed-"_s + QString::number(dpi));

        // From here on the server takes no connection, so the next showing, brought about by the
        // push and pop, falls back to the built-in list.
        m_server->setRefusing(true);
        m_fixture->navigator()->pushView(u"OptionsView"_s);
        m_fixture->navigator()->popView();
        QVERIFY(waitForList(adv, false));
        QTest::qWait(20);
        QCOMPARE(TestSupport::offScreen(window, { adv->rateButton(), adv->siteButton() }), QString());
        // visualRect is given in the viewport's coordinates, so the two rectangles compare
        // directly. The first row has to fit as a whole, not just in part.
        const QRect firstRow = adv->appsList()->visualRect(adv->appsList()->model()->index(0, 0));
        QVERIFY(adv->appsList()->viewport()->rect().contains(firstRow));
        TestSupport::saveScreen(window, u"other-apps-"_s + QString::number(dpi));
    }

private:
    // The server records icon requests as well, so the size of its record would count too many.
    int feedRequests() const
    {
        return int(std::count_if(m_server->requests.cbegin(), m_server->requests.cend(),
            [](const FakeHttpRequest &request) { return request.path() == "/xml/google_en.xml"; }));
    }
    void serveFeed(const QByteArray &body) { serveFeed(FakeHttpResponse { 200, "text/xml", body }); }
    // The path is fixed to the English Google feed, so a test that starts another edition would
    // not get this answer.
    void serveFeed(const FakeHttpResponse &answer) { m_server->reply("GET", "/xml/google_en.xml", answer); }

    void start(Settings settings = TestSupport::testSettings())
    {
        // Both addresses are replaced whatever the caller passed in, which keeps the tests away
        // from the real feed.
        settings.adXmlUrl = m_server->baseUrl() + u"/xml/"_s;
        settings.adImageUrl = m_server->baseUrl() + u"/xml/icons/"_s;
        QVERIFY(m_fixture->start(settings));
        QVERIFY(m_fixture->activateWindow());
    }
    AdvView *open()
    {
        // The main menu opens it; the spy is there before the first answer can come.
        m_spy.reset();
        auto *button = m_fixture->top()->findChild<QAbstractButton *>(u"otherAppsBtn"_s);
        TestSupport::tap(button);
        // If the tap brought up some other view, the cast gives null and no spy is made;
        // waitForList then answers false and does not touch the pointer.
        auto *adv = qobject_cast<AdvView *>(m_fixture->top());
        if (adv)
            m_spy = std::make_unique<QSignalSpy>(adv, &AdvView::listShown);
        return adv;
    }
    // Waits for the list of a showing to come, from the feed or not, as expected.
    bool waitForList(AdvView *adv, bool fromFeed, int timeoutMs = 10000)
    {
        // A signal that has already come is used at once, because wait returns only for a new one
        // and would run into its timeout.
        if (!adv || !m_spy || (m_spy->isEmpty() && !m_spy->wait(timeoutMs)))
            return false;
        // Taking the signal off the spy makes the next call wait for the next showing, and lets a
        // test see whether more signals came than it expected.
        const bool came = m_spy->takeFirst().first().toBool() == fromFeed;
        return came;
    }

    std::unique_ptr<AppFixture> m_fixture;
    std::unique_ptr<FakeHttpServer> m_server;
    // Holds the signals that waitForList has not taken yet. Each open replaces it, so signals from
    // an earlier view are not counted.
    std::unique_ptr<QSignalSpy> m_spy;
};

// The views are widgets and need a QApplication, which the GUI-less main of the platform tests
// does not make.
QTEST_MAIN(AdvViewTest)
#include "tst_advview.moc"
