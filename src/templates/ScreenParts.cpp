/*
 * Makes and styles the small widgets that rows and forms share, and paints the background of a
 * row. The makers return a widget that belongs to the given parent but has no place yet, so the
 * caller puts it into a layout. tell and paintRowCard work on widgets the caller already has.
 */
#include "ScreenParts.h"

#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/text/PlainText.h"
#include "shell/Main.h"
#include "widgets/ImageButton.h"
#include "widgets/OneButtonAlert.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

QLabel *ScreenParts::rowText(QWidget *parent, const QString &name, const QFont &font, const QString &color)
{
    QLabel *label = PlainText::label(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setStyleSheet(u"color: %1; background: transparent;"_s.arg(color));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Ignored leaves the text's own width out of the layout, so a long text cannot push the row
    // wider; the label takes whatever width is left.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

ImageButton *ScreenParts::pictureButton(
    QWidget *parent, const QString &name, const QString &icon, const QString &labelKey)
{
    auto *button = new ImageButton(parent);
    button->setObjectName(name);
    button->setSource(u"icons/"_s + icon);
    button->setLabelText(Main::text(labelKey));
    // The hint is taken after the source is set, because the size is to follow the picture.
    button->setFixedSize(button->sizeHint());
    return button;
}

QLabel *ScreenParts::caption(QWidget *parent, const QString &textKey)
{
    auto *label = new QLabel(Main::text(textKey), parent);
    label->setFont(Theme::font(14, true));
    label->setStyleSheet(u"color: #CBD5E1;"_s);
    return label;
}

void ScreenParts::tell(OneButtonAlert *message, QWidget *owner, const QString &title, const QString &text)
{
    message->setTitleText(title);
    message->setLabelText(text);
    message->setFirstBtnText(u"OK"_s);
    if (!message->isOpen())
        message->open(owner, true);
}

void ScreenParts::paintRowCard(QWidget *row)
{
    QPainter painter(row);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen 1 wide is centred on the outline, so the card is drawn in by half a pixel: in a row of
    // 100 by 40 it runs from 0.5 to 99.5 and from 0.5 to 39.5, and the border is not cut off at
    // the edges.
    const QRectF card = QRectF(row->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(card.topLeft(), card.bottomLeft());
    fill.setColorAt(0, QColor(0x1E, 0x29, 0x3B));
    fill.setColorAt(1, QColor(0x17, 0x20, 0x33));
    painter.setPen(QPen(QColor(0x33, 0x41, 0x55), 1));
    painter.setBrush(fill);
    const qreal radius = DeviceScreen::scaled(10);
    painter.drawRoundedRect(card, radius, radius);
}
