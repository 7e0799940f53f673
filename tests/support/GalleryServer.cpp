/*
 * Answers the gallery's HTTP requests from memory. Requests enter through the route set in the
 * constructor, pass respond, which applies a planned failure, and reach handle, which picks a
 * handler by path and method. The handlers share m_posts, m_files and m_elements. Elements are
 * tied to a board by uid and not by post id, so they can arrive before the post does. Both
 * addBoard and makePost end in publish, which completes a board and gives it the sequence that
 * orders the pages.
 */
#include "GalleryServer.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QRandomGenerator>
#include <QUrl>
#include <QUuid>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Failure::Huge compares a reply's content type with this to choose its padding, so XML replies
// have to carry exactly this value.
const QByteArray xmlType = "text/xml; charset=utf-8";
const QByteArray variablesType = "text/plain; charset=utf-8";

FakeHttpResponse xmlReply(const QByteArray &body)
{
    return FakeHttpResponse { 200, xmlType, body, false };
}

// name=value pairs, URL-encoded, as a PHP script echoes them.
FakeHttpResponse variablesReply(const QList<std::pair<QString, QString>> &variables, int status = 200)
{
    QByteArray body;
    for (const auto &[name, value] : variables) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return FakeHttpResponse { status, variablesType, body, false };
}

// Any short plain-text reply, not just an error: vote and comment send their status 200 answers
// through it too.
FakeHttpResponse refusal(int status, const QByteArray &why)
{
    return FakeHttpResponse { status, "text/plain", why, false };
}

// The Id128 form is 32 hex digits without dashes or braces, so asking for more than 32 still gives
// 32.
QString freshHex(int digits)
{
    return QUuid::createUuid().toString(QUuid::Id128).toUpper().left(digits);
}

// A JSON value of an uploaded element as the server's table gives it back: texts as they are,
// numbers in their shortest decimal form.
QString storedText(const QJsonValue &value)
{
    // The shortest text that reads back as the same double: 12.5 gives "12.5", without trailing
    // zeros.
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toVariant().toString();
}

// The rating a board shows: the mean of its votes to the nearest half star.
QString ratingOf(const QList<int> &votes)
{
    // The votes must not be empty, or 0.0 / 0 would give NaN; vote appends before it calls this.
    double sum = 0;
    for (int vote : votes)
        sum += vote;
    // Doubling before rounding gives the half steps: votes 4, 4 and 5 have the mean 4.33, doubled
    // 8.67, rounded 9, halved 4.5.
    return QString::number(std::round(sum / votes.size() * 2) / 2, 'g', QLocale::FloatingPointShortest);
}

// Accepts a relative name that cannot step up to a parent folder; ".." is refused anywhere, even
// within "a..b". Inner slashes pass, because saveSymbol needs them for its folder; saveImage
// refuses them itself.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(u"..") && !name.contains(u'\\') && !name.startsWith(u'/');
}

} // namespace

// Serves two ways: listBoards writes these children in this order, and makePost copies just the
// form fields named here onto the board.
const QStringList GalleryServer::boardChildren { u"id"_s, u"title"_s, u"content"_s, u"imgpath"_s,
    u"datewish"_s, u"author"_s, u"date"_s, u"uid"_s, u"rating"_s, u"nonce"_s, u"width"_s, u"height"_s,
    u"bgcolor"_s, u"bgimage"_s };

// The keys boardElements sends back, in this order. Other keys of an uploaded element, such as
// "template", stay stored but are not sent.
const QStringList GalleryServer::elementChildren { u"type"_s, u"source"_s, u"typeSymbol"_s, u"xpos"_s,
    u"ypos"_s, u"width"_s, u"height"_s, u"rotation"_s, u"fontFamily"_s, u"fontWeight"_s, u"fontStyle"_s,
    u"fontSize"_s, u"color"_s, u"depth"_s, u"name"_s };

GalleryServer::GalleryServer(QObject *parent) : QObject(parent)
{
    m_http.route("", "/", [this](const FakeHttpRequest &request) {
        // Measures the building of the answer alone. A slow reply only carries its delay as a
        // field, so that wait is not counted.
        QElapsedTimer answering;
        answering.start();
        FakeHttpResponse response = respond(request);
        m_answeringNs += answering.nsecsElapsed();
        return response;
    });
    connect(&m_http, &FakeHttpServer::requestReceived, this, &GalleryServer::requestReceived);
}

