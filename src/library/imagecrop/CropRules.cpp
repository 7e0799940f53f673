/*
 * Does the geometry of a crop box without keeping any state: hit testing, moving, resizing, and
 * the rectangles to draw for dimming, outline and handles. A resize takes two steps:
 * draggedCorner() computes a candidate without judging it, and acceptsResize() decides whether it
 * may be used. Results meant for drawing in whole pixels all round through nearestBoundary(), so
 * their edges agree with each other.
 */
#include "CropRules.h"

#include "platform/device/DeviceScreen.h"

#include <cmath>

namespace CropRules {

namespace {

// The pixel boundary nearest to a coordinate.
int nearestBoundary(qreal value)
{
    // Halves always go up, also below zero: 2.5 gives 3 and -1.5 gives -1. Rounding away from zero
    // would make shapes jump by a pixel when they cross the origin.
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

bool contains(const QRectF &crop, const QPointF &point)
{
    return crop.x() <= point.x() && point.x() <= crop.x() + crop.width() && crop.y() <= point.y()
        && point.y() <= crop.y() + crop.height();
}

std::optional<QPointF> movedCorner(const QRectF &crop, const QPointF &delta, const QSizeF &area)
{
    const QPointF corner = crop.topLeft() + delta;
    if (corner.x() < 0 || corner.y() < 0 || corner.x() + crop.width() > area.width()
        || corner.y() + crop.height() > area.height())
        return std::nullopt;
    return corner;
}

QPointF cornerOf(const QRectF &crop, Corner corner)
{
    const qreal right = crop.x() + crop.width();
    const qreal bottom = crop.y() + crop.height();
    switch (corner) {
    case Corner::TopLeft:
        return QPointF(crop.x(), crop.y());
    case Corner::TopRight:
        return QPointF(right, crop.y());
    case Corner::BottomLeft:
        return QPointF(crop.x(), bottom);
    case Corner::BottomRight:
        break;
    }
    return QPointF(right, bottom);
}

// A handle dragged past the fixed corner gives a negative width or height. The result is not
// normalised, so acceptsResize() can refuse it, as it does while the minimums are not negative.
QRectF draggedCorner(const QRectF &crop, Corner corner, const QPointF &handle)
{
    const qreal right = crop.x() + crop.width();
    const qreal bottom = crop.y() + crop.height();
    const qreal hx = handle.x();
    const qreal hy = handle.y();
    switch (corner) {
    case Corner::TopLeft:
        return QRectF(hx, hy, right - hx, bottom - hy);
    case Corner::TopRight:
        return QRectF(crop.x(), hy, hx - crop.x(), bottom - hy);
    case Corner::BottomLeft:
        return QRectF(hx, crop.y(), right - hx, hy - crop.y());
    case Corner::BottomRight:
        break;
    }
    return QRectF(crop.x(), crop.y(), hx - crop.x(), hy - crop.y());
}

bool acceptsResize(const QRectF &candidate, const Limits &limits, const QSizeF &area)
{
    return candidate.width() >= limits.minWidth && candidate.height() >= limits.minHeight
        && candidate.x() >= 0 && candidate.x() <= area.width() && candidate.y() >= 0
        && candidate.y() <= area.height() && (limits.maxWidth == 0 || candidate.width() <= limits.maxWidth)
        && (limits.maxHeight == 0 || candidate.height() <= limits.maxHeight);
}

QList<QRectF> dimmingBands(const QRectF &crop, const QSizeF &area)
{
    if (!(crop.width() > 0 && crop.height() > 0))
        return {};
    const qreal right = crop.x() + crop.width();
    const qreal bottom = crop.y() + crop.height();
    // For a crop at (20, 30) of 40 x 50 in a 100 x 100 area the bands are 100 x 30, 20 x 50, 40 x
    // 50 and 100 x 20. They never overlap, so a translucent fill darkens no pixel twice.
    const QRectF bands[] = {
        QRectF(0, 0, area.width(), crop.y()),
        QRectF(0, crop.y(), crop.x(), crop.height()),
        QRectF(right, crop.y(), area.width() - right, crop.height()),
        QRectF(0, bottom, area.width(), area.height() - bottom),
    };
    QList<QRectF> shown;
    for (const QRectF &band : bands) {
        if (band.width() > 0 && band.height() > 0)
            shown.append(band);
    }
    return shown;
}

QRect wholePixels(const QRectF &rect)
{
    const int left = nearestBoundary(rect.x());
    const int top = nearestBoundary(rect.y());
    // The size comes from the rounded edges, not from the rounded width: x 10.4 with width 5.3
    // runs from 10 to 16 and is 6 wide, though 5.3 alone would round to 5.
    return QRect(left, top, nearestBoundary(rect.x() + rect.width()) - left,
        nearestBoundary(rect.y() + rect.height()) - top);
}

QList<QRect> ringOf(const QRect &pixels)
{
    if (pixels.width() <= 0 || pixels.height() <= 0)
        return {};
    QList<QRect> ring { QRect(pixels.left(), pixels.top(), pixels.width(), 1) };
    if (pixels.height() > 1)
        ring.append(QRect(pixels.left(), pixels.bottom(), pixels.width(), 1));
    // The columns leave out the corner pixels, which the rows already hold. A 5 x 4 rectangle
    // gives two rows of 5 and two columns of 2, 14 pixels in all.
    if (pixels.height() > 2) {
        ring.append(QRect(pixels.left(), pixels.top() + 1, 1, pixels.height() - 2));
        if (pixels.width() > 1)
            ring.append(QRect(pixels.right(), pixels.top() + 1, 1, pixels.height() - 2));
    }
    return ring;
}

qreal handleSide(int dpiClass)
{
    return DeviceScreen::byDpiClass(dpiClass, 25, 30, 40);
}

QRect handleSquare(const QPointF &corner, const QPointF &offset, qreal side)
{
    const QPointF centre = corner + offset;
    // The side is rounded by itself, so a handle keeps its size wherever the corner's fraction
    // falls.
    const int whole = nearestBoundary(side);
    return QRect(
        nearestBoundary(centre.x() - side / 2), nearestBoundary(centre.y() - side / 2), whole, whole);
}

} // namespace CropRules
