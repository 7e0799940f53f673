/*
 * Shows one view's controls at a time by borrowing them: showContent() first returns what the
 * previous view lent, then moves the new view's widgets into the three areas. Being placed in a
 * layout makes a control a child of the bar, so releaseContent() has to hand it back before its
 * view can own it again. m_view and m_borrowed record the loan, and both are guarded pointers
 * because views and controls may be deleted meanwhile.
 */
#include "ActionBar.h"

#include "View.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

ActionBar::ActionBar(QWidget *parent) : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent() must cover the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedHeight(DeviceScreen::scaled(56));
    auto *row = new QHBoxLayout(this);
    const int gap = DeviceScreen::scaled(8);
    row->setContentsMargins(gap, 0, gap, 0);
    row->setSpacing(gap);
    m_navigationSide = new QWidget(this);
    m_navigationArea = new QHBoxLayout(m_navigationSide);
    m_navigationArea->setContentsMargins(0, 0, 0, 0);
    m_navigationArea->setSpacing(gap);
    // This stretch stays the last item; borrow() counts on that when it inserts in front of it.
    m_navigationArea->addStretch(1);
    m_titleArea = new QHBoxLayout;
    m_actionSide = new QWidget(this);
    m_actionArea = new QHBoxLayout(m_actionSide);
    m_actionArea->setContentsMargins(0, 0, 0, 0);
    m_actionArea->setSpacing(gap);
    m_actionArea->addStretch(1);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("actionBarTitle"));
    m_title->setFont(Theme::font(20, true));
    m_title->setStyleSheet(QStringLiteral("color: white;"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setTextFormat(Qt::PlainText);
    m_titleArea->addWidget(m_title, 1);
    row->addWidget(m_navigationSide);
    row->addLayout(m_titleArea, 1);
    row->addWidget(m_actionSide);
}

QString ActionBar::titleText() const
{
    return m_title->text();
}

void ActionBar::showContent(View *view)
{
    // Must run before m_view changes, or the old controls would be handed to the new view.
    releaseContent();
    m_view = view;
    if (!view) {
        m_title->clear();
        return;
    }
    setFixedHeight(DeviceScreen::scaled(56));
    m_title->setFont(Theme::font(20, true));
    for (QWidget *control : view->navigationContent())
        borrow(m_navigationArea, control);
    // The title is the view's even while a control stands in its place.
    m_title->setText(view->title());
    if (QWidget *content = view->titleContent()) {
        m_title->hide();
        borrow(m_titleArea, content);
    } else {
        m_title->show();
    }
    for (QWidget *control : view->actionContent())
        borrow(m_actionArea, control);
    // Comes after the borrowing, since the width hints depend on the controls now in place. A
    // title control isn't centred and takes all the width left over.
    balanceSides(!view->titleContent());
    setVisible(view->actionBarVisible());
}

// A title sits in the middle of the bar, so both side areas take the width of the wider one.
void ActionBar::balanceSides(bool balance)
{
    // Clears the widths forced for an earlier title, which would otherwise squeeze a title
    // control.
    m_navigationSide->setMinimumWidth(0);
    m_actionSide->setMinimumWidth(0);
    if (!balance)
        return;
    // With hints of 48 and 120, both sides become 120 wide and the title is centred.
    const int side = qMax(m_navigationSide->sizeHint().width(), m_actionSide->sizeHint().width());
    m_navigationSide->setMinimumWidth(side);
    m_actionSide->setMinimumWidth(side);
}

void ActionBar::borrow(QHBoxLayout *area, QWidget *control)
{
    // Navigation controls keep to the left edge, actions to the right one.
    if (area == m_navigationArea)
        area->insertWidget(area->count() - 1, control);
    else
        area->addWidget(control, area == m_titleArea ? 1 : 0);
    // The view keeps its controls explicitly hidden, and a layout gives hidden widgets no room.
    control->show();
    m_borrowed.append(control);
}

void ActionBar::releaseContent()
{
    for (const QPointer<QWidget> &control : std::as_const(m_borrowed)) {
        if (!control)
            continue;
        control->hide();
        // Removing a widget from a layout that doesn't hold it does nothing, so the area needn't
        // be remembered.
        for (QHBoxLayout *area : { m_navigationArea, m_titleArea, m_actionArea })
            area->removeWidget(control);
        // If the view has died, its controls survived as children of the bar and nobody else would
        // delete them.
        if (m_view)
            control->setParent(m_view);
        else
            control->deleteLater();
    }
    m_borrowed.clear();
    m_view = nullptr;
}

void ActionBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::actionBar());
    painter.fillRect(QRect(0, height() - 1, width(), 1), Theme::actionBarEdge());
}
