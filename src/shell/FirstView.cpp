/*
 * Builds the main menu and sends each tap to its screen. The constructor lays out a framed column
 * with a heading, two large buttons and a row of three captioned tiles, whose clicks go through
 * open(), which holds the push back until Main has finished start-up. The exit button and the back
 * key do not wait: the first leaves the app at once, the second pushes the exit screen. What
 * depends on the mobile system is settled in activate(), not in the constructor, so it follows
 * Main's OS value at each showing.
 */
#include "FirstView.h"

#include "ExitView.h"
#include "Main.h"
#include "ScreenNames.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Theme.h"
#include "platform/navigation/BackKeyEvent.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/popups/SkinnableContainer.h"
#include "widgets/ImageButton.h"
#include "widgets/MyBorderSkin.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The pictures of the menu, by their file names in the install folder's "icons/".
const QString logoPicture = u"_114.png"_s;
const QString exitPicture = u"exit.png"_s;
const QString newBoardPicture = u"menu_new.png"_s;
const QString templatesPicture = u"menu_templates.png"_s;
const QString optionsPicture = u"options.png"_s;
const QString helpPicture = u"help.png"_s;
const QString otherAppsPicture = u"other_apps.png"_s;

// The source of an icon, as the picture components name it.
QString iconSource(const QString &fileName)
{
    // BitmapImage and ImageButton take this form with the folder, while Theme::icon() is given the
    // bare file name; the constants above therefore hold the name alone.
    return u"icons/"_s + fileName;
}

// Makes one of the two large buttons. The role is a dynamic property that a style sheet can select
// on; it is set before the button is first shown, since Qt does not restyle a widget by itself
// when such a property changes later. An empty role leaves the button without a named one.
QPushButton *menuButton(QWidget *parent, const QString &objectName, const QString &textKey,
    const QString &picture, const QString &role)
{
    auto *button = new QPushButton(Main::text(textKey), parent);
    button->setObjectName(objectName);
    button->setProperty("role", role);
    button->setIcon(Theme::icon(picture));
    const int side = DeviceScreen::scaled(34);
    button->setIconSize(QSize(side, side));
    button->setMinimumHeight(DeviceScreen::scaled(58));
    button->setFont(Theme::font(18, true));
    return button;
}

} // namespace

QStringList FirstView::pictures()
{
    // Main::start() hands this list to the picture loader to decode ahead, before the menu is
    // built. A picture added to the menu belongs here too, under the same source string that the
    // widget is given, or it is not among those decoded early.
    QStringList sources;
    for (const QString &picture : { logoPicture, exitPicture, newBoardPicture, templatesPicture,
             optionsPicture, helpPicture, otherAppsPicture })
        sources.append(iconSource(picture));
    return sources;
}

