#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class BoardElement;

// One row of a template's own table: an element's kind, content, place, size, turn, text style and
// effect. Whole numbers are stored cut toward zero; what an element's kind does not have is NULL.
// The rows read back become the element descriptors the editor builds a board from.
class TemplateElementRow final
{
public:
    TemplateElementRow() = delete;

    struct Column
    {
        QString name;
        QString type;
    };
    // The columns after "id", in the table's order.
    static const QList<Column> &columns();

    static inline const QString typeKey = QStringLiteral("type");
    static inline const QString typeSymbolKey = QStringLiteral("typeSymbol");
    static inline const QString sourceKey = QStringLiteral("source");
    static inline const QString xKey = QStringLiteral("xpos");
    static inline const QString yKey = QStringLiteral("ypos");
    static inline const QString widthKey = QStringLiteral("width");
    static inline const QString heightKey = QStringLiteral("height");
    static inline const QString rotationKey = QStringLiteral("rotation");
    static inline const QString fontFamilyKey = QStringLiteral("fontFamily");
    static inline const QString fontWeightKey = QStringLiteral("fontWeight");
    static inline const QString fontStyleKey = QStringLiteral("fontStyle");
    static inline const QString fontSizeKey = QStringLiteral("fontSize");
    static inline const QString colorKey = QStringLiteral("color");
    static inline const QString depthKey = QStringLiteral("depth");
    static inline const QString nameKey = QStringLiteral("name");
    static inline const QString filterTypeKey = QStringLiteral("filtertype");
    static inline const QString filterColorKey = QStringLiteral("filtercolor");
    static inline const QString filterKnockoutKey = QStringLiteral("filternok");
    static inline const QString filterSizeKey = QStringLiteral("filtersize");

    enum class FilterSize
    {
        WithFraction, // a new template keeps the effect's strength as it is
        Whole, // an overwrite stores it cut to a whole number
    };

    // The values of the columns, in their order, for element.
    static QVariantList values(const BoardElement &element, FilterSize filterSize);

    // A ready template's stage against the reference stage it was made on.
    struct Scale
    {
        double width = 1;
        double height = 1;
    };
    // The family, weight and style of a ready template's text, from the one face name it stores.
    struct Face
    {
        QString family;
        QString weight;
        QString style;
        bool operator==(const Face &) const = default;
    };
    static Face readyFace(const QString &fontFamily);

    // The element descriptor of a stored row, its numbers as the store could have written them (past
    // the range of a stored whole number, or not finite, as StoredNumber stores such a value): an own
    // template's as stored; a ready template's scaled (the height by the width's factor), its face
    // read from its face name, its pictures inside the language folder and without effect. An empty
    // map for a row of no element kind.
    static QVariantMap ownDescriptor(const QVariantMap &row);
    static QVariantMap readyDescriptor(const QVariantMap &row, const Scale &scale, const QString &localeDir);
};
