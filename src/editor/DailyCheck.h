#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

class Clock;
class HttpClient;
class QTimer;
struct HttpReply;

// The editor's daily new-symbol check. Every activation of the editor screen calls start(), which
// waits three seconds (one wait at a time), then asks the daily new-symbol service for an offer when
// the last one is more than a day old, and shows the offer on the daily symbol screen over whatever
// screen is on top by then. The check belongs to the editor screen, and goes on after the editor has
// been left, also when that screen goes (see outliveScreen()). While one check's request is on its
// way, the others ask nothing, so an offer shows once.
class DailyCheck final : public QObject
{
    Q_OBJECT

public:
    static constexpr int START_DELAY_MS = 3000;
    static constexpr qint64 DAYLY_SYMBOL_PERYOD = 86400000;

    // delayMs replaces the three seconds' wait in tests only.
    explicit DailyCheck(const Clock &clock, QObject *parent = nullptr, int delayMs = START_DELAY_MS);

    // Starts the wait, unless a wait is running already.
    void start();
    bool isPending() const;
    // What is left of the wait, in milliseconds; -1 while none runs.
    int remainingMs() const;
    // The screen that holds the check goes: a check that waits or asks is handed to the application
    // object, runs to its end and then goes; one with nothing to do stays and goes with the screen.
    void outliveScreen();

    // The stamp of a time: the last 12 characters of its decimal text.
    static QString stampText(qint64 nowMs);
    // An offer is due when the stamp is more than a day past the last offer (an unset or unreadable
    // last offer counts as 0). A stamp below the last offer, after the clock went back, is not due.
    static bool isDue(const QString &stamp, const std::optional<QString> &lastVisit);
    static QUrl requestUrl(const QString &assetsUrl, const QString &localeDir);

    // The daily new symbol as the service's reply gives it: title, picture address, description.
    struct Offer
    {
        QString title;
        QString image;
        QString desc;
    };
    // The offer in a reply: the texts of its keys "title", "atlas" and "desc" (numbers and Booleans
    // as text, anything else as ""); nullopt unless the reply is a JSON object.
    static std::optional<Offer> readOffer(const QByteArray &body);

signals:
    // The request for an offer has been sent.
    void requestSent();
    // The check is over: no offer was due, the request failed, or the offer was shown.
    void finished(bool offerShown);

private:
    void startTimerTick();
    void showNewSymbolPanel(const QString &stamp);
    void getSymbolResult(const HttpReply &reply, const QString &stamp);

    const Clock &m_clock;
    HttpClient *m_http = nullptr;
    QTimer *m_timer = nullptr;
};
