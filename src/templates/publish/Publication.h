#pragma once

#include "templates/gallery/GalleryFailure.h"
#include "templates/gallery/PublishedElement.h"
#include "templates/gallery/PublishedPost.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class BoardElement;
class GalleryClient;

// One publication of the board to the online gallery, in five steps, each started from the
// outcome of the one before: the server check, the upload of every own picture of the board in
// board order, the element list, the board picture, and the post. It stops at the first failure;
// what went up before stays on the server.
class Publication final : public QObject
{
    Q_OBJECT

public:
    struct Outcome
    {
        bool ok = false;
        // The new post's page (empty when the server named no web address).
        QUrl page;
        // What the user reads when it failed.
        QString message;
    };
    using Done = std::function<void(const Outcome &)>;

    explicit Publication(GalleryClient &client, QObject *parent = nullptr);

    // The element of a board as it goes: what the list sends, and for an own picture of the storage
    // the source it is read from.
    struct Item
    {
        PublishedElement element;
        bool ownPicture = false;
    };
    static Item itemOf(const BoardElement &element);

    // Starts publishing the elements (board order) and the board picture under post; post's
    // imgpath is filled on the way. done runs once, at the end.
    void start(const QList<BoardElement *> &elements, const QImage &board, const PublishedPost &post,
        const Done &done);
    bool isRunning() const { return m_running; }

    // The server's folder for own pictures, from the check.
    QString symbolsDir() const { return m_symbolsDir; }
    // The element the upload walk has reached.
    int imageCount() const { return m_imageCount; }

    // The longest own picture read for an upload; a longer file is no picture the app wrote.
    static constexpr qint64 maxSymbolBytes = 32 * 1024 * 1024;

private:
    void checkServerComplete(const GalleryResult<QString> &result);
    void sentToServerSymbols_handler();
    void sendSymbols();
    void sentToServerSS_handler();
    void sendPost(const QString &imgpath);
    void fail(const QString &message);
    void finish(const Outcome &outcome);

    GalleryClient &m_client;
    QList<Item> m_items;
    QImage m_board;
    PublishedPost m_post;
    Done m_done;
    QString m_symbolsDir;
    int m_imageCount = 0;
    bool m_running = false;
};
