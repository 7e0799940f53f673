#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVariantMap>

// The editor's rules of placement and reading, as plain functions.
namespace BoardRules {

// The width a new text gets: its length times its size (half that at DPI class 160), kept within
// 100 to 500 (100 to 200 at 160).
double textWidth(qsizetype length, double size, int dpiClass);

// Where a new picture's top-left corner goes: 64 pixels left of and above the centre, so a picture
// of 128 x 128 lies exactly in the middle.
QPointF pictureOrigin(const QSizeF &area);
// Where the daily picture goes: centred for its natural size.
QPointF dailyPictureOrigin(const QSizeF &area, double width, double height);
// Where a new text goes: centred across and, for its height at that moment, down; a text not yet
// laid out (height 0) has its top edge on the middle line.
QPointF textOrigin(const QSizeF &area, double width, double height);

// A colour given as a number (a fraction is cut off), as decimal digits or as "0x" and hexadecimal
// digits; anything else (empty text among it) reads as black.
quint32 colorOf(const QVariant &value);

// Whole numbers stored from real values: cut toward zero to a 32-bit signed integer.
qint32 wholeNumber(double value);

} // namespace BoardRules
