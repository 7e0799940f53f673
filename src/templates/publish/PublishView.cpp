/*
 * Turns the entries of a form and the current board into one post. activate() fills the fields
 * from the request that opened the screen and draws a uid; the button runs publishPost(), which
 * tests the entries, raises the wait pop-up and starts the publication. Its outcome comes back
 * through a callback, which takes the wait pop-up down and then either shows the error or lets
 * postSentHandler() offer the page. m_resultUrl links that last step to the handler of the result
 * pop-up, so it must be set before the pop-up opens.
 */
#include "PublishView.h"

#include "Publication.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Theme.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/popups/PopUpCloseEvent.h"
#include "platform/storage/UniqueId.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "templates/ScreenParts.h"
#include "templates/gallery/GalleryClient.h"
#include "templates/gallery/GalleryReplies.h"
#include "templates/gallery/PublishedPost.h"
#include "templates/screens/PublishRequest.h"
#include "widgets/BackButton.h"
#include "widgets/OneButtonAlert.h"
#include "widgets/TwoButtonAlert.h"
#include "widgets/WaitAlert.h"
#include "widgets/WideButton.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Both ends are allowed: titles of 3 and 55 pass, 2 and 56 fail.
constexpr int shortestTitle = 3;
constexpr int longestTitle = 55;
constexpr int longestDesc = 155;
constexpr int shortestAuthor = 3;
constexpr int longestAuthor = 12;

QLineEdit *entry(QWidget *parent, const QString &name, const QString &labelKey)
{
    auto *input = new QLineEdit(parent);
    input->setObjectName(name);
    input->setAccessibleName(Main::text(labelKey));
    input->setFont(Theme::font(16));
    return input;
}

QCheckBox *toggle(QWidget *parent, const QString &name, const QString &textKey)
{
    auto *box = new QCheckBox(Main::text(textKey), parent);
    box->setObjectName(name);
    box->setFont(Theme::font(15));
    box->setStyleSheet(u"color: #F1F5F9;"_s);
    // Set only here; activate() leaves the switches alone, so a user's choice lasts from one
    // showing to the next.
    box->setChecked(true);
    return box;
}

} // namespace

