/*
 * Converts board elements to rows of a template's table and turns such rows back into descriptors.
 * Writing goes through values(), which collects fields by column name and then lays them out in
 * the order of columns(). Reading goes through ownDescriptor() or readyDescriptor(): both start
 * from common() for the shared fields, then add what the stored type tag calls for. TemplateTable
 * builds its CREATE and INSERT texts from the same column list, so that list ties names, types and
 * value positions together. Apart from that constant list nothing is kept between calls.
 */
#include "TemplateElementRow.h"

#include "platform/storage/StoredNumber.h"
#include "shell/BoardElement.h"
#include "shell/ElementDescriptor.h"
#include "shell/TextStyleRecord.h"

#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

using Keys = ElementDescriptor;
using Row = TemplateElementRow;

// A stored number as the store could have written it: what a damaged row holds past the range of a
// stored whole number, or not finite, reads as StoredNumber stores such a value; a number within the
// range, and what is no number at all (which the editor reads as 0), stay as they are.
QVariant storedNumber(const QVariant &value)
{
    // NULL and text that is no number leave isNumber false and are returned untouched, so NULL
    // stays NULL. NaN and infinities fail isfinite and go on to StoredNumber, as does 2147483648,
    // one past the upper limit. A value such as 12.5 is within the range and keeps its fraction.
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber
        || (std::isfinite(number) && number >= std::numeric_limits<qint32>::min()
            && number <= std::numeric_limits<qint32>::max()))
        return value;
    return StoredNumber::whole(number);
}

// The readers compare a row's stored type with this tag, so a row is matched by the tag's text and
// not by the enum's number.
QString tag(BoardElement::Kind kind)
{
    return BoardElement::typeTag(kind);
}

// What every kind carries: kind, place, size, turn, depth and name; the place and size as stored,
// or scaled.
QVariantMap common(const QVariantMap &row, const std::optional<Row::Scale> &scale)
{
    // A column missing from the row gives an invalid QVariant, which storedNumber hands on
    // unchanged.
    const auto number = [&row](const QString &key) { return storedNumber(row.value(key)); };
    // The range is applied before the factor, and the product is not cut again: 101 at factor 0.5
    // becomes 50.5. NULL turns into 0 here, while the unscaled path keeps it as NULL.
    const auto scaled
        = [&number](const QString &key, double factor) { return QVariant(number(key).toDouble() * factor); };
    // Filled with the unscaled values first. Own templates use the map as it is; for ready ones
    // the block below replaces four of its entries.
    QVariantMap descriptor {
        { Keys::typeKey, row.value(Row::typeKey) },
        { Keys::xKey, number(Row::xKey) },
        { Keys::yKey, number(Row::yKey) },
        { Keys::widthKey, number(Row::widthKey) },
        { Keys::heightKey, number(Row::heightKey) },
        { Keys::rotationKey, number(Row::rotationKey) },
        { Keys::depthKey, number(Row::depthKey) },
        { Keys::nameKey, row.value(Row::nameKey) },
    };
    // Inserting under an existing key replaces its value. With a scale of width 0.5 and height
    // 0.75, an element at 200, 100 sized 80 by 40 lands at 100, 75 sized 40 by 20. Rotation and
    // depth do not depend on the stage size and stay as stored.
    if (scale) {
        descriptor.insert(Keys::xKey, scaled(Row::xKey, scale->width));
        descriptor.insert(Keys::yKey, scaled(Row::yKey, scale->height));
        descriptor.insert(Keys::widthKey, scaled(Row::widthKey, scale->width));
        // The width's factor, so that pictures keep their shape on a stage of another aspect.
        descriptor.insert(Keys::heightKey, scaled(Row::heightKey, scale->width));
    }
    return descriptor;
}

} // namespace

