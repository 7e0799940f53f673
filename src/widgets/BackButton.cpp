#include "BackButton.h"

#include "Main.h"
#include "platform/DeviceScreen.h"
#include "platform/Theme.h"
#include "platform/View.h"
#include "platform/ViewNavigator.h"

#include <QIcon>

using namespace Qt::Literals::StringLiterals;

BackButton::BackButton(View *view, Action action) : QPushButton(view), m_view(view), m_action(action)
{
    setObjectName(u"backBtn"_s);
    setProperty("role", u"actionBar"_s);
    setIcon(Theme::icon(u"back.png"_s));
    const int side = DeviceScreen::scaled(20);
    setIconSize(QSize(side, side));
    refreshLabel();
    connect(this, &QPushButton::clicked, this, &BackButton::goBack);
}

void BackButton::refreshLabel()
{
    const Main *app = Main::instance();
    const bool ios = app && app->OS == u"ios";
    setText(Main::text(ios ? u"BACK_BTN_IOS"_s : u"BACK_BTN_ANDROID"_s));
    setAccessibleName(text());
}

void BackButton::goBack()
{
    ViewNavigator *navigator = m_view->navigator();
    if (!navigator)
        return;
    const Main *app = Main::instance();
    const bool ios = app && app->OS == u"ios";
    if (m_action == Action::Pop || (m_action == Action::HomeOnAndroid && ios))
        navigator->popView();
    else
        navigator->pushView(u"FirstView"_s);
}
