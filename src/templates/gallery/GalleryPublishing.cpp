/*
 * Prepares what a publication uploads: it shrinks and encodes the board picture, and finds the own
 * pictures among the sources of the elements. ownSymbol judges the text of a source alone, and
 * ownSymbolFile builds on it and then looks at the disk. Both answer nullopt for a source that is
 * no own picture, which is an ordinary case and not an error.
 */
#include "GalleryPublishing.h"

#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

QByteArray GalleryPublishing::boardPictureJpeg(const QImage &board)
{
    constexpr double factor = 0.7;
    // The cast cuts the fraction off: 333 gives 233.1 and so 233, and a side of 1 gives 0, which
    // ends in the empty result below.
    const int width = int(board.width() * factor);
    const int height = int(board.height() * factor);
    if (width <= 0 || height <= 0)
        return {};
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the board may be transparent in places, so the canvas
    // is cleared first.
    canvas.fill(Qt::transparent);
    {
        // The block ends the painter before the canvas is encoded.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(factor, factor);
        painter.drawImage(0, 0, board);
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(80);
    if (!writer.write(canvas))
        return {};
    return jpeg;
}

std::optional<GalleryPublishing::OwnSymbol> GalleryPublishing::ownSymbol(const QString &source)
{
    if (!StorageUrl::isStorageUrl(source))
        return std::nullopt;
    const QString relative = source.mid(StorageUrl::prefixLength);
    if (!relative.startsWith(ownSymbolsFolder))
        return std::nullopt;
    const QString fileName = relative.mid(ownSymbolsFolder.size());
    // One plain file name, as the app writes own pictures: no folders, nothing hidden, no "..".
    static const QRegularExpression plainName(u"^[A-Za-z0-9_\\-][A-Za-z0-9_.\\-]*$"_s);
    // "mysymbols/cat.png" leaves "cat.png", which matches; "mysymbols/a/cat.png" fails at the
    // slash, and an empty name fails for want of a first character.
    if (!plainName.match(fileName).hasMatch())
        return std::nullopt;
    return OwnSymbol { relative, fileName };
}

std::optional<QString> GalleryPublishing::ownSymbolFile(const QString &source)
{
    const auto symbol = ownSymbol(source);
    if (!symbol)
        return std::nullopt;
    const auto path = Storage::storagePath(symbol->relativePath);
    // Not only inside the storage: inside its own-pictures folder, links followed.
    if (!path || !QFileInfo(*path).isFile()
        || !Storage::staysInside(Storage::storageDir() + u'/' + ownSymbolsFolder, *path))
        return std::nullopt;
    // Links are resolved in the path given back, so the caller opens the file itself.
    return QFileInfo(*path).canonicalFilePath();
}

QString GalleryPublishing::uploadedAddress(
    const QString &galleryUrl, const QString &symbolsDir, const QString &fileName)
{
    // The parts are joined without a separator, so symbolsDir must bring its own slash: "pics/"
    // and "cat.png" end in "pics/cat.png".
    return galleryUrl + symbolsDir + fileName;
}
