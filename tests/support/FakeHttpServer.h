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
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    // Close the connection without any answer.
    bool drop = false;
    // Answer only after this long.
    int delayMs = 0;
    // After the headers, send the body again and again until the client goes away.
    bool endless = false;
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

    QTcpServer m_server;
    quint16 m_port = 0;
    QList<Route> m_routes;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
