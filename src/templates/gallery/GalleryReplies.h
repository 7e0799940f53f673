#pragma once

#include "GalleryElement.h"
#include "GalleryPage.h"
#include "platform/network/HttpClient.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// Readers of the gallery server's replies. A reply comes from outside: each reader takes the whole
// body, refuses one that is too long or not well formed (never a part of it), and keeps a web
// address only when it is http or https.
class GalleryReplies final
{
public:
    GalleryReplies() = delete;

    // No page has more buttons than this; a server that claims more is not believed.
    static constexpr int maxPages = 1000;

    // The XML page of boards: the root's children "page", "pages" and "board", read by name.
    static std::optional<GalleryPage> readPage(const QByteArray &body);
    // The XML element list of a board: the root's "item" children, in order.
    static std::optional<QList<GalleryElement>> readElements(const QByteArray &body);
    // URL-encoded name=value pairs joined by "&"; the first of two equal names counts.
    static std::optional<QHash<QString, QString>> readVariables(const QByteArray &body);

    // The folder for own pictures from the server check, when its status is "ok" and the folder is a
    // path on the server ("/..."); nullopt for any other answer.
    static std::optional<QString> readServerCheck(const QByteArray &body);
    // The web address of the uploaded board picture: "http://" + base + filename, each without the
    // blanks around it.
    static std::optional<QString> readBoardPicture(const QByteArray &body);
    // The reply to a new post; its page address (empty unless http or https). Nullopt when the reply
    // is not a list of variables.
    static std::optional<QUrl> readPost(const QByteArray &body);

    // address as an address the app may open or load: http or https with a host, else empty.
    static QUrl openableAddress(const QString &address);

    // The longest XML lists the readers take (a page of boards, a board's elements): the longest
    // text reply the app receives at all.
    static constexpr qint64 listLimit = HttpClient::TEXT_REPLY.maxBytes;
    // The longest list of variables they take.
    static constexpr qint64 variablesLimit = 64 * 1024;
};
