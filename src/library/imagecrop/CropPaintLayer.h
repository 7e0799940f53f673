#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>

// The painting over the picture in the crop editor's painted mode. Paint strokes and erase strokes
// go into one mask at full opacity, which saving uses; the layer shows the mask at half opacity over
// the picture. Strokes have round ends and joints; an erase stroke clears whatever paint it passes.
class CropPaintLayer final : public QWidget
{
    Q_OBJECT

public:
    static constexpr qreal shownAlpha = 0.5;

    explicit CropPaintLayer(QWidget *parent);

    // A new, empty painting of the layer's size; clear() leaves no painting at all.
    void start();
    void clear();
    bool isStarted() const { return !m_mask.isNull(); }

    // Strokes, in the layer's (the screen's) coordinates.
    void beginStroke(const QPointF &at, qreal width, const QColor &color, bool erase);
    void extendStroke(const QPointF &to);
    void endStroke();
    bool isStroking() const { return m_stroking; }

    // The strokes at full opacity.
    const QImage &mask() const { return m_mask; }
    // Whether a paint stroke has been made since the painting started (erased or not).
    bool hasPaint() const { return m_painted; }
    // The bounding rectangle of the paint strokes, their width included, in whole pixels of the layer.
    QRect paintBounds() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawSegment(const QPointF &from, const QPointF &to);

    QImage m_mask;
    QRectF m_paintBounds;
    bool m_painted = false;
    bool m_stroking = false;
    bool m_erasing = false;
    qreal m_width = 0;
    QColor m_color;
    QPointF m_last;
};
