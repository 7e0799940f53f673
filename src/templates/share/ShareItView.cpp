/*
 * Puts the picture and the sending controls side by side or one above the other, and hands each
 * send to the ShareService held by Main. The click handlers only start a send; the outcome comes
 * back as signals to ShareResults, which is created here with the service's set-up and calls
 * showMessage() when this screen is in front. Each way of sending takes its picture from
 * sharedPicture() at the moment of the tap, as the preview does on each showing. The typed address
 * is checked before the mail composer opens.
 */
#include "ShareItView.h"

#include "ShareResults.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/ShareService.h"
#include "platform/device/Theme.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/pictures/PictureLoader.h"
#include "platform/popups/SkinnableContainer.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "widgets/BackButton.h"
#include "widgets/ImageButton.h"
#include "widgets/MyBorderSkin.h"
#include "widgets/OneButtonAlert.h"
#include "widgets/WideButton.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

QLabel *caption(const QString &key, QWidget *parent)
{
    auto *label = new QLabel(Main::text(key), parent);
    label->setFont(Theme::font(13, true));
    label->setStyleSheet(u"color: #94A3B8;"_s);
    return label;
}

// Children belong in contentGroup(), not in the container itself; the constructor puts the layouts
// of both cards there.
SkinnableContainer *card(QWidget *parent, const QString &objectName)
{
    auto *container = new SkinnableContainer(parent);
    container->setObjectName(objectName);
    container->setSkin(new MyBorderSkin(container));
    return container;
}

// A picture button with its name beneath, as the main menu shows its smaller choices.
QWidget *tile(ImageButton *button, const QString &labelKey, QWidget *parent)
{
    const QString label = Main::text(labelKey);
    button->setLabelText(label);
    auto *tile = new QWidget(parent);
    auto *column = new QVBoxLayout(tile);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(DeviceScreen::scaled(4));
    auto *name = new QLabel(label, tile);
    name->setAlignment(Qt::AlignHCenter);
    name->setFont(Theme::font(12));
    name->setStyleSheet(u"color: #CBD5E1;"_s);
    // The button arrives as a child of the panel's content; adding it to this layout makes the
    // tile its parent.
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addWidget(name);
    return tile;
}

} // namespace

