/*
 * Shows one offer (picture, title, description) taken from Main and lets the user send it to the
 * editor. activate() copies the offer into the widgets and starts the picture; m_pictureLoading
 * then holds the add controls back until BitmapImage reports ready or ioError, both of which end
 * in pictureSettled(). The add button and a tap on the picture, caught by eventFilter(), meet in
 * addSymbol(), which pushes a request built from what the widgets hold.
 */
#include "StartView.h"

#include "platform/device/DeviceScreen.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Theme.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/pictures/PictureLoader.h"
#include "platform/text/PlainText.h"
#include "shell/EditorRequest.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "widgets/BackButton.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

StartView::StartView()
{
    setObjectName(ScreenNames::startView);
    setTitle(Main::text(u"TITLE_START"_s));
    m_back = new BackButton(this, BackButton::Action::Pop);
    setNavigationContent({ m_back });

    const int gap = DeviceScreen::scaled(14);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(gap, gap, gap, gap);
    column->setSpacing(gap);

    // The picture, on a light card of its own so that pictures with transparent parts read well.
    auto *card = new QFrame(this);
    // The style rule selects by this name, so the two must change together; the selector also
    // keeps the card's background off the picture inside it.
    card->setObjectName(u"startImageCard"_s);
    card->setStyleSheet(
        u"#startImageCard { background: #F8FAFC; border-radius: %1px; }"_s.arg(DeviceScreen::scaled(10)));
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    card->setMinimumSize(DeviceScreen::scaled(120), DeviceScreen::scaled(120));
    auto *cardLayout = new QVBoxLayout(card);
    const int inner = DeviceScreen::scaled(8);
    cardLayout->setContentsMargins(inner, inner, inner, inner);
    m_startImage = new BitmapImage(card);
    m_startImage->setObjectName(u"startImage"_s);
    m_startImage->setScaleMode(BitmapImage::ScaleMode::Letterbox);
    // Ignored keeps the picture's own size out of the layout, so a large picture cannot push the
    // card wider; the card's minimum size and stretch decide.
    m_startImage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Taps on the picture add it to the board, as the add button does.
    m_startImage->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_startImage->setCursor(Qt::PointingHandCursor);
    m_startImage->setAccessibleName(Main::text(u"START_ADD"_s));
    m_startImage->setToolTip(Main::text(u"START_ADD"_s));
    m_startImage->installEventFilter(this);
    // Failure is wired like success: without ioError the add controls would stay locked after a
    // picture that cannot be fetched.
    connect(m_startImage, &BitmapImage::ready, this, &StartView::pictureSettled);
    connect(m_startImage, &BitmapImage::ioError, this, &StartView::pictureSettled);
    cardLayout->addWidget(m_startImage);

    // The offer's texts come from a server: shown as they stand, never as markup.
    m_startTitle = PlainText::label(this);
    m_startTitle->setObjectName(u"startTitle"_s);
    m_startTitle->setWordWrap(true);
    m_startTitle->setFont(Theme::font(22, true));
    m_startTitle->setStyleSheet(u"color: white;"_s);
    m_startDesc = PlainText::label(this);
    m_startDesc->setObjectName(u"startDesc"_s);
    m_startDesc->setWordWrap(true);
    m_startDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_startDesc->setFont(Theme::font(15));
    m_startDesc->setStyleSheet(u"color: #CBD5E1;"_s);

    m_add = new QPushButton(Main::text(u"START_ADD"_s), this);
    m_add->setObjectName(u"addBtn"_s);
    m_add->setProperty("role", u"primary"_s);
    m_add->setIcon(Theme::icon(u"add_symbols.png"_s));
    m_add->setIconSize(QSize(DeviceScreen::scaled(26), DeviceScreen::scaled(26)));
    m_add->setMinimumHeight(DeviceScreen::scaled(50));
    m_add->setFont(Theme::font(17, true));
    m_add->setAccessibleName(m_add->text());
    connect(m_add, &QPushButton::clicked, this, &StartView::addSymbol);

    auto *words = new QVBoxLayout;
    words->setSpacing(DeviceScreen::scaled(10));
    words->addWidget(m_startTitle);
    words->addWidget(m_startDesc);
    words->addStretch(1);
    words->addWidget(m_add);

    auto *offer = new QHBoxLayout;
    offer->setSpacing(gap);
    offer->addWidget(card, 3);
    offer->addLayout(words, 2);
    column->addLayout(offer, 1);

    m_banner = new QPushButton(Main::text(u"START_SECOND_APP"_s), this);
    m_banner->setObjectName(u"qx2Banner"_s);
    m_banner->setIcon(Theme::icon(u"other_apps.png"_s));
    m_banner->setIconSize(QSize(DeviceScreen::scaled(30), DeviceScreen::scaled(30)));
    m_banner->setMinimumHeight(DeviceScreen::scaled(52));
    m_banner->setFont(Theme::font(15, true));
    m_banner->setAccessibleName(m_banner->text());
    // The adjacent literals join before arg() runs, so %1 in the first half is filled and both
    // rules reach the button as one sheet.
    m_banner->setStyleSheet(u"#qx2Banner { color: #0F172A; background: #FDE68A; border-radius: %1px; }"
                            "#qx2Banner:pressed { background: #FCD34D; }"_s.arg(DeviceScreen::scaled(10)));
    connect(m_banner, &QPushButton::clicked, this,
        [] { Main::instance()->device().openUrl(Main::instance()->QX2_URL); });
    column->addWidget(m_banner);
}

