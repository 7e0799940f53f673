#include "JpegEncoder.h"

#include <QImage>
#include <QtEndian>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <vector>

// jpeglib.h needs the declarations of stdio.h first.
#include <jpeglib.h>

namespace {

// A failure inside the library jumps back out of it instead of ending the process.
struct ErrorJump
{
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

void jumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorJump *>(info->err)->back, 1);
}

void stayQuiet(j_common_ptr, int)
{ }

// The colour order of a 32-bit pixel of QImage in memory: blue, green, red and alpha (or unused).
constexpr J_COLOR_SPACE pixelOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// With the default sampling (chroma halved both ways) a unit of coding (MCU) is 16 x 16 pixels.
constexpr int mcuSide = 16;

// The rows [top, top + rows) of picture as a JPEG file of their own.
QByteArray encodeRows(const QImage &picture, int quality, int top, int rows)
{
    jpeg_compress_struct info {};
    ErrorJump errors {};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpBack;
    errors.manager.emit_message = stayQuiet;
    unsigned char *bytes = nullptr;
    unsigned long size = 0;
    // Volatile: it is read after a jump back out of the library.
    volatile bool whole = false;
    if (setjmp(errors.back) == 0) {
        jpeg_create_compress(&info);
        jpeg_mem_dest(&info, &bytes, &size);
        info.image_width = JDIMENSION(picture.width());
        info.image_height = JDIMENSION(rows);
        info.input_components = 4;
        info.in_color_space = pixelOrder;
        jpeg_set_defaults(&info);
        // The resolution QImage::save() writes: its dots per metre in dots per inch.
        info.density_unit = 1;
        info.X_density = UINT16(qRound(picture.dotsPerMeterX() * 2.54 / 100));
        info.Y_density = UINT16(qRound(picture.dotsPerMeterY() * 2.54 / 100));
        jpeg_set_quality(&info, qBound(0, quality, 100), TRUE);
        jpeg_start_compress(&info, TRUE);
        while (int(info.next_scanline) < rows) {
            // The library reads the rows where they are; it never writes to them.
            JSAMPROW lines[mcuSide];
            int count = 0;
            for (; count < mcuSide && int(info.next_scanline) + count < rows; ++count)
                lines[count]
                    = const_cast<JSAMPROW>(picture.constScanLine(top + int(info.next_scanline) + count));
            jpeg_write_scanlines(&info, lines, JDIMENSION(count));
        }
        jpeg_finish_compress(&info);
        whole = true;
    }
    jpeg_destroy_compress(&info);
    QByteArray file;
    if (whole && bytes)
        file = QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(size));
    std::free(bytes);
    return file;
}

// Where a file of encodeRows() splits: its headers up to and with the start of scan, and the
// coded data up to the end marker.
struct Parts
{
    qsizetype sofHeight = -1;
    qsizetype scanMarker = -1;
    qsizetype dataStart = -1;
    qsizetype dataEnd = -1;
};

Parts partsOf(const QByteArray &file)
{
    Parts parts;
    const auto *bytes = reinterpret_cast<const uchar *>(file.constData());
    qsizetype at = 2;
    while (at + 4 <= file.size() && bytes[at] == 0xFF) {
        const uchar marker = bytes[at + 1];
        const qsizetype length = qFromBigEndian<quint16>(bytes + at + 2);
        if (marker == 0xC0)
            parts.sofHeight = at + 5;
        if (marker == 0xDA) {
            parts.scanMarker = at;
            parts.dataStart = at + 2 + length;
            break;
        }
        at += 2 + length;
    }
    if (file.size() >= 2 && file.endsWith("\xFF\xD9"))
        parts.dataEnd = file.size() - 2;
    return parts;
}

} // namespace

QByteArray JpegEncoder::encode(const QImage &picture, int quality, int threads)
{
    const QImage::Format format = picture.format();
    if (picture.isNull()
        || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
            && format != QImage::Format_ARGB32_Premultiplied))
        return {};
    const int mcuRows = (picture.height() + mcuSide - 1) / mcuSide;
    const int mcusPerRow = (picture.width() + mcuSide - 1) / mcuSide;
    const int bands = qBound(1, threads, mcuRows);
    const int bandRows = (mcuRows + bands - 1) / bands * mcuSide;
    // The restart interval, counted in units, is a 16-bit number.
    if (bands == 1 || qint64(bandRows / mcuSide) * mcusPerRow > 0xFFFF || picture.height() > 0xFFFF)
        return encodeRows(picture, quality, 0, picture.height());

    std::vector<std::future<QByteArray>> others;
    for (int top = bandRows; top < picture.height(); top += bandRows) {
        const int rows = qMin(bandRows, picture.height() - top);
        others.push_back(std::async(std::launch::async, encodeRows, std::cref(picture), quality, top, rows));
    }
    std::vector<QByteArray> files { encodeRows(picture, quality, 0, bandRows) };
    for (auto &other : others)
        files.push_back(other.get());

    std::vector<Parts> parts;
    qsizetype size = 0;
    for (const QByteArray &file : files) {
        parts.push_back(partsOf(file));
        const Parts &part = parts.back();
        if (file.isEmpty() || part.sofHeight < 0 || part.dataStart < 0 || part.dataEnd < part.dataStart)
            return {};
        size += part.dataEnd - part.dataStart + 2;
    }
    // The first band's headers with the whole height and the restart interval, then each band's
    // coded data, a restart marker between two (numbered 0 to 7 in turn), and the end marker.
    QByteArray whole;
    whole.reserve(parts.front().dataStart + 6 + size);
    QByteArray headers = files.front().left(parts.front().scanMarker);
    qToBigEndian<quint16>(quint16(picture.height()), headers.data() + parts.front().sofHeight);
    whole.append(headers);
    const quint16 interval = quint16(bandRows / mcuSide * mcusPerRow);
    whole.append("\xFF\xDD\x00\x04", 4);
    whole.append(char(interval >> 8)).append(char(interval & 0xFF));
    whole.append(
        files.front().mid(parts.front().scanMarker, parts.front().dataStart - parts.front().scanMarker));
    for (size_t band = 0; band < files.size(); ++band) {
        if (band > 0)
            whole.append(char(0xFF)).append(char(0xD0 + (band - 1) % 8));
        whole.append(
            files[band].constData() + parts[band].dataStart, parts[band].dataEnd - parts[band].dataStart);
    }
    whole.append("\xFF\xD9", 2);
    return whole;
}
