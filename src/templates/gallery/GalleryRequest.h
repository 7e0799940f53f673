#pragma once

#include "platform/network/HttpClient.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

struct PublishedElement;
struct PublishedPost;

// One request to the gallery server, built whole before it goes: the path and query appended to the
// gallery's address, the headers it states and the exact bytes of its body. Every request is a POST,
// also one without a body. Query values are percent-encoded; the server decodes them.
struct GalleryRequest
{
    enum class Body
    {
        None,
        // URL-encoded name=value pairs, as the HTTP client encodes forms.
        Form,
        // Bytes as they are, typed application/octet-stream.
        Raw
    };

    QString path;
    // Encoded, without the "?".
    QByteArray query;
    QList<std::pair<QByteArray, QByteArray>> headers;
    Body bodyKind = Body::None;
    // The fields of a form body, in order.
    HttpClient::FormFields form;
    // The body as it goes: the encoded form, or the raw bytes.
    QByteArray body;

    // The address of the request on the server at galleryUrl ("http://host", no "/" at the end).
    QUrl url(const QString &galleryUrl) const;

    // A fresh cache-breaker: a random real from 0 (included) to 1 (excluded) as decimal text.
    static QString freshCacheBreaker();
    static QString cacheBreakerText(double value);

    // One page of boards in the order "date" or "rating"; page counts from 1.
    static GalleryRequest listBoards(const QString &localeDir, const QString &order, int page);
    // A star vote (rate 1 to 5) for the post id with its nonce, stamped with the time in seconds.
    static GalleryRequest vote(const QString &id, int rate, const QString &nonce, qint64 nowMs);
    // A comment on the board with uid, with the post's nonce.
    static GalleryRequest comment(const QString &uid, const QString &nonce, const QString &author,
        const QString &comment, const QString &cacheBreaker);
    // The elements of the board with uid.
    static GalleryRequest boardElements(const QString &uid, const QString &cacheBreaker);
    // The post page of id, for the system browser; the app's client never sends it.
    static QUrl postPage(const QString &galleryUrl, const QString &id);

    // Publication step 1: whether the server takes a publication, and where own pictures go.
    static GalleryRequest checkServer(const QString &cacheBreaker);
    // Step 2: one own picture's file, named fileName in the server's folder symbolsDir ("/...").
    static GalleryRequest uploadSymbol(const QString &symbolsDir, const QString &fileName,
        const QByteArray &bytes, const QString &cacheBreaker);
    // Step 3: the element list, every element tagged with the publication's board uid.
    static GalleryRequest uploadElements(
        const QList<PublishedElement> &elements, const QString &boardUid, const QString &cacheBreaker);
    // Step 4: the board picture's JPEG, named by a fresh identifier.
    static GalleryRequest uploadBoardPicture(
        const QString &pictureId, const QByteArray &jpeg, const QString &cacheBreaker);
    // Step 5: the post.
    static GalleryRequest createPost(const PublishedPost &post, const QString &cacheBreaker);
};
