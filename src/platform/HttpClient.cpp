/*
 * Sends GET and POST requests through one network manager and gives each outcome to the caller's
 * handler. The public methods differ only in the body and content type they send: request() sets
 * what they have in common, and track() waits for the end, fills the result and frees the reply.
 */
#include "HttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace {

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
    // Read for each request, so setTimeout() affects only requests made after it.
    request.setTransferTimeout(m_timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, u"Quentaro"_s);
    return request;
}

void HttpClient::get(const QUrl &url, QObject *receiver, Handler handler)
{
    track(m_network->get(request(url)), receiver, std::move(handler));
}

void HttpClient::post(const QUrl &url, QObject *receiver, Handler handler)
{
    // An empty form: the type a browser gives a POST without fields.
    QNetworkRequest empty = request(url);
    empty.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    track(m_network->post(empty, QByteArray()), receiver, std::move(handler));
}

void HttpClient::postForm(const QUrl &url, const FormFields &fields, QObject *receiver, Handler handler)
{
    QNetworkRequest form = request(url);
    form.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    track(m_network->post(form, encodeForm(fields)), receiver, std::move(handler));
}

void HttpClient::postRaw(const QUrl &url, const QByteArray &body, QObject *receiver, Handler handler)
{
    QNetworkRequest raw = request(url);
    raw.setRawHeader("Content-type", "application/octet-stream");
    track(m_network->post(raw, body), receiver, std::move(handler));
}

// For example, "a b" = "1&2" followed by "c" = "" gives a%20b=1%262&c= because separators inside
// names and values are encoded. No fields give an empty body.
QByteArray HttpClient::encodeForm(const FormFields &fields)
{
    QByteArray body;
    for (const auto &[name, value] : fields) {
        // Each pair adds at least its "=", so the body is empty only before the first one.
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

// The reply is freed whether or not the receiver still exists, since that connection depends on
// the reply alone. A null receiver ties the handler to this client instead.
void HttpClient::track(QNetworkReply *reply, QObject *receiver, Handler handler)
{
    // Deletion waits for the event loop, so the reply can still be read in the handler connected
    // next.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    connect(
        reply, &QNetworkReply::finished, receiver ? receiver : this, [reply, handler = std::move(handler)] {
            HttpReply result;
            // Stays 0 when no HTTP answer came, as after a failed connection.
            result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            result.body = reply->readAll();
            const QNetworkReply::NetworkError error = reply->error();
            // Qt reports 4xx and 5xx statuses as errors too, so ok is false for them, though the
            // status and body are filled in.
            result.ok = error == QNetworkReply::NoError;
            if (!result.ok) {
                result.errorString = reply->errorString();
                result.securityError = isSecurityError(error);
            }
            if (handler)
                handler(result);
        });
}
