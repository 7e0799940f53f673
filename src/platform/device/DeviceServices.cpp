#include "DeviceServices.h"

#include "platform/storage/FileWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

DeviceServices::DeviceServices(QObject *parent) : QObject(parent)
{ }

bool DeviceServices::openUrl(const QString &url)
{
    const QUrl address(desktopAddress(url), QUrl::TolerantMode);
    if (!address.isValid() || address.scheme().isEmpty())
        return false;
    return QDesktopServices::openUrl(address);
}

void DeviceServices::exitApplication()
{
    QCoreApplication::exit(0);
}

QString DeviceServices::galleryFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QString() : pictures + u"/Quentaro"_s;
}

bool DeviceServices::canAddToGallery() const
{
    const QString folder = galleryFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    return QFileInfo(folder).isWritable();
}

void DeviceServices::addToGallery(
    const QImage &picture, const QString &fileName, const QByteArray &file, std::shared_future<bool> kept)
{
    const QString target = galleryFolder() + u'/' + fileName;
    // Writing takes a while and nobody waits for it. A copy is whole or not there at all, as every
    // file the app writes; it is synced while the caller decides whether it stays.
    QThreadPool::globalInstance()->start([picture, file, target, kept] {
        QByteArray bytes = file;
        if (bytes.isEmpty()) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (picture.isNull() || !picture.save(&buffer, "JPEG", 90))
                return;
        }
        FileWriter writer(target);
        if (!writer.write(bytes) || !writer.sync())
            return;
        try {
            if (kept.valid() && !kept.get())
                return;
        } catch (const std::future_error &) {
            // Nobody said it stays.
            return;
        }
        writer.commit();
    });
}

QString DeviceServices::desktopAddress(const QString &url)
{
    const QUrl address(url, QUrl::TolerantMode);
    if (address.scheme() != u"market" || address.host() != u"details")
        return url;
    const QString id = QUrlQuery(address).queryItemValue(u"id"_s, QUrl::FullyDecoded);
    if (id.isEmpty())
        return url;
    QUrl page(u"https://play.google.com/store/apps/details"_s);
    QUrlQuery query;
    query.addQueryItem(u"id"_s, id);
    page.setQuery(query);
    return page.toString();
}
