/*
 * Encodes images in memory and saves bytes through QSaveFile, which puts a finished temporary file
 * in place of the target. Both image writers run encode() first and writeBytes() second, so a
 * failed encoding leaves the file on disk alone. On failure the functions return false and fill
 * error; on success they leave it untouched.
 */
#include "AtomicWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

bool AtomicWriter::writeBytes(const QString &path, const QByteArray &data, QString *error)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        *error = u"cannot create folder %1"_s.arg(info.absolutePath());
        return false;
    }
    QSaveFile file(path);
    // The chain stops at the first failure, and a short write counts as one. Without commit() the
    // QSaveFile destructor discards the temporary file, so an older target survives.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        *error = u"cannot write %1: %2"_s.arg(path, file.errorString());
        return false;
    }
    return true;
}

bool AtomicWriter::writePng(const QString &path, const QImage &image, QString *error)
{
    QByteArray data;
    return encode(image, "png", -1, &data, error) && writeBytes(path, data, error);
}

bool AtomicWriter::writeJpeg(const QString &path, const QImage &image, int quality, QString *error)
{
    QByteArray data;
    // JPEG has no alpha: flatten onto an opaque RGB image so transparent areas do not turn black by accident.
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    return encode(opaque, "jpeg", quality, &data, error) && writeBytes(path, data, error);
}

bool AtomicWriter::encode(
    const QImage &image, const char *format, int quality, QByteArray *data, QString *error)
{
    QBuffer buffer(data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A negative quality, such as the -1 from writePng(), keeps the encoder's default.
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image)) {
        *error = u"cannot encode %1 image: %2"_s.arg(QString::fromLatin1(format), writer.errorString());
        return false;
    }
    return true;
}
