/*
 * Keeps the gallery screen's state between the user's taps and the server's answers. Page loads go
 * through getData, which asks with the current sorting and page number, and getResult, which
 * stores and shows the answer. A review starts in openReviewWnd, which notes the board, and passes
 * the checks of reviewOk on its way to sendReview; the stars travel separately, in Main's
 * currRating. openTemplate converts a board completely before it touches the editor's state in
 * Main. The busy indicator is counted, so each busy needs exactly one done.
 */
#include "UsersTemplates.h"

#include "GalleryDescriptor.h"
#include "Paginator.h"
#include "PostItemRenderer.h"
#include "PostList.h"
#include "ReviewAlert.h"
#include "StarRating.h"
#include "platform/device/Clock.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/popups/BusyIndicator.h"
#include "platform/popups/CalloutContainer.h"
#include "shell/EditorRequest.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "templates/ScreenParts.h"
#include "templates/gallery/GalleryClient.h"
#include "templates/gallery/GalleryReadBack.h"
#include "widgets/BackButton.h"
#include "widgets/OneButtonAlert.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int shortestAuthor = 3;
constexpr int longestAuthor = 12;
constexpr int longestReview = 155;

// Nine letters, so the name filled in beforehand passes the length test and a user can vote
// without typing one.
const QString anonymous = u"Anonymous"_s;

} // namespace

UsersTemplates::UsersTemplates()
{
    setObjectName(ScreenNames::usersTemplates);
    Main *app = Main::instance();
    m_client = new GalleryClient(app->GALLERY_URL, this);

    m_backBtn = new BackButton(this, BackButton::Action::HomeOnAndroid);
    setNavigationContent({ m_backBtn });
    m_sortBtn = new QPushButton(this);
    m_sortBtn->setObjectName(u"sortBtn"_s);
    m_sortBtn->setProperty("role", u"actionBar"_s);
    m_sortBtn->setFont(Theme::font(14, true));
    m_sortBtn->setAccessibleName(Main::text(u"GALLERY_SORT"_s));
    // The button toggles the menu. The menu is created further down, which is fine because the
    // lambda reads the member only when a click arrives.
    connect(m_sortBtn, &QPushButton::clicked, this, [this] {
        if (m_sortMenu->isOpen())
            m_sortMenu->close();
        else
            m_sortMenu->open(m_sortBtn, false);
    });
    setActionContent({ m_sortBtn });

    m_sortMenu = new CalloutContainer(this);
    m_sortMenu->setObjectName(u"sortMenu"_s);
    m_sortMenu->setPosition(CalloutContainer::Horizontal::End, CalloutContainer::Vertical::After);
    m_sortingGroup = new QButtonGroup(this);
    m_sortingGroup->setObjectName(u"sortingGroup"_s);
    m_dateRadio = new QRadioButton(Main::text(u"GALLERY_SORT_DATE"_s), m_sortMenu->contentGroup());
    m_dateRadio->setObjectName(u"dateRadio"_s);
    m_ratiingRadio = new QRadioButton(Main::text(u"GALLERY_SORT_RATING"_s), m_sortMenu->contentGroup());
    m_ratiingRadio->setObjectName(u"ratiingRadio"_s);
    auto *choices = new QVBoxLayout(m_sortMenu->contentGroup());
    const int gap = DeviceScreen::scaled(10);
    choices->setContentsMargins(gap, gap, gap, gap);
    choices->setSpacing(gap);
    for (QRadioButton *choice : { m_dateRadio, m_ratiingRadio }) {
        choice->setFont(Theme::font(15));
        choice->setStyleSheet(u"color: #F1F5F9;"_s);
        choice->setMinimumHeight(DeviceScreen::scaled(32));
        m_sortingGroup->addButton(choice);
        choices->addWidget(choice);
        // clicked comes from the user's taps and not from setChecked, so marking a choice in code,
        // as below and in showSorting, starts no load. A tap on the choice already marked does
        // load again.
        connect(choice, &QRadioButton::clicked, this, [this, choice] { dateRadio_clickHandler(choice); });
    }
    m_dateRadio->setChecked(true);

    m_boardsList = new PostList(this);
    m_boardsList->setAccessibleName(Main::text(u"TITLE_USER_TEMPLATES"_s));
    // Rows know nothing of this screen: they call back through these two functions and pass
    // themselves, so that the handlers can read the row's board.
    m_boardsList->setRowFactory([this](QWidget *parent) {
        auto *row = new PostItemRenderer(parent);
        row->openTemplateFunction = [this](PostItemRenderer *tapped) { openTemplate(tapped); };
        row->sendReviewFunction = [this](PostItemRenderer *tapped) { openReviewWnd(tapped); };
        return row;
    });
    m_paginator = new Paginator(this);

    auto *column = new QVBoxLayout(this);
    const int margin = DeviceScreen::scaled(6);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(margin);
    column->addWidget(m_boardsList, 1);
    column->addWidget(m_paginator);

    m_indicator = new BusyIndicator(this);
    m_indicator->setObjectName(u"indicator"_s);
    m_indicator->setColor(Theme::accent());
    // Taps go through the indicator to the list beneath, so the rows stay usable during a load.
    // That is why openTemplate has its own guard against a second tap.
    m_indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_indicator->hide();

    m_alert5 = new ReviewAlert(this);
    connect(m_alert5->okButton(), &QPushButton::clicked, this, &UsersTemplates::reviewOk);
    connect(m_alert5->cancelButton(), &QPushButton::clicked, this, [this] {
        m_alert5->close();
        clearAlert();
    });
    // Needs m_alert5, so it comes after the pop-up is made. It gives the first review the same
    // starting entries as later ones.
    clearAlert();

    m_message = new OneButtonAlert(this);
    m_message->setObjectName(u"message"_s);
}

