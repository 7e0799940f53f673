/*
 * Opens addresses with the desktop's own handler and ends the application's event loop. Store
 * addresses of the "market" scheme are first rewritten as web pages, which a desktop browser can
 * show.
 */
#include "DeviceServices.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

DeviceServices::DeviceServices(QObject *parent) : QObject(parent)
{ }

bool DeviceServices::openUrl(const QString &url)
{
    const QUrl address(desktopAddress(url), QUrl::TolerantMode);
    if (!address.isValid() || address.scheme().isEmpty())
        return false;
    return QDesktopServices::openUrl(address);
}

void DeviceServices::exitApplication()
{
    QCoreApplication::exit(0);
}

// Only the id is carried over: scheme "market", host "details" and id=a.b give the store page with
// id=a.b. Without an id the address comes back unchanged.
QString DeviceServices::desktopAddress(const QString &url)
{
    const QUrl address(url, QUrl::TolerantMode);
    if (address.scheme() != u"market" || address.host() != u"details")
        return url;
    const QString id = QUrlQuery(address).queryItemValue(u"id"_s, QUrl::FullyDecoded);
    if (id.isEmpty())
        return url;
    QUrl page(u"https://play.google.com/store/apps/details"_s);
    QUrlQuery query;
    query.addQueryItem(u"id"_s, id);
    page.setQuery(query);
    return page.toString();
}
