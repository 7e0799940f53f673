/*
 * Runs a real gallery screen inside the app against a local HTTP server and judges both ends: what
 * the widgets show and which requests reached the server. A test fills the server with boards
 * first, then starts the app, opens the screen and waits for the list, since the first page is
 * asked for as the screen opens. Taps go through the widgets, while results are read from the
 * view's lists, the app's state and the server's log of requests. Failures are set per path on the
 * server, mostly after the list has loaded, so that one chosen request goes wrong. The server and
 * the app are made anew for each test and each data row.
 */
#include "GalleryTesting.h"
#include "platform/device/DeviceScreen.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/pictures/PictureCache.h"
#include "platform/pictures/PictureLoader.h"
#include "platform/popups/BusyIndicator.h"
#include "platform/popups/CalloutContainer.h"
#include "shell/BoardElement.h"
#include "shell/ElementDescriptor.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "shell/TextStyleRecord.h"
#include "support/AppFixture.h"
#include "support/GalleryServer.h"
#include "support/TestSupport.h"
#include "templates/online/Paginator.h"
#include "templates/online/PostItemRenderer.h"
#include "templates/online/PostList.h"
#include "templates/online/ReviewAlert.h"
#include "templates/online/Star.h"
#include "templates/online/StarRating.h"
#include "templates/online/UsersTemplates.h"
#include "widgets/AlertPanel.h"
#include "widgets/BackButton.h"
#include "widgets/ImageButton.h"
#include "widgets/OneButtonAlert.h"

#include <QBuffer>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using Failure = GalleryServer::Failure;
using Keys = ElementDescriptor;

namespace {

// The same path picks requests out of the server's log and names the request that is to fail, so a
// path that differs from the app's would leave both without effect.
const QString listPath = u"/getboards.php"_s;
const QString votePath = u"/wp-admin/admin-ajax.php"_s;
const QString commentPath = u"/app-comments-post.php"_s;
const QString elementsPath = u"/getsymbols.php"_s;

// Reads the boards the view holds, not the rows drawn, so the order is that of the page as it was
// received.
QStringList titles(const UsersTemplates *view)
{
    QStringList shown;
    for (const GalleryBoard &board : view->postsAC())
        shown.append(board.title);
    return shown;
}

// Gives a list rather than one number, so that a bar with no mark or with two marks fails the
// comparison as well.
QList<int> marked(const Paginator *bar)
{
    QList<int> numbers;
    for (const QPushButton *button : bar->pageButtons()) {
        if (Paginator::isMarked(button))
            numbers.append(button->text().toInt());
    }
    return numbers;
}

// Counts up or down, both ends included: 35 to 26 gives ten titles from "Board 35" to "Board 26",
// and 1 to 10 gives ten rising ones. With equal ends it gives a single title.
QStringList boardTitles(int from, int to)
{
    QStringList shown;
    for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1)
        shown.append(u"Board %1"_s.arg(i));
    return shown;
}

} // namespace

