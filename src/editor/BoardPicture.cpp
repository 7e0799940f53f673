#include "BoardPicture.h"

#include "platform/storage/FileWriter.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"
#include "platform/storage/UniqueId.h"
#include "shell/SavedBoardPicture.h"

#include <QDir>
#include <QGraphicsScene>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

QImage BoardPicture::render(QGraphicsScene &scene, double width, double height)
{
    const int w = int(width) - 1;
    const int h = int(height);
    if (w <= 0 || h <= 0)
        return {};
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRectF area(0, 0, w, h);
    scene.render(&painter, area, area, Qt::IgnoreAspectRatio);
    painter.end();
    return picture;
}

std::optional<QVariantMap> BoardPicture::save(const QImage &picture)
{
    if (picture.isNull())
        return std::nullopt;
    const QString fileName = UniqueId::fresh() + u".jpg"_s;
    const QString relative = u"boards/"_s + fileName;
    const auto path = Storage::storagePath(relative);
    if (!path || !QDir().mkpath(Storage::storageDir() + u"/boards"_s))
        return std::nullopt;
    // A full or read-only storage shows as a failure, never as a half-written file.
    if (!FileWriter::writePicture(*path, picture, "JPEG", 85))
        return std::nullopt;
    return QVariantMap { { SavedBoardPicture::fileNameKey, fileName },
        { SavedBoardPicture::urlKey, StorageUrl::fromRelativePath(relative) },
        { SavedBoardPicture::nativePathKey, *path } };
}
