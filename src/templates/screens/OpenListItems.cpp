#include "OpenListItems.h"

#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "shell/Main.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

OpenListItems::OpenListItems(QWidget *parent) : GlobalOpenListItems(parent)
{
    const int side = crossSide(DeviceScreen::applicationDpi());
    m_delete = new QPushButton(this);
    m_delete->setObjectName(u"deleteButton"_s);
    m_delete->setFixedSize(side, side);
    m_delete->setIcon(Theme::icon(u"delete_row.png"_s));
    const int icon = side * 7 / 10;
    m_delete->setIconSize(QSize(icon, icon));
    m_delete->setFocusPolicy(Qt::TabFocus);
    m_delete->setAccessibleName(Main::text(u"TEMPLATE_DELETE"_s));
    m_delete->setToolTip(Main::text(u"TEMPLATE_DELETE"_s));
    m_delete->setStyleSheet(uR"(
QPushButton { background: transparent; border: none; border-radius: %1px; padding: 0; min-height: 0; }
QPushButton:pressed { background: rgba(225, 29, 72, 0.35); }
)"_s.arg(side / 2));
    connect(m_delete, &QPushButton::clicked, this, [this] {
        if (removeItemFunction)
            removeItemFunction(this);
    });
    rowLayout()->addWidget(m_delete, 0, Qt::AlignVCenter);
}

int OpenListItems::crossSide(int dpiClass)
{
    return DeviceScreen::byDpiClass(dpiClass, 40, 80, 100);
}

void OpenListItems::setMarked(bool marked)
{
    if (m_marked == marked)
        return;
    m_marked = marked;
    update();
}

void OpenListItems::paintEvent(QPaintEvent *event)
{
    GlobalOpenListItems::paintEvent(event);
    if (!m_marked)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::warm(), qMax(2, DeviceScreen::scaled(2))));
    painter.setBrush(Qt::NoBrush);
    const qreal radius = DeviceScreen::scaled(10);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), radius, radius);
}
