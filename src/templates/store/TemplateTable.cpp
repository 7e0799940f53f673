/*
 * Chooses names for template tables and builds the SQL that works on them. A table name has to be
 * part of the SQL text, so the statements for a single table go through onTable(), which returns
 * nullopt instead of text for a name that isValidName() rejects.
 */
#include "TemplateTable.h"

#include "TemplateElementRow.h"
#include "platform/storage/UniqueId.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int nameLength = 6;
// Sixteen million names from the identifier's hexadecimal digits: a board never waits on this.
constexpr int maximumDraws = 1000;

std::optional<QString> onTable(const QString &name, const QString &pattern)
{
    if (!TemplateTable::isValidName(name))
        return std::nullopt;
    return pattern.arg(u'`' + name + u'`');
}

} // namespace

bool TemplateTable::isValidName(const QString &name)
{
    static const QRegularExpression form(u"^[A-Za-z0-9]{6}$"_s);
    return form.match(name).hasMatch();
}

std::optional<QString> TemplateTable::freshName(
    const QSet<QString> &taken, const std::function<QString()> &source)
{
    for (int draw = 0; draw < maximumDraws; ++draw) {
        // Only the start of the identifier is used, so draws can collide. Rejected draws count
        // too: a source that keeps giving a taken name ends in nullopt after 1000 tries.
        const QString name = (source ? source() : UniqueId::fresh()).left(nameLength);
        if (isValidName(name) && !taken.contains(comparable(name)))
            return name;
    }
    return std::nullopt;
}

std::optional<QString> TemplateTable::createStatement(const QString &name)
{
    // Ids grow with each insert, even after the rows were deleted, so ordering by id gives the
    // order of writing.
    QStringList columns { u"id INTEGER PRIMARY KEY AUTOINCREMENT"_s };
    for (const TemplateElementRow::Column &column : TemplateElementRow::columns())
        columns.append(column.name + u' ' + column.type);
    return onTable(name, u"CREATE TABLE %1 ("_s + columns.join(u", "_s) + u')');
}

std::optional<QString> TemplateTable::insertStatement(const QString &name)
{
    // Names and marks grow in the same loop, so their number and order match what values()
    // supplies.
    QStringList names;
    QStringList marks;
    for (const TemplateElementRow::Column &column : TemplateElementRow::columns()) {
        names.append(column.name);
        marks.append(u"?"_s);
    }
    return onTable(
        name, u"INSERT INTO %1 ("_s + names.join(u", "_s) + u") VALUES ("_s + marks.join(u", "_s) + u')');
}

std::optional<QString> TemplateTable::selectStatement(const QString &name)
{
    return onTable(name, u"SELECT * FROM %1 ORDER BY id"_s);
}

std::optional<QString> TemplateTable::deleteRowsStatement(const QString &name)
{
    return onTable(name, u"DELETE FROM %1"_s);
}

std::optional<QString> TemplateTable::dropStatement(const QString &name)
{
    return onTable(name, u"DROP TABLE IF EXISTS %1"_s);
}

QString TemplateTable::takenNamesStatement()
{
    // Both halves return their column as name, the key createTable reads. Tables without a header
    // row also count as taken.
    return u"SELECT uid AS name FROM globalmaps UNION SELECT name FROM sqlite_master WHERE type = 'table'"_s;
}
