/*
 * Sends requests through HttpClient to a fake server and checks both the reply handed to the
 * caller and the request as the server saw it. Most tests go through send(), which starts one
 * request, runs the event loop until the handler is called and returns the reply. The routes set
 * up in initTestCase() stay for the whole run, while the list of received requests is emptied
 * before each test, so its first entry belongs to the test at hand. Tests that need a special way
 * of answering start a server of their own.
 */
#include "platform/network/HttpClient.h"
#include "support/FakeHttpServer.h"

#include <QTest>
#include <QUrlQuery>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

using Delivery = FakeHttpResponse::Delivery;

// A bound small enough that the tests pass it at once: 1000 bytes within 800 ms.
constexpr ReplyBound smallBound { 1000, 800 };

} // namespace

class TestHttpClient final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        // Answers with the method, a blank and the request's body, so the reply alone tells how a
        // request arrived: a POST without a body comes back as "POST " with the blank at its end.
        m_server.route("", "/echo", [](const FakeHttpRequest &request) {
            return FakeHttpResponse { 200, "text/plain", request.method + ' ' + request.body, false };
        });
        m_server.reply(
            "GET", "/vars", FakeHttpResponse { 200, "text/plain", "status=ok&url=/uploads/", false });
        // The only route whose last field is true; the row "connection dropped" relies on it to
        // get a failure where the other routes give a reply.
        m_server.reply("POST", "/drop", FakeHttpResponse { 200, "text/plain", {}, true });
    }
    // Qt Test calls this before each data row too, so the rows of one test don't see each other's
    // requests.
    void init() { m_server.requests.clear(); }

    void getReadsTheReply()
    {
        // The lambda only chooses the call to make; send() supplies the client, the receiver and
        // the handler that stores the reply.
        const HttpReply reply = send([&](HttpClient &http, QObject *receiver, HttpClient::Handler done) {
            http.get(url(u"/vars"_s), HttpClient::TEXT_REPLY, receiver, std::move(done));
        });
        QVERIFY(reply.ok);
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.body, QByteArray("status=ok&url=/uploads/"));
        QCOMPARE(m_server.requests.first().method, QByteArray("GET"));
    }

    void formBodiesAreEncodedPairs()
    {
        // The values hold what could break a form body: a blank, the separators & and =, a plus, a
        // letter outside ASCII, and a null string whose name must still be sent.
        const HttpClient::FormFields fields { { u"template"_s, u"A1 B2"_s },
            { u"comment"_s, u"fish & chips = 1+1, café"_s }, { u"author"_s, QString() } };
        const HttpReply reply = send([&](HttpClient &http, QObject *receiver, HttpClient::Handler done) {
            http.postForm(url(u"/echo"_s), fields, HttpClient::TEXT_REPLY, receiver, std::move(done));
        });
        QVERIFY(reply.ok);
        const FakeHttpRequest &request = m_server.requests.first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        // Decoded as a server reads a form, every value comes back whole.
        const QUrlQuery form(QString::fromLatin1(request.body));
        QCOMPARE(form.queryItemValue(u"template"_s, QUrl::FullyDecoded), u"A1 B2"_s);
        QCOMPARE(form.queryItemValue(u"comment"_s, QUrl::FullyDecoded), u"fish & chips = 1+1, café"_s);
        QVERIFY(form.hasQueryItem(u"author"_s));
        // Many form readers take a plus for a blank, but QUrlQuery leaves it alone and would not
        // show the mix-up. So both characters must travel as percent escapes, "A1 B2" as A1%20B2.
        QVERIFY(!request.body.contains(' ') && !request.body.contains('+'));
    }

    void rawBodiesGoAsTheyAre()
    {
        // All 256 byte values, so a client that stopped at a zero byte or converted the body as
        // text would be found out.
        QByteArray bytes;
        for (int i = 0; i < 256; ++i)
            bytes.append(char(i));
        const HttpReply reply = send([&](HttpClient &http, QObject *receiver, HttpClient::Handler done) {
            http.postRaw(url(u"/echo"_s), bytes, HttpClient::TEXT_REPLY, receiver, std::move(done));
        });
        QVERIFY(reply.ok);
        QCOMPARE(
            m_server.requests.first().headers.value("content-type"), QByteArray("application/octet-stream"));
        QCOMPARE(m_server.requests.first().body, bytes);
    }

    void aPostWithoutABodyIsStillAPost()
    {
        const HttpReply reply = send([&](HttpClient &http, QObject *receiver, HttpClient::Handler done) {
            http.post(url(u"/echo?lang=en"_s), HttpClient::TEXT_REPLY, receiver, std::move(done));
        });
        QCOMPARE(reply.body, QByteArray("POST "));
        // The query stays in the address and does not move into the body, although the request is
        // a POST.
        QCOMPARE(m_server.requests.first().query(), QByteArray("lang=en"));
    }

    void failuresAreReported_data()
    {
        QTest::addColumn<QString>("address");
        // The server's address can be used here because Qt Test calls data functions after
        // initTestCase(), when the server already listens.
        QTest::newRow("not found") << m_server.baseUrl() + u"/missing"_s;
        QTest::newRow("connection dropped") << m_server.baseUrl() + u"/drop"_s;
        QTest::newRow("nothing listens") << u"http://127.0.0.1:9/x"_s;
    }
    void failuresAreReported()
    {
        QFETCH(QString, address);
        const HttpReply reply = send([&](HttpClient &http, QObject *receiver, HttpClient::Handler done) {
            http.post(QUrl(address), HttpClient::TEXT_REPLY, receiver, std::move(done));
        });
        QVERIFY(!reply.ok);
        QVERIFY(!reply.errorString.isEmpty());
        // A plain network failure must stay distinct from a security error.
        QVERIFY(!reply.securityError);
    }

    // Each row is one answer of the server to a request with the small bound.
    void repliesAreBounded_data()
    {
        QTest::addColumn<int>("delivery");
        QTest::addColumn<int>("bodySize");
        QTest::addColumn<qint64>("claimedLength");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("tooLarge");
        QTest::addColumn<bool>("timedOut");
        const auto row = [](const char *name, Delivery delivery, int size, qint64 claimed, bool ok,
                             bool tooLarge, bool timedOut) {
            QTest::newRow(name) << int(delivery) << size << claimed << ok << tooLarge << timedOut;
        };
        // The size limit is inclusive: 1000 bytes pass and 1001 fail, whether or not the length is
        // announced.
        row("exactly the limit", Delivery::Whole, 1000, -1, true, false, false);
        row("exactly the limit, no length", Delivery::WithoutLength, 1000, -1, true, false, false);
        row("a byte too many", Delivery::Whole, 1001, -1, false, true, false);
        row("no length, past the limit", Delivery::WithoutLength, 50000, -1, false, true, false);
        row("endless", Delivery::Endless, 0, -1, false, true, false);
        // 10 << 30 is 10 GiB. The cast has to come before the shift, as a 32-bit int cannot hold
        // the result.
        row("a huge length", Delivery::Endless, 0, qint64(10) << 30, false, true, false);
        // A byte every 20 ms: the reply never stalls for the transfer time-out, but would take 20 s.
        row("trickles past the deadline", Delivery::Trickle, 1000, -1, false, false, true);
        // No byte arrives that could pass the size limit, so the 800 ms of the bound have to end
        // this request.
        row("never answers", Delivery::Silent, 0, -1, false, false, true);
    }
    void repliesAreBounded()
    {
        QFETCH(int, delivery);
        QFETCH(int, bodySize);
        QFETCH(qint64, claimedLength);
        QFETCH(bool, ok);
        QFETCH(bool, tooLarge);
        QFETCH(bool, timedOut);
        // A server for each row, so that bytesSent() counts this one answer alone.
        FakeHttpServer server;
        QVERIFY(server.listen());
        FakeHttpResponse answer { 200, "application/json", QByteArray(bodySize, 'a'), false };
        answer.delivery = Delivery(delivery);
        answer.claimedLength = claimedLength;
        answer.trickleMs = 20;
        server.reply("", "/", answer);

        const HttpReply reply = send([&](HttpClient &http, QObject *receiver, HttpClient::Handler done) {
            http.get(QUrl(server.baseUrl() + u"/offer"_s), smallBound, receiver, std::move(done));
        });
        QCOMPARE(reply.ok, ok);
        QCOMPARE(reply.tooLarge, tooLarge);
        QCOMPARE(reply.timedOut, timedOut);
        if (ok) {
            QCOMPARE(reply.body, answer.body);
            return;
        }
        QVERIFY(!reply.errorString.isEmpty());
        // A reply that broke its bound brings no partial body, so a caller cannot take a cut-off
        // answer for a whole one.
        QVERIFY(reply.body.isEmpty());
        // The client stopped reading once the bound was passed: the server could hand the network
        // little more than what its buffers hold.
        QVERIFY2(server.bytesSent() < 4 * 1024 * 1024, qPrintable(QString::number(server.bytesSent())));
    }

    // The bound belongs to the request: the same answer passes a larger one.
    void eachRequestHasItsOwnBound()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.reply("", "/", FakeHttpResponse { 200, "text/plain", QByteArray(5000, 'b'), false });
        HttpClient http;
        std::optional<HttpReply> small;
        std::optional<HttpReply> large;
        const QUrl address(server.baseUrl() + u"/list"_s);
        // Both requests are under way at once on one client. The answer of 5000 bytes is far over
        // the first bound and exactly at the second, so a bound kept per client would fail one of
        // them.
        http.get(address, smallBound, this, [&small](const HttpReply &r) { small = r; });
        http.get(address, ReplyBound { 5000, 5000 }, this, [&large](const HttpReply &r) { large = r; });
        QTRY_VERIFY_WITH_TIMEOUT(small && large, 10000);
        QVERIFY(small->tooLarge);
        QVERIFY(large->ok);
        QCOMPARE(large->body.size(), 5000);
    }

    void aGoneReceiverGetsNothing()
    {
        HttpClient http;
        bool called = false;
        auto *receiver = new QObject;
        http.get(url(u"/vars"_s), HttpClient::TEXT_REPLY, receiver,
            [&called](const HttpReply &) { called = true; });
        delete receiver;
        // The request still goes out after its receiver is gone.
        QTRY_COMPARE(m_server.requests.size(), 1);
        // The server has the request by now; another 100 ms give its answer time to arrive, so a
        // wrong call of the handler would show.
        QTest::qWait(100);
        QVERIFY(!called);
    }

private:
    QUrl url(const QString &path) const { return QUrl(m_server.baseUrl() + path); }

    // The client lives for this one request, and this object is the receiver. If no reply comes
    // within 10 seconds, a default HttpReply is returned, so the test goes on to its own checks
    // instead of hanging.
    template<typename Start> HttpReply send(Start start)
    {
        HttpClient http;
        std::optional<HttpReply> reply;
        start(http, this, [&reply](const HttpReply &r) { reply = r; });
        if (!QTest::qWaitFor([&reply] { return reply.has_value(); }, 10000))
            return {};
        return *reply;
    }

    FakeHttpServer m_server;
};

// The tests need an event loop but no display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_httpclient.moc"