// The online gallery screen against the test gallery: pages in both orders and the page bar, the
// review pop-up and what it sends, opening a board into the editor, and every failure.
class TestGalleryScreen final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    // Qt Test calls this before each data row too, so no row sees the boards or failures of the
    // one before.
    void init()
    {
        // The server must be listening before the app starts, because the app's settings are made
        // from it.
        m_server = std::make_unique<GalleryServer>();
        QVERIFY(m_server->listen());
        m_fixture = std::make_unique<AppFixture>();
        // The cache belongs to the class and outlives the fixture, so it is emptied here; a
        // picture kept from an earlier test would otherwise still be there.
        PostItemRenderer::imageCache().clear();
    }
    void cleanup()
    {
        // The app goes before the server. With the screen gone no row is left to ask for more
        // pictures, so the wait below can come to an end.
        m_fixture.reset();
        // The rows' pictures still on their way arrive before the server goes: Qt leaves its part of
        // a request behind when the network manager goes with the request unanswered, at the end of
        // the run, and the leak check would report it.
        QTRY_VERIFY(!PictureLoader::shared().isFetching());
        m_server.reset();
    }

    void pagesComeInBothOrdersAndThePageBarIsBuiltOnce()
    {
        // 35 boards, the ratings falling from the first to the last; ten to a page.
        QList<double> ratings;
        // Steps of an eighth are exact in a double and give no two boards the same rating: board 1
        // has 5 and board 35 has 0.75. The order by rating is therefore fixed, and is the reverse
        // of the order by date.
        for (int i = 0; i < 35; ++i)
            ratings.append(5 - i * 0.125);
        GalleryTesting::addBoards(*m_server, 35, ratings);
        start();
        auto *view = open();
        QCOMPARE(view->title(), Main::text(u"TITLE_USER_TEMPLATES"_s));
        // This can be checked without waiting: the answer is only handled once the event loop
        // runs, which the next QTRY_COMPARE lets it do.
        QVERIFY(view->indicator()->isVisible());
        // The newest board has the highest number, so page 1 by date runs from 35 down to 26.
        QTRY_COMPARE(titles(view), boardTitles(35, 26));
        QVERIFY(!view->indicator()->isVisible());
        QCOMPARE(query(0), u"lang=en&order=date&page=1"_s);
        QCOMPARE(view->currPage(), 1);
        // 35 boards at ten to a page make three full pages and one of five.
        QCOMPARE(view->allPages(), 4);
        // The flag falls with the first page read, which is also when the bar gets its buttons.
        QVERIFY(!view->firstTime());
        QCOMPARE(view->paginator()->pageButtons().size(), 4);
        QCOMPARE(marked(view->paginator()), QList<int> { 1 });
        QCOMPARE(view->boardsList()->count(), 10);

        // Page 3 of the newest first.
        QTRY_VERIFY(view->paginator()->pageButtons().at(2)->isVisible());
        // The buttons are counted from 0 and the pages from 1, so index 2 is page 3.
        TestSupport::tap(view->paginator()->pageButtons().at(2));
        QVERIFY(view->indicator()->isVisible());
        QTRY_COMPARE(titles(view), boardTitles(15, 6));
        QVERIFY(!view->indicator()->isVisible());
        QCOMPARE(query(1), u"lang=en&order=date&page=3"_s);
        QCOMPARE(view->selectedPage(), 3);

        // The best rated first: page 1 of that order, without the indicator; the bar keeps its mark.
        TestSupport::tap(view->sortBtn());
        QVERIFY(view->sortMenu()->isOpen());
        // Choosing an order closes the menu and sends the request in one step, without a button to
        // confirm it.
        TestSupport::tap(view->ratiingRadio());
        QVERIFY(!view->sortMenu()->isOpen());
        QVERIFY(!view->indicator()->isVisible());
        QTRY_COMPARE(titles(view), boardTitles(1, 10));
        QCOMPARE(query(2), u"lang=en&order=rating&page=1"_s);
        QCOMPARE(view->sorting(), u"rating"_s);
        QCOMPARE(view->selectedPage(), 1);
        // The bar and the view differ on purpose here: selectedPage() is back at 1 while the mark
        // stays on the page last tapped.
        QCOMPARE(marked(view->paginator()), QList<int> { 3 });
        QVERIFY(view->sortBtn()->text().startsWith(Main::text(u"GALLERY_SORT_RATING"_s)));

        // Covered and shown again: the same page in the same order, read anew; the bar stays as
        // it was built, though the gallery has grown.
        GalleryTesting::addBoards(*m_server, 10);
        // Any other screen would do: it covers the gallery, and popping it shows the gallery
        // again, which is what sets off the new request.
        m_fixture->open(u"InfornationView1"_s, QVariantMap { { u"page"_s, 1 } });
        m_fixture->navigator()->popView();
        // It must be the very same view, not a new one, or the order and the page bar would have
        // started afresh.
        QCOMPARE(m_fixture->top(), view);
        QTRY_COMPARE(m_server->requestsTo(listPath).size(), 4);
        QCOMPARE(query(3), u"lang=en&order=rating&page=1"_s);
        // 35 + 10 boards make 45, so five pages are counted while the bar still has its four
        // buttons.
        QTRY_COMPARE(view->allPages(), 5);
        QCOMPARE(view->paginator()->pageButtons().size(), 4);

        // Back to the newest first.
        TestSupport::tap(view->sortBtn());
        TestSupport::tap(view->dateRadio());
        // The second lot of boards is numbered from 1 again, so the newest of all is its "Board
        // 10". Using value(0) gives an empty string for an empty list, so the check can be
        // repeated while the page is on its way.
        QTRY_COMPARE(titles(view).value(0), u"Board 10"_s);
        QCOMPARE(query(4), u"lang=en&order=date&page=1"_s);
    }

    void aFailedPageKeepsTheListAndSaysWhy_data()
    {
        // The kind of failure travels through the table as an int and is cast back where it is set
        // on the server.
        QTest::addColumn<int>("failure");
        // Holds either a text key, looked up with Main::text, or the fixed start of a message
        // whose rest depends on the network error.
        QTest::addColumn<QString>("message");
        const QString noData = u"FAILED_DATA"_s;
        QTest::newRow("connection dropped") << int(Failure::Drop) << u"ioErrorHandler: "_s;
        QTest::newRow("error status") << int(Failure::ErrorStatus) << u"ioErrorHandler: "_s;
        QTest::newRow("no XML") << int(Failure::NotXml) << noData;
        QTest::newRow("cut off") << int(Failure::Truncated) << noData;
        QTest::newRow("empty") << int(Failure::Empty) << noData;
        QTest::newRow("5 MiB too long") << int(Failure::Huge) << noData;
        QTest::newRow("never ending") << int(Failure::Endless) << noData;
    }
    void aFailedPageKeepsTheListAndSaysWhy()
    {
        QFETCH(int, failure);
        QFETCH(QString, message);
        // 25 boards make three pages, so there is a second one to fail on: the first shows 25 to
        // 16, the second 15 to 6.
        GalleryTesting::addBoards(*m_server, 25);
        start();
        auto *view = open();
        QTRY_COMPARE(view->boardsList()->count(), 10);
        const QStringList before = titles(view);
        // Set only after page 1 has arrived, so that there is a list to keep and a page bar to
        // tap.
        m_server->fail(listPath, Failure(failure));
        QTRY_VERIFY(view->paginator()->pageButtons().at(1)->isVisible());
        TestSupport::tap(view->paginator()->pageButtons().at(1));
        // Waits up to 20 seconds instead of the usual 5, as the overlong and the endless answers
        // take longer to be given up.
        QTRY_VERIFY_WITH_TIMEOUT(view->message()->isOpen(), 20000);
        QCOMPARE(view->message()->titleText(), Main::text(u"ERROR"_s));
        // A network error is compared by its start alone, since the words that follow it are not
        // fixed.
        if (message == u"FAILED_DATA")
            QCOMPARE(view->message()->labelText(), Main::text(message));
        else
            QVERIFY2(
                view->message()->labelText().startsWith(message), qPrintable(view->message()->labelText()));
        QCOMPARE(view->message()->firstBtnText(), u"OK"_s);
        QCOMPARE(titles(view), before);
        QCOMPARE(view->boardsList()->count(), 10);
        // The load has ended: nothing goes on turning.
        QVERIFY(!view->indicator()->isVisible());
        // A tap on the message's panel closes it; the page bar is tapped again afterwards.
        TestSupport::tap(view->message()->panelBox());
        QVERIFY(!view->message()->isOpen());
        // The next try reads the page.
        m_server->clearFailures();
        // The same button is tapped a second time, so a failed load must not leave page 2 counted
        // as already shown.
        TestSupport::tap(view->paginator()->pageButtons().at(1));
        QTRY_COMPARE(titles(view), boardTitles(15, 6));
    }

    void aGalleryThatCannotBeReachedIsTold()
    {
        // Refusing has to begin before the start, because opening the screen sends the first
        // request at once.
        m_server->setRefusing(true);
        start();
        auto *view = open();
        QTRY_VERIFY(view->message()->isOpen());
        QVERIFY(view->message()->labelText().startsWith(u"ioErrorHandler: "_s));
        QVERIFY(view->postsAC().isEmpty());
        // No page has been read: the page bar comes with the first one that is.
        QVERIFY(view->firstTime());
        QVERIFY(view->paginator()->pageButtons().isEmpty());
        TestSupport::tap(view->message()->panelBox());
        m_server->setRefusing(false);
        GalleryTesting::addBoards(*m_server, 3);
        // Covering and uncovering the screen is used as the way to try again, as there is no page
        // button to tap yet.
        m_fixture->open(u"InfornationView1"_s, QVariantMap { { u"page"_s, 1 } });
        m_fixture->navigator()->popView();
        QTRY_COMPARE(view->boardsList()->count(), 3);
        // Three boards fit on one page, so the bar has one button and there is nowhere to go for
        // the first and last buttons.
        QCOMPARE(view->paginator()->pageButtons().size(), 1);
        QVERIFY(!view->paginator()->firstBtn()->isEnabled());
        QVERIFY(!view->paginator()->lastBtn()->isEnabled());
    }

    void theReviewTestsItsEntries_data()
    {
        QTest::addColumn<int>("authorLength");
        QTest::addColumn<int>("commentLength");
        // The text key of the message expected; an empty one means that the entries are accepted.
        QTest::addColumn<QString>("problem");
        QTest::newRow("author of 2") << 2 << 10 << u"TOO_SHORT_USERNAME"_s;
        QTest::newRow("author of 3") << 3 << 10 << QString();
        // The longest name allowed, with nothing written and no star: the entries pass, yet there
        // is nothing to send.
        QTest::newRow("author of 12") << 12 << 0 << QString();
        QTest::newRow("author of 13") << 13 << 10 << u"TOO_LONG_USERNAME"_s;
        // Both entries break a rule here, which shows that the name is tested before the comment.
        QTest::newRow("no author, a long comment") << 0 << 200 << u"TOO_SHORT_USERNAME"_s;
        QTest::newRow("comment of 155") << 5 << 155 << QString();
        // The limits themselves are allowed: 3 to 12 letters for the name and up to 155 for the
        // comment. Each limit is tried along with its neighbour just outside.
        QTest::newRow("comment of 156") << 5 << 156 << u"TOO_LONG_REVIEW"_s;
    }
    void theReviewTestsItsEntries()
    {
        QFETCH(int, authorLength);
        QFETCH(int, commentLength);
        QFETCH(QString, problem);
        const QString author(authorLength, u'a');
        const QString comment(commentLength, u'c');
        // The rule is tested by itself first and then through the pop-up, so a failure tells
        // whether the rule or its use is wrong.
        QCOMPARE(UsersTemplates::reviewProblem(author, comment), problem);

        m_server->addBoard({ { u"title"_s, u"Reviewed"_s } });
        start();
        auto *view = open();
        QTRY_COMPARE(view->boardsList()->count(), 1);
        ReviewAlert *review = openReview(view, 0);
        review->userName()->setText(author);
        review->userReview()->setPlainText(comment);
        TestSupport::tap(review->okButton());
        if (problem.isEmpty()) {
            QVERIFY(!review->isOpen());
            // Sent (a comment) or nothing to send (an empty comment and no star).
            if (!comment.isEmpty())
                QTRY_COMPARE(m_server->requestsTo(commentPath).size(), 1);
            // Closing puts the standard name back, whatever was typed, ready for the next board
            // reviewed.
            QCOMPARE(review->userName()->text(), u"Anonymous"_s);
            return;
        }
        QVERIFY(view->message()->isOpen());
        QCOMPARE(view->message()->titleText(), Main::text(u"ERROR"_s));
        QCOMPARE(view->message()->labelText(), Main::text(problem));
        TestSupport::tap(view->message()->panelBox());
        // The pop-up stays with what was typed.
        QVERIFY(review->isOpen());
        QCOMPARE(review->userName()->text(), author);
        QCOMPARE(review->userReview()->toPlainText(), comment);
        // The check comes before any request: neither a vote nor a comment leaves the app when an
        // entry is refused.
        QVERIFY(m_server->requestsTo(commentPath).isEmpty());
        QVERIFY(m_server->requestsTo(votePath).isEmpty());
    }

    void whatAReviewSends_data()
    {
        QTest::addColumn<int>("stars");
        QTest::addColumn<QString>("comment");
        // The text key of the thanks; a comment decides it, so stars with a comment thank for the
        // review and stars alone for the vote. Empty means that nothing is sent and nothing is
        // said.
        QTest::addColumn<QString>("thanks");
        QTest::newRow("nothing") << 0 << QString() << QString();
        // The "&" and "=" separate fields in a form, so the comment arrives whole only if it was
        // encoded on the way.
        QTest::newRow("three stars and a comment") << 3 << u"Sea & sun = joy"_s << u"THANKYOU_REVIEW"_s;
        QTest::newRow("stars alone") << 5 << QString() << u"THANKYOU_VOTING"_s;
        QTest::newRow("a comment alone") << 0 << u"Lovely"_s << u"THANKYOU_REVIEW"_s;
    }
    void whatAReviewSends()
    {
        QFETCH(int, stars);
        QFETCH(QString, comment);
        QFETCH(QString, thanks);
        // A second board that is not reviewed: values taken from the wrong row would show up in
        // the comparisons below.
        m_server->addBoard({ { u"title"_s, u"Other"_s } });
        // Added last, so it is the newest and stands in row 0. Its nonce holds form separators as
        // well.
        const QString id = m_server->addBoard({ { u"title"_s, u"Reviewed"_s }, { u"nonce"_s, u"n&1="_s } });
        start();
        Main &app = m_fixture->app();
        auto *view = open();
        QTRY_COMPARE(view->boardsList()->count(), 2);
        ReviewAlert *review = openReview(view, 0);
        // Looks into the server's own record of the board, so the votes and comments read at the
        // end are those that really arrived.
        const GalleryServer::Post *post = m_server->post(id);
        // Opening the pop-up copies the board's values to the view, and the sending starts from
        // there.
        QCOMPARE(view->currId(), id);
        QCOMPARE(view->currNonce(), u"n&1="_s);
        QCOMPARE(view->currTemplateId(), post->uid());
        QCOMPARE(app.currRating, 0);
        if (stars > 0)
            TestSupport::tap(review->starRatingBox()->star(stars));
        // The app holds the rating, and a tap on a star changes it at once, before anything is
        // confirmed.
        QCOMPARE(app.currRating, stars);
        review->userName()->setText(u"Ann Lee"_s);
        review->userReview()->setPlainText(comment);
        TestSupport::saveScreen(app.window(), u"gallery-review"_s);
        TestSupport::tap(review->okButton());
        // Closed and cleared at once.
        QVERIFY(!review->isOpen());
        QCOMPARE(app.currRating, 0);
        // The id is cleared while the vote may still be on its way, so the comment that follows it
        // cannot count on currId() any more.
        QCOMPARE(view->currId(), QString());
        QCOMPARE(review->userName()->text(), u"Anonymous"_s);
        QCOMPARE(review->userReview()->toPlainText(), QString());
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(review->starRatingBox()->star(n)->state(), Star::State::Empty);
        // Nothing can be waited for when nothing is to happen, so a short pause gives a wrong
        // request time to show up. The one POST counted is the request for the list itself.
        if (thanks.isEmpty()) {
            QTest::qWait(100);
            QCOMPARE(posted().size(), 1);
            QVERIFY(!view->message()->isOpen());
            QVERIFY(!view->indicator()->isVisible());
            return;
        }
        QVERIFY(view->indicator()->isVisible());
        // One message ends the whole review: with stars and a comment it comes after both
        // requests, not after the first.
        QTRY_VERIFY(view->message()->isOpen());
        QCOMPARE(view->message()->titleText(), Main::text(u"WND_INFORMATION"_s));
        QCOMPARE(view->message()->labelText(), Main::text(thanks));
        QVERIFY(!view->indicator()->isVisible());
        // The vote first, then the comment, each with the values of the board reviewed.
        QStringList sent;
        // The first POST is the list request and is left out; what remains is the review, in the
        // order sent.
        for (const FakeHttpRequest &request : posted().mid(1))
            sent.append(QString::fromUtf8(request.path()));
        QStringList expected;
        if (stars > 0)
            expected.append(votePath);
        if (!comment.isEmpty())
            expected.append(commentPath);
        QCOMPARE(sent, expected);
        QCOMPARE(post->votes, stars > 0 ? QList<int> { stars } : QList<int>());
        QCOMPARE(post->comments.size(), comment.isEmpty() ? 0 : 1);
        if (!comment.isEmpty()) {
            QCOMPARE(post->comments.first().author, u"Ann Lee"_s);
            QCOMPARE(post->comments.first().text, comment);
        }
        // The vote carries its value in the address, even though it is sent as a POST.
        if (stars > 0)
            QCOMPARE(m_server->requestsTo(votePath).first().queryValue(u"rate"_s), QString::number(stars));
    }

    void aReviewThatFailsIsTold_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("the vote") << votePath;
        QTest::newRow("the comment") << commentPath;
    }
    void aReviewThatFailsIsTold()
    {
        QFETCH(QString, path);
        const QString id = m_server->addBoard({ { u"title"_s, u"Reviewed"_s } });
        start();
        auto *view = open();
        QTRY_COMPARE(view->boardsList()->count(), 1);
        // Fails the chosen path alone, so in the second row the vote goes through and only the
        // comment is turned down.
        m_server->fail(path, Failure::ErrorStatus);
        ReviewAlert *review = openReview(view, 0);
        // Both a star and a comment are given, as the order of the two requests shows only when
        // both are wanted.
        TestSupport::tap(review->starRatingBox()->star(2));
        review->userReview()->setPlainText(u"Nice"_s);
        TestSupport::tap(review->okButton());
        QTRY_VERIFY(view->message()->isOpen());
        QCOMPARE(view->message()->titleText(), Main::text(u"ERROR"_s));
        QCOMPARE(view->message()->labelText(), Main::text(u"GALLERY_REVIEW_FAILED"_s));
        QVERIFY(!view->indicator()->isVisible());
        // A failed vote sends no comment after it.
        QCOMPARE(m_server->requestsTo(commentPath).size(), path == commentPath ? 1 : 0);
        // Empty in both rows: a request answered with an error status leaves nothing stored.
        QVERIFY(m_server->post(id)->comments.isEmpty());
    }

    void theCancelButtonClearsTheReview()
    {
        m_server->addBoard({ { u"title"_s, u"Reviewed"_s } });
        start();
        auto *view = open();
        QTRY_COMPARE(view->boardsList()->count(), 1);
        ReviewAlert *review = openReview(view, 0);
        // All three entries are changed first, so that the reset of each one can be seen.
        TestSupport::tap(review->starRatingBox()->star(4));
        review->userName()->setText(u"Bob"_s);
        review->userReview()->setPlainText(u"Not sent"_s);
        TestSupport::tap(review->cancelButton());
        QVERIFY(!review->isOpen());
        QCOMPARE(m_fixture->app().currRating, 0);
        QCOMPARE(review->userName()->text(), u"Anonymous"_s);
        QCOMPARE(review->userReview()->toPlainText(), QString());
        QCOMPARE(review->starRatingBox()->star(1)->state(), Star::State::Empty);
        // Gives a request sent by mistake time to arrive; the single POST left is the one for the
        // list.
        QTest::qWait(50);
        QCOMPARE(posted().size(), 1);
    }

    void aBoardOpensInTheEditorScaledToThisStage()
    {
        // Published on 480 x 800: a voice record (not rebuilt), two texts and a picture of the
        // publisher's own, uploaded to the gallery.
        const QString uploaded = m_server->baseUrl() + u"/uploads/symbols/myA1.png"_s;
        // The numbers after a text are x, y, width, height, font size and depth; a picture has no
        // font size.
        const QString id = m_server->addBoard({ { u"title"_s, u"Opened"_s }, { u"bgcolor"_s, u"0x336699"_s },
                                                  { u"bgimage"_s, u"icons/bg/3.jpg"_s } },
            { GalleryTesting::voice(10, 10, 9), GalleryTesting::text(u"I am calm"_s, 40, 100, 400, 60, 36, 3),
                GalleryTesting::picture(uploaded, u"my"_s, 120, 400, 200, 150, 5),
                GalleryTesting::text(u"<b>Grateful</b>"_s, 48, 700, 240, 40, 24, 7, u"taB"_s) });
        start();
        Main &app = m_fixture->app();
        // Must be arranged before the board is opened, as the editor is asked for as soon as the
        // elements have been read.
        m_fixture->standInForEditor();
        // An own template was open before.
        app.currTemplate = u"Mine01"_s;
        auto *view = open();
        QTRY_COMPARE(view->boardsList()->count(), 1);
        PostItemRenderer *row = view->boardsList()->showRow(0);
        TestSupport::tap(row->openButton());
        QTRY_COMPARE(m_fixture->topName(), u"TransformView"_s);
        QCOMPARE(m_fixture->top()->data(), QVariant(QVariantMap { { u"newTemplate"_s, u"new"_s } }));
        // The elements are asked for by the board's uid, not by the id it is listed under on the
        // server.
        QCOMPARE(
            m_server->requestsTo(elementsPath).first().formValue(u"template"_s), m_server->post(id)->uid());

        // Only y follows the height of the stage; x, width, height and font size all follow its
        // width, so that elements keep their shape. On a stage of 960 x 1200 the factors are 2 and
        // 1.5: the text at 40, 100 with size 400 x 60 lands at 80, 150 with 800 x 120.
        const double wCoeff = *app.wStage / 480;
        const double hCoeff = *app.hStage / 800;
        // Four elements were published and three come back, as the voice record is left out.
        QCOMPARE(app.links.size(), 3);
        // The name is emptied, so the opened board counts as new and not as the own template that
        // was open before.
        QCOMPARE(app.currTemplate, QString());
        // The highest depth among the elements rebuilt, that of the last text, so that anything
        // added later can go on top.
        QCOMPARE(app.depthCount(), 7.0);
        QCOMPARE(app.options().row().bgColor, u"0x336699"_s);
        // The first folder of the path is exchanged: "icons" becomes "en", while the rest stays as
        // it was published.
        QCOMPARE(app.options().row().bgImage, u"en/bg/3.jpg"_s);
        const QVariantMap text = app.links.at(0);
        QCOMPARE(text.value(Keys::typeKey).toString(), u"MyTextArea"_s);
        QCOMPARE(text.value(Keys::textKey).toString(), u"I am calm"_s);
        QCOMPARE(text.value(Keys::xKey).toDouble(), 40 * wCoeff);
        QCOMPARE(text.value(Keys::yKey).toDouble(), 100 * hCoeff);
        QCOMPARE(text.value(Keys::widthKey).toDouble(), 400 * wCoeff);
        QCOMPARE(text.value(Keys::heightKey).toDouble(), 60 * wCoeff);
        QCOMPARE(text.value(TextStyleRecord::sizeKey).toDouble(), 36 * wCoeff);
        QCOMPARE(text.value(Keys::rotationKey).toDouble(), 10.0);
        QCOMPARE(text.value(TextStyleRecord::familyKey).toString(), u"Times"_s);
        QCOMPARE(text.value(TextStyleRecord::weightKey).toString(), u"bold"_s);
        QCOMPARE(text.value(TextStyleRecord::styleKey).toString(), u"italic"_s);
        QCOMPARE(text.value(Keys::colorKey).toString(), u"0x0F766E"_s);
        QCOMPARE(text.value(Keys::depthKey).toDouble(), 3.0);
        QCOMPARE(text.value(Keys::nameKey).toString(), u"taA"_s);
        // Keys that do not belong to a text must be absent altogether, not just empty.
        QVERIFY(!text.contains(Keys::sourceKey) && !text.contains(Keys::symbolTypeKey));
        QVERIFY(!text.contains(TextStyleRecord::effectTypeKey));
        const QVariantMap picture = app.links.at(1);
        QCOMPARE(picture.value(Keys::typeKey).toString(), u"MyImage"_s);
        // The publisher's own picture keeps its full address on the gallery; unlike the
        // background, it is not turned into a path of the app.
        QCOMPARE(picture.value(Keys::sourceKey).toString(), uploaded);
        QCOMPARE(picture.value(Keys::symbolTypeKey).toString(), u"my"_s);
        QCOMPARE(picture.value(Keys::xKey).toDouble(), 120 * wCoeff);
        QCOMPARE(picture.value(Keys::yKey).toDouble(), 400 * hCoeff);
        QCOMPARE(picture.value(Keys::heightKey).toDouble(), 150 * wCoeff);
        QCOMPARE(picture.value(Keys::rotationKey).toDouble(), -20.0);
        QVERIFY(!picture.contains(Keys::textKey) && !picture.contains(TextStyleRecord::effectTypeKey));
        // The tags are part of the text and come through just as they were typed.
        QCOMPARE(app.links.at(2).value(Keys::textKey).toString(), u"<b>Grateful</b>"_s);
    }

    void aBoardWithoutElementsOpensEmpty()
    {
        m_server->addBoard({ { u"title"_s, u"Empty"_s }, { u"bgcolor"_s, u"0xFEF3C7"_s } });
        start();
        Main &app = m_fixture->app();
        m_fixture->standInForEditor();
        // Leftovers of an earlier board are put in first, so the empty list and the depth of 0
        // below can only come from opening this one.
        app.links = { QVariantMap { { Keys::typeKey, u"MyImage"_s } } };
        app.setDepthCount(12);
        auto *view = open();
        QTRY_COMPARE(view->boardsList()->count(), 1);
        TestSupport::tap(view->boardsList()->showRow(0)->openButton());
        QTRY_COMPARE(m_fixture->topName(), u"TransformView"_s);
        QVERIFY(app.links.isEmpty());
        QVERIFY(app.objects.isEmpty());
        QCOMPARE(app.depthCount(), 0.0);
        QCOMPARE(app.options().row().bgColor, u"0xFEF3C7"_s);
    }

    void aBoardThatCannotBeReadChangesNothing_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("message");
        QTest::newRow("dropped") << int(Failure::Drop) << u"480"_s << u"ioErrorHandler: "_s;
        QTest::newRow("error status") << int(Failure::ErrorStatus) << u"480"_s << u"ioErrorHandler: "_s;
        QTest::newRow("no XML") << int(Failure::NotXml) << u"480"_s << u"FAILED_DATA"_s;
        QTest::newRow("too long") << int(Failure::Huge) << u"480"_s << u"FAILED_DATA"_s;
        // The server answers properly here, but a width of 0 gives no factor to scale by, as it
        // would be the divisor.
        QTest::newRow("no stage size") << int(Failure::None) << u"0"_s << u"FAILED_DATA"_s;
    }
    void aBoardThatCannotBeReadChangesNothing()
    {
        QFETCH(int, failure);
        QFETCH(QString, width);
        QFETCH(QString, message);
        // The board has a real element and a colour of its own, either of which would be seen if
        // it were opened in part.
        m_server->addBoard(
            { { u"title"_s, u"Broken"_s }, { u"width"_s, width }, { u"bgcolor"_s, u"0x111111"_s } },
            { GalleryTesting::text(u"Never shown"_s, 1, 1, 100, 30, 20, 1) });
        // Only the elements fail; the list has to load, or there would be no row to tap.
        m_server->fail(elementsPath, Failure(failure));
        start();
        Main &app = m_fixture->app();
        m_fixture->standInForEditor();
        // The state of a board already in work, which must come out of the failure unchanged.
        const QList<QVariantMap> links { QVariantMap { { Keys::typeKey, u"MyImage"_s } } };
        app.links = links;
        app.currTemplate = u"Mine01"_s;
        app.setDepthCount(4);
        // Read after the start and before the tap, so it is the background in force when the
        // opening fails.
        const QString background = app.options().row().bgColor;
        auto *view = open();
        QTRY_COMPARE(view->boardsList()->count(), 1);
        TestSupport::tap(view->boardsList()->showRow(0)->openButton());
        QTRY_VERIFY(view->message()->isOpen());
        QCOMPARE(view->message()->titleText(), Main::text(u"ERROR"_s));
        if (message == u"FAILED_DATA")
            QCOMPARE(view->message()->labelText(), Main::text(message));
        else
            QVERIFY(view->message()->labelText().startsWith(message));
        QVERIFY(!view->indicator()->isVisible());
        // The gallery is still on top, so the editor was not opened before the elements had proved
        // good.
        QCOMPARE(m_fixture->top(), view);
        QCOMPARE(app.links, links);
        QCOMPARE(app.currTemplate, u"Mine01"_s);
        QCOMPARE(app.depthCount(), 4.0);
        // The board keeps its own background too.
        QCOMPARE(app.options().row().bgColor, background);
        // A board without a stage size is not asked for.
        QCOMPARE(m_server->requestsTo(elementsPath).isEmpty(), width == u"0");
    }

    void theBackButtonFollowsTheEdition_data()
    {
        QTest::addColumn<QString>("os");
        // The names of the screens from the bottom of the stack to the top once the button was
        // tapped. The android edition puts another FirstView over the gallery, the ios edition
        // takes the gallery away.
        QTest::addColumn<QStringList>("after");
        QTest::newRow("android") << u"android"_s
                                 << QStringList { u"FirstView"_s, u"UsersTemplates"_s, u"FirstView"_s };
        QTest::newRow("ios") << u"ios"_s << QStringList { u"FirstView"_s };
    }
    void theBackButtonFollowsTheEdition()
    {
        QFETCH(QString, os);
        QFETCH(QStringList, after);
        // The settings are changed before the start, so this test starts the fixture itself
        // instead of using start().
        Settings settings = GalleryTesting::settingsFor(*m_server);
        settings.os = os;
        QVERIFY(m_fixture->start(settings));
        QVERIFY(m_fixture->activateWindow());
        auto *view = open();
        // There are no boards here, so the end of the load is seen from the indicator, not from a
        // number of rows.
        QTRY_VERIFY(!view->indicator()->isVisible());
        QCOMPARE(view->backButton()->text(), TestSupport::backLabel(os));
        TestSupport::tap(view->backButton());
        QTEST(m_fixture->navigator()->viewNames(), "after");
    }

    void screensAtEachDpiClass_data() { TestSupport::addDpiClassRows(); }
    void screensAtEachDpiClass()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        // Boards with pictures, as the gallery serves them.
        const QList<QColor> colours { QColor(0x0E, 0xA5, 0xE9), QColor(0xF5, 0x9E, 0x0B),
            QColor(0xFB, 0x71, 0x85), QColor(0x14, 0xB8, 0xA6) };
        const QStringList words { u"A home by the sea"_s, u"Health and calm"_s, u"Travel the world"_s,
            u"Time for the people I love"_s };
        // Words and colours repeat after four boards. The ratings climb from 0 to 5 in halves and
        // start again after eleven, so boards 10 and 21 have a full 5 while the newest, 23, has
        // 0.5.
        for (int i = 0; i < 24; ++i) {
            const QString picture = u"/uploads/boards/b%1.jpg"_s.arg(i);
            m_server->addBoard({ { u"title"_s, words.at(i % 4) }, { u"author"_s, u"Mia"_s },
                { u"content"_s, u"Every morning I look at it and know where I am going this year."_s },
                { u"datewish"_s, u"1 June 2027"_s }, { u"rating"_s, QString::number((i % 11) * 0.5) },
                { u"imgpath"_s, m_server->baseUrl() + picture } });
            // The file goes on the server before the app starts, under the same path that the
            // board's address ends with.
            m_server->putFile(picture, boardPicture(colours.at(i % 4), i));
        }
        QVERIFY(m_fixture->start(GalleryTesting::settingsFor(*m_server, screen, density)));
        // Checked first, as the sizes below are worked out from this class.
        QCOMPARE(DeviceScreen::applicationDpi(), dpi);
        QVERIFY(m_fixture->activateWindow());
        Main &app = m_fixture->app();
        auto *view = open();
        QTRY_COMPARE(view->boardsList()->count(), 10);
        PostItemRenderer *first = view->boardsList()->showRow(0);
        // The pictures come after the list by themselves; without this wait the saved screens
        // could show empty frames.
        QTRY_VERIFY(first->imageMap()->isLoaded());
        QCOMPARE(first->height(), PostItemRenderer::rowHeight(dpi));
        QCOMPARE(first->imageMap()->width(), PostItemRenderer::pictureWidth(dpi));
        // Everything of the row lies inside it.
        for (QWidget *part :
            { static_cast<QWidget *>(first->openButton()), static_cast<QWidget *>(first->reviewButton()),
                static_cast<QWidget *>(first->nameLabel()), static_cast<QWidget *>(first->dateLabel()) })
            QVERIFY(first->rect().contains(part->geometry()));
        // The class is part of each file name, so the runs of the other classes do not write over
        // these pictures.
        const QString suffix = u"-"_s + QString::number(dpi);
        TestSupport::saveScreen(app.window(), u"gallery"_s + suffix);
        TestSupport::saveScreen(first, u"gallery-row"_s + suffix);
        TestSupport::tap(view->sortBtn());
        TestSupport::saveScreen(app.window(), u"gallery-order"_s + suffix);
        TestSupport::tap(view->ratiingRadio());
        // The newest board, first until now, has 0.5, so a 5 in the first place proves that the
        // new order has arrived. The number is written without decimals.
        QTRY_COMPARE(view->postsAC().value(0).rating, u"5"_s);
        openReview(view, 1);
        TestSupport::tap(view->alert5()->starRatingBox()->star(4));
        view->alert5()->userReview()->setPlainText(u"A lovely board, it makes me want to start mine."_s);
        TestSupport::saveScreen(app.window(), u"gallery-review"_s + suffix);
    }