PublishView::PublishView()
{
    setObjectName(ScreenNames::publishView);
    m_client = new GalleryClient(Main::instance()->GALLERY_URL, this);
    // The publication works through the client, so the client has to be made first.
    m_publication = new Publication(*m_client, this);
    m_backBtn = new BackButton(this, BackButton::Action::HomeOnAndroid);
    setNavigationContent({ m_backBtn });

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(u"QScrollArea { background: transparent; }"_s);
    auto *form = new QWidget;
    form->setObjectName(u"publishForm"_s);
    form->setStyleSheet(u"#publishForm { background: transparent; }"_s);
    // The form was made without a parent; from here the scroll area owns it.
    scroll->setWidget(form);
    scroll->viewport()->setAutoFillBackground(false);

    m_nameMap = entry(form, u"nameMap"_s, u"TEMPLATE_NAME"_s);
    m_descMap = new QPlainTextEdit(form);
    m_descMap->setObjectName(u"descMap"_s);
    m_descMap->setAccessibleName(Main::text(u"TEMPLATE_DESC"_s));
    m_descMap->setFont(Theme::font(15));
    // Without this, Tab would type a tab character and keyboard users could not leave the field
    // with it.
    m_descMap->setTabChangesFocus(true);
    m_descMap->setFixedHeight(DeviceScreen::scaled(60));
    m_dateMap = entry(form, u"dateMap"_s, u"TEMPLATE_DATE"_s);
    m_authorInput = entry(form, u"authorInput"_s, u"PUBLISH_AUTHOR"_s);
    // Nine characters, so an untouched author passes the test of 3 to 12. activate() does not
    // reset the field, and a typed name stays for the next showing.
    m_authorInput->setText(u"Anonymous"_s);
    m_allowComment = toggle(form, u"allowComment"_s, u"PUBLISH_ALLOW_COMMENTS"_s);
    m_allowUseTemplate = toggle(form, u"allowUseTemplate"_s, u"PUBLISH_ALLOW_TEMPLATE"_s);
    m_publishBtn = WideButton::make(
        form, u"publishBtn"_s, u"PUBLISH_BUTTON"_s, WideButton::Role::Primary, u"share.png"_s, 26);
    connect(m_publishBtn, &QPushButton::clicked, this, &PublishView::publishPost);

    const int gap = DeviceScreen::scaled(6);
    auto *fields = new QVBoxLayout(form);
    fields->setSpacing(gap);
    fields->setContentsMargins(0, 0, DeviceScreen::scaled(4), 0);
    fields->addWidget(ScreenParts::caption(form, u"TEMPLATE_NAME"_s));
    fields->addWidget(m_nameMap);
    fields->addWidget(ScreenParts::caption(form, u"TEMPLATE_DESC"_s));
    fields->addWidget(m_descMap);
    auto *pair = new QHBoxLayout;
    pair->setSpacing(DeviceScreen::scaled(12));
    auto *date = new QVBoxLayout;
    date->setSpacing(gap);
    date->addWidget(ScreenParts::caption(form, u"TEMPLATE_DATE"_s));
    date->addWidget(m_dateMap);
    auto *author = new QVBoxLayout;
    author->setSpacing(gap);
    author->addWidget(ScreenParts::caption(form, u"PUBLISH_AUTHOR"_s));
    author->addWidget(m_authorInput);
    // The stretches share the width 3 to 2: of 500 pixels left after the spacing, the date takes
    // 300 and the author 200, as far as their minimum sizes allow.
    pair->addLayout(date, 3);
    pair->addLayout(author, 2);
    fields->addLayout(pair);
    fields->addSpacing(gap);
    auto *switches = new QHBoxLayout;
    switches->setSpacing(DeviceScreen::scaled(16));
    switches->addWidget(m_allowComment);
    switches->addWidget(m_allowUseTemplate);
    switches->addStretch(1);
    fields->addLayout(switches);
    fields->addSpacing(gap);
    fields->addWidget(m_publishBtn);
    fields->addStretch(1);

    auto *screen = new QVBoxLayout(this);
    const int margin = DeviceScreen::scaled(14);
    screen->setContentsMargins(margin, margin, margin, 0);
    auto *centred = new QHBoxLayout;
    // The column stops growing here; a wider view leaves equal space on both sides.
    scroll->setMaximumWidth(DeviceScreen::scaled(560));
    centred->addWidget(scroll);
    screen->addLayout(centred);

    m_message = new OneButtonAlert(this);
    m_message->setObjectName(u"message"_s);
    m_result = new TwoButtonAlert(this);
    m_result->setObjectName(u"result"_s);
    // The answer "second" opens the page and goes home, "first" only goes home. With any other
    // answer the form stays where it is.
    connect(m_result, &TwoButtonAlert::closed, this, [this](const PopUpCloseEvent &event) {
        if (event.answer() == u"second") {
            // An empty address is not passed to the device, but the answer still leads home.
            if (!m_resultUrl.isEmpty())
                Main::instance()->device().openUrl(m_resultUrl.toString(QUrl::FullyEncoded));
            navigator()->pushView(ScreenNames::firstView);
        } else if (event.answer() == u"first") {
            navigator()->pushView(ScreenNames::firstView);
        }
    });
}

// The order of the tests decides which message is shown: a title of 60 with an empty author
// reports only the title. Nothing is trimmed, so spaces count towards a length, and an empty
// description passes.
std::optional<PublishView::Problem> PublishView::publishProblem(
    const QString &title, const QString &desc, const QString &author, qsizetype elements)
{
    if (title.size() > longestTitle)
        return Problem { u"ALERT"_s, u"TOO_LONG_NAME"_s };
    if (title.size() < shortestTitle)
        return Problem { u"ALERT"_s, u"TOO_SHORT_NAME"_s };
    if (desc.size() > longestDesc)
        return Problem { u"ALERT"_s, u"TOO_LONG_DESC"_s };
    if (author.size() > longestAuthor)
        return Problem { u"ALERT"_s, u"TOO_LONG_USERNAME"_s };
    if (author.size() < shortestAuthor)
        return Problem { u"ALERT"_s, u"TOO_SHORT_USERNAME"_s };
    if (elements == 0)
        return Problem { u"ERROR"_s, u"BOARD_NO_SYMBOL"_s };
    return std::nullopt;
}

