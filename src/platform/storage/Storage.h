#pragma once

#include <QString>

#include <optional>

// The two folders the app works with: the read-only install folder (databases, pictures, texts,
// fonts that ship with the app) and the private storage folder (working databases, boards, own
// symbols, voice records).
class Storage final
{
public:
    Storage() = delete;

    // QUENTARO_ASSETS when set; else "assets" next to the executable (in the build); else the data
    // folder of the prefix the executable is installed in ("../share/quentaro" from "bin/").
    static QString installDir();
    // The private storage folder (the application's data location); created when missing.
    static QString storageDir();

    // The file of the install folder at a relative path ("en/bg/1.jpg"; a leading "/" is allowed,
    // as in "/icons/_114.png"), or nullopt when the path would leave the install folder.
    static std::optional<QString> installPath(const QString &relativePath);
    // The file of the storage folder at a relative path, or nullopt when the path would leave it,
    // also by way of a symbolic link inside the storage that leads out of it.
    static std::optional<QString> storagePath(const QString &relativePath);

    // Joins base and relativePath, refusing absolute paths, ".." and "." segments, backslashes and
    // anything else that could reach outside base.
    static std::optional<QString> resolveInside(const QString &base, const QString &relativePath);
    // Whether path stays inside the folder root with every symbolic link on the way followed (both
    // compared in canonical form); for a path that does not exist yet, its nearest existing folder.
    static bool staysInside(const QString &root, const QString &path);
};
