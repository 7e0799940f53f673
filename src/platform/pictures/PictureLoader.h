#pragma once

#include "platform/network/HttpClient.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class PictureCache;
class QImageReader;

// Decodes pictures from every kind of source the app names: paths of the install folder
// ("en/bg/1.jpg", "/icons/_114.png"), storage URLs, file: URLs and web addresses (http, https).
class PictureLoader final : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const QImage &)>;

    explicit PictureLoader(QObject *parent = nullptr);
    // The loader shared by the whole app.
    static PictureLoader &shared();
    // Whether a picture of the web is still on its way.
    bool isFetching() const { return !m_waiting.isEmpty(); }

    static bool isWebAddress(const QString &source);
    // For a picture address from a server: the address when it is a web address (http or https),
    // else none. A server must never make the app read a file, a storage picture or a resource of
    // this device.
    static QString webAddressOnly(const QString &address);
    // Whether an address the user gave (typed, pasted or picked) names a picture the app may load: a
    // web address or a file: URL. Anything else (another scheme, a storage URL, a path of the install
    // folder, blanks before the address) is a picture that cannot be loaded.
    static bool isPictureAddress(const QString &address);
    // The local file a source names, or nullopt for web addresses and for paths that would leave
    // their folder.
    static std::optional<QString> localFile(const QString &source);

    // The most pixels a decoded picture holds. A larger one is read at a reduced size within it: a
    // JPEG as it decodes, another format once decoded whole within Qt's limit on what one picture
    // may allocate, past which it is refused. A picture whose header claims more than
    // maxClaimedPixels, or that cannot be read smaller, is refused before anything is decoded.
    static constexpr qint64 maxPixels = 24'000'000;
    static constexpr qint64 maxClaimedPixels = 256'000'000;
    // Decodes what reader reads within those bounds, turned as its EXIF data says; a null picture
    // when it is refused or cannot be read. Only the kinds the app takes are decoded (JPEG, PNG, GIF,
    // BMP), as the reader's format names them: any other kind is refused unread, since an SVG
    // picture, for one, may draw files of this device into itself.
    static QImage decode(QImageReader &reader);
    // Decodes a picture received whole (a web reply) by decode(), its kind judged by its content.
    static QImage decodeData(const QByteArray &bytes);

    // Decodes a picture file within those bounds. A name ending in ".png" or ".jpg" is read with that decoder
    // alone, not by probing every image plugin the system has; should the content be of another kind, the
    // content decides, never the name. A null picture when the file cannot be decoded.
    static QImage decodeFile(const QString &file);

    // picture in the form the screen and the board draw fastest: with its alpha premultiplied, or
    // without an alpha channel where it has none. The pixels drawn stay the same.
    static QImage forDrawing(const QImage &picture);

    // Decodes a local source at once (through the cache when one is given; the app's icons always
    // go through one of their own); a null picture when the source is not local or cannot be
    // decoded.
    QImage loadLocal(const QString &source, PictureCache *cache = nullptr);

    // Starts decoding the app's icons among sources, each on a thread of its own; loadLocal() takes
    // each from there, waiting for it if it is not decoded yet.
    void decodeAhead(const QStringList &sources);

    // Loads any source. The handler gets the picture, or a null one on failure. For a cached or local
    // source it runs before load() returns; for a web address later, and only while receiver lives.
    void load(const QString &source, PictureCache *cache, QObject *receiver, Handler handler);

private:
    struct Waiter
    {
        QPointer<QObject> receiver;
        bool tied = false;
        PictureCache *cache = nullptr;
        Handler handler;
    };
    void fetched(const QString &source, const HttpReply &reply);

    HttpClient m_http;
    QHash<QString, QList<Waiter>> m_waiting;
};
