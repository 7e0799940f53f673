/*
 * Holds one 24-bit colour, paints it and lets the user change it through a palette pop-up. A click
 * hands the current colour to the pop-up and opens it; the pop-up's close event brings a committed
 * colour back, which is stored first and announced afterwards. Both the palette's answer and a
 * call by an owner go through setColor(), so the mask, the accessible text and the repaint stay in
 * step.
 */
#include "ColorPicker.h"

#include "Callout.h"
#include "platform/device/DeviceScreen.h"
#include "platform/text/ColorText.h"
#include "shell/Main.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

ColorPicker::ColorPicker(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(Main::text(u"COLOR_FIELD"_s));
    setAccessibleDescription(ColorText::toHexText(m_color));
    setToolTip(Main::text(u"COLOR_FIELD"_s));
    m_callout = new Callout(this);
    connect(m_callout, &PopUpContainer::closed, this, &ColorPicker::paletteClosed);
    connect(this, &QAbstractButton::clicked, this, &ColorPicker::openPalette);
}

void ColorPicker::setColor(quint32 color)
{
    // Drops the top byte before comparing, so 0xFF112233 and 0x112233 are the same colour and the
    // second causes no repaint.
    color &= 0xFFFFFF;
    if (m_color == color)
        return;
    m_color = color;
    setAccessibleDescription(ColorText::toHexText(m_color));
    update();
}

void ColorPicker::openPalette()
{
    m_callout->startFrom(m_color);
    m_callout->open(this, false);
}

void ColorPicker::paletteClosed(const PopUpCloseEvent &event)
{
    if (!event.commit || !event.data.isValid())
        return;
    // setColor() returns early for an unchanged colour, but change() still follows: committing the
    // same colour again is reported too.
    setColor(event.data.toUInt());
    emit change();
}

QSize ColorPicker::sizeHint() const
{
    return QSize(DeviceScreen::scaled(64), DeviceScreen::scaled(36));
}

void ColorPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = 5;
    // An inset frame of weight 2: a dark edge inside a light one, so that any colour stands out.
    painter.setPen(QPen(isDown() || hasFocus() ? QColor(0x14, 0xB8, 0xA6) : QColor(0xCB, 0xD5, 0xE1), 2));
    painter.setBrush(QColor(0x0F, 0x17, 0x2A));
    painter.drawRoundedRect(box, radius, radius);
    const qreal inset = 3;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(m_color));
    painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius - 1, radius - 1);
}
