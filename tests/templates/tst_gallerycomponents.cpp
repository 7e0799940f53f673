/*
 * Runs the gallery's stars, page bar, post rows and recycling list as live widgets and compares
 * what they show with small tables of expected values. Before a test, init() makes a listening
 * gallery server and an app fixture; the app itself starts when the test calls start() or
 * m_fixture->start() with settings of its own. The widgets under test are then built with host()
 * as their parent, and tests that tap call showHost() first. The free helpers turn stars and page
 * buttons into plain lists, so that one comparison covers a whole row. cleanup() drops host, app
 * and server in that order.
 */
#include "GalleryTesting.h"
#include "platform/device/DeviceScreen.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/pictures/PictureCache.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "support/AppFixture.h"
#include "support/FakeHttpServer.h"
#include "support/GalleryServer.h"
#include "support/TestSupport.h"
#include "templates/online/Paginator.h"
#include "templates/online/PostItemRenderer.h"
#include "templates/online/PostList.h"
#include "templates/online/StarRating.h"
#include "templates/online/Star_small.h"
#include "widgets/ImageButton.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using State = Star::State;

namespace {

// Reads the states through the base class, in the list's order, so the result compares directly
// with row().
QList<State> statesOf(const QList<Star_small *> &stars)
{
    QList<State> states;
    for (const Star *star : stars)
        states.append(star->state());
    return states;
}

// Star numbers start at 1 here, while the resulting list starts at 0: entry 0 is star 1.
QList<State> statesOf(const StarRating &rating)
{
    QList<State> states;
    for (int n = 1; n <= 5; ++n)
        states.append(rating.star(n)->state());
    return states;
}

// F is full, H is half and any other character counts as empty. "FFHEE" gives full, full, half,
// empty, empty, which is the rating 2.5.
QList<State> row(const QString &pattern)
{
    QList<State> states;
    for (const QChar c : pattern)
        states.append(c == u'F' ? State::Full : c == u'H' ? State::Half : State::Empty);
    return states;
}

// Collects every marked button instead of stopping at the first. Compared with a one-entry list,
// it also catches an old mark that was left behind when the page changed.
QList<int> marked(const Paginator &bar)
{
    QList<int> numbers;
    for (const QPushButton *button : bar.pageButtons()) {
        if (Paginator::isMarked(button))
            numbers.append(button->text().toInt());
    }
    return numbers;
}

// Encodes a picture of one colour in memory. PNG loses nothing, so a test can later compare a
// pixel with the exact colour given here.
QByteArray png(const QColor &colour, const QSize &size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    // The buffer writes into bytes and does not own it, so bytes has to be declared first and
    // outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Fills a record whose content and uid follow from the arguments: id "7" gives the uid "UID7". The
// picture address stays unset, so a row loads no picture unless the test adds one.
GalleryBoard board(const QString &id, const QString &title, const QString &rating = u"0"_s)
{
    GalleryBoard record;
    record.id = id;
    record.title = title;
    record.content = u"About "_s + title;
    record.datewish = u"1 June 2027"_s;
    record.author = u"Ann"_s;
    record.date = u"2026-12-30 10:00"_s;
    record.rating = rating;
    record.uid = u"UID"_s + id;
    record.width = u"480"_s;
    record.height = u"800"_s;
    return record;
}

} // namespace

// The gallery's row, page bar and stars, each on its own in the running app.
class TestGalleryComponents final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init(), so the name is in place when the fixtures are built.
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    void init()
    {
        // The server has to listen before a test hands it to settingsFor(), which takes the
        // gallery's address from it.
        m_server = std::make_unique<GalleryServer>();
        QVERIFY(m_server->listen());
        m_fixture = std::make_unique<AppFixture>();
        // The cache belongs to the class and outlives a single row. Pictures left from an earlier
        // test would be shown without a request and upset the request count in
        // aRowShowsItsBoard().
        PostItemRenderer::imageCache().clear();
    }
    void cleanup()
    {
        // The host goes first, while the app its widgets were made for still exists; the server
        // goes last, when nothing can ask it any more. Qt Test calls this after a failed test too.
        m_host.reset();
        m_fixture.reset();
        m_server.reset();
    }

