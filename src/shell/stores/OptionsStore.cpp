/*
 * Mirrors the options row in memory and sends changes to the database asynchronously. Setters
 * change m_row before any update is sent, so row() shows the new value at once and keeps it even
 * if the update fails. Every update addresses the row with id 1.
 */
#include "OptionsStore.h"

#include "platform/storage/AsyncConnection.h"

using namespace Qt::Literals::StringLiterals;

OptionsStore::OptionsStore(AsyncConnection &connection) : m_connection(connection)
{ }

void OptionsStore::read(QObject *receiver, const Done &done)
{
    // The callback writes to m_row, so this store has to live until the query is answered.
    m_connection.execute(u"SELECT * FROM options"_s, {}, receiver, [this, done](const SqlResult &result) {
        const bool found = result.ok && !result.rows.isEmpty();
        if (found) {
            const QVariantMap &row = result.rows.first();
            m_row.bgImage = row.value(u"bgimage"_s).toString();
            m_row.bgColor = row.value(u"bgcolor"_s).toString();
            m_row.useGuides = row.value(u"gardline"_s).toString();
            m_row.crop = row.value(u"crop"_s).toString();
            // A row that never had an offer holds the word "pass".
            const QString pass = row.value(u"pass"_s).toString();
            // "pass" becomes "0"; any other value is kept as the stamp.
            m_row.LAST_VISIT = pass == u"pass" ? u"0"_s : pass;
        }
        // Called after m_row is filled, so done can already use row(). On failure or an empty
        // table, m_row is unchanged.
        done(found);
    });
}

void OptionsStore::setBackgroundPicture(const QString &source, QObject *receiver, const Done &done)
{
    m_row.bgImage = source;
    m_connection.execute(u"UPDATE options SET bgimage = ?, bgcolor = ? WHERE id = 1"_s, { source, u""_s },
        receiver, [done](const SqlResult &result) { done(result.ok); });
}

void OptionsStore::setBackgroundColor(const QString &color, QObject *receiver, const Done &done)
{
    m_row.bgColor = color;
    m_row.bgImage.clear();
    // Writes both columns in one statement, so the row never pairs the new colour with the old
    // picture.
    m_connection.execute(u"UPDATE options SET bgcolor = ?, bgimage = ? WHERE id = 1"_s, { color, u""_s },
        receiver, [done](const SqlResult &result) { done(result.ok); });
}

void OptionsStore::showBackground(const QString &picture, const QString &color)
{
    // Nothing is written, so a later successful read() brings the stored background back.
    m_row.bgImage = picture;
    m_row.bgColor = color;
}

void OptionsStore::setLastVisit(const QString &stamp)
{
    m_row.LAST_VISIT = stamp;
    // Sent without a receiver or callback, so callers do not learn the outcome.
    m_connection.execute(u"UPDATE options SET pass = ? WHERE id = 1"_s, { stamp });
}

void OptionsStore::setUseGuides(const QString &useGuides)
{
    m_row.useGuides = useGuides;
}

void OptionsStore::setCrop(const QString &crop)
{
    m_row.crop = crop;
}

void OptionsStore::storeGuidesAndCrop(
    const QString &useGuides, const QString &crop, QObject *receiver, const Done &done)
{
    m_row.useGuides = useGuides;
    m_row.crop = crop;
    // A table that lost its row takes the update without storing anything.
    m_connection.execute(u"UPDATE options SET gardline = ?, crop = ? WHERE id = 1"_s, { useGuides, crop },
        receiver, [done](const SqlResult &result) { done(result.ok && result.rowsAffected > 0); });
}
