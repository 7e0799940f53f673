/*
 * Packs a text and its style into a QVariantMap and unpacks it again. Two builders start a record,
 * one for a text with no element yet and one for an existing element. The setters each overwrite
 * one key in the caller's map, and the readers turn a missing key into an empty value or that of a
 * base style.
 */
#include "TextStyleRecord.h"

#include "platform/text/ColorText.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString NewText = u"new"_s;
const QString OldText = u"old"_s;

} // namespace

QVariantMap TextStyleRecord::forNewText(const QString &text)
{
    return { { kindKey, NewText }, { textKey, text } };
}

QVariantMap TextStyleRecord::forElement(
    const QString &uid, const QString &text, const TextStyle &style, const Effect &effect)
{
    QVariantMap record { { kindKey, OldText }, { uidKey, uid }, { textKey, text } };
    setStyle(record, style);
    record.insert(effectTypeKey, effect.type);
    // The effect's colour goes in as a plain number, while setColor() writes the text's colour as
    // hexadecimal text.
    record.insert(effectColorKey, effect.color);
    record.insert(effectSizeKey, effect.size);
    record.insert(effectKnockoutKey, effect.knockout);
    return record;
}

bool TextStyleRecord::isNew(const QVariantMap &record)
{
    // A record without the kind key reads as an empty string and so counts as not new.
    return record.value(kindKey).toString() == NewText;
}

QString TextStyleRecord::uid(const QVariantMap &record)
{
    return record.value(uidKey).toString();
}

QString TextStyleRecord::text(const QVariantMap &record)
{
    return record.value(textKey).toString();
}

TextStyle TextStyleRecord::style(const QVariantMap &record, const TextStyle &base)
{
    // Starting from base lets a partial record change only what it holds: with nothing but a size
    // of 24, the family and colour stay those of base. Presence decides, so a key that holds an
    // empty value still replaces the one in base.
    TextStyle style = base;
    if (record.contains(familyKey))
        style.family = record.value(familyKey).toString();
    if (record.contains(weightKey))
        style.weight = record.value(weightKey).toString();
    if (record.contains(styleKey))
        style.style = record.value(styleKey).toString();
    if (record.contains(sizeKey))
        style.size = record.value(sizeKey).toDouble();
    if (record.contains(colorKey))
        style.color = ColorText::read(record.value(colorKey));
    return style;
}

TextStyle TextStyleRecord::style(const QVariantMap &record)
{
    return style(record, TextStyle { {}, {}, {}, 0, 0 });
}

void TextStyleRecord::setStyle(QVariantMap &record, const TextStyle &style)
{
    setFamily(record, style.family);
    setWeight(record, style.weight);
    setStyleName(record, style.style);
    // Inserted directly, because setSize() takes an int and would cut off any fraction.
    record.insert(sizeKey, style.size);
    setColor(record, style.color);
}

void TextStyleRecord::setFamily(QVariantMap &record, const QString &family)
{
    record.insert(familyKey, family);
}

void TextStyleRecord::setWeight(QVariantMap &record, const QString &weight)
{
    record.insert(weightKey, weight);
}

void TextStyleRecord::setStyleName(QVariantMap &record, const QString &style)
{
    record.insert(styleKey, style);
}

void TextStyleRecord::setSize(QVariantMap &record, int size)
{
    record.insert(sizeKey, size);
}

void TextStyleRecord::setColor(QVariantMap &record, quint32 rgb)
{
    record.insert(colorKey, ColorText::toHexText(rgb));
}

void TextStyleRecord::setText(QVariantMap &record, const QString &text)
{
    record.insert(textKey, text);
}
