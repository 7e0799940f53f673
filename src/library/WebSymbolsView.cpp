/*
 * Takes a picture address from a text field and hands it to the crop screen, or has the device
 * services open a page for finding pictures. The Enter key and the confirm button both end in
 * confirm(), the one way from here to the crop screen. activate() refreshes the title and the back
 * label but leaves the field alone, so a typed address survives a return to this screen.
 */
#include "WebSymbolsView.h"

#include "imagecrop/CropImage.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Theme.h"
#include "platform/navigation/ViewNavigator.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "widgets/BackButton.h"
#include "widgets/HelpButton.h"
#include "widgets/OneButtonAlert.h"
#include "widgets/WideButton.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

WebSymbolsView::WebSymbolsView()
{
    setObjectName(ScreenNames::webSymbolsView);
    m_backBtn = new BackButton(this, BackButton::Action::Pop);
    setNavigationContent({ m_backBtn });
    m_helpBtn = new HelpButton(this, 3);
    setActionContent({ m_helpBtn });

    const int gap = DeviceScreen::scaled(14);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(gap * 2, gap * 2, gap * 2, gap * 2);
    column->setSpacing(gap);

    auto *hint = new QLabel(Main::text(u"WEB_HINT"_s), this);
    hint->setObjectName(u"hint"_s);
    hint->setWordWrap(true);
    hint->setFont(Theme::font(16));
    hint->setStyleSheet(u"color: #E2E8F0;"_s);
    column->addWidget(hint);

    m_urlText = new QLineEdit(this);
    m_urlText->setObjectName(u"urlText"_s);
    // Only a placeholder: while it shows, the field's text is still empty and confirm() treats it
    // so.
    m_urlText->setPlaceholderText(u"https://"_s);
    m_urlText->setAccessibleName(Main::text(u"WEB_ADDRESS"_s));
    m_urlText->setFont(Theme::font(16));
    m_urlText->setMinimumHeight(DeviceScreen::scaled(44));
    // The hints shape the on-screen keyboard; they do not check what is typed or pasted.
    m_urlText->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase);
    connect(m_urlText, &QLineEdit::returnPressed, this, &WebSymbolsView::confirm);
    column->addWidget(m_urlText);

    const int icon = DeviceScreen::scaled(28);
    m_confirmBtn = WideButton::make(
        this, u"confirmBtn"_s, u"WEB_CONFIRM"_s, WideButton::Role::Primary, u"open_picture.png"_s, 28);
    connect(m_confirmBtn, &QPushButton::clicked, this, &WebSymbolsView::confirm);
    column->addWidget(m_confirmBtn);

    column->addSpacing(gap);
    m_searchBtn = new QPushButton(Main::text(u"WEB_SEARCH"_s), this);
    m_searchBtn->setObjectName(u"searchBtn"_s);
    m_searchBtn->setIcon(Theme::icon(u"web.png"_s));
    m_searchBtn->setIconSize(QSize(icon, icon));
    m_searchBtn->setMinimumHeight(DeviceScreen::scaled(46));
    m_searchBtn->setFont(Theme::font(15));
    m_searchBtn->setAccessibleName(m_searchBtn->text());
    connect(m_searchBtn, &QPushButton::clicked, this, [] {
        // The settings are read at the click, so the address in force at that moment is opened.
        Main *app = Main::instance();
        app->device().openUrl(app->settings().pictureSearchUrl);
    });
    column->addWidget(m_searchBtn);
    // Takes up the height left over, so the controls stay together at the top.
    column->addStretch(1);
}

void WebSymbolsView::activate()
{
    setTitle(Main::text(u"TITLE_SYMBOL_WEB"_s));
    m_backBtn->refreshLabel();
}

// Only an empty field is stopped here; whatever else it holds goes to the crop editor as typed.
void WebSymbolsView::confirm()
{
    // A click or Enter that arrives while this screen is not active must not push a crop screen.
    if (!isActive())
        return;
    const QString address = m_urlText->text();
    // The text is not trimmed, so a single space does not count as empty and goes on to the crop
    // screen.
    if (address.isEmpty()) {
        OneButtonAlert::tell(this, Main::text(u"ALERT"_s), Main::text(u"EMPTY_STRING"_s));
        return;
    }
    navigator()->pushView(ScreenNames::cropImage, CropImage::cropRequest(address));
}
