#include "ColorText.h"

#include <QVariant>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr quint32 RgbMask = 0xFFFFFF;

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool hasHexPrefix(QStringView text)
{
    return text.size() >= 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X');
}

// Only the lowest 24 bits of a long number matter, so the digits are folded in one at a time rather
// than converted whole, which would overflow for long texts.
quint32 foldDigits(QStringView digits, int base)
{
    quint64 value = 0;
    for (QChar c : digits) {
        const int digit = c <= u'9' ? c.unicode() - u'0' : c.toLower().unicode() - u'a' + 10;
        value = (value * quint64(base) + quint64(digit)) & 0xFFFFFFFFull;
    }
    return quint32(value) & RgbMask;
}

} // namespace

namespace ColorText {

QString toHexText(quint32 rgb)
{
    return u"0x"_s + QString::number(rgb & RgbMask, 16).rightJustified(6, u'0');
}

QString toHexDigits(quint32 rgb)
{
    return QString::number(rgb & RgbMask, 16);
}

QString toDecimalText(quint32 rgb)
{
    return QString::number(rgb & RgbMask);
}

quint32 fromHexDigits(const QString &digits)
{
    if (digits.isEmpty() || !std::all_of(digits.cbegin(), digits.cend(), isHexDigit))
        return 0;
    return foldDigits(digits, 16);
}

quint32 readHex(const QString &text)
{
    return fromHexDigits(hasHexPrefix(text) ? text.mid(2) : text);
}

quint32 read(const QString &text)
{
    const QString number = text.trimmed();
    if (hasHexPrefix(number))
        return fromHexDigits(number.mid(2));
    if (number.isEmpty()
        || !std::all_of(number.cbegin(), number.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return 0;
    return foldDigits(number, 10);
}

quint32 read(const QVariant &value)
{
    // Stored boards give colours as numbers; records and rows give them as text. A number is cut
    // toward zero and keeps its lowest 24 bits, as the digits of a long text do; one that is not
    // finite reads as black.
    if (value.isValid() && value.typeId() != QMetaType::QString && value.canConvert<double>()) {
        const double number = std::trunc(value.toDouble());
        if (!std::isfinite(number))
            return 0;
        return quint32(qint32(std::fmod(number, double(RgbMask + 1)))) & RgbMask;
    }
    return read(value.toString());
}

} // namespace ColorText