private:
    void start() { QVERIFY(m_fixture->start(GalleryTesting::settingsFor(*m_server))); }
    UsersTemplates *open()
    {
        auto *view = m_fixture->open<UsersTemplates>(u"UsersTemplates"_s);
        // QVERIFY leaves its function with a bare return, which does not compile in one that
        // returns a value; the lambda gives it a void function to leave. A failure is recorded and
        // the caller still gets the pointer.
        [&] { QVERIFY(view); }();
        return view;
    }
    // Goes through the row's own button, since that tap is what hands the board's values to the
    // view. The pop-up is one and the same object for all rows, so a later call gives the same
    // pointer.
    ReviewAlert *openReview(UsersTemplates *view, int index)
    {
        PostItemRenderer *row = view->boardsList()->showRow(index);
        TestSupport::tap(row->reviewButton());
        [&] {
            QVERIFY(view->alert5()->isOpen());
            QVERIFY(!view->alert5()->isModal());
            QCOMPARE(view->boardsList()->currentIndex(), index);
        }();
        return view->alert5();
    }
    // The query of the request-th page asked for.
    QString query(int request) const
    {
        // With value() a request that was never made gives an empty query, so the comparison fails
        // with a readable message instead of reading past the end.
        return QString::fromUtf8(m_server->requestsTo(listPath).value(request).query());
    }
    // The requests the app posted, without the rows' pictures.
    QList<FakeHttpRequest> posted() const
    {
        QList<FakeHttpRequest> found;
        for (const FakeHttpRequest &request : m_server->requests()) {
            // Pictures are fetched with GET and drop out here. The list is asked for with POST, so
            // after one page has loaded the first entry is that request.
            if (request.method == "POST")
                found.append(request);
        }
        return found;
    }
    static QByteArray boardPicture(const QColor &colour, int seed)
    {
        QImage picture(716, 537, QImage::Format_RGB32);
        picture.fill(colour.lighter(170));
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        // The seed shifts the shape a little for each board. The product is taken before the
        // remainder: seed 23 gives 161, so x is 221. With at most 199 added, the circle ends at
        // 519 and stays inside the 716 of the picture.
        painter.drawEllipse(QRectF(60 + seed * 7 % 200, 80, 260, 260));
        painter.setBrush(colour.darker(140));
        painter.drawRoundedRect(QRectF(380, 200 + seed * 5 % 100, 260, 180), 24, 24);
        // The painter has to let go of the picture before it is saved.
        painter.end();
        QByteArray bytes;
        // Writes into the byte array in memory, so no file is needed to hand the picture to the
        // server.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG", 85);
        return bytes;
    }

    // Declared before the fixture and so destroyed after it, the same order that cleanup() keeps.
    std::unique_ptr<GalleryServer> m_server;
    std::unique_ptr<AppFixture> m_fixture;
};

// Makes the QApplication that the widgets need and runs the private slots in the order declared.
// The moc file is included below because a Q_OBJECT class declared in a .cpp needs its generated
// code in the same unit.
QTEST_MAIN(TestGalleryScreen)
#include "tst_galleryscreen.moc"
