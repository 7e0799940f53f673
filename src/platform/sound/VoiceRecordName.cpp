#include "VoiceRecordName.h"

#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace VoiceRecordName {

QString stamp(const QDateTime &time)
{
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

} // namespace VoiceRecordName
