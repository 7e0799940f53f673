#pragma once

#include "platform/transform/Guideline.h"

#include <QList>
#include <QRectF>

class BoardElement;

// The guidelines the other pictures of the board give a dragged element.
namespace BoardGuides {

// The box a picture gives guidelines from: its x, y, width and height taken to whole pixels; when it
// is turned, the box around the four corners of that rectangle turned about its top-left corner
// (corners and sizes kept to two decimals).
QRectF guideBox(double x, double y, double width, double height, double rotation);

// For every picture of pictures (in the order they were added to the design area) other than
// selected: its left edge, centre and right edge as vertical guidelines, its top edge, centre and
// bottom edge as horizontal ones, and its rotation when that is not a multiple of 90 degrees; every
// guideline with the tolerance 3. Texts and voice elements give none.
QList<Guideline> build(const QList<BoardElement *> &elements, const BoardElement *selected);

// A value kept to two decimals, taken to the nearest.
double twoDecimals(double value);

} // namespace BoardGuides
