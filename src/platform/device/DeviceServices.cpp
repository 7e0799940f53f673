#include "DeviceServices.h"

#include "platform/sound/DeviceMicrophone.h"
#include "platform/storage/FileWriter.h"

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

Microphone *DeviceServices::makeMicrophone(QObject *parent)
{
    return new DeviceMicrophone(parent);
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

void DeviceServices::addToGallery(const QImage &picture, const QString &fileName, const QString &savedFile)
{
    const QString target = galleryFolder() + u'/' + fileName;
    // Writing takes a while and nobody waits for it.
    if (!savedFile.isEmpty()) {
        QThreadPool::globalInstance()->start(
            [savedFile, target] { FileWriter::copyFile(savedFile, target); });
        return;
    }
    QThreadPool::globalInstance()->start(
        [picture, target] { FileWriter::writePicture(target, picture, "JPEG", 90); });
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
