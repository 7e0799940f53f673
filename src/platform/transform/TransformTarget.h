#pragma once

#include "TransformMath.h"

#include <QPointF>
#include <QSizeF>

// What the transform-handle control needs of the item it is attached to.
class TransformTarget
{
public:
    virtual ~TransformTarget() = default;

    virtual TransformGeometry transformGeometry() const = 0;
    virtual void setTransformGeometry(const TransformGeometry &geometry) = 0;
    // The handles never make the item smaller than this.
    virtual QSizeF minimumSize() const = 0;
    // A press at this point of the item (its own coordinates) belongs to a control of the item itself
    // and starts no move.
    virtual bool ownsPressAt(const QPointF &) const { return false; }
};
