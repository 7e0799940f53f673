/*
 * Builds a symbol from a row, reading columns by name.
 */
#include "CatalogueSymbol.h"

using namespace Qt::Literals::StringLiterals;

CatalogueSymbol CatalogueSymbol::fromRow(const QVariantMap &row)
{
    // Values fill the members by position, and all are strings, so a wrong order would still
    // compile.
    return CatalogueSymbol {
        row.value(u"id"_s).toString(),
        row.value(u"name"_s).toString(),
        row.value(u"file"_s).toString(),
        row.value(u"category_id"_s).toString(),
        row.value(u"category"_s).toString(),
        row.value(u"desc"_s).toString(),
        row.value(u"tags"_s).toString(),
    };
}
