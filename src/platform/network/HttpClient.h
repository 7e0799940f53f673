#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <utility>

class HttpTransport;

// The most a request takes from its reply: the bytes of its body, and the time from the start of the
// request to the reply's last byte. A reply that passes either is a failed request.
struct ReplyBound
{
    qint64 maxBytes = 0;
    int deadlineMs = 0;
};

// The outcome of one HTTP request.
struct HttpReply
{
    // The request completed with a success status.
    bool ok = false;
    int status = 0;
    // The body, whole; empty when the reply passed its bound.
    QByteArray body;
    // A description of the failure, for the user; empty on success.
    QString errorString;
    // The failure came from the transport's security rules (certificates, TLS) rather than the network.
    bool securityError = false;
    // The body was larger than the request's bound.
    bool tooLarge = false;
    // The reply did not come whole before the deadline, or no byte came for the transfer time-out.
    bool timedOut = false;
};

// GET and POST requests whose replies come back on the interface thread to a handler tied to a
// receiver object; a receiver that is gone by then gets nothing.
//
// Every request states the bound of its reply, one of those below as a rule. The body is read as it
// comes and the request is ended as soon as it passes the bound, so a huge or endless reply never
// takes more memory than its bound. The requests go through the app's network module (HttpTransport),
// loaded with the first request of the run.
class HttpClient final : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const HttpReply &)>;
    using FormFields = QList<std::pair<QString, QString>>;

    // Small text, JSON and XML answers: the daily offer, the other-apps feed, the gallery's lists
    // and replies. They are a few kilobytes; a megabyte leaves room for long lists.
    static constexpr ReplyBound TEXT_REPLY { 1024 * 1024, 20000 };
    // Pictures: the daily symbol, pictures taken from the web, gallery boards. A large photo is a
    // few megabytes; this leaves room for it, and a minute lets it come over a slow line.
    static constexpr ReplyBound PICTURE_REPLY { 16 * 1024 * 1024, 60000 };
    // The longest wait for the next byte of a reply, within its deadline.
    static constexpr int TRANSFER_TIMEOUT_MS = 15000;

    explicit HttpClient(QObject *parent = nullptr);

    void get(const QUrl &url, const ReplyBound &bound, QObject *receiver, Handler handler);
    // POST without a body.
    void post(const QUrl &url, const ReplyBound &bound, QObject *receiver, Handler handler);
    // POST of URL-encoded name=value pairs joined by "&".
    void postForm(const QUrl &url, const FormFields &fields, const ReplyBound &bound, QObject *receiver,
        Handler handler);
    // POST of raw bytes as application/octet-stream.
    void postRaw(
        const QUrl &url, const QByteArray &body, const ReplyBound &bound, QObject *receiver, Handler handler);

    // The form body for fields: each name and value percent-encoded, pairs joined by "&".
    static QByteArray encodeForm(const FormFields &fields);

private:
    // The network module's transport, made with the first request; null when it cannot be loaded.
    HttpTransport *transport();
    // Fails a request that cannot be sent, later, as a request to an unreachable server fails.
    void unsent(QObject *receiver, Handler handler);

    HttpTransport *m_transport = nullptr;
    bool m_transportTried = false;
};
