/*
 * Checks what the gallery client sends and how it reads the answers, working on bytes and records
 * without a running server or a window. GalleryRequest builds the queries, GalleryReplies turns
 * XML and variable replies into records, and GalleryReadBack scales such records into the elements
 * of a board on the reader's stage. PublishedElement, PublishedPost and GalleryPublishing prepare
 * the opposite way, from a board to the data sent. The readers mostly answer with an optional: no
 * value means that the reply or board is refused as a whole. There is no init() and no member
 * state, so tests share only the constants and sample items at the top.
 */
#include "platform/network/HttpClient.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"
#include "platform/text/LocalizedStrings.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"
#include "templates/gallery/GalleryFailure.h"
#include "templates/gallery/GalleryPublishing.h"
#include "templates/gallery/GalleryReadBack.h"
#include "templates/gallery/GalleryReplies.h"
#include "templates/gallery/GalleryRequest.h"
#include "templates/gallery/PublishedElement.h"
#include "templates/gallery/PublishedPost.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Has no slash at the end, because paths such as "/uploads/s/" are put straight after it.
const QString galleryUrl = u"http://gallery.example.org"_s;

// A page with two boards, as a gallery writes it.
const QByteArray twoBoards = R"(<?xml version="1.0" encoding="UTF-8"?>
<boards>
  <page>2</page>
  <pages>7</pages>
  <board>
    <id>17</id><title>Sea &amp; sun</title><content>Calm</content>
    <imgpath>http://gallery.example.org/uploads/boards/17.jpg</imgpath>
    <datewish>2026-06-01</datewish><author>Ann</author><date>2026-01-02 10:00</date>
    <uid>A1B2</uid><rating>3.5</rating><nonce>n0nce</nonce><width>480</width><height>800</height>
    <bgcolor>0xffeedd</bgcolor><bgimage>icons/bg/sea.jpg</bgimage>
  </board>
  <board><id>16</id><title><![CDATA[<b>Bold</b> plans]]></title></board>
</boards>
)";

// The numbers of a JPEG's first quantisation table, in the file's (zig-zag) order.
QList<int> firstQuantisationTable(const QByteArray &jpeg)
{
    // FF DB opens a table segment. Two bytes of marker, two of length and one with precision and
    // table number come before the values, hence the offset of 5.
    const qsizetype marker = jpeg.indexOf("\xFF\xDB");
    QList<int> table;
    // An empty list stands for a missing marker or for data that ends before all 64 values.
    if (marker < 0 || jpeg.size() < marker + 5 + 64)
        return table;
    // A char may be signed, so the cast to quint8 keeps values above 127 from turning negative.
    for (int i = 0; i < 64; ++i)
        table.append(quint8(jpeg.at(marker + 5 + i)));
    return table;
}

// A text as the gallery sends it, with its numbers still as strings. Position, size and font size
// all differ, so a mixed-up field shows in the scaled results.
GalleryElement textItem()
{
    GalleryElement item;
    item.type = u"MyTextArea"_s;
    item.source = u"I am calm"_s;
    item.xpos = u"100"_s;
    item.ypos = u"200"_s;
    item.width = u"300"_s;
    item.height = u"150"_s;
    item.rotation = u"12.5"_s;
    item.fontFamily = u"Verdana"_s;
    item.fontWeight = u"bold"_s;
    item.fontStyle = u"italic"_s;
    item.fontSize = u"40"_s;
    item.color = u"0x336699"_s;
    item.depth = u"3"_s;
    item.name = u"taF00D"_s;
    return item;
}

// A picture with negative position and rotation, which are valid. Font family and colour are a
// single blank and the font size is 0, the same filling that publishedElements_data() expects for
// a published picture. Its depth of 5 lies above the text's 3.
GalleryElement pictureItem()
{
    GalleryElement item;
    item.type = u"MyImage"_s;
    item.source = u"en/symbols/sun.png"_s;
    item.typeSymbol = u"global"_s;
    item.xpos = u"-40"_s;
    item.ypos = u"400"_s;
    item.width = u"120"_s;
    item.height = u"60"_s;
    item.rotation = u"-90"_s;
    item.fontFamily = u" "_s;
    item.fontSize = u"0"_s;
    item.color = u" "_s;
    item.depth = u"5"_s;
    item.name = u"imgBEEF"_s;
    return item;
}

} // namespace

