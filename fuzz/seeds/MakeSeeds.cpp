// Makes the seed corpora of the fuzz targets from real replies and files: the test gallery server's
// answers to the app's own requests, the settings as QSettings writes them, pictures as the app and
// Qt write them, and the texts the app's writers give. Run it with the corpus folder (fuzz/corpus)
// after a change of a reply's form; it replaces the seeds it makes and leaves every other file.
#include "editor/MyAudio.h"
#include "editor/MyImage.h"
#include "editor/MyTextAreaMXML.h"
#include "platform/network/HttpClient.h"
#include "platform/sound/VoiceRecordName.h"
#include "platform/storage/StorageUrl.h"
#include "platform/text/ColorText.h"
#include "shell/otherapps/BuiltInApps.h"
#include "support/FeedXml.h"
#include "support/GalleryServer.h"
#include "support/TemplateRowsInput.h"
#include "templates/gallery/GalleryPublishing.h"
#include "templates/gallery/GalleryRequest.h"
#include "templates/gallery/PublishedElement.h"
#include "templates/gallery/PublishedPost.h"
#include "templates/store/TemplateElementRow.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

// The corpus folder, set once by main before a seed function runs. write puts it in front of each
// path, so with an empty text the seeds would go to folders directly under the file system's root.
QString corpus;

// Stores one seed as corpus/target/seed-name: "picture" and "dot.gif" give picture/seed-dot.gif.
// Opening for writing cuts an older seed of that name to nothing first, and the "seed-" prefix
// keeps the names apart from inputs that lie in the same folder. A failure ends the whole run with
// 1, so callers have nothing to check.
void write(const QString &target, const QString &name, const QByteArray &bytes)
{
    const QString folder = corpus + u'/' + target;
    // Succeeds when the folder is there already; one that could not be made shows as the failed
    // open below.
    QDir().mkpath(folder);
    QFile file(folder + u"/seed-"_s + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

// The body of the server's answer to request.
QByteArray answer(GalleryServer &server, const GalleryRequest &request)
{
    // The request is answered through callbacks, so a local event loop holds this function until
    // done has run. done takes body and loop by reference, which is sound only because exec
    // returns before they go out of scope.
    HttpClient http;
    QEventLoop loop;
    QByteArray body;
    const auto done = [&](const HttpReply &reply) {
        body = reply.body;
        loop.quit();
    };
    const QUrl url = request.url(server.baseUrl());
    // The request itself says how its body travels. Anything but a form or raw bytes goes out as a
    // post that is handed no body.
    if (request.bodyKind == GalleryRequest::Body::Form)
        http.postForm(url, request.form, HttpClient::TEXT_REPLY, &loop, done);
    else if (request.bodyKind == GalleryRequest::Body::Raw)
        http.postRaw(url, request.body, HttpClient::TEXT_REPLY, &loop, done);
    else
        http.post(url, HttpClient::TEXT_REPLY, &loop, done);
    loop.exec();
    return body;
}

// A fixed moment in UTC instead of the present one, so that a repeated run does not put a new time
// into the seeds. The gallery, path and template seeds share it and so name the same recording.
QString voiceStamp()
{
    return VoiceRecordName::stamp(QDateTime(QDate(2026, 5, 1), QTime(9, 30), Qt::UTC));
}

// A filled ground with an ellipse two pixels in from each edge: 24 x 16 leaves 20 x 12 for the
// ellipse, while 6 x 4 leaves it no height at all.
QImage board(const QSize &size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0x20, 0x80, 0xc0));
    QPainter painter(&picture);
    painter.setBrush(QColor(0xf0, 0xb0, 0x30));
    painter.drawEllipse(QRect(QPoint(2, 2), size - QSize(4, 4)));
    return picture;
}

// Encodes in memory, with no file between. A quality of -1 leaves the choice to Qt's default for
// the format.
QByteArray encoded(const QImage &picture, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format, quality);
    return bytes;
}

