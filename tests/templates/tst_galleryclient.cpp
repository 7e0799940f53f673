/*
 * Drives a GalleryClient over HTTP against a local GalleryServer and checks both ends: the request
 * that arrived and the result the caller got. Every test gets a new server and client, so boards,
 * recorded requests and injected failures do not carry over. The client answers through callbacks;
 * await(), send() and listBoards() start a call, run the event loop until its handler is called
 * and hand back the outcome. Server settings such as pageSize, slowMs and fail() are made before
 * the request they are meant for.
 */
#include "platform/network/HttpClient.h"
#include "platform/storage/UniqueId.h"
#include "platform/text/LocalizedStrings.h"
#include "support/GalleryServer.h"
#include "support/TestSupport.h"
#include "templates/gallery/GalleryClient.h"
#include "templates/gallery/GalleryPublishing.h"
#include "templates/gallery/GalleryReadBack.h"
#include "templates/gallery/GalleryRequest.h"
#include "templates/gallery/PublishedElement.h"
#include "templates/gallery/PublishedPost.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The requests of the protocol, by number.
enum Request
{
    // The numbers are those at the start of the row names in
    // everyRequestGoesAsTheProtocolHasIt_data(); 5 is not in use. Test data carries them as int,
    // and the tests cast them back for their switches.
    ListBoards = 1,
    Vote = 2,
    Comment = 3,
    BoardElements = 4,
    CheckServer = 6,
    UploadSymbol = 7,
    UploadElements = 8,
    UploadBoardPicture = 9,
    CreatePost = 10
};

using Failure = GalleryServer::Failure;
using Kind = GalleryFailure::Kind;

// 2026-01-01 00:00:00.500 UTC.
constexpr qint64 voteTime = 1767225600500;

// Holds each of the 256 byte values once, zero and those above 127 included, so an upload that
// treats its data as text or as a C string arrives changed.
QByteArray everyByte()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    return bytes;
}

// Paints and encodes the same board at each call. The tests compare the results of separate calls
// byte by byte, so nothing that varies may enter the picture.
QByteArray boardJpeg()
{
    QImage board(480, 800, QImage::Format_ARGB32_Premultiplied);
    board.fill(QColor(250, 240, 200));
    // The painter is a temporary: it is destroyed at the end of this statement, so painting has
    // ended before the image is encoded.
    QPainter(&board).fillRect(40, 40, 200, 200, Qt::darkBlue);
    return GalleryPublishing::boardPictureJpeg(board);
}

// The numbers halve to whole ones, because aPublishedBoardIsReadBackScaled() reads them at half
// size: x 40 becomes 20, y 100 becomes 50, and 200 by 120 becomes 100 by 60.
PublishedElement ownPicture(const QString &address)
{
    PublishedElement picture;
    picture.kind = PublishedElement::Kind::Picture;
    picture.typeSymbol = u"my"_s;
    picture.source = address;
    picture.x = 40;
    picture.y = 100;
    picture.width = 200;
    picture.height = 120;
    picture.rotation = 15;
    picture.depth = 1;
    picture.name = u"imgA"_s;
    return picture;
}

// The ampersand shows whether escaping holds on the way out and back, and the fraction in x
// whether positions keep their decimals.
PublishedElement catalogueText()
{
    PublishedElement text;
    text.kind = PublishedElement::Kind::Text;
    text.source = u"I am calm & grateful"_s;
    text.fontFamily = u"Verdana"_s;
    text.fontWeight = u"bold"_s;
    text.fontStyle = u"normal"_s;
    text.fontSize = 36;
    text.color = u"0x336699"_s;
    text.x = 20.5;
    text.y = 600;
    text.width = 440;
    text.height = 80;
    text.depth = 4;
    text.name = u"taB"_s;
    return text;
}

// An element that is uploaded with the others but not rebuilt on reading back. Its depth is the
// highest of all, so it would show in the depth count if it were taken along.
PublishedElement voiceRecord()
{
    PublishedElement voice;
    voice.kind = PublishedElement::Kind::Voice;
    voice.x = 400;
    voice.y = 20;
    voice.width = 60;
    voice.height = 60;
    voice.depth = 9;
    voice.name = u"audioC"_s;
    return voice;
}

// Title, description and tags hold spaces, commas, an ampersand, markup, a slash and brackets,
// which form encoding has to escape. Row 10 of the protocol test spells the encoded values out, so
// a change here needs the same change there.
PublishedPost post(const QString &imgpath, const QString &uid)
{
    PublishedPost post;
    post.lang = u"en"_s;
    post.imgpath = imgpath;
    post.title = u"My year"_s;
    post.desc = u"Sea, sun & <b>calm</b>"_s;
    post.tags = u"Debian GNU/Linux 12 (bookworm)"_s;
    // The two flags differ, so a request that swaps them fails.
    post.comments = true;
    post.allowTemplate = false;
    post.author = u"Ann Lee"_s;
    post.datewish = u"2026-12-31"_s;
    post.bgimage = u"icons/bg/sea.jpg"_s;
    post.bgcolor = u"0xffeedd"_s;
    post.uid = uid;
    post.width = 480;
    post.height = 800;
    return post;
}

// The headers a request states of itself, without those the transport adds to every request.
QHash<QByteArray, QByteArray> ownHeaders(const FakeHttpRequest &request)
{
    QHash<QByteArray, QByteArray> headers = request.headers;
    // Names are in lower case, as the received headers are keyed. The content length is taken out
    // too, because the test checks it against the body by itself.
    for (const char *transport :
        { "host", "connection", "accept-encoding", "accept-language", "user-agent", "content-length" })
        headers.remove(transport);
    return headers;
}

