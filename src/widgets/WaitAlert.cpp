/*
 * Builds a pop-up that dims what lies behind it and centres a card with a busy wheel above a
 * waiting text. The whole content is set up in the constructor, and nothing here connects to an
 * event that would close it. The text is looked up once, at construction.
 */
#include "WaitAlert.h"

#include "ScreenHost.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/popups/BusyIndicator.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

WaitAlert::WaitAlert(QWidget *parent) : PopUpContainer(parent)
{
    setBackgroundColor(QColor(Qt::black));
    setBackgroundAlpha(0.5);

    // A dark card keeps the wheel and the text readable over whatever the screen shows.
    auto *card = new QFrame(contentGroup());
    card->setObjectName(u"waitCard"_s);
    // The selector names the card, so the background and rounded corners do not pass to the wheel
    // and label inside it.
    card->setStyleSheet(u"#waitCard { background: rgba(15, 23, 42, 230); border-radius: %1px; }"_s.arg(
        DeviceScreen::scaled(14)));
    auto *inside = new QVBoxLayout(card);
    const int margin = DeviceScreen::scaled(22);
    // The sides get twice the margin of top and bottom: a scaled margin of 22 gives 44 left and
    // right.
    inside->setContentsMargins(margin * 2, margin, margin * 2, margin);
    inside->setSpacing(DeviceScreen::scaled(12));
    auto *wheel = new BusyIndicator(card);
    // Holds the wheel at its preferred size, whatever space the layout has.
    wheel->setFixedSize(wheel->sizeHint());
    auto *label = new QLabel(ScreenHost::textOf(u"WAIT_TEXT"_s), card);
    label->setFont(Theme::font(16, true));
    label->setStyleSheet(u"color: white; background: transparent;"_s);
    label->setAlignment(Qt::AlignCenter);
    inside->addWidget(wheel, 0, Qt::AlignHCenter);
    inside->addWidget(label, 0, Qt::AlignHCenter);

    auto *column = new QVBoxLayout(contentGroup());
    // Equal stretches above and below keep the card in the vertical middle.
    column->addStretch(1);
    column->addWidget(card, 0, Qt::AlignHCenter);
    column->addStretch(1);
}
