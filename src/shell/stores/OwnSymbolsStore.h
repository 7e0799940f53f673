#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class AsyncConnection;
class QObject;

// The user's own symbols (table usersymbols): the rows as last read, each {"id", "source"}, where
// source is the storage URL of the picture the crop editor wrote. They are kept in memory together
// with the database, which no one else writes. done, tied to a receiver that may go first, learns
// whether the database took the change; memory follows only a change the database took.
class OwnSymbolsStore final
{
public:
    using Done = std::function<void(bool ok)>;

    // The fields of a row.
    static inline const QString idKey = QStringLiteral("id");
    static inline const QString sourceKey = QStringLiteral("source");

    explicit OwnSymbolsStore(AsyncConnection &connection);

    // The rows in the order the table gives them.
    const QList<QVariantMap> &rows() const { return m_rows; }

    // Reads every row again; a failed read keeps the rows as they were.
    void read(QObject *receiver, const Done &done);
    // Adds a row for source; its id is left to the database.
    void add(const QString &source, QObject *receiver, const Done &done);
    // Removes every row whose source is source. The picture file stays where it is: boards and
    // templates may still show it.
    void removeSource(const QString &source, QObject *receiver, const Done &done);

private:
    AsyncConnection &m_connection;
    QList<QVariantMap> m_rows;
};
