#include "PaletteSwatchRenderer.h"

#include "platform/text/ColorText.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// One pixel of outline around the swatch rectangle, so that neighbouring swatches never touch.
constexpr int OutlineMargin = 1;

} // namespace

PaletteSwatchRenderer::PaletteSwatchRenderer(quint32 color, const QSize &swatchSize, QWidget *parent)
    : QWidget(parent), m_color(color & 0xFFFFFF), m_swatchSize(swatchSize)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFixedSize(swatchSize + QSize(2 * OutlineMargin, 2 * OutlineMargin));
    setAccessibleName(ColorText::toHexText(m_color));
    setCursor(Qt::PointingHandCursor);
}

QRect PaletteSwatchRenderer::swatchRect() const
{
    return QRect(QPoint(OutlineMargin, OutlineMargin), m_swatchSize);
}

PaletteSwatchRenderer::State PaletteSwatchRenderer::state() const
{
    if (m_hovered)
        return State::Hovered;
    return m_selected ? State::Selected : State::Normal;
}

void PaletteSwatchRenderer::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void PaletteSwatchRenderer::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    update();
}

void PaletteSwatchRenderer::clearHover()
{
    m_pressed = false;
    setHovered(false);
}

int PaletteSwatchRenderer::outlineAlpha() const
{
    // Only the hover shows: a selected swatch looks like any other, the preview shows the choice.
    return state() == State::Hovered ? 255 : 90;
}

void PaletteSwatchRenderer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect swatch = swatchRect();
    painter.fillRect(swatch, QColor::fromRgb(m_color));
    // A light stroke reads on the dark panel and on the darkest swatches alike.
    QColor outline(Qt::white);
    outline.setAlpha(outlineAlpha());
    const int weight = state() == State::Hovered ? 2 : 1;
    painter.setPen(QPen(outline, weight, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const qreal inset = weight / 2.0;
    painter.drawRect(QRectF(swatch).adjusted(inset, inset, -inset, -inset));
}

void PaletteSwatchRenderer::mouseMoveEvent(QMouseEvent *event)
{
    // Tracked moves only: during a press the swatch that took the touch gets the moves.
    if (event->buttons() == Qt::NoButton && !m_hovered) {
        setHovered(true);
        emit previewed(m_color);
    }
    event->accept();
}

void PaletteSwatchRenderer::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (!m_pressed)
        setHovered(false);
}

void PaletteSwatchRenderer::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A finger has no hover: landing on the swatch previews it as the pointer entering would.
    m_pressed = true;
    setHovered(true);
    emit previewed(m_color);
    event->accept();
}

void PaletteSwatchRenderer::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        event->ignore();
        return;
    }
    m_pressed = false;
    event->accept();
    const bool inside = rect().contains(event->position().toPoint());
    setHovered(inside && underMouse());
    if (inside)
        emit tapped(m_color);
}
