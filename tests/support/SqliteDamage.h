#pragma once

#include <QString>

// Damages SQLite files on purpose, as a failing disk or a cut-off write would.
namespace SqliteDamage {

// Overwrites with garbage the page in the middle of the pages that hold the rows of table, so that
// reading the table whole breaks off partway while its first rows and the schema still read. The
// number of the damaged page, or 0 when the file or the table could not be found.
int damageMiddleOfTable(const QString &file, const QString &table);

} // namespace SqliteDamage
