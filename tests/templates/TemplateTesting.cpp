/*
 * Reads and seeds the app's main database with plain SQL. A failed SELECT only warns and yields no
 * rows, while a failed insert ends the test program, since the tests that follow would rest on
 * missing data.
 */
#include "TemplateTesting.h"

#include "support/AppFixture.h"
#include "templates/store/TemplateElementRow.h"
#include "templates/store/TemplateTable.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace TemplateTesting {

bool waitFor(const std::function<bool()> &condition)
{
    // Runs the event loop for up to ten seconds, so that asynchronous answers can arrive during
    // the wait.
    return QTest::qWaitFor(condition, 10000);
}

QList<QVariantMap> rows(const QString &select)
{
    QList<QVariantMap> found;
    QSqlQuery query(AppFixture::mainDatabase());
    if (!query.exec(select))
        qWarning("%s: %s", qPrintable(select), qPrintable(query.lastError().text()));
    // After a failed exec() next() returns false, so the list stays empty.
    while (query.next()) {
        QVariantMap row;
        for (int column = 0; column < query.record().count(); ++column)
            row.insert(query.record().fieldName(column), query.value(column));
        found.append(row);
    }
    return found;
}

QStringList tables()
{
    QStringList names;
    for (const QVariantMap &row :
        rows(u"SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"_s))
        names.append(row.value(u"name"_s).toString());
    return names;
}

void insertTemplate(int id, int global, const QString &uid, const QString &name,
    const QList<QVariantMap> &elements, const QString &image, const QString &bgimage)
{
    // A table name cannot be a bound value, so the uid is checked before it goes into the
    // statements below, which are dereferenced without a test.
    if (!TemplateTable::isValidName(uid))
        qFatal("%s is no table name", qPrintable(uid));
    QSqlDatabase db = AppFixture::mainDatabase();
    QSqlQuery header(db);
    header.prepare(u"INSERT INTO globalmaps (id, name, \"desc\", image, uid, global, date, bgimage, bgcolor) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
    const QVariantList values { id, name, QString(u"About "_s + name), image, uid, global, u"1 May 2030"_s,
        bgimage, u"0xfef3c7"_s };
    // Placeholders are bound by position: the values must keep the order of the nine columns named
    // above.
    for (const QVariant &value : values)
        header.addBindValue(value);
    if (!header.exec())
        qFatal("%s", qPrintable(header.lastError().text()));
    QSqlQuery create(db);
    if (!create.exec(*TemplateTable::createStatement(uid)))
        qFatal("%s", qPrintable(create.lastError().text()));
    for (const QVariantMap &element : elements) {
        QSqlQuery insert(db);
        insert.prepare(*TemplateTable::insertStatement(uid));
        // Bound in the order of columns(); a column missing from the map goes in as NULL.
        for (const TemplateElementRow::Column &column : TemplateElementRow::columns())
            insert.addBindValue(element.value(column.name));
        if (!insert.exec())
            qFatal("%s", qPrintable(insert.lastError().text()));
    }
}

} // namespace TemplateTesting
