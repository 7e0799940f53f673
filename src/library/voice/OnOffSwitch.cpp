/*
 * Draws the switch by hand on top of QAbstractButton, which holds the checked state and turns it
 * over. paintEvent reads the checked, enabled and focus states afresh at each paint, so nothing
 * about the look is stored.
 */
#include "OnOffSwitch.h"

#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"

#include <QPainter>

OnOffSwitch::OnOffSwitch(QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize OnOffSwitch::sizeHint() const
{
    return QSize(DeviceScreen::scaled(52), DeviceScreen::scaled(30));
}

void OnOffSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;
    QColor fill = isChecked() ? Theme::accent() : QColor(0x47, 0x55, 0x69);
    if (!isEnabled())
        fill.setAlphaF(0.4);
    painter.setPen(hasFocus() ? QPen(Theme::sky(), 2) : Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(track, radius, radius);
    const qreal inset = DeviceScreen::scaled(3);
    // At a scale of 1 the track is 50 by 28 from (1, 1), so the knob is 28 - 6 = 22 wide. Its left
    // edge is at 4 when off and at 51 - 3 - 22 = 26 when on.
    const qreal knob = track.height() - 2 * inset;
    const qreal x = isChecked() ? track.right() - inset - knob : track.left() + inset;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + inset, knob, knob));
}
