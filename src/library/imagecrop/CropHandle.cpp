/*
 * Draws one corner square whose geometry is derived, through place(), from the stored corner,
 * offset and side, while hover and selection affect only the painted ring.
 */
#include "CropHandle.h"

#include "CropRules.h"

#include <QPainter>

CropHandle::CropHandle(const QPointF &offset, int dpiClass, QWidget *parent)
    : QWidget(parent), m_offset(offset), m_squareSize(CropRules::handleSide(dpiClass))
{
    place();
}

void CropHandle::setPosition(const QPointF &position)
{
    m_position = position;
    place();
}

void CropHandle::setSquareSize(qreal side)
{
    m_squareSize = side;
    place();
    update();
}

void CropHandle::setSelected(bool selected)
{
    // Hover is stored apart from selection, so deselecting a handle under the pointer leaves its
    // ring red.
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void CropHandle::place()
{
    setGeometry(CropRules::handleSquare(m_position, m_offset, m_squareSize));
}

void CropHandle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // fromRgb() ignores the alpha byte, so 0x33CC00 comes out opaque until the alpha is set.
    QColor fill = QColor::fromRgb(fillColor);
    fill.setAlphaF(fillAlpha);
    painter.fillRect(rect(), fill);

    // A one-pixel ring on whole pixels, the same at every scale.
    QColor border = QColor::fromRgb(m_over || m_selected ? borderOverColor : borderColor);
    // Only the red ring is translucent, blending with the fill painted before it; the black one
    // stays opaque.
    if (m_over || m_selected)
        border.setAlphaF(borderOverAlpha);
    const QList<QRect> ring = CropRules::ringOf(rect());
    for (const QRect &line : ring)
        painter.fillRect(line, border);
}

void CropHandle::enterEvent(QEnterEvent *event)
{
    m_over = true;
    update();
    QWidget::enterEvent(event);
}

void CropHandle::leaveEvent(QEvent *event)
{
    m_over = false;
    update();
    QWidget::leaveEvent(event);
}
