/*
 * Turns the mouse events of one handle into calls on the tool. A press picks the kind of drag from
 * the role, and the moves and the release that follow are passed on; the drag itself lives in the
 * tool, in scene coordinates. Button handles take no part in drags: they keep their own pressed
 * flag and end in clicked(). The skin draws the handle and holds its visual state.
 */
#include "HandleControl.h"

#include "HandleSkin.h"
#include "TransformTarget.h"
#include "TransformTool.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

HandleControl::HandleControl(Role role, TransformTool *tool)
    : QGraphicsObject(tool), m_role(role), m_tool(tool)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(false);
}

HandleControl::~HandleControl() = default;

void HandleControl::setSkin(std::unique_ptr<HandleSkin> skin)
{
    m_skin = std::move(skin);
    update();
}

void HandleControl::setSkinState(const QString &state)
{
    // Move events of a button come here at every step, so an unchanged state costs no repaint.
    if (m_skin && m_skin->currentState() != state) {
        m_skin->setCurrentState(state);
        update();
    }
}

void HandleControl::setSide(qreal side)
{
    // The scene must hear of the change while boundingRect() still gives the old square. The
    // handle's position also depends on its side, and only the tool's layoutParts() sets that.
    prepareGeometryChange();
    m_side = side;
}

void HandleControl::setBox(const QSizeF &box)
{
    if (m_box == box)
        return;
    prepareGeometryChange();
    m_box = box;
}

QRectF HandleControl::boundingRect() const
{
    if (m_role == Role::Move)
        return QRectF(QPointF(0, 0), m_box);
    // The square is centred on the handle's position: a side of 40 spans -20 to 20.
    return QRectF(-m_side / 2, -m_side / 2, m_side, m_side);
}

void HandleControl::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_skin && m_role != Role::Move)
        m_skin->paint(*painter, *this);
}

void HandleControl::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF scene = event->scenePos();
    switch (m_role) {
    case Role::Move:
        // A control of the item itself (a voice element's play button) takes its own touches.
        if (TransformTarget *target = m_tool->target(); target && m_tool->targetItem()
            && target->ownsPressAt(m_tool->targetItem()->mapFromScene(scene))) {
            // An ignored press makes this control no mouse grabber, so no move or release follows
            // and the scene offers the press to the items below.
            event->ignore();
            return;
        }
        m_tool->pressTarget(scene);
        break;
    case Role::Rotate:
        m_tool->startRotate(scene, this);
        break;
    case Role::ResizeTopLeft:
        m_tool->startResize(TransformMath::Corner::TopLeft, m_proportional, scene, this);
        break;
    case Role::ResizeTopRight:
        m_tool->startResize(TransformMath::Corner::TopRight, m_proportional, scene, this);
        break;
    case Role::ResizeBottomLeft:
        m_tool->startResize(TransformMath::Corner::BottomLeft, m_proportional, scene, this);
        break;
    case Role::ResizeBottomRight:
        m_tool->startResize(TransformMath::Corner::BottomRight, m_proportional, scene, this);
        break;
    case Role::Button:
        m_pressed = true;
        setSkinState(u"down"_s);
        break;
    }
    event->accept();
}

void HandleControl::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_role == Role::Button) {
        // m_pressed stays set until the release, so sliding off the button shows "up" and sliding
        // back shows "down" again.
        const bool inside = boundingRect().contains(event->pos());
        setSkinState(m_pressed && inside ? u"down"_s : u"up"_s);
        return;
    }
    m_tool->dragTo(event->scenePos());
}

void HandleControl::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_role == Role::Button) {
        const bool tapped = m_pressed && boundingRect().contains(event->pos());
        // The flag and the skin are reset before clicked() goes out, so a slot finds the button at
        // rest.
        m_pressed = false;
        setSkinState(u"up"_s);
        if (tapped)
            emit clicked();
        return;
    }
    m_tool->finishDrag();
}

void HandleControl::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // Qt sends this event in place of the second press, so the press has to be handled here for a
    // drag to start. Its accepted flag then tells whether the item kept the point for itself.
    mousePressEvent(event);
    if (m_role == Role::Move && event->isAccepted())
        m_tool->doubleClickTarget();
}
