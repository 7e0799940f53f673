/*
 * Builds the items of the template list from header rows and puts them in order. An item keeps the
 * header's column names as keys, which is how TemplateStore::open later finds the uid and
 * background in it.
 */
#include "TemplateListItem.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

QVariantMap TemplateListItem::fromHeader(
    const QVariantMap &header, TemplateHeader::Kind kind, const QString &localeDir)
{
    using Keys = TemplateHeader;
    QVariantMap item;
    for (const QString &key : { Keys::idKey, Keys::nameKey, Keys::descKey, Keys::imageKey, Keys::bgImageKey,
             Keys::uidKey, Keys::dateKey, Keys::bgColorKey, Keys::globalKey }) {
        item.insert(key, header.value(key));
    }
    if (kind == TemplateHeader::Kind::Ready) {
        const auto inLanguage
            = [&localeDir](const QVariant &path) { return QString(localeDir + u'/' + path.toString()); };
        item.insert(Keys::imageKey, inLanguage(header.value(Keys::imageKey)));
        // An empty background must stay empty: prefixed, it would become the language folder's own
        // path and look like a picture.
        const QString background = header.value(Keys::bgImageKey).toString();
        item.insert(Keys::bgImageKey, background.isEmpty() ? QString() : inLanguage(background));
    }
    return item;
}

QList<QVariantMap> TemplateListItem::sorted(QList<QVariantMap> items, TemplateHeader::Kind kind)
{
    const bool newestFirst = kind == TemplateHeader::Kind::Own;
    std::stable_sort(items.begin(), items.end(), [newestFirst](const QVariantMap &a, const QVariantMap &b) {
        // Compared as numbers, because as text "10" would come before "9". An id that is no number
        // counts as 0, and equal ids keep their incoming order.
        const qlonglong left = a.value(TemplateHeader::idKey).toLongLong();
        const qlonglong right = b.value(TemplateHeader::idKey).toLongLong();
        return newestFirst ? left > right : left < right;
    });
    return items;
}