// Fills a test server first and records its answers afterwards, since an answer shows only the
// boards added before it. The one change of the server's state, its closing, comes last for the
// same reason.
void gallerySeeds()
{
    GalleryServer server;
    if (!server.listen())
        std::exit(1);
    // Ties the seeds together: the elements, the board that holds them, the request for its
    // elements and the later uploads carry this one id.
    const QString uid = u"0123456789abcdef0123456789abcdef"_s;
    PublishedElement picture;
    picture.typeSymbol = u"global"_s;
    picture.source = u"en/symbols/3/12.png"_s;
    picture.x = 40;
    picture.y = 64.5;
    picture.width = 128;
    picture.height = 96;
    picture.rotation = -12.5;
    picture.depth = 1;
    picture.name = u"img0a1b2c"_s;
    // A copy taken once the place, size and rotation are set, so only the lines below tell the two
    // apart. A field set on picture after this point would be missing here.
    PublishedElement own = picture;
    own.typeSymbol = u"my"_s;
    // On the gallery the fuzz targets read back from.
    own.source = GalleryPublishing::uploadedAddress(
        u"http://127.0.0.1:8080"_s, server.symbolsDir, u"myd4e5f6.png"_s);
    own.depth = 2;
    own.name = u"img7f8e9d"_s;
    PublishedElement text;
    text.kind = PublishedElement::Kind::Text;
    // The "&" and "<" have a meaning in markup, and "&" also parts the fields of a form, so this
    // text shows how they come through the server's answer.
    text.source = u"I am calm & grateful <3"_s;
    text.fontFamily = u"Verdana"_s;
    text.fontWeight = u"bold"_s;
    text.fontStyle = u"italic"_s;
    text.fontSize = 24;
    // The colour goes out as a decimal number: 0xff3366 is 16724838.
    text.color = ColorText::toDecimalText(0xff3366);
    text.x = 10;
    text.y = 300;
    text.width = 220;
    text.height = 40;
    text.depth = 3;
    text.name = u"ta112233"_s;
    // Copied from the catalogue picture and not from own, so typeSymbol stays "global"; the kind
    // is what makes it a voice record.
    PublishedElement voice = picture;
    voice.kind = PublishedElement::Kind::Voice;
    voice.source = StorageUrl::fromRelativePath(VoiceRecordName::relativePath(voiceStamp(), {}));
    voice.depth = 4;
    voice.name = u"audio445566"_s;
    QList<QJsonObject> elements;
    for (const PublishedElement &element : { picture, own, text, voice })
        elements.append(element.toJson(uid));
    server.addBoard(
        { { u"uid"_s, uid }, { u"title"_s, u"Summer & sea"_s }, { u"bgimage"_s, u"icon_bg/7.jpg"_s } },
        elements);
    // Twelve boards with the one above. These eleven have the ratings 0 to 5 and then 0 to 4, so a
    // list sorted by rating has to deal with equal ones.
    for (int i = 0; i < 11; ++i)
        server.addBoard(
            { { u"rating"_s, QString::number(i % 6) }, { u"width"_s, u"320"_s }, { u"height"_s, u"480"_s } });

    write(u"gallery_page"_s, u"first"_s, answer(server, GalleryRequest::listBoards(u"en"_s, u"date"_s, 1)));
    write(u"gallery_page"_s, u"last"_s, answer(server, GalleryRequest::listBoards(u"en"_s, u"rating"_s, 2)));
    write(u"gallery_page"_s, u"none"_s, answer(server, GalleryRequest::listBoards(u"ru"_s, u"date"_s, 1)));
    write(u"gallery_elements"_s, u"board"_s, answer(server, GalleryRequest::boardElements(uid, u"0.25"_s)));
    // No board above was added under the uid "none", so this asks for the elements of a board that
    // was never put there.
    write(u"gallery_elements"_s, u"empty"_s,
        answer(server, GalleryRequest::boardElements(u"none"_s, u"0.5"_s)));

    // The gallery_variables target hands one body to all four of its readers, so the answers to
    // the check, the uploads and the post belong in a single corpus.
    write(u"gallery_variables"_s, u"check"_s, answer(server, GalleryRequest::checkServer(u"0.75"_s)));
    write(u"gallery_variables"_s, u"symbol"_s,
        answer(server, GalleryRequest::uploadSymbol(server.symbolsDir, u"myd4e5f6.png"_s, "png", u"0.1"_s)));
    write(u"gallery_variables"_s, u"elements"_s,
        answer(server, GalleryRequest::uploadElements({ picture, text }, uid, u"0.2"_s)));
    write(u"gallery_variables"_s, u"picture"_s,
        answer(server, GalleryRequest::uploadBoardPicture(u"b1c2d3"_s, "jpeg", u"0.3"_s)));
    PublishedPost post;
    post.lang = u"en"_s;
    post.title = u"My board"_s;
    post.desc = u"Wishes"_s;
    post.author = u"Anonymous"_s;
    post.uid = uid;
    post.bgcolor = u"0xffffff"_s;
    write(u"gallery_variables"_s, u"post"_s, answer(server, GalleryRequest::createPost(post, u"0.4"_s)));
    // Changed only after every other answer is recorded, so that those are given under the
    // server's initial status.
    server.status = u"closed"_s;
    write(u"gallery_variables"_s, u"closed"_s, answer(server, GalleryRequest::checkServer(u"0.6"_s)));
}

