/*
 * Lists the help topics as buttons in a scrolling grid and opens the help page of the one tapped.
 * The constructor makes the buttons in page order, and two links rest on that: the button's place
 * in m_topics gives its page, and its object name is the page number sent with the request. Titles
 * and picture paths come from the static methods of InfornationView1, so a topic and its page
 * agree.
 */
#include "InfornationView.h"

#include "InfornationView1.h"
#include "Main.h"
#include "ScreenNames.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/PictureLoader.h"
#include "widgets/BackButton.h"
#include "widgets/HelpButton.h"
#include "widgets/ScrollingList.h"

#include <QGridLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollArea>
#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;

namespace {

// A small copy of the page's picture, which tells the topics apart at a glance.
QIcon thumbnail(int page)
{
    const Main *app = Main::instance();
    const QImage picture
        = PictureLoader::shared().loadLocal(InfornationView1::picturePath(page, app->LOCALE_DIR));
    // A picture that cannot be loaded gives an empty icon, and the topic then shows its title
    // alone.
    if (picture.isNull())
        return {};
    // The picture is fitted into this box without distortion: at 72 by 54, a picture of 800 by 480
    // becomes 72 by 43.
    const QSize size(DeviceScreen::scaled(72), DeviceScreen::scaled(54));
    return QIcon(QPixmap::fromImage(picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace

InfornationView::InfornationView()
{
    setObjectName(ScreenNames::informationView);
    m_backBtn = new BackButton(this, BackButton::Action::Pop);
    setNavigationContent({ m_backBtn });

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(u"topicsScroll"_s);
    scroll->setWidgetResizable(true);
    ScrollingList::setUpArea(scroll, u"QScrollArea { background: black; }"_s, u"black"_s);
    auto *topics = new QWidget(scroll);
    topics->setObjectName(u"topics"_s);
    // The black background is tied to the object name so that it does not spread to the buttons,
    // which have rules of their own. The border is at least one pixel, even where scaling would
    // round it down to nothing.
    topics->setStyleSheet(uR"(
QWidget#topics { background: black; }
QPushButton {
    color: white; text-align: left; background: #1E293B; border: %1px solid #334155;
    border-radius: %2px; padding: %3px %4px;
}
QPushButton:pressed { background: #334155; border-color: #14B8A6; }
QPushButton:focus { border-color: #14B8A6; }
)"_s.arg(qMax(1, DeviceScreen::scaled(1)))
                              .arg(DeviceScreen::scaled(12))
                              .arg(DeviceScreen::scaled(8))
                              .arg(DeviceScreen::scaled(12)));
    auto *grid = new QGridLayout(topics);
    const int gap = DeviceScreen::scaled(12);
    grid->setContentsMargins(gap, gap, gap, gap);
    grid->setSpacing(gap);
    const QSize screen = DeviceScreen::resolution();
    const int columns = screen.width() >= screen.height() ? 2 : 1;

    for (int page = 1; page <= PAGE_COUNT; ++page) {
        auto *button = new QPushButton(topics);
        button->setObjectName(QString::number(page));
        // The titles start as those for Android; activate() replaces the two that differ between
        // the systems.
        button->setText(Main::text(InfornationView1::titleKey(page, false)));
        button->setIcon(thumbnail(page));
        button->setIconSize(QSize(DeviceScreen::scaled(72), DeviceScreen::scaled(54)));
        button->setFont(Theme::font(16, true));
        button->setMinimumHeight(DeviceScreen::scaled(70));
        connect(button, &QPushButton::clicked, this, [this, button] { openPage(button); });
        // With two columns, page 7 falls in row 6 / 2 = 3, column 6 % 2 = 0.
        grid->addWidget(button, (page - 1) / columns, (page - 1) % columns);
        m_topics.append(button);
    }
    // The first row after the buttons takes the spare height, so they stay together at the top: (7
    // + 2 - 1) / 2 = 4 with two columns, 7 with one.
    grid->setRowStretch((PAGE_COUNT + columns - 1) / columns, 1);
    scroll->setWidget(topics);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(scroll);
}

QPushButton *InfornationView::topicButton(int page) const
{
    return page >= 1 && page <= m_topics.size() ? m_topics.at(page - 1) : nullptr;
}

void InfornationView::activate()
{
    setTitle(Main::text(u"INSTRUCTIONS"_s));
    m_backBtn->refreshLabel();
    const bool ios = Main::instance()->isIosEdition();
    // These two buttons are used without a null check, which holds as long as PAGE_COUNT is at
    // least 6.
    newBoardBtn()->setText(Main::text(InfornationView1::titleKey(2, ios)));
    newTemplateBtn()->setText(Main::text(InfornationView1::titleKey(6, ios)));
}

// The page goes as the button's name, a decimal text.
void InfornationView::openPage(const QPushButton *button)
{
    if (isActive())
        navigator()->pushView(
            ScreenNames::helpPage, QVariantMap { { HelpButton::pageKey, button->objectName() } });
}
