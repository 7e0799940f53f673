/*
 * Runs HttpClient against a fake server on this machine and checks both what goes out and what the
 * handler gets back. Tests that need an answer call send, which turns the asynchronous call into a
 * blocking one, and then look at the server's record of requests. One server lasts the whole run:
 * initTestCase sets its answers once, and init empties its record before each test, so the first
 * request on record is the test's own.
 */
#include "platform/HttpClient.h"
#include "support/FakeHttpServer.h"

#include <QTest>
#include <QUrlQuery>

#include <optional>

using namespace Qt::Literals::StringLiterals;

class TestHttpClient final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen());
        // The blank after the method is there for an empty body too, so a POST without one comes
        // back as "POST ".
        m_server.route("", "/echo", [](const FakeHttpRequest &request) {
            return FakeHttpResponse { 200, "text/plain", request.method + ' ' + request.body, false };
        });
        m_server.reply(
            "GET", "/vars", FakeHttpResponse { 200, "text/plain", "status=ok&url=/uploads/", false });
        m_server.reply("POST", "/drop", FakeHttpResponse { 200, "text/plain", {}, true });
    }
    void init() { m_server.requests.clear(); }

    void getReadsTheReply()
    {
        const HttpReply reply = send([&](HttpClient &http, QObject *receiver, HttpClient::Handler done) {
            http.get(url(u"/vars"_s), receiver, std::move(done));
        });
        QVERIFY(reply.ok);
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.body, QByteArray("status=ok&url=/uploads/"));
        QCOMPARE(m_server.requests.first().method, QByteArray("GET"));
    }

    void formBodiesAreEncodedPairs()
    {
        // The comment value holds what form encoding could spoil: & and = part the pairs, + can
        // stand for a blank, and é takes more than one byte. The null author must still arrive as
        // a key.
        const HttpClient::FormFields fields { { u"template"_s, u"A1 B2"_s },
            { u"comment"_s, u"fish & chips = 1+1, café"_s }, { u"author"_s, QString() } };
        const HttpReply reply = send([&](HttpClient &http, QObject *receiver, HttpClient::Handler done) {
            http.postForm(url(u"/echo"_s), fields, receiver, std::move(done));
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
        // QUrlQuery leaves a plus as it stands, so blanks have to go out as %20 and the plus of
        // "1+1" as %2B.
        QVERIFY(!request.body.contains(' ') && !request.body.contains('+'));
    }

    void rawBodiesGoAsTheyAre()
    {
        // Every byte value once, zero included, so a body cut at a zero byte or passed through a
        // text conversion would not compare equal.
        QByteArray bytes;
        for (int i = 0; i < 256; ++i)
            bytes.append(char(i));
        const HttpReply reply = send([&](HttpClient &http, QObject *receiver, HttpClient::Handler done) {
            http.postRaw(url(u"/echo"_s), bytes, receiver, std::move(done));
        });
        QVERIFY(reply.ok);
        QCOMPARE(
            m_server.requests.first().headers.value("content-type"), QByteArray("application/octet-stream"));
        QCOMPARE(m_server.requests.first().body, bytes);
    }

    void aPostWithoutABodyIsStillAPost()
    {
        const HttpReply reply = send([&](HttpClient &http, QObject *receiver, HttpClient::Handler done) {
            http.post(url(u"/echo?lang=en"_s), receiver, std::move(done));
        });
        QCOMPARE(reply.body, QByteArray("POST "));
        QCOMPARE(m_server.requests.first().query(), QByteArray("lang=en"));
    }

    void failuresAreReported_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("not found") << m_server.baseUrl() + u"/missing"_s;
        QTest::newRow("connection dropped") << m_server.baseUrl() + u"/drop"_s;
        QTest::newRow("nothing listens") << u"http://127.0.0.1:9/x"_s;
    }
    void failuresAreReported()
    {
        QFETCH(QString, address);
        const HttpReply reply = send([&](HttpClient &http, QObject *receiver, HttpClient::Handler done) {
            http.post(QUrl(address), receiver, std::move(done));
        });
        QVERIFY(!reply.ok);
        QVERIFY(!reply.errorString.isEmpty());
        QVERIFY(!reply.securityError);
    }

    void aGoneReceiverGetsNothing()
    {
        HttpClient http;
        bool called = false;
        auto *receiver = new QObject;
        http.get(url(u"/vars"_s), receiver, [&called](const HttpReply &) { called = true; });
        delete receiver;
        // The receiver is gone before the event loop runs again. Waiting for the request to
        // arrive, and then a little longer for its reply, keeps the last check from passing merely
        // because it came too early.
        QTRY_COMPARE(m_server.requests.size(), 1);
        QTest::qWait(100);
        QVERIFY(!called);
    }

private:
    QUrl url(const QString &path) const { return QUrl(m_server.baseUrl() + path); }

    template<typename Start> HttpReply send(Start start)
    {
        HttpClient http;
        std::optional<HttpReply> reply;
        start(http, this, [&reply](const HttpReply &r) { reply = r; });
        // The wait runs the event loop, without which no reply could come in. After ten seconds
        // the caller gets a default HttpReply instead of hanging.
        if (!QTest::qWaitFor([&reply] { return reply.has_value(); }, 10000))
            return {};
        return *reply;
    }

    FakeHttpServer m_server;
};

QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_httpclient.moc"