// A test with a matching _data() function runs once per row of that table. QFETCH finds a column
// by the variable's name and needs the very type the column was added with, so both have to change
// together.
class TestGalleryProtocol final : public QObject
{
    Q_OBJECT

private slots:
    void queryValuesArePercentEncoded_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << u"A1B2"_s;
        QTest::newRow("pair separators") << u"a&b=c"_s;
        // Put in unencoded as a post's id, this text would add a second rate item to the vote.
        QTest::newRow("a further query item") << u"1&rate=5"_s;
        // In a query a bare plus is read as a blank, so blank and plus must be encoded differently
        // to come back as they were.
        QTest::newRow("blank and plus") << u"Ann Lee+1"_s;
        // The text already looks encoded. It has to come back as "100%25" and not as "100%", so
        // the percent sign itself must be encoded.
        QTest::newRow("percent") << u"100%25"_s;
        QTest::newRow("fragment") << u"x#y"_s;
        QTest::newRow("not ASCII") << u"Звезда ☀"_s;
        QTest::newRow("slash and dots") << u"../a/b"_s;
    }
    void queryValuesArePercentEncoded()
    {
        // Every value that goes into a query reaches a server that decodes queries whole, and never
        // adds or changes an item of its own.
        QFETCH(QString, value);
        // Decodes the query the way a server does, into names and values in their order. Comparing
        // the whole list also catches an extra item.
        const auto items
            = [](const GalleryRequest &request) { return FakeHttpRequest::decodePairs(request.query); };
        const QList<std::pair<QString, QString>> page = items(GalleryRequest::listBoards(value, value, 1));
        QCOMPARE(page,
            (QList<std::pair<QString, QString>> {
                { u"lang"_s, value }, { u"order"_s, value }, { u"page"_s, u"1"_s } }));

        // The id is part of an item's name too, as in postratings_17_nonce, so names need encoding
        // just like values. The time 0 gives the stamp "0".
        const QList<std::pair<QString, QString>> vote = items(GalleryRequest::vote(value, 4, value, 0));
        QCOMPARE(vote,
            (QList<std::pair<QString, QString>> { { u"action"_s, u"postratings"_s }, { u"pid"_s, value },
                { u"rate"_s, u"4"_s }, { u"postratings_"_s + value + u"_nonce"_s, value },
                { u"_"_s, u"0"_s } }));

        // The folder loses its leading slash: "/up/" and the file name become up/name. The cache
        // breaker travels as a bare name, which decodes to an item with an empty value.
        const QList<std::pair<QString, QString>> symbol
            = items(GalleryRequest::uploadSymbol(u"/up/"_s, value, "bytes", u"0.5"_s));
        QCOMPARE(symbol,
            (QList<std::pair<QString, QString>> {
                { u"imgname"_s, u"up/"_s + value }, { u"0.5"_s, QString() } }));

        const QList<std::pair<QString, QString>> picture
            = items(GalleryRequest::uploadBoardPicture(value, "jpeg", u"0.5"_s));
        QCOMPARE(picture,
            (QList<std::pair<QString, QString>> { { u"imgname"_s, value }, { u"0.5"_s, QString() } }));

        // The address keeps the query as built: nothing is decoded or added on the way.
        const GalleryRequest built = GalleryRequest::listBoards(value, u"date"_s, 3);
        // Compared in encoded form, because a decoded comparison would hide a character that QUrl
        // had rewritten.
        QCOMPARE(built.url(galleryUrl).query(QUrl::FullyEncoded).toLatin1(), built.query);
        QCOMPARE(GalleryRequest::postPage(galleryUrl, value).query(QUrl::FullyEncoded).toLatin1(),
            "p=" + QUrl::toPercentEncoding(value));
    }

    void theVoteIsStampedInWholeSeconds_data()
    {
        QTest::addColumn<qint64>("nowMs");
        QTest::addColumn<QByteArray>("stamp");
        QTest::newRow("on the second") << qint64(1767225600000) << QByteArray("1767225600");
        QTest::newRow("just under half") << qint64(1767225600499) << QByteArray("1767225600");
        // Milliseconds are rounded to the nearest second and a half goes up: 1767225600500 is
        // 1767225600.5 seconds and becomes 1767225601, while 499 milliseconds still belong to the
        // second before.
        QTest::newRow("half rounds up") << qint64(1767225600500) << QByteArray("1767225601");
        QTest::newRow("just under the next") << qint64(1767225600999) << QByteArray("1767225601");
    }
    void theVoteIsStampedInWholeSeconds()
    {
        QFETCH(qint64, nowMs);
        QFETCH(QByteArray, stamp);
        // Compares the raw bytes, which fixes the order of the items as well as their values.
        QCOMPARE(GalleryRequest::vote(u"17"_s, 3, u"n0nce"_s, nowMs).query,
            "action=postratings&pid=17&rate=3&postratings_17_nonce=n0nce&_=" + stamp);
    }

    void cacheBreakersAreFreshRealsBelowOne()
    {
        QSet<QString> seen;
        // Many samples, because a value out of range or a text that does not read back exactly may
        // turn up only now and then.
        for (int i = 0; i < 200; ++i) {
            const QString text = GalleryRequest::freshCacheBreaker();
            bool ok = false;
            const double value = text.toDouble(&ok);
            QVERIFY2(ok && value >= 0 && value < 1, qPrintable(text));
            // The text is the shortest that reads back as the same real.
            QCOMPARE(GalleryRequest::cacheBreakerText(value), text);
            seen.insert(text);
        }
        // The values are random, so a few repeats are allowed: at least 191 of the 200 texts have
        // to differ.
        QVERIFY(seen.size() > 190);
        QCOMPARE(GalleryRequest::cacheBreakerText(0.25), u"0.25"_s);
        // Whole numbers carry no decimal part: "0" and not "0.0".
        QCOMPARE(GalleryRequest::cacheBreakerText(0), u"0"_s);
    }

    void addressesFollowTheGalleryAddress()
    {
        const GalleryRequest check = GalleryRequest::checkServer(u"0.5"_s);
        QCOMPARE(check.url(galleryUrl), QUrl(u"http://gallery.example.org/checkserver.php?rnd=0.5"_s));
        // A gallery may live in a folder of its host. The script's name is added after "/gallery";
        // resolved like a link from the root, it would lose that folder.
        QCOMPARE(check.url(u"https://example.org/gallery"_s),
            QUrl(u"https://example.org/gallery/checkserver.php?rnd=0.5"_s));
        // The address has no path, so a slash has to come between host and query.
        QCOMPARE(GalleryRequest::postPage(galleryUrl, u"17"_s), QUrl(u"http://gallery.example.org/?p=17"_s));
    }

    void pagesAreReadByChildName()
    {
        // The sample covers an escaped ampersand, a CDATA section and a second board with most
        // children absent.
        const auto page = GalleryReplies::readPage(twoBoards);
        QVERIFY(page);
        QCOMPARE(page->page, 2);
        QCOMPARE(page->pages, 7);
        QCOMPARE(page->boards.size(), 2);
        const GalleryBoard &first = page->boards.first();
        QCOMPARE(first.id, u"17"_s);
        QCOMPARE(first.title, u"Sea & sun"_s);
        QCOMPARE(first.content, u"Calm"_s);
        QCOMPARE(first.imgpath, u"http://gallery.example.org/uploads/boards/17.jpg"_s);
        QCOMPARE(first.datewish, u"2026-06-01"_s);
        QCOMPARE(first.author, u"Ann"_s);
        QCOMPARE(first.date, u"2026-01-02 10:00"_s);
        QCOMPARE(first.uid, u"A1B2"_s);
        QCOMPARE(first.rating, u"3.5"_s);
        QCOMPARE(first.nonce, u"n0nce"_s);
        QCOMPARE(first.width, u"480"_s);
        QCOMPARE(first.height, u"800"_s);
        // Numbers and colours stay text exactly as sent; the reader leaves their conversion to the
        // code that uses them.
        QCOMPARE(first.bgcolor, u"0xffeedd"_s);
        QCOMPARE(first.bgimage, u"icons/bg/sea.jpg"_s);
        // Markup inside a value is text, never markup; missing children are empty.
        QCOMPARE(page->boards.at(1).title, u"<b>Bold</b> plans"_s);
        QCOMPARE(page->boards.at(1).uid, QString());
    }

    // Rows marked unreadable carry zeros for the remaining columns, which pageReplies() does not
    // compare.
    void pageReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("boards");

        QTest::newRow("no boards") << QByteArray("<r><page>1</page><pages>1</pages></r>") << true << 1 << 1
                                   << 0;
        // Absent numbers read as 0 and do not make the reply unreadable; only a number that is
        // present and wrong does.
        QTest::newRow("no page, no pages")
            << QByteArray("<r><board><id>1</id></board></r>") << true << 0 << 0 << 1;
        QTest::newRow("any root name, blanks about numbers")
            << QByteArray("<?xml version='1.0'?><data><page> 3 </page><pages>\n4\n</pages></data>") << true
            << 3 << 4 << 0;
        // Only direct children of the root count. The board inside the ad is skipped and the empty
        // board element is counted, which gives one board.
        QTest::newRow("other children skipped")
            << QByteArray("<r><ad><board><id>x</id></board></ad><page>1</page><board/><pages>2</pages></r>")
            << true << 1 << 2 << 1;
        QTest::newRow("a comment after the root")
            << QByteArray("<r><page>1</page></r>\n<!-- 2 ms -->") << true << 1 << 0 << 0;
        // The first value wins, so a repeated element cannot change the page later.
        QTest::newRow("the first of two page numbers")
            << QByteArray("<r><page>2</page><page>9</page></r>") << true << 2 << 0 << 0;
        // 1000 is still accepted; the row with two thousand million pages below shows a number
        // that is refused.
        QTest::newRow("the most pages") << QByteArray("<r><pages>1000</pages></r>") << true << 0 << 1000 << 0;

        QTest::newRow("empty") << QByteArray() << false << 0 << 0 << 0;
        QTest::newRow("blanks only") << QByteArray(" \n ") << false << 0 << 0 << 0;
        QTest::newRow("no XML") << QByteArray("Warning: mysqli_connect(): Too many connections") << false << 0
                                << 0 << 0;
        // Half of a good page still holds its page numbers, yet nothing of it is used: a reply
        // that breaks off is refused whole.
        QTest::newRow("cut off") << twoBoards.left(twoBoards.size() / 2) << false << 0 << 0 << 0;
        QTest::newRow("unclosed board")
            << QByteArray("<r><page>1</page><board><id>1</id></r>") << false << 0 << 0 << 0;
        QTest::newRow("two roots") << QByteArray("<r><page>1</page></r><r/>") << false << 0 << 0 << 0;
        // Text after the closing tag is refused, while the comment after the root further up is
        // proper XML and accepted.
        QTest::newRow("garbage after the root")
            << QByteArray("<r><page>1</page></r>trailing") << false << 0 << 0 << 0;
        QTest::newRow("page not a number") << QByteArray("<r><page>two</page></r>") << false << 0 << 0 << 0;
        QTest::newRow("negative pages") << QByteArray("<r><pages>-3</pages></r>") << false << 0 << 0 << 0;
        QTest::newRow("more pages than a bar holds")
            << QByteArray("<r><pages>2000000000</pages></r>") << false << 0 << 0 << 0;
        // From b to g each entity repeats the one before it ten times, so g alone stands for a
        // million copies of a and the title for eight million. The reply has to be refused and not
        // expanded.
        QTest::newRow("an entity bomb") << QByteArray(
            "<?xml version='1.0'?><!DOCTYPE r [<!ENTITY a 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'>"
            "<!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;'><!ENTITY c '&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;'>"
            "<!ENTITY d '&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;'><!ENTITY e '&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;'>"
            "<!ENTITY f '&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;'><!ENTITY g '&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;'>"
            "]><r><board><title>&g;&g;&g;&g;&g;&g;&g;&g;</title></board></r>")
                                        << false << 0 << 0 << 0;
        // Well-formed XML whose title alone fills the limit; the tags around it push the reply
        // past it. Length is therefore the sole reason for the refusal.
        QByteArray huge = "<r><page>1</page><board><title>";
        huge += QByteArray(GalleryReplies::listLimit, 'x');
        huge += "</title></board></r>";
        QTest::newRow("longer than a page may be") << huge << false << 0 << 0 << 0;
    }
    void pageReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, readable);
        const auto page = GalleryReplies::readPage(body);
        QCOMPARE(page.has_value(), readable);
        // An unreadable reply has no page to look into, so the test ends here for those rows.
        if (!readable)
            return;
        QTEST(page->page, "page");
        QTEST(page->pages, "pages");
        // Cast because QTEST needs the type of the data column, and a list's size is not an int.
        QTEST(int(page->boards.size()), "boards");
    }

    // The second column is what remains of the address: the text itself for a web address with a
    // host, otherwise nothing.
    void onlyWebAddressesAreKeptForBoardPictures_data()
    {
        QTest::addColumn<QString>("imgpath");
        QTest::addColumn<QString>("kept");
        QTest::newRow("http") << u"http://gallery.example.org/b/1.jpg"_s
                              << u"http://gallery.example.org/b/1.jpg"_s;
        QTest::newRow("https") << u"https://cdn.example.org/b/1.jpg"_s
                               << u"https://cdn.example.org/b/1.jpg"_s;
        // The scheme is recognised in capitals as well, and the address is kept as written.
        QTest::newRow("capital scheme")
            << u"HTTP://gallery.example.org/1.jpg"_s << u"HTTP://gallery.example.org/1.jpg"_s;
        QTest::newRow("local file") << u"file:///home/user/.ssh/id_rsa"_s << QString();
        QTest::newRow("local path") << u"/etc/passwd"_s << QString();
        QTest::newRow("storage") << u"app-storage:/main.db"_s << QString();
        QTest::newRow("script") << u"javascript:alert(1)"_s << QString();
        // The scheme alone is not enough: without a host there is no server to ask.
        QTest::newRow("no host") << u"http:///x.jpg"_s << QString();
        QTest::newRow("relative") << u"uploads/1.jpg"_s << QString();
        // The address as it is loaded, which it would not be with the blanks of a laid-out reply.
        QTest::newRow("blanks around")
            << u"\n    http://gallery.example.org/b/1.jpg \n"_s << u"http://gallery.example.org/b/1.jpg"_s;
    }
    void onlyWebAddressesAreKeptForBoardPictures()
    {
        QFETCH(QString, imgpath);
        // Escaped so that any address forms valid XML text and the reply itself stays readable.
        const QByteArray body
            = "<r><board><imgpath>" + imgpath.toHtmlEscaped().toUtf8() + "</imgpath></board></r>";
        const auto page = GalleryReplies::readPage(body);
        QVERIFY(page);
        // The board stays in the list even if its address is dropped; a bad picture address does
        // not make the page unreadable.
        QTEST(page->boards.first().imgpath, "kept");
    }

    void elementListsAreReadInOrder()
    {
        // The note between the items has to be skipped. The second item has no type and is still
        // kept here with an empty one; leaving such elements out is up to GalleryReadBack::open().
        const QByteArray body = R"(<symbols>
            <item><type>MyTextArea</type><source>I &lt;3 it</source><xpos>1.5</xpos><fontSize>20</fontSize></item>
            <note>skipped</note>
            <item><xpos>3</xpos><name>audioC0DE</name></item>
            <item><type>MyImage</type><typeSymbol>my</typeSymbol><source>http://h/u/my1.jpg</source></item>
        </symbols>)";
        const auto items = GalleryReplies::readElements(body);
        QVERIFY(items);
        QCOMPARE(items->size(), 3);
        QCOMPARE(items->at(0).type, u"MyTextArea"_s);
        QCOMPARE(items->at(0).source, u"I <3 it"_s);
        QCOMPARE(items->at(0).xpos, u"1.5"_s);
        QCOMPARE(items->at(0).fontSize, u"20"_s);
        QCOMPARE(items->at(1).type, QString());
        QCOMPARE(items->at(1).name, u"audioC0DE"_s);
        QCOMPARE(items->at(2).typeSymbol, u"my"_s);
        QCOMPARE(items->at(2).source, u"http://h/u/my1.jpg"_s);

        // A list without items is a valid answer, unlike an empty body, which is no list at all.
        QVERIFY(GalleryReplies::readElements("<symbols/>").value().isEmpty());
        QVERIFY(!GalleryReplies::readElements(""));
        // The closing tag of the root is missing, so the item that was complete does not count
        // either.
        QVERIFY(!GalleryReplies::readElements("<symbols><item><type>MyImage</type></symbols>"));
        QVERIFY(!GalleryReplies::readElements("Fatal error: Allowed memory size exhausted"));
        // The XML is valid and blanks may follow it, so only the length can refuse this reply.
        QVERIFY(!GalleryReplies::readElements("<s><item/></s>" + QByteArray(GalleryReplies::listLimit, ' ')));
    }

    void variablesReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("url");
        QTest::newRow("two") << QByteArray("status=ok&url=%2Fuploads%2Fsymbols%2F") << true
                             << u"/uploads/symbols/"_s;
        // A plus stands for a blank and %2B for a real plus, so both have to be told apart before
        // decoding.
        QTest::newRow("plus is a blank") << QByteArray("url=a+b%2Bc") << true << u"a b+c"_s;
        QTest::newRow("a line end after it") << QByteArray("msg=saved&url=x\n") << true << u"x"_s;
        // Empty parts between separators are passed over, and an empty value is still a value: the
        // reply is readable and url is empty.
        QTest::newRow("empty value and stray &") << QByteArray("&url=&msg=1&") << true << QString();
        QTest::newRow("first of two") << QByteArray("url=1&url=2") << true << u"1"_s;
        QTest::newRow("UTF-8") << QByteArray("url=%D0%97%E2%98%80") << true << u"З☀"_s;
        QTest::newRow("empty") << QByteArray() << false << QString();
        // The tag has an equals sign of its own, so finding one is not enough to take a reply for
        // variables.
        QTest::newRow("a web page") << QByteArray("<html lang=\"en\"><body>Bad gateway</body></html>")
                                    << false << QString();
        // One part without an equals sign makes the whole reply unreadable, although the status
        // before it is well formed.
        QTest::newRow("a part without =") << QByteArray("status=ok&oops") << false << QString();
        QTest::newRow("a PHP warning")
            << QByteArray("<br />\n<b>Warning</b>: mysqli_connect(): (HY000/1040): Too many connections")
            << false << QString();
        // The value alone fills the limit, and the four characters of "url=" take the reply over
        // it.
        QTest::newRow("too long") << QByteArray("url=" + QByteArray(GalleryReplies::variablesLimit, 'x'))
                                  << false << QString();
    }
    void variablesReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, readable);
        const auto variables = GalleryReplies::readVariables(body);
        QCOMPARE(variables.has_value(), readable);
        if (readable)
            QTEST(variables->value(u"url"_s), "url");
    }

    void publicationReplies()
    {
        // The server check lets a publication go on only with "ok" and a folder on the server: a
        // folder that does not start with "/" would turn into the host of the uploaded addresses.
        QCOMPARE(
            GalleryReplies::readServerCheck("status=ok&url=%2Fup%2F"), std::optional<QString>(u"/up/"_s));
        QVERIFY(!GalleryReplies::readServerCheck("status=closed&url=%2Fup%2F"));
        // The status is compared exactly, so capitals do not count as "ok".
        QVERIFY(!GalleryReplies::readServerCheck("status=OK&url=%2Fup%2F"));
        QVERIFY(!GalleryReplies::readServerCheck("status=ok"));
        QVERIFY(!GalleryReplies::readServerCheck("status=ok&url=@evil.example.com/"));
        QVERIFY(!GalleryReplies::readServerCheck("<html>ok</html>"));

        QCOMPARE(GalleryReplies::readBoardPicture("base=gallery.example.org%2Fb%2F&filename=F00.jpg"),
            std::optional<QString>(u"http://gallery.example.org/b/F00.jpg"_s));
        // The plus and the %0A decode to a blank and a line end. Both values are trimmed before
        // they are joined, or the address would hold blanks in the middle.
        QCOMPARE(GalleryReplies::readBoardPicture("base=+gallery.example.org%2Fb%2F&filename=F00.jpg%0A+"),
            std::optional<QString>(u"http://gallery.example.org/b/F00.jpg"_s));
        // Base and file name are both needed; either one alone gives no address.
        QVERIFY(!GalleryReplies::readBoardPicture("base=gallery.example.org%2Fb%2F"));
        QVERIFY(!GalleryReplies::readBoardPicture("filename=F00.jpg"));
        QVERIFY(!GalleryReplies::readBoardPicture("base=%2Fb%2F&filename=F00.jpg"));
        QVERIFY(!GalleryReplies::readBoardPicture("msg=error"));

        // Three outcomes have to be kept apart: a web address to open, an empty address when the
        // post was made but its page must not be opened, and no value when the reply names no
        // post.
        QCOMPARE(GalleryReplies::readPost("url=http%3A%2F%2Fgallery.example.org%2F%3Fp%3D18"),
            std::optional<QUrl>(QUrl(u"http://gallery.example.org/?p=18"_s)));
        // A post page that is no web address is never opened, though the post was made.
        QCOMPARE(GalleryReplies::readPost("url=file%3A%2F%2F%2Fetc%2Fpasswd"), std::optional<QUrl>(QUrl()));
        QCOMPARE(GalleryReplies::readPost("url=javascript%3Aalert(1)"), std::optional<QUrl>(QUrl()));
        QVERIFY(!GalleryReplies::readPost("msg=no%20post"));
        QVERIFY(!GalleryReplies::readPost(""));
    }

    void boardsScaleToTheReadersStage_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<double>("wStage");
        QTest::addColumn<double>("hStage");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<double>("wCoeff");
        QTest::addColumn<double>("hCoeff");
        // The factor is the stage's side divided by the published side: 240 / 480 and 400 / 800
        // both give 0.5.
        QTest::newRow("half each way") << u"480"_s << u"800"_s << 240.0 << 400.0 << true << 0.5 << 0.5;
        QTest::newRow("half the height") << u"480"_s << u"800"_s << 480.0 << 400.0 << true << 1.0 << 0.5;
        // Each side has a factor of its own: here the width grows by 1280 / 768, about 1.67, while
        // the height shrinks to 800 / 1024, about 0.78.
        QTest::newRow("larger, in reals")
            << u"768"_s << u"1024"_s << 1280.0 << 800.0 << true << 1280.0 / 768 << 800.0 / 1024;
        QTest::newRow("fractions") << u"480.5"_s << u"800"_s << 961.0 << 800.0 << true << 2.0 << 1.0;
        QTest::newRow("no width") << QString() << u"800"_s << 480.0 << 800.0 << false << 0.0 << 0.0;
        QTest::newRow("zero height") << u"480"_s << u"0"_s << 480.0 << 800.0 << false << 0.0 << 0.0;
        QTest::newRow("negative") << u"-480"_s << u"800"_s << 480.0 << 800.0 << false << 0.0 << 0.0;
        QTest::newRow("not a number") << u"wide"_s << u"800"_s << 480.0 << 800.0 << false << 0.0 << 0.0;
        // Qt reads "inf" as a number, and 480 divided by it would be a plausible looking 0, so the
        // size has to be checked for being finite.
        QTest::newRow("infinite") << u"inf"_s << u"800"_s << 480.0 << 800.0 << false << 0.0 << 0.0;
        // 1e-320 is a finite number above zero and passes a check of the size alone. Dividing 480
        // by it overflows to infinity, so the factor has to be checked as well.
        QTest::newRow("so narrow that the factor is infinite")
            << u"1e-320"_s << u"800"_s << 480.0 << 800.0 << false << 0.0 << 0.0;
    }
    void boardsScaleToTheReadersStage()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(double, wStage);
        QFETCH(double, hStage);
        QFETCH(bool, readable);
        GalleryBoard board;
        board.width = width;
        board.height = height;
        const auto scale = GalleryReadBack::scale(board, wStage, hStage);
        QCOMPARE(scale.has_value(), readable);
        if (!readable)
            return;
        QTEST(scale->width, "wCoeff");
        QTEST(scale->height, "hCoeff");
    }

    void elementsStandWhereTheyStoodScaled_data()
    {
        QTest::addColumn<double>("wStage");
        QTest::addColumn<double>("hStage");
        QTest::addColumn<double>("wCoeff");
        QTest::addColumn<double>("hCoeff");
        // With 0.5 both ways the text at 100, 200 with size 300 x 150 moves to 50, 100 and
        // measures 150 x 75; its font size goes from 40 to 20.
        QTest::newRow("480 x 800 on 240 x 400") << 240.0 << 400.0 << 0.5 << 0.5;
        // Unequal factors show which one each value follows: the text's y drops from 200 to 100,
        // while its height stays 150 because it follows the width.
        QTest::newRow("480 x 800 on 480 x 400") << 480.0 << 400.0 << 1.0 << 0.5;
    }
    void elementsStandWhereTheyStoodScaled()
    {
        QFETCH(double, wStage);
        QFETCH(double, hStage);
        QFETCH(double, wCoeff);
        QFETCH(double, hCoeff);
        GalleryBoard published;
        published.width = u"480"_s;
        published.height = u"800"_s;
        // The factors come from scale() and not from the table, so the test covers both calls in
        // the order a reader makes them.
        const auto scale = GalleryReadBack::scale(published, wStage, hStage);
        QVERIFY(scale);
        const auto board = GalleryReadBack::open({ textItem(), pictureItem() }, *scale, galleryUrl, u"en"_s);
        QVERIFY(board);
        QCOMPARE(board->elements.size(), 2);

        const GalleryReadBack::Element &text = board->elements.at(0);
        QCOMPARE(text.kind, GalleryReadBack::Element::Kind::Text);
        QCOMPARE(text.x, 100 * wCoeff);
        QCOMPARE(text.y, 200 * hCoeff);
        // Height and font size follow the width factor, so the text keeps its proportions.
        QCOMPARE(text.width, 300 * wCoeff);
        QCOMPARE(text.height, 150 * wCoeff);
        QCOMPARE(text.sizeValue, 40 * wCoeff);
        // Rotation and depth are no lengths and are taken over unscaled.
        QCOMPARE(text.rotation, 12.5);
        QCOMPARE(text.depth, 3.0);
        QCOMPARE(text.text, u"I am calm"_s);
        QCOMPARE(text.fontValue, u"Verdana"_s);
        QCOMPARE(text.fontWeight, u"bold"_s);
        QCOMPARE(text.fontStyle, u"italic"_s);
        QCOMPARE(text.color, u"0x336699"_s);
        QCOMPARE(text.name, u"taF00D"_s);

        const GalleryReadBack::Element &picture = board->elements.at(1);
        QCOMPARE(picture.kind, GalleryReadBack::Element::Kind::Picture);
        // Negative positions are valid: an element may reach over the stage's edge.
        QCOMPARE(picture.x, -40 * wCoeff);
        QCOMPARE(picture.y, 400 * hCoeff);
        QCOMPARE(picture.width, 120 * wCoeff);
        QCOMPARE(picture.height, 60 * wCoeff);
        QCOMPARE(picture.rotation, -90.0);
        QCOMPARE(picture.typeSymbol, u"global"_s);
        QCOMPARE(picture.source, u"en/symbols/sun.png"_s);
        QCOMPARE(picture.name, u"imgBEEF"_s);
        // The highest depth among the rebuilt elements, here the picture's 5 over the text's 3.
        QCOMPARE(board->depthCount, 5.0);
    }

    void onlyTextsAndPicturesAreRebuilt()
    {
        // This element has no type at all, which is how a published voice record looks: just its
        // place.
        GalleryElement voice;
        voice.xpos = u"1"_s;
        voice.ypos = u"2"_s;
        voice.width = u"60"_s;
        voice.height = u"60"_s;
        voice.rotation = u"0"_s;
        voice.depth = u"9"_s;
        voice.name = u"audio1"_s;
        // A complete text under an unknown type. It has every field a text needs, so only the type
        // can keep it out.
        GalleryElement odd = textItem();
        odd.type = u"MyAudio"_s;
        odd.depth = u"12"_s;
        const auto board
            = GalleryReadBack::open({ voice, textItem(), odd, textItem() }, {}, galleryUrl, u"en"_s);
        QVERIFY(board);
        // Two of the four remain. The others, with depths 9 and 12, are left out without making
        // the board fail.
        QCOMPARE(board->elements.size(), 2);
        // The highest depth counts only the elements that are rebuilt.
        QCOMPARE(board->depthCount, 3.0);

        // No elements is an empty board and not a failure.
        const auto empty = GalleryReadBack::open({}, {}, galleryUrl, u"en"_s);
        QVERIFY(empty);
        QVERIFY(empty->elements.isEmpty());
        QCOMPARE(empty->depthCount, 0.0);

        // The highest depth starts from 0, so a board whose sole element lies at -4 still reports
        // 0.
        GalleryElement below = textItem();
        below.depth = u"-4"_s;
        QCOMPARE(GalleryReadBack::open({ below }, {}, galleryUrl, u"en"_s)->depthCount, 0.0);
    }

    void brokenElementsAreNoBoard_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<double>("factor");
        QTest::newRow("x not a number") << u"xpos"_s << u"left"_s << false << 1.0;
        QTest::newRow("y missing") << u"ypos"_s << QString() << true << 1.0;
        // Qt reads "inf" and "nan" as numbers, so a successful conversion is not enough here; the
        // value has to be finite too.
        QTest::newRow("width infinite") << u"width"_s << u"inf"_s << true << 1.0;
        QTest::newRow("height not a number") << u"height"_s << u"nan"_s << false << 1.0;
        QTest::newRow("rotation missing") << u"rotation"_s << QString() << true << 1.0;
        QTest::newRow("depth not a number") << u"depth"_s << u"top"_s << false << 1.0;
        QTest::newRow("a text's font size missing") << u"fontSize"_s << QString() << false << 1.0;
        // Finite as published, past what a double holds on a larger stage.
        QTest::newRow("x infinite once scaled") << u"xpos"_s << u"1e308"_s << true << 2.0;
        // Twice -1.7e308 is beyond the range of a double and becomes minus infinity, so the check
        // has to come after the scaling as well.
        QTest::newRow("height infinite once scaled") << u"height"_s << u"-1.7e308"_s << false << 2.0;
        QTest::newRow("font size infinite once scaled") << u"fontSize"_s << u"1e308"_s << false << 2.0;
    }
    void brokenElementsAreNoBoard()
    {
        // A board is rebuilt whole or not at all.
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, picture);
        // The sample is complete before one field is overwritten, so the refusal can be put down
        // to that field.
        GalleryElement broken = picture ? pictureItem() : textItem();
        // Turns the field's name into a pointer to the member. The last branch takes any other
        // name as the font size, so a new name in the table needs a branch of its own.
        QString *target = field == u"xpos" ? &broken.xpos
            : field == u"ypos"             ? &broken.ypos
            : field == u"width"            ? &broken.width
            : field == u"height"           ? &broken.height
            : field == u"rotation"         ? &broken.rotation
            : field == u"depth"            ? &broken.depth
                                           : &broken.fontSize;
        *target = value;
        QFETCH(double, factor);
        // The first element is intact: the refusal shows that one broken element stops the whole
        // board and is not just left out.
        QVERIFY(!GalleryReadBack::open({ textItem(), broken }, { factor, factor }, galleryUrl, u"en"_s));
    }

    // The counterpart of the missing font size above: the same gap that refuses a text does not
    // matter for a picture.
    void aPicturesFontSizeIsNotRead()
    {
        GalleryElement picture = pictureItem();
        picture.fontSize.clear();
        QVERIFY(GalleryReadBack::open({ picture }, {}, galleryUrl, u"en"_s));
    }

    void pictureSources_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("opened");
        // This address lies on the gallery's own host and is opened as it stands.
        QTest::newRow("uploaded own picture") << u"http://gallery.example.org/uploads/symbols/myA1.jpg"_s
                                              << u"http://gallery.example.org/uploads/symbols/myA1.jpg"_s;
        // A name inside a known language folder keeps that folder, even though the reader's
        // language in this test is de.
        QTest::newRow("English catalogue") << u"en/symbols/sun.png"_s << u"en/symbols/sun.png"_s;
        QTest::newRow("Russian catalogue") << u"ru/symbols/sun.png"_s << u"ru/symbols/sun.png"_s;
        // The language folder is looked for anywhere in a web address, so this foreign address
        // passes unchanged while the one without such a folder, below, does not.
        QTest::newRow("a web address with a language folder")
            << u"http://other.example.com/en/sun.png"_s << u"http://other.example.com/en/sun.png"_s;
        QTest::newRow("neither") << u"symbols/sun.png"_s << u"de/symbols/sun.png"_s;
        // Not loaded from the other site: with the language folder in front it is just a file name
        // under de/ and no web address any more.
        QTest::newRow("another site")
            << u"http://other.example.com/sun.png"_s << u"de/http://other.example.com/sun.png"_s;
        // An empty source gives the bare folder, not an empty text.
        QTest::newRow("empty") << QString() << u"de/"_s;
        // A local file is never named by a board from outside, whatever folder names it holds.
        QTest::newRow("local file with en/")
            << u"file:///home/user/en/private.png"_s << u"de/file:///home/user/en/private.png"_s;
        QTest::newRow("absolute path with en/")
            << u"/home/user/en/private.png"_s << u"de//home/user/en/private.png"_s;
        // The text holds "ru/", but the folder rule does not apply to a storage address; the
        // prefix turns it into a name under de/.
        QTest::newRow("storage with ru/")
            << u"app-storage:/ru/../mysymbols/my1.jpg"_s << u"de/app-storage:/ru/../mysymbols/my1.jpg"_s;
        // The gallery's host appears inside a file path here. It counts only in a web address.
        QTest::newRow("local file naming the gallery host")
            << u"file:///tmp/gallery.example.org/x.png"_s << u"de/file:///tmp/gallery.example.org/x.png"_s;
    }
    void pictureSources()
    {
        QFETCH(QString, source);
        QTEST(GalleryReadBack::pictureSource(source, galleryUrl, u"de"_s), "opened");
    }

    void theGalleryHostIsTheTextAfterTheScheme()
    {
        // The port stays part of the result, and so does a folder as in the next check; only the
        // text up to and including "://" is taken off.
        QCOMPARE(GalleryReadBack::galleryHost(u"http://127.0.0.1:8080"_s), u"127.0.0.1:8080"_s);
        QCOMPARE(GalleryReadBack::galleryHost(u"https://example.org/gallery"_s), u"example.org/gallery"_s);
        // Without a host nothing counts as uploaded (an empty host is in every text).
        QCOMPARE(GalleryReadBack::pictureSource(u"http://x/y.png"_s, u"http://"_s, u"en"_s),
            u"en/http://x/y.png"_s);
    }

    void backgrounds_data()
    {
        QTest::addColumn<QString>("bgimage");
        QTest::addColumn<QString>("opened");
        QTest::newRow("none") << QString() << QString();
        // The leading "icons" is replaced by the reader's language, so the background comes from
        // that language's folder.
        QTest::newRow("shipped background") << u"icons/bg/sea.jpg"_s << u"de/bg/sea.jpg"_s;
        // Of an icon background just the file name is kept: ru/bg/icon5.jpg loses both folders and
        // becomes de/icon5.jpg.
        QTest::newRow("icon anywhere") << u"ru/bg/icon5.jpg"_s << u"de/icon5.jpg"_s;
        // Any other relative path is taken as it is and keeps its own language folder, although
        // the reader's language is de.
        QTest::newRow("other path") << u"en/bg/sea.jpg"_s << u"en/bg/sea.jpg"_s;
        QTest::newRow("web address") << u"http://cdn.example.org/sea.jpg"_s
                                     << u"http://cdn.example.org/sea.jpg"_s;
        // A path on the publisher's device gives an empty text, which means no background picture;
        // unlike the element pictures above, it gets no language folder in front.
        QTest::newRow("a local file") << u"file:///home/user/Pictures/me.jpg"_s << QString();
        QTest::newRow("an absolute path") << u"/home/user/Pictures/me.jpg"_s << QString();
        QTest::newRow("the publisher's storage") << u"app-storage:/boards/b1.jpg"_s << QString();
    }
    void backgrounds()
    {
        QFETCH(QString, bgimage);
        QTEST(GalleryReadBack::backgroundImage(bgimage, u"de"_s), "opened");
    }

    void publishedElements_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QJsonObject>("expected");
        // The fields that go out for every kind. The item named template carries the id passed to
        // toJson() and does not come from the element.
        const QJsonObject place { { u"xpos"_s, 10.25 }, { u"ypos"_s, -20 }, { u"width"_s, 300 },
            { u"height"_s, 150.5 }, { u"rotation"_s, 44.9 }, { u"depth"_s, 3 }, { u"name"_s, u"el"_s },
            { u"template"_s, u"UID9"_s } };
        // A copy: what is inserted here does not reach place, which the text and the voice record
        // still use.
        QJsonObject picture = place;
        picture.insert(u"type"_s, u"MyImage"_s);
        picture.insert(u"typeSymbol"_s, u"my"_s);
        picture.insert(u"source"_s, u"http://g/up/my1.jpg"_s);
        // A picture sends fixed blanks and a 0 for its font and colour, whatever the element
        // holds, and no font weight or style at all.
        picture.insert(u"fontFamily"_s, u" "_s);
        picture.insert(u"fontSize"_s, 0);
        picture.insert(u"color"_s, u" "_s);
        // A text leaves out typeSymbol but still sends its source.
        QJsonObject text = place;
        text.insert(u"type"_s, u"MyTextArea"_s);
        text.insert(u"source"_s, u"http://g/up/my1.jpg"_s);
        text.insert(u"fontFamily"_s, u"Times"_s);
        text.insert(u"fontWeight"_s, u"bold"_s);
        text.insert(u"fontStyle"_s, u"italic"_s);
        text.insert(u"fontSize"_s, 36.5);
        text.insert(u"color"_s, u"0xff0000"_s);
        QTest::newRow("picture") << int(PublishedElement::Kind::Picture) << picture;
        QTest::newRow("text") << int(PublishedElement::Kind::Text) << text;
        // A voice record travels as its place only.
        QTest::newRow("voice") << int(PublishedElement::Kind::Voice) << place;
    }
    void publishedElements()
    {
        QFETCH(int, kind);
        QFETCH(QJsonObject, expected);
        // One fully filled element serves all three kinds. A field that does not belong to the
        // kind therefore has a value and would show up in the result if it were sent.
        PublishedElement element;
        element.kind = PublishedElement::Kind(kind);
        element.typeSymbol = u"my"_s;
        element.source = u"http://g/up/my1.jpg"_s;
        element.fontFamily = u"Times"_s;
        element.fontWeight = u"bold"_s;
        element.fontStyle = u"italic"_s;
        element.fontSize = 36.5;
        element.color = u"0xff0000"_s;
        element.x = 10.25;
        element.y = -20;
        element.width = 300;
        element.height = 150.5;
        element.rotation = 44.9;
        element.depth = 3;
        element.name = u"el"_s;
        QCOMPARE(element.toJson(u"UID9"_s), expected);

        // The list is read back as JSON and not compared as text, so the order of the keys does
        // not matter.
        const QJsonDocument list
            = QJsonDocument::fromJson(PublishedElement::listJson({ element, element }, u"UID9"_s));
        QVERIFY(list.isArray());
        QCOMPARE(list.array().size(), 2);
        // The second entry is checked, which shows that the id goes into more than the first.
        QCOMPARE(list.array().at(1).toObject(), expected);
    }

    void publishedPostFields()
    {
        // The wish date is left unset on purpose: the field is still sent, with an empty value.
        PublishedPost post;
        post.lang = u"en"_s;
        post.imgpath = u"http://g/b/F.jpg"_s;
        post.title = u"My year"_s;
        post.desc = u"Calm & bold"_s;
        post.tags = u"Debian GNU/Linux 12 (bookworm)"_s;
        post.comments = false;
        post.allowTemplate = true;
        post.author = u"Ann"_s;
        post.bgimage = u"en/bg/sea.jpg"_s;
        post.bgcolor = u"0xffffff"_s;
        post.uid = u"UID9"_s;
        // Numbers go out in their shortest form, 480 without a decimal part and 800.5 with one;
        // the two flags go out as the words true and false.
        post.width = 480;
        post.height = 800.5;
        const HttpClient::FormFields expected { { u"lang"_s, u"en"_s },
            { u"imgpath"_s, u"http://g/b/F.jpg"_s }, { u"title"_s, u"My year"_s },
            { u"desc"_s, u"Calm & bold"_s }, { u"tags"_s, u"Debian GNU/Linux 12 (bookworm)"_s },
            { u"comments"_s, u"false"_s }, { u"template"_s, u"true"_s }, { u"author"_s, u"Ann"_s },
            { u"datewish"_s, QString() }, { u"bgimage"_s, u"en/bg/sea.jpg"_s },
            { u"bgcolor"_s, u"0xffffff"_s }, { u"uid"_s, u"UID9"_s }, { u"width"_s, u"480"_s },
            { u"height"_s, u"800.5"_s } };
        QCOMPARE(post.formFields(), expected);
        // The tag depends on the machine the test runs on, so it is only checked for not being
        // empty.
        QVERIFY(!PublishedPost::deviceTag().isEmpty());
    }

    void theBoardPictureIsSmallerAndAJpegOfQuality80()
    {
        // The odd height makes the cut visible, as 0.7 times 301 is no whole number.
        QImage board(400, 301, QImage::Format_ARGB32_Premultiplied);
        board.fill(Qt::white);
        // The temporary painter is destroyed at the end of this statement, so the painting is
        // finished before the board is encoded.
        QPainter(&board).fillRect(0, 0, 200, 301, QColor(200, 30, 30));
        const QByteArray jpeg = GalleryPublishing::boardPictureJpeg(board);
        // FF D8 is the marker that starts a JPEG file.
        QVERIFY(jpeg.startsWith("\xFF\xD8"));

        const QImage read = QImage::fromData(jpeg, "JPEG");
        // 0.7 times each side, cut to whole pixels: 280 x 210.7 gives 280 x 210.
        QCOMPARE(read.size(), QSize(280, 210));
        // The edge between the colours lies at 140 after scaling. The points at 60 and 220 are 80
        // pixels away from it, out of reach of the smoothing and of the JPEG's ringing; the
        // tolerances below cover what its rounding changes.
        const QColor left = read.pixelColor(60, 100);
        const QColor right = read.pixelColor(220, 100);
        QVERIFY(qAbs(left.red() - 200) < 12 && left.green() < 45 && left.blue() < 45);
        QVERIFY(right.red() > 240 && right.green() > 240 && right.blue() > 240);
        // The standard luminance table (16, 11, 12, 14, ... in zig-zag order) scaled to 40 %, as
        // quality 80 scales it: 75 would give 8, 6, 6, 7 and 90 gives 3, 2, 2, 3.
        const QList<int> table = firstQuantisationTable(jpeg);
        // 16, 11, 12 and 14 times 0.4 are 6.4, 4.4, 4.8 and 5.6, which round to 6, 4, 5 and 6.
        QCOMPARE(table.mid(0, 4), (QList<int> { 6, 4, 5, 6 }));

        QVERIFY(GalleryPublishing::boardPictureJpeg(QImage()).isEmpty());
        // 0.7 of one pixel is cut to 0, so no picture is left to encode and the result is empty,
        // as for a null image.
        QVERIFY(GalleryPublishing::boardPictureJpeg(QImage(1, 1, QImage::Format_RGB32)).isEmpty());
    }

    void ownSymbolsAreNamedByTheirStorageUrl_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("fileName");
        // Taken from StorageUrl and not written out, so the rows follow the prefix if it changes.
        const QString prefix = StorageUrl::prefix();
        QTest::newRow("JPEG") << prefix + u"mysymbols/myA1B2.jpg"_s << u"myA1B2.jpg"_s;
        QTest::newRow("PNG") << prefix + u"mysymbols/myC3.png"_s << u"myC3.png"_s;
        // Only a plain file name directly in mysymbols counts. Steps up, subfolders, hidden names
        // and backslashes are refused by their text, without a look at the disk.
        QTest::newRow("up a folder") << prefix + u"mysymbols/../main.db"_s << QString();
        QTest::newRow("a folder below") << prefix + u"mysymbols/sub/my1.jpg"_s << QString();
        QTest::newRow("another folder") << prefix + u"boards/b1.jpg"_s << QString();
        QTest::newRow("the folder itself") << prefix + u"mysymbols/"_s << QString();
        QTest::newRow("hidden") << prefix + u"mysymbols/.config"_s << QString();
        QTest::newRow("backslash") << prefix + u"mysymbols/..\\main.db"_s << QString();
        // The folder's name inside a web address or an absolute path means nothing; the storage
        // prefix has to be at the start.
        QTest::newRow("web address") << u"http://gallery.example.org/mysymbols/my1.jpg"_s << QString();
        QTest::newRow("daily offer") << u"http://assets.example.org/symbols/sun.png"_s << QString();
        QTest::newRow("absolute path") << u"/home/user/mysymbols/my1.jpg"_s << QString();
        QTest::newRow("catalogue") << u"en/symbols/sun.png"_s << QString();
    }
    void ownSymbolsAreNamedByTheirStorageUrl()
    {
        QFETCH(QString, source);
        QFETCH(QString, fileName);
        const auto symbol = GalleryPublishing::ownSymbol(source);
        // An empty expected name stands for a refusal.
        QCOMPARE(symbol.has_value(), !fileName.isEmpty());
        if (!symbol)
            return;
        QCOMPARE(symbol->fileName, fileName);
        QCOMPARE(symbol->relativePath, u"mysymbols/"_s + fileName);
        // The upload address is put together from gallery address, server folder and file name,
        // with the slashes taken from the folder.
        QCOMPARE(GalleryPublishing::uploadedAddress(galleryUrl, u"/uploads/s/"_s, symbol->fileName),
            galleryUrl + u"/uploads/s/"_s + fileName);
    }

    void onlyFilesInsideTheOwnSymbolsFolderAreRead()
    {
        // Made first, because the paths below are asked from Storage and have to lie in the
        // temporary folder.
        TestSupport::TemporaryStorage storage;
        const QString folder = Storage::storageDir() + u"/mysymbols"_s;
        QVERIFY(QDir().mkpath(folder));
        QTemporaryDir outside;
        QFile secret(outside.filePath(u"secret.jpg"_s));
        QVERIFY(secret.open(QIODevice::WriteOnly) && secret.write("secret") > 0);
        // Closed before anything reads it, so that the content has reached the disk.
        secret.close();
        QFile own(folder + u"/myA1.jpg"_s);
        QVERIFY(own.open(QIODevice::WriteOnly) && own.write("jpeg") > 0);
        own.close();
        // The link has a proper name in the proper folder and only its target lies elsewhere, so
        // the name check cannot refuse it; the path has to be resolved first.
        QVERIFY(QFile::link(secret.fileName(), folder + u"/myLink.jpg"_s));
        // This file lies inside the storage but outside mysymbols, so a check against the storage
        // folder alone would let the link to it through.
        QFile database(Storage::storageDir() + u"/main.db"_s);
        QVERIFY(database.open(QIODevice::WriteOnly) && database.write("SQLite format 3") > 0);
        database.close();
        QVERIFY(QFile::link(database.fileName(), folder + u"/myDatabase.jpg"_s));
        // A folder with a picture's name: existing in the right place is not enough, it has to be
        // a file.
        QVERIFY(QDir().mkpath(folder + u"/myDir.jpg"_s));

        const QString prefix = StorageUrl::prefix() + u"mysymbols/"_s;
        // The answer is the resolved path, so the expected path is resolved too; the temporary
        // folder may itself be reached through a link.
        QCOMPARE(GalleryPublishing::ownSymbolFile(prefix + u"myA1.jpg"_s),
            std::optional<QString>(QFileInfo(own.fileName()).canonicalFilePath()));
        QVERIFY(!GalleryPublishing::ownSymbolFile(prefix + u"myLink.jpg"_s));
        QVERIFY(!GalleryPublishing::ownSymbolFile(prefix + u"myDatabase.jpg"_s));
        QVERIFY(!GalleryPublishing::ownSymbolFile(prefix + u"myDir.jpg"_s));
        QVERIFY(!GalleryPublishing::ownSymbolFile(prefix + u"myGone.jpg"_s));
        // This path leads back to the good file. It is refused all the same, because the name
        // holds a step up.
        QVERIFY(
            !GalleryPublishing::ownSymbolFile(StorageUrl::prefix() + u"mysymbols/../mysymbols/myA1.jpg"_s));
    }

    void failureMessages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("listMessage");
        QTest::addColumn<QString>("checkMessage");
        QTest::addColumn<QString>("publicationMessage");
        // The lead sentences of the messages. The last two end in a blank because the error text
        // may follow directly, and they keep that blank when nothing follows.
        const QString noData = u"The gallery sent no readable data. Please try again later."_s;
        const QString noServer = u"Could not connect to the gallery server. "_s;
        const QString notPublished = u"The board could not be published. Please try again later. "_s;
        // For network and security failures the message names the handler and the error text; the
        // list shows just that, the other two put their lead sentence first.
        QTest::newRow("network") << int(GalleryFailure::Kind::Network)
                                 << u"ioErrorHandler: Connection refused"_s
                                 << noServer + u"ioErrorHandler: Connection refused"_s
                                 << notPublished + u"ioErrorHandler: Connection refused"_s;
        QTest::newRow("security") << int(GalleryFailure::Kind::Security)
                                  << u"securityErrorHandler: Connection refused"_s
                                  << noServer + u"securityErrorHandler: Connection refused"_s
                                  << notPublished + u"securityErrorHandler: Connection refused"_s;
        // No error text is shown for these kinds: the list falls back to a sentence of its own,
        // and the other two show the bare lead.
        QTest::newRow("unreadable") << int(GalleryFailure::Kind::Unreadable) << noData << noServer
                                    << notPublished;
        QTest::newRow("refused") << int(GalleryFailure::Kind::Refused) << noData << noServer << notPublished;
    }
    void failureMessages()
    {
        QFETCH(int, kind);
        LocalizedStrings strings;
        // Loads the real English strings, so the sentences in the table have to change together
        // with that file.
        QVERIFY(strings.load(TestSupport::builtAssets() + u"/en/strings.properties"_s));
        // The same error text goes into every kind. For unreadable and refused replies the
        // comparison therefore also proves that it is left out.
        const GalleryFailure failure { GalleryFailure::Kind(kind), u"Connection refused"_s };
        QTEST(failure.listMessage(strings), "listMessage");
        QTEST(failure.serverCheckMessage(strings), "checkMessage");
        QTEST(failure.publicationMessage(strings), "publicationMessage");
        QVERIFY(strings.contains(GalleryFailure::titleKey()));
        // Has to come after the three messages: it shows that each key they asked for was found.
        QVERIFY(strings.missingKeys().isEmpty());
    }
};

// Runs with a QCoreApplication alone, which is enough because the test makes no window; QImage
// works without one.
QTEST_GUILESS_MAIN(TestGalleryProtocol)
#include "tst_galleryprotocol.moc"
