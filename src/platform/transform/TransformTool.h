#pragma once

#include "Guideline.h"
#include "TransformMath.h"

#include <QGraphicsObject>
#include <QPointer>

#include <memory>
#include <optional>

class HandleControl;
class TransformTarget;
class TransformToolSkin;

// The transform-handle control: attached to one item, its frame follows the item's box, and its
// handles move the item, turn it about its centre and resize it from a corner (freely or keeping its
// shape), within bounds and snapping to guidelines. Every drag is one action with a start, steps
// that change the item at once, and a finish; while a guideline is active the control sends notices.
class TransformTool : public QGraphicsObject
{
    Q_OBJECT

public:
    enum class DragKind
    {
        Move,
        Resize,
        Rotate
    };
    Q_ENUM(DragKind)

    explicit TransformTool(QGraphicsItem *parent = nullptr);
    ~TransformTool() override;

    TransformToolSkin *skin() const { return m_skin.get(); }
    void setSkin(std::unique_ptr<TransformToolSkin> skin);

    // Attaches the control to item, which must be a TransformTarget; null detaches it.
    void attach(QGraphicsObject *item);
    QGraphicsObject *targetItem() const { return m_item; }
    TransformTarget *target() const;

    QRectF bounds() const { return m_bounds; }
    void setBounds(const QRectF &bounds) { m_bounds = bounds; }
    const QList<Guideline> &guidelines() const { return m_guides; }
    void setGuidelines(const QList<Guideline> &guides) { m_guides = guides; }

    // The drags. A move can start from any press (the one that selected the item); the others start
    // from their handles. dragTo() is one step, finishDrag() ends the drag.
    void startMove(const QPointF &scenePos);
    void startRotate(const QPointF &scenePos, HandleControl *handle = nullptr);
    void startResize(TransformMath::Corner corner, bool proportional, const QPointF &scenePos,
        HandleControl *handle = nullptr);
    void dragTo(const QPointF &scenePos);
    void finishDrag();

    // A press on the attached item through the move control: reported, then the move starts.
    void pressTarget(const QPointF &scenePos);
    void doubleClickTarget();
    // Follows the attached item's geometry.
    void refresh();

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The skin tells the control of each part it makes and takes away.
    virtual void partAdded(const QString &name, HandleControl *part);
    virtual void partRemoved(const QString &name, HandleControl *part);

signals:
    // A guideline notice: the kind of drag and what snapped, or none once nothing does any more.
    void guidelineNotice(TransformTool::DragKind kind, const std::optional<ActiveGuides> &active);
    void targetPressed(const QPointF &scenePos);
    void targetDoubleClicked();
    void dragFinished(TransformTool::DragKind kind);

private:
    struct Drag
    {
        DragKind kind = DragKind::Move;
        TransformGeometry start;
        QPointF startPointer;
        TransformMath::Corner corner = TransformMath::Corner::BottomRight;
        bool proportional = false;
        QPointer<HandleControl> handle;
        bool guideActive = false;
    };

    void begin(DragKind kind, const QPointF &scenePos, HandleControl *handle);
    void setHandleStates(const QString &dragged, const QString &anchor);
    HandleControl *anchorOf(const Drag &drag) const;
    void layoutParts(const QSizeF &size, double rotation);

    std::unique_ptr<TransformToolSkin> m_skin;
    QPointer<QGraphicsObject> m_item;
    QRectF m_bounds;
    QList<Guideline> m_guides;
    std::optional<Drag> m_drag;
    QSizeF m_size;
};
