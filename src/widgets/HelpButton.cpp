/*
 * Makes a button that pushes the help screen onto the navigator of its view, with its page number
 * as the request. The page is fixed at construction.
 */
#include "HelpButton.h"

#include "ScreenHost.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/navigation/View.h"
#include "platform/navigation/ViewNavigator.h"

#include <QIcon>
#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;

HelpButton::HelpButton(View *view, int page) : QPushButton(view), m_view(view), m_page(page)
{
    setObjectName(u"helpBtn"_s);
    setProperty("role", u"actionBar"_s);
    setIcon(Theme::icon(u"help.png"_s));
    const int side = DeviceScreen::scaled(26);
    setIconSize(QSize(side, side));
    setAccessibleName(ScreenHost::textOf(u"MENU_HELP"_s));
    setToolTip(ScreenHost::textOf(u"MENU_HELP"_s));
    connect(this, &QPushButton::clicked, this, &HelpButton::openHelp);
}

void HelpButton::openHelp()
{
    // Navigator and host are looked up at the tap, not at construction. If either is null, the tap
    // does nothing.
    ViewNavigator *navigator = m_view->navigator();
    const ScreenHost *host = ScreenHost::current();
    if (navigator && host)
        navigator->pushView(host->helpScreen(), QVariantMap { { pageKey, m_page } });
}
