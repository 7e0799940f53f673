#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// What one statement of an AsyncConnection gave back.
struct SqlResult
{
    bool ok = false;
    QString error;
    // The selected rows, each a map from column name to value.
    QList<QVariantMap> rows;
    QVariant lastInsertId;
    int rowsAffected = -1;
};
