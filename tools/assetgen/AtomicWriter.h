#pragma once

#include <QByteArray>
#include <QString>

class QImage;

// Writes output files so that a reader never sees a half-written one: the data goes to a temporary file
// that replaces the target only when complete.
class AtomicWriter
{
public:
    static bool writeBytes(const QString &path, const QByteArray &data, QString *error);
    static bool writePng(const QString &path, const QImage &image, QString *error);
    static bool writeJpeg(const QString &path, const QImage &image, int quality, QString *error);

private:
    static bool encode(
        const QImage &image, const char *format, int quality, QByteArray *data, QString *error);
};
