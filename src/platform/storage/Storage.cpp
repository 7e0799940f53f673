/*
 * Finds the install folder and the storage folder and turns relative paths into absolute ones
 * beneath them. Both kinds of path first pass a check of their text alone; storage paths are then
 * also held against the real file system, with links followed. A path that is given back need not
 * exist, and nullopt means that it was refused.
 */
#include "Storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

QString Storage::installDir()
{
    const QString fromEnvironment = qEnvironmentVariable("QUENTARO_ASSETS");
    // The environment wins over the other places, and its folder is not checked to exist.
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(QDir(fromEnvironment).absolutePath());
    const QString besideExecutable = QCoreApplication::applicationDirPath() + u"/assets"_s;
    if (QFileInfo(besideExecutable).isDir())
        return besideExecutable;
#ifdef QUENTARO_INSTALLED_ASSETS
    // Installed: the data folder of the same prefix as the executable.
    return QDir::cleanPath(
        QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(QUENTARO_INSTALLED_ASSETS));
#else
    return besideExecutable;
#endif
}

QString Storage::storageDir()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // staysInside() needs the folder to exist, since a missing root has no canonical path and
    // every path would be refused.
    QDir().mkpath(folder);
    return folder;
}

std::optional<QString> Storage::installPath(const QString &relativePath)
{
    QString path = relativePath;
    // Paths of the icons folder are written with a leading slash; they still mean the install folder.
    if (path.startsWith(u'/') && !path.startsWith(u"//"))
        path.remove(0, 1);
    return resolveInside(installDir(), path);
}

std::optional<QString> Storage::storagePath(const QString &relativePath)
{
    const QString root = storageDir();
    const auto path = resolveInside(root, relativePath);
    if (!path || !staysInside(root, *path))
        return std::nullopt;
    return path;
}

bool Storage::staysInside(const QString &root, const QString &path)
{
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (canonicalRoot.isEmpty())
        return false;
    // What does not exist yet holds no links; its nearest existing folder decides. A link that
    // leads nowhere could still be written through, so it leaves the storage.
    QString existing = QDir::cleanPath(path);
    // With only "records" present, "records/new/a.mp3" goes up twice and "records" is judged.
    // exists() follows links, so a link that leads nowhere enters the loop and is caught there.
    while (!QFileInfo::exists(existing)) {
        if (QFileInfo(existing).isSymLink())
            return false;
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            return false;
        existing = parent;
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    // The added slash keeps "/data/app2" from counting as inside "/data/app".
    return canonical == canonicalRoot || canonical.startsWith(canonicalRoot + u'/');
}

std::optional<QString> Storage::resolveInside(const QString &base, const QString &relativePath)
{
    if (relativePath.isEmpty() || base.isEmpty())
        return std::nullopt;
    if (relativePath.startsWith(u'/') || relativePath.contains(u'\\') || relativePath.contains(QChar(0))
        || QDir::isAbsolutePath(relativePath))
        return std::nullopt;
    const QStringList segments = relativePath.split(u'/');
    for (const QString &segment : segments) {
        // The empty segment rules out doubled and trailing slashes: "records/" is refused,
        // "records/a.mp3" is not.
        if (segment == u".." || segment == u"." || segment.isEmpty())
            return std::nullopt;
    }
    const QString root = QDir::cleanPath(base);
    const QString joined = QDir::cleanPath(root + u'/' + relativePath);
    if (!joined.startsWith(root + u'/'))
        return std::nullopt;
    return joined;
}
