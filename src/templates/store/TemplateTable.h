#pragma once

#include <QSet>
#include <QString>

#include <functional>
#include <optional>

// The one name that goes into statement text: a template's own table, named by six characters of
// A-Z, a-z and 0-9, back-quoted. Each statement is made only for a name of that form, whether it
// is fresh or read from a stored row; for any other name there is no statement, and nothing runs.
class TemplateTable final
{
public:
    TemplateTable() = delete;

    static bool isValidName(const QString &name);

    // A fresh name: the first six characters of a fresh unique identifier (or of what source gives),
    // drawn again while it equals a name in taken, compared as SQLite compares table names (without
    // regard to case). nullopt when no free valid name came in many draws.
    static std::optional<QString> freshName(
        const QSet<QString> &taken, const std::function<QString()> &source = {});
    // The form in which taken names are compared.
    static QString comparable(const QString &name) { return name.toLower(); }

    // The statements on the table of that name; nullopt for a name that is not valid.
    static std::optional<QString> createStatement(const QString &name);
    static std::optional<QString> insertStatement(const QString &name);
    static std::optional<QString> selectStatement(const QString &name);
    static std::optional<QString> deleteRowsStatement(const QString &name);
    static std::optional<QString> dropStatement(const QString &name);
    // Every name the store must not take again: the headers' uids and the database's tables.
    static QString takenNamesStatement();
};
