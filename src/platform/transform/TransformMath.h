#pragma once

#include "Guideline.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Where a transformed item lies: its origin (its own top-left corner, about which it turns), its
// unrotated size and its rotation in degrees, clockwise on the screen.
struct TransformGeometry
{
    QPointF pos;
    QSizeF size;
    double rotation = 0;

    // A point of the item's own coordinates on the design area.
    QPointF map(const QPointF &local) const;
    // A point of the design area in the item's own coordinates.
    QPointF unmap(const QPointF &scene) const;
    QPointF center() const { return map(QPointF(size.width() / 2, size.height() / 2)); }
    // The axis-aligned box around the item on the design area.
    QRectF box() const;
    bool operator==(const TransformGeometry &other) const = default;
};

// What one step of a drag gives: the new geometry and what snapped.
struct TransformStep
{
    TransformGeometry geometry;
    ActiveGuides active;
};

// The rules of moving, resizing and rotating with guidelines and bounds, as plain functions of the
// geometry at the start of the drag, the pointer and the guidelines.
namespace TransformMath {

// The shift that brings box inside bounds, as far as it fits (a box larger than the bounds keeps its
// top-left corner inside).
QPointF shiftInside(const QRectF &box, const QRectF &bounds);

// Moving by delta from start: the box is held inside bounds, then its left or top edge, its centre
// and its right or bottom edge are tested against the guidelines in list order; the first vertical
// and the first horizontal guideline within tolerance shift it onto themselves. The box is held
// inside again; a guideline it no longer lies on is not active.
TransformStep move(const TransformGeometry &start, const QPointF &delta, const QList<Guideline> &guides,
    const QRectF &bounds);

// Turning about the centre so the angle follows the pointer around it; the first rotation guideline
// within tolerance of the new angle sets the angle.
TransformStep rotate(const TransformGeometry &start, const QPointF &startPointer, const QPointF &pointer,
    const QList<Guideline> &guides);

enum class Corner
{
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight
};

// Resizing by dragging a corner by delta (the pointer's change since the press, wherever on its handle
// the finger went down) while the opposite corner stays where it is. With proportional the shape the
// item had at the start is kept. Only while the rotation is a multiple of 90 degrees do the moving
// edges snap to edge guidelines. The minimum size always holds.
TransformStep resize(const TransformGeometry &start, Corner corner, bool proportional, const QPointF &delta,
    const QSizeF &minimum, const QList<Guideline> &guides);

// Where the handle of a corner goes, in the item's own coordinates, for an upright handle square of
// handleSide on an item of size turned by rotation degrees. On a large item the handles sit centred
// on its corners; as it gets smaller they move outwards, so that they only ever cover its corners
// and leave a band at least one handle side wide across its middle free for a finger, and lie wholly
// outside an item no larger than a handle.
QPointF handleCentre(Corner corner, const QSizeF &size, double handleSide, double rotation);

// Whether an angle is a multiple of 90 degrees.
bool isRightAngle(double degrees);
// The difference a - b brought into (-180, 180].
double angleDifference(double a, double b);

} // namespace TransformMath
