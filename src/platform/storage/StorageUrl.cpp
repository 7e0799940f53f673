/*
 * Turns storage-relative paths into prefixed texts and back. Reading one goes through the prefix
 * check, the path check and then the storage lookup, and nullopt from one step ends the chain.
 */
#include "StorageUrl.h"

#include "Storage.h"

using namespace Qt::Literals::StringLiterals;

QString StorageUrl::prefix()
{
    static const QString text = u"app-storage:/"_s;
    // sizeof counts the closing null character, hence the minus one.
    static_assert(sizeof("app-storage:/") - 1 == prefixLength);
    return text;
}

QString StorageUrl::fromRelativePath(const QString &relativePath)
{
    return prefix() + relativePath;
}

bool StorageUrl::isStorageUrl(const QString &text)
{
    return text.startsWith(prefix());
}

std::optional<QString> StorageUrl::relativePath(const QString &url)
{
    if (!isStorageUrl(url))
        return std::nullopt;
    const QString relative = url.mid(prefixLength);
    // Only the success of the join counts; the joined path itself is dropped.
    if (!Storage::resolveInside(u"/storage"_s, relative))
        return std::nullopt;
    return relative;
}

std::optional<QString> StorageUrl::toFilePath(const QString &url)
{
    const auto relative = relativePath(url);
    if (!relative)
        return std::nullopt;
    return Storage::storagePath(*relative);
}