bool GalleryServer::listen()
{
    return m_http.listen();
}

QString GalleryServer::host() const
{
    return u"127.0.0.1:"_s + QString::number(m_http.port());
}

QString GalleryServer::addBoard(
    const QMap<QString, QString> &board, const QList<QJsonObject> &elements, const QString &lang)
{
    Post post;
    post.lang = lang;
    // The id, nonce and date are left out here because publish fills in whichever of them is still
    // missing.
    post.board = {
        { u"title"_s, u"A board"_s },
        { u"content"_s, u"Its description"_s },
        { u"imgpath"_s, baseUrl() + u"/uploads/boards/none.jpg"_s },
        { u"datewish"_s, u"2026-06-01"_s },
        { u"author"_s, u"Someone"_s },
        { u"uid"_s, freshHex(32) },
        { u"rating"_s, u"0"_s },
        { u"width"_s, u"480"_s },
        { u"height"_s, u"800"_s },
        { u"bgcolor"_s, u"0xffffff"_s },
        { u"bgimage"_s, QString() },
    };
    // The caller's values go in last and replace the defaults of the same name.
    for (auto it = board.cbegin(); it != board.cend(); ++it)
        post.board.insert(it.key(), it.value());
    const Post &published = publish(post);
    // The uid is read from the published post, so elements follow a uid given by the caller as
    // well as a fresh one.
    if (!elements.isEmpty())
        m_elements[published.uid()] += elements;
    return published.id();
}

// Keeps an id, nonce or date that is already set and makes the others. The returned reference
// points into m_posts and holds only until the list changes again.
GalleryServer::Post &GalleryServer::publish(Post post)
{
    if (!post.board.contains(u"id"_s))
        post.board.insert(u"id"_s, QString::number(m_nextId++));
    if (!post.board.contains(u"nonce"_s))
        post.board.insert(u"nonce"_s, freshHex(10).toLower());
    if (!post.board.contains(u"date"_s))
        post.board.insert(u"date"_s, QDateTime::currentDateTimeUtc().toString(u"yyyy-MM-dd HH:mm"_s));
    // Orders posts by arrival. The date text could not, since it stops at the minute and a test
    // may set it freely.
    post.sequence = m_nextSequence++;
    m_posts.append(post);
    return m_posts.last();
}

// The pointer leads into m_posts, so it must not be kept across another publication; null when no
// post has the id.
const GalleryServer::Post *GalleryServer::post(const QString &id) const
{
    const auto found
        = std::find_if(m_posts.cbegin(), m_posts.cend(), [&id](const Post &post) { return post.id() == id; });
    return found == m_posts.cend() ? nullptr : &*found;
}

GalleryServer::Post *GalleryServer::findPost(const QString &id)
{
    const auto found
        = std::find_if(m_posts.begin(), m_posts.end(), [&id](const Post &post) { return post.id() == id; });
    return found == m_posts.end() ? nullptr : &*found;
}

GalleryServer::Post *GalleryServer::findPostByUid(const QString &uid)
{
    const auto found = std::find_if(
        m_posts.begin(), m_posts.end(), [&uid](const Post &post) { return post.uid() == uid; });
    return found == m_posts.end() ? nullptr : &*found;
}

void GalleryServer::fail(const QString &path, Failure failure, int times)
{
    // A path holds one plan: planning again replaces both the failure and its remaining count.
    m_failures.insert(path, PlannedFailure { failure, times });
}

QList<FakeHttpRequest> GalleryServer::requestsTo(const QString &path) const
{
    QList<FakeHttpRequest> found;
    for (const FakeHttpRequest &request : m_http.requests) {
        if (QString::fromUtf8(request.path()) == path)
            found.append(request);
    }
    return found;
}

