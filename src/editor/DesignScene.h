#pragma once

#include <QGraphicsScene>
#include <QImage>

// The work area's scene: its rectangle is the design area, its background the board's colour with
// the background picture over it, so a rendering of the scene is the board itself.
class DesignScene final : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit DesignScene(QObject *parent = nullptr);

    quint32 backgroundColor() const { return m_color; }
    void setBackgroundColor(quint32 color);
    // The background picture, covering the whole area; a null picture shows the colour alone.
    void setBackgroundPicture(const QImage &picture);
    bool hasBackgroundPicture() const { return !m_picture.isNull(); }

signals:
    // A touch went down on an empty spot of the area (not on an element or a handle).
    void emptyTapped();

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    quint32 m_color = 0xFFFFFF;
    QImage m_picture;
    // The picture scaled once for the area's size, not at every drawing.
    QImage m_covering;
    QSizeF m_coveringFor;
};
