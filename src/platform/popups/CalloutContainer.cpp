/*
 * Places a pop-up's content in a small card beside its owner. The constructor moves the skin's
 * content group into the card, and panelPlacement() works out the card's rectangle from the owner,
 * the chosen sides and the window. A modal callout covers the whole window with the card inside
 * it; any other is just as large as its card. placement() and resizeEvent() both rely on
 * panelPlacement(), so the two agree.
 */
#include "CalloutContainer.h"

#include "PopUpSkin.h"
#include "platform/device/DeviceScreen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The rounded card that holds a callout's content.
class CalloutPanel final : public QWidget
{
public:
    explicit CalloutPanel(QWidget *parent) : QWidget(parent) { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal radius = DeviceScreen::scaled(8);
        painter.setPen(QPen(QColor(0x47, 0x55, 0x69), 1));
        painter.setBrush(QColor(0x1E, 0x29, 0x3B, 245));
        // Half a pixel in on each side, the one-pixel outline falls on whole pixels and is not cut
        // off at the widget's edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
};

} // namespace

CalloutContainer::CalloutContainer(QWidget *parent) : PopUpContainer(parent)
{
    // The skin's content group lives in a panel placed beside the owner, not over the whole window.
    m_panel = new CalloutPanel(skin()->chrome());
    auto *panelLayout = new QVBoxLayout(m_panel);
    const int margin = DeviceScreen::scaled(6);
    panelLayout->setContentsMargins(margin, margin, margin, margin);
    QLayout *chromeLayout = skin()->chrome()->layout();
    // Taken out of the chrome's layout first, so that one layout alone manages the group.
    chromeLayout->removeWidget(skin()->contentGroup());
    panelLayout->addWidget(skin()->contentGroup());
}

void CalloutContainer::setPosition(Horizontal horizontal, Vertical vertical)
{
    m_horizontal = horizontal;
    m_vertical = vertical;
    if (isOpen())
        updatePlacement();
}

// The result is in the coordinates of window, which must be those of the parent widget, as the
// owner is mapped to them. Without an owner or a parent the anchor is an empty rectangle at the
// window's centre.
QRect CalloutContainer::panelPlacement(const QRect &window) const
{
    const QSize size = m_panel->sizeHint().expandedTo(m_panel->minimumSize());
    QRect anchor;
    if (QWidget *owner = this->owner(); owner && parentWidget())
        anchor = QRect(owner->mapTo(parentWidget(), QPoint(0, 0)), owner->size());
    else
        anchor = QRect(window.center(), QSize(0, 0));

    int x = anchor.left();
    switch (m_horizontal) {
    case Horizontal::Before:
        x = anchor.left() - size.width();
        break;
    case Horizontal::Start:
        x = anchor.left();
        break;
    case Horizontal::Middle:
        x = anchor.center().x() - size.width() / 2;
        break;
    case Horizontal::End:
        // QRect::right() is the last column inside, hence the + 1. For an owner at x 100, 50 wide,
        // and a panel 80 wide, End gives 149 + 1 - 80 = 70, and After gives 150.
        x = anchor.right() + 1 - size.width();
        break;
    case Horizontal::After:
        x = anchor.right() + 1;
        break;
    }
    int y = anchor.bottom() + 1;
    switch (m_vertical) {
    case Vertical::Before:
        y = anchor.top() - size.height();
        break;
    case Vertical::Start:
        y = anchor.top();
        break;
    case Vertical::Middle:
        y = anchor.center().y() - size.height() / 2;
        break;
    case Vertical::End:
        y = anchor.bottom() + 1 - size.height();
        break;
    case Vertical::After:
        y = anchor.bottom() + 1;
        break;
    }
    // Keep the whole panel on the screen, as far as it fits.
    x = qBound(window.left(), x, qMax(window.left(), window.right() + 1 - size.width()));
    // The inner qMax keeps the upper bound from falling below the lower one when the panel is
    // taller than the window; the top edge then wins and the height is cut to the window's.
    y = qBound(window.top(), y, qMax(window.top(), window.bottom() + 1 - size.height()));
    return QRect(QPoint(x, y), size.boundedTo(window.size()));
}

QRect CalloutContainer::placement(const QRect &window) const
{
    return isModal() ? window : panelPlacement(window);
}

QRect CalloutContainer::panelGeometry() const
{
    return QRect(mapTo(window(), m_panel->pos()), m_panel->size());
}

void CalloutContainer::resizeEvent(QResizeEvent *event)
{
    PopUpContainer::resizeEvent(event);
    if (!parentWidget())
        return;
    const QRect panelRect = panelPlacement(parentWidget()->rect());
    // In a modal callout the panel sits inside the full-window layer; otherwise it is the callout.
    m_panel->setGeometry(isModal() ? panelRect : QRect(QPoint(0, 0), panelRect.size()));
}

void CalloutContainer::mousePressEvent(QMouseEvent *event)
{
    // An accepted press goes no further, so the widget under the callout does not get it.
    event->accept();
}
