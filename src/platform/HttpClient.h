#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <utility>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// The outcome of one HTTP request.
struct HttpReply
{
    // The request completed with a success status.
    bool ok = false;
    int status = 0;
    QByteArray body;
    // A description of the failure, for the user; empty on success.
    QString errorString;
    // The failure came from the transport's security rules (certificates, TLS) rather than the network.
    bool securityError = false;
};

// GET and POST requests whose replies come back on the interface thread to a handler tied to a
// receiver object; a receiver that is gone by then gets nothing.
class HttpClient final : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const HttpReply &)>;
    using FormFields = QList<std::pair<QString, QString>>;

    explicit HttpClient(QObject *parent = nullptr);

    void get(const QUrl &url, QObject *receiver, Handler handler);
    // POST without a body.
    void post(const QUrl &url, QObject *receiver, Handler handler);
    // POST of URL-encoded name=value pairs joined by "&".
    void postForm(const QUrl &url, const FormFields &fields, QObject *receiver, Handler handler);
    // POST of raw bytes as application/octet-stream.
    void postRaw(const QUrl &url, const QByteArray &body, QObject *receiver, Handler handler);

    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    // The form body for fields: each name and value percent-encoded, pairs joined by "&".
    static QByteArray encodeForm(const FormFields &fields);

private:
    QNetworkRequest request(const QUrl &url) const;
    void track(QNetworkReply *reply, QObject *receiver, Handler handler);

    QNetworkAccessManager *m_network = nullptr;
    int m_timeoutMs = 30000;
};
