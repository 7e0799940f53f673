/*
 * Paints a rounded panel with a vertical gradient and a translucent outline, filling the widget up
 * to a one pixel inset.
 */
#include "MyBorderSkin.h"

#include "platform/device/DeviceScreen.h"

#include <QLinearGradient>
#include <QPainter>

MyBorderSkin::MyBorderSkin(QWidget *host) : ContainerSkin(host)
{ }

void MyBorderSkin::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the outer half of an outline up to 2 wide.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = DeviceScreen::scaled(18);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, QColor(0x1E, 0x29, 0x3B));
    fill.setColorAt(1, QColor(0x0F, 0x17, 0x2A));
    painter.setBrush(fill);
    // Scaling down never makes the outline thinner than 1.
    painter.setPen(QPen(QColor(0x14, 0xB8, 0xA6, 110), qMax(1, DeviceScreen::scaled(1.5))));
    painter.drawRoundedRect(box, radius, radius);
}
