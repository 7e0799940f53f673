#pragma once

#include <QImage>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class DeviceServices;
class QGraphicsScene;
class QObject;

// The board as a picture: the design area drawn into a bitmap, and the file it is saved as.
class BoardPicture final
{
public:
    BoardPicture() = delete;

    // The design area of width x height drawn at its own scale, without smoothing, into a bitmap of
    // (width - 1) x height pixels (both cut to whole numbers), transparent where nothing is drawn.
    static QImage render(QGraphicsScene &scene, double width, double height);

    // picture as the board's file, a JPEG of quality 85, encoded in bands on several threads; an
    // empty file when it cannot be encoded.
    static QByteArray encode(const QImage &picture);

    // Writes file, picture's JPEG from encode(), to "boards/" + a fresh identifier + ".jpg" in the
    // private storage (the folder is made when missing). With a gallery, the picture is added to
    // it as well, from the same bytes and while the board's file is written; that copy stays only
    // when the board's file could be written, and addedToGallery learns (while receiver lives) when
    // that copy could not be added after all. The record the after-save screen is opened with
    // (fileName, url, nativePath), or nullopt when there is no file or it could not be written.
    static std::optional<QVariantMap> save(const QImage &picture, const QByteArray &file,
        DeviceServices *gallery = nullptr, QObject *receiver = nullptr,
        const std::function<void(bool added)> &addedToGallery = {});

private:
    static std::optional<QVariantMap> write(const QByteArray &file, const QString &fileName);
};
