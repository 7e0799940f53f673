/*
 * Finds the folder of shipped assets and the writable data folder, and turns relative paths into
 * full paths within them. Both path methods go through resolveInside(), which gives no value for a
 * path it refuses.
 */
#include "Storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

// The environment variable comes first, then an "assets" folder beside the executable, then the
// folder fixed at build time, if one was.
QString Storage::installDir()
{
    const QString fromEnvironment = qEnvironmentVariable("QUENTARO_ASSETS");
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(QDir(fromEnvironment).absolutePath());
    const QString besideExecutable = QCoreApplication::applicationDirPath() + u"/assets"_s;
    if (QFileInfo(besideExecutable).isDir())
        return besideExecutable;
#ifdef QUENTARO_INSTALLED_ASSETS
    return QStringLiteral(QUENTARO_INSTALLED_ASSETS);
#else
    return besideExecutable;
#endif
}

QString Storage::storageDir()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder;
}

std::optional<QString> Storage::installPath(const QString &relativePath)
{
    QString path = relativePath;
    // Paths of the icons folder are written with a leading slash; they still mean the install folder.
    if (path.startsWith(u'/') && !path.startsWith(u"//"))
        path.remove(0, 1);
    // A path that began with two slashes still has both here and is refused.
    return resolveInside(installDir(), path);
}

std::optional<QString> Storage::storagePath(const QString &relativePath)
{
    return resolveInside(storageDir(), relativePath);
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
        // Empty segments are refused too, so "a//b" and "a/" give no path.
        if (segment == u".." || segment == u"." || segment.isEmpty())
            return std::nullopt;
    }
    const QString root = QDir::cleanPath(base);
    const QString joined = QDir::cleanPath(root + u'/' + relativePath);
    // The added slash matters: without it, base "/data/app" would also accept "/data/app2/x".
    if (!joined.startsWith(root + u'/'))
        return std::nullopt;
    return joined;
}
