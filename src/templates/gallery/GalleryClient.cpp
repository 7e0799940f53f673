/*
 * Turns each gallery call into a GalleryRequest, posts it through one HttpClient and reports the
 * outcome once to the caller's handler. All requests pass through send, which reduces the reply to
 * a failure and a body. Calls that need a value wrap their handler in reading, which parses the
 * body with a GalleryReplies function; the others go through sendUnread, which drops the body. The
 * client keeps no state between requests except the address and the time-out.
 */
#include "GalleryClient.h"

#include "GalleryReplies.h"
#include "GalleryRequest.h"
#include "PublishedElement.h"
#include "PublishedPost.h"
#include "platform/network/HttpClient.h"
#include "platform/storage/UniqueId.h"

#include <optional>

namespace {

// Reads a completed reply's body with read and hands handler the value, or the failure: the
// request's own, or nothing (Unreadable unless said otherwise) when read finds no value in the body.
template<typename T, typename Read>
std::function<void(const GalleryFailure &, const QByteArray &)> reading(Read read,
    GalleryClient::Handler<T> handler, GalleryFailure::Kind nothing = GalleryFailure::Kind::Unreadable)
{
    return
        [read, nothing, handler = std::move(handler)](const GalleryFailure &failure, const QByteArray &body) {
            // A failed request's body is not parsed, since an error page could otherwise be taken
            // for a value. The result then holds the failure and an empty value.
            if (!failure.ok()) {
                handler({ failure });
                return;
            }
            const std::optional<T> value = read(body);
            // The body came through but did not fit. checkServer passes Refused for this case, the
            // other callers keep Unreadable; the description stays empty, as the transport has
            // nothing to report.
            if (!value)
                handler({ { nothing, {} } });
            else
                handler({ {}, *value });
        };
}

} // namespace

GalleryClient::GalleryClient(const QString &galleryUrl, QObject *parent)
    : QObject(parent), m_http(new HttpClient(this)), m_galleryUrl(galleryUrl)
{ }

void GalleryClient::send(const GalleryRequest &request, QObject *receiver, BodyHandler done)
{
    Q_ASSERT(receiver);
    // The time-out is read here, so a later setTimeout affects only requests sent after it. The
    // size limit is the fixed one for text replies.
    const ReplyBound bound { HttpClient::TEXT_REPLY.maxBytes, m_timeoutMs };
    // The body is passed on even with a failure, so a BodyHandler has to look at the failure
    // first.
    HttpClient::Handler onReply
        = [done = std::move(done)](const HttpReply &reply) { done(GalleryFailure::of(reply), reply.body); };
    const QUrl url = request.url(m_galleryUrl);
    // Every kind goes out as a POST, even the one without a body. The kind decides which field is
    // sent: form for Form, body for Raw.
    switch (request.bodyKind) {
    case GalleryRequest::Body::None:
        m_http->post(url, bound, receiver, std::move(onReply));
        break;
    case GalleryRequest::Body::Form:
        m_http->postForm(url, request.form, bound, receiver, std::move(onReply));
        break;
    case GalleryRequest::Body::Raw:
        m_http->postRaw(url, request.body, bound, receiver, std::move(onReply));
        break;
    }
}

void GalleryClient::sendUnread(const GalleryRequest &request, QObject *receiver, DoneHandler handler)
{
    // Success here means that the reply arrived whole; what the server wrote in it is not looked
    // at.
    send(
        request, receiver, [handler = std::move(handler)](const GalleryFailure &failure, const QByteArray &) {
            handler(failure);
        });
}

void GalleryClient::listBoards(
    const QString &localeDir, const QString &order, int page, QObject *receiver, Handler<GalleryPage> handler)
{
    send(GalleryRequest::listBoards(localeDir, order, page), receiver,
        reading<GalleryPage>(&GalleryReplies::readPage, std::move(handler)));
}

void GalleryClient::vote(
    const QString &id, int rate, const QString &nonce, qint64 nowMs, QObject *receiver, DoneHandler handler)
{
    // The time comes from the caller, so no cache breaker is drawn here as it is for a comment.
    sendUnread(GalleryRequest::vote(id, rate, nonce, nowMs), receiver, std::move(handler));
}

void GalleryClient::comment(const QString &uid, const QString &nonce, const QString &author,
    const QString &text, QObject *receiver, DoneHandler handler)
{
    sendUnread(GalleryRequest::comment(uid, nonce, author, text, GalleryRequest::freshCacheBreaker()),
        receiver, std::move(handler));
}

void GalleryClient::boardElements(
    const QString &uid, QObject *receiver, Handler<QList<GalleryElement>> handler)
{
    send(GalleryRequest::boardElements(uid, GalleryRequest::freshCacheBreaker()), receiver,
        reading<QList<GalleryElement>>(&GalleryReplies::readElements, std::move(handler)));
}

QUrl GalleryClient::postPage(const QString &id) const
{
    // Only puts the address together: nothing is sent, so neither a receiver nor a handler is
    // needed.
    return GalleryRequest::postPage(m_galleryUrl, id);
}

void GalleryClient::checkServer(QObject *receiver, Handler<QString> handler)
{
    // Any answer but a status "ok" with a folder is the server saying no.
    send(GalleryRequest::checkServer(GalleryRequest::freshCacheBreaker()), receiver,
        reading<QString>(
            &GalleryReplies::readServerCheck, std::move(handler), GalleryFailure::Kind::Refused));
}

void GalleryClient::uploadSymbol(const QString &symbolsDir, const QString &fileName, const QByteArray &bytes,
    QObject *receiver, DoneHandler handler)
{
    sendUnread(GalleryRequest::uploadSymbol(symbolsDir, fileName, bytes, GalleryRequest::freshCacheBreaker()),
        receiver, std::move(handler));
}

void GalleryClient::uploadElements(
    const QList<PublishedElement> &elements, const QString &boardUid, QObject *receiver, DoneHandler handler)
{
    sendUnread(GalleryRequest::uploadElements(elements, boardUid, GalleryRequest::freshCacheBreaker()),
        receiver, std::move(handler));
}

void GalleryClient::uploadBoardPicture(const QByteArray &jpeg, QObject *receiver, Handler<QString> handler)
{
    // The id is drawn anew at each call, so sending the same picture twice makes two separate
    // uploads.
    send(GalleryRequest::uploadBoardPicture(UniqueId::fresh(), jpeg, GalleryRequest::freshCacheBreaker()),
        receiver, reading<QString>(&GalleryReplies::readBoardPicture, std::move(handler)));
}

void GalleryClient::createPost(const PublishedPost &post, QObject *receiver, Handler<QUrl> handler)
{
    // An empty address still counts as a value read, so the result can be ok without a page to
    // open; callers check both.
    send(GalleryRequest::createPost(post, GalleryRequest::freshCacheBreaker()), receiver,
        reading<QUrl>(&GalleryReplies::readPost, std::move(handler)));
}
