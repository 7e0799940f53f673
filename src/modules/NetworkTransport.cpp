// The network transport of the app's network module: HTTP requests through Qt's network stack, each
// reply read as it comes and held to its bound.
#include "platform/network/HttpTransport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// What the network layer may hold of a reply before it is read.
constexpr qint64 READ_BUFFER_BYTES = 64 * 1024;

// The state of one request while its reply comes.
struct PendingReply
{
    // Says why this client itself gave a request up; with None the network's own result decides
    // what the handler gets.
    enum class Failure
    {
        None,
        TooLarge,
        Deadline,
    };
    // Never longer than the bound's maxBytes, and emptied as soon as a failure is recorded.
    QByteArray body;
    Failure failure = Failure::None;
};

// Picks out the errors where a rule, not the connection, ended the request, such as a redirect
// from https to http, which the redirect policy set in request() turns into InsecureRedirectError.
bool isSecurityError(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::SslHandshakeFailedError || error == QNetworkReply::InsecureRedirectError
        || error == QNetworkReply::ContentAccessDenied || error == QNetworkReply::ProtocolUnknownError;
}

} // namespace

namespace {

class NetworkTransport final : public HttpTransport
{
public:
    explicit NetworkTransport(QObject *parent)
        : HttpTransport(parent), m_network(new QNetworkAccessManager(this))
    { }

    void get(
        const QUrl &url, const ReplyBound &bound, QObject *receiver, HttpClient::Handler handler) override
    {
        track(m_network->get(request(url)), bound, receiver, std::move(handler));
    }

    void postForm(const QUrl &url, const QByteArray &form, const ReplyBound &bound, QObject *receiver,
        HttpClient::Handler handler) override
    {
        QNetworkRequest post = request(url);
        post.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
        track(m_network->post(post, form), bound, receiver, std::move(handler));
    }

    void postRaw(const QUrl &url, const QByteArray &body, const ReplyBound &bound, QObject *receiver,
        HttpClient::Handler handler) override
    {
        QNetworkRequest raw = request(url);
        raw.setRawHeader("Content-type", "application/octet-stream");
        track(m_network->post(raw, body), bound, receiver, std::move(handler));
    }

private:
    static QNetworkRequest request(const QUrl &url)
    {
        QNetworkRequest request(url);
        // This limit runs while no bytes move, so a reply that trickles in steadily can pass it;
        // the deadline timer in track() counts the whole request instead.
        request.setTransferTimeout(HttpClient::TRANSFER_TIMEOUT_MS);
        request.setAttribute(
            QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setHeader(QNetworkRequest::UserAgentHeader, u"Quentaro"_s);
        return request;
    }

    void track(QNetworkReply *reply, const ReplyBound &bound, QObject *receiver, HttpClient::Handler handler);

    QNetworkAccessManager *m_network;
};

// Ties a started request to its bound and reports it from the finished signal. takeBody gathers
// the bytes, while failWith ends the request early on a declared length, a counted length or the
// deadline. An early end also goes through finished, so the handler has one place to be called
// from, and a receiver destroyed before then is not called.
void NetworkTransport::track(
    QNetworkReply *reply, const ReplyBound &bound, QObject *receiver, HttpClient::Handler handler)
{
    // The network layer holds no more than this of a reply that has not been read yet, so the body
    // is taken as it comes and counted against the bound.
    reply->setReadBufferSize(READ_BUFFER_BYTES);
    // The lambdas below are copied into their connections, so they reach one common state through
    // this pointer; it is freed with the last of them.
    auto pending = std::make_shared<PendingReply>();

    // A bound of 0 bytes is allowed and accepts only an empty body.
    Q_ASSERT(bound.maxBytes >= 0 && bound.deadlineMs > 0);
    const auto failWith = [reply, pending](PendingReply::Failure failure) {
        // The first failure stands, so a deadline that passes after a reply was found too large
        // does not change the reason.
        if (pending->failure != PendingReply::Failure::None)
            return;
        // Must be set before abort(), which itself emits finished: the handler then reads this
        // reason, and takeBody adds nothing more.
        pending->failure = failure;
        pending->body.clear();
        // The last takeBody call comes from the finished handler, when there is nothing left to
        // abort.
        if (!reply->isFinished())
            reply->abort();
    };
    const auto takeBody = [reply, pending, bound, failWith] {
        while (pending->failure == PendingReply::Failure::None && reply->bytesAvailable() > 0) {
            const qint64 room = bound.maxBytes - pending->body.size();
            // Asks for one byte more than fits, to tell a full body from one too long. With
            // maxBytes 10 and 7 bytes held, room is 3: reading 3 bytes is fine, reading 4 fails.
            const QByteArray part = reply->read(room + 1);
            if (part.size() > room) {
                failWith(PendingReply::Failure::TooLarge);
                return;
            }
            pending->body += part;
        }
    };
    // Refuses a reply by its declared length before the body is read. Without a usable length
    // header, known stays false and the count in takeBody decides.
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, bound, failWith] {
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > bound.maxBytes)
            failWith(PendingReply::Failure::TooLarge);
    });
    connect(reply, &QIODevice::readyRead, reply, takeBody);

    // A child of the reply, so it cannot fire after the reply is deleted.
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [failWith] { failWith(PendingReply::Failure::Deadline); });
    deadline->start(bound.deadlineMs);

    // The reply is its own context here, so it is freed even when the receiver is gone.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    connect(reply, &QNetworkReply::finished, receiver ? receiver : this,
        [reply, pending, takeBody, handler = std::move(handler)] {
            // What came with the last step of the reply.
            takeBody();
            HttpReply result;
            result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // The client's own reasons come before reply->error(), because abort() leaves a cancel
            // error there that would read as a transfer time-out.
            switch (pending->failure) {
            case PendingReply::Failure::TooLarge:
                result.tooLarge = true;
                result.errorString = u"The server's answer was too large."_s;
                break;
            case PendingReply::Failure::Deadline:
                result.timedOut = true;
                result.errorString = u"The server took too long to answer."_s;
                break;
            case PendingReply::Failure::None: {
                const QNetworkReply::NetworkError error = reply->error();
                result.ok = error == QNetworkReply::NoError;
                // Handed over on errors too, so the text sent with a 404 reaches the handler.
                result.body = std::move(pending->body);
                if (!result.ok) {
                    result.errorString = reply->errorString();
                    result.securityError = isSecurityError(error);
                    // The transfer time-out is the only cancel that this client does not start itself.
                    result.timedOut = error == QNetworkReply::OperationCanceledError
                        || error == QNetworkReply::TimeoutError;
                }
                break;
            }
            }
            if (handler)
                handler(result);
        });
}

} // namespace

// C linkage keeps the name unmangled, so that it can be looked up in the built library; each call
// makes a new transport.
extern "C" Q_DECL_EXPORT HttpTransport *quentaroHttpTransport(QObject *parent)
{
    return new NetworkTransport(parent);
}
