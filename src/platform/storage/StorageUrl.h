#pragma once

#include <QString>

#include <optional>

// The address by which rows, board elements and templates refer to a file the app wrote into its
// private storage: a fixed 13-character scheme prefix followed by the path relative to the storage.
class StorageUrl final
{
public:
    StorageUrl() = delete;

    static QString prefix();
    static constexpr int prefixLength = 13;

    static QString fromRelativePath(const QString &relativePath);
    static bool isStorageUrl(const QString &text);
    // The path relative to the storage folder, or nullopt for other texts and for paths that would
    // leave the storage folder.
    static std::optional<QString> relativePath(const QString &url);
    // The absolute file path the URL names, always inside the storage folder (also with every
    // symbolic link on the way followed), or nullopt.
    static std::optional<QString> toFilePath(const QString &url);
};