// The author is tested before the comment, so "Al" with a comment of 200 units gives
// TOO_SHORT_USERNAME. Both limits are inclusive: 3 and 12 pass, 2 and 13 fail. An empty comment
// passes, which lets a vote go with stars alone.
QString UsersTemplates::reviewProblem(const QString &author, const QString &comment)
{
    if (author.size() < shortestAuthor)
        return u"TOO_SHORT_USERNAME"_s;
    if (author.size() > longestAuthor)
        return u"TOO_LONG_USERNAME"_s;
    if (comment.size() > longestReview)
        return u"TOO_LONG_REVIEW"_s;
    return {};
}

void UsersTemplates::activate()
{
    setTitle(Main::text(u"TITLE_USER_TEMPLATES"_s));
    // Paired with the done that getData(true) runs when its answer arrives.
    busy();
    m_backBtn->refreshLabel();
    // m_sorting and m_selectedPage outlive a covering, so the user comes back to the same order
    // and page; only the marks are set again here.
    showSorting();
    getData(true);
}

void UsersTemplates::deactivate()
{
    m_sortMenu->close();
}

// shownBusy tells whether the caller ran busy beforehand. It must match, or the count in m_waiting
// would be lowered for a request that never raised it, hiding the indicator while another still
// runs.
void UsersTemplates::getData(bool shownBusy)
{
    const Main *app = Main::instance();
    m_client->listBoards(app->LOCALE_DIR, m_sorting, m_selectedPage, this,
        [this, shownBusy](const GalleryResult<GalleryPage> &result) {
            // The load has ended either way, so nothing goes on turning.
            if (shownBusy)
                done();
            getResult(result);
        });
}

void UsersTemplates::getResult(const GalleryResult<GalleryPage> &result)
{
    if (!result.ok()) {
        // The list keeps the boards it had.
        tell(GalleryFailure::titleKey(), result.failure.listMessage(Main::instance()->strings()));
        return;
    }
    const GalleryPage &page = result.value;
    const QString localeDir = Main::instance()->LOCALE_DIR;
    QList<GalleryBoard> posts;
    posts.reserve(page.boards.size());
    // The page the server says it sent; m_selectedPage is the one asked for.
    m_currPage = page.page;
    m_allPages = page.pages;
    // A failed load returns before this point, so the flag stays set and the page bar is built by
    // the first load that succeeds.
    if (m_firstTime) {
        m_paginator->buildButtons(m_allPages, m_currPage);
        m_paginator->setClickListener([this](int chosen) { pageChosen(chosen); });
        m_firstTime = false;
    }
    // Taken by value because the result is const and each board's background is replaced by what
    // backgroundImage makes of it for the current locale. openTemplate later hands that same value
    // to the editor.
    for (GalleryBoard board : page.boards) {
        board.bgimage = GalleryReadBack::backgroundImage(board.bgimage, localeDir);
        posts.append(std::move(board));
    }
    m_postsAC = posts;
    m_boardsList->setRecords(m_postsAC);
}

