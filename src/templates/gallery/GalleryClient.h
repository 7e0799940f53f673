#pragma once

#include "GalleryElement.h"
#include "GalleryFailure.h"
#include "GalleryPage.h"
#include "platform/network/HttpClient.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

struct GalleryRequest;
struct PublishedElement;
struct PublishedPost;

// The app's client of the online gallery: sends each request to the server at the gallery's address
// and hands its outcome to a handler tied to a receiver, so a screen that is gone gets nothing.
// Every request ends within the time-out, and a reply longer than a text reply may be is no
// readable reply. Nothing is repeated; publication steps are chained by the caller, each from the outcome of
// the one before.
class GalleryClient final : public QObject
{
    Q_OBJECT

public:
    template<typename T> using Handler = std::function<void(const GalleryResult<T> &)>;
    using DoneHandler = std::function<void(const GalleryFailure &)>;

    static constexpr int defaultTimeoutMs = HttpClient::TEXT_REPLY.deadlineMs;

    explicit GalleryClient(const QString &galleryUrl, QObject *parent = nullptr);

    QString galleryUrl() const { return m_galleryUrl; }
    // How long a request may take, from its start to the last byte of its reply.
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    int timeout() const { return m_timeoutMs; }

    // One page of boards in the order "date" or "rating", page counted from 1.
    void listBoards(const QString &localeDir, const QString &order, int page, QObject *receiver,
        Handler<GalleryPage> handler);
    // A star vote, rate 1 to 5, for the post id with its nonce; nowMs is the time of the vote.
    void vote(const QString &id, int rate, const QString &nonce, qint64 nowMs, QObject *receiver,
        DoneHandler handler);
    // A comment on the board with uid.
    void comment(const QString &uid, const QString &nonce, const QString &author, const QString &text,
        QObject *receiver, DoneHandler handler);
    // The elements of the board with uid, in published order.
    void boardElements(const QString &uid, QObject *receiver, Handler<QList<GalleryElement>> handler);
    // The page of post id, for the system browser.
    QUrl postPage(const QString &id) const;

    // Publication step 1; its value is the server's folder for own pictures. A status other than
    // "ok" is the failure Refused.
    void checkServer(QObject *receiver, Handler<QString> handler);
    // Step 2, once for every own picture of the board.
    void uploadSymbol(const QString &symbolsDir, const QString &fileName, const QByteArray &bytes,
        QObject *receiver, DoneHandler handler);
    // Step 3.
    void uploadElements(const QList<PublishedElement> &elements, const QString &boardUid, QObject *receiver,
        DoneHandler handler);
    // Step 4, with the board picture's JPEG; its value is the web address of the stored picture.
    void uploadBoardPicture(const QByteArray &jpeg, QObject *receiver, Handler<QString> handler);
    // Step 5; its value is the page of the new post (empty when the server named no web address).
    void createPost(const PublishedPost &post, QObject *receiver, Handler<QUrl> handler);

private:
    using BodyHandler = std::function<void(const GalleryFailure &, const QByteArray &)>;
    void send(const GalleryRequest &request, QObject *receiver, BodyHandler done);
    void sendUnread(const GalleryRequest &request, QObject *receiver, DoneHandler handler);

    HttpClient *m_http = nullptr;
    QString m_galleryUrl;
    int m_timeoutMs = defaultTimeoutMs;
};
