#include "ScrollingList.h"

#include "platform/device/DeviceScreen.h"

#include <QListView>
#include <QScrollBar>
#include <QScroller>
#include <QString>

using namespace Qt::Literals::StringLiterals;

namespace {

// The flick gesture that every list grabs. QScroller::grabGesture registers a new recogniser for
// each widget, and Qt 6.4 never frees it once the widget goes (QScroller::ungrabGesture does not
// either). So one recogniser serves every list: registered once, through an object that stays for
// the whole run, it stays registered as long as the application.
Qt::GestureType flickGesture()
{
    static QObject *const holder = new QObject;
    static const Qt::GestureType type = QScroller::grabGesture(holder, QScroller::TouchGesture);
    return type;
}

} // namespace

void ScrollingList::setUp(QAbstractItemView *list, const QString &listStyle, const QString &background)
{
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setUpArea(list, listStyle, background);
}

void ScrollingList::setUpArea(QAbstractScrollArea *area, const QString &areaStyle, const QString &background)
{
    area->verticalScrollBar()->setSingleStep(DeviceScreen::scaled(24));
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFrameShape(QFrame::NoFrame);
    area->setStyleSheet(areaStyle
        + uR"(
QScrollBar:vertical { background: %1; width: %2px; margin: 0; }
QScrollBar::handle:vertical { background: #475569; border-radius: %3px; min-height: %4px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
)"_s.arg(background)
              .arg(DeviceScreen::scaled(8))
              .arg(DeviceScreen::scaled(4))
              .arg(DeviceScreen::scaled(40)));
    setUpDragging(area);
}

void ScrollingList::setUpDragging(QAbstractScrollArea *area)
{
    // The gesture finds the viewport's scroller when it starts, so the scroller is made first.
    QWidget *viewport = area->viewport();
    QScroller::scroller(viewport);
    viewport->grabGesture(flickGesture());
    viewport->setAttribute(Qt::WA_AcceptTouchEvents);
}

void ScrollingList::setUpGrid(QListView *list, const QString &background)
{
    list->setViewMode(QListView::ListMode);
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setUniformItemSizes(true);
    list->setSpacing(0);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setMouseTracking(true);
    setUp(list, u"QListView { background: %1; }"_s.arg(background), background);
}