void UsersTemplates::pageChosen(int page)
{
    busy();
    m_selectedPage = page;
    getData(true);
}

void UsersTemplates::dateRadio_clickHandler(QRadioButton *choice)
{
    m_sorting = choice == m_ratiingRadio ? ratingOrder : dateOrder;
    showSorting();
    m_sortMenu->close();
    // The page number belongs to the old order, so a new order starts from its first page.
    m_selectedPage = 1;
    // This load shows no busy indicator, and the page bar keeps its buttons and its mark.
    getData(false);
}

void UsersTemplates::showSorting()
{
    const bool byRating = m_sorting == ratingOrder;
    (byRating ? m_ratiingRadio : m_dateRadio)->setChecked(true);
    m_sortBtn->setText(
        Main::text(byRating ? u"GALLERY_SORT_RATING"_s : u"GALLERY_SORT_DATE"_s) + u"  \u25BE"_s);
}

void UsersTemplates::select(PostItemRenderer *row)
{
    m_boardsList->setCurrentIndex(m_boardsList->indexOf(row));
}

// Notes three values of the row's board, because the row itself is not kept until OK is tapped:
// the id goes with the vote, the uid with the comment, and the nonce with both.
void UsersTemplates::openReviewWnd(PostItemRenderer *row)
{
    select(row);
    m_alert5->open(this, false);
    m_currId = row->data().id;
    m_currNonce = row->data().nonce;
    m_currTemplateId = row->data().uid;
}

void UsersTemplates::reviewOk()
{
    const QString author = m_alert5->userName()->text();
    const QString comment = m_alert5->userReview()->toPlainText();
    const QString problem = reviewProblem(author, comment);
    // On a problem the pop-up stays open with its entries, so the user can correct them. Only a
    // review that passes is sent and cleared.
    if (!problem.isEmpty()) {
        tell(u"ERROR"_s, Main::text(problem));
        return;
    }
    // Sending comes before clearing, since clearAlert sets currRating to 0 and empties m_currId,
    // which sendReview reads.
    sendReview(author, comment);
    m_alert5->close();
    clearAlert();
}

// Sends the vote first and the comment only after the vote succeeded. One busy covers both
// requests: with 4 stars and a comment the count goes up once, stays up through the vote's answer
// and goes down when the comment's arrives. Without stars the comment goes alone; with neither, no
// request is made.
void UsersTemplates::sendReview(const QString &author, const QString &comment)
{
    Main *app = Main::instance();
    // The values of this review, as they stood when its pop-up opened; clearing follows at once.
    const QString id = m_currId;
    const QString nonce = m_currNonce;
    const QString uid = m_currTemplateId;
    const int rating = app->currRating;
    // Captures copies, as it may run long after this method has returned and the pop-up has been
    // cleared or opened for another board.
    const auto sendComment = [this, uid, nonce, author, comment] {
        m_client->comment(uid, nonce, author, comment, this, [this](const GalleryFailure &failure) {
            done();
            tell(failure.ok() ? u"WND_INFORMATION"_s : u"ERROR"_s,
                Main::text(failure.ok() ? u"THANKYOU_REVIEW"_s : u"GALLERY_REVIEW_FAILED"_s));
        });
    };
    if (rating > 0) {
        busy();
        m_client->vote(id, rating, nonce, app->clock().nowMs(), this,
            [this, comment, sendComment](const GalleryFailure &failure) {
                if (!failure.ok()) {
                    // Nothing more goes: the user is told and may try again.
                    done();
                    tell(u"ERROR"_s, Main::text(u"GALLERY_REVIEW_FAILED"_s));
                    return;
                }
                if (!comment.isEmpty()) {
                    sendComment();
                    return;
                }
                done();
                tell(u"WND_INFORMATION"_s, Main::text(u"THANKYOU_VOTING"_s));
            });
        return;
    }
    if (!comment.isEmpty()) {
        busy();
        sendComment();
    }
}

