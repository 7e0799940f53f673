/*
 * Makes a button that leaves its screen, either by popping it or by pushing a new home screen. The
 * Action given at construction and the edition, read at the moment of the tap, decide between the
 * two.
 */
#include "BackButton.h"

#include "ScreenHost.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/navigation/View.h"
#include "platform/navigation/ViewNavigator.h"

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

// The accessible name is copied from the visible text, so both change together when the label is
// set again.
void BackButton::refreshLabel()
{
    const bool ios = ScreenHost::iosEdition();
    setText(ScreenHost::textOf(ios ? u"BACK_BTN_IOS"_s : u"BACK_BTN_ANDROID"_s));
    setAccessibleName(text());
}

void BackButton::goBack()
{
    ViewNavigator *navigator = m_view->navigator();
    if (!navigator)
        return;
    const bool ios = ScreenHost::iosEdition();
    // HomeOnAndroid splits by edition: on iOS it pops like Pop, elsewhere it falls through to the
    // push like Home. Without a navigator, or without a current host for the push, the tap does
    // nothing.
    if (m_action == Action::Pop || (m_action == Action::HomeOnAndroid && ios))
        navigator->popView();
    else if (const ScreenHost *host = ScreenHost::current())
        navigator->pushView(host->homeScreen());
}
