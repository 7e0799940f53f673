#pragma once

#include <QString>
#include <QVariantMap>

// One affirmation of the built-in catalogue: a row of table "affirm".
struct CatalogueAffirmation
{
    QString id;
    // Folder of the category's icon ("<language>/symbols/<category_id>/1.png").
    QString category_id;
    QString category;
    QString text;

    static CatalogueAffirmation fromRow(const QVariantMap &row);
};
