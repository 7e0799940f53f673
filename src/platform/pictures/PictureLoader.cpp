#include "PictureLoader.h"

#include "PictureCache.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QUrl>

#include <cmath>
#include <future>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The kinds of picture the app reads: its own boards and pictures are JPEG or PNG, and pictures of
// the web come as these.
bool isTakenFormat(const QByteArray &format)
{
    return format == "jpeg" || format == "png" || format == "gif" || format == "bmp";
}

// The decoder a file's name promises; empty when the name promises none.
QByteArray namedFormat(const QString &file)
{
    if (file.endsWith(u".png", Qt::CaseInsensitive))
        return "png";
    if (file.endsWith(u".jpg", Qt::CaseInsensitive) || file.endsWith(u".jpeg", Qt::CaseInsensitive))
        return "jpeg";
    return {};
}

// The app's own icons, the install folder's "icons/", are decoded once for the whole run: they never
// change while it runs, and the same few show on many screens.
bool isShippedIcon(const QString &source)
{
    return source.startsWith(u"icons/") || source.startsWith(u"/icons/");
}

PictureCache &shippedIcons()
{
    static PictureCache icons(16 * 1024 * 1024);
    return icons;
}

// Icons being decoded ahead on threads of their own, by source; read on the interface thread only.
QHash<QString, std::shared_future<QImage>> &iconsDecodingAhead()
{
    static QHash<QString, std::shared_future<QImage>> decoding;
    return decoding;
}

QImage read(const QString &file, const QByteArray &format)
{
    QImageReader reader(file, format);
    // With a format named, a reader that may detect formats still asks every plugin whether it
    // reads that format, which loads them all.
    reader.setAutoDetectImageFormat(format.isEmpty());
    // Without one, the content decides, not the name.
    reader.setDecideFormatFromContent(format.isEmpty());
    return PictureLoader::decode(reader);
}

} // namespace

PictureLoader::PictureLoader(QObject *parent) : QObject(parent)
{ }

PictureLoader &PictureLoader::shared()
{
    static QPointer<PictureLoader> loader;
    if (!loader)
        loader = new PictureLoader(QCoreApplication::instance());
    return *loader;
}

bool PictureLoader::isWebAddress(const QString &source)
{
    return source.startsWith(u"http://", Qt::CaseInsensitive)
        || source.startsWith(u"https://", Qt::CaseInsensitive);
}

QString PictureLoader::webAddressOnly(const QString &address)
{
    return isWebAddress(address) ? address : QString();
}

bool PictureLoader::isPictureAddress(const QString &address)
{
    return isWebAddress(address) || address.startsWith(u"file:", Qt::CaseInsensitive);
}

std::optional<QString> PictureLoader::localFile(const QString &source)
{
    if (source.isEmpty() || isWebAddress(source))
        return std::nullopt;
    if (StorageUrl::isStorageUrl(source))
        return StorageUrl::toFilePath(source);
    if (source.startsWith(u"file:", Qt::CaseInsensitive)) {
        const QUrl url(source);
        if (!url.isLocalFile())
            return std::nullopt;
        return url.toLocalFile();
    }
    return Storage::installPath(source);
}

QImage PictureLoader::loadLocal(const QString &source, PictureCache *cache)
{
    if (!cache && isShippedIcon(source))
        cache = &shippedIcons();
    if (cache) {
        if (const auto cached = cache->find(source))
            return *cached;
    }
    if (cache == &shippedIcons()) {
        if (auto ahead = iconsDecodingAhead().find(source); ahead != iconsDecodingAhead().end()) {
            const QImage picture = ahead->get();
            iconsDecodingAhead().erase(ahead);
            cache->insert(source, picture);
            return picture;
        }
    }
    const auto file = localFile(source);
    if (!file)
        return {};
    const QImage picture = decodeFile(*file);
    if (cache)
        cache->insert(source, picture);
    return picture;
}

void PictureLoader::decodeAhead(const QStringList &sources)
{
    for (const QString &source : sources) {
        if (!isShippedIcon(source) || shippedIcons().find(source) || iconsDecodingAhead().contains(source))
            continue;
        if (const auto file = localFile(source)) {
            iconsDecodingAhead().insert(
                source, std::async(std::launch::async, &PictureLoader::decodeFile, *file).share());
        }
    }
}

QImage PictureLoader::decode(QImageReader &reader)
{
    if (!isTakenFormat(reader.format()))
        return {};
    reader.setAutoTransform(true);
    const QSize claimed = reader.size();
    if (claimed.isValid()) {
        const qint64 pixels = qint64(claimed.width()) * claimed.height();
        if (pixels > maxClaimedPixels)
            return {};
        if (pixels > maxPixels) {
            if (!reader.supportsOption(QImageIOHandler::ScaledSize))
                return {};
            const double scale = std::sqrt(double(maxPixels) / double(pixels));
            reader.setScaledSize(
                QSize(qMax(1, int(claimed.width() * scale)), qMax(1, int(claimed.height() * scale))));
        }
    }
    // A header that names no size leaves the bound to Qt's own limit on what a picture may allocate.
    QImage picture = reader.read();
    if (qint64(picture.width()) * picture.height() > maxPixels)
        return {};
    return picture;
}

QImage PictureLoader::decodeData(const QByteArray &bytes)
{
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    return decode(reader);
}

QImage PictureLoader::decodeFile(const QString &file)
{
    const QByteArray format = namedFormat(file);
    QImage picture = read(file, format);
    if (picture.isNull() && !format.isEmpty())
        picture = read(file, QByteArray());
    return picture;
}

QImage PictureLoader::forDrawing(const QImage &picture)
{
    if (picture.isNull())
        return picture;
    return picture.convertToFormat(
        picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

void PictureLoader::load(const QString &source, PictureCache *cache, QObject *receiver, Handler handler)
{
    if (cache) {
        if (const auto cached = cache->find(source)) {
            handler(*cached);
            return;
        }
    }
    if (!isWebAddress(source)) {
        handler(loadLocal(source, cache));
        return;
    }
    // One request per address, however many components wait for it.
    const bool alreadyFetching = m_waiting.contains(source);
    m_waiting[source].append(Waiter { receiver, receiver != nullptr, cache, std::move(handler) });
    if (alreadyFetching)
        return;
    m_http.get(QUrl(source, QUrl::TolerantMode), HttpClient::PICTURE_REPLY, this,
        [this, source](const HttpReply &reply) { fetched(source, reply); });
}

void PictureLoader::fetched(const QString &source, const HttpReply &reply)
{
    const QList<Waiter> waiters = m_waiting.take(source);
    const QImage picture = reply.ok ? decodeData(reply.body) : QImage();
    for (const Waiter &waiter : waiters) {
        if (waiter.cache)
            waiter.cache->insert(source, picture);
        if (!waiter.tied || waiter.receiver)
            waiter.handler(picture);
    }
}
