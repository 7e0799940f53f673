#pragma once

#include <QList>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <optional>

// The crop box's rules of moving, resizing and drawing, as plain functions of the crop rectangle,
// the area it lives in and the pointer. A crop rectangle is kept as it was set (x, y, width, height),
// never normalised: before its owner sets it, it stands at (-1, -1) with size 0 x 0.
namespace CropRules {

enum class Corner
{
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight
};

// The smallest and largest size a resize may give; a largest size of 0 is no limit.
struct Limits
{
    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 0;
    int maxHeight = 0;
};

// Whether point lies inside crop, its edges included.
bool contains(const QRectF &crop, const QPointF &point);

// The top-left corner after moving crop by delta, or none when the moved rectangle would leave the
// area on any side; a refused move does not slide along the edge it would cross.
std::optional<QPointF> movedCorner(const QRectF &crop, const QPointF &delta, const QSizeF &area);

// Where the handle of corner stands on crop.
QPointF cornerOf(const QRectF &crop, Corner corner);
// The rectangle a drag of the handle of corner to handle gives; the opposite corner stays fixed.
QRectF draggedCorner(const QRectF &crop, Corner corner, const QPointF &handle);
// Whether a resize to candidate is accepted: within the limits, and its top-left corner inside the
// area. Its right and bottom edges are not tested, so a resize may carry it past them.
bool acceptsResize(const QRectF &candidate, const Limits &limits, const QSizeF &area);

// The four bands that dim the area outside crop: above it across the whole width, left and right of
// it over its height, and below it across the whole width. Bands of no size are left out; nothing is
// dimmed unless crop has a width and a height.
QList<QRectF> dimmingBands(const QRectF &crop, const QSizeF &area);
// The whole pixels a rectangle covers: each edge goes to the nearest pixel boundary. The outline of
// the crop rectangle is the outer ring of the pixels of crop.
QRect wholePixels(const QRectF &rect);
// The one-pixel ring just inside pixels, as up to four rows and columns that do not overlap.
QList<QRect> ringOf(const QRect &pixels);

// The side of a handle square at a DPI class: 40 at 320, 30 at 240, 25 at any other.
qreal handleSide(int dpiClass);
// A handle's square of side side, centred at offset from the corner it stands at, in whole pixels.
QRect handleSquare(const QPointF &corner, const QPointF &offset, qreal side);

} // namespace CropRules
