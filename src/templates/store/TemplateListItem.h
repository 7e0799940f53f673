#pragma once

#include "TemplateHeader.h"

#include <QList>
#include <QVariantMap>

// A row of the template list, made from a header row: its fields as read, except that a ready
// template's preview and background picture (when it has one) move into the language folder.
class TemplateListItem final
{
public:
    TemplateListItem() = delete;

    static QVariantMap fromHeader(
        const QVariantMap &header, TemplateHeader::Kind kind, const QString &localeDir);
    // The list's order, by id as a number: own templates newest first, ready ones as they ship.
    static QList<QVariantMap> sorted(QList<QVariantMap> items, TemplateHeader::Kind kind);
};
