/*
 * Runs the drags of the attached item and keeps the frame and handles laid over it. A drag begins
 * with a snapshot of the item's geometry; each step passes that snapshot and the pointer to
 * TransformMath, writes the result to the item and then reads the item back through refresh(). The
 * item therefore holds the true geometry, and the tool only mirrors it. Changes made elsewhere
 * arrive through the item's signals. Finishing clears the drag, resets the handles and sends the
 * closing signals.
 */
#include "TransformTool.h"

#include "HandleControl.h"
#include "TransformTarget.h"
#include "TransformToolSkin.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

TransformTool::TransformTool(QGraphicsItem *parent) : QGraphicsObject(parent)
{
    setFlag(QGraphicsItem::ItemHasNoContents, false);
    // Presses are taken by the child handles, not by the frame.
    setAcceptedMouseButtons(Qt::NoButton);
    // Virtual calls made during construction reach this class's own partAdded(), not a subclass's.
    setSkin(std::make_unique<TransformToolSkin>());
    // attach() and refresh() leave visibility alone, so showing the tool is up to its owner.
    hide();
}

TransformTool::~TransformTool()
{
    // Done before the base destructor deletes the child items that are left.
    if (m_skin)
        m_skin->detach(this);
}

// The skin must not be null, as its initial side is read at once. The frame takes that side until
// the next refresh() reads the attached item's size again.
void TransformTool::setSkin(std::unique_ptr<TransformToolSkin> skin)
{
    if (m_skin)
        m_skin->detach(this);
    m_skin = std::move(skin);
    m_size = QSizeF(m_skin->initialSide(), m_skin->initialSide());
    m_skin->attach(this);
    layoutParts(m_size, rotation());
}

void TransformTool::partAdded(const QString &, HandleControl *)
{ }

void TransformTool::partRemoved(const QString &, HandleControl *)
{ }

TransformTarget *TransformTool::target() const
{
    // Gives null both when nothing is attached and when the item has been deleted, since m_item is
    // a QPointer that clears itself.
    return dynamic_cast<TransformTarget *>(m_item.data());
}

void TransformTool::attach(QGraphicsObject *item)
{
    if (m_item == item)
        return;
    // The running drag must end while m_item is still the old item, so that any correction goes to
    // that one.
    if (m_drag)
        finishDrag();
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
    // An item that is no TransformTarget counts as null and simply detaches.
    m_item = dynamic_cast<TransformTarget *>(item) ? item : nullptr;
    if (m_item) {
        for (auto signal :
            { &QGraphicsObject::xChanged, &QGraphicsObject::yChanged, &QGraphicsObject::rotationChanged,
                &QGraphicsObject::widthChanged, &QGraphicsObject::heightChanged })
            connect(m_item, signal, this, &TransformTool::refresh);
        // By the time an item says it goes, m_item is already null: only the drag is left to end.
        connect(m_item, &QObject::destroyed, this, &TransformTool::finishDrag);
    }
    refresh();
}

void TransformTool::refresh()
{
    TransformTarget *attached = target();
    if (!attached)
        return;
    const TransformGeometry geometry = attached->transformGeometry();
    // boundingRect() depends on m_size, so the scene has to be told before it changes.
    prepareGeometryChange();
    m_size = geometry.size;
    setPos(geometry.pos);
    setRotation(geometry.rotation);
    layoutParts(geometry.size, geometry.rotation);
    update();
}

void TransformTool::layoutParts(const QSizeF &size, double rotation)
{
    if (!m_skin)
        return;
    if (HandleControl *move = m_skin->moveControl()) {
        move->setPos(0, 0);
        move->setBox(size);
    }
    using TransformMath::Corner;
    const std::pair<HandleControl *, Corner> corners[] = {
        { m_skin->topLeftControl(), Corner::TopLeft },
        { m_skin->rotateControl(), Corner::TopRight },
        { m_skin->deleteButton(), Corner::BottomLeft },
        { m_skin->bottomRightControl(), Corner::BottomRight },
    };
    // A skin may lack some of the parts; those are skipped.
    for (const auto &[handle, corner] : corners) {
        if (!handle)
            continue;
        handle->setPos(TransformMath::handleCentre(corner, size, handle->side(), rotation));
        // The handle pictures stay upright whatever the item's angle.
        handle->setRotation(-rotation);
    }
}

void TransformTool::begin(DragKind kind, const QPointF &scenePos, HandleControl *handle)
{
    TransformTarget *attached = target();
    if (!attached)
        return;
    // A drag still running is finished first, so its dragFinished() is sent before the new one
    // begins.
    if (m_drag)
        finishDrag();
    Drag drag;
    drag.kind = kind;
    // Every step starts from this snapshot rather than from the step before, so snaps and rounding
    // do not add up.
    drag.start = attached->transformGeometry();
    drag.startPointer = scenePos;
    drag.handle = handle;
    m_drag = drag;
}

void TransformTool::startMove(const QPointF &scenePos)
{
    begin(DragKind::Move, scenePos, m_skin ? m_skin->moveControl() : nullptr);
    setHandleStates(u"controlActive"_s, QString());
}

