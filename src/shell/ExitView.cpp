/*
 * Builds the screen that asks whether to leave the app: a logo, the question and three buttons in
 * one vertically centred column. The widgets are created once in the constructor, and a showing
 * only renews the back button's label through activate(). Leaving and rating go through the device
 * services held by Main, while staying pops the view from its navigator.
 */
#include "ExitView.h"

#include "Main.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Theme.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/BitmapImage.h"
#include "widgets/BackButton.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

ExitView::ExitView()
{
    setObjectName(ExitView::screenName);
    setTitle(Main::text(u"APP_EXIT"_s));
    m_back = new BackButton(this, BackButton::Action::Home);
    setNavigationContent({ m_back });

    auto *column = new QVBoxLayout(this);
    const int gap = DeviceScreen::scaled(14);
    column->setSpacing(gap);
    column->setContentsMargins(gap, gap, gap, gap);

    auto *logo = new BitmapImage(this);
    logo->setSource(u"icons/_114.png"_s);
    logo->setFixedSize(DeviceScreen::scaled(72), DeviceScreen::scaled(72));
    auto *question = new QLabel(Main::text(u"EXIT_QUESTION"_s), this);
    question->setObjectName(u"exitQuestion"_s);
    question->setAlignment(Qt::AlignCenter);
    question->setWordWrap(true);
    question->setFont(Theme::font(20, true));
    question->setStyleSheet(u"color: white;"_s);

    // The three buttons share one width: the screen less a gap on both sides, capped at 280 scaled
    // units. Where scaled(n) equals n, a screen 300 wide gives min(272, 280) = 272, and one 400
    // wide gives 280.
    const int buttonWidth = qMin(DeviceScreen::resolution().width() - 2 * gap, DeviceScreen::scaled(280));
    const auto button = [this, buttonWidth](const QString &name, const QString &key, const QString &role) {
        auto *button = new QPushButton(Main::text(key), this);
        button->setObjectName(name);
        button->setProperty("role", role);
        button->setFixedWidth(buttonWidth);
        button->setMinimumHeight(DeviceScreen::scaled(50));
        button->setFont(Theme::font(17, true));
        return button;
    };
    m_exit = button(u"exitBtn"_s, u"EXIT_LEAVE"_s, u"danger"_s);
    m_cancel = button(u"cancelBtn"_s, u"EXIT_STAY"_s, u"primary"_s);
    m_rate = button(u"rateBtn"_s, u"EXIT_RATE"_s, QString());
    m_rate->setIcon(Theme::icon(u"rate.png"_s));
    m_rate->setIconSize(QSize(DeviceScreen::scaled(26), DeviceScreen::scaled(26)));

    // The device services are looked up at the click and not captured here, because
    // Main::setDeviceServices() can replace the object and destroys the former one.
    connect(m_exit, &QPushButton::clicked, this, [] { Main::instance()->device().exitApplication(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { navigator()->popView(); });
    connect(m_rate, &QPushButton::clicked, this,
        [] { Main::instance()->device().openUrl(rateAddress(Main::instance()->APP_ID)); });

    column->addStretch(1);
    column->addWidget(logo, 0, Qt::AlignHCenter);
    column->addWidget(question);
    column->addSpacing(gap);
    column->addWidget(m_cancel, 0, Qt::AlignHCenter);
    column->addWidget(m_exit, 0, Qt::AlignHCenter);
    column->addWidget(m_rate, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

QString ExitView::rateAddress(const QString &appId)
{
    // The id is the prefix "air." followed by appId, so an appId of "demo" ends the address in
    // "id=air.demo".
    return u"market://details?id=air."_s + appId;
}

void ExitView::activate()
{
    m_back->refreshLabel();
}