// Null before the first publication, and null again once a closed pop-up has been deleted, because
// m_wait is a QPointer.
WaitAlert *PublishView::waitAlert() const
{
    return m_wait;
}

void PublishView::activate()
{
    setTitle(Main::text(u"TITLE_PUBLICATION"_s));
    m_postTag = PublishedPost::deviceTag();
    // Title, description and date are overwritten at each showing, so earlier edits to them are
    // lost. A key that the request lacks empties its field.
    const QVariantMap publish = request();
    m_nameMap->setText(publish.value(PublishRequest::titleKey).toString());
    m_descMap->setPlainText(publish.value(PublishRequest::descKey).toString());
    m_dateMap->setText(publish.value(PublishRequest::dateKey).toString());
    // Drawn once for each showing and not for each tap, so a second try after a failure sends the
    // same uid.
    m_uId = UniqueId::fresh();
    m_backBtn->refreshLabel();
}

void PublishView::publishPost()
{
    // Stands before everything else, so a tap during a running publication neither replaces m_wait
    // nor starts another post.
    if (m_publication->isRunning())
        return;
    const Main *app = Main::instance();
    if (const auto problem = publishProblem(
            m_nameMap->text(), m_descMap->toPlainText(), m_authorInput->text(), app->objects.size())) {
        showMessage(problem->titleKey, Main::text(problem->textKey));
        return;
    }
    // Opened before start(), because the callback closes whatever m_wait holds; opened afterwards,
    // it would stay up if the outcome came at once.
    m_wait = new WaitAlert(this);
    m_wait->open(this, true);

    // The entries are read once into the post, after the tests, so what is sent is what was
    // tested.
    PublishedPost post;
    post.lang = app->LOCALE_DIR;
    post.title = m_nameMap->text();
    post.desc = m_descMap->toPlainText();
    post.tags = m_postTag;
    post.comments = m_allowComment->isChecked();
    post.allowTemplate = m_allowUseTemplate->isChecked();
    post.author = m_authorInput->text();
    post.datewish = m_dateMap->text();
    post.bgimage = app->options().row().bgImage;
    post.bgcolor = app->options().row().bgColor;
    post.uid = m_uId;
    // A stage size that was never set falls back to the template's own width, and likewise for the
    // height below.
    post.width = app->wStage.value_or(app->templateWidth);
    post.height = app->hStage.value_or(app->templateHeght);
    m_publication->start(app->objects, app->bd, post, [this](const Publication::Outcome &outcome) {
        // Closed for either outcome and before the next pop-up opens, so that neither message has
        // to share the screen with it.
        closeWait();
        if (!outcome.ok) {
            // The form keeps its entries for another try.
            showMessage(u"ERROR"_s, outcome.message);
            return;
        }
        postSentHandler(outcome.page);
    });
}

void PublishView::postSentHandler(const QUrl &page)
{
    // Stored before the pop-up opens, since its closed handler reads it when the user answers.
    m_resultUrl = GalleryReplies::openableAddress(page.toString(QUrl::FullyEncoded));
    m_result->setTitleText(Main::text(u"WND_CONGRAT"_s));
    m_result->setLabelText(Main::text(u"WND_CONGRAT_TEXT"_s));
    m_result->setFirstBtnText(Main::text(u"CLOSE"_s));
    m_result->setSecondBtnText(Main::text(u"OPEN"_s));
    m_result->open(this, true);
}

// Only the title is a key. The text must arrive ready to show, because a failed outcome brings its
// own message rather than a key.
void PublishView::showMessage(const QString &titleKey, const QString &text)
{
    ScreenParts::tell(m_message, this, Main::text(titleKey), text);
}

void PublishView::closeWait()
{
    if (!m_wait)
        return;
    m_wait->close();
    // Deletion waits for the event loop, so the pop-up can finish closing first. m_wait then
    // becomes null by itself and needs no reset.
    m_wait->deleteLater();
}
