/*
 * Draws the board into a bitmap, encodes it and stores the result. The three steps are called in
 * that order: render() gives the image, encode() its bytes, and save() takes both, since the
 * gallery receives the image and the bytes while the private file needs only the bytes. Failure
 * travels as an empty value: a null image, an empty file or nullopt.
 */
#include "BoardPicture.h"

#include "platform/device/DeviceServices.h"
#include "platform/pictures/JpegEncoder.h"
#include "platform/storage/FileWriter.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"
#include "platform/storage/UniqueId.h"
#include "shell/SavedBoardPicture.h"

#include <QDir>
#include <QGraphicsScene>
#include <QPainter>
#include <QThread>

#include <future>

using namespace Qt::Literals::StringLiterals;

QImage BoardPicture::render(QGraphicsScene &scene, double width, double height)
{
    // The fraction is cut before the pixel is taken off: 800.7 gives 799. A width below 2 leaves
    // nothing to draw and returns a null image.
    const int w = int(width) - 1;
    const int h = int(height);
    if (w <= 0 || h <= 0)
        return {};
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRectF area(0, 0, w, h);
    // Source and target are the same rectangle, so one scene unit becomes one pixel.
    scene.render(&painter, area, area, Qt::IgnoreAspectRatio);
    painter.end();
    return picture;
}

QByteArray BoardPicture::encode(const QImage &picture)
{
    // The encoding takes longer than the drawing; a few bands of it at once take a fraction of it.
    constexpr int bands = 4;
    // Between 1 and 4 bands, by the number of cores: 2 cores give 2 bands, 8 give 4.
    return JpegEncoder::encode(picture, 85, qMin(bands, qMax(1, QThread::idealThreadCount())));
}

std::optional<QVariantMap> BoardPicture::save(const QImage &picture, const QByteArray &file,
    DeviceServices *gallery, QObject *receiver, const std::function<void(bool added)> &addedToGallery)
{
    if (file.isEmpty())
        return std::nullopt;
    const QString fileName = UniqueId::fresh() + u".jpg"_s;
    // The gallery gets the future before the file is written, so that both can go on together and
    // the gallery can still learn how the write ended.
    std::promise<bool> written;
    if (gallery)
        gallery->addToGallery(
            picture, fileName, file, written.get_future().share(), receiver, addedToGallery);
    const std::optional<QVariantMap> saved = write(file, fileName);
    // Set on failure as well as on success, or whoever waits on the future would never get the
    // result.
    written.set_value(saved.has_value());
    return saved;
}

std::optional<QVariantMap> BoardPicture::write(const QByteArray &file, const QString &fileName)
{
    const QString relative = u"boards/"_s + fileName;
    const auto path = Storage::storagePath(relative);
    // mkpath also succeeds when the folder is already there, so only a real failure ends the save
    // here.
    if (!path || !QDir().mkpath(Storage::storageDir() + u"/boards"_s))
        return std::nullopt;
    // A full or read-only storage shows as a failure, never as a half-written file.
    if (!FileWriter::writeFile(*path, file))
        return std::nullopt;
    return QVariantMap { { SavedBoardPicture::fileNameKey, fileName },
        { SavedBoardPicture::urlKey, StorageUrl::fromRelativePath(relative) },
        { SavedBoardPicture::nativePathKey, *path } };
}