FirstView::FirstView(QWidget *parent) : View(parent)
{
    setObjectName(ScreenNames::firstView);

    m_exitBtn = new QPushButton(this);
    m_exitBtn->setObjectName(u"exitBtn"_s);
    m_exitBtn->setProperty("role", u"actionBar"_s);
    m_exitBtn->setIcon(Theme::icon(exitPicture));
    const int barIcon = DeviceScreen::scaled(26);
    m_exitBtn->setIconSize(QSize(barIcon, barIcon));
    // The button shows only an icon, so its name for screen readers has to be given separately.
    m_exitBtn->setAccessibleName(Main::text(u"MENU_EXIT"_s));
    m_exitBtn->setToolTip(Main::text(u"MENU_EXIT"_s));
    // This leaves without the question that the back key brings up. The services are fetched at
    // the click because Main can replace them while the menu lives.
    connect(m_exitBtn, &QPushButton::clicked, this, [] { Main::instance()->device().exitApplication(); });

    auto *commonLayout = new QVBoxLayout(this);
    commonLayout->setObjectName(u"commonLayout"_s);
    const int gap = DeviceScreen::scaled(16);
    commonLayout->setContentsMargins(gap, gap, gap, gap);

    m_con = new SkinnableContainer(this);
    m_con->setObjectName(u"con"_s);
    m_con->setSkin(new MyBorderSkin(m_con));
    // The frame keeps a gap on both sides of the screen and stops growing at 340 scaled units.
    // Where scaled(n) equals n, a screen 320 wide gives min(288, 340) = 288, and one 412 wide
    // gives 340.
    m_con->setFixedWidth(qMin(DeviceScreen::resolution().width() - 2 * gap, DeviceScreen::scaled(340)));

    auto *menu = new QVBoxLayout(m_con->contentGroup());
    const int inner = DeviceScreen::scaled(22);
    menu->setContentsMargins(inner, inner, inner, inner);
    menu->setSpacing(DeviceScreen::scaled(12));

    auto *logo = new BitmapImage(m_con->contentGroup());
    logo->setSource(iconSource(logoPicture));
    logo->setFixedSize(DeviceScreen::scaled(64), DeviceScreen::scaled(64));
    auto *name = new QLabel(Main::text(u"APP_NAME_ANDROID"_s), m_con->contentGroup());
    name->setObjectName(u"appName"_s);
    name->setFont(Theme::font(26, true));
    name->setStyleSheet(u"color: white;"_s);
    auto *tagline = new QLabel(Main::text(u"MENU_TAGLINE"_s), m_con->contentGroup());
    tagline->setFont(Theme::font(13));
    tagline->setStyleSheet(u"color: #5EEAD4;"_s);
    tagline->setWordWrap(true);
    auto *heading = new QHBoxLayout;
    heading->setSpacing(DeviceScreen::scaled(12));
    auto *words = new QVBoxLayout;
    words->setSpacing(DeviceScreen::scaled(2));
    words->addWidget(name);
    words->addWidget(tagline);
    heading->addWidget(logo);
    // The stretch gives the words all the width the logo leaves, which the wrapping tagline needs
    // to break its lines well.
    heading->addLayout(words, 1);
    menu->addLayout(heading);
    menu->addSpacing(DeviceScreen::scaled(6));

    m_newBoard = menuButton(
        m_con->contentGroup(), u"newBoardBtn"_s, u"MENU_NEW_BOARD"_s, newBoardPicture, u"primary"_s);
    connect(m_newBoard, &QPushButton::clicked, this, [this] {
        // The chosen template is emptied at the tap itself, before the push, which may still have
        // to wait for start-up.
        Main::instance()->currTemplate.clear();
        open(ScreenNames::secondView);
    });
    m_templates = menuButton(
        m_con->contentGroup(), u"templatesBtn"_s, u"MENU_TEMPLATES"_s, templatesPicture, QString());
    connect(m_templates, &QPushButton::clicked, this, [this] { open(ScreenNames::templateView); });
    menu->addWidget(m_newBoard);
    menu->addWidget(m_templates);
    menu->addSpacing(DeviceScreen::scaled(4));

    m_options = new ImageButton(m_con->contentGroup());
    m_options->setObjectName(u"optionsBtn"_s);
    m_options->setSource(iconSource(optionsPicture));
    connect(m_options, &ImageButton::clicked, this, [this] { open(ScreenNames::optionsView); });
    m_help = new ImageButton(m_con->contentGroup());
    m_help->setObjectName(u"helpBtn"_s);
    m_help->setSource(iconSource(helpPicture));
    connect(m_help, &ImageButton::clicked, this, [this] { open(ScreenNames::informationView); });
    m_otherApps = new ImageButton(m_con->contentGroup());
    m_otherApps->setObjectName(u"otherAppsBtn"_s);
    m_otherApps->setSource(iconSource(otherAppsPicture));
    connect(m_otherApps, &ImageButton::clicked, this, [this] { open(ScreenNames::advView); });

    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(DeviceScreen::scaled(8));
    // Equal stretch factors divide the row evenly among the tiles, so a long caption in one
    // language does not pull the icons out of step.
    tiles->addWidget(menuTile(m_options, u"MENU_OPTIONS"_s), 1);
    tiles->addWidget(menuTile(m_help, u"MENU_HELP"_s), 1);
    tiles->addWidget(menuTile(m_otherApps, u"MENU_OTHER_APPS"_s), 1);
    menu->addLayout(tiles);

    commonLayout->addStretch(1);
    commonLayout->addWidget(m_con, 0, Qt::AlignHCenter);
    commonLayout->addStretch(1);
}

// The menu shows before start-up has read the catalogues and the options; the screens it opens need
// them, so a tap that comes first opens its screen once they are read.
void FirstView::open(const QString &screen)
{
    // After start-up the action runs at once; before it, the action waits for startupFinished and
    // is dropped if this view is destroyed first. The name is captured by value because the
    // caller's string may be gone by then. The menu may also have been covered meanwhile, for
    // example by the exit screen, which opens without waiting; the isActive() check then discards
    // the late push.
    Main::instance()->whenStarted(this, [this, screen] {
        if (isActive())
            navigator()->pushView(screen);
    });
}

// Puts a caption under an image button and gives the button the same text as its own label. The
// tile becomes the button's parent once the layout takes it in.
QWidget *FirstView::menuTile(ImageButton *button, const QString &labelKey)
{
    const QString label = Main::text(labelKey);
    button->setLabelText(label);
    auto *tile = new QWidget(m_con->contentGroup());
    auto *column = new QVBoxLayout(tile);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(DeviceScreen::scaled(4));
    auto *caption = new QLabel(label, tile);
    caption->setAlignment(Qt::AlignHCenter);
    caption->setFont(Theme::font(12));
    caption->setStyleSheet(u"color: #CBD5E1;"_s);
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addWidget(caption);
    return tile;
}

void FirstView::activate()
{
    const Main *app = Main::instance();
    if (app->OS == u"ios") {
        setTitle(Main::text(u"APP_NAME_IOS"_s));
        setActionContent({});
        // The button is a child of this view and no bar holds it here, so unless hidden it would
        // appear in the view's corner together with the menu.
        m_exitBtn->hide();
        m_handlesBackKey = false;
        return;
    }
    setTitle(Main::text(u"APP_NAME_ANDROID"_s));
    setActionContent({ m_exitBtn });
    m_handlesBackKey = true;
}

void FirstView::backKeyPressed(BackKeyEvent &event)
{
    // Returning without preventDefault() leaves the key to its default handling. The flag is false
    // until the first activate(), so the key is not claimed before then.
    if (!m_handlesBackKey)
        return;
    event.preventDefault();
    navigator()->pushView(ExitView::screenName);
}
