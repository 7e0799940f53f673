#include "PictureLoader.h"

#include "PictureCache.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

// The kinds of picture the app reads: its own boards and pictures are JPEG or PNG, and pictures of
// the web come as these.
bool isTakenFormat(const QByteArray &format)
{
    return format == "jpeg" || format == "png" || format == "gif" || format == "bmp";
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

QImage PictureLoader::decode(QIODevice *device, bool applyOrientation)
{
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    if (!isTakenFormat(reader.format()))
        return {};
    reader.setAutoTransform(applyOrientation);
    return reader.read();
}

QImage PictureLoader::loadLocal(const QString &source, PictureCache *cache)
{
    if (cache) {
        if (const auto cached = cache->find(source))
            return *cached;
    }
    const auto file = localFile(source);
    if (!file)
        return {};
    QFile device(*file);
    const QImage picture = device.open(QIODevice::ReadOnly) ? decode(&device, true) : QImage();
    if (cache)
        cache->insert(source, picture);
    return picture;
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
    QImage picture;
    if (reply.ok) {
        QBuffer body;
        body.setData(reply.body);
        body.open(QIODevice::ReadOnly);
        picture = decode(&body, false);
    }
    for (const Waiter &waiter : waiters) {
        if (waiter.cache)
            waiter.cache->insert(source, picture);
        if (!waiter.tied || waiter.receiver)
            waiter.handler(picture);
    }
}
