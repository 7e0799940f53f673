#pragma once

#include <QString>
#include <QVariantMap>

// One picture symbol of the built-in catalogue: a row of table "symbols", copied field by field.
struct CatalogueSymbol
{
    QString id;
    QString name;
    // File name of the picture inside its category's folder.
    QString file;
    QString category_id;
    QString category;
    QString desc;
    // Search words.
    QString tags;

    static CatalogueSymbol fromRow(const QVariantMap &row);
};
