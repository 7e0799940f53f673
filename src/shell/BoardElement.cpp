/*
 * Holds an element's size and owner and turns mouse events into signals carrying scene points.
 * Every size change ends in applySize, the one place that updates the geometry and reports it. Two
 * flags remember which sides were set explicitly, and setNaturalSize leaves those sides alone.
 */
#include "BoardElement.h"

#include <QGraphicsSceneMouseEvent>

using namespace Qt::Literals::StringLiterals;

BoardElement::BoardElement(QGraphicsItem *parent) : QGraphicsObject(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

QString BoardElement::typeTag() const
{
    return typeTag(kind());
}

QString BoardElement::typeTag(Kind kind)
{
    switch (kind) {
    case Kind::Picture:
        return u"MyImage"_s;
    case Kind::Text:
        return u"MyTextArea"_s;
    case Kind::Voice:
        return u"MyAudio"_s;
    }
    return QString();
}

void BoardElement::setSize(const QSizeF &size)
{
    m_explicitWidth = true;
    m_explicitHeight = true;
    applySize(size);
}

void BoardElement::setWidth(double width)
{
    m_explicitWidth = true;
    applySize(QSizeF(width, m_size.height()));
}

void BoardElement::setHeight(double height)
{
    m_explicitHeight = true;
    applySize(QSizeF(m_size.width(), height));
}

// With only the width set, to 100, a natural size of 60 x 40 gives 100 x 40.
void BoardElement::setNaturalSize(const QSizeF &size)
{
    applySize(QSizeF(
        m_explicitWidth ? m_size.width() : size.width(), m_explicitHeight ? m_size.height() : size.height()));
}

void BoardElement::applySize(const QSizeF &size)
{
    if (m_size == size)
        return;
    const QSizeF old = m_size;
    // The scene must hear of the change while boundingRect still returns the old size, or its
    // index goes stale. The signals follow the assignment, so slots read the new size.
    prepareGeometryChange();
    m_size = size;
    if (old.width() != size.width())
        emit widthChanged();
    if (old.height() != size.height())
        emit heightChanged();
    update();
}

TransformGeometry BoardElement::transformGeometry() const
{
    return TransformGeometry { pos(), m_size, rotation() };
}

// Going through setSize marks both sides as explicit, so later content changes no longer resize
// the element.
void BoardElement::setTransformGeometry(const TransformGeometry &geometry)
{
    setSize(geometry.size);
    setRotation(geometry.rotation);
    setPos(geometry.pos);
}

// Drops every connection from this element to the old owner but makes none to the new one, which
// must connect itself. Setting the same owner again keeps its connections.
void BoardElement::setOwner(QObject *owner)
{
    if (m_owner == owner)
        return;
    // Only the screen that holds the element answers its touches from now on.
    if (m_owner)
        disconnect(this, nullptr, m_owner, nullptr);
    m_owner = owner;
}

QRectF BoardElement::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

void BoardElement::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepting the press makes this item the mouse grabber, so the moves and the release come
    // here too.
    event->accept();
    emit pressed(event->scenePos());
}

void BoardElement::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    emit dragged(event->scenePos());
}

void BoardElement::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    emit released(event->scenePos());
}

void BoardElement::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // A double tap is also a touch: it selects and may start a move like the first one.
    mousePressEvent(event);
    emit doubleTapped();
}
