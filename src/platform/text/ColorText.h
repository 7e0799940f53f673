#pragma once

#include <QString>

class QVariant;

// The texts in which the app writes and reads colours: records and screens hold them as "0x" and six
// lower-case hexadecimal digits, the options row and text elements as decimal digits, and the colour
// field's hex input as bare hexadecimal digits. Every colour is a 24-bit RGB value; anything that
// does not read as a number is black.
namespace ColorText {

// "0x" followed by six lower-case hexadecimal digits, zero-padded: black is "0x000000".
QString toHexText(quint32 rgb);
// Lower-case hexadecimal digits without a prefix or leading zeros: 0x0000ff is "ff", black "0".
QString toHexDigits(quint32 rgb);
// The decimal digits of the colour: white is "16777215".
QString toDecimalText(quint32 rgb);

// Bare hexadecimal digits, as typed into the hex input; no prefix, sign or blank is allowed. Empty or
// unreadable text gives black, and a value above 0xffffff keeps its lowest 24 bits.
quint32 fromHexDigits(const QString &digits);
// Hexadecimal digits with or without a leading "0x": the colour field of a text style record.
quint32 readHex(const QString &text);
// Decimal digits, or "0x" and hexadecimal digits: the background colour and a text element's colour.
// Blanks around the number are ignored; empty or unreadable text gives black.
quint32 read(const QString &text);
// A colour as records and stored boards give it: a number, or a text that read() takes.
quint32 read(const QVariant &value);

} // namespace ColorText
