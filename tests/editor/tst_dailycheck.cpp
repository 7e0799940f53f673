#include "editor/DailyCheck.h"
#include "platform/device/Clock.h"
#include "platform/navigation/View.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/network/HttpClient.h"
#include "shell/Main.h"
#include "support/AppFixture.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A clock that shows what the test sets.
class SetClock final : public Clock
{
public:
    qint64 nowMs() const override { return now; }
    qint64 now = 0;
};

// 2026-01-01 00:00 UTC: 1767225600000 ms, whose stamp is its last 12 digits.
constexpr qint64 newYear = 1767225600000;
constexpr qint64 newYearStamp = 767225600000;

// A check that waits 50 ms instead of three seconds.
constexpr int shortDelay = 50;

const QByteArray offerJson
    = R"({"title": "Sunrise", "atlas": "http://127.0.0.1:9/symbols/sunrise.png", "desc": "I greet each day with joy"})";

// The pass column of the options row in the working main database, read as another program would.
QString storedPass()
{
    QSqlQuery query(u"SELECT pass FROM options WHERE id = 1"_s, AppFixture::mainDatabase());
    return query.next() ? query.value(0).toString() : QString();
}

} // namespace

class TestDailyCheck final : public QObject
{
    Q_OBJECT

private:
    void startApp(const QString &assetsUrl)
    {
        Settings settings = TestSupport::testSettings();
        settings.assetsUrl = assetsUrl;
        QVERIFY(m_fixture->start(settings));
    }

    // A started app whose daily service is the fake server, answering with response.
    void startWith(const FakeHttpResponse &response)
    {
        m_server->reply("POST", "/getnewsymbol.php", response);
        startApp(m_server->baseUrl());
    }

    DailyCheck *newCheck(int delayMs = shortDelay)
    {
        return new DailyCheck(m_clock, m_screen.get(), delayMs);
    }

    // Starts a check and waits for its end; true when it showed an offer.
    bool runCheck(DailyCheck *check)
    {
        QSignalSpy finished(check, &DailyCheck::finished);
        check->start();
        if (!finished.wait(10000))
            return false;
        return finished.first().first().toBool();
    }

    static FakeHttpResponse json(const QByteArray &body)
    {
        return FakeHttpResponse { 200, "application/json", body, false };
    }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    void init()
    {
        m_fixture = std::make_unique<AppFixture>();
        m_server = std::make_unique<FakeHttpServer>();
        QVERIFY(m_server->listen());
        m_clock.now = newYear;
        m_screen = std::make_unique<QObject>();
    }
    void cleanup()
    {
        m_screen.reset();
        m_fixture.reset();
        m_server.reset();
    }

    void theStampIsTheLastTwelveDigits_data()
    {
        QTest::addColumn<qint64>("now");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("2026") << newYear << u"767225600000"_s;
        QTest::newRow("a leading zero") << qint64(2000000000123) << u"000000000123"_s;
        QTest::newRow("twelve digits") << qint64(999999999999) << u"999999999999"_s;
        QTest::newRow("a few digits") << qint64(5000) << u"5000"_s;
    }
    void theStampIsTheLastTwelveDigits()
    {
        QFETCH(qint64, now);
        QFETCH(QString, stamp);
        QCOMPARE(DailyCheck::stampText(now), stamp);
    }