ShareItView::ShareItView()
{
    setObjectName(ScreenNames::shareItView);
    m_backBtn = new BackButton(this, BackButton::Action::HomeOnAndroid);
    setNavigationContent({ m_backBtn });
    startShareService();

    const QSize screen = DeviceScreen::resolution();
    // The direction is chosen once, at construction, and a square screen counts as wide.
    const bool wide = screen.width() >= screen.height();
    auto *body = new QBoxLayout(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    const int gap = DeviceScreen::scaled(12);
    body->setContentsMargins(gap, gap, gap, gap);
    body->setSpacing(gap);

    SkinnableContainer *pictureCard = card(this, u"pictureCard"_s);
    auto *pictureColumn = new QVBoxLayout(pictureCard->contentGroup());
    pictureColumn->setContentsMargins(gap, gap, gap, gap);
    m_preview = new BitmapImage(pictureCard->contentGroup());
    m_preview->setObjectName(u"preview"_s);
    m_preview->setAccessibleName(Main::text(u"SHARE_PICTURE"_s));
    m_preview->setScaleMode(BitmapImage::ScaleMode::Letterbox);
    m_preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pictureColumn->addWidget(m_preview);
    body->addWidget(pictureCard, 1);

    SkinnableContainer *panel = card(this, u"sharePanel"_s);
    // Side by side, the panel takes 330 scaled pixels or half the screen less a gap, whichever is
    // smaller, and the picture card gets the rest. Unscaled, a width of 800 gives min(388, 330) =
    // 330 and one of 600 gives min(288, 330) = 288.
    if (wide)
        panel->setFixedWidth(qMin(screen.width() / 2 - gap, DeviceScreen::scaled(330)));
    auto *controls = new QVBoxLayout(panel->contentGroup());
    const int inner = DeviceScreen::scaled(16);
    controls->setContentsMargins(inner, inner, inner, inner);
    controls->setSpacing(DeviceScreen::scaled(8));
    QWidget *content = panel->contentGroup();

    controls->addWidget(caption(u"SHARE_EMAIL"_s, content));
    m_urlText = new QLineEdit(content);
    m_urlText->setObjectName(u"urlText"_s);
    m_urlText->setAccessibleName(Main::text(u"SHARE_EMAIL_FIELD"_s));
    m_urlText->setPlaceholderText(Main::text(u"SHARE_EMAIL_PROMPT"_s));
    // These are hints to an on-screen keyboard; other text can still be typed or pasted, so the
    // address is tested on sending.
    m_urlText->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    m_urlText->setFont(Theme::font(16));
    m_urlText->setMinimumHeight(DeviceScreen::scaled(40));
    connect(m_urlText, &QLineEdit::returnPressed, this, &ShareItView::sendEmail_clickHandler);
    controls->addWidget(m_urlText);

    m_send = WideButton::make(
        content, u"sendEmailBtn"_s, u"SHARE_SEND"_s, WideButton::Role::Primary, u"email.png"_s, 28);
    connect(m_send, &QPushButton::clicked, this, &ShareItView::sendEmail_clickHandler);
    controls->addWidget(m_send);

    controls->addSpacing(DeviceScreen::scaled(12));
    controls->addWidget(caption(u"SHARE_POST"_s, content));
    m_facebook = new ImageButton(content);
    m_facebook->setObjectName(u"facebookBtn"_s);
    m_facebook->setSource(u"icons/social_photo.png"_s);
    connect(m_facebook, &ImageButton::clicked, this, &ShareItView::facebook_clickHandler);
    m_twitter = new ImageButton(content);
    m_twitter->setObjectName(u"twitterBtn"_s);
    m_twitter->setSource(u"icons/microblog.png"_s);
    connect(m_twitter, &ImageButton::clicked, this, &ShareItView::twitter_clickHandler);
    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(DeviceScreen::scaled(8));
    tiles->addWidget(tile(m_facebook, u"SHARE_PHOTO_NETWORK"_s, content), 1);
    tiles->addWidget(tile(m_twitter, u"SHARE_MICROBLOG"_s, content), 1);
    controls->addLayout(tiles);

    auto *hint = new QLabel(Main::text(u"SHARE_POST_HINT"_s), content);
    hint->setObjectName(u"postHint"_s);
    hint->setWordWrap(true);
    hint->setFont(Theme::font(12));
    hint->setStyleSheet(u"color: #94A3B8;"_s);
    controls->addWidget(hint);
    controls->addStretch(1);
    // In the wide layout the panel keeps its fixed width and has no stretch; stacked, it shares
    // the height evenly with the picture card.
    body->addWidget(panel, wide ? 0 : 1);

    m_alert = new OneButtonAlert(this);
    m_alert->setFirstBtnText(u"OK"_s);
}

// The flag in Main lets the body run once, however many share screens are made: a second
// ShareResults would be connected to the same signals and each message would be shown twice.
void ShareItView::startShareService()
{
    Main *app = Main::instance();
    if (app->shareServiceStarted)
        return;
    ShareService &service = app->share();
    service.setUp();
    service.initSocialNetwork(app->settings().facebookAppId, QString());
    // No pointer is kept, because the service is the QObject parent and deletes it;
    // ShareResults::of() finds it again among the service's children.
    new ShareResults(service);
    app->shareServiceStarted = true;
}

void ShareItView::activate()
{
    setTitle(Main::text(u"TITLE_SEND_EMAIL"_s));
    m_backBtn->refreshLabel();
    m_preview->setPicture(sharedPicture());
}

// The pattern is anchored to the whole text, so a space before or after the address fails it. The
// shortest text that passes has 8 characters: two before the @, two after it, a dot and two
// letters. Of an ending such as .com, the c falls to the optional part and om to the two closing
// letters.
bool ShareItView::isValidEmail(const QString &text)
{
    // Parts 5 and 7 may hold dots themselves, so the "." between them is any dot that the rest fits
    // around; the pattern tries them all.
    static const QRegularExpression rule(QRegularExpression::anchoredPattern(
        u"[A-Za-z][A-Za-z0-9_.\\-]+@[A-Za-z0-9_][A-Za-z0-9_.\\-]+\\.[A-Za-z0-9_.\\-]*[A-Za-z]{2}"_s));
    return rule.match(text).hasMatch();
}

// Returning by value is cheap, since QImage shares its pixels until one copy is changed. A send
// already started therefore keeps its picture when bd is replaced later.
QImage ShareItView::sharedPicture()
{
    const Main *app = Main::instance();
    if (!app->bd.isNull())
        return app->bd;
    return PictureLoader::shared().loadLocal(app->LOCALE_DIR + u"/images/splash.jpg"_s);
}

void ShareItView::showMessage(const QString &title, const QString &text)
{
    // There is one pop-up for all messages, so a new message replaces the texts of the one before.
    m_alert->setTitleText(title);
    m_alert->setLabelText(text);
    m_alert->open(this, true);
}

void ShareItView::sendEmail_clickHandler()
{
    const QString address = m_urlText->text();
    // The length test spares very short texts the pattern and refuses nothing that the pattern
    // would pass. The address is taken as typed, without trimming, and stays in the field after a
    // refusal so that it can be corrected.
    if (address.size() < 5 || !isValidEmail(address)) {
        showMessage(Main::text(u"NOT_VALID_EMAIL"_s), Main::text(u"NOT_VALID_EMAIL_TEXT"_s));
        return;
    }
    Main::instance()->share().openMailComposer(
        Main::text(u"MY_MV"_s), address, Main::text(u"POSTED_URL"_s), false, sharedPicture());
}

void ShareItView::facebook_clickHandler()
{
    ShareService &service = Main::instance()->share();
    const QString message = Main::text(u"POSTED_URL"_s);
    if (service.isLoggedIn()) {
        service.postPhoto(message, sharedPicture());
        return;
    }
    // The post is left with ShareResults before logIn(), so it is in place whenever the result
    // arrives. A successful log-in then posts it once, and a cancelled or failed one drops it.
    // Another tap before that replaces the waiting post, so at most one goes out.
    if (ShareResults *results = ShareResults::of(service))
        results->postAfterLogIn(message, sharedPicture());
    service.logIn({ u"publish_stream"_s });
}

void ShareItView::twitter_clickHandler()
{
    // The handler doesn't wait for the sheet: ShareResults tells the user how it ended, with a
    // success message when it finished and an error message otherwise.
    Main::instance()->share().openPostSheet(Main::text(u"POSTED_URL"_s), sharedPicture());
}
