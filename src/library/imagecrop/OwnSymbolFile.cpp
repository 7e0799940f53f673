/*
 * Turns a picture into encoded bytes and stores bytes under a fresh name in the symbols folder.
 * encode() and write() are separate steps joined by one convention: an empty byte array means
 * failure, and write() refuses it, so a failed encoding never becomes a file.
 */
#include "OwnSymbolFile.h"

#include "platform/storage/FileWriter.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"
#include "platform/storage/UniqueId.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

using namespace Qt::Literals::StringLiterals;

// sizeof counts the closing zero, hence the - 1. The folder name is spelled out here, so a change
// to folder has to be repeated in this line and in fileNameOffset.
static_assert(OwnSymbolFile::fileNameOffset == StorageUrl::prefixLength + sizeof("mysymbols/") - 1);

QString OwnSymbolFile::freshName(const QString &extension)
{
    // The extension is appended as it is, so it must bring its own dot.
    return u"my"_s + UniqueId::fresh() + extension;
}

QByteArray OwnSymbolFile::encode(const QImage &picture, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed save may already have put bytes in the buffer; returning an empty array drops them.
    if (picture.isNull() || !picture.save(&buffer, format, quality))
        return {};
    return bytes;
}

std::optional<QString> OwnSymbolFile::write(const QByteArray &bytes, const QString &extension, QString *error)
{
    const QString relative = folder + u'/' + freshName(extension);
    const auto path = Storage::storagePath(relative);
    if (!path || !QDir().mkpath(Storage::storageDir() + u'/' + folder)) {
        if (error)
            *error = relative + u": the folder cannot be made in the storage"_s;
        return std::nullopt;
    }
    // Through a temporary file that takes the name only once every byte is on the disk, so a full
    // storage never leaves half a picture behind.
    if (bytes.isEmpty() || !FileWriter::writeFile(*path, bytes, error))
        return std::nullopt;
    return StorageUrl::fromRelativePath(relative);
}
