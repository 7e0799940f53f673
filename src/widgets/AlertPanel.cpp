/*
 * Draws a rounded card that holds a title, a message and a column for buttons, and reports a tap
 * on itself when it is clickable. Each change of text or width ends in refit(), which fixes both
 * dimensions of the card from m_width and the wrapped texts. Until a positive width has been
 * given, texts are only stored in their labels. Mouse handling and painting share m_pressed: a
 * press sets it, a release clears it, and the fill colour follows it.
 */
#include "AlertPanel.h"

#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

AlertPanel::AlertPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"panelBox"_s);
    auto *column = new QVBoxLayout(this);
    const int margin = DeviceScreen::scaled(20);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(DeviceScreen::scaled(12));

    m_title = new QLabel(this);
    m_title->setObjectName(u"titleDisplay"_s);
    m_title->setFont(Theme::font(19, true));
    m_title->setStyleSheet(u"color: #0F172A;"_s);
    m_title->setWordWrap(true);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignHCenter);
    // The label lets mouse events through to the card, so a tap on the text counts as a tap on the
    // card.
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_message = new QLabel(this);
    m_message->setObjectName(u"messageDisplay"_s);
    m_message->setFont(Theme::font(15));
    m_message->setStyleSheet(u"color: #334155;"_s);
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setAlignment(Qt::AlignHCenter);
    m_message->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_buttons = new QVBoxLayout;
    m_buttons->setSpacing(DeviceScreen::scaled(8));
    column->addWidget(m_title);
    column->addWidget(m_message);
    column->addSpacing(DeviceScreen::scaled(4));
    column->addLayout(m_buttons);
}

// An empty title hides its label, and a hidden widget takes no room in the layout, so the card
// shrinks by the label and its spacing. The refit has to follow the visibility change to measure
// this.
void AlertPanel::setTitle(const QString &title)
{
    m_title->setText(title);
    m_title->setVisible(!title.isEmpty());
    refit();
}

void AlertPanel::setMessage(const QString &message)
{
    m_message->setText(message);
    m_message->setVisible(!message.isEmpty());
    refit();
}

void AlertPanel::setPanelWidth(int width)
{
    m_width = width;
    refit();
}

// Wrapped labels need the final width to know their height, which a centring layout does not give.
void AlertPanel::refit()
{
    // Without a width there is nothing to measure the wrapping against. Texts set this early are
    // measured by the first setPanelWidth() that gives a positive width.
    if (m_width <= 0)
        return;
    setFixedWidth(m_width);
    // Applies pending layout changes, such as a label just hidden or shown, before the height is
    // asked for.
    layout()->activate();
    // A word-wrapped label makes the layout's height depend on its width: the narrower the card,
    // the more lines. The plain size hint serves when no visible item has such a dependence.
    setFixedHeight(
        layout()->hasHeightForWidth() ? layout()->heightForWidth(m_width) : layout()->sizeHint().height());
}

QString AlertPanel::title() const
{
    return m_title->text();
}

QString AlertPanel::message() const
{
    return m_message->text();
}

void AlertPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = DeviceScreen::scaled(14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_pressed ? QColor(0xE2, 0xE8, 0xF0) : Theme::panel());
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    // A thin band of the accent colour along the top edge.
    painter.setBrush(Theme::accent());
    // The same rounded rectangle is drawn again in the accent colour, clipped to the top strip, so
    // the band follows the rounded corners. The clip has to come after the first fill, which needs
    // the whole card.
    painter.setClipRect(QRect(0, 0, width(), DeviceScreen::scaled(5)));
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
}

void AlertPanel::mousePressEvent(QMouseEvent *event)
{
    // Accepting the event keeps it from going on to the parent widget, even when the card is not
    // clickable.
    event->accept();
    if (m_clickable && event->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
    }
}

void AlertPanel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_pressed)
        return;
    m_pressed = false;
    update();
    // A finger that slides off the card before lifting cancels the tap. The pressed state is reset
    // before the signal, and no member is touched after it.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}
