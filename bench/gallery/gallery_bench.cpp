// bench_gallery [rounds]: the online gallery's page of 50 boards and a publication with ten own
// pictures, each against its floor, against the test gallery on 127.0.0.1 (in this process).
//
// Page: the gallery screen asked for another page by its page bar, until the list shows the page's
// boards painted on the window (their pictures already in the rows' cache, as for a page seen
// before): the request and its reply, the reading, the rows and the paint. Its parts: the same
// request and reply alone through the app's HTTP client, and the floor, reading the same XML alone.
// The goal: the reply read and shown (what the screen does with it, step by step on its own list:
// the page read, the boards' backgrounds rewritten, the rows filled and painted) at most 2 times the
// reading alone.
//
// Publication: a board of ten own pictures and a text published from the publish screen, from the
// tap until the congratulation shows: 14 requests. Its floor is the time the gallery itself takes to
// answer them. The goal: under 2 ms per request over the gallery's own time.

#include "app/ViewCatalog.h"
#include "editor/TransformView.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/network/HttpClient.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/storage/StorageUrl.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "shell/TextStyleRecord.h"
#include "support/BenchSupport.h"
#include "support/GalleryServer.h"
#include "support/PaintCounter.h"
#include "templates/gallery/GalleryPublishing.h"
#include "templates/gallery/GalleryReadBack.h"
#include "templates/gallery/GalleryReplies.h"
#include "templates/gallery/GalleryRequest.h"
#include "templates/online/Paginator.h"
#include "templates/online/PostItemRenderer.h"
#include "templates/online/PostList.h"
#include "templates/online/UsersTemplates.h"
#include "templates/publish/PublishView.h"
#include "widgets/TwoButtonAlert.h"

#include <QApplication>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

void waitFor(const std::function<bool()> &condition)
{
    QDeadlineTimer deadline(30000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!condition())
        qFatal("timed out");
}

QByteArray jpeg(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 80);
    return bytes;
}

QImage boardPicture(int seed)
{
    QImage picture(716, 537, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv(seed * 37 % 360, 60, 250));
    QPainter painter(&picture);
    painter.setBrush(QColor::fromHsv(seed * 37 % 360, 200, 200));
    painter.drawEllipse(QRect(80 + seed % 200, 90, 250, 250));
    return picture;
}

// The XML of a page, as the gallery sends it to the app.
QByteArray pageXml(GalleryServer &server, int page)
{
    HttpClient http;
    QObject receiver;
    std::optional<HttpReply> reply;
    const GalleryRequest request = GalleryRequest::listBoards(u"en"_s, u"date"_s, page);
    http.post(request.url(server.baseUrl()), HttpClient::TEXT_REPLY, &receiver,
        [&reply](const HttpReply &answer) { reply = answer; });
    waitFor([&reply] { return reply.has_value(); });
    return reply->body;
}

// The page read, each board's background rewritten, the rows filled and the list painted on the
// window, as the screen does with a reply. On its own, so that its instructions can be counted.
Q_NEVER_INLINE void showReply(
    const QByteArray &xml, PostList *list, Bench::PaintCounter &painted, const QString &localeDir)
{
    std::optional<GalleryPage> read = GalleryReplies::readPage(xml);
    if (!read || read->boards.size() != 50)
        qFatal("the page does not read");
    for (GalleryBoard &board : read->boards)
        board.bgimage = GalleryReadBack::backgroundImage(board.bgimage, localeDir);
    list->setRecords(read->boards);
    if (!painted.waitForNext())
        qFatal("the list was not painted");
}

