#include "GalleryReplies.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

namespace {

using Fields = QHash<QString, QString>;

// Reads the children of the element the reader stands on, each as its text (the texts of nested
// elements included); the first of two equal names counts. The reader ends on the element's end.
bool readFields(QXmlStreamReader &reader, Fields &fields)
{
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        if (reader.hasError())
            return false;
        if (!fields.contains(name))
            fields.insert(name, text);
    }
    return !reader.hasError();
}

// Walks the children of the document's root, handing each to readChild, which must read it to its
// end. True only for a whole, well-formed document with a root.
template<typename ReadChild> bool readRoot(const QByteArray &body, ReadChild readChild)
{
    if (body.size() > GalleryReplies::listLimit)
        return false;
    QXmlStreamReader reader(body);
    if (!reader.readNextStartElement())
        return false;
    while (reader.readNextStartElement()) {
        if (!readChild(reader))
            return false;
    }
    // Only comments and blanks may follow the root.
    while (!reader.hasError() && !reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// A page number: missing or blank reads as 0; anything but a whole number from 0 to maxPages is
// refused.
std::optional<int> pageNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const int number = trimmed.toInt(&ok);
    if (!ok || number < 0 || number > GalleryReplies::maxPages)
        return std::nullopt;
    return number;
}

// The text itself when it is an address the app may load, else "".
QString openableText(const QString &text)
{
    return GalleryReplies::openableAddress(text).isEmpty() ? QString() : text;
}

GalleryBoard boardOf(const Fields &fields)
{
    GalleryBoard board;
    board.id = fields.value(u"id"_s);
    board.title = fields.value(u"title"_s);
    board.content = fields.value(u"content"_s);
    board.imgpath = openableText(fields.value(u"imgpath"_s));
    board.datewish = fields.value(u"datewish"_s);
    board.author = fields.value(u"author"_s);
    board.date = fields.value(u"date"_s);
    board.uid = fields.value(u"uid"_s);
    board.rating = fields.value(u"rating"_s);
    board.nonce = fields.value(u"nonce"_s);
    board.width = fields.value(u"width"_s);
    board.height = fields.value(u"height"_s);
    board.bgcolor = fields.value(u"bgcolor"_s);
    board.bgimage = fields.value(u"bgimage"_s);
    return board;
}

GalleryElement elementOf(const Fields &fields)
{
    GalleryElement element;
    element.type = fields.value(u"type"_s);
    element.source = fields.value(u"source"_s);
    element.typeSymbol = fields.value(u"typeSymbol"_s);
    element.xpos = fields.value(u"xpos"_s);
    element.ypos = fields.value(u"ypos"_s);
    element.width = fields.value(u"width"_s);
    element.height = fields.value(u"height"_s);
    element.rotation = fields.value(u"rotation"_s);
    element.fontFamily = fields.value(u"fontFamily"_s);
    element.fontWeight = fields.value(u"fontWeight"_s);
    element.fontStyle = fields.value(u"fontStyle"_s);
    element.fontSize = fields.value(u"fontSize"_s);
    element.color = fields.value(u"color"_s);
    element.depth = fields.value(u"depth"_s);
    element.name = fields.value(u"name"_s);
    return element;
}

QString decodedVariable(QByteArray text)
{
    return QUrl::fromPercentEncoding(text.replace('+', ' '));
}

} // namespace

std::optional<GalleryPage> GalleryReplies::readPage(const QByteArray &body)
{
    GalleryPage page;
    QString pageText;
    QString pagesText;
    bool pageSeen = false;
    bool pagesSeen = false;
    const bool whole = readRoot(body, [&](QXmlStreamReader &reader) {
        if (reader.name() == u"board") {
            Fields fields;
            if (!readFields(reader, fields))
                return false;
            page.boards.append(boardOf(fields));
        } else if (reader.name() == u"page" && !pageSeen) {
            pageSeen = true;
            pageText = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (reader.name() == u"pages" && !pagesSeen) {
            pagesSeen = true;
            pagesText = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else {
            reader.skipCurrentElement();
        }
        return !reader.hasError();
    });
    if (!whole)
        return std::nullopt;
    const auto number = pageNumber(pageText);
    const auto count = pageNumber(pagesText);
    if (!number || !count)
        return std::nullopt;
    page.page = *number;
    page.pages = *count;
    return page;
}

std::optional<QList<GalleryElement>> GalleryReplies::readElements(const QByteArray &body)
{
    QList<GalleryElement> elements;
    const bool whole = readRoot(body, [&](QXmlStreamReader &reader) {
        if (reader.name() != u"item") {
            reader.skipCurrentElement();
            return !reader.hasError();
        }
        Fields fields;
        if (!readFields(reader, fields))
            return false;
        elements.append(elementOf(fields));
        return true;
    });
    if (!whole)
        return std::nullopt;
    return elements;
}

std::optional<QHash<QString, QString>> GalleryReplies::readVariables(const QByteArray &body)
{
    if (body.size() > variablesLimit)
        return std::nullopt;
    // Names are plain words; anything else (a web page, an error message of the server) is no list
    // of variables.
    static const QRegularExpression plainName(u"^[A-Za-z0-9_.\\-\\[\\]]+$"_s);
    QHash<QString, QString> variables;
    for (const QByteArray &part : body.trimmed().split('&')) {
        if (part.isEmpty())
            continue;
        const qsizetype equals = part.indexOf('=');
        if (equals < 0)
            return std::nullopt;
        const QString name = decodedVariable(part.left(equals));
        if (!plainName.match(name).hasMatch())
            return std::nullopt;
        if (!variables.contains(name))
            variables.insert(name, decodedVariable(part.mid(equals + 1)));
    }
    if (variables.isEmpty())
        return std::nullopt;
    return variables;
}

std::optional<QString> GalleryReplies::readServerCheck(const QByteArray &body)
{
    const auto variables = readVariables(body);
    if (!variables || variables->value(u"status"_s) != u"ok")
        return std::nullopt;
    // A folder that did not start with "/" would run into the host part of the uploaded addresses.
    const QString folder = variables->value(u"url"_s);
    if (!folder.startsWith(u'/'))
        return std::nullopt;
    return folder;
}

std::optional<QString> GalleryReplies::readBoardPicture(const QByteArray &body)
{
    const auto variables = readVariables(body);
    if (!variables)
        return std::nullopt;
    const QString base = variables->value(u"base"_s);
    const QString filename = variables->value(u"filename"_s);
    if (base.isEmpty() || filename.isEmpty())
        return std::nullopt;
    const QString address = u"http://"_s + base + filename;
    if (openableAddress(address).isEmpty())
        return std::nullopt;
    return address;
}

std::optional<QUrl> GalleryReplies::readPost(const QByteArray &body)
{
    const auto variables = readVariables(body);
    if (!variables || !variables->contains(u"url"_s))
        return std::nullopt;
    return openableAddress(variables->value(u"url"_s));
}

QUrl GalleryReplies::openableAddress(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    if (url.scheme() != u"http" && url.scheme() != u"https")
        return QUrl();
    return url;
}