    void anOfferIsDueAfterADay_data()
    {
        QTest::addColumn<QString>("stamp");
        // "unset" stands for a last offer not read yet.
        QTest::addColumn<QString>("lastVisit");
        QTest::addColumn<bool>("due");
        const QString stamp = u"767225600000"_s;
        QTest::newRow("never offered") << stamp << u"0"_s << true;
        QTest::newRow("options not read") << stamp << u"unset"_s << true;
        QTest::newRow("exactly a day") << stamp << u"767139200000"_s << false;
        QTest::newRow("a day and a millisecond") << stamp << u"767139199999"_s << true;
        QTest::newRow("an hour ago") << stamp << u"767222000000"_s << false;
        QTest::newRow("clock set back") << stamp << u"767225605000"_s << false;
        QTest::newRow("after the stamp wrapped") << u"000000000123"_s << u"999999000000"_s << false;
        QTest::newRow("unreadable last offer") << stamp << u"pass"_s << true;
    }
    void anOfferIsDueAfterADay()
    {
        QFETCH(QString, stamp);
        QFETCH(QString, lastVisit);
        QFETCH(bool, due);
        const std::optional<QString> last
            = lastVisit == u"unset" ? std::nullopt : std::optional<QString>(lastVisit);
        QCOMPARE(DailyCheck::isDue(stamp, last), due);
    }

    void aDueCheckFetchesTheOfferAndShowsIt()
    {
        startWith(json(offerJson));
        QCOMPARE(m_fixture->app().options().row().LAST_VISIT, u"0"_s);
        QCOMPARE(storedPass(), u"pass"_s);
        DailyCheck *check = newCheck();
        QVERIFY(runCheck(check));

        QCOMPARE(m_server->requests.size(), 1);
        const FakeHttpRequest &request = m_server->requests.first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target, QByteArray("/getnewsymbol.php?lang=en"));
        QVERIFY(request.body.isEmpty());

        QCOMPARE(m_fixture->app().startTitle, u"Sunrise"_s);
        QCOMPARE(m_fixture->app().startImage, u"http://127.0.0.1:9/symbols/sunrise.png"_s);
        QCOMPARE(m_fixture->app().startDesc, u"I greet each day with joy"_s);
        QCOMPARE(m_fixture->topName(), u"StartView"_s);
        QVERIFY(!m_fixture->top()->hasData());

