#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class AsyncConnection;
class QObject;

// The working copy of a database that ships with the app: made in the storage folder from the
// shipped file when it is missing, then opened and checked. A working file that cannot be read is
// never deleted, since the user's rows may still be rescued from it: it is moved aside under a new
// name beside it and a fresh copy takes its place.
class WorkingDatabase final
{
public:
    WorkingDatabase() = delete;

    enum class Outcome
    {
        Opened, // the working file was readable and is open
        Recovered, // it was not; it has been moved aside and a fresh copy is open
        Failed, // no readable working file could be had; the connection is not open
    };

    struct Result
    {
        Outcome outcome = Outcome::Failed;
        // The working file.
        QString file;
        // Where an unreadable working file was moved to; empty when none was.
        QString setAside;
        // Why the working file could not be used (when it was moved aside or the outcome is Failed).
        QString error;
    };
    using Handler = std::function<void(const Result &)>;

    // Makes the working copy of the shipped database at relativePath when missing and opens it on
    // connection, checked for requiredTables. The outcome goes to handler on the interface thread,
    // tied to receiver; it may come before this returns when nothing could be opened.
    static void open(AsyncConnection &connection, const QString &relativePath,
        const QStringList &requiredTables, QObject *receiver, Handler handler);

    // A name beside file that no file has yet, for file moved aside: file + ".damaged-" + the date
    // and time, with a number added while that is taken.
    static QString setAsideName(const QString &file);
};