// A query pattern: the text as it must arrive, where "{breaker}" stands for a cache-breaker and
// "{id}" for a fresh identifier.
QRegularExpression queryPattern(const QString &expected)
{
    // Escaping comes first, so that dots, question marks and plus signs of the expected text stand
    // for themselves. It also alters the braces, so the placeholders are then looked for in their
    // escaped form.
    QString pattern = QRegularExpression::escape(expected);
    // Accepts a number from 0 up to but not including 1, in plain or in exponent form: 0, 0.4821
    // and 3.1e-5 match, while 1.2 and 1e5 do not.
    pattern.replace(
        QRegularExpression::escape(u"{breaker}"_s), u"(0(\\.[0-9]+)?|[1-9](\\.[0-9]+)?e-[0-9]+)"_s);
    pattern.replace(QRegularExpression::escape(u"{id}"_s), u"[0-9A-F]{32}"_s);
    // With both ends anchored the pattern has to cover the whole query, so an added or missing
    // parameter fails.
    return QRegularExpression(u'^' + pattern + u'$');
}

} // namespace

// Qt Test runs each private slot as a test, once for each row where a slot of the same name with
// _data supplies them. init() and cleanup() run around every row, not just around every function.
class TestGalleryClient final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_server = std::make_unique<GalleryServer>();
        // The server has to listen before the client is made, since the client is given the
        // address it listens on.
        QVERIFY(m_server->listen());
        m_client = std::make_unique<GalleryClient>(m_server->baseUrl());
        // Ample for a normal local reply. The tests of slow replies set a shorter one before they
        // send.
        m_client->setTimeout(10000);
    }
    void cleanup()
    {
        // The client goes first, so that it does not outlive the server it talks to.
        m_client.reset();
        m_server.reset();
    }

    // Queries and bodies are written out here and not taken from GalleryRequest. A change of
    // encoding therefore fails even while the client and GalleryRequest still agree with each
    // other.
    void everyRequestGoesAsTheProtocolHasIt_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        const QByteArray form = "application/x-www-form-urlencoded";
        const QByteArray raw = "application/octet-stream";

        // The parameters travel in the query and the body is empty, yet the form content type is
        // still stated.
        QTest::newRow("1 a page of boards") << int(ListBoards) << u"/getboards.php"_s
                                            << u"lang=en&order=rating&page=3"_s << form << QByteArray();
        // The time goes out in seconds, rounded: 1767225600500 ms is 1767225600.5 s and arrives as
        // 1767225601. Cutting off the fraction would give 1767225600 and fail. The nonce n&ce=1
        // has to be escaped, or it would split into two parameters.
        QTest::newRow("2 a vote")
            << int(Vote) << u"/wp-admin/admin-ajax.php"_s
            << u"action=postratings&pid=17&rate=4&postratings_17_nonce=n%26ce%3D1&_=1767225601"_s << form
            << QByteArray();
        // The cache-breaker is the whole query here, without a key. In the body a space is %20 and
        // not a plus sign, a real plus is %2B, and the accented letter goes as its two UTF-8
        // bytes, %C3%A9.
        QTest::newRow("3 a comment")
            << int(Comment) << u"/app-comments-post.php"_s << u"{breaker}"_s << form
            << QByteArray(
                   "uid=A1B2&nonce=n%26ce%3D1&author=Ann%20Lee&comment=Fish%20%26%20chips%20%3D%201%2B1%2C%20"
                   "caf%C3%A9");
        QTest::newRow("4 a board's elements") << int(BoardElements) << u"/getsymbols.php"_s
                                              << u"rnd={breaker}"_s << form << QByteArray("template=A1B2");
        QTest::newRow("6 the server check")
            << int(CheckServer) << u"/checkserver.php"_s << u"rnd={breaker}"_s << form << QByteArray();
        // Folder and file name are joined and lose the leading slash: /uploads/symbols/ and
        // myA1.png give uploads/symbols/myA1.png, with its slashes escaped. The picture itself is
        // the raw body.
        QTest::newRow("7 an own picture")
            << int(UploadSymbol) << u"/savesymbol.php"_s
            << u"imgname=uploads%2Fsymbols%2FmyA1.png&{breaker}"_s << raw << everyByte();
        // Only the start of the body is fixed; the test compares the JSON that follows separately.
        QTest::newRow("8 the element list") << int(UploadElements) << u"/savedb.php"_s << u"rnd={breaker}"_s
                                            << form << QByteArray("symbols=");
        // The identifier is made anew for each upload, so the row can state its form but not its
        // value.
        QTest::newRow("9 the board picture") << int(UploadBoardPicture) << u"/saveimage.php"_s
                                             << u"imgname={id}&{breaker}"_s << raw << boardJpeg();
        // The body is compared as bytes, so the order of the fields counts. allowTemplate goes
        // under the key "template", and both flags are sent as the words true and false.
        QTest::newRow("10 the post")
            << int(CreatePost) << u"/makepost.php"_s << u"random={breaker}"_s << form
            << QByteArray(
                   "lang=en&imgpath=http%3A%2F%2F127.0.0.1%2Fb%2FF.jpg&title=My%20year&desc=Sea%2C%20sun%20%"
                   "26%20"
                   "%3Cb%3Ecalm%3C%2Fb%3E&tags=Debian%20GNU%2FLinux%2012%20%28bookworm%29&comments=true&"
                   "template=false&author=Ann%20Lee&datewish=2026-12-31&bgimage=icons%2Fbg%2Fsea.jpg&"
                   "bgcolor=0xffeedd&uid=UID9&width=480&height=800");
    }
    // Sends one request through the client, builds the same one with GalleryRequest, and checks
    // what arrived against both the row's literal text and the built request.
    void everyRequestGoesAsTheProtocolHasIt()
    {
        QFETCH(int, request);
        QFETCH(QString, path);
        QFETCH(QString, query);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        const QList<PublishedElement> elements { ownPicture(u"http://127.0.0.1/up/myA1.png"_s),
            catalogueText(), voiceRecord() };
        QObject receiver;
        bool ended = false;
        // Notes only that an answer came, whatever it says: this test is about the request, and
        // failuresAreErrors() is about the outcome.
        const auto done = [&ended](const GalleryFailure &) { ended = true; };
        // Path, headers and body of this one are compared below, but not its query: cache-breakers
        // are fresh in each request, so two queries need not be equal.
        GalleryRequest built;
        switch (Request(request)) {
        case ListBoards:
            m_client->listBoards(u"en"_s, u"rating"_s, 3, &receiver, [&](const auto &) { ended = true; });
            built = GalleryRequest::listBoards(u"en"_s, u"rating"_s, 3);
            break;
        case Vote:
            m_client->vote(u"17"_s, 4, u"n&ce=1"_s, voteTime, &receiver, done);
            built = GalleryRequest::vote(u"17"_s, 4, u"n&ce=1"_s, voteTime);
            break;
        case Comment:
            m_client->comment(
                u"A1B2"_s, u"n&ce=1"_s, u"Ann Lee"_s, u"Fish & chips = 1+1, café"_s, &receiver, done);
            built = GalleryRequest::comment(
                u"A1B2"_s, u"n&ce=1"_s, u"Ann Lee"_s, u"Fish & chips = 1+1, café"_s, {});
            break;
        case BoardElements:
            m_client->boardElements(u"A1B2"_s, &receiver, [&](const auto &) { ended = true; });
            built = GalleryRequest::boardElements(u"A1B2"_s, {});
            break;
        case CheckServer:
            m_client->checkServer(&receiver, [&](const auto &) { ended = true; });
            built = GalleryRequest::checkServer({});
            break;
        case UploadSymbol:
            m_client->uploadSymbol(u"/uploads/symbols/"_s, u"myA1.png"_s, everyByte(), &receiver, done);
            built = GalleryRequest::uploadSymbol(u"/uploads/symbols/"_s, u"myA1.png"_s, everyByte(), {});
            break;
        case UploadElements:
            m_client->uploadElements(elements, u"UID9"_s, &receiver, done);
            built = GalleryRequest::uploadElements(elements, u"UID9"_s, {});
            break;
        case UploadBoardPicture:
            m_client->uploadBoardPicture(boardJpeg(), &receiver, [&](const auto &) { ended = true; });
            // The client makes an identifier of its own, which differs from this one. That does
            // not disturb the comparison, because the identifier stands in the query and not in
            // the body.
            built = GalleryRequest::uploadBoardPicture(UniqueId::fresh(), boardJpeg(), {});
            break;
        case CreatePost:
            m_client->createPost(post(u"http://127.0.0.1/b/F.jpg"_s, u"UID9"_s), &receiver,
                [&](const auto &) { ended = true; });
            built = GalleryRequest::createPost(post(u"http://127.0.0.1/b/F.jpg"_s, u"UID9"_s), {});
            break;
        }
        QTRY_VERIFY_WITH_TIMEOUT(ended, 10000);

        // Exactly one, so a request that is sent twice or followed by another one fails here.
        QCOMPARE(m_server->requests().size(), 1);
        const FakeHttpRequest &received = m_server->requests().first();
        QCOMPARE(received.method, QByteArray("POST"));
        QCOMPARE(QString::fromUtf8(received.path()), path);
        const QString receivedQuery = QString::fromUtf8(received.query());
        QVERIFY2(queryPattern(query).match(receivedQuery).hasMatch(), qPrintable(receivedQuery));
        // Compares the whole set, so a header too many fails as well as a wrong content type.
        QCOMPARE(ownHeaders(received), (QHash<QByteArray, QByteArray> { { "content-type", contentType } }));
        QCOMPARE(received.headers.value("content-length"), QByteArray::number(received.body.size()));
        // What arrived is the request as the app builds it.
        QCOMPARE(QString::fromUtf8(received.path()), built.path);
        QCOMPARE(built.headers.size(), 1);
        // The built header keeps its own spelling, while received names are looked up in lower
        // case.
        QCOMPARE(received.headers.value(built.headers.first().first.toLower()), built.headers.first().second);
        QCOMPARE(received.body, built.body);

        // The other requests have a body that is known to the byte.
        if (request != UploadElements) {
            QCOMPARE(received.body, body);
            return;
        }
        // The element list is one form field holding a JSON array; the order of keys is free.
        QVERIFY(received.body.startsWith(body));
        // The text element holds an ampersand; left unescaped, it would break the body into more
        // than one field.
        QCOMPARE(received.formFields().size(), 1);
        const QJsonDocument sent = QJsonDocument::fromJson(received.formValue(u"symbols"_s).toUtf8());
        // The expected side comes from toJson() too, so this shows that the list survives encoding
        // and transport, not which keys an element has.
        QJsonArray expected;
        for (const PublishedElement &element : elements)
            expected.append(element.toJson(u"UID9"_s));
        QCOMPARE(sent.array(), expected);
    }

    void everyCacheBreakerIsFresh()
    {
        QObject receiver;
        int ended = 0;
        // All five are started without waiting in between, so a breaker that depends on a coarse
        // clock could repeat.
        for (int i = 0; i < 5; ++i)
            m_client->checkServer(&receiver, [&ended](const auto &) { ++ended; });
        QTRY_COMPARE(ended, 5);
        QSet<QByteArray> breakers;
        for (const FakeHttpRequest &request : m_server->requests()) {
            bool ok = false;
            const double value = request.queryValue(u"rnd"_s).toDouble(&ok);
            QVERIFY(ok && value >= 0 && value < 1);
            // For this request the breaker is the whole query, so five different queries mean five
            // different breakers.
            breakers.insert(request.query());
        }
        QCOMPARE(breakers.size(), 5);
    }

    void pagesComeInBothOrders_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("titles");
        // Boards b1 (oldest) to b12 (newest), rated by the table in pagesComeInBothOrders.
        QTest::newRow("newest first")
            << u"date"_s << 1 << 3 << QStringList { u"b12"_s, u"b11"_s, u"b10"_s, u"b9"_s, u"b8"_s };
        // Twelve boards at five a page make pages of 5, 5 and 2, so the third holds the two
        // oldest.
        QTest::newRow("newest, last page") << u"date"_s << 3 << 3 << QStringList { u"b2"_s, u"b1"_s };
        // Boards of equal rating come newest first: b7 before b3 at 5, then b11 at 4.5, then b12
        // before b6 at 4.
        QTest::newRow("best rated first")
            << u"rating"_s << 1 << 3 << QStringList { u"b7"_s, u"b3"_s, u"b11"_s, u"b12"_s, u"b6"_s };
        // Goes on with b10 and b2 at 3, b9 at 2.5 and b8 at 2. Of the two boards rated 1 the
        // newer, b5, still fits, and b1 falls to the third page.
        QTest::newRow("best rated, second page")
            << u"rating"_s << 2 << 3 << QStringList { u"b10"_s, u"b2"_s, u"b9"_s, u"b8"_s, u"b5"_s };
        // Asking beyond the end is no failure: the list is empty, and the number of pages is still
        // reported.
        QTest::newRow("past the last page") << u"date"_s << 4 << 3 << QStringList {};
    }
    void pagesComeInBothOrders()
    {
        QFETCH(QString, order);
        QFETCH(int, page);
        // By position: the first rating is that of b1, the last that of b12.
        const QStringList ratings { u"1"_s, u"3"_s, u"5"_s, u"0"_s, u"1"_s, u"4"_s, u"5"_s, u"2"_s, u"2.5"_s,
            u"3"_s, u"4.5"_s, u"4"_s };
        m_server->pageSize = 5;
        for (int i = 0; i < ratings.size(); ++i)
            m_server->addBoard(
                { { u"title"_s, u"b"_s + QString::number(i + 1) }, { u"rating"_s, ratings.at(i) } });
        // Added last and rated 5, this board would stand first in both orders if the language were
        // not respected.
        m_server->addBoard({ { u"title"_s, u"Russian"_s }, { u"rating"_s, u"5"_s } }, {}, u"ru"_s);

        const auto result = listBoards(order, page);
        QVERIFY(result && result->ok());
        QCOMPARE(result->value.page, page);
        QTEST(result->value.pages, "pages");
        QStringList titles;
        for (const GalleryBoard &board : result->value.boards)
            titles.append(board.title);
        QTEST(titles, "titles");
    }

    // Markup characters, Cyrillic text and a symbol show whether the fields are decoded rightly,
    // and values that differ from field to field show whether two are mixed up.
    void aBoardArrivesWhole()
    {
        const QString id
            = m_server->addBoard({ { u"title"_s, u"Sea & <sun>"_s }, { u"content"_s, u"Звезда ☀"_s },
                { u"author"_s, u"Ann"_s }, { u"datewish"_s, u"2026"_s }, { u"uid"_s, u"A1B2"_s },
                { u"rating"_s, u"3.5"_s }, { u"width"_s, u"480"_s }, { u"height"_s, u"800"_s },
                { u"bgcolor"_s, u"0x00ff00"_s }, { u"bgimage"_s, u"icons/bg/sea.jpg"_s },
                { u"imgpath"_s, m_server->baseUrl() + u"/uploads/boards/a.jpg"_s } });
        const auto result = listBoards(u"date"_s, 1);
        QVERIFY(result && result->ok());
        QCOMPARE(result->value.boards.size(), 1);
        const GalleryBoard &board = result->value.boards.first();
        const GalleryServer::Post *published = m_server->post(id);
        QVERIFY(published);
        QCOMPARE(board.id, id);
        QCOMPARE(board.title, u"Sea & <sun>"_s);
        QCOMPARE(board.content, u"Звезда ☀"_s);
        QCOMPARE(board.imgpath, m_server->baseUrl() + u"/uploads/boards/a.jpg"_s);
        QCOMPARE(board.author, u"Ann"_s);
        QCOMPARE(board.datewish, u"2026"_s);
        // The date, like the nonce below, is not set above, so the expected value comes from the
        // server's own record of the post.
        QCOMPARE(board.date, published->board.value(u"date"_s));
        QCOMPARE(board.uid, u"A1B2"_s);
        // Numbers stay the text that the server sent; they are not converted on the way into the
        // board.
        QCOMPARE(board.rating, u"3.5"_s);
        QCOMPARE(board.nonce, published->board.value(u"nonce"_s));
        QCOMPARE(board.width, u"480"_s);
        QCOMPARE(board.height, u"800"_s);
        QCOMPARE(board.bgcolor, u"0x00ff00"_s);
        QCOMPARE(board.bgimage, u"icons/bg/sea.jpg"_s);
        QCOMPARE(m_client->postPage(board.id), QUrl(m_server->baseUrl() + u"/?p="_s + id));
    }

    void votesAndCommentsReachTheBoard()
    {
        // The nonce holds an ampersand and an equals sign, so votes and comments are accepted only
        // if it arrives properly escaped.
        m_server->addBoard({ { u"uid"_s, u"A1B2"_s }, { u"nonce"_s, u"n&ce=1"_s } });
        const auto page = listBoards(u"date"_s, 1);
        QVERIFY(page && page->ok());
        const GalleryBoard board = page->value.boards.first();

        QCOMPARE(send([&](QObject *receiver, auto done) {
            m_client->vote(board.id, 4, board.nonce, voteTime, receiver, done);
        }),
            Kind::None);
        QCOMPARE(send([&](QObject *receiver, auto done) {
            m_client->vote(board.id, 5, board.nonce, voteTime, receiver, done);
        }),
            Kind::None);
        QCOMPARE(send([&](QObject *receiver, auto done) {
            m_client->comment(
                board.uid, board.nonce, u"Ann & Bob"_s, u"So calm! 100% = 1+1 ☀"_s, receiver, done);
        }),
            Kind::None);

        const GalleryServer::Post *voted = m_server->post(board.id);
        // Both votes count, in the order sent, although they come from the same client.
        QCOMPARE(voted->votes, (QList<int> { 4, 5 }));
        QCOMPARE(voted->comments.size(), 1);
        QCOMPARE(voted->comments.first().author, u"Ann & Bob"_s);
        QCOMPARE(voted->comments.first().text, u"So calm! 100% = 1+1 ☀"_s);
        const auto after = listBoards(u"date"_s, 1);
        // The votes 4 and 5 average to 4.5, which the list now gives as the board's rating.
        QCOMPARE(after->value.boards.first().rating, u"4.5"_s);

        // A vote with a wrong nonce is refused by the server, and the refusal reaches the caller.
        QVERIFY(send([&](QObject *receiver, auto done) {
            m_client->vote(board.id, 1, u"stale"_s, voteTime, receiver, done);
        }) != Kind::None);
        // The count is still 2, so the refused vote has left no trace.
        QCOMPARE(m_server->post(board.id)->votes.size(), 2);
    }

    // Goes through a publication in order, as each step feeds a later one. The folder from the
    // check is where the pictures go, their addresses go into the element list, and the address of
    // the board picture goes into the post. After that the board is listed, read and scaled as a
    // reader would do it.
    void aPublishedBoardIsReadBackScaled()
    {
        // Step 1.
        std::optional<GalleryResult<QString>> check
            = await<QString>([&](QObject *receiver, auto done) { m_client->checkServer(receiver, done); });
        QVERIFY(check && check->ok());
        const QString symbolsDir = check->value;
        QCOMPARE(symbolsDir, u"/uploads/symbols/"_s);

        // Step 2: one own picture that stands twice on the board goes up twice under one name.
        const QByteArray ownBytes = everyByte();
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(send([&](QObject *receiver, auto done) {
                m_client->uploadSymbol(symbolsDir, u"myA1.png"_s, ownBytes, receiver, done);
            }),
                Kind::None);
        }
        // The client sends both and leaves neither out as a repetition; the file on the server
        // holds the same bytes afterwards.
        QCOMPARE(m_server->requestsTo(u"/savesymbol.php"_s).size(), 2);
        QCOMPARE(m_server->file(u"/uploads/symbols/myA1.png"_s), ownBytes);

        // Step 3.
        const QString uploaded
            = GalleryPublishing::uploadedAddress(m_client->galleryUrl(), symbolsDir, u"myA1.png"_s);
        // Shares its source with the first element, so only position and depth tell the two apart
        // when they are read back.
        PublishedElement copy = ownPicture(uploaded);
        copy.x = 300;
        copy.depth = 2;
        // A catalogue picture is not uploaded. It has the type "global" and a relative path, which
        // comes back as it was sent.
        PublishedElement catalogue = ownPicture(u"en/symbols/sun.png"_s);
        catalogue.typeSymbol = u"global"_s;
        catalogue.depth = 3;
        const QList<PublishedElement> elements { ownPicture(uploaded), copy, catalogue, catalogueText(),
            voiceRecord() };
        // The same uid goes with the element list and with the post. It ties the two together, and
        // boardElements() later asks for the list by it.
        const QString boardUid = u"0123456789ABCDEF0123456789ABCDEF"_s;
        QCOMPARE(send([&](QObject *receiver, auto done) {
            m_client->uploadElements(elements, boardUid, receiver, done);
        }),
            Kind::None);

        // Step 4.
        const QByteArray jpeg = boardJpeg();
        const auto picture = await<QString>(
            [&](QObject *receiver, auto done) { m_client->uploadBoardPicture(jpeg, receiver, done); });
        QVERIFY(picture && picture->ok());
        // The client picks the file name itself, 32 upper-case hexadecimal digits, so the address
        // can only be matched by its form. The base address is escaped because its dots would
        // otherwise match any character.
        const QRegularExpression pictureAddress(u"^"_s + QRegularExpression::escape(m_server->baseUrl())
            + u"/uploads/boards/[0-9A-F]{32}\\.jpg$"_s);
        QVERIFY2(pictureAddress.match(picture->value).hasMatch(), qPrintable(picture->value));
        // The server keeps files by path, so the host part of the address is taken off.
        QCOMPARE(m_server->file(QUrl(picture->value).path()), jpeg);

        // Step 5.
        const auto made = await<QUrl>([&](QObject *receiver, auto done) {
            m_client->createPost(post(picture->value, boardUid), receiver, done);
        });
        QVERIFY(made && made->ok());
        QCOMPARE(m_server->posts().size(), 1);
        const GalleryServer::Post &published = m_server->posts().first();
        QCOMPARE(made->value, QUrl(m_server->baseUrl() + u"/?p="_s + published.id()));
        QCOMPARE(published.form.value(u"comments"_s), u"true"_s);
        QCOMPARE(published.form.value(u"template"_s), u"false"_s);
        QCOMPARE(published.form.value(u"tags"_s), u"Debian GNU/Linux 12 (bookworm)"_s);

        // The gallery lists it, with its picture on the server.
        const auto page = listBoards(u"date"_s, 1);
        QVERIFY(page && page->ok());
        const GalleryBoard board = page->value.boards.first();
        QCOMPARE(board.title, u"My year"_s);
        // What was posted as the description comes back as the content, its markup still plain
        // text.
        QCOMPARE(board.content, u"Sea, sun & <b>calm</b>"_s);
        QCOMPARE(board.uid, boardUid);
        QCOMPARE(board.imgpath, picture->value);
        QCOMPARE(board.bgimage, u"icons/bg/sea.jpg"_s);
        std::optional<HttpReply> fetched;
        HttpClient http;
        // Asks for the picture at the address from the list. This shows that the address really
        // serves the uploaded bytes, which the look into the server's files above does not.
        http.get(QUrl(board.imgpath), HttpClient::PICTURE_REPLY, this,
            [&fetched](const HttpReply &reply) { fetched = reply; });
        QTRY_VERIFY(fetched);
        QCOMPARE(fetched->body, jpeg);

        // Read on a stage of half the size, the elements stand where they stood, scaled; the voice
        // record is not rebuilt.
        const auto items = await<QList<GalleryElement>>(
            [&](QObject *receiver, auto done) { m_client->boardElements(board.uid, receiver, done); });
        QVERIFY(items && items->ok());
        // The voice record is still among the five that the server returns. It is open() that
        // leaves it out, hence the four below.
        QCOMPARE(items->value.size(), 5);
        // The board is 480 by 800 and the stage 240 by 400, so the scale is one half in both
        // directions.
        const auto scale = GalleryReadBack::scale(board, 240, 400);
        QVERIFY(scale);
        const auto opened = GalleryReadBack::open(items->value, *scale, m_client->galleryUrl(), u"en"_s);
        QVERIFY(opened);
        QCOMPARE(opened->elements.size(), 4);
        // The voice record's depth of 9 has no influence: what remains stands at depths 1 to 4.
        QCOMPARE(opened->depthCount, 4.0);
        // The leading folder gives way to the language: icons/bg/sea.jpg becomes en/bg/sea.jpg.
        QCOMPARE(GalleryReadBack::backgroundImage(board.bgimage, u"en"_s), u"en/bg/sea.jpg"_s);
        const GalleryReadBack::Element &first = opened->elements.at(0);
        QCOMPARE(first.source, uploaded);
        QCOMPARE(first.typeSymbol, u"my"_s);
        // Position and size are halved, from 40, 100, 200 and 120. The rotation is an angle and
        // stays at 15.
        QCOMPARE(first.x, 20.0);
        QCOMPARE(first.y, 50.0);
        QCOMPARE(first.width, 100.0);
        QCOMPARE(first.height, 60.0);
        QCOMPARE(first.rotation, 15.0);
        // This is the copy, moved to 300 before the upload; elements keep the order in which they
        // were sent.
        QCOMPARE(opened->elements.at(1).x, 150.0);
        QCOMPARE(opened->elements.at(2).source, u"en/symbols/sun.png"_s);
        const GalleryReadBack::Element &text = opened->elements.at(3);
        QCOMPARE(text.kind, GalleryReadBack::Element::Kind::Text);
        QCOMPARE(text.text, u"I am calm & grateful"_s);
        // From 20.5, so positions are not rounded to whole pixels.
        QCOMPARE(text.x, 10.25);
        QCOMPARE(text.y, 300.0);
        // The font size scales along with the box, from 36 to 18.
        QCOMPARE(text.sizeValue, 18.0);
        QCOMPARE(text.fontValue, u"Verdana"_s);
        QCOMPARE(text.color, u"0x336699"_s);
    }

    // The expected kind tells how far a request got. Network means that no good reply came:
    // dropped, timed out or with an error status. Unreadable means that a reply came but could not
    // be used or was too large. Refused is the server check without its consent, and None is
    // success.
    void failuresAreErrors_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("kind");
        // The enums go into the rows as int, which saves registering them as meta types; the test
        // casts them back.
        const auto row = [](const char *name, Request request, Failure failure, Kind kind) {
            QTest::newRow(name) << int(request) << int(failure) << int(kind);
        };
        row("page: dropped", ListBoards, Failure::Drop, Kind::Network);
        row("page: error status", ListBoards, Failure::ErrorStatus, Kind::Network);
        row("page: no XML", ListBoards, Failure::NotXml, Kind::Unreadable);
        row("page: cut off", ListBoards, Failure::Truncated, Kind::Unreadable);
        row("page: empty", ListBoards, Failure::Empty, Kind::Unreadable);
        row("page: huge", ListBoards, Failure::Huge, Kind::Unreadable);
        row("page: slow", ListBoards, Failure::Slow, Kind::Network);
        row("page: endless", ListBoards, Failure::Endless, Kind::Unreadable);
        row("elements: error status", BoardElements, Failure::ErrorStatus, Kind::Network);
        row("elements: no XML", BoardElements, Failure::NotXml, Kind::Unreadable);
        row("elements: cut off", BoardElements, Failure::Truncated, Kind::Unreadable);
        row("elements: empty", BoardElements, Failure::Empty, Kind::Unreadable);
        row("elements: huge", BoardElements, Failure::Huge, Kind::Unreadable);
        row("elements: endless", BoardElements, Failure::Endless, Kind::Unreadable);
        row("check: error status", CheckServer, Failure::ErrorStatus, Kind::Network);
        // The same answer is Refused here but Unreadable for the board picture and the post. The
        // check asks for consent, and an answer without it is a no, while the other two must bring
        // back an address.
        row("check: no variables", CheckServer, Failure::NotXml, Kind::Refused);
        row("check: empty", CheckServer, Failure::Empty, Kind::Refused);
        row("check: huge", CheckServer, Failure::Huge, Kind::Unreadable);
        row("check: slow", CheckServer, Failure::Slow, Kind::Network);
        row("own picture: dropped", UploadSymbol, Failure::Drop, Kind::Network);
        row("own picture: error status", UploadSymbol, Failure::ErrorStatus, Kind::Network);
        row("own picture: huge", UploadSymbol, Failure::Huge, Kind::Unreadable);
        // For own pictures, element lists and votes, a reply with an unexpected body still counts
        // as success. Its size does matter, as the row above shows.
        row("own picture: any answer", UploadSymbol, Failure::NotXml, Kind::None);
        row("element list: error status", UploadElements, Failure::ErrorStatus, Kind::Network);
        row("element list: any answer", UploadElements, Failure::Empty, Kind::None);
        row("board picture: no variables", UploadBoardPicture, Failure::NotXml, Kind::Unreadable);
        row("board picture: empty", UploadBoardPicture, Failure::Empty, Kind::Unreadable);
        row("board picture: cut off", UploadBoardPicture, Failure::Truncated, Kind::Unreadable);
        row("board picture: slow", UploadBoardPicture, Failure::Slow, Kind::Network);
        row("post: error status", CreatePost, Failure::ErrorStatus, Kind::Network);
        row("post: no variables", CreatePost, Failure::NotXml, Kind::Unreadable);
        row("post: empty", CreatePost, Failure::Empty, Kind::Unreadable);
        row("post: endless", CreatePost, Failure::Endless, Kind::Unreadable);
        row("vote: endless", Vote, Failure::Endless, Kind::Unreadable);
        row("vote: error status", Vote, Failure::ErrorStatus, Kind::Network);
        row("vote: any answer", Vote, Failure::NotXml, Kind::None);
        row("comment: dropped", Comment, Failure::Drop, Kind::Network);
        row("comment: slow", Comment, Failure::Slow, Kind::Network);
    }
    void failuresAreErrors()
    {
        QFETCH(int, request);
        QFETCH(int, failure);
        QFETCH(int, kind);
        // The uid and the nonce are those sent below, so the injected failure is the only reason
        // for a request to go wrong.
        m_server->addBoard({ { u"uid"_s, u"A1B2"_s }, { u"nonce"_s, u"n1"_s } });
        const QString id = m_server->posts().first().id();
        // Failures are set by path, so each request number needs the path it goes to. A new
        // request in the rows needs an entry here and a case in the switch below.
        const QHash<int, QString> paths { { ListBoards, u"/getboards.php"_s },
            { Vote, u"/wp-admin/admin-ajax.php"_s }, { Comment, u"/app-comments-post.php"_s },
            { BoardElements, u"/getsymbols.php"_s }, { CheckServer, u"/checkserver.php"_s },
            { UploadSymbol, u"/savesymbol.php"_s }, { UploadElements, u"/savedb.php"_s },
            { UploadBoardPicture, u"/saveimage.php"_s }, { CreatePost, u"/makepost.php"_s } };
        m_server->fail(paths.value(request), Failure(failure));
        // A slow reply is cut off by the client's time-out, long before the server ends; an endless
        // one by the size bound, before the time-out.
        m_server->slowMs = 60000;
        m_client->setTimeout(1500);

        std::optional<GalleryFailure> outcome;
        QObject receiver;
        // Requests with nothing to hand back report a bare failure, and the others a result that
        // contains one. Both handlers store it in outcome, so the checks below are the same for
        // all rows.
        const auto done = [&outcome](const GalleryFailure &failure) { outcome = failure; };
        const auto read = [&outcome](const auto &result) { outcome = result.failure; };
        switch (Request(request)) {
        case ListBoards:
            m_client->listBoards(u"en"_s, u"date"_s, 1, &receiver, read);
            break;
        case Vote:
            m_client->vote(id, 3, u"n1"_s, voteTime, &receiver, done);
            break;
        case Comment:
            m_client->comment(u"A1B2"_s, u"n1"_s, u"Ann"_s, u"Nice"_s, &receiver, done);
            break;
        case BoardElements:
            m_client->boardElements(u"A1B2"_s, &receiver, read);
            break;
        case CheckServer:
            m_client->checkServer(&receiver, read);
            break;
        case UploadSymbol:
            m_client->uploadSymbol(u"/uploads/symbols/"_s, u"myA1.png"_s, everyByte(), &receiver, done);
            break;
        case UploadElements:
            m_client->uploadElements({ catalogueText() }, u"A1B2"_s, &receiver, done);
            break;
        case UploadBoardPicture:
            m_client->uploadBoardPicture(boardJpeg(), &receiver, read);
            break;
        case CreatePost:
            m_client->createPost(post(u"http://127.0.0.1/b.jpg"_s, u"UID9"_s), &receiver, read);
            break;
        }
        // Ten times the client's time-out, so the client reports a slow reply before the test
        // gives up waiting.
        QTRY_VERIFY_WITH_TIMEOUT(outcome, 15000);
        QCOMPARE(int(outcome->kind), kind);
        // The messages for the user are built from this description, as
        // aRefusedConnectionIsANetworkFailure() shows, so it must not be empty.
        if (Kind(kind) == Kind::Network)
            QVERIFY(!outcome->description.isEmpty());
    }

    void aRefusedConnectionIsANetworkFailure()
    {
        m_server->setRefusing(true);
        const auto page = listBoards(u"date"_s, 1);
        QVERIFY(page);
        QCOMPARE(page->failure.kind, Kind::Network);
        LocalizedStrings strings;
        // Read from the built assets, which must be there when the test runs.
        QVERIFY(strings.load(TestSupport::builtAssets() + u"/en/strings.properties"_s));
        // The prefix is fixed text and not a localized string; the description follows it
        // directly.
        QCOMPARE(page->failure.listMessage(strings), u"ioErrorHandler: "_s + page->failure.description);

        const auto check
            = await<QString>([&](QObject *receiver, auto done) { m_client->checkServer(receiver, done); });
        QVERIFY(check);
        // The check puts a localized sentence in front of the same text, with nothing added in
        // between.
        QCOMPARE(check->failure.serverCheckMessage(strings),
            strings.text(u"ERROR_CON_SERVER"_s) + u"ioErrorHandler: "_s + check->failure.description);
        // Both attempts ended at the connection, so the server has recorded no request.
        QVERIFY(m_server->requests().isEmpty());

        // The same client is used again: a failed connection must not keep it from working once
        // the server accepts.
        m_server->setRefusing(false);
        QVERIFY(listBoards(u"date"_s, 1)->ok());
    }

    // The check gives out the upload folder, so a refusal here leaves the steps after it without a
    // place to upload to.
    void aClosedServerStopsThePublication()
    {
        m_server->status = u"closed"_s;
        auto check
            = await<QString>([&](QObject *receiver, auto done) { m_client->checkServer(receiver, done); });
        QVERIFY(check);
        QCOMPARE(check->failure.kind, Kind::Refused);
        // A folder that is no path on the server is no place to upload to either.
        m_server->status = u"ok"_s;
        // Put straight behind the server's address, this text would turn the part before the @
        // into user information and make the rest the host, so uploads would go to another
        // machine.
        m_server->symbolsDir = u"@evil.example.com/"_s;
        check = await<QString>([&](QObject *receiver, auto done) { m_client->checkServer(receiver, done); });
        QVERIFY(check);
        QCOMPARE(check->failure.kind, Kind::Refused);
    }

    void aGoneReceiverGetsNothing()
    {
        m_server->fail(u"/getboards.php"_s, Failure::Slow);
        int called = 0;
        // Counts calls for the deleted receivers only; the requests made through watch have a live
        // receiver and a handler of their own.
        const auto count = [&called](const auto &) { ++called; };
        const auto watch = [this](QObject *receiver, auto done) {
            m_client->listBoards(u"en"_s, u"date"_s, 1, receiver, done);
        };

        // Gone before the reply: the reply to a later request has come, and nothing came for it.
        m_server->slowMs = 300;
        // Both requests of this part are held for 300 ms. The later one is answered last, so its
        // answer shows that the time of the first has passed.
        auto *gone = new QObject;
        m_client->listBoards(u"en"_s, u"date"_s, 1, gone, count);
        // Deleted before control returns to the event loop, so the reply is still to come.
        delete gone;
        const auto replied = await<GalleryPage>(watch);
        QVERIFY(replied && replied->ok());

        // Gone before the time-out: a later request has timed out, and nothing came for it.
        m_server->slowMs = 60000;
        // Far below the server's delay of a minute, so both requests of this part end by time-out,
        // the abandoned one first.
        m_client->setTimeout(200);
        gone = new QObject;
        m_client->listBoards(u"en"_s, u"date"_s, 1, gone, count);
        delete gone;
        const auto timedOut = await<GalleryPage>(watch);
        QVERIFY(timedOut);
        QCOMPARE(timedOut->failure.kind, Kind::Network);
        // Checked once at the end, for the late reply and the time-out together.
        QCOMPARE(called, 0);
    }

    void eachReplyGoesToItsRequest()
    {
        for (int i = 1; i <= 3; ++i)
            m_server->addBoard(
                { { u"title"_s, u"b"_s + QString::number(i) }, { u"rating"_s, QString::number(i) } });
        m_server->addBoard({ { u"title"_s, u"top"_s }, { u"rating"_s, u"5"_s } });
        m_server->pageSize = 2;
        // The last argument limits the failure to one request: the first to arrive is held for 1.5
        // seconds, and the second is answered at once.
        m_server->fail(u"/getboards.php"_s, Failure::Slow, 1);
        m_server->slowMs = 1500;
        QObject receiver;
        QStringList arrived;
        const auto titles = [](const GalleryResult<GalleryPage> &result) {
            QStringList titles;
            for (const GalleryBoard &board : result.value.boards)
                titles.append(board.title);
            return titles.join(u',');
        };
        m_client->listBoards(u"en"_s, u"date"_s, 2, &receiver,
            [&](const GalleryResult<GalleryPage> &result) { arrived.append(u"date:"_s + titles(result)); });
        // The delay falls on whichever request arrives first. Sent together, the two could arrive
        // in either order, so the second waits until the server has the first.
        QTRY_COMPARE(m_server->requests().size(), 1);
        m_client->listBoards(u"en"_s, u"rating"_s, 1, &receiver,
            [&](const GalleryResult<GalleryPage> &result) { arrived.append(u"rating:"_s + titles(result)); });
        QTRY_COMPARE(arrived.size(), 2);
        // At two a page, the second page by date holds b2 and b1, and the first by rating holds
        // top at 5 and b3 at 3. The replies come in reverse order of the requests, and each still
        // reaches its own handler.
        QCOMPARE(arrived, (QStringList { u"rating:top,b3"_s, u"date:b2,b1"_s }));
    }

