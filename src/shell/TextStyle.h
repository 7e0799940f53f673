#pragma once

#include <QString>

// The look of a text element: family ("Verdana", "Times" or "Courier"), weight ("normal" or
// "bold"), style ("normal" or "italic"), size in pixels and colour (24-bit RGB).
struct TextStyle
{
    QString family = QStringLiteral("Verdana");
    QString weight = QStringLiteral("normal");
    QString style = QStringLiteral("normal");
    double size = 12;
    quint32 color = 0;

    bool operator==(const TextStyle &other) const = default;
};