const QList<TemplateElementRow::Column> &TemplateElementRow::columns()
{
    // Built once, on first use, so the returned reference stays valid. The order here fixes both
    // the column order of new tables and the order in which values() lays out a row. A table made
    // earlier keeps the columns it was created with, while insertStatement names each column
    // listed here, so a change to this list also affects overwriting existing templates.
    static const QList<Column> all {
        { typeKey, u"TEXT"_s },
        { typeSymbolKey, u"TEXT"_s },
        { sourceKey, u"TEXT"_s },
        { xKey, u"INTEGER"_s },
        { yKey, u"INTEGER"_s },
        { widthKey, u"INTEGER"_s },
        { heightKey, u"INTEGER"_s },
        { rotationKey, u"INTEGER"_s },
        { fontFamilyKey, u"TEXT"_s },
        { fontWeightKey, u"TEXT"_s },
        { fontStyleKey, u"TEXT"_s },
        { fontSizeKey, u"INTEGER"_s },
        { colorKey, u"TEXT"_s },
        { depthKey, u"INTEGER"_s },
        { nameKey, u"TEXT"_s },
        { filterTypeKey, u"TEXT"_s },
        { filterColorKey, u"INTEGER"_s },
        { filterKnockoutKey, u"TEXT"_s },
        { filterSizeKey, u"INTEGER"_s },
    };
    return all;
}

QVariantList TemplateElementRow::values(const BoardElement &element, FilterSize filterSize)
{
    const ElementContent content = element.content();
    const auto whole = [](double value) { return QVariant(StoredNumber::whole(value)); };
    // Keyed by column name, so the order of the entries here does not matter; the loop at the end
    // puts them in place.
    QVariantMap row {
        { typeKey, element.typeTag() },
        { xKey, whole(element.x()) },
        { yKey, whole(element.y()) },
        { widthKey, whole(element.width()) },
        { heightKey, whole(element.height()) },
        { rotationKey, whole(element.rotation()) },
        { depthKey, whole(element.depth()) },
        { nameKey, element.name() },
    };
    // Only the columns a kind uses are inserted. The others are absent from the map, come out of
    // the final loop as invalid QVariants and are stored as NULL.
    switch (element.kind()) {
    case BoardElement::Kind::Text:
        row.insert(sourceKey, content.text);
        row.insert(fontFamilyKey, content.fontValue);
        row.insert(fontWeightKey, content.fontWeight);
        row.insert(fontStyleKey, content.fontStyle);
        row.insert(fontSizeKey, content.sizeValue);
        row.insert(colorKey, content.colorStringValue);
        break;
    case BoardElement::Kind::Picture:
        row.insert(typeSymbolKey, content.typeSymbol);
        row.insert(sourceKey, content.source);
        break;
    // A voice has no columns of its own: its name goes into typeSymbol and its path into source.
    // Both readers undo this same mapping, so the three places must change together.
    case BoardElement::Kind::Voice:
        row.insert(typeSymbolKey, content.nameSound);
        row.insert(sourceKey, content.pathToSound);
        break;
    }
    // Written for whichever kind has an effect, though the readers pass effect columns on for text
    // and pictures only. The knockout flag is stored as the words true and false because its
    // column is TEXT.
    if (content.effect) {
        row.insert(filterTypeKey, content.effect->type);
        row.insert(filterColorKey, whole(content.effect->color));
        row.insert(filterKnockoutKey, content.effect->knockout ? u"true"_s : u"false"_s);
        // A size of 2.5 is stored as 2 with Whole and as 2.5 with WithFraction. SQLite accepts the
        // latter, since a column declared INTEGER still holds a real number that has a fraction.
        row.insert(filterSizeKey,
            filterSize == FilterSize::Whole ? whole(content.effect->size) : QVariant(content.effect->size));
    }
    // The INSERT binds by position, so a value is appended for each column, even an unset one;
    // leaving one out would shift all that follow.
    QVariantList values;
    for (const Column &column : columns())
        values.append(row.value(column.name));
    return values;
}

TemplateElementRow::Face TemplateElementRow::readyFace(const QString &fontFamily)
{
    // Matches case-sensitive parts of the name, and the first family found wins.
    // "Verdana-BoldItalic" gives Verdana, bold, italic; an empty or unknown name gives Times,
    // normal, normal.
    Face face;
    if (fontFamily.contains(u"Verdana"))
        face.family = u"Verdana"_s;
    else if (fontFamily.contains(u"Courier"))
        face.family = u"Courier"_s;
    else
        face.family = u"Times"_s;
    face.weight = fontFamily.contains(u"Bold") ? u"bold"_s : u"normal"_s;
    face.style = fontFamily.contains(u"Italic") ? u"italic"_s : u"normal"_s;
    return face;
}