private:
    // Passes start a receiver and a handler to make the call with, then waits. The result is empty
    // if no answer came within 15 seconds, so callers check it before they look inside. T appears
    // in no argument and has to be named in the call.
    template<typename T, typename Start> std::optional<GalleryResult<T>> await(Start start)
    {
        std::optional<GalleryResult<T>> result;
        // Declared after result and therefore destroyed before it: when the wait gives up, the
        // receiver is gone before the variable that the handler writes to.
        QObject receiver;
        start(&receiver, GalleryClient::Handler<T>([&result](const GalleryResult<T> &r) { result = r; }));
        if (!QTest::qWaitFor([&result] { return result.has_value(); }, 15000))
            return std::nullopt;
        return result;
    }
    // Like await(), for requests that report only a failure. If no answer comes the kind is -1,
    // which is none of the enumerators, so a comparison with Kind::None does not take silence for
    // success.
    template<typename Start> Kind send(Start start)
    {
        std::optional<GalleryFailure> failure;
        QObject receiver;
        start(&receiver, GalleryClient::DoneHandler([&failure](const GalleryFailure &f) { failure = f; }));
        if (!QTest::qWaitFor([&failure] { return failure.has_value(); }, 15000))
            return Kind(-1);
        return failure->kind;
    }
    // Asks for English boards, which is why the Russian one in pagesComeInBothOrders() must stay
    // out.
    std::optional<GalleryResult<GalleryPage>> listBoards(const QString &order, int page)
    {
        return await<GalleryPage>([&](QObject *receiver, auto done) {
            m_client->listBoards(u"en"_s, order, page, receiver, done);
        });
    }

    // Declared before the client, so that members, which are destroyed in reverse order, go in the
    // same order as in cleanup().
    std::unique_ptr<GalleryServer> m_server;
    std::unique_ptr<GalleryClient> m_client;
};

// Runs on a QCoreApplication, which provides the event loop but needs no display. Filling a
// rectangle in a QImage works without a GUI application; drawing text in boardJpeg() would not.
QTEST_GUILESS_MAIN(TestGalleryClient)
#include "tst_galleryclient.moc"
