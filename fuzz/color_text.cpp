// Colour texts and stored colour numbers: every reader gives a 24-bit colour, agrees with a plain
// model of its rule (digits with or without "0x", the lowest 24 bits of a long number, black for
// anything else), and reads back exactly what the writers write.
#include "platform/text/ColorText.h"
#include "support/FuzzSupport.h"

#include <QVariant>

#include <cmath>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr quint32 Colors = 1u << 24;

// The value of digits in base, modulo 2^24; nullopt when one is no digit of that base or there are
// none.
std::optional<quint32> modelDigits(QStringView digits, int base)
{
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : digits) {
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c.unicode() - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c.unicode() - u'A' + 10;
        if (digit < 0)
            return std::nullopt;
        value = (value * quint64(base) + quint64(digit)) % Colors;
    }
    return quint32(value);
}

bool hasPrefix(QStringView text)
{
    return text.size() >= 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X');
}

quint32 modelRead(const QString &text)
{
    const QString number = text.trimmed();
    if (hasPrefix(number))
        return modelDigits(QStringView(number).mid(2), 16).value_or(0);
    return modelDigits(number, 10).value_or(0);
}

quint32 modelReadHex(const QString &text)
{
    return modelDigits(hasPrefix(text) ? QStringView(text).mid(2) : QStringView(text), 16).value_or(0);
}

// A stored number: cut toward zero, its lowest 24 bits in two's complement; black when not finite.
quint32 modelNumber(double value)
{
    if (!std::isfinite(value))
        return 0;
    double low = std::fmod(std::trunc(value), double(Colors));
    if (low < 0)
        low += Colors;
    return quint32(low) % Colors;
}

QString hex(quint32 color)
{
    return QString::number(color, 16);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const double number = input.ConsumeFloatingPoint<double>();
    const qint64 whole = input.ConsumeIntegral<qint64>();
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QString text = QString::fromUtf8(rest.data(), qsizetype(rest.size()));

    const quint32 read = ColorText::read(text);
    FUZZ_CHECK(read == modelRead(text), text + u" -> "_s + hex(read));
    FUZZ_CHECK(ColorText::readHex(text) == modelReadHex(text), text);
    FUZZ_CHECK(ColorText::fromHexDigits(text) == modelDigits(text, 16).value_or(0), text);
    FUZZ_CHECK(ColorText::read(QVariant(text)) == read, text);

    const quint32 stored = ColorText::read(QVariant(number));
    FUZZ_CHECK(stored == modelNumber(number), QString::number(number, 'g', 17) + u" -> "_s + hex(stored));
    // A whole number that a double holds exactly.
    if (whole >= -(1ll << 53) && whole <= (1ll << 53))
        FUZZ_CHECK(ColorText::read(QVariant(qlonglong(whole))) == modelNumber(double(whole)),
            QString::number(whole));
    FUZZ_CHECK(ColorText::read(QVariant(qlonglong(whole))) < Colors, QString::number(whole));

    // What the writers write reads back as the colour written.
    const quint32 color = read ^ quint32(whole & 0xFFFFFF);
    FUZZ_CHECK(ColorText::read(ColorText::toHexText(color)) == color, ColorText::toHexText(color));
    FUZZ_CHECK(ColorText::readHex(ColorText::toHexText(color)) == color, ColorText::toHexText(color));
    FUZZ_CHECK(ColorText::read(ColorText::toDecimalText(color)) == color, ColorText::toDecimalText(color));
    FUZZ_CHECK(
        ColorText::fromHexDigits(ColorText::toHexDigits(color)) == color, ColorText::toHexDigits(color));
    FUZZ_CHECK(ColorText::toHexText(color).size() == 8, ColorText::toHexText(color));
    return 0;
}