QVariantMap TemplateElementRow::ownDescriptor(const QVariantMap &row)
{
    const QString type = row.value(typeKey).toString();
    // Passing no scale keeps place and size exactly as storedNumber returns them.
    QVariantMap descriptor = common(row, std::nullopt);
    // Captures by reference and is called only in the text and picture branches, so a voice
    // descriptor has no effect keys at all. A NULL effect column still adds its key, with a null
    // value.
    const auto effect = [&] {
        descriptor.insert(TextStyleRecord::effectTypeKey, row.value(filterTypeKey));
        descriptor.insert(TextStyleRecord::effectColorKey, storedNumber(row.value(filterColorKey)));
        descriptor.insert(TextStyleRecord::effectKnockoutKey, row.value(filterKnockoutKey));
        descriptor.insert(TextStyleRecord::effectSizeKey, storedNumber(row.value(filterSizeKey)));
    };
    if (type == tag(BoardElement::Kind::Text)) {
        descriptor.insert(Keys::textKey, row.value(sourceKey));
        descriptor.insert(TextStyleRecord::familyKey, row.value(fontFamilyKey));
        descriptor.insert(TextStyleRecord::weightKey, row.value(fontWeightKey));
        descriptor.insert(TextStyleRecord::styleKey, row.value(fontStyleKey));
        descriptor.insert(TextStyleRecord::sizeKey, storedNumber(row.value(fontSizeKey)));
        descriptor.insert(Keys::colorKey, row.value(colorKey));
        effect();
    } else if (type == tag(BoardElement::Kind::Picture)) {
        descriptor.insert(Keys::symbolTypeKey, row.value(typeSymbolKey));
        descriptor.insert(Keys::sourceKey, row.value(sourceKey));
        effect();
    } else if (type == tag(BoardElement::Kind::Voice)) {
        descriptor.insert(Keys::soundPathKey, row.value(sourceKey));
        descriptor.insert(Keys::soundNameKey, row.value(typeSymbolKey));
    } else {
        // Drops the common fields already gathered. TemplateStore::open takes the empty map as the
        // sign to skip the row.
        return {};
    }
    return descriptor;
}

QVariantMap TemplateElementRow::readyDescriptor(
    const QVariantMap &row, const Scale &scale, const QString &localeDir)
{
    const QString type = row.value(typeKey).toString();
    QVariantMap descriptor = common(row, scale);
    // A ready template's effects are not its own: its elements start plain.
    const auto noEffect = [&descriptor] {
        descriptor.insert(TextStyleRecord::effectTypeKey, u"none"_s);
        descriptor.insert(TextStyleRecord::effectColorKey, 0);
        descriptor.insert(TextStyleRecord::effectKnockoutKey, u"false"_s);
        descriptor.insert(TextStyleRecord::effectSizeKey, 0);
    };
    if (type == tag(BoardElement::Kind::Text)) {
        // Weight and style come from the face name alone; the row's fontWeight and fontStyle
        // columns are not read here.
        const Face face = readyFace(row.value(fontFamilyKey).toString());
        descriptor.insert(Keys::textKey, row.value(sourceKey));
        descriptor.insert(TextStyleRecord::familyKey, face.family);
        descriptor.insert(TextStyleRecord::weightKey, face.weight);
        descriptor.insert(TextStyleRecord::styleKey, face.style);
        // Text follows the width's factor, like the element's height, so letters and box shrink
        // together: size 24 at width factor 0.5 becomes 12. The result may have a fraction, and a
        // NULL size gives 0.
        descriptor.insert(
            TextStyleRecord::sizeKey, storedNumber(row.value(fontSizeKey)).toDouble() * scale.width);
        descriptor.insert(Keys::colorKey, row.value(colorKey));
        noEffect();
    } else if (type == tag(BoardElement::Kind::Picture)) {
        descriptor.insert(Keys::symbolTypeKey, row.value(typeSymbolKey));
        descriptor.insert(Keys::sourceKey, QString(localeDir + u'/' + row.value(sourceKey).toString()));
        noEffect();
    } else if (type == tag(BoardElement::Kind::Voice)) {
        // A record lives in the storage, not in the language folder.
        descriptor.insert(Keys::soundPathKey, row.value(sourceKey));
        descriptor.insert(Keys::soundNameKey, row.value(typeSymbolKey));
    } else {
        return {};
    }
    return descriptor;
}
