/*
 * Waits, asks the service for a new symbol if one is due, and shows the answer on the start view.
 * Control runs from start() through the timer to startTimerTick(), then showNewSymbolPanel() posts
 * the request and getSymbolResult() handles the reply; a run that ends early or late reports it
 * with finished(). The stamp taken when the timer fires travels with the request and is stored as
 * the last visit.
 */
#include "DailyCheck.h"

#include "platform/device/Clock.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/network/HttpClient.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// The text of a value of the offer; a missing key, null, an object or a list give "".
QString offerText(const QJsonObject &offer, const QString &key)
{
    const QJsonValue value = offer.value(key);
    if (value.isString())
        return value.toString();
    if (value.isDouble() || value.isBool())
        return value.toVariant().toString();
    return QString();
}

// The check whose request for an offer is on its way, if any. Every editor screen has a check of its
// own, and two of them may come to their time before the first answer has arrived; only one asks.
QPointer<DailyCheck> asking;

} // namespace

DailyCheck::DailyCheck(const Clock &clock, QObject *parent, int delayMs)
    : QObject(parent), m_clock(clock), m_http(new HttpClient(this)), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    // A coarse timer may fire up to a twentieth early.
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(delayMs);
    connect(m_timer, &QTimer::timeout, this, &DailyCheck::startTimerTick);
}

void DailyCheck::start()
{
    if (!m_timer->isActive())
        m_timer->start();
}

bool DailyCheck::isPending() const
{
    return m_timer->isActive();
}

int DailyCheck::remainingMs() const
{
    return m_timer->remainingTime();
}

void DailyCheck::outliveScreen()
{
    Main *app = Main::instance();
    if (!app || (!isPending() && asking != this))
        return;
    setParent(app);
    // finished() is emitted from inside this object's own methods, so deletion has to wait for the
    // event loop; a direct delete would pull the object from under them.
    connect(this, &DailyCheck::finished, this, &QObject::deleteLater);
}

QString DailyCheck::stampText(qint64 nowMs)
{
    // A 13-digit time loses its first digit: 1700000000000 becomes "700000000000". Stored stamps
    // are in the same shortened form, so only stamps may be compared with them.
    return QString::number(nowMs).right(12);
}

bool DailyCheck::isDue(const QString &stamp, const std::optional<QString> &lastVisit)
{
    const qint64 last = lastVisit ? lastVisit->toLongLong() : 0;
    // A gap of exactly 86400000 ms is not due yet; one millisecond more is.
    return stamp.toLongLong() - last > DAYLY_SYMBOL_PERYOD;
}

QUrl DailyCheck::requestUrl(const QString &assetsUrl, const QString &localeDir)
{
    return QUrl(assetsUrl + u"/getnewsymbol.php?lang="_s + localeDir);
}

std::optional<DailyCheck::Offer> DailyCheck::readOffer(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject offer = document.object();
    return Offer { offerText(offer, u"title"_s), offerText(offer, u"atlas"_s), offerText(offer, u"desc"_s) };
}

void DailyCheck::startTimerTick()
{
    const QString stamp = stampText(m_clock.nowMs());
    const Main *app = Main::instance();
    // asking is a QPointer and turns null if the asking check is destroyed, so a check that never
    // got its reply does not block the others.
    if (!app || asking || !isDue(stamp, app->options().row().LAST_VISIT)) {
        emit finished(false);
        return;
    }
    showNewSymbolPanel(stamp);
}

void DailyCheck::showNewSymbolPanel(const QString &stamp)
{
    const Main *app = Main::instance();
    asking = this;
    m_http->post(requestUrl(app->ASSETS_URL, app->LOCALE_DIR), HttpClient::TEXT_REPLY, this,
        [this, stamp](const HttpReply &reply) { getSymbolResult(reply, stamp); });
    emit requestSent();
}

void DailyCheck::getSymbolResult(const HttpReply &reply, const QString &stamp)
{
    // Cleared before any of the returns below, so a failed request leaves the way open for the
    // next check.
    asking = nullptr;
    Main *app = Main::instance();
    if (!reply.ok || !app) {
        emit finished(false);
        return;
    }
    const std::optional<Offer> offer = readOffer(reply.body);
    if (!offer) {
        emit finished(false);
        return;
    }
    app->startTitle = offer->title;
    app->startImage = offer->image;
    app->startDesc = offer->desc;
    if (ViewNavigator *navigator = app->navigator())
        navigator->pushView(ScreenNames::startView);
    // Reached only with a readable offer. After a failure the old stamp stays, and the next
    // activation of the editor may ask again.
    app->options().setLastVisit(stamp);
    emit finished(true);
}
