// The feed of the maker's other apps: it is taken exactly when it is well-formed XML, this app's row
// is left out and nothing else, every icon is a web address under the feed's icon folder, and a
// row's address that the screen opens is a web page or a store link, never a file of this device.
#include "platform/pictures/PictureLoader.h"
#include "shell/otherapps/OtherAppsFeed.h"
#include "support/FuzzSupport.h"

#include <QUrl>
#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString iconFolder = u"https://apps.example.com/xml/icons/"_s;

bool isWellFormed(const QByteArray &document)
{
    QXmlStreamReader xml(document);
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}

// Whether part holds the items of whole in their order, some perhaps left out.
bool isPartOf(const QList<AdvItem> &part, const QList<AdvItem> &whole)
{
    qsizetype next = 0;
    for (const AdvItem &item : part) {
        while (next < whole.size() && !(whole.at(next) == item))
            ++next;
        if (next == whole.size())
            return false;
        ++next;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = Fuzz::bytes(data, size);
    const auto items = OtherAppsFeed::read(body, u"12"_s, iconFolder);
    FUZZ_CHECK(items.has_value() == isWellFormed(body), QString::fromUtf8(body));
    if (!items)
        return 0;
    // The same feed read for an app that has no row in it: this app's row is the only one left out.
    const auto everyApp = OtherAppsFeed::read(body, u"no such app"_s, iconFolder);
    FUZZ_CHECK(everyApp && isPartOf(*items, *everyApp), QString::fromUtf8(body));
    if (!body.contains("12") && !body.contains('&'))
        FUZZ_CHECK(*items == *everyApp, QString::fromUtf8(body));
    for (const AdvItem &item : *items) {
        if (!item.icon.isEmpty()) {
            FUZZ_CHECK(item.icon.startsWith(iconFolder) && PictureLoader::isWebAddress(item.icon), item.icon);
            FUZZ_CHECK(!PictureLoader::localFile(item.icon), item.icon);
        }
        if (OtherAppsFeed::mayOpen(item.url)) {
            const QUrl address(item.url);
            const QString scheme = address.scheme().toLower();
            FUZZ_CHECK(!address.isLocalFile(), item.url);
            FUZZ_CHECK(scheme == u"market"
                    || ((scheme == u"http" || scheme == u"https") && !address.host().isEmpty()),
                item.url);
        }
    }
    return 0;
}
