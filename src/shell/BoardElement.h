#pragma once

#include "ElementContent.h"
#include "platform/transform/TransformTarget.h"

#include <QGraphicsObject>
#include <QPointer>

// One element of the current board: a picture, a text or a voice record on the design area. Its
// position is its own top-left corner, about which it turns (clockwise, in degrees); its depth
// orders the elements, higher above lower. The elements belong to the board (Main's objects), not to
// the editor screen showing them: each screen takes them over and answers their touches.
class BoardElement : public QGraphicsObject, public TransformTarget
{
    Q_OBJECT

public:
    enum class Kind
    {
        Picture,
        Text,
        Voice
    };

    virtual Kind kind() const = 0;
    // The tag stores and the gallery use for the kind: "MyImage", "MyTextArea" or "MyAudio".
    QString typeTag() const;
    static QString typeTag(Kind kind);
    // What the element shows, with the fields of its kind filled.
    virtual ElementContent content() const = 0;

    double width() const { return m_size.width(); }
    double height() const { return m_size.height(); }
    QSizeF size() const { return m_size; }
    void setSize(const QSizeF &size);
    void setWidth(double width);
    void setHeight(double height);
    // Whether both sides were set (by the editor, a stored board or the handles) rather than taken
    // from the content.
    bool hasExplicitSize() const { return m_explicitWidth && m_explicitHeight; }

    double depth() const { return zValue(); }
    void setDepth(double depth) { setZValue(depth); }

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    // The handles make no element smaller than 20 x 20.
    QSizeF minimumSize() const override { return { 20, 20 }; }

    TransformGeometry transformGeometry() const override;
    void setTransformGeometry(const TransformGeometry &geometry) override;

    // The screen whose handlers answer this element; a new owner takes the element's signals over.
    QObject *owner() const { return m_owner; }
    void setOwner(QObject *owner);

    QRectF boundingRect() const override;

signals:
    // A touch went down on the element (at a design-area point).
    void pressed(const QPointF &scenePos);
    // The pointer that went down on the element moved, or came up.
    void dragged(const QPointF &scenePos);
    void released(const QPointF &scenePos);
    void doubleTapped();

protected:
    explicit BoardElement(QGraphicsItem *parent = nullptr);

    // The size the content gives, for the sides that were not set.
    void setNaturalSize(const QSizeF &size);

    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void applySize(const QSizeF &size);

    QSizeF m_size;
    bool m_explicitWidth = false;
    bool m_explicitHeight = false;
    QString m_name;
    QPointer<QObject> m_owner;
};
