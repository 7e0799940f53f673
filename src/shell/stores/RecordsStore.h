#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class AsyncConnection;
class QObject;

// The user's voice records (table records of the user database): the rows as last read, each {"id",
// "name", "url"}, kept in memory together with the database, which no one else writes. done, tied
// to a receiver that may go first, learns whether the database took the change; memory follows only
// a change the database took.
class RecordsStore final
{
public:
    using Done = std::function<void(bool ok)>;

    // The fields of a row.
    static inline const QString idKey = QStringLiteral("id");
    static inline const QString nameKey = QStringLiteral("name");
    static inline const QString urlKey = QStringLiteral("url");

    explicit RecordsStore(AsyncConnection &connection);

    // The rows in the table's own order, which is the order they were stored in.
    const QList<QVariantMap> &rows() const { return m_rows; }

    // Reads every row again; a failed read keeps the rows as they were.
    void read(QObject *receiver, const Done &done);
    void add(const QString &name, const QString &url, QObject *receiver, const Done &done);
    void remove(const QVariant &id, QObject *receiver, const Done &done);

private:
    AsyncConnection &m_connection;
    QList<QVariantMap> m_rows;
};
