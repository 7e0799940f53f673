/*
 * Sends each statement to the usersymbols table asynchronously and finishes the work in the result
 * callback. There m_rows is changed first and done is called last, so a handler that looks at
 * rows() already sees the new state. The callbacks hold this, so the store must still be alive
 * when one of them runs.
 */
#include "OwnSymbolsStore.h"

#include "platform/storage/AsyncConnection.h"

using namespace Qt::Literals::StringLiterals;

OwnSymbolsStore::OwnSymbolsStore(AsyncConnection &connection) : m_connection(connection)
{ }

void OwnSymbolsStore::read(QObject *receiver, const Done &done)
{
    m_connection.execute(
        u"SELECT id, source FROM usersymbols"_s, {}, receiver, [this, done](const SqlResult &result) {
            if (result.ok)
                m_rows = result.rows;
            done(result.ok);
        });
}

void OwnSymbolsStore::add(const QString &source, QObject *receiver, const Done &done)
{
    m_connection.execute(u"INSERT INTO usersymbols (source) VALUES (?)"_s, { source }, receiver,
        [this, source, done](const SqlResult &result) {
            // The row is put together from the database's id and the given source, with the keys a
            // read row has, which spares a second SELECT.
            if (result.ok)
                m_rows.append({ { idKey, result.lastInsertId }, { sourceKey, source } });
            done(result.ok);
        });
}

void OwnSymbolsStore::removeSource(const QString &source, QObject *receiver, const Done &done)
{
    m_connection.execute(u"DELETE FROM usersymbols WHERE source = ?"_s, { source }, receiver,
        [this, source, done](const SqlResult &result) {
            if (result.ok) {
                // add does not look for duplicates, so several rows may match: with sources a, b,
                // a, removing a leaves b, as in the table.
                m_rows.removeIf(
                    [&source](const QVariantMap &row) { return row.value(sourceKey).toString() == source; });
            }
            done(result.ok);
        });
}