// The picture target sees only the bytes, not the ending in a seed's name: it writes them to a
// .jpg when their number is odd and to a .png when it is even. The formats below differ to lead
// the decoder down different paths.
void pictureSeeds()
{
    write(u"picture"_s, u"board.jpg"_s, GalleryPublishing::boardPictureJpeg(board({ 24, 16 })));
    write(u"picture"_s, u"own.png"_s, encoded(board({ 12, 12 }), "PNG"));
    write(u"picture"_s, u"grey.png"_s,
        encoded(board({ 9, 5 }).convertToFormat(QImage::Format_Grayscale8), "PNG"));
    // Eight-bit indexed pixels make a PNG with a palette. ThresholdDither takes the closest colour
    // for each pixel instead of scattering dots.
    write(u"picture"_s, u"indexed.png"_s,
        encoded(board({ 8, 8 }).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither), "PNG"));
    write(
        u"picture"_s, u"small.bmp"_s, encoded(board({ 6, 4 }).convertToFormat(QImage::Format_RGB32), "BMP"));
    // A GIF of 2 x 2 pixels, as a web page serves one; Qt reads GIF but writes none.
    write(u"picture"_s, u"dot.gif"_s,
        QByteArray::fromHex("47494638396102000200800000ff0000ffffff21f90400000000002c00000000020002000002"
                            "02844f003b"));
    // A drawing that names a picture of the device: the loader decodes no such kind.
    write(u"picture"_s, u"drawing.svg"_s,
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='8' "
        "height='8'><image width='8' height='8' xlink:href='/etc/hostname'/></svg>");
}

