#pragma once

#include <QByteArray>

class QImage;

// Encodes pictures as baseline JPEG files with the same settings as QImage::save(..., "JPEG",
// quality): on one thread it writes the very bytes Qt does. Split into bands of rows encoded on
// threads of their own, it writes a file with restart markers between the bands, whose every
// pixel decodes as that of Qt's file: each band holds the coefficients Qt's file holds there, and
// only their entropy coding restarts at each band.
class JpegEncoder final
{
public:
    JpegEncoder() = delete;

    // picture: RGB32 or ARGB32, premultiplied or not (Qt's writer, too, takes the colour channels
    // as they are). An empty file when it cannot be encoded.
    static QByteArray encode(const QImage &picture, int quality, int threads = 1);
};
