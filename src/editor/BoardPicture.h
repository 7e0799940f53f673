#pragma once

#include <QImage>
#include <QString>
#include <QVariantMap>

#include <optional>

class QGraphicsScene;

// The board as a picture: the design area drawn into a bitmap, and the file it is saved as.
class BoardPicture final
{
public:
    BoardPicture() = delete;

    // The design area of width x height drawn at its own scale, without smoothing, into a bitmap of
    // (width - 1) x height pixels (both cut to whole numbers), transparent where nothing is drawn.
    static QImage render(QGraphicsScene &scene, double width, double height);

    // Writes picture as a JPEG of quality 85 to "boards/" + a fresh identifier + ".jpg" in the private
    // storage (the folder is made when missing). The record the after-save screen is opened with
    // (fileName, url, nativePath), or nullopt when the file could not be written.
    static std::optional<QVariantMap> save(const QImage &picture);
};
