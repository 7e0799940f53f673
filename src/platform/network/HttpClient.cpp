/*
 * Passes each request on to a transport that is looked up once, on first use, and turns a missing
 * transport into a failed reply. The request methods share one branch and differ in the body they
 * pass on. In both branches the handler is moved along, so it must not be used after the call.
 */
#include "HttpClient.h"

#include "HttpTransport.h"

#include <QUrl>

using namespace Qt::Literals::StringLiterals;

HttpClient::HttpClient(QObject *parent) : QObject(parent)
{ }

HttpTransport *HttpClient::transport()
{
    // The flag records the attempt, not its success: after a failed create() the pointer stays
    // null, and testing that alone would repeat the load at every request.
    if (!m_transportTried) {
        m_transportTried = true;
        m_transport = HttpTransport::create(this);
    }
    return m_transport;
}

void HttpClient::unsent(QObject *receiver, Handler handler)
{
    HttpReply reply;
    reply.errorString = u"The network cannot be used: a part of the app is missing."_s;
    // Queued, so the handler runs from the event loop after the request method has returned; Qt
    // drops the call if its context object is destroyed first.
    QMetaObject::invokeMethod(
        receiver ? receiver : this,
        [reply, handler = std::move(handler)] {
            if (handler)
                handler(reply);
        },
        Qt::QueuedConnection);
}

void HttpClient::get(const QUrl &url, const ReplyBound &bound, QObject *receiver, Handler handler)
{
    if (HttpTransport *network = transport())
        network->get(url, bound, receiver, std::move(handler));
    else
        unsent(receiver, std::move(handler));
}

void HttpClient::post(const QUrl &url, const ReplyBound &bound, QObject *receiver, Handler handler)
{
    // An empty form: the type a browser gives a POST without fields.
    if (HttpTransport *network = transport())
        network->postForm(url, QByteArray(), bound, receiver, std::move(handler));
    else
        unsent(receiver, std::move(handler));
}

void HttpClient::postForm(
    const QUrl &url, const FormFields &fields, const ReplyBound &bound, QObject *receiver, Handler handler)
{
    if (HttpTransport *network = transport())
        network->postForm(url, encodeForm(fields), bound, receiver, std::move(handler));
    else
        unsent(receiver, std::move(handler));
}

void HttpClient::postRaw(
    const QUrl &url, const QByteArray &body, const ReplyBound &bound, QObject *receiver, Handler handler)
{
    if (HttpTransport *network = transport())
        network->postRaw(url, body, bound, receiver, std::move(handler));
    else
        unsent(receiver, std::move(handler));
}

QByteArray HttpClient::encodeForm(const FormFields &fields)
{
    QByteArray body;
    for (const auto &[name, value] : fields) {
        // Even an empty pair adds "=", so an empty body means the first pair. Fields a=1 and b="x
        // y" give a=1&b=x%20y.
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}
