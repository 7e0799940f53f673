/*
 * Draws a dashed ray that turns with its element: both end points are mapped from the element's
 * own coordinates, so its rotation is already in them.
 */
#include "RGuideLine.h"

#include <QPen>

RGuideLine::RGuideLine(QGraphicsItem *parent) : QGraphicsLineItem(parent)
{
    QPen pen(QColor(0xFB, 0x71, 0x85), 2, Qt::DashLine);
    pen.setCosmetic(true);
    setPen(pen);
}

void RGuideLine::update(const QGraphicsItem *element, const QGraphicsItem *group)
{
    const QRectF box = element->boundingRect();
    const QPointF centre(box.width() / 2, box.height() / 2);
    const QPointF edge(box.width(), box.height() / 2);
    setLine(QLineF(group->mapFromItem(element, centre), group->mapFromItem(element, edge)));
}
