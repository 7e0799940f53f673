/*
 * Turns each gallery call into a finished GalleryRequest value; nothing is sent here. The named
 * builders choose path, query and fields, and most hand them to one of three helpers that settle
 * the content type and body kind. url() later joins path and query to the gallery's address.
 * Cache-breakers come in as parameters, so a builder gives the same request for the same
 * arguments.
 */
#include "GalleryRequest.h"

#include "PublishedElement.h"
#include "PublishedPost.h"

#include <QLocale>
#include <QRandomGenerator>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray encoded(const QString &value)
{
    // Reserved characters are encoded too, so a value cannot end its parameter early: "a&b"
    // becomes "a%26b". Literal parts such as "&page=" must therefore stay outside this call.
    return QUrl::toPercentEncoding(value);
}

GalleryRequest withoutBody(const QString &path, const QByteArray &query)
{
    GalleryRequest request;
    request.path = path;
    request.query = query;
    // The HTTP client sends an empty POST as an empty form, as browsers do.
    request.headers = { { "Content-Type", "application/x-www-form-urlencoded" } };
    return request;
}

GalleryRequest withForm(const QString &path, const QByteArray &query, const HttpClient::FormFields &form)
{
    GalleryRequest request = withoutBody(path, query);
    request.bodyKind = GalleryRequest::Body::Form;
    request.form = form;
    // body is derived from form once, here; a later change to form alone would leave the old bytes
    // in body.
    request.body = HttpClient::encodeForm(form);
    return request;
}

GalleryRequest withRawBody(const QString &path, const QByteArray &query, const QByteArray &bytes)
{
    GalleryRequest request;
    request.path = path;
    request.query = query;
    request.headers = { { "Content-type", "application/octet-stream" } };
    request.bodyKind = GalleryRequest::Body::Raw;
    request.body = bytes;
    return request;
}

} // namespace

QUrl GalleryRequest::url(const QString &galleryUrl) const
{
    // "/" is exempt so that the path keeps its separators. The query is appended as it stands
    // because the builders have encoded its values already; a second pass would turn "%26" into
    // "%2526".
    QByteArray address = QUrl(galleryUrl).toEncoded() + QUrl::toPercentEncoding(path, "/");
    if (!query.isEmpty())
        address += '?' + query;
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

QString GalleryRequest::freshCacheBreaker()
{
    return cacheBreakerText(QRandomGenerator::global()->generateDouble());
}

QString GalleryRequest::cacheBreakerText(double value)
{
    // The fewest digits that still read back as the same double: 0.25 gives "0.25".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

GalleryRequest GalleryRequest::listBoards(const QString &localeDir, const QString &order, int page)
{
    return withoutBody(u"/getboards.php"_s,
        "lang=" + encoded(localeDir) + "&order=" + encoded(order) + "&page=" + QByteArray::number(page));
}

GalleryRequest GalleryRequest::vote(const QString &id, int rate, const QString &nonce, qint64 nowMs)
{
    // Rounds to the nearest second, halves upwards: 1499 ms gives 1, 1500 ms gives 2.
    const qint64 seconds = std::llround(double(nowMs) / 1000.0);
    // The id goes in twice, as pid and inside the nonce's parameter name: id 12 gives "pid=12" and
    // "postratings_12_nonce=".
    return withoutBody(u"/wp-admin/admin-ajax.php"_s,
        "action=postratings&pid=" + encoded(id) + "&rate=" + QByteArray::number(rate) + "&postratings_"
            + encoded(id) + "_nonce=" + encoded(nonce) + "&_=" + QByteArray::number(seconds));
}

GalleryRequest GalleryRequest::comment(const QString &uid, const QString &nonce, const QString &author,
    const QString &comment, const QString &cacheBreaker)
{
    // Here the cache-breaker is the whole query, without a name such as "rnd=".
    return withForm(u"/app-comments-post.php"_s, encoded(cacheBreaker),
        { { u"uid"_s, uid }, { u"nonce"_s, nonce }, { u"author"_s, author }, { u"comment"_s, comment } });
}

GalleryRequest GalleryRequest::boardElements(const QString &uid, const QString &cacheBreaker)
{
    return withForm(u"/getsymbols.php"_s, "rnd=" + encoded(cacheBreaker), { { u"template"_s, uid } });
}

QUrl GalleryRequest::postPage(const QString &galleryUrl, const QString &id)
{
    return QUrl::fromEncoded(QUrl(galleryUrl).toEncoded() + "/?p=" + encoded(id), QUrl::StrictMode);
}

GalleryRequest GalleryRequest::checkServer(const QString &cacheBreaker)
{
    return withoutBody(u"/checkserver.php"_s, "rnd=" + encoded(cacheBreaker));
}

GalleryRequest GalleryRequest::uploadSymbol(
    const QString &symbolsDir, const QString &fileName, const QByteArray &bytes, const QString &cacheBreaker)
{
    // mid(1) drops the leading "/" that readServerCheck insists on. No separator is put before the
    // file name: "/up/" and "a.png" give "up/a.png", sent as "up%2Fa.png".
    return withRawBody(u"/savesymbol.php"_s,
        "imgname=" + encoded(symbolsDir.mid(1) + fileName) + '&' + encoded(cacheBreaker), bytes);
}

GalleryRequest GalleryRequest::uploadElements(
    const QList<PublishedElement> &elements, const QString &boardUid, const QString &cacheBreaker)
{
    return withForm(u"/savedb.php"_s, "rnd=" + encoded(cacheBreaker),
        { { u"symbols"_s, QString::fromUtf8(PublishedElement::listJson(elements, boardUid)) } });
}

GalleryRequest GalleryRequest::uploadBoardPicture(
    const QString &pictureId, const QByteArray &jpeg, const QString &cacheBreaker)
{
    return withRawBody(
        u"/saveimage.php"_s, "imgname=" + encoded(pictureId) + '&' + encoded(cacheBreaker), jpeg);
}

GalleryRequest GalleryRequest::createPost(const PublishedPost &post, const QString &cacheBreaker)
{
    return withForm(u"/makepost.php"_s, "random=" + encoded(cacheBreaker), post.formFields());
}
