/*
 * Shows one help page, chosen by the request the view was pushed with. The constructor builds the
 * widgets and fixes the arrangement by the screen's shape; activate() then fills them from the
 * request and the language folder. Picture and text arrive separately: the picture reports through
 * the ready and ioError signals, the text through a callback that is matched to its showing by a
 * counter. The static methods turn a page into its title key and paths without needing a view, and
 * the topic list uses them as well.
 */
#include "InfornationView1.h"

#include "Main.h"
#include "ScreenNames.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/storage/TextFile.h"
#include "platform/text/PlainText.h"
#include "widgets/BackButton.h"
#include "widgets/HelpButton.h"
#include "widgets/ScrollingList.h"

#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

using namespace Qt::Literals::StringLiterals;

namespace {

// This page has the app's icon for a picture, the same in each language, where the others have one
// from the language folder.
constexpr int authorshipPage = 7;

// The page a request asks for, as a number; 0 when it names none.
int pageNumber(const QVariant &page)
{
    bool ok = false;
    const int number = page.toString().toInt(&ok);
    return ok ? number : 0;
}

// How wide the column of the picture is: beside the text on a wide screen, above it on a tall one.
int pictureColumnWidth()
{
    const QSize screen = DeviceScreen::resolution();
    // Where scaled(n) equals n, a screen 800 wide gives 360 and one 1000 wide is held to 420.
    if (screen.width() >= screen.height())
        return qMin(screen.width() * 9 / 20, DeviceScreen::scaled(420));
    // The two margins taken off are those of the page's body, so both must change together.
    return screen.width() - 2 * DeviceScreen::scaled(16);
}

} // namespace