FakeHttpResponse GalleryServer::respond(const FakeHttpRequest &request)
{
    const QString path = QString::fromUtf8(request.path());
    Failure failure = Failure::None;
    if (auto planned = m_failures.find(path); planned != m_failures.end()) {
        failure = planned->failure;
        // Only a positive count runs down. With times 2, the first request leaves 1; the second
        // reaches 0 and removes the plan, yet still fails, because the failure was copied
        // beforehand. A count of -1 stays until clearFailures.
        if (planned->times > 0 && --planned->times == 0)
            m_failures.erase(planned);
    }
    const QByteArray phpError
        = "<br />\n<b>Warning</b>: mysqli_connect(): (HY000/1040): Too many connections in "
          "<b>/var/www/html/gallery.php</b> on line <b>3</b><br />\n";
    // Truncated, Huge, Slow and Endless run handle first, so the request takes effect (a vote
    // counts, a post is published) and only the reply is spoiled. Drop, ErrorStatus, NotXml and
    // Empty leave the gallery's state untouched.
    switch (failure) {
    case Failure::None:
        return handle(request);
    case Failure::Drop:
        return FakeHttpResponse { 200, "text/plain", {}, true };
    case Failure::ErrorStatus:
        return refusal(500, "Internal Server Error");
    // Sent with status 200, so a client can notice the error only from the content type or the
    // body.
    case Failure::NotXml:
        return FakeHttpResponse { 200, "text/html", phpError, false };
    case Failure::Empty:
        return FakeHttpResponse { 200, "text/plain", {}, false };
    case Failure::Truncated: {
        FakeHttpResponse response = handle(request);
        // Integer half: a body of 101 bytes keeps its first 50, so an XML reply loses its closing
        // tags.
        response.body.truncate(response.body.size() / 2);
        return response;
    }
    case Failure::Huge: {
        FakeHttpResponse response = handle(request);
        const QByteArray padding(5 * 1024 * 1024, 'x');
        // XML allows a comment after the root element, so the document still parses. Every other
        // reply gets the extra variable, pictures and plain texts included.
        response.body += response.contentType == xmlType ? QByteArray("<!--" + padding + "-->")
                                                         : QByteArray("&pad=" + padding);
        return response;
    }
    case Failure::Slow: {
        FakeHttpResponse response = handle(request);
        response.delayMs = slowMs;
        return response;
    }
    case Failure::Endless: {
        FakeHttpResponse response = handle(request);
        response.delivery = FakeHttpResponse::Delivery::Endless;
        return response;
    }
    }
    return handle(request);
}

FakeHttpResponse GalleryServer::handle(const FakeHttpRequest &request)
{
    const QString path = QString::fromUtf8(request.path());
    if (path == u"/" && request.method == "GET") {
        const Post *shown = post(request.queryValue(u"p"_s));
        if (!shown)
            return refusal(404, "no such post");
        // The title can be any text a client posted, so it is escaped before it goes into the
        // markup.
        return FakeHttpResponse { 200, "text/html; charset=utf-8",
            "<html><body><h1>" + shown->board.value(u"title"_s).toHtmlEscaped().toUtf8()
                + "</h1></body></html>",
            false };
    }
    if (path.startsWith(u"/uploads/") && request.method == "GET") {
        // Files are keyed by their whole path with the leading slash, as saveSymbol and saveImage
        // store them.
        if (!m_files.contains(path))
            return refusal(404, "not found");
        // The type follows the name's ending and not the bytes: whatever is not ".png" goes out as
        // JPEG.
        return FakeHttpResponse { 200, path.endsWith(u".png") ? "image/png" : "image/jpeg",
            m_files.value(path), false };
    }
    // The scripts of the gallery answer POST only, so a request sent another way shows at once.
    if (request.method != "POST")
        return refusal(405, "POST only");
    if (path == u"/getboards.php")
        return listBoards(request);
    if (path == u"/wp-admin/admin-ajax.php")
        return vote(request);
    if (path == u"/app-comments-post.php")
        return comment(request);
    if (path == u"/getsymbols.php")
        return boardElements(request);
    if (path == u"/checkserver.php")
        return variablesReply({ { u"status"_s, status }, { u"url"_s, symbolsDir } });
    if (path == u"/savesymbol.php")
        return saveSymbol(request);
    if (path == u"/savedb.php")
        return saveElements(request);
    if (path == u"/saveimage.php")
        return saveImage(request);
    if (path == u"/makepost.php")
        return makePost(request);
    return refusal(404, "not found");
}

