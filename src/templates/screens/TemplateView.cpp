/*
 * Lays out three wide buttons in one centred column, each of which opens another screen through
 * the navigator. The ready and the own templates share one list screen and differ in the type
 * passed with the request, while the gallery has its own screen and gets no request. Buttons and
 * captions are made once in the constructor; activate() sets the title and refreshes the back
 * button on each showing.
 */
#include "TemplateView.h"

#include "OpenListView.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/navigation/ViewNavigator.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "widgets/BackButton.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// A wide button of the menu: its picture, its caption and a line saying where it leads.
QPushButton *destination(QWidget *parent, const QString &name, const QString &captionKey, const QString &icon)
{
    // The hint's key is the caption's key plus _HINT, so TEMPLATES_READY needs a
    // TEMPLATES_READY_HINT beside it in the texts.
    auto *button
        = new QPushButton(Main::text(captionKey) + u'\n' + Main::text(captionKey + u"_HINT"_s), parent);
    button->setObjectName(name);
    // Without a name of its own the button would be announced by its whole two-line text.
    button->setAccessibleName(Main::text(captionKey));
    button->setAccessibleDescription(Main::text(captionKey + u"_HINT"_s));
    button->setIcon(Theme::icon(icon));
    const int side = DeviceScreen::scaled(40);
    button->setIconSize(QSize(side, side));
    button->setMinimumHeight(DeviceScreen::scaled(76));
    button->setFont(Theme::font(17, true));
    button->setStyleSheet(
        u"QPushButton { text-align: left; padding-left: %1px; }"_s.arg(DeviceScreen::scaled(18)));
    return button;
}

} // namespace

TemplateView::TemplateView()
{
    setObjectName(ScreenNames::templateView);
    m_backBtn = new BackButton(this, BackButton::Action::HomeOnAndroid);
    setNavigationContent({ m_backBtn });

    m_ready = destination(this, u"readyBtn"_s, u"TEMPLATES_READY"_s, u"menu_templates.png"_s);
    m_gallery = destination(this, u"galleryBtn"_s, u"TEMPLATES_GALLERY"_s, u"web.png"_s);
    m_my = destination(this, u"myBtn"_s, u"TEMPLATES_MY"_s, u"open_folder.png"_s);
    connect(m_ready, &QPushButton::clicked, this, [this] {
        navigator()->pushView(ScreenNames::openListView, OpenListView::requestFor(OpenListView::readyType));
    });
    connect(m_gallery, &QPushButton::clicked, this,
        [this] { navigator()->pushView(ScreenNames::usersTemplates); });
    connect(m_my, &QPushButton::clicked, this, [this] {
        navigator()->pushView(ScreenNames::openListView, OpenListView::requestFor(OpenListView::ownType));
    });

    auto *column = new QVBoxLayout(this);
    const int gap = DeviceScreen::scaled(16);
    column->setContentsMargins(gap, gap, gap, gap);
    column->setSpacing(DeviceScreen::scaled(14));
    // The spare height is split 1 to 2 between top and bottom: of 90 pixels left over, 30 go above
    // the buttons and 60 below.
    column->addStretch(1);
    for (QPushButton *button : { m_ready, m_gallery, m_my }) {
        button->setMaximumWidth(DeviceScreen::scaled(420));
        column->addWidget(button, 0, Qt::AlignHCenter);
        // On a wide screen the minimum equals the maximum, which fixes the width; a narrow one
        // lowers it to fit between the margins. Unscaled, a screen width of 360 gives 360 - 2 * 16
        // = 328.
        button->setMinimumWidth(
            qMin(DeviceScreen::scaled(420), DeviceScreen::resolution().width() - 2 * gap));
    }
    column->addStretch(2);
}

void TemplateView::activate()
{
    setTitle(Main::text(u"TITLE_TEMPLATES_CATEGORY"_s));
    m_backBtn->refreshLabel();
}
