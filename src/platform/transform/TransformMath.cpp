/*
 * Computes the geometry of each drag step from the geometry at the start of the drag, with no
 * state of its own. The item's origin, size and angle are turned into an upright box on the design
 * area; guidelines and bounds are tested against that box, and the result is turned back into an
 * origin, size and angle. Moving shifts the box, turning holds the centre, and resizing holds the
 * corner opposite the dragged one. A guideline is reported as active only after the final geometry
 * is known to lie on it.
 */
#include "TransformMath.h"

#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Tolerance for rounding when a position counts as lying on a guideline or an angle as a right
// angle. It is separate from a guideline's own snapping tolerance.
constexpr double exactly = 1e-6;

// A point is turned about the item's origin first and then shifted to pos, because QTransform
// applies the last added operation first. With pos (100, 50) and 90 degrees, the local point (10,
// 0) lands on (100, 60).
QTransform transformOf(const TransformGeometry &geometry)
{
    QTransform transform;
    transform.translate(geometry.pos.x(), geometry.pos.y());
    transform.rotate(geometry.rotation);
    return transform;
}

// The positions of a box that a guideline of one kind is tested against, in the order they are tried.
// Every step of a drag tests every guideline, so this allocates nothing.
struct Positions
{
    std::array<double, 3> values {};
    int count = 0;
    const double *begin() const { return values.data(); }
    const double *end() const { return values.data() + count; }
};

Positions positionsFor(Guideline::Kind kind, const QRectF &box)
{
    switch (kind) {
    case Guideline::Kind::Vertical:
        return { { box.left(), box.center().x(), box.right() }, 3 };
    case Guideline::Kind::VerticalEdge:
        return { { box.left(), box.right() }, 2 };
    case Guideline::Kind::VerticalCenter:
        return { { box.center().x() }, 1 };
    case Guideline::Kind::Horizontal:
        return { { box.top(), box.center().y(), box.bottom() }, 3 };
    case Guideline::Kind::HorizontalEdge:
        return { { box.top(), box.bottom() }, 2 };
    case Guideline::Kind::HorizontalCenter:
        return { { box.center().y() }, 1 };
    case Guideline::Kind::Rotation:
        // A rotation guideline has no position on a box, so it yields an empty list and never
        // matches one.
        break;
    }
    return {};
}

bool liesOn(const Guideline &guide, const QRectF &box)
{
    const Positions positions = positionsFor(guide.kind, box);
    return std::any_of(positions.begin(), positions.end(),
        [&guide](double position) { return std::abs(position - guide.value) < exactly; });
}

// The first guideline of one direction within tolerance of the box, and how far it moves the box.
std::optional<std::pair<Guideline, double>> firstHit(
    const QList<Guideline> &guides, const QRectF &box, bool vertical)
{
    for (const Guideline &guide : guides) {
        if (vertical ? !guide.isVertical() : !guide.isHorizontal())
            continue;
        for (double position : positionsFor(guide.kind, box)) {
            // List order decides, not distance: the first guideline in reach wins even if a later
            // one is nearer. A guideline at 100 with tolerance 5 and a left edge at 97 gives a
            // shift of 3.
            if (std::abs(guide.value - position) <= guide.tolerance)
                return std::pair { guide, guide.value - position };
        }
    }
    return std::nullopt;
}

// Gathers every guideline the finished box lies on, not just the ones that snapped it, such as a
// centre line met by chance.
void collectExact(const QList<Guideline> &guides, const QRectF &box, ActiveGuides &active)
{
    for (const Guideline &guide : guides) {
        if (guide.kind != Guideline::Kind::Rotation && liesOn(guide, box))
            active.exact.append(guide);
    }
}

double normalized(double degrees)
{
    // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough:
    // 190 becomes -170, and -180 becomes 180.
    double angle = std::fmod(degrees, 360.0);
    if (angle <= -180)
        angle += 360;
    else if (angle > 180)
        angle -= 360;
    return angle;
}

} // namespace