        // The stamp of the check is kept at once and in the options row.
        QCOMPARE(m_fixture->app().options().row().LAST_VISIT, QString::number(newYearStamp));
        QTRY_COMPARE(storedPass(), QString::number(newYearStamp));
    }

    void theCheckWaitsForItsDelay()
    {
        startWith(json(offerJson));
        DailyCheck *check = newCheck(400);
        QElapsedTimer clock;
        clock.start();
        check->start();
        QVERIFY(check->isPending());
        QCoreApplication::processEvents();
        QCOMPARE(m_server->requests.size(), 0);
        QTRY_COMPARE(m_server->requests.size(), 1);
        // Its timer never runs early, however slow the machine.
        QVERIFY2(clock.elapsed() >= 400, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!check->isPending());
    }

    void aCheckWithinADayAsksNothing_data()
    {
        QTest::addColumn<qint64>("sinceLastOffer");
        QTest::addColumn<bool>("due");
        QTest::newRow("exactly a day") << qint64(86400000) << false;
        QTest::newRow("a day and a millisecond") << qint64(86400001) << true;
        QTest::newRow("a minute") << qint64(60000) << false;
        QTest::newRow("clock set back") << qint64(-3600000) << false;
    }
    void aCheckWithinADayAsksNothing()
    {
        QFETCH(qint64, sinceLastOffer);
        QFETCH(bool, due);
        startWith(json(offerJson));
        const QString lastOffer = QString::number(newYearStamp - sinceLastOffer);
        QVERIFY(TestSupport::setOptions(m_fixture->app(), { { u"pass"_s, lastOffer } }));
        QCOMPARE(runCheck(newCheck()), due);
        QCOMPARE(m_server->requests.size(), due ? 1 : 0);
        QCOMPARE(m_fixture->topName(), due ? u"StartView"_s : u"FirstView"_s);
        QCOMPARE(
            m_fixture->app().options().row().LAST_VISIT, due ? QString::number(newYearStamp) : lastOffer);
    }

    void aFailedCheckShowsAndStoresNothing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<bool>("refused");
        QTest::newRow("connection dropped") << 200 << QByteArray() << true << false;
        QTest::newRow("connection refused") << 200 << QByteArray() << false << true;
        QTest::newRow("server error") << 500 << offerJson << false << false;
        QTest::newRow("not found") << 404 << QByteArray("not here") << false << false;
        QTest::newRow("not JSON") << 200 << QByteArray("<html>Sunrise</html>") << false << false;
        QTest::newRow("JSON list") << 200 << QByteArray(R"(["Sunrise"])") << false << false;
        QTest::newRow("JSON text") << 200 << QByteArray(R"("Sunrise")") << false << false;
        QTest::newRow("empty reply") << 200 << QByteArray() << false << false;
    }
    void aFailedCheckShowsAndStoresNothing()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, drop);
        QFETCH(bool, refused);
        if (refused) {
            startApp(u"http://127.0.0.1:9"_s);
        } else {
            startWith(FakeHttpResponse { status, "application/json", body, drop });
        }
        m_fixture->app().startTitle = u"earlier title"_s;
        m_fixture->app().startImage = u"earlier picture"_s;
        m_fixture->app().startDesc = u"earlier text"_s;
        DailyCheck *check = newCheck();
        QVERIFY(!runCheck(check));
        // The network layer sends a request again once when the connection drops without an answer.
        const qsizetype asked = m_server->requests.size();
        QVERIFY(refused ? asked == 0 : asked >= 1);
        QCOMPARE(m_fixture->topName(), u"FirstView"_s);
        QCOMPARE(m_fixture->app().startTitle, u"earlier title"_s);
        QCOMPARE(m_fixture->app().startImage, u"earlier picture"_s);
        QCOMPARE(m_fixture->app().startDesc, u"earlier text"_s);
        QCOMPARE(m_fixture->app().options().row().LAST_VISIT, u"0"_s);
        QCOMPARE(storedPass(), u"pass"_s);
        // The next activation asks again.
        QVERIFY(!runCheck(check));
        QVERIFY(refused ? m_server->requests.isEmpty() : m_server->requests.size() > asked);
    }

    // A reply past the bound of a text answer is a failed check, read no further than the bound; the
    // next activation asks again.
    void aReplyPastItsBoundIsAFailedCheck_data()
    {
        using Delivery = FakeHttpResponse::Delivery;
        QTest::addColumn<int>("delivery");
        QTest::addColumn<qint64>("claimedLength");
        QTest::addColumn<QByteArray>("body");
        // A well-formed offer, only too long.
        const QByteArray longOffer = "{\"title\": \"Sunrise\", \"desc\": \""
            + QByteArray(HttpClient::TEXT_REPLY.maxBytes, 'a') + "\"}";
        QTest::newRow("endless") << int(Delivery::Endless) << qint64(-1) << QByteArray("{\"title\": \"");
        QTest::newRow("a huge length") << int(Delivery::Endless) << (qint64(10) << 30) << QByteArray();
        QTest::newRow("past the bound") << int(Delivery::Whole) << qint64(-1) << longOffer;
        QTest::newRow("no length, past the bound") << int(Delivery::WithoutLength) << qint64(-1) << longOffer;
    }
    void aReplyPastItsBoundIsAFailedCheck()
    {
        QFETCH(int, delivery);
        QFETCH(qint64, claimedLength);
        QFETCH(QByteArray, body);
        FakeHttpResponse hostile = json(body);
        hostile.delivery = FakeHttpResponse::Delivery(delivery);
        hostile.claimedLength = claimedLength;
        // Hostile answers until the first check has failed, a good offer after it. The network
        // stack may send a request again on a fresh connection when the server cut the first one
        // off, and on a busy machine that copy can reach the server only after the failure, so what
        // is checked is that the check asks again after it, not how many requests arrive.
        auto hostileMode = std::make_shared<bool>(true);
        auto askedAfter = std::make_shared<int>(0);
        m_server->route(
            "POST", "/getnewsymbol.php", [hostileMode, askedAfter, hostile](const FakeHttpRequest &) {
                if (*hostileMode)
                    return hostile;
                ++*askedAfter;
                return json(offerJson);
            });
        startApp(m_server->baseUrl());
        DailyCheck *check = newCheck();
        QSignalSpy finished(check, &DailyCheck::finished);
        check->start();
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(m_fixture->topName(), u"FirstView"_s);
        QCOMPARE(m_fixture->app().startTitle, QString());
        QCOMPARE(m_fixture->app().options().row().LAST_VISIT, u"0"_s);
        QCOMPARE(storedPass(), u"pass"_s);
        QVERIFY2(m_server->bytesSent() < 8 * HttpClient::TEXT_REPLY.maxBytes,
            qPrintable(QString::number(m_server->bytesSent())));

        *hostileMode = false;
        QVERIFY(runCheck(check));
        QVERIFY(*askedAfter >= 1);
        QCOMPARE(m_fixture->topName(), u"StartView"_s);
        QCOMPARE(m_fixture->app().startTitle, u"Sunrise"_s);
    }

    void missingKeysGiveEmptyTexts()
    {
        startWith(json(R"({"title": "Only a title", "desc": null})"));
        m_fixture->app().startImage = u"earlier picture"_s;
        m_fixture->app().startDesc = u"earlier text"_s;
        QVERIFY(runCheck(newCheck()));
        QCOMPARE(m_fixture->app().startTitle, u"Only a title"_s);
        QCOMPARE(m_fixture->app().startImage, QString());
        QCOMPARE(m_fixture->app().startDesc, QString());
        QCOMPARE(m_fixture->topName(), u"StartView"_s);
    }

    void anOfferIsAskedForOnceADay()
    {
        startWith(json(offerJson));
        DailyCheck *check = newCheck();
        QVERIFY(runCheck(check));
        m_fixture->navigator()->popView();
        m_clock.now = newYear + 3600000;
        QVERIFY(!runCheck(check));
        QCOMPARE(m_server->requests.size(), 1);
        m_clock.now = newYear + 86400001;
        QVERIFY(runCheck(check));
        QCOMPARE(m_server->requests.size(), 2);
        QCOMPARE(m_fixture->app().options().row().LAST_VISIT, QString::number(newYearStamp + 86400001));
    }

    void twoActivationsWithinThreeSecondsGiveOneCheckThreeSecondsAfterTheFirst()
    {
        startWith(json(offerJson));
        // The product's own delay.
        auto *check = new DailyCheck(m_clock, m_screen.get());
        QSignalSpy received(m_server.get(), &FakeHttpServer::requestReceived);
        QElapsedTimer clock;
        clock.start();
        check->start();
        // Some time later, while the first wait runs, the second activation comes: it neither starts
        // a second wait nor starts the first one again.
        QTRY_VERIFY(check->remainingMs() >= 0 && check->remainingMs() < DailyCheck::START_DELAY_MS - 200);
        const int remaining = check->remainingMs();
        check->start();
        QVERIFY(check->remainingMs() <= remaining);
        QVERIFY(received.wait(5000));
        QVERIFY2(clock.elapsed() >= DailyCheck::START_DELAY_MS, qPrintable(QString::number(clock.elapsed())));
        // No wait is left to ask again.
        QVERIFY(!check->isPending());
        QCOMPARE(received.count(), 1);
        QCOMPARE(m_server->requests.size(), 1);
    }

    // Two editor screens opened one right after the other both come to their time before the
    // service has answered the first.
    void twoChecksDueAtOnceShowOneOffer()
    {
        startWith(json(offerJson));
        DailyCheck *first = newCheck();
        DailyCheck *second = newCheck();
        QSignalSpy firstDone(first, &DailyCheck::finished);
        QSignalSpy secondDone(second, &DailyCheck::finished);
        first->start();
        second->start();
        QTRY_VERIFY_WITH_TIMEOUT(firstDone.count() == 1 && secondDone.count() == 1, 10000);
        QCOMPARE(firstDone.first().first().toBool() + secondDone.first().first().toBool(), 1);
        QCOMPARE(m_server->requests.size(), 1);
        QCOMPARE(m_fixture->navigator()->viewNames(), (QStringList { u"FirstView"_s, u"StartView"_s }));
    }

    void theOfferComesOverWhateverScreenShows()
    {
        startWith(json(offerJson));
        DailyCheck *check = newCheck(300);
        QSignalSpy finished(check, &DailyCheck::finished);
        check->start();
        // The user goes on to another screen before the check runs.
        m_fixture->navigator()->pushView(u"SecondView"_s);
        m_fixture->navigator()->pushView(u"CategoryView"_s, QVariantMap { { u"tip"_s, u"newSymbol"_s } });
        QVERIFY(finished.wait(10000));
        QCOMPARE(m_fixture->navigator()->viewNames(),
            (QStringList { u"FirstView"_s, u"SecondView"_s, u"CategoryView"_s, u"StartView"_s }));
        m_fixture->navigator()->popView();
        QCOMPARE(m_fixture->topName(), u"CategoryView"_s);
    }

    // The editor screen goes (the user left it by the back key) before the check's time, or while
    // the service works on the request: the check runs to its end all the same, then goes.
    void aCheckWhoseScreenGoesBeforeItsTimeStillRuns()
    {
        startWith(json(offerJson));
        QPointer<DailyCheck> check = newCheck(100);
        QSignalSpy finished(check.data(), &DailyCheck::finished);
        check->start();
        check->outliveScreen();
        m_screen.reset();
        QVERIFY(check);
        QVERIFY(finished.wait(10000));
        QVERIFY(finished.first().first().toBool());
        QCOMPARE(m_server->requests.size(), 1);
        QCOMPARE(m_fixture->navigator()->viewNames(), (QStringList { u"FirstView"_s, u"StartView"_s }));
        QTRY_VERIFY(check.isNull());
    }

    void aReplyAfterItsScreenWentStillShowsTheOffer()
    {
        QPointer<DailyCheck> check;
        m_server->route("POST", "/getnewsymbol.php", [this, &check](const FakeHttpRequest &) {
            check->outliveScreen();
            m_screen.reset();
            return json(offerJson);
        });
        startApp(m_server->baseUrl());
        check = newCheck();
        check->start();
        QTRY_COMPARE(m_fixture->topName(), u"StartView"_s);
        QCOMPARE(m_server->requests.size(), 1);
        QCOMPARE(m_fixture->app().startTitle, u"Sunrise"_s);
        QCOMPARE(m_fixture->app().options().row().LAST_VISIT, QString::number(newYearStamp));
        QTRY_COMPARE(storedPass(), QString::number(newYearStamp));
        QTRY_VERIFY(check.isNull());
    }

    // A check with nothing left to do goes with its screen.
    void anIdleCheckGoesWithItsScreen_data()
    {
        QTest::addColumn<bool>("ran");
        QTest::newRow("never started") << false;
        QTest::newRow("already over") << true;
    }
    void anIdleCheckGoesWithItsScreen()
    {
        QFETCH(bool, ran);
        startWith(json(offerJson));
        // No offer is due: a check that runs asks nothing.
        QVERIFY(TestSupport::setOptions(m_fixture->app(), { { u"pass"_s, QString::number(newYearStamp) } }));
        QPointer<DailyCheck> check = newCheck();
        if (ran)
            QVERIFY(!runCheck(check));
        check->outliveScreen();
        m_screen.reset();
        QVERIFY(check.isNull());
        QTest::qWait(200);
        QCOMPARE(m_server->requests.size(), 0);
    }

private:
    std::unique_ptr<AppFixture> m_fixture;
    std::unique_ptr<FakeHttpServer> m_server;
    SetClock m_clock;
    // Stands for the editor screen that owns the check.
    std::unique_ptr<QObject> m_screen;
};

QTEST_MAIN(TestDailyCheck)
#include "tst_dailycheck.moc"
