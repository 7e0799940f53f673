/*
 * Copies a row into an affirmation by column name; a missing or null column becomes an empty
 * string.
 */
#include "CatalogueAffirmation.h"

using namespace Qt::Literals::StringLiterals;

CatalogueAffirmation CatalogueAffirmation::fromRow(const QVariantMap &row)
{
    return CatalogueAffirmation {
        row.value(u"id"_s).toString(),
        row.value(u"category_id"_s).toString(),
        row.value(u"category"_s).toString(),
        row.value(u"text"_s).toString(),
    };
}