// A new address starts a load. An unchanged one loads again only when it is neither loading nor
// loaded, as after a failure, so another activation tries the picture once more.
void StartView::activate()
{
    m_back->refreshLabel();
    const Main *app = Main::instance();
    m_startTitle->setText(app->startTitle);
    m_startDesc->setText(app->startDesc);
    // The offer's address comes from a server: a picture is loaded from the web only.
    const QString address = PictureLoader::webAddressOnly(app->startImage);
    // The same address again keeps the picture that has loaded (or is loading) from it.
    if (address != m_startImage->source() || (!m_pictureLoading && !m_startImage->isLoaded())) {
        // The flag goes up before setSource(): should the picture settle inside that call,
        // pictureSettled() clears the flag and nothing sets it again. An empty address leaves it
        // down, so adding is possible at once.
        m_pictureLoading = !address.isEmpty();
        m_startImage->setSource(address);
    }
    m_add->setEnabled(!m_pictureLoading);
}

void StartView::pictureSettled()
{
    m_pictureLoading = false;
    m_add->setEnabled(true);
}

bool StartView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_startImage && event->type() == QEvent::MouseButtonRelease) {
        // The widget that took the press keeps the mouse until the release, which may therefore
        // lie outside the picture; dragging off it cancels the tap. A release on the picture is
        // swallowed whatever its button, while other events go on to View.
        const auto *release = static_cast<QMouseEvent *>(event);
        if (release->button() == Qt::LeftButton
            && m_startImage->rect().contains(release->position().toPoint()))
            addSymbol();
        return true;
    }
    return View::eventFilter(watched, event);
}

// Reads the widgets, not Main, so the request matches the offer on display even if Main has taken
// a newer one since activate().
QVariantMap StartView::addDailySymbolRequest() const
{
    return EditorRequest::addDailySymbol(m_startImage->source(), m_startImage->sourceWidth(),
        m_startImage->sourceHeight(), m_startDesc->text());
}

void StartView::addSymbol()
{
    // A tap on the picture does not pass through the disabled button, so the loading flag is
    // checked here as well; without a navigator there is nowhere to push.
    if (m_pictureLoading || !navigator())
        return;
    navigator()->pushView(ScreenNames::transformView, addDailySymbolRequest());
}
