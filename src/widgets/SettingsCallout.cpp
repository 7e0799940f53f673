/*
 * Gives a callout its name, position, light text colours and an empty column, which derived
 * classes fill with their controls.
 */
#include "SettingsCallout.h"

#include "platform/device/DeviceScreen.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

SettingsCallout::SettingsCallout(
    QWidget *parent, const QString &name, Horizontal horizontal, Vertical vertical)
    : CalloutContainer(parent)
{
    setObjectName(name);
    setPosition(horizontal, vertical);
    contentGroup()->setStyleSheet(u"QLabel, QRadioButton, QCheckBox { color: #E2E8F0; }"_s);
    m_column = new QVBoxLayout(contentGroup());
    // The same scaled gap serves as margin and as spacing, so controls are evenly set apart.
    m_column->setContentsMargins(gap(), gap(), gap(), gap());
    m_column->setSpacing(gap());
}

int SettingsCallout::gap()
{
    return DeviceScreen::scaled(8);
}
