#include "WorkingDatabase.h"

#include "AsyncConnection.h"
#include "FileWriter.h"
#include "Storage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Copy
{
    std::optional<QString> file;
    // The copy was made just now from the shipped file: it holds no rows of the user's.
    bool justMade = false;
    QString error;
};

// The working file at relativePath, copied from the shipped one when missing.
Copy workingCopy(const QString &relativePath)
{
    Copy copy;
    const auto target = Storage::storagePath(relativePath);
    const auto shipped = Storage::installPath(relativePath);
    if (!target || !shipped) {
        copy.error = u"no such database: "_s + relativePath;
        return copy;
    }
    if (QFileInfo::exists(*target)) {
        copy.file = target;
        return copy;
    }
    if (!QDir().mkpath(QFileInfo(*target).absolutePath())) {
        copy.error = u"cannot make the folder of "_s + *target;
        return copy;
    }
    if (!FileWriter::copyFile(*shipped, *target, &copy.error))
        return copy;
    copy.file = target;
    copy.justMade = true;
    return copy;
}

bool moveAside(const QString &file, QString &setAside, QString &error)
{
    setAside = WorkingDatabase::setAsideName(file);
    if (QFile::rename(file, setAside))
        return true;
    error = u"cannot move "_s + file + u" aside"_s;
    setAside.clear();
    return false;
}

// Opens the working copy made (or found) for relativePath.
void openCopy(AsyncConnection &connection, const Copy &copy, const QString &relativePath,
    const QStringList &requiredTables, QObject *receiver, const WorkingDatabase::Handler &handler)
{
    using Result = WorkingDatabase::Result;
    using Outcome = WorkingDatabase::Outcome;
    if (!copy.file) {
        handler(Result { Outcome::Failed, QString(), QString(), copy.error });
        return;
    }
    const QString file = *copy.file;
    AsyncConnection *conn = &connection;
    conn->openChecked(file, requiredTables, receiver,
        [conn, file, justMade = copy.justMade, relativePath, requiredTables, receiver, handler](
            const SqlResult &opened) {
            if (opened.ok) {
                handler(Result { Outcome::Opened, file, QString(), QString() });
                return;
            }
            Result result { Outcome::Failed, file, QString(), opened.error };
            if (justMade) {
                // The shipped file itself cannot be read; a copy of it is no use to a later run.
                QFile::remove(file);
                handler(result);
                return;
            }
            if (!moveAside(file, result.setAside, result.error)) {
                handler(result);
                return;
            }
            const Copy fresh = workingCopy(relativePath);
            if (!fresh.file) {
                result.error = fresh.error;
                handler(result);
                return;
            }
            conn->openChecked(
                file, requiredTables, receiver, [file, result, handler](const SqlResult &reopened) mutable {
                    if (reopened.ok) {
                        result.outcome = Outcome::Recovered;
                    } else {
                        QFile::remove(file);
                        result.error = reopened.error;
                    }
                    handler(result);
                });
        });
}

} // namespace

void WorkingDatabase::open(AsyncConnection &connection, const QString &relativePath,
    const QStringList &requiredTables, QObject *receiver, Handler handler)
{
    // The copy of a first run, with its sync, is made on the connection's thread, so that the
    // interface never waits for the disk; the open goes on from its result.
    auto copy = std::make_shared<Copy>();
    AsyncConnection *conn = &connection;
    conn->runInTurn(
        [copy, relativePath] {
            *copy = workingCopy(relativePath);
            return SqlResult { copy->file.has_value(), copy->error, {}, {}, -1 };
        },
        receiver,
        [conn, copy, relativePath, requiredTables, receiver, handler](
            const SqlResult &) { openCopy(*conn, *copy, relativePath, requiredTables, receiver, handler); });
}

QString WorkingDatabase::setAsideName(const QString &file)
{
    const QString base = file + u".damaged-"_s + QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = base + u'-' + QString::number(n);
    return name;
}
