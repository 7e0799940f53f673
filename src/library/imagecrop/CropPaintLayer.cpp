/*
 * Collects freehand strokes in an off-screen image the size of the widget and shows that image
 * half transparent. start() has to come first, because strokes are ignored while there is no
 * image. beginStroke() and extendStroke() then draw into it through drawSegment(), which also
 * tracks the painted area, and paintEvent() copies the part that needs repainting to the screen.
 */
#include "CropPaintLayer.h"

#include <QPaintEvent>
#include <QPainter>

CropPaintLayer::CropPaintLayer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("con"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CropPaintLayer::start()
{
    m_mask = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    m_mask.fill(Qt::transparent);
    m_paintBounds = QRectF();
    m_painted = false;
    m_stroking = false;
    update();
}

void CropPaintLayer::clear()
{
    m_mask = QImage();
    m_paintBounds = QRectF();
    m_painted = false;
    m_stroking = false;
    update();
}

void CropPaintLayer::beginStroke(const QPointF &at, qreal width, const QColor &color, bool erase)
{
    if (m_mask.isNull())
        return;
    m_stroking = true;
    m_erasing = erase;
    m_width = width;
    m_color = color;
    m_last = at;
    // A touch that does not move leaves a dot.
    drawSegment(at, at);
}

void CropPaintLayer::extendStroke(const QPointF &to)
{
    // start() and clear() also end a stroke, so a move arriving after clear() stops here and does
    // not paint on a null image.
    if (!m_stroking)
        return;
    drawSegment(m_last, to);
    m_last = to;
}

void CropPaintLayer::endStroke()
{
    m_stroking = false;
}

QRect CropPaintLayer::paintBounds() const
{
    return m_paintBounds.toAlignedRect().intersected(m_mask.rect());
}

void CropPaintLayer::drawSegment(const QPointF &from, const QPointF &to)
{
    QPainter painter(&m_mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(
        m_erasing ? QColor(Qt::transparent) : m_color, m_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setCompositionMode(
        m_erasing ? QPainter::CompositionMode_Clear : QPainter::CompositionMode_SourceOver);
    if (from == to)
        painter.drawPoint(from);
    else
        painter.drawLine(from, to);
    painter.end();
    const qreal half = m_width / 2;
    // From (30, 10) to (10, 10) at width 8 this gives x from 6 to 34 and y from 6 to 14;
    // normalized() is what makes a leftward or upward stroke work.
    const QRectF touched = QRectF(from, to).normalized().adjusted(-half, -half, half, half);
    // Erasing leaves the bounds as they were, so they can be larger than the paint that remains.
    if (!m_erasing) {
        m_paintBounds = m_paintBounds.isNull() ? touched : m_paintBounds.united(touched);
        m_painted = true;
    }
    update(touched.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void CropPaintLayer::paintEvent(QPaintEvent *event)
{
    if (m_mask.isNull())
        return;
    QPainter painter(this);
    painter.setOpacity(shownAlpha);
    painter.drawImage(event->rect(), m_mask, event->rect());
}
