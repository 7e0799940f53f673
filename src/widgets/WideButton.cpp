/*
 * Makes a push button with a translated text, an icon and a scaled minimum height, owned by the
 * given parent.
 */
#include "WideButton.h"

#include "ScreenHost.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

QPushButton *WideButton::make(QWidget *parent, const QString &name, const QString &textKey, Role role,
    const QString &iconFile, int iconAt160, int heightAt160)
{
    auto *button = new QPushButton(ScreenHost::textOf(textKey), parent);
    button->setObjectName(name);
    // A plain button gets no role property at all, so style rules for "primary" pass it by.
    if (role == Role::Primary)
        button->setProperty("role", u"primary"_s);
    button->setIcon(Theme::icon(iconFile));
    const int side = DeviceScreen::scaled(iconAt160);
    button->setIconSize(QSize(side, side));
    button->setMinimumHeight(DeviceScreen::scaled(heightAt160));
    button->setFont(Theme::font(16, true));
    // Copied once: a caller that changes the text later must set the accessible name too.
    button->setAccessibleName(button->text());
    return button;
}
