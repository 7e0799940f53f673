/*
 * Forms the feed's address, turns its XML into items and decides which addresses may be opened.
 * read() goes through the document once and has readRow() consume each row whole, so the next step
 * finds the following sibling. It keeps each url as the feed gives it, only trimmed, so mayOpen()
 * has to be asked before one is opened.
 */
#include "OtherAppsFeed.h"

#include "platform/pictures/PictureLoader.h"

#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

namespace {

struct FeedRow
{
    // Needed only to recognise the app's own row; it is not passed on.
    QString id;
    AdvItem item;
};

// The texts of one row's elements; the first of each name counts, unknown ones are passed over.
FeedRow readRow(QXmlStreamReader &xml, const QString &iconFolder)
{
    FeedRow row;
    bool seenId = false, seenName = false, seenDesc = false, seenIcon = false, seenUrl = false;
    const auto take = [&xml](bool &seen, QString &into) {
        // A repeated element is read too: left unread, its end tag would end the loop in readRow()
        // early. An empty first element still counts as seen.
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (!seen)
            into = text.trimmed();
        seen = true;
    };
    QString icon;
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name == u"id")
            take(seenId, row.id);
        else if (name == u"name")
            take(seenName, row.item.name);
        else if (name == u"desc")
            take(seenDesc, row.item.desc);
        else if (name == u"icon")
            take(seenIcon, icon);
        else if (name == u"url")
            take(seenUrl, row.item.url);
        else
            xml.skipCurrentElement();
    }
    // Without this check, a row with no icon would get the bare folder as its icon's address.
    if (!icon.isEmpty())
        row.item.icon = PictureLoader::webAddressOnly(iconFolder + icon);
    return row;
}

} // namespace

QUrl OtherAppsFeed::address(const QString &feedFolder, const QString &store, const QString &localeDir)
{
    // "google" and "en" give google_en.xml; feedFolder has to bring its own closing slash.
    return QUrl(feedFolder + store + u'_' + localeDir + u".xml"_s, QUrl::StrictMode);
}

std::optional<QList<AdvItem>> OtherAppsFeed::read(
    const QByteArray &document, const QString &ownId, const QString &iconFolder)
{
    QXmlStreamReader xml(document);
    QList<AdvItem> items;
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement()) {
            if (xml.name() != u"row") {
                xml.skipCurrentElement();
                continue;
            }
            const FeedRow row = readRow(xml, iconFolder);
            if (row.id != ownId)
                items.append(row.item);
        }
    }
    // Read to the end, so that damage after the last row counts too.
    while (!xml.atEnd())
        xml.readNext();
    // Damage anywhere discards the rows already read, while a well-formed root without rows gives
    // an empty list.
    if (xml.hasError())
        return std::nullopt;
    return items;
}

bool OtherAppsFeed::mayOpen(const QString &url)
{
    const QUrl address(url, QUrl::StrictMode);
    if (!address.isValid())
        return false;
    const QString scheme = address.scheme().toLower();
    if (scheme == u"market")
        return true;
    // A web address also needs a host, so "https:page" is refused.
    return (scheme == u"http" || scheme == u"https") && !address.host().isEmpty();
}