InfornationView1::InfornationView1()
{
    setObjectName(ScreenNames::helpPage);
    m_backBtn = new BackButton(this, BackButton::Action::Pop);
    setNavigationContent({ m_backBtn });
    m_homeBtn = new QPushButton(this);
    m_homeBtn->setObjectName(u"homeBtn"_s);
    m_homeBtn->setProperty("role", u"actionBar"_s);
    m_homeBtn->setIcon(Theme::icon(u"home.png"_s));
    const int side = DeviceScreen::scaled(26);
    m_homeBtn->setIconSize(QSize(side, side));
    m_homeBtn->setAccessibleName(Main::text(u"HELP_HOME"_s));
    m_homeBtn->setToolTip(Main::text(u"HELP_HOME"_s));
    connect(
        m_homeBtn, &QPushButton::clicked, this, [this] { navigator()->pushView(ScreenNames::firstView); });
    setActionContent({ m_homeBtn });

    const QSize screen = DeviceScreen::resolution();
    const bool wide = screen.width() >= screen.height();
    auto *body = new QBoxLayout(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    const int gap = DeviceScreen::scaled(16);
    // On a wide screen the right margin is dropped so that the scroll area reaches the edge; the
    // message keeps its own margin there. The bottom space is also the message's, so it scrolls
    // with the text.
    body->setContentsMargins(gap, gap, wide ? 0 : gap, 0);
    body->setSpacing(gap);

    m_img = new BitmapImage(this);
    m_img->setObjectName(u"img"_s);
    m_img->setScaleMode(BitmapImage::ScaleMode::Letterbox);
    // Hidden until its size is known, so that no empty frame shows while it loads or when it
    // fails.
    m_img->hide();
    // The picture takes the column's width, keeping its shape; a small one (the app's icon) keeps
    // its own size at the DPI class.
    connect(m_img, &BitmapImage::ready, this, [this] {
        // In a column 360 wide, a picture of 720 by 480 becomes 360 by 360 * 480 / 720 = 240. The
        // two lower bounds of 1 prevent a division by zero and a height of zero for a very flat
        // picture.
        const int width = qMin(pictureColumnWidth(), DeviceScreen::scaled(m_img->sourceWidth()));
        m_img->setFixedSize(width, qMax(1, width * m_img->sourceHeight() / qMax(1, m_img->sourceWidth())));
        m_img->setVisible(true);
    });
    connect(m_img, &BitmapImage::ioError, m_img, &QWidget::hide);

    m_message = PlainText::label(this);
    m_message->setObjectName(u"message"_s);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_message->setFont(Theme::font(15));
    m_message->setStyleSheet(u"color: #E2E8F0;"_s);
    m_message->setContentsMargins(0, 0, DeviceScreen::scaled(12), gap);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(u"helpScroll"_s);
    m_scroll->setWidgetResizable(true);
    ScrollingList::setUpArea(m_scroll, u"QScrollArea { background: black; }"_s, u"black"_s);
    auto *page = new QWidget(m_scroll);
    page->setObjectName(u"helpText"_s);
    page->setStyleSheet(u"QWidget#helpText { background: black; }"_s);
    auto *pageColumn = new QVBoxLayout(page);
    pageColumn->setContentsMargins(0, 0, 0, 0);
    pageColumn->setSpacing(gap);
    // On a wide screen the picture stands outside the scroll area and stays in view while the text
    // moves; on a tall one it is the first item of the scrolled page and moves with it.
    if (wide) {
        auto *pictureColumn = new QVBoxLayout;
        pictureColumn->addWidget(m_img, 0, Qt::AlignHCenter | Qt::AlignTop);
        pictureColumn->addStretch(1);
        auto *holder = new QWidget(this);
        // The fixed width keeps the text from shifting sideways when the picture appears or is
        // hidden.
        holder->setFixedWidth(pictureColumnWidth());
        holder->setLayout(pictureColumn);
        pictureColumn->setContentsMargins(0, 0, 0, gap);
        body->addWidget(holder);
    } else {
        pageColumn->addWidget(m_img, 0, Qt::AlignHCenter);
    }
    pageColumn->addWidget(m_message);
    pageColumn->addStretch(1);
    m_scroll->setWidget(page);
    body->addWidget(m_scroll, 1);
}

QString InfornationView1::titleKey(const QVariant &page, bool ios)
{
    // The number 2 and the text "2" lead to the same case. A missing or non-numeric page counts as
    // 0 and lands in the default.
    switch (pageNumber(page)) {
    case 2:
        return ios ? u"NEW_CREATION_HELP_IOS"_s : u"NEW_CREATION_HELP_ANDROID"_s;
    case 3:
        return u"NEW_SYMBOL_HELP"_s;
    case 4:
        return u"NEW_AFF_HELP"_s;
    case 5:
        return u"NEW_TEMPLATE_HELP"_s;
    case 6:
        return ios ? u"FROM_TEMPLATE_HELP_IOS"_s : u"FROM_TEMPLATE_HELP_ANDROID"_s;
    case authorshipPage:
        return u"AUTHORSHIP_HELP"_s;
    default:
        return u"HOW_WORK_HELP"_s;
    }
}

QString InfornationView1::picturePath(const QVariant &page, const QString &localeDir)
{
    if (pageNumber(page) == authorshipPage)
        return u"/icons/_114.png"_s;
    // The page's text goes into the path as it came: page 3 in "en" gives "en/images/ins3.jpg".
    return localeDir + u"/images/ins"_s + page.toString() + u".jpg"_s;
}

QString InfornationView1::textPath(const QVariant &page, const QString &localeDir)
{
    return localeDir + u"/txt/"_s + page.toString() + u".txt"_s;
}

QString InfornationView1::shownText(const QString &text, const QString &localeDir, const QString &os)
{
    // Both conditions must hold for the name to be replaced: the English folder and the iOS
    // system. Any other pair returns the text unchanged.
    if (localeDir != u"en" || os != u"ios")
        return text;
    return QString(text).replace(u"Quentaro"_s, u"Morvale"_s, Qt::CaseSensitive);
}

void InfornationView1::activate()
{
    const Main *app = Main::instance();
    const QVariant page = request().value(HelpButton::pageKey);
    setTitle(Main::text(titleKey(page, app->isIosEdition())));
    // This reads back the title set just above, so it has to come after it.
    m_img->setAccessibleName(title());
    m_backBtn->refreshLabel();
    m_img->setSource(picturePath(page, app->LOCALE_DIR));

    // A text that comes after a later showing began is that of an earlier request.
    const quint64 showing = ++m_showing;
    // Cleared before the load begins, so that a callback can only set it afterwards and it never
    // reports the text of an earlier showing as the current one.
    m_textLoaded = false;
    TextFile::loadInstalled(
        textPath(page, app->LOCALE_DIR), this, [this, showing](const std::optional<QString> &text) {
            // If showing 1 is still loading when showing 2 begins, its callback compares 1 with 2
            // and stops, leaving both the message and the flag to the later one.
            if (showing != m_showing)
                return;
            const Main *app = Main::instance();
            if (text)
                m_message->setText(shownText(*text, app->LOCALE_DIR, app->OS));
            // Set for a missing text too, so whoever watches textLoaded() learns that the attempt
            // is over.
            m_textLoaded = true;
        });
}