FakeHttpResponse GalleryServer::listBoards(const FakeHttpRequest &request) const
{
    const QString lang = request.queryValue(u"lang"_s);
    const QString order = request.queryValue(u"order"_s);
    if (order != u"date" && order != u"rating")
        return refusal(400, "unknown order");
    QList<const Post *> chosen;
    for (const Post &post : m_posts) {
        if (post.lang == lang)
            chosen.append(&post);
    }
    // Sorts pointers, which spares copying the posts; they stay good because nothing here changes
    // m_posts.
    std::sort(chosen.begin(), chosen.end(), [&order](const Post *a, const Post *b) {
        if (order == u"rating") {
            const double ratingA = a->board.value(u"rating"_s).toDouble();
            const double ratingB = b->board.value(u"rating"_s).toDouble();
            if (ratingA != ratingB)
                return ratingA > ratingB;
        }
        // Equal ratings fall back to newest first. std::sort is not stable, so without this unique
        // key their order would be unspecified.
        return a->sequence > b->sequence;
    });
    // A page that is missing, not a number, zero or negative becomes page 1.
    const int page = std::max(1, request.queryValue(u"page"_s).toInt());
    // Rounds up: 21 boards at 10 per page give (21 + 9) / 10 = 3 pages, and no boards give 0.
    // pageSize must be above zero.
    const int pages = int((chosen.size() + pageSize - 1) / pageSize);

    QByteArray body;
    QXmlStreamWriter xml(&body);
    xml.writeStartDocument();
    xml.writeStartElement(u"boards"_s);
    xml.writeTextElement(u"page"_s, QString::number(page));
    xml.writeTextElement(u"pages"_s, QString::number(pages));
    // With 21 boards, page 3 runs from index 20 to 20. A page past the end yields no boards but is
    // still a valid reply. Widening before the multiplication keeps a large page number from
    // overflowing int.
    for (qsizetype i = qsizetype(page - 1) * pageSize; i < chosen.size() && i < qsizetype(page) * pageSize;
         ++i) {
        xml.writeStartElement(u"board"_s);
        // Each child is written even when the board lacks it, then as an empty element.
        for (const QString &child : boardChildren)
            xml.writeTextElement(child, chosen.at(i)->board.value(child));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return xmlReply(body);
}

FakeHttpResponse GalleryServer::vote(const FakeHttpRequest &request)
{
    const QString id = request.queryValue(u"pid"_s);
    Post *voted = findPost(id);
    // The flags tell a value that failed to parse from a real 0. The "_" parameter has to be a
    // whole number, but its value is not used.
    bool whole = false;
    const int rate = request.queryValue(u"rate"_s).toInt(&whole);
    bool stamped = false;
    request.queryValue(u"_"_s).toLongLong(&stamped);
    if (request.queryValue(u"action"_s) != u"postratings" || !voted || !whole || rate < 1 || rate > 5
        || !stamped)
        return refusal(400, "-1");
    // The parameter's name contains the post's id: post 101 is voted on with
    // "postratings_101_nonce".
    if (request.queryValue(u"postratings_"_s + id + u"_nonce"_s) != voted->board.value(u"nonce"_s))
        return refusal(403, "-1");
    voted->votes.append(rate);
    // The rating is worked out from the received votes alone, so the first vote replaces a rating
    // given to addBoard: "4" becomes "2" after a single vote of 2.
    voted->board.insert(u"rating"_s, ratingOf(voted->votes));
    return refusal(200, voted->board.value(u"rating"_s).toUtf8());
}

FakeHttpResponse GalleryServer::comment(const FakeHttpRequest &request)
{
    // Comments find their board by uid, while votes find it by post id; both must show the board's
    // nonce.
    Post *commented = findPostByUid(request.formValue(u"uid"_s));
    if (!commented)
        return refusal(404, "no such board");
    if (request.formValue(u"nonce"_s) != commented->board.value(u"nonce"_s))
        return refusal(403, "bad nonce");
    commented->comments.append(Comment { request.formValue(u"author"_s), request.formValue(u"comment"_s) });
    return refusal(200, "ok");
}

FakeHttpResponse GalleryServer::boardElements(const FakeHttpRequest &request) const
{
    QByteArray body;
    QXmlStreamWriter xml(&body);
    xml.writeStartDocument();
    xml.writeStartElement(u"symbols"_s);
    // A uid without elements gives an empty list with status 200, not an error.
    for (const QJsonObject &element : m_elements.value(request.formValue(u"template"_s))) {
        xml.writeStartElement(u"item"_s);
        for (const QString &child : elementChildren) {
            // Absent keys are left out here, unlike in listBoards, so a client can tell a missing
            // value from an empty one.
            if (element.contains(child))
                xml.writeTextElement(child, storedText(element.value(child)));
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return xmlReply(body);
}

FakeHttpResponse GalleryServer::saveSymbol(const FakeHttpRequest &request)
{
    const QString name = request.queryValue(u"imgname"_s);
    if (request.headers.value("content-type") != "application/octet-stream")
        return refusal(415, "raw bytes only");
    // symbolsDir begins with a slash and the name does not, so the slash is cut before comparing.
    // "/uploads/symbols/" has 17 characters; a name of 16 that passes the prefix test is the bare
    // folder and is refused.
    if (!isPlainName(name) || !name.startsWith(symbolsDir.mid(1)) || name.size() == symbolsDir.size() - 1)
        return refusal(400, "bad name");
    // The slash is put back so that the key equals the path of a later GET. The same name again
    // overwrites the file.
    m_files.insert(u'/' + name, request.body);
    return variablesReply({ { u"msg"_s, u"ok"_s } });
}

FakeHttpResponse GalleryServer::saveElements(const FakeHttpRequest &request)
{
    QJsonParseError error;
    const QJsonDocument list = QJsonDocument::fromJson(request.formValue(u"symbols"_s).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !list.isArray())
        return variablesReply({ { u"msg"_s, u"bad list"_s } }, 400);
    for (const QJsonValue &element : list.array()) {
        // Each element names its own board, so one list may serve several. No post with that uid
        // has to exist yet.
        const QString uid = element.toObject().value(u"template"_s).toString();
        if (uid.isEmpty())
            return variablesReply({ { u"msg"_s, u"no template"_s } }, 400);
        m_elements[uid].append(element.toObject());
    }
    return variablesReply({ { u"msg"_s, u"saved"_s }, { u"url"_s, baseUrl() + u"/savedb.php"_s } });
}

FakeHttpResponse GalleryServer::saveImage(const FakeHttpRequest &request)
{
    const QString name = request.queryValue(u"imgname"_s);
    if (request.headers.value("content-type") != "application/octet-stream")
        return refusal(415, "raw bytes only");
    if (!isPlainName(name) || name.contains(u'/'))
        return refusal(400, "bad name");
    // The name comes without its ending: "abc" is stored as "/uploads/boards/abc.jpg".
    m_files.insert(u"/uploads/boards/"_s + name + u".jpg"_s, request.body);
    return variablesReply(
        { { u"base"_s, host() + u"/uploads/boards/"_s }, { u"filename"_s, name + u".jpg"_s } });
}

FakeHttpResponse GalleryServer::makePost(const FakeHttpRequest &request)
{
    Post post;
    // The form keeps every field, including those that are not children of a board, so tests can
    // check what was sent.
    for (const auto &[name, value] : request.formFields())
        post.form.insert(name, value);
    post.lang = post.form.value(u"lang"_s);
    for (const QString &child : boardChildren) {
        if (post.form.contains(child))
            post.board.insert(child, post.form.value(child));
    }
    // The description arrives as "desc" but is served as "content"; this overwrites a "content"
    // field copied above.
    post.board.insert(u"content"_s, post.form.value(u"desc"_s));
    post.board.insert(u"rating"_s, u"0"_s);
    // publish keeps values it finds, so these are removed to make the server choose them whatever
    // the client sent.
    post.board.remove(u"id"_s);
    post.board.remove(u"nonce"_s);
    post.board.remove(u"date"_s);
    // Without a uid, neither elements nor comments could be matched to the board.
    if (post.uid().isEmpty() || post.board.value(u"title"_s).isEmpty())
        return variablesReply({ { u"msg"_s, u"incomplete post"_s } }, 400);
    const Post &published = publish(post);
    // postAddress changes the reply only; the post is published under its own id either way.
    return variablesReply(
        { { u"url"_s, postAddress.isEmpty() ? baseUrl() + u"/?p="_s + published.id() : postAddress } });
}
