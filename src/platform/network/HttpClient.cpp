#include "HttpClient.h"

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
    enum class Failure
    {
        None,
        TooLarge,
        Deadline,
    };
    QByteArray body;
    Failure failure = Failure::None;
};

bool isSecurityError(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::SslHandshakeFailedError || error == QNetworkReply::InsecureRedirectError
        || error == QNetworkReply::ContentAccessDenied || error == QNetworkReply::ProtocolUnknownError;
}

} // namespace

HttpClient::HttpClient(QObject *parent) : QObject(parent), m_network(new QNetworkAccessManager(this))
{ }

QNetworkRequest HttpClient::request(const QUrl &url) const
{
    QNetworkRequest request(url);
    request.setTransferTimeout(TRANSFER_TIMEOUT_MS);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, u"Quentaro"_s);
    return request;
}

void HttpClient::get(const QUrl &url, const ReplyBound &bound, QObject *receiver, Handler handler)
{
    track(m_network->get(request(url)), bound, receiver, std::move(handler));
}

void HttpClient::post(const QUrl &url, const ReplyBound &bound, QObject *receiver, Handler handler)
{
    // An empty form: the type a browser gives a POST without fields.
    QNetworkRequest empty = request(url);
    empty.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    track(m_network->post(empty, QByteArray()), bound, receiver, std::move(handler));
}

void HttpClient::postForm(
    const QUrl &url, const FormFields &fields, const ReplyBound &bound, QObject *receiver, Handler handler)
{
    QNetworkRequest form = request(url);
    form.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    track(m_network->post(form, encodeForm(fields)), bound, receiver, std::move(handler));
}

void HttpClient::postRaw(
    const QUrl &url, const QByteArray &body, const ReplyBound &bound, QObject *receiver, Handler handler)
{
    QNetworkRequest raw = request(url);
    raw.setRawHeader("Content-type", "application/octet-stream");
    track(m_network->post(raw, body), bound, receiver, std::move(handler));
}

QByteArray HttpClient::encodeForm(const FormFields &fields)
{
    QByteArray body;
    for (const auto &[name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

void HttpClient::track(QNetworkReply *reply, const ReplyBound &bound, QObject *receiver, Handler handler)
{
    // The network layer holds no more than this of a reply that has not been read yet, so the body
    // is taken as it comes and counted against the bound.
    reply->setReadBufferSize(READ_BUFFER_BYTES);
    auto pending = std::make_shared<PendingReply>();

    Q_ASSERT(bound.maxBytes >= 0 && bound.deadlineMs > 0);
    const auto failWith = [reply, pending](PendingReply::Failure failure) {
        if (pending->failure != PendingReply::Failure::None)
            return;
        pending->failure = failure;
        pending->body.clear();
        if (!reply->isFinished())
            reply->abort();
    };
    const auto takeBody = [reply, pending, bound, failWith] {
        while (pending->failure == PendingReply::Failure::None && reply->bytesAvailable() > 0) {
            const qint64 room = bound.maxBytes - pending->body.size();
            const QByteArray part = reply->read(room + 1);
            if (part.size() > room) {
                failWith(PendingReply::Failure::TooLarge);
                return;
            }
            pending->body += part;
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, bound, failWith] {
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > bound.maxBytes)
            failWith(PendingReply::Failure::TooLarge);
    });
    connect(reply, &QIODevice::readyRead, reply, takeBody);

    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [failWith] { failWith(PendingReply::Failure::Deadline); });
    deadline->start(bound.deadlineMs);

    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    connect(reply, &QNetworkReply::finished, receiver ? receiver : this,
        [reply, pending, takeBody, handler = std::move(handler)] {
            // What came with the last step of the reply.
            takeBody();
            HttpReply result;
            result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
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
