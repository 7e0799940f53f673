/*
 * Names voice record files and finds them again from their URLs. stamp() turns a time into digits,
 * and relativePath() builds from them a name that is not in the set takenPaths() gathers from the
 * folder and the given URLs. filePath() goes the other way, from a URL to a local path inside the
 * folder.
 */
#include "VoiceRecordName.h"

#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"

#include <QDateTime>
#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace VoiceRecordName {

QString stamp(const QDateTime &time)
{
    // A Sunday in March at 09:07:04 UTC gives 2, 0, 9, 7 and 4, so 20974. Nothing is padded, so
    // different times can share a stamp; relativePath() then adds a suffix.
    const QDateTime utc = time.toUTC();
    const QDate date = utc.date();
    const QTime clock = utc.time();
    // dayOfWeek() counts Monday 1 to Sunday 7.
    return QString::number(date.month() - 1) + QString::number(date.dayOfWeek() % 7)
        + QString::number(clock.hour()) + QString::number(clock.minute()) + QString::number(clock.second());
}

QString relativePath(const QString &stamp, const QSet<QString> &taken)
{
    const QString base = u"records/myVoice"_s + stamp;
    QString path = base + u".mp3"_s;
    // taken is finite, so a free suffix comes within taken.size() + 1 tries.
    for (qsizetype suffix = 2; taken.contains(path); ++suffix)
        path = base + u'-' + QString::number(suffix) + u".mp3"_s;
    return path;
}

QSet<QString> takenPaths(const QStringList &urls)
{
    QSet<QString> taken;
    // QDir::System also lists links whose target is gone, so their names count as taken.
    const QStringList files = QDir(folder()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    for (const QString &file : files)
        taken.insert(u"records/"_s + file);
    for (const QString &url : urls) {
        if (const std::optional<QString> relative = StorageUrl::relativePath(url))
            taken.insert(*relative);
    }
    return taken;
}

QString folder()
{
    return Storage::storageDir() + u"/records"_s;
}

std::optional<QString> filePath(const QString &url)
{
    const std::optional<QString> relative = StorageUrl::relativePath(url);
    // A trailing slash would name a folder, not a file.
    if (!relative || !relative->startsWith(u"records/"_s) || relative->endsWith(u'/'))
        return std::nullopt;
    const std::optional<QString> path = StorageUrl::toFilePath(url);
    // The prefix above is compared as text; this checks the local path itself.
    if (!path || !Storage::staysInside(folder(), *path))
        return std::nullopt;
    return path;
}

} // namespace VoiceRecordName
