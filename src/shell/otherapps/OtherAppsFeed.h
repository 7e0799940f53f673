#pragma once

#include "AdvItem.h"

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <optional>

// The feed of the maker's other apps: an XML document whose root holds one "row" per app, each with
// the elements id, name, desc, icon (a path under the feed's icon folder) and url.
class OtherAppsFeed final
{
public:
    OtherAppsFeed() = delete;

    // The feed of a store and a language under the feed folder: <folder><store>_<language>.xml.
    static QUrl address(const QString &feedFolder, const QString &store, const QString &localeDir);
    // The apps of a feed in document order, without the row whose id is ownId; icons are made full
    // addresses under iconFolder, and an icon that would not be a web address is left out. None when
    // the document is not well-formed XML.
    static std::optional<QList<AdvItem>> read(
        const QByteArray &document, const QString &ownId, const QString &iconFolder);
    // Whether a row's address may be opened: only web pages (http, https) and store links (market).
    static bool mayOpen(const QString &url);
};