    void aRatingIsDrawnInStars_data()
    {
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QString>("stars");
        QTest::newRow("0") << u"0"_s << u"EEEEE"_s;
        QTest::newRow("2.5") << u"2.5"_s << u"FFHEE"_s;
        QTest::newRow("3.5") << u"3.5"_s << u"FFFHE"_s;
        // Three whole stars leave 0.7. Only a rest of exactly 0.5 gives a half star, so the fourth
        // is empty and nothing is rounded up.
        QTest::newRow("3.7, no exact half") << u"3.7"_s << u"FFFEE"_s;
        QTest::newRow("4.5") << u"4.5"_s << u"FFFFH"_s;
        QTest::newRow("5") << u"5"_s << u"FFFFF"_s;
        // Ratings above five are drawn as five stars.
        QTest::newRow("6") << u"6"_s << u"FFFFF"_s;
        QTest::newRow("0.5") << u"0.5"_s << u"HEEEE"_s;
        QTest::newRow("negative") << u"-2"_s << u"EEEEE"_s;
        QTest::newRow("no number") << u"great"_s << u"EEEEE"_s;
        QTest::newRow("empty") << QString() << u"EEEEE"_s;
        // Qt reads "inf" as a valid number, unlike "great", so it needs a check of its own; capped
        // like the 6 above, it would fill all five stars.
        QTest::newRow("not finite") << u"inf"_s << u"EEEEE"_s;
    }
    void aRatingIsDrawnInStars()
    {
        QFETCH(QString, rating);
        QFETCH(QString, stars);
        // The calculation is a static function and is checked before the app starts; the rest of
        // the test checks that a real row draws the same result.
        QCOMPARE(PostItemRenderer::starStates(rating), row(stars));
        start();
        PostItemRenderer item(host());
        // A new row starts with five full stars, so the ratings with fewer are the ones that prove
        // setData() redraws them.
        QCOMPARE(statesOf(item.stars()), row(u"FFFFF"_s));
        const GalleryBoard record = board(u"1"_s, u"Rated"_s, rating);
        item.setData(&record);
        QCOMPARE(statesOf(item.stars()), row(stars));
    }

