#pragma once

#include "TextStyleRecord.h"

#include <QString>

// The keys of an element's descriptor, as a stored board describes each of its elements (Main's
// links): its kind ("type", BoardElement's type tag), place, size, turn, depth and name, and the
// fields of its kind. A text's style and the effect of a picture or text are named as in the text
// style record, except the text's colour.
class ElementDescriptor final
{
public:
    ElementDescriptor() = delete;

    static inline const QString typeKey = QStringLiteral("type");
    static inline const QString xKey = QStringLiteral("x");
    static inline const QString yKey = QStringLiteral("y");
    static inline const QString widthKey = QStringLiteral("width");
    static inline const QString heightKey = QStringLiteral("height");
    static inline const QString rotationKey = QStringLiteral("rotation");
    static inline const QString depthKey = QStringLiteral("depth");
    static inline const QString nameKey = QStringLiteral("name");

    // A picture's.
    static inline const QString sourceKey = QStringLiteral("source");
    static inline const QString symbolTypeKey = QStringLiteral("typeSymbol");
    // A voice record's.
    static inline const QString soundPathKey = QStringLiteral("pathToSound");
    static inline const QString soundNameKey = QStringLiteral("nameSound");
    // A text's.
    static inline const QString textKey = TextStyleRecord::textKey;
    static inline const QString colorKey = QStringLiteral("color");
};
