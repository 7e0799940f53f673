#include "HelpButton.h"

#include "Main.h"
#include "platform/DeviceScreen.h"
#include "platform/Theme.h"
#include "platform/View.h"
#include "platform/ViewNavigator.h"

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
    setAccessibleName(Main::text(u"MENU_HELP"_s));
    setToolTip(Main::text(u"MENU_HELP"_s));
    connect(this, &QPushButton::clicked, this, &HelpButton::openHelp);
}

void HelpButton::openHelp()
{
    if (ViewNavigator *navigator = m_view->navigator())
        navigator->pushView(u"InfornationView1"_s, QVariantMap { { u"page"_s, m_page } });
}
