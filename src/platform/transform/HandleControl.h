#pragma once

#include <QGraphicsObject>

#include <memory>

class HandleSkin;
class TransformTool;

// One handle of the transform-handle control: the move control over the whole box, a corner that
// resizes, the rotate handle, or a button (the delete button). It turns the touches it takes into
// the control's drags.
class HandleControl final : public QGraphicsObject
{
    Q_OBJECT

public:
    enum class Role
    {
        Move,
        Rotate,
        ResizeTopLeft,
        ResizeTopRight,
        ResizeBottomLeft,
        ResizeBottomRight,
        Button
    };

    HandleControl(Role role, TransformTool *tool);
    ~HandleControl() override;

    Role role() const { return m_role; }
    // Whether a corner resize keeps the shape of the item.
    bool proportional() const { return m_proportional; }
    void setProportional(bool proportional) { m_proportional = proportional; }

    HandleSkin *skin() const { return m_skin.get(); }
    void setSkin(std::unique_ptr<HandleSkin> skin);
    void setSkinState(const QString &state);

    // The side of the square a handle occupies; the move control covers the box instead.
    qreal side() const { return m_side; }
    void setSide(qreal side);
    void setBox(const QSizeF &box);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    // A button handle was tapped.
    void clicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    Role m_role;
    TransformTool *m_tool;
    std::unique_ptr<HandleSkin> m_skin;
    qreal m_side = 40;
    QSizeF m_box;
    bool m_proportional = false;
    bool m_pressed = false;
};
