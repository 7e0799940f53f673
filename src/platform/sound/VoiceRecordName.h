#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class QDateTime;

// The names of voice record files: "records/myVoice" + stamp + ".mp3" in the private storage. The
// stamp has no year and no separators, so it repeats a week later and different times can share
// its digits; a name already taken gets a suffix, so that a new record never replaces another.
namespace VoiceRecordName {

// Five whole numbers of the UTC time, in decimal without leading zeros, one after the other: the
// month counted from 0, the day of the week (Sunday 0 to Saturday 6), the hours, the minutes and the
// seconds. A Wednesday in March at 14:07:09 UTC gives "231479".
QString stamp(const QDateTime &time);

// The path, relative to the storage, for a record with stamp: "records/myVoice" + stamp + ".mp3",
// or, when taken holds that path, the first of "records/myVoice" + stamp + "-2.mp3", "-3", ... that
// it does not hold. taken holds the relative paths of the files in "records/" and of the files that
// rows of records name. The dash keeps a suffixed name apart from every stamp, which is all digits.
QString relativePath(const QString &stamp, const QSet<QString> &taken);

// The names a new record must not take: the relative paths of the files in the storage's
// "records/" folder and of the files that urls (the storage URLs of the rows of records) name.
QSet<QString> takenPaths(const QStringList &urls);

// The storage's "records/" folder.
QString folder();

// The file a record's storage URL names, when it lies inside the storage's "records/" folder with
// every symbolic link on the way followed; nullopt for any other URL, so that a row that names
// another file of the storage, or one outside it, never has that file deleted with it.
std::optional<QString> filePath(const QString &url);

} // namespace VoiceRecordName
