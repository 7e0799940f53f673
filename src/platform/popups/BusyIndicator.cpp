/*
 * Draws a wheel of fading spokes, turned by a timer that showEvent() starts and hideEvent() stops.
 * Each tick moves m_step on by one and asks for a repaint, and paintEvent() derives every spoke's
 * opacity from that step.
 */
#include "BusyIndicator.h"

#include "platform/device/DeviceScreen.h"

#include <QPainter>
#include <QTimer>

namespace {
constexpr int spokes = 12;
}

BusyIndicator::BusyIndicator(QWidget *parent) : QWidget(parent), m_timer(new QTimer(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Twelve steps of 80 ms make a full turn in 960 ms.
    m_timer->setInterval(80);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % spokes;
        update();
    });
}

void BusyIndicator::setColor(const QColor &colour)
{
    m_color = colour;
    update();
}

QSize BusyIndicator::sizeHint() const
{
    const int side = DeviceScreen::scaled(40);
    return { side, side };
}

void BusyIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    QPen pen(m_color, side / 10.0, Qt::SolidLine, Qt::RoundCap);
    for (int i = 0; i < spokes; ++i) {
        QColor colour = m_color;
        // Adding spokes keeps the remainder from going negative. At step 3, spoke 2 gives 11 and
        // is opaque, while spoke 3 gives 0 and is faintest, at 0.15.
        colour.setAlphaF(0.15f + 0.85f * float((i + spokes - m_step) % spokes) / (spokes - 1));
        pen.setColor(colour);
        painter.setPen(pen);
        painter.drawLine(QPointF(0, -side * 0.22), QPointF(0, -side * 0.42));
        painter.rotate(360.0 / spokes);
    }
}

void BusyIndicator::showEvent(QShowEvent *event)
{
    m_timer->start();
    QWidget::showEvent(event);
}

void BusyIndicator::hideEvent(QHideEvent *event)
{
    m_timer->stop();
    QWidget::hideEvent(event);
}
