#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QImage;

// The pieces of a publication that the requests carry: the board picture as the gallery shows it,
// and the own pictures that go up with the board.
class GalleryPublishing final
{
public:
    GalleryPublishing() = delete;

    // The board picture scaled by 0.7 both ways with smoothing (each side cut to a whole number) as
    // a JPEG of quality 80; empty when nothing is left to encode.
    static QByteArray boardPictureJpeg(const QImage &board);

    // An own picture of the board, as the upload names it.
    struct OwnSymbol
    {
        // Below the storage folder: "mysymbols/" and the file name.
        QString relativePath;
        QString fileName;
    };
    // The own picture a storage URL names directly in the own-pictures folder, or nullopt for any
    // other text (a web address, a catalogue path, a path with folders or "..").
    static std::optional<OwnSymbol> ownSymbol(const QString &source);
    // The file of that own picture when it exists inside the storage's own-pictures folder once
    // links are resolved; nullopt otherwise, so nothing outside it is ever read for an upload.
    static std::optional<QString> ownSymbolFile(const QString &source);
    // The address of the uploaded copy of an own picture.
    static QString uploadedAddress(
        const QString &galleryUrl, const QString &symbolsDir, const QString &fileName);

    static constexpr QStringView ownSymbolsFolder = u"mysymbols/";
};
