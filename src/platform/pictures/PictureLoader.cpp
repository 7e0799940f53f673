#include "PictureLoader.h"

#include "PictureCache.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QUrl>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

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
    if (cache) {
        if (const auto cached = cache->find(source))
            return *cached;
    }
    const auto file = localFile(source);
    if (!file)
        return {};
    QImageReader reader(*file);
    const QImage picture = decode(reader);
    if (cache)
        cache->insert(source, picture);
    return picture;
}

QImage PictureLoader::decode(QImageReader &reader)
{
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
        QImageReader reader(&body);
        picture = decode(reader);
    }
    for (const Waiter &waiter : waiters) {
        if (waiter.cache)
            waiter.cache->insert(source, picture);
        if (!waiter.tied || waiter.receiver)
            waiter.handler(picture);
    }
}
