/*
 * Keeps the rows of table myaffirm in step with the database through asynchronous statements. Each
 * result callback updates m_rows only on success and then calls done, so rows() is current by the
 * time the caller hears of it. A change is not visible in rows() right after the call, only once
 * its callback has run.
 */
#include "OwnTextsStore.h"

#include "platform/storage/AsyncConnection.h"

using namespace Qt::Literals::StringLiterals;

OwnTextsStore::OwnTextsStore(AsyncConnection &connection) : m_connection(connection)
{ }

void OwnTextsStore::read(QObject *receiver, const Done &done)
{
    m_connection.execute(
        u"SELECT id, text FROM myaffirm"_s, {}, receiver, [this, done](const SqlResult &result) {
            if (result.ok)
                m_rows = result.rows;
            done(result.ok);
        });
}

void OwnTextsStore::add(const QString &text, QObject *receiver, const Done &done)
{
    m_connection.execute(u"INSERT INTO myaffirm (text) VALUES (?)"_s, { text }, receiver,
        [this, text, done](const SqlResult &result) {
            if (result.ok)
                m_rows.append({ { idKey, result.lastInsertId }, { textKey, text } });
            done(result.ok);
        });
}

void OwnTextsStore::remove(const QVariant &id, QObject *receiver, const Done &done)
{
    m_connection.execute(
        u"DELETE FROM myaffirm WHERE id = ?"_s, { id }, receiver, [this, id, done](const SqlResult &result) {
            if (result.ok) {
                // Ids are compared as QVariants: the number 5 matches 5 of another integer type,
                // but the text "5" matches no number. Pass the id as a row holds it.
                m_rows.removeIf([&id](const QVariantMap &row) { return row.value(idKey) == id; });
            }
            done(result.ok);
        });
}