QPointF TransformGeometry::map(const QPointF &local) const
{
    return transformOf(*this).map(local);
}

QPointF TransformGeometry::unmap(const QPointF &scene) const
{
    return transformOf(*this).inverted().map(scene);
}

QRectF TransformGeometry::box() const
{
    // The box's top-left is not pos once the item is turned. A 40 by 20 item at (100, 50) turned
    // by 90 degrees covers x 80 to 100 and y 50 to 90.
    return transformOf(*this).mapRect(QRectF(QPointF(0, 0), size));
}

namespace TransformMath {

bool isRightAngle(double degrees)
{
    const double rest = std::fmod(std::abs(degrees), 90.0);
    // The remainder can fall just short of 90 through rounding, as with 89.9999999, so both ends
    // are tested.
    return rest < exactly || 90.0 - rest < exactly;
}

double angleDifference(double a, double b)
{
    return normalized(a - b);
}

QPointF shiftInside(const QRectF &box, const QRectF &bounds)
{
    double dx = 0;
    double dy = 0;
    if (box.right() > bounds.right())
        dx = bounds.right() - box.right();
    // Tested after the right edge and with its shift included, so the left edge wins when both
    // cannot fit. In bounds 0 to 100, a box from 10 to 130 is first shifted by -30, then corrected
    // to -10, and ends at 0 to 120.
    if (box.left() + dx < bounds.left())
        dx = bounds.left() - box.left();
    if (box.bottom() > bounds.bottom())
        dy = bounds.bottom() - box.bottom();
    if (box.top() + dy < bounds.top())
        dy = bounds.top() - box.top();
    return { dx, dy };
}

TransformStep move(const TransformGeometry &start, const QPointF &delta, const QList<Guideline> &guides,
    const QRectF &bounds)
{
    const QRectF startBox = start.box();
    QRectF box = startBox.translated(delta);
    box.translate(shiftInside(box, bounds));

    // Both directions are searched on the same held box before either shift is applied, so they do
    // not influence each other.
    const auto vertical = firstHit(guides, box, true);
    const auto horizontal = firstHit(guides, box, false);
    box.translate(vertical ? vertical->second : 0, horizontal ? horizontal->second : 0);
    // Snapping may have pushed the box over the bounds again; the bounds take precedence over
    // guidelines.
    box.translate(shiftInside(box, bounds));

    TransformStep step { start, {} };
    // pos moves by as much as the box did, since for a turned item the two do not coincide.
    step.geometry.pos = start.pos + (box.topLeft() - startBox.topLeft());
    if (vertical && liesOn(vertical->first, box))
        step.active.vertical = vertical->first;
    if (horizontal && liesOn(horizontal->first, box))
        step.active.horizontal = horizontal->first;
    collectExact(guides, box, step.active);
    return step;
}

TransformStep rotate(const TransformGeometry &start, const QPointF &startPointer, const QPointF &pointer,
    const QList<Guideline> &guides)
{
    const QPointF centre = start.center();
    const auto direction = [&centre](const QPointF &point) {
        return std::atan2(point.y() - centre.y(), point.x() - centre.x()) * 180.0 / M_PI;
    };
    // Only the pointer's turn since the press is added, so the item does not jump wherever the
    // handle was grabbed. From 170 degrees, a turn of 20 gives -170.
    double angle = normalized(start.rotation + angleDifference(direction(pointer), direction(startPointer)));

    TransformStep step { start, {} };
    for (const Guideline &guide : guides) {
        // The difference is taken around the circle, so an angle of -179 is 1 degree away from a
        // guideline at 180.
        if (guide.kind == Guideline::Kind::Rotation
            && std::abs(angleDifference(angle, guide.value)) <= guide.tolerance) {
            angle = guide.value;
            step.active.rotation = guide;
            break;
        }
    }
    for (const Guideline &guide : guides) {
        if (guide.kind == Guideline::Kind::Rotation
            && std::abs(angleDifference(angle, guide.value)) < exactly)
            step.active.exact.append(guide);
    }
    step.geometry.rotation = angle;
    // The centre stays where it was.
    TransformGeometry turned { QPointF(0, 0), start.size, angle };
    // With its origin at zero, the turned item maps its middle to the offset between origin and
    // centre; subtracting that from the fixed centre gives the new origin.
    step.geometry.pos = centre - turned.map(QPointF(start.size.width() / 2, start.size.height() / 2));
    return step;
}

// Bounds play no part here; the tool brings the item back inside when the drag finishes.
TransformStep resize(const TransformGeometry &start, Corner corner, bool proportional, const QPointF &delta,
    const QSizeF &minimum, const QList<Guideline> &guides)
{
    const double w0 = start.size.width();
    const double h0 = start.size.height();
    const bool left = corner == Corner::TopLeft || corner == Corner::BottomLeft;
    const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
    // The corner opposite the dragged one stays where it is.
    const QPointF anchorLocal(left ? w0 : 0, top ? h0 : 0);
    const QPointF anchor = start.map(anchorLocal);
    const QPointF dragged = start.map(QPointF(left ? 0 : w0, top ? 0 : h0)) + delta;
    // Back in the item's own axes the sides can be read off directly, whatever the rotation.
    const QPointF local = start.unmap(dragged);

    // For a left corner, outward is negative: a width of 100 with the corner at local x -20
    // becomes 120.
    double width = left ? w0 - local.x() : local.x();
    double height = top ? h0 - local.y() : local.y();
    const auto keepShape = [&](double scale) {
        // One scale serves both sides, so it is raised until both reach the minimum. For 100 by 50
        // with a minimum of 40 by 40, a scale of 0.5 becomes 0.8, giving 80 by 40.
        scale = std::max({ scale, minimum.width() / w0, minimum.height() / h0 });
        width = w0 * scale;
        height = h0 * scale;
    };
    const auto keepMinimum = [&] {
        width = std::max(width, minimum.width());
        height = std::max(height, minimum.height());
    };
    // Projects the dragged size onto the item's diagonal. For 100 by 50 dragged to 120 by 50 the
    // scale is 14500 / 12500 = 1.16, so the size is 116 by 58. A side of zero has no shape to keep
    // and would divide by zero, hence the free resize.
    if (proportional && w0 > 0 && h0 > 0)
        keepShape((width * w0 + height * h0) / (w0 * w0 + h0 * h0));
    else
        keepMinimum();

    const auto geometryFor = [&](double w, double h) {
        TransformGeometry result { QPointF(0, 0), QSizeF(w, h), start.rotation };
        const QPointF newAnchorLocal(left ? w : 0, top ? h : 0);
        // Places the origin so that the fixed corner of the new size falls on the same point of
        // the design area as before.
        result.pos = anchor - (result.map(newAnchorLocal) - result.map(QPointF(0, 0)));
        return result;
    };

    TransformStep step { geometryFor(width, height), {} };
    // At other angles the box's edges are not the item's sides, so an edge position gives no side
    // length.
    if (!isRightAngle(start.rotation))
        return step;

    // Snap the edges the drag moves: those of the box away from the fixed corner.
    const QRectF box = step.geometry.box();
    const bool sideways = std::abs(std::fmod(std::abs(start.rotation), 180.0) - 90.0) < exactly;
    // The turn decides which edge of the box moves: at 90 degrees, dragging the bottom-right
    // corner moves the box's left edge. The edge farther from the fixed corner is therefore the
    // moving one.
    const bool rightMoves = std::abs(anchor.x() - box.left()) < std::abs(anchor.x() - box.right());
    const bool bottomMoves = std::abs(anchor.y() - box.top()) < std::abs(anchor.y() - box.bottom());
    std::optional<Guideline> snappedX;
    std::optional<Guideline> snappedY;
    qsizetype indexX = -1;
    qsizetype indexY = -1;
    double boxWidth = box.width();
    double boxHeight = box.height();
    const double movingX = rightMoves ? box.right() : box.left();
    const double movingY = bottomMoves ? box.bottom() : box.top();
    for (qsizetype i = 0; i < guides.size(); ++i) {
        const Guideline &guide = guides.at(i);
        const bool edgeX
            = guide.kind == Guideline::Kind::VerticalEdge || guide.kind == Guideline::Kind::Vertical;
        const bool edgeY
            = guide.kind == Guideline::Kind::HorizontalEdge || guide.kind == Guideline::Kind::Horizontal;
        if (edgeX && !snappedX && std::abs(guide.value - movingX) <= guide.tolerance) {
            snappedX = guide;
            indexX = i;
            // The box then reaches from the fixed corner to the guideline: 50 to 200 makes it 150
            // wide.
            boxWidth = std::abs(guide.value - anchor.x());
        } else if (edgeY && !snappedY && std::abs(guide.value - movingY) <= guide.tolerance) {
            snappedY = guide;
            indexY = i;
            boxHeight = std::abs(guide.value - anchor.y());
        }
    }
    if (!snappedX && !snappedY)
        return step;

    // On the design area a quarter turn swaps which side of the item is the box's width.
    double snappedWidth = sideways ? boxHeight : boxWidth;
    double snappedHeight = sideways ? boxWidth : boxHeight;
    if (proportional) {
        // The guideline first in the list decides; the other side follows the shape.
        const bool byX = snappedX && (!snappedY || indexX < indexY);
        // The box length is divided by whichever side of the item lies along it. Upright, 100 by
        // 50 snapped to a width of 150 scales by 1.5 to 150 by 75.
        const double scale = byX ? boxWidth / (sideways ? h0 : w0) : boxHeight / (sideways ? w0 : h0);
        snappedWidth = w0 * scale;
        snappedHeight = h0 * scale;
        if (byX)
            snappedY.reset();
        else
            snappedX.reset();
    }
    // A snap that would go below the minimum is dropped, and the unsnapped step, which already
    // respects the minimum, is returned.
    if (snappedWidth < minimum.width() - exactly || snappedHeight < minimum.height() - exactly)
        return step;

    step.geometry = geometryFor(snappedWidth, snappedHeight);
    const QRectF snappedBox = step.geometry.box();
    if (snappedX && liesOn(*snappedX, snappedBox))
        step.active.vertical = snappedX;
    if (snappedY && liesOn(*snappedY, snappedBox))
        step.active.horizontal = snappedY;
    collectExact(guides, snappedBox, step.active);
    return step;
}

QPointF handleCentre(Corner corner, const QSizeF &size, double handleSide, double rotation)
{
    const bool left = corner == Corner::TopLeft || corner == Corner::BottomLeft;
    const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
    // How far the upright square reaches along the item's own axes from its centre.
    const double radians = rotation * M_PI / 180.0;
    // Half the square's extent along the item's axes: for a side of 40 it is 20 upright and about
    // 28.3 at 45 degrees.
    const double reach = handleSide / 2 * (std::abs(std::cos(radians)) + std::abs(std::sin(radians)));
    // How far into the item a handle may reach along one side of it: nothing while the side is at
    // most one handle across, then growing with the side, so the handles keep a band of one handle
    // side free in the middle, until they sit centred on the corners.
    const auto inward = [&](double length) { return std::clamp((length - handleSide) / 2, 0.0, reach); };
    // Upright with a side of 40, an item 40 wide puts the centres 20 outside, one 60 wide puts
    // them 10 outside, and from 80 on they sit on the corners.
    const double outX = reach - inward(size.width());
    const double outY = reach - inward(size.height());
    return { left ? -outX : size.width() + outX, top ? -outY : size.height() + outY };
}

} // namespace TransformMath