    // The columns screen, density and dpi come from this shared helper, which also feeds
    // pageButtonsAreSizedByTheDpiClass().
    void starsHaveTheirSizesAndPictures_data() { TestSupport::addDpiClassRows(); }
    void starsHaveTheirSizesAndPictures()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        // Started with settings of its own instead of start(), because the screen and its density
        // decide the dpi class.
        QVERIFY(m_fixture->start(GalleryTesting::settingsFor(*m_server, screen, density)));
        QCOMPARE(DeviceScreen::applicationDpi(), dpi);
        Star large(host());
        Star_small small(host());
        const double factor = dpi / 160.0;
        // Sizes are given for 160 dpi and cut to whole pixels after scaling. At 240 dpi the factor
        // is 1.5: the large star is 60 x 57 and the small one 30 x 28, cut from 28.5.
        QCOMPARE(large.size(), QSize(int(40 * factor), int(38 * factor)));
        QCOMPARE(small.size(), QSize(int(20 * factor), int(19 * factor)));
        // A braced list needs one element type, hence the cast of the small star to its base
        // class.
        for (Star *star : { &large, static_cast<Star *>(&small) }) {
            QCOMPARE(star->currentState(), u"full"_s);
            QList<QImage> pictures;
            for (const State state : { State::Full, State::Half, State::Empty }) {
                star->setState(state);
                QVERIFY(!star->picture().isNull());
                // Sharp at the largest size, and of the star's shape to a pixel.
                const QSize drawn = star->picture().size();
                QVERIFY(drawn.width() >= star->width());
                // Compares the two side ratios by cross-multiplying, without division. The limit
                // allows the height to be off by one pixel of the star: for a star of 20 x 19, a
                // picture of 80 x 72 gives 1520 - 1440 = 80 and just passes, while 80 x 71 gives
                // 100 and fails.
                QVERIFY(std::abs(drawn.width() * star->height() - drawn.height() * star->width())
                    <= drawn.width());
                pictures.append(star->grab().toImage());
            }
            QCOMPARE(star->currentState(), u"empty"_s);
            // A full star covers more than a half one, which covers more than an empty one.
            const auto inked = [](const QImage &picture) {
                // Counts the pixels with a strong red channel as a measure of how much of the star
                // is filled. Comparing counts keeps the test independent of the exact drawing.
                int count = 0;
                for (int y = 0; y < picture.height(); ++y)
                    for (int x = 0; x < picture.width(); ++x)
                        count += qRed(picture.pixel(x, y)) > 160 ? 1 : 0;
                return count;
            };
            QVERIFY2(inked(pictures.at(0)) > inked(pictures.at(1))
                    && inked(pictures.at(1)) > inked(pictures.at(2)),
                qPrintable(u"%1 %2 %3"_s.arg(inked(pictures.at(0)))
                               .arg(inked(pictures.at(1)))
                               .arg(inked(pictures.at(2)))));
        }
    }

    // A tap on star n fills the stars 1 to n, empties the rest and stores n in the app's
    // currRating, where a later vote replaces it.
    void aTapOnAStarVotes()
    {
        start();
        StarRating rating(host());
        showHost();
        Main &app = m_fixture->app();
        // The five full stars shown at first are no vote: currRating is still 0.
        QCOMPARE(app.currRating, 0);
        QCOMPARE(statesOf(rating), row(u"FFFFF"_s));
        TestSupport::tap(rating.star(4));
        QCOMPARE(statesOf(rating), row(u"FFFFE"_s));
        QCOMPARE(app.currRating, 4);
        // A lower vote after a higher one has to empty stars again: going from 4 to 2 clears the
        // third and the fourth.
        TestSupport::tap(rating.star(2));
        QCOMPARE(statesOf(rating), row(u"FFEEE"_s));
        QCOMPARE(app.currRating, 2);
        TestSupport::tap(rating.star(5));
        QCOMPARE(statesOf(rating), row(u"FFFFF"_s));
        QCOMPARE(app.currRating, 5);
        // Emptied, the vote stays for its owner to reset.
        rating.emptyStars();
        QCOMPARE(statesOf(rating), row(u"EEEEE"_s));
        QCOMPARE(app.currRating, 5);
        QVERIFY(!rating.star(3)->accessibleName().isEmpty());
    }

    void thePageBarsEndButtons_data()
    {
        QTest::addColumn<int>("maxPage");
        QTest::addColumn<int>("currPage");
        QTest::addColumn<bool>("firstEnabled");
        QTest::addColumn<bool>("lastEnabled");
        QTest::newRow("one page") << 1 << 1 << false << false;
        QTest::newRow("5 pages, the fifth") << 5 << 5 << true << false;
        QTest::newRow("5 pages, the first") << 5 << 1 << false << true;
        QTest::newRow("5 pages, the third") << 5 << 3 << true << true;
    }
    // The first button is off on page 1 and the last button on the final page, so with a single
    // page both are off.
    void thePageBarsEndButtons()
    {
        QFETCH(int, maxPage);
        QFETCH(int, currPage);
        start();
        Paginator bar(host());
        bar.buildButtons(maxPage, currPage);
        QCOMPARE(bar.pageButtons().size(), maxPage);
        QCOMPARE(marked(bar), QList<int> { currPage });
        // QTEST compares with the data column of the given name, so the string has to match the
        // one in thePageBarsEndButtons_data().
        QTEST(bar.firstBtn()->isEnabled(), "firstEnabled");
        QTEST(bar.lastBtn()->isEnabled(), "lastEnabled");
        for (int i = 0; i < maxPage; ++i)
            QCOMPARE(bar.pageButtons().at(i)->text(), QString::number(i + 1));
    }

    void tapsOnThePageBar()
    {
        start();
        host()->resize(800, 400);
        Paginator bar(host());
        bar.setGeometry(0, 300, 800, 60);
        showHost();
        QList<int> chosen;
        // The listener appends to a list, which keeps the order and the repeats of the reported
        // pages and not just the latest one.
        bar.setClickListener([&chosen](int page) { chosen.append(page); });
        bar.buildButtons(5, 1);
        // The bar lays its new buttons out before a finger can reach them.
        QTRY_VERIFY(bar.con()->width() > 0);
        // Five buttons need no scrolling in this bar, so the scroll area is exactly as wide as its
        // content.
        QCOMPARE(bar.con()->width(), bar.con()->widget()->width());
        // Each step: what was tapped, the pages the listener heard, the marked page, the ends.
        const auto expect = [&](const QList<int> &heard, int mark, bool first, bool last) {
            QCOMPARE(chosen, heard);
            QCOMPARE(marked(bar), QList<int> { mark });
            QCOMPARE(bar.currPage(), mark);
            QCOMPARE(bar.firstBtn()->isEnabled(), first);
            QCOMPARE(bar.lastBtn()->isEnabled(), last);
        };
        // The list of buttons starts at 0, so entry 2 is page 3.
        TestSupport::tap(bar.pageButtons().at(2));
        expect({ 3 }, 3, true, true);
        // The current page again: the listener hears it again.
        TestSupport::tap(bar.pageButtons().at(2));
        expect({ 3, 3 }, 3, true, true);
        TestSupport::tap(bar.lastBtn());
        expect({ 3, 3, 5 }, 5, true, false);
        TestSupport::tap(bar.firstBtn());
        expect({ 3, 3, 5, 1 }, 1, false, true);
        // Without a listener a tap still marks its page.
        bar.removeClickListener();
        TestSupport::tap(bar.pageButtons().at(1));
        // Still the four pages heard before: 3, 3, 5 and 1. The tap on page 2 moved the mark
        // without adding to them.
        QCOMPARE(chosen.size(), 4);
        QCOMPARE(marked(bar), QList<int> { 2 });
        // A second build adds its buttons after the first ones.
        bar.buildButtons(2, 2);
        QCOMPARE(bar.pageButtons().size(), 7);
    }

    // With no pages the end buttons have nowhere to go: clicking them must not reach the listener
    // or start a scroll.
    void aPageBarWithoutPages()
    {
        start();
        Paginator bar(host());
        showHost();
        int heard = 0;
        bar.setClickListener([&heard](int) { ++heard; });
        bar.buildButtons(0, 0);
        QVERIFY(bar.pageButtons().isEmpty());
        bar.firstBtn()->click();
        bar.lastBtn()->click();
        QCOMPARE(heard, 0);
        QVERIFY(!bar.isScrolling());
    }

    void pageButtonsAreSizedByTheDpiClass_data() { TestSupport::addDpiClassRows(); }
    void pageButtonsAreSizedByTheDpiClass()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        // Expected button size and font pixels for each dpi class. A class that is absent here
        // would read as an invalid size and font 0 and fail, so a new class needs an entry.
        const QMap<int, std::pair<QSize, int>> looks { { 160, { QSize(60, 60), 13 } },
            { 240, { QSize(50, 30), 10 } }, { 320, { QSize(80, 80), 18 } } };
        QVERIFY(m_fixture->start(GalleryTesting::settingsFor(*m_server, screen, density)));
        QCOMPARE(DeviceScreen::applicationDpi(), dpi);
        const auto [size, font] = looks.value(dpi);
        QCOMPARE(Paginator::pageButtonLook(dpi).size, size);
        QCOMPARE(Paginator::pageButtonLook(dpi).fontPixels, font);
        host()->resize(screen);
        Paginator bar(host());
        bar.buildButtons(3, 2);
        QCOMPARE(bar.pageButtons().at(0)->size(), size);
        // The marked page's button, with its border, is as large as the others.
        QCOMPARE(bar.pageButtons().at(1)->size(), size);
        QCOMPARE(bar.pageButtons().at(0)->font().pixelSize(), font);
        // Its container's full width and a tenth of its height, never lower than its buttons.
        QCOMPARE(bar.height(), qMax(screen.height() / 10, size.height() + DeviceScreen::scaled(8)));
        // Row heights and picture widths do not grow in proportion to the dpi (130, 250, 300 and
        // 100, 150, 300), so they are looked up by class and not scaled.
        QCOMPARE(PostItemRenderer::rowHeight(dpi), dpi == 320 ? 300 : dpi == 240 ? 250 : 130);
        QCOMPARE(PostItemRenderer::pictureWidth(dpi), dpi == 320 ? 300 : dpi == 240 ? 150 : 100);
        PostItemRenderer item(host());
        // The finished row has to use the same values that the static functions report.
        QCOMPARE(item.height(), PostItemRenderer::rowHeight(dpi));
        QCOMPARE(item.imageMap()->width(), PostItemRenderer::pictureWidth(dpi));
        QCOMPARE(item.openButton()->width(), ImageButton::pictureWidth(dpi, false));
    }

    void theScrollTarget_data()
    {
        QTest::addColumn<int>("contentWidth");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("visibleWidth");
        QTest::addColumn<int>("target");
        // The target puts the middle of the button in the middle of the view. Ten buttons in 600
        // pixels are 60 wide each, so the first gives 0 + 30 - 100 = -70. The function does not
        // clamp, as this row and the one with 470 show.
        QTest::newRow("the first, before the start") << 600 << 10 << 0 << 200 << -70;
        QTest::newRow("the middle") << 600 << 10 << 5 << 200 << 230;
        QTest::newRow("the last, past the end") << 600 << 10 << 9 << 200 << 470;
        // The button width has to stay a real number: 100 / 3 / 2 - 25.5 is -8.83, cut to -8. A
        // width cut to 33 beforehand would give -9.
        QTest::newRow("cut toward zero, below zero") << 100 << 3 << 0 << 51 << -8;
        QTest::newRow("cut toward zero, above zero") << 100 << 3 << 2 << 51 << 57;
        // No buttons give 0, and the width per button must not be divided by zero.
        QTest::newRow("no buttons") << 0 << 0 << 0 << 200 << 0;
    }
    void theScrollTarget()
    {
        QFETCH(int, contentWidth);
        QFETCH(int, buttons);
        QFETCH(int, index);
        QFETCH(int, visibleWidth);
        QTEST(Paginator::scrollTarget(contentWidth, buttons, index, visibleWidth), "target");
    }

    void theRowScrollsToTheTappedPageInAnEasedSweep()
    {
        start();
        // Forty buttons need far more than 500 pixels, so the bar has something to scroll.
        host()->resize(500, 300);
        Paginator bar(host());
        bar.setGeometry(0, 200, 500, 70);
        bar.buildButtons(40, 1);
        showHost();
        QTRY_VERIFY(bar.con()->width() > 0);
        QScrollBar *scroll = bar.con()->horizontalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        QCOMPARE(scroll->value(), 0);
        QList<int> positions;
        // Records each position on the way, for the check of the sweep's direction below.
        connect(
            scroll, &QScrollBar::valueChanged, this, [&positions](int value) { positions.append(value); });
        QElapsedTimer sweep;
        // Started before the click so that the measured time covers the whole sweep. Only a lower
        // limit is checked, as a busy machine may take longer.
        sweep.start();
        bar.clickBtn(25);
        QVERIFY(bar.isScrolling());
        QTRY_VERIFY(!bar.isScrolling());
        QVERIFY(sweep.elapsed() >= 300);
        // clickBtn() takes the page number 25, scrollTarget() the index 24. The expected value is
        // then held within the scroll bar's range, as the bar itself does.
        const int target
            = Paginator::scrollTarget(bar.con()->widget()->width(), 40, 24, bar.con()->viewport()->width());
        QCOMPARE(scroll->value(), qBound(0, target, scroll->maximum()));
        // Eased: each step goes the same way, slow at both ends.
        QVERIFY(positions.size() >= 3);
        QVERIFY(std::is_sorted(positions.cbegin(), positions.cend()));
        // A new scroll stops the one before: the last page, then at once the first.
        bar.clickBtn(40);
        // This call comes while the sweep to page 40 is still running. If that one went on, the
        // row could end at the wrong page.
        bar.clickBtn(1);
        QTRY_VERIFY(!bar.isScrolling());
        QCOMPARE(scroll->value(), 0);
        QCOMPARE(marked(bar), QList<int> { 1 });
    }

    void aRowShowsItsBoard()
    {
        start();
        // A server of its own for pictures, so that its list of requests holds nothing but picture
        // loads.
        FakeHttpServer pictures;
        QVERIFY(pictures.listen());
        pictures.reply("GET", "/boards/sea.png",
            FakeHttpResponse { 200, "image/png", png(QColor(0x0E, 0xA5, 0xE9), QSize(160, 120)), false });
        // Title, content and author carry markup on purpose: the labels have to show the tags as
        // plain text and must not format them or load the image they name.
        GalleryBoard record = board(u"7"_s, u"<b>Sea</b> & sun"_s, u"3.5"_s);
        record.content = u"<img src=\"file:///etc/passwd\"> by the sea"_s;
        record.author = u"<i>Ann</i>"_s;
        record.imgpath = pictures.baseUrl() + u"/boards/sea.png"_s;
        PostItemRenderer item(host());
        item.resize(700, item.height());
        item.setData(&record);
        QCOMPARE(TestSupport::shownText(item.nameLabel()), u"<b>Sea</b> & sun"_s);
        QCOMPARE(TestSupport::shownText(item.descLabel()), record.content);
        QCOMPARE(TestSupport::shownText(item.authorLabel()), u"<i>Ann</i>"_s);
        QCOMPARE(item.dataLabel()->text(), Main::text(u"WISHES_COME_TRUE_1"_s) + u" 1 June 2027"_s);
        QCOMPARE(item.dateLabel()->text(), u"2026-12-30 10:00"_s);
        QCOMPARE(statesOf(item.stars()), row(u"FFFHE"_s));
        QCOMPARE(item.id(), u"7"_s);
        QTRY_VERIFY(item.imageMap()->isLoaded());
        // Kept at the size the row shows it, its shape kept.
        const int width = PostItemRenderer::pictureWidth(DeviceScreen::applicationDpi());
        // The source is 160 x 120, so at a picture width of 100 the kept picture is 100 x 75.
        QCOMPARE(item.imageMap()->picture().size(), QSize(width, width * 120 / 160));
        QCOMPARE(item.imageMap()->picture().pixelColor(width / 2, 10), QColor(0x0E, 0xA5, 0xE9));

        // No record: the row stays as it is.
        item.setData(nullptr);
        QCOMPARE(item.nameLabel()->text(), u"<b>Sea</b> & sun"_s);

        // Another row shows the same board from the cache, without asking again.
        PostItemRenderer second(host());
        second.setData(&record);
        // Checked without waiting: a cached picture is there as soon as setData() returns.
        QVERIFY(second.imageMap()->isLoaded());
        QCOMPARE(pictures.requests.size(), 1);

        // An address that is no web address loads nothing.
        TestSupport::WatchedPicture local;
        QVERIFY(local.isReady());
        record.imgpath = QUrl::fromLocalFile(local.path()).toString();
        second.setData(&record);
        // Gives a load that should not happen the time to show itself.
        QTest::qWait(50);
        // This row showed the sea picture a moment ago, so the check also proves that the old
        // picture is taken away.
        QVERIFY(!second.imageMap()->isLoaded());
        QVERIFY(!local.wasOpened());
    }

    void theRowsButtonsAndTitleAct()
    {
        start();
        PostItemRenderer item(host());
        item.setGeometry(0, 0, 700, item.height());
        showHost();
        // The id holds characters with a meaning in a query, so that the address opened below
        // shows whether they were encoded: "12&x=<y>" has to arrive as 12%26x%3D%3Cy%3E.
        const GalleryBoard record = board(u"12&x=<y>"_s, u"Summer"_s);
        item.setData(&record);
        QList<PostItemRenderer *> opened;
        QList<PostItemRenderer *> reviewed;
        // Both callbacks receive the tapped row itself, which lets one handler serve many rows.
        item.openTemplateFunction = [&opened](PostItemRenderer *tapped) { opened.append(tapped); };
        item.sendReviewFunction = [&reviewed](PostItemRenderer *tapped) { reviewed.append(tapped); };
        TestSupport::tap(item.openButton());
        TestSupport::tap(item.reviewButton());
        TestSupport::tap(item.reviewButton());
        QCOMPARE(opened, QList<PostItemRenderer *> { &item });
        QCOMPARE(reviewed, (QList<PostItemRenderer *> { &item, &item }));
        // Checked before the title is tapped: the two buttons run their callbacks and open no
        // address.
        QVERIFY(m_fixture->device().openedUrls.isEmpty());
        TestSupport::tap(item.nameLabel());
        QCOMPARE(
            m_fixture->device().openedUrls, QStringList { m_server->baseUrl() + u"/?p=12%26x%3D%3Cy%3E"_s });
        QVERIFY(!item.openButton()->accessibleName().isEmpty());
        QVERIFY(!item.reviewButton()->accessibleName().isEmpty());
    }

    // The page address is built from the gallery address in the settings, so a file address there
    // must not reach the device when the title is tapped.
    void thePostPageOpensOnlyAsAWebAddress()
    {
        Settings settings = GalleryTesting::settingsFor(*m_server);
        settings.galleryUrl = u"file:///etc"_s;
        QVERIFY(m_fixture->start(settings));
        PostItemRenderer item(host());
        item.setGeometry(0, 0, 700, item.height());
        showHost();
        const GalleryBoard record = board(u"3"_s, u"Local"_s);
        item.setData(&record);
        TestSupport::tap(item.nameLabel());
        QVERIFY(m_fixture->device().openedUrls.isEmpty());
    }

    void theListMakesOnlyTheRowsInView()
    {
        start();
        PostList list(host());
        // Room for three rows and a part of a fourth.
        const int height = 3 * (list.rowHeight() + list.spacing()) + 50;
        host()->resize(600, height);
        list.setGeometry(0, 0, 600, height);
        int made = 0;
        // The factory counts the rows it makes, which shows whether widgets are reused or made
        // anew.
        list.setRowFactory([&made](QWidget *parent) {
            ++made;
            return new PostItemRenderer(parent);
        });
        QList<GalleryBoard> records;
        for (int i = 0; i < 50; ++i)
            records.append(board(QString::number(i + 1), u"Board %1"_s.arg(i + 1)));
        list.setRecords(records);
        showHost();
        QCOMPARE(list.count(), 50);
        // Three full rows and 50 pixels of a fourth take four widgets, though there are 50
        // records.
        QCOMPARE(made, 4);
        const auto shownTitles = [&list] {
            QStringList titles;
            for (PostItemRenderer *rowShown : list.rows()) {
                if (rowShown->isVisible())
                    titles.append(rowShown->nameLabel()->text());
            }
            // Sorted because reused rows need not stand in the list in the order of the boards
            // they show.
            std::sort(titles.begin(), titles.end());
            return titles;
        };
        QCOMPARE(shownTitles(), (QStringList { u"Board 1"_s, u"Board 2"_s, u"Board 3"_s, u"Board 4"_s }));
        // Scrolled to the end, the same rows show the last boards.
        list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
        QCOMPARE(made, 4);
        QVERIFY(shownTitles().contains(u"Board 50"_s));
        // Row numbers start at 0, so 49 is "Board 50". showRow() scrolls the row into view and
        // returns the widget that shows it.
        PostItemRenderer *last = list.showRow(49);
        QVERIFY(last && last->isVisible());
        QCOMPARE(last->nameLabel()->text(), u"Board 50"_s);
        QCOMPARE(list.indexOf(last), 49);
        QVERIFY(last->geometry().bottom() <= list.viewport()->height());
        PostItemRenderer *first = list.showRow(0);
        QCOMPARE(first->nameLabel()->text(), u"Board 1"_s);
        QCOMPARE(first->y(), 0);
        QCOMPARE(made, 4);
        // A shorter page: rows that show no board hide.
        list.setRecords(records.mid(0, 2));
        QCOMPARE(shownTitles(), (QStringList { u"Board 1"_s, u"Board 2"_s }));
        // Two rows fit into the view, so the scroll range shrinks to nothing.
        QCOMPARE(list.verticalScrollBar()->maximum(), 0);
        list.setRecords({});
        QVERIFY(shownTitles().isEmpty());
        // A row that shows no board has no index.
        QCOMPARE(list.indexOf(first), -1);
    }

private:
    // Starts the app with the standard settings for the test's server. Tests call it before they
    // build widgets, whose sizes depend on the dpi class of the running app.
    void start() { QVERIFY(m_fixture->start(GalleryTesting::settingsFor(*m_server))); }
    // Built on first use, so that it appears after the app has started, and shared by the widgets
    // of one test until cleanup().
    QWidget *host()
    {
        if (!m_host) {
            m_host = std::make_unique<QWidget>();
            m_host->resize(800, 480);
            m_host->setStyleSheet(u"background: #0F172A;"_s);
        }
        return m_host.get();
    }
    // Waits until the window is active, so that taps and layouts work on a window that is really
    // shown.
    void showHost()
    {
        host()->show();
        host()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host()));
    }

    // Declared in the order they are made; the implicit destruction runs backwards and so matches
    // cleanup().
    std::unique_ptr<GalleryServer> m_server;
    std::unique_ptr<AppFixture> m_fixture;
    std::unique_ptr<QWidget> m_host;
};

// Makes a full QApplication, which the widgets need.
QTEST_MAIN(TestGalleryComponents)
#include "tst_gallerycomponents.moc"
