/*
 * Adds a delete button to the end of a template row and outlines the row while it is marked.
 */
#include "OpenListItems.h"

#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

OpenListItems::OpenListItems(QWidget *parent)
    : GlobalOpenListItems(parent), DeletableRow(this, u"TEMPLATE_DELETE"_s, 0.35)
{
    const int side = crossSide(DeviceScreen::applicationDpi());
    // Whole-number arithmetic: a side of 40 gives 28, and 80 gives 56.
    setDeleteSize(side, side * 7 / 10);
    rowLayout()->addWidget(deleteButton(), 0, Qt::AlignVCenter);
}

int OpenListItems::crossSide(int dpiClass)
{
    return DeviceScreen::byDpiClass(dpiClass, 40, 80, 100);
}

void OpenListItems::paintEvent(QPaintEvent *event)
{
    // The card goes first, or it would cover the outline.
    GlobalOpenListItems::paintEvent(event);
    if (!isMarked())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::warm(), qMax(2, DeviceScreen::scaled(2))));
    painter.setBrush(Qt::NoBrush);
    const qreal radius = DeviceScreen::scaled(10);
    // A 2 pixel pen reaches 1 pixel past its path, so the inset keeps the stroke inside the row.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), radius, radius);
}