// The floor: the page read alone.
Q_NEVER_INLINE void readAlone(const QByteArray &xml)
{
    const std::optional<GalleryPage> read = GalleryReplies::readPage(xml);
    if (!read || read->boards.size() != 50)
        qFatal("the page does not read");
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::runHeadless(QUENTARO_BUILD_ASSETS_DIR);
    // The HTTP client's module, from the build.
    if (qEnvironmentVariableIsEmpty("QUENTARO_MODULES"))
        qputenv("QUENTARO_MODULES", QUENTARO_BUILD_MODULES_DIR);
    QTemporaryDir storage;
    qputenv("XDG_DATA_HOME", QFile::encodeName(storage.path()));
    QApplication application(argc, argv);
    QApplication::setApplicationName(u"quentaro"_s);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 21;

    GalleryServer server;
    if (!server.listen())
        qFatal("the gallery does not listen");
    server.pageSize = 50;
    for (int i = 0; i < 100; ++i) {
        const QString picture = u"/uploads/boards/b%1.jpg"_s.arg(i);
        server.putFile(picture, jpeg(boardPicture(i)));
        server.addBoard({ { u"title"_s, u"A board of mine, number %1"_s.arg(i) },
            { u"content"_s, u"Health, a home by the sea and time for the people I love."_s },
            { u"author"_s, u"Mia"_s }, { u"datewish"_s, u"1 June 2027"_s },
            { u"rating"_s, QString::number(i % 11 * 0.5) }, { u"bgimage"_s, u"icons/bg/3.jpg"_s },
            { u"imgpath"_s, server.baseUrl() + picture } });
    }

    Settings settings;
    settings.splashMinimumMs = 0;
    settings.screenSize = QSize(1024, 768);
    settings.adXmlUrl = u"http://127.0.0.1:9/xml/"_s;
    settings.adImageUrl = u"http://127.0.0.1:9/xml/icons/"_s;
    settings.assetsUrl = u"http://127.0.0.1:9"_s;
    settings.galleryUrl = server.baseUrl();
    Main app(settings);
    bool menuShown = false;
    QObject::connect(&app, &Main::mainMenuShown, &app, [&menuShown] { menuShown = true; });
    app.start(ViewCatalog::registerAll);
    waitFor([&menuShown] { return menuShown; });

    // The gallery, both pages seen once, so that their pictures are in the rows' cache.
    app.navigator()->pushView(ScreenNames::usersTemplates);
    auto *gallery = static_cast<UsersTemplates *>(app.navigator()->activeView());
    waitFor([gallery] {
        return gallery->postsAC().size() == 50 && gallery->paginator()->pageButtons().size() == 2;
    });
    const auto firstTitle
        = [](int page) { return u"A board of mine, number %1"_s.arg(100 - 50 * (page - 1) - 1); };
    const auto allPictures = [gallery] {
        for (const PostItemRenderer *row : gallery->boardsList()->rows()) {
            if (row->isVisible() && !row->imageMap()->isLoaded())
                return false;
        }
        return true;
    };
    for (int page : { 2, 1 }) {
        gallery->paginator()->clickBtn(page);
        waitFor([&] { return gallery->postsAC().value(0).title == firstTitle(page) && allPictures(); });
    }
    const QByteArray xml[2] = { pageXml(server, 1), pageXml(server, 2) };

    QList<double> whole;
    QList<double> exchange;
    QList<double> shown;
    QList<double> reading;
    Bench::PaintCounter painted(gallery->boardsList()->viewport());
    for (int round = 0; round < rounds; ++round) {
        const int page = 2 - round % 2;
        QElapsedTimer timer;
        timer.start();
        gallery->paginator()->clickBtn(page);
        waitFor([&] { return gallery->postsAC().value(0).title == firstTitle(page); });
        if (!painted.waitForNext())
            qFatal("the list was not painted");
        whole.append(timer.nsecsElapsed() / 1e6);
        if (!allPictures())
            qFatal("a row had to fetch its picture again");

        // The same request and reply alone.
        HttpClient http;
        std::optional<HttpReply> reply;
        timer.restart();
        http.post(GalleryRequest::listBoards(u"en"_s, u"date"_s, page).url(server.baseUrl()),
            HttpClient::TEXT_REPLY, &app, [&reply](const HttpReply &answer) { reply = answer; });
        waitFor([&reply] { return reply.has_value(); });
        exchange.append(timer.nsecsElapsed() / 1e6);

        // What the screen does with the reply, step by step on its own list; then the floor.
        const int other = 3 - page;
        timer.restart();
        showReply(xml[other - 1], gallery->boardsList(), painted, app.LOCALE_DIR);
        shown.append(timer.nsecsElapsed() / 1e6);
        timer.restart();
        readAlone(xml[page - 1]);
        reading.append(timer.nsecsElapsed() / 1e6);
        // The screen shows its own page again for the next round.
        gallery->boardsList()->setRecords(gallery->postsAC());
        painted.waitForNext();
    }
    const double shownMs = Bench::median(shown);
    const double readingMs = Bench::median(reading);
    std::printf("a page of 50 boards (%lld bytes of XML):\n", qlonglong(xml[0].size()));
    std::printf("  asked for by the page bar until painted: %.2f ms\n", Bench::median(whole));
    std::printf("  of which the request and its reply alone: %.2f ms\n", Bench::median(exchange));
    std::printf("  the reply read and shown, painted: %.2f ms\n", shownMs);
    std::printf("  reading the XML alone (floor): %.2f ms\n", readingMs);
    std::printf("  read and shown: %.2f x the floor (goal at most 2 x)\n", shownMs / readingMs);

    // A board of ten own pictures and a text, published again and again from one showing.
    app.navigator()->pushView(ScreenNames::transformView);
    auto *editor = static_cast<TransformView *>(app.navigator()->activeView());
    QDir().mkpath(storage.filePath(u"quentaro/mysymbols"_s));
    for (int i = 0; i < 10; ++i) {
        QImage own(240, 200, QImage::Format_ARGB32);
        own.fill(Qt::transparent);
        QPainter painter(&own);
        painter.setBrush(QColor::fromHsv(i * 36, 200, 220));
        painter.drawEllipse(own.rect().adjusted(4, 4, -4, -4));
        painter.end();
        const QString name = u"myBench%1.png"_s.arg(i);
        own.save(storage.filePath(u"quentaro/mysymbols/"_s + name));
        editor->createNewSymbol(StorageUrl::fromRelativePath(u"mysymbols/"_s + name), u"my"_s);
    }
    editor->addNewAff(QVariantMap { { TextStyleRecord::kindKey, u"new"_s },
        { TextStyleRecord::textKey, u"I am calm and grateful"_s }, { TextStyleRecord::sizeKey, 30 } });
    QImage board(1023, 768, QImage::Format_RGB32);
    board.fill(QColor(0xFE, 0xF3, 0xC7));
    QPainter(&board).drawImage(100, 100, boardPicture(3));
    app.bd = board;
    app.navigator()->pushView(ScreenNames::publishView,
        QVariantMap {
            { u"date"_s, u"1 June 2027"_s }, { u"title"_s, u"Bench board"_s }, { u"desc"_s, u"d"_s } });
    auto *publish = static_cast<PublishView *>(app.navigator()->activeView());
    publish->authorInput()->setText(u"Mia"_s);

    QList<double> published;
    QList<double> answering;
    QList<double> perRequest;
    qsizetype requests = 0;
    for (int round = 0; round < rounds; ++round) {
        const qsizetype before = server.requests().size();
        const qint64 answeredBefore = server.answeringNs();
        QElapsedTimer timer;
        timer.start();
        publish->publishButton()->click();
        waitFor([publish] { return publish->result()->isOpen(); });
        const double ms = timer.nsecsElapsed() / 1e6;
        const double answered = (server.answeringNs() - answeredBefore) / 1e6;
        requests = server.requests().size() - before;
        published.append(ms);
        answering.append(answered);
        perRequest.append((ms - answered) / double(requests));
        publish->result()->close();
        waitFor([publish] { return !publish->result()->isOpen(); });
    }
    QList<double> encoding;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        GalleryPublishing::boardPictureJpeg(app.bd);
        encoding.append(timer.nsecsElapsed() / 1e6);
    }
    std::printf("a publication of ten own pictures and a text (%lld requests):\n", qlonglong(requests));
    std::printf("  from the tap to the congratulation: %.2f ms\n", Bench::median(published));
    std::printf("  the gallery answering (floor): %.2f ms\n", Bench::median(answering));
    std::printf("  within it, scaling and encoding the board picture: %.2f ms\n", Bench::median(encoding));
    std::printf(
        "  per request over the gallery's own time: %.2f ms (goal under 2 ms)\n", Bench::median(perRequest));
    return 0;
}
