#include "GalleryReplies.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <utility>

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

// The text without the blanks around it when it is an address the app may load, else "".
QString openableText(const QString &text)
{
    return GalleryReplies::openableAddress(text).isEmpty() ? QString() : text.trimmed();
}

// Each text of a record is the child of the same name.
template<typename Record> using TextField = std::pair<QStringView, QString Record::*>;

const TextField<GalleryBoard> boardFields[] = { { u"id", &GalleryBoard::id },
    { u"title", &GalleryBoard::title }, { u"content", &GalleryBoard::content },
    { u"imgpath", &GalleryBoard::imgpath }, { u"datewish", &GalleryBoard::datewish },
    { u"author", &GalleryBoard::author }, { u"date", &GalleryBoard::date }, { u"uid", &GalleryBoard::uid },
    { u"rating", &GalleryBoard::rating }, { u"nonce", &GalleryBoard::nonce },
    { u"width", &GalleryBoard::width }, { u"height", &GalleryBoard::height },
    { u"bgcolor", &GalleryBoard::bgcolor }, { u"bgimage", &GalleryBoard::bgimage } };

const TextField<GalleryElement> elementFields[] = { { u"type", &GalleryElement::type },
    { u"source", &GalleryElement::source }, { u"typeSymbol", &GalleryElement::typeSymbol },
    { u"xpos", &GalleryElement::xpos }, { u"ypos", &GalleryElement::ypos },
    { u"width", &GalleryElement::width }, { u"height", &GalleryElement::height },
    { u"rotation", &GalleryElement::rotation }, { u"fontFamily", &GalleryElement::fontFamily },
    { u"fontWeight", &GalleryElement::fontWeight }, { u"fontStyle", &GalleryElement::fontStyle },
    { u"fontSize", &GalleryElement::fontSize }, { u"color", &GalleryElement::color },
    { u"depth", &GalleryElement::depth }, { u"name", &GalleryElement::name } };

template<typename Record, std::size_t count>
Record recordOf(const Fields &fields, const TextField<Record> (&names)[count])
{
    Record record;
    for (const auto &[name, member] : names)
        record.*member = fields.value(name.toString());
    return record;
}

GalleryBoard boardOf(const Fields &fields)
{
    GalleryBoard board = recordOf(fields, boardFields);
    board.imgpath = openableText(board.imgpath);
    return board;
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
        elements.append(recordOf(fields, elementFields));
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
    const QString address = openableText(u"http://"_s + base.trimmed() + filename.trimmed());
    if (address.isEmpty())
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
