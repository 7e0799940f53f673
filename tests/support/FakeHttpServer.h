#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <functional>
#include <utility>

// One request as the fake server received it.
struct FakeHttpRequest
{
    QByteArray method;
    // The request target as sent: path and query.
    QByteArray target;
    // Header names in lower case.
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;

    QByteArray path() const
    {
        return target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
    }
    QByteArray query() const
    {
        return target.indexOf('?') < 0 ? QByteArray() : target.mid(target.indexOf('?') + 1);
    }
    // The query and the form body decoded as a PHP server reads them: pairs split at "&" and the
    // first "=", "+" read as a blank, percent escapes decoded as UTF-8. A part without "=" is a name
    // with an empty value.
    QList<std::pair<QString, QString>> queryItems() const { return decodePairs(query()); }
    QList<std::pair<QString, QString>> formFields() const { return decodePairs(body); }
    QString queryValue(const QString &name) const;
    QString formValue(const QString &name) const;

    static QList<std::pair<QString, QString>> decodePairs(const QByteArray &encoded);
};

struct FakeHttpResponse
{
    // How the answer goes out: the ways of a well-behaved server and of a slow or hostile one.
    enum class Delivery
    {
        Whole, // headers with the body's length, the body, then the connection closes
        WithoutLength, // no Content-Length: the body, then the connection closes to end it
        Endless, // no Content-Length, then the body again and again while the client reads
        Trickle, // headers with the body's length, then the body one byte every trickleMs
        Silent, // the request is read and never answered; the connection stays open
    };

    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    // Close the connection without any answer.
    bool drop = false;
    Delivery delivery = Delivery::Whole;
    // The Content-Length header sent in place of the body's own length (Whole, Endless), or -1.
    qint64 claimedLength = -1;
    int trickleMs = 50;
    // The answer starts only after this long.
    int delayMs = 0;
};

// A small HTTP/1.1 server on 127.0.0.1 for tests: it answers by route and records every request.
class FakeHttpServer final : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<FakeHttpResponse(const FakeHttpRequest &)>;

    explicit FakeHttpServer(QObject *parent = nullptr);
    ~FakeHttpServer() override;

    // Listens on a free port of 127.0.0.1.
    bool listen();
    // While refusing, nothing listens on the port: connections are refused. Listening again takes
    // the same port.
    void setRefusing(bool refusing);
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>", without a trailing slash.
    QString baseUrl() const;

    // Requests whose method matches (empty: any) and whose path starts with pathPrefix get handler's
    // answer; the first route that matches wins. Unrouted requests get 404.
    void route(const QByteArray &method, const QByteArray &pathPrefix, Handler handler);
    // A fixed answer for a route.
    void reply(const QByteArray &method, const QByteArray &pathPrefix, const FakeHttpResponse &response);

    QList<FakeHttpRequest> requests;
    // Bytes of answers handed to the network so far, headers included.
    qint64 bytesSent() const { return m_bytesSent; }
    // An endless answer stops here, so that a client that reads without a bound fails a test rather
    // than taking the machine's memory.
    static constexpr qint64 endlessCap = 256 * 1024 * 1024;

signals:
    void requestReceived(const FakeHttpRequest &request);

private:
    struct Route
    {
        QByteArray method;
        QByteArray prefix;
        Handler handler;
    };
    void serve(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const FakeHttpResponse &response);
    void send(QTcpSocket *socket, const QByteArray &bytes);
    void feedEndless(QTcpSocket *socket, const QByteArray &chunk);

    QTcpServer m_server;
    quint16 m_port = 0;
    qint64 m_bytesSent = 0;
    QList<Route> m_routes;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