void TransformTool::startRotate(const QPointF &scenePos, HandleControl *handle)
{
    begin(DragKind::Rotate, scenePos, handle);
    setHandleStates(u"controlActive"_s, QString());
}

void TransformTool::startResize(
    TransformMath::Corner corner, bool proportional, const QPointF &scenePos, HandleControl *handle)
{
    begin(DragKind::Resize, scenePos, handle);
    // begin() starts nothing without a target, and the corner would then have nowhere to go.
    if (!m_drag)
        return;
    m_drag->corner = corner;
    m_drag->proportional = proportional;
    setHandleStates(u"controlActive"_s, u"anchorActive"_s);
}

HandleControl *TransformTool::anchorOf(const Drag &drag) const
{
    if (drag.kind != DragKind::Resize)
        return nullptr;
    // The control at the opposite corner, where the skin has one.
    switch (drag.corner) {
    case TransformMath::Corner::TopLeft:
        return m_skin->bottomRightControl();
    case TransformMath::Corner::BottomRight:
        return m_skin->topLeftControl();
    // The other two corners hold the rotate handle and the delete button, which are not marked as
    // anchors.
    default:
        return nullptr;
    }
}

void TransformTool::setHandleStates(const QString &dragged, const QString &anchor)
{
    if (!m_drag)
        return;
    if (m_drag->handle)
        m_drag->handle->setSkinState(dragged);
    // An empty anchor state leaves the opposite control as it is.
    if (HandleControl *fixed = anchorOf(*m_drag); fixed && !anchor.isEmpty())
        fixed->setSkinState(anchor);
}

void TransformTool::dragTo(const QPointF &scenePos)
{
    TransformTarget *attached = target();
    // Moves that arrive without a drag or after the item is gone are dropped.
    if (!m_drag || !attached)
        return;
    const Drag &drag = *m_drag;
    TransformStep step;
    switch (drag.kind) {
    case DragKind::Move:
        step = TransformMath::move(drag.start, scenePos - drag.startPointer, m_guides, m_bounds);
        break;
    case DragKind::Rotate:
        step = TransformMath::rotate(drag.start, drag.startPointer, scenePos, m_guides);
        break;
    case DragKind::Resize:
        step = TransformMath::resize(drag.start, drag.corner, drag.proportional, scenePos - drag.startPointer,
            attached->minimumSize(), m_guides);
        break;
    }
    attached->setTransformGeometry(step.geometry);
    refresh();
    const bool active = !step.active.isEmpty();
    // One last empty notice goes out when the guidelines are left, so listeners can clear their
    // display. Steps that are active, active, none, none send three notices.
    if (active || m_drag->guideActive)
        emit guidelineNotice(drag.kind, step.active);
    m_drag->guideActive = active;
}

void TransformTool::finishDrag()
{
    if (!m_drag)
        return;
    // The drag is copied and cleared before anything else happens, so a nested call returns at
    // once and slots see no drag in progress.
    const Drag drag = *m_drag;
    m_drag.reset();
    TransformTarget *attached = target();
    // A resize or a turn that leaves the box partly outside moves the item back in.
    if (attached && drag.kind != DragKind::Move) {
        TransformGeometry geometry = attached->transformGeometry();
        const QPointF shift = TransformMath::shiftInside(geometry.box(), m_bounds);
        if (!shift.isNull()) {
            geometry.pos += shift;
            attached->setTransformGeometry(geometry);
            refresh();
        }
    }
    // Resetting all four covers both the dragged handle and its anchor. The delete button uses
    // other states and is left out.
    for (HandleControl *part : { m_skin->moveControl(), m_skin->rotateControl(), m_skin->topLeftControl(),
             m_skin->bottomRightControl() }) {
        if (part)
            part->setSkinState(u"normal"_s);
    }
    // A guideline still active at the end gets its closing notice before dragFinished().
    if (drag.guideActive)
        emit guidelineNotice(drag.kind, std::nullopt);
    emit dragFinished(drag.kind);
}

void TransformTool::pressTarget(const QPointF &scenePos)
{
    // The owner hears of the touch first (it may bring the item to the front), then the move begins.
    emit targetPressed(scenePos);
    // The target is looked up only now, so if a slot attached another item, that one is moved.
    startMove(scenePos);
}

void TransformTool::doubleClickTarget()
{
    emit targetDoubleClicked();
}

QRectF TransformTool::boundingRect() const
{
    // The margin makes room for the half of the outline that falls outside the frame.
    return QRectF(QPointF(0, 0), m_size).adjusted(-3, -3, 3, 3);
}

void TransformTool::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF frame(QPointF(0, 0), m_size);
    QPen shade(QColor(0, 0, 0, 110), 3);
    // A cosmetic pen keeps its width at any view scale. This wide translucent line lies beneath
    // the dashed one and shows through its gaps.
    shade.setCosmetic(true);
    painter->setPen(shade);
    painter->drawRect(frame);
    QPen line(QColor(0x14, 0xB8, 0xA6), 1.5, Qt::DashLine);
    line.setCosmetic(true);
    painter->setPen(line);
    painter->drawRect(frame);
}
