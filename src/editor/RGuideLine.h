#pragma once

#include <QGraphicsLineItem>

class QGraphicsItem;

// A rotation ray: from an element's centre along its own horizontal axis to the middle of its right
// edge, drawn while a turn snaps to the angle of other pictures.
class RGuideLine final : public QGraphicsLineItem
{
public:
    explicit RGuideLine(QGraphicsItem *parent = nullptr);

    // Sets the ray for element, in the coordinates of group (the item that will hold the line).
    void update(const QGraphicsItem *element, const QGraphicsItem *group);

    using QGraphicsLineItem::update;
};