void UsersTemplates::clearAlert()
{
    m_alert5->starRatingBox()->emptyStars();
    m_alert5->userName()->setText(anonymous);
    m_alert5->userReview()->setPlainText(QString());
    // emptyStars changes only the drawing, so the vote is reset here. Otherwise the next review
    // would carry the last one's stars.
    Main::instance()->currRating = 0;
    m_currId.clear();
}

void UsersTemplates::openTemplate(PostItemRenderer *row)
{
    if (m_opening)
        return;
    select(row);
    // A copy, because the answer comes later, when the row may show another board.
    const GalleryBoard board = row->data();
    Main *app = Main::instance();
    // Worked out before the request, so a board without a usable scale costs no download. The
    // template's size stands in for a stage size that is not set.
    const auto scale = GalleryReadBack::scale(
        board, app->wStage.value_or(app->templateWidth), app->hStage.value_or(app->templateHeght));
    if (!scale) {
        tell(GalleryFailure::titleKey(), Main::text(u"FAILED_DATA"_s));
        return;
    }
    // Set only after the last early return above. The answer clears it on success and failure
    // alike, so another board can be opened afterwards.
    m_opening = true;
    busy();
    m_client->boardElements(
        board.uid, this, [this, board, scale = *scale](const GalleryResult<QList<GalleryElement>> &result) {
            m_opening = false;
            done();
            Main *app = Main::instance();
            const auto opened = result.ok()
                ? GalleryReadBack::open(result.value, scale, app->GALLERY_URL, app->LOCALE_DIR)
                : std::nullopt;
            if (!opened) {
                // The board on the editor stays as it was, background and all.
                tell(GalleryFailure::titleKey(),
                    result.ok() ? Main::text(u"FAILED_DATA"_s) : result.failure.listMessage(app->strings()));
                return;
            }
            // From here on the editor's state is replaced, with nothing left that can return
            // early. The old links and objects go before the new links are added, so the two
            // boards do not mix.
            app->options().showBackground(board.bgimage, board.bgcolor);
            app->links.clear();
            app->clearObjects();
            for (const GalleryReadBack::Element &element : opened->elements)
                app->links.append(GalleryDescriptor::of(element));
            app->setDepthCount(opened->depthCount);
            // A new board of the user's, not a stored template: saving it cannot overwrite one.
            app->currTemplate.clear();
            navigator()->pushView(
                ScreenNames::transformView, QVariantMap { { EditorRequest::newTemplateKey, u"new"_s } });
        });
}

// Placed anew at each call, then raised above the list. Two requests under way make m_waiting 2;
// the first answer lowers it to 1 and the indicator stays until the second.
void UsersTemplates::busy()
{
    ++m_waiting;
    placeIndicator();
    m_indicator->show();
    m_indicator->raise();
}

void UsersTemplates::done()
{
    m_waiting = qMax(0, m_waiting - 1);
    if (m_waiting == 0)
        m_indicator->hide();
}

// Takes a key for the title but finished text for the body, so callers translate the body first.
void UsersTemplates::tell(const QString &titleKey, const QString &text)
{
    ScreenParts::tell(m_message, this, Main::text(titleKey), text);
}

// The indicator is in no layout, so it is centred over the list by hand. A list at (6, 6) of 300 x
// 400 has its centre at (155, 205), and a 40 x 40 indicator then starts at (135, 185).
void UsersTemplates::placeIndicator()
{
    const QSize size = m_indicator->sizeHint();
    const QRect list = m_boardsList->geometry();
    m_indicator->setGeometry(QRect(list.center() - QPoint(size.width() / 2, size.height() / 2), size));
}

void UsersTemplates::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    placeIndicator();
}
