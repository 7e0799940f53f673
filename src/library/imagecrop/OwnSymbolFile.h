#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QImage;

// The file of one own symbol, in the folder "mysymbols/" of the private storage, named "my" with a
// fresh identifier and its extension. Every other part of the app names it by its storage URL, in
// which the file name begins 23 characters in. The app never deletes these files.
class OwnSymbolFile final
{
public:
    static inline const QString folder = QStringLiteral("mysymbols");
    // Where the file name begins in the storage URL: the storage prefix and the folder before it.
    static constexpr int fileNameOffset = 23;

    OwnSymbolFile() = delete;

    // "my" + a fresh identifier + extension (".jpg", ".png").
    static QString freshName(const QString &extension);
    // picture encoded in format ("JPEG", "PNG") at quality; empty when it cannot be encoded.
    static QByteArray encode(const QImage &picture, const char *format, int quality);
    // Writes bytes as a new own symbol whole or not at all, the folder made when missing; its
    // storage URL, or none (with the reason in error) when the storage could not take it.
    static std::optional<QString> write(
        const QByteArray &bytes, const QString &extension, QString *error = nullptr);
};
