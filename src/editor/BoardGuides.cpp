/*
 * Turns the pictures on the board into guidelines for an element being dragged. build() takes each
 * picture but the selected one, has guideBox() work out its upright box, and reads the edges and
 * centres off that box. Values pass through twoDecimals(), which keeps the small remainders of the
 * rotation arithmetic out of the guidelines.
 */
#include "BoardGuides.h"

#include "platform/transform/TransformMath.h"
#include "shell/BoardElement.h"

#include <cmath>

namespace BoardGuides {

double twoDecimals(double value)
{
    return std::round(value * 100.0) / 100.0;
}

QRectF guideBox(double x, double y, double width, double height, double rotation)
{
    const QRectF whole(std::round(x), std::round(y), std::round(width), std::round(height));
    // An unturned picture needs no corner arithmetic. Only exactly 0 takes this way out; 360 goes
    // through the corners.
    if (rotation == 0)
        return whole;
    const TransformGeometry turned { whole.topLeft(), whole.size(), rotation };
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    // The first corner sets all four bounds. Starting from the zeros above would stretch the box
    // to the origin of the board.
    bool first = true;
    for (const QPointF &corner : { QPointF(0, 0), QPointF(whole.width(), 0), QPointF(0, whole.height()),
             QPointF(whole.width(), whole.height()) }) {
        // For example, a 100 x 50 picture at (200, 100) turned by 180 degrees has corners at x 200
        // and 100 and y 100 and 50, so its box is (100, 50) with size 100 x 50.
        const QPointF point = turned.map(corner);
        const double px = twoDecimals(point.x());
        const double py = twoDecimals(point.y());
        left = first ? px : std::min(left, px);
        right = first ? px : std::max(right, px);
        top = first ? py : std::min(top, py);
        bottom = first ? py : std::max(bottom, py);
        first = false;
    }
    return QRectF(left, top, twoDecimals(right - left), twoDecimals(bottom - top));
}

QList<Guideline> build(const QList<BoardElement *> &elements, const BoardElement *selected)
{
    QList<Guideline> guides;
    for (const BoardElement *element : elements) {
        // The dragged element must not snap to its own lines. When selected is null, no picture is
        // left out for that reason.
        if (!element || element == selected || element->kind() != BoardElement::Kind::Picture)
            continue;
        const QRectF box
            = guideBox(element->x(), element->y(), element->width(), element->height(), element->rotation());
        using Kind = Guideline::Kind;
        const std::pair<Kind, double> lines[] = {
            { Kind::VerticalEdge, box.x() },
            { Kind::VerticalCenter, box.x() + box.width() / 2 },
            { Kind::VerticalEdge, box.x() + box.width() },
            { Kind::HorizontalEdge, box.y() },
            { Kind::HorizontalCenter, box.y() + box.height() / 2 },
            { Kind::HorizontalEdge, box.y() + box.height() },
        };
        // Halving or adding can bring a third decimal back, so the values are rounded once more.
        // These lines name no element; the rotation guide below does.
        for (const auto &[kind, value] : lines)
            guides.append(Guideline { kind, twoDecimals(value), 3, nullptr });
        if (!TransformMath::isRightAngle(element->rotation()))
            guides.append(Guideline { Kind::Rotation, twoDecimals(element->rotation()), 3, element });
    }
    return guides;
}

} // namespace BoardGuides