void textSeeds()
{
    // The colour target takes a text first and two numbers from the end.
    const QByteArray numbers = QByteArray::fromHex("0000000000e06f40ff00000000000000");
    // By the target's model, " 16777215 " is white for read, which trims, but black for readHex,
    // which stops at the space. "0x1ff0000" has 25 bits and keeps the lowest 24, ff0000. "abcdef"
    // without a prefix is a colour only to the hex readers, and the empty text is black.
    const QStringList colors = { ColorText::toHexText(0xff3366), ColorText::toDecimalText(0x00ff00),
        ColorText::toHexDigits(0xabcdef), u" 16777215 "_s, u"0x1ff0000"_s, QString() };
    // The position in the list is the seed's name, so new texts belong at the end; one put in
    // between would shift the names of those after it.
    for (int i = 0; i < colors.size(); ++i)
        write(u"color_text"_s, QString::number(i), colors.at(i).toUtf8() + numbers);

    // The same kind of text in several forms: relative paths, an address from StorageUrl, a path
    // from the root and a file URL. These too are named by position.
    const QStringList paths = { u"boards/5f3a9c1e.jpg"_s, u"mysymbols/my8c2d4e.png"_s,
        VoiceRecordName::relativePath(voiceStamp(), {}), StorageUrl::fromRelativePath(u"mysymbols/mya.png"_s),
        u"en/bg/1.jpg"_s, u"/icons/_114.png"_s, u"mysymbols/out/secret.png"_s, u"file:///etc/hostname"_s };
    for (int i = 0; i < paths.size(); ++i)
        write(u"storage_paths"_s, QString::number(i), paths.at(i).toUtf8());

    write(u"daily_offer"_s, u"offer"_s,
        R"({"title": "Sunrise", "atlas": "http://127.0.0.1:9/symbols/sunrise.png", "desc": "I greet each day with joy"})");
    // Still a JSON object, but its fields hold a number, null, a truth value and a nested list
    // where the offer above has texts.
    write(u"daily_offer"_s, u"numbers"_s,
        R"({"title": 7, "atlas": null, "desc": true, "more": [1, {"a": 2}]})");
}

void feedSeeds()
{
    // The edition's built-in apps as the maker's server lists them, this app among them.
    QList<FeedXml::Row> rows;
    // Counts up from 3, so up to nine apps get 3 to 11 and stay clear of the 12 given to this app
    // below.
    int id = 3;
    for (const AdvItem &app : BuiltInApps::otherappsACenAnd())
        rows.append({ QByteArray::number(id++), app.name.toUtf8(), app.url.toUtf8() });
    // The target reads the feed as app 12, so this is the row it leaves out. Position 1 needs at
    // least one built-in app before it, and the feed made of rows.at(1) below relies on the same
    // position.
    rows.insert(1, { "12", "Quentaro", "market://details?id=air.app.quentaro.board" });
    write(u"other_apps_feed"_s, u"apps"_s, FeedXml::feed(rows));
    write(u"other_apps_feed"_s, u"this-app-only"_s, FeedXml::feed({ rows.at(1) }));
    write(u"other_apps_feed"_s, u"none"_s, FeedXml::feed({}));
}

// An own template's rows as the store writes them, for a new template and for an overwrite.
void ownTemplateSeeds()
{
    MyImage catalogue;
    catalogue.typeSymbol = u"global"_s;
    catalogue.setSource(u"en/symbols/1/1f3e0.png"_s);
    catalogue.setPos(-3.7, 120.6);
    catalogue.setSize(QSizeF(150.9, 99.99));
    catalogue.setRotation(44.9);
    catalogue.setDepth(1);
    catalogue.setName(u"img0a1b2c"_s);
    catalogue.filtertype = u"shadow"_s;
    catalogue.filtercolor = 0x334155;
    // A size with a fraction, so that the two FilterSize forms asked for below can differ; the
    // text's 10 is whole already.
    catalogue.filtersize = 7.5;
    catalogue.filternok = true;
    // Sets no filter and no rotation, so its row carries the defaults beside the fully set one
    // above.
    MyImage own;
    own.typeSymbol = u"my"_s;
    own.setSource(StorageUrl::fromRelativePath(u"mysymbols/mya.png"_s));
    own.setPos(200, 40);
    own.setSize(QSizeF(96, 96));
    own.setDepth(2);
    own.setName(u"img7f8e9d"_s);
    MyTextAreaMXML text;
    // Quotes, a closing bracket and "--" all mean something in SQL, so this text comes back
    // unchanged only if it is handled as a value and not as part of a statement.
    text.setText(u"It's \"my\" year; '); --"_s);
    text.setTextStyle({ u"Courier"_s, u"bold"_s, u"italic"_s, 31.8, 0xE11D48 });
    text.setRotation(-12.5);
    text.setDepth(3);
    text.setName(u"ta112233"_s);
    text.filtertype = u"glow"_s;
    text.filtersize = 10;
    MyAudio voice;
    voice.pathToSound = StorageUrl::fromRelativePath(VoiceRecordName::relativePath(voiceStamp(), {}));
    voice.setNameSound(u"Morning's \"call\""_s);
    voice.setPos(40.2, -10.8);
    voice.setDepth(4);
    voice.setName(u"audio445566"_s);
    for (const auto size :
        { TemplateElementRow::FilterSize::WithFraction, TemplateElementRow::FilterSize::Whole }) {
        // Made anew in each pass, so the second seed does not also hold the rows of the first.
        TemplateRowsInput::Template input;
        // The element type is spelled out because the addresses are of three different classes,
        // from which no common list type would be deduced.
        for (const BoardElement *element :
            std::initializer_list<const BoardElement *> { &catalogue, &own, &text, &voice })
            input.rows.append(TemplateElementRow::values(*element, size));
        write(u"template_rows"_s,
            size == TemplateElementRow::FilterSize::Whole ? u"own-overwritten"_s : u"own"_s,
            TemplateRowsInput::encode(input));
    }
}

// A ready template's rows as the app ships them, opened on a smaller stage and on a larger one.
void readyTemplateSeeds()
{
    QList<QVariantList> rows;
    {
        // The connection and its query live in this inner block because removeDatabase below may
        // run only when no object uses the connection any more; rows is declared outside to
        // outlast them.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"ready"_s);
        db.setDatabaseName(QStringLiteral(QUENTARO_BUILD_ASSETS_DIR) + u"/db/main.db"_s);
        // Takes effect only when set before open. Read-only also makes a missing file an error,
        // where SQLite would otherwise create an empty database.
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        QSqlQuery query(db);
        if (!db.open() || !query.exec(u"SELECT * FROM Rd1Hom ORDER BY id"_s)) {
            std::fprintf(stderr, "cannot read the ready templates\n");
            std::exit(1);
        }
        while (query.next()) {
            QVariantList row;
            // Values are fetched by column name in the order of columns(), so a row has the layout
            // of TemplateElementRow whatever order SELECT * gives.
            for (const TemplateElementRow::Column &column : TemplateElementRow::columns())
                row.append(query.value(column.name));
            rows.append(row);
        }
    }
    QSqlDatabase::removeDatabase(u"ready"_s);
    for (const int stage : { 1, 3 })
        write(u"template_rows"_s, u"ready-%1"_s.arg(stage), TemplateRowsInput::encode({ true, stage, rows }));
}

void settingsSeeds()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"quentaro.ini"_s);
    {
        // QSettings writes its changes out at the latest when it is destroyed, so the block has to
        // end before the file is read back.
        QSettings ini(file, QSettings::IniFormat);
        ini.setValue(u"edition/os"_s, u"ios"_s);
        ini.setValue(u"edition/locale"_s, u"en"_s);
        ini.setValue(u"edition/store"_s, u"amazon"_s);
        ini.setValue(u"edition/app_id"_s, u"app.quentaro.board"_s);
        ini.setValue(u"services/gallery_url"_s, u"http://127.0.0.1:8080"_s);
        ini.setValue(u"services/assets_url"_s, u"http://127.0.0.1:8081"_s);
        ini.setValue(u"store_pages/amazon"_s, u"https://www.amazon.com/dp/B000000001"_s);
        ini.setValue(u"startup/splash_minimum_ms"_s, 0);
        ini.setValue(u"screen/width"_s, 480);
        ini.setValue(u"screen/height"_s, 800);
        ini.setValue(u"screen/density"_s, 240.5);
    }
    QFile written(file);
    written.open(QIODevice::ReadOnly);
    write(u"settings"_s, u"all"_s, written.readAll());
    // Written by hand as sound INI syntax with odd values only, so that a reader gets as far as
    // judging the values themselves.
    write(u"settings"_s, u"refused"_s,
        "[edition]\nos=windows\nlocale=../../x\n[screen]\nwidth=100000\ndensity=nan\n"
        "[startup]\nsplash_minimum_ms=-1\n");
}

} // namespace

int main(int argc, char *argv[])
{
    // Made before the arguments are counted, because it takes Qt's own options, such as -platform
    // offscreen, out of argc and argv. The event loop in answer needs it as well.
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    corpus = QString::fromLocal8Bit(argv[1]);
    gallerySeeds();
    pictureSeeds();
    textSeeds();
    feedSeeds();
    ownTemplateSeeds();
    readyTemplateSeeds();
    settingsSeeds();
    return 0;
}
