#pragma once

#include "CropRules.h"

#include <QString>
#include <QWidget>

#include <optional>

class CropHandle;
class QMouseEvent;

// An overlay that frames a crop rectangle over an area: it dims the area outside the rectangle,
// moves the rectangle when it is dragged from inside and resizes it from its four corner handles,
// within a smallest and a largest size. Its owner sets its size (the area) and the rectangle, and
// follows cropChanged(). Every drag is one action with a start, steps that each add the pointer's
// change since the step before, and a finish; a drag whose pointer is lost is aborted.
class CropBox final : public QWidget
{
    Q_OBJECT

public:
    // The name of cropChanged() where the change is told as an event.
    static inline const QString EVENT_CHANGED = QStringLiteral("crop.changed");

    // The handles' squares take the side of dpiClass.
    CropBox(int dpiClass, QWidget *parent);
    ~CropBox() override;

    // The crop rectangle. Each write stores the value as it is and announces the change, also when
    // the value stays the same.
    qreal cropX() const { return m_cropX; }
    void setCropX(qreal x);
    qreal cropY() const { return m_cropY; }
    void setCropY(qreal y);
    qreal cropWidth() const { return m_cropWidth; }
    void setCropWidth(qreal width);
    qreal cropHeight() const { return m_cropHeight; }
    void setCropHeight(qreal height);
    QRectF cropRect() const;

    // The smallest and largest size a resize may give (a largest of 0 is no limit); read at each
    // resize, and writing them announces nothing.
    int cropMinWidth() const { return m_limits.minWidth; }
    void setCropMinWidth(int width) { m_limits.minWidth = width; }
    int cropMinHeight() const { return m_limits.minHeight; }
    void setCropMinHeight(int height) { m_limits.minHeight = height; }
    int cropMaxWidth() const { return m_limits.maxWidth; }
    void setCropMaxWidth(int width) { m_limits.maxWidth = width; }
    int cropMaxHeight() const { return m_limits.maxHeight; }
    void setCropMaxHeight(int height) { m_limits.maxHeight = height; }

    // The side of the four handle squares.
    qreal handleSize() const { return m_handleSize; }
    void setHandleSize(qreal side);

    CropHandle *handleNw() const { return m_handleNw; }
    CropHandle *handleNe() const { return m_handleNe; }
    CropHandle *handleSw() const { return m_handleSw; }
    CropHandle *handleSe() const { return m_handleSe; }

    // The drag under way: the handle being dragged, or the rectangle being moved.
    CropHandle *activeHandle() const;
    bool isMoving() const;

    // Puts each handle at its corner of the rectangle, announces the change and redraws.
    void moveHandles();
    // Takes the rectangle when a resize to it is accepted (CropRules::acceptsResize) and tells
    // whether it was.
    bool resizeCrop(qreal x, qreal y, qreal width, qreal height);

signals:
    // The rectangle changed, or one of its values was written.
    void cropChanged();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Drag
    {
        // The handle being dragged; none while the rectangle moves.
        CropHandle *handle = nullptr;
        Qt::MouseButton button = Qt::LeftButton;
        // The pointer where the last step (or the press) left it, in the box's coordinates.
        QPointF lastPointer;
    };

    // A press that may start a drag, from the box itself or from handle; true when it was taken.
    bool press(QMouseEvent *event, CropHandle *handle);
    void startDrag(CropHandle *handle, Qt::MouseButton button, const QPointF &pointer);
    void updateDrag(const QPointF &pointer);
    void finishDrag();
    void abortDrag();
    // Whether the drag's button is no longer held, so its release never reached the box.
    bool pointerLost(const QMouseEvent *event) const;
    QPointF pointerOf(const QMouseEvent *event) const;
    CropRules::Corner cornerOf(const CropHandle *handle) const;

    qreal m_cropX = -1;
    qreal m_cropY = -1;
    qreal m_cropWidth = 0;
    qreal m_cropHeight = 0;
    CropRules::Limits m_limits;
    qreal m_handleSize;
    CropHandle *m_handleNw;
    CropHandle *m_handleNe;
    CropHandle *m_handleSw;
    CropHandle *m_handleSe;
    std::optional<Drag> m_drag;
};
