/*
 * Reads, adds and deletes rows of table records asynchronously, with m_rows as the copy in memory.
 * A read replaces the whole list, while add and remove change just the rows concerned, so neither
 * needs a new SELECT. In each case done comes after the change to m_rows, and a failure leaves the
 * list untouched.
 */
#include "RecordsStore.h"

#include "platform/storage/AsyncConnection.h"

using namespace Qt::Literals::StringLiterals;

RecordsStore::RecordsStore(AsyncConnection &connection) : m_connection(connection)
{ }

void RecordsStore::read(QObject *receiver, const Done &done)
{
    m_connection.execute(
        u"SELECT id, name, url FROM records"_s, {}, receiver, [this, done](const SqlResult &result) {
            if (result.ok)
                m_rows = result.rows;
            done(result.ok);
        });
}

void RecordsStore::add(const QString &name, const QString &url, QObject *receiver, const Done &done)
{
    m_connection.execute(u"INSERT INTO records (name, url) VALUES (?, ?)"_s, { name, url }, receiver,
        [this, name, url, done](const SqlResult &result) {
            // Appending puts the new row last without sorting; its keys are those of the SELECT,
            // so both sorts of row read alike.
            if (result.ok)
                m_rows.append({ { idKey, result.lastInsertId }, { nameKey, name }, { urlKey, url } });
            done(result.ok);
        });
}

void RecordsStore::remove(const QVariant &id, QObject *receiver, const Done &done)
{
    m_connection.execute(
        u"DELETE FROM records WHERE id = ?"_s, { id }, receiver, [this, id, done](const SqlResult &result) {
            if (result.ok)
                m_rows.removeIf([&id](const QVariantMap &row) { return row.value(idKey) == id; });
            done(result.ok);
        });
}
