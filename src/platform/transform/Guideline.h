#pragma once

#include <QList>

#include <optional>

class QGraphicsItem;

// A line or an angle that a dragged box snaps to.
struct Guideline
{
    enum class Kind
    {
        Vertical, // an x position that any of the box's x positions snaps to
        Horizontal, // a y position that any of the box's y positions snaps to
        VerticalEdge, // an x position that only the box's left and right edges snap to
        VerticalCenter, // an x position that only the box's centre snaps to
        HorizontalEdge, // a y position that only the box's top and bottom edges snap to
        HorizontalCenter, // a y position that only the box's centre snaps to
        Rotation, // an angle in degrees that the rotation snaps to
    };

    Kind kind = Kind::Vertical;
    double value = 0;
    double tolerance = 3;
    // For a rotation guideline: the item whose angle it is.
    const QGraphicsItem *item = nullptr;

    bool isVertical() const
    {
        return kind == Kind::Vertical || kind == Kind::VerticalEdge || kind == Kind::VerticalCenter;
    }
    bool isHorizontal() const
    {
        return kind == Kind::Horizontal || kind == Kind::HorizontalEdge || kind == Kind::HorizontalCenter;
    }
    bool operator==(const Guideline &other) const = default;
};

// The guidelines a drag step snapped to: at most one of each direction and one angle, and every
// guideline on which the box or the angle lies exactly.
struct ActiveGuides
{
    std::optional<Guideline> vertical;
    std::optional<Guideline> horizontal;
    std::optional<Guideline> rotation;
    QList<Guideline> exact;

    bool isEmpty() const { return !vertical && !horizontal && !rotation; }
};
