/*
 * Keeps one fixed table of apps and cuts it into a list for each language and store. The public
 * list functions differ only in the two arguments they give list(): which description to take and
 * which member of App holds the page. forEdition() picks among them by the names of language and
 * store. Every call builds a new list, and the shared table is never changed.
 */
#include "BuiltInApps.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The maker's apps, in the order the lists show them, with their pages in each store.
struct App
{
    QString name;
    QString descEn;
    QString descRu;
    // A relative path, passed on unchanged, unlike the feed's icons, which are made into full web
    // addresses.
    QString icon;
    // One page for each store. Google and Apple have a separate Russian page, Amazon has none,
    // which is why there is no Russian Amazon list.
    QString google;
    QString googleRu;
    QString apple;
    QString appleRu;
    QString amazon;
};

const QList<App> &apps()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The values are matched to App's fields by position, and as all of them are strings, a
    // swapped pair would still compile.
    static const QList<App> all {
        { u"Pellune"_s, u"Affirmations that find you at the right moment of the day."_s,
            u"Аффирмации, которые приходят в нужный момент дня."_s, u"icons/app_pellune.png"_s,
            u"market://details?id=air.app.pellune.board"_s, u"market://details?id=air.app.pellune.board.ru"_s,
            u"https://apps.apple.com/app/pellune/id1000000002"_s,
            u"https://apps.apple.com/ru/app/pellune/id1000000003"_s,
            u"https://www.amazon.com/dp/B000000001"_s },
        { u"Orvida"_s, u"A gentle habit tracker: small steps, every day."_s,
            u"Бережный трекер привычек: маленькие шаги каждый день."_s, u"icons/app_orvida.png"_s,
            u"market://details?id=air.app.orvida"_s, u"market://details?id=air.app.orvida.ru"_s,
            u"https://apps.apple.com/app/orvida/id1000000004"_s,
            u"https://apps.apple.com/ru/app/orvida/id1000000005"_s,
            u"https://www.amazon.com/dp/B000000002"_s },
        { u"Lumetta"_s, u"Calm breathing and short meditations for the evening."_s,
            u"Спокойное дыхание и короткие медитации для вечера."_s, u"icons/app_lumetta.png"_s,
            u"market://details?id=air.app.lumetta"_s, u"market://details?id=air.app.lumetta.ru"_s,
            u"https://apps.apple.com/app/lumetta/id1000000006"_s,
            u"https://apps.apple.com/ru/app/lumetta/id1000000007"_s,
            u"https://www.amazon.com/dp/B000000003"_s },
        { u"Kestrin Journal"_s, u"A private gratitude journal with a question for every day."_s,
            u"Личный дневник благодарности с вопросом на каждый день."_s, u"icons/app_kestrin.png"_s,
            u"market://details?id=air.app.kestrin"_s, u"market://details?id=air.app.kestrin.ru"_s,
            u"https://apps.apple.com/app/kestrin-journal/id1000000008"_s,
            u"https://apps.apple.com/ru/app/kestrin-journal/id1000000009"_s,
            u"https://www.amazon.com/dp/B000000004"_s },
    };
    return all;
}

// Every app with the description of a language and its page in one store.
QList<AdvItem> list(bool russian, QString App::*page)
{
    QList<AdvItem> items;
    // page selects the member to read: with &App::apple, app.*page is app.apple.
    for (const App &app : apps())
        items.append({ app.name, russian ? app.descRu : app.descEn, app.icon, app.*page });
    return items;
}

} // namespace

QList<AdvItem> BuiltInApps::otherappsACenAnd()
{
    return list(false, &App::google);
}

QList<AdvItem> BuiltInApps::otherappsACenIos()
{
    return list(false, &App::apple);
}

QList<AdvItem> BuiltInApps::otherappsACenAmazon()
{
    return list(false, &App::amazon);
}

QList<AdvItem> BuiltInApps::otherappsACruAnd()
{
    // The language flag and the page are chosen separately, so a Russian list needs both true and
    // a Ru member.
    return list(true, &App::googleRu);
}

QList<AdvItem> BuiltInApps::otherappsACruIos()
{
    return list(true, &App::appleRu);
}

std::optional<QList<AdvItem>> BuiltInApps::forEdition(const QString &localeDir, const QString &store)
{
    // The comparison is exact and case-sensitive, so "EN" finds no list.
    if (localeDir == u"en") {
        if (store == u"google")
            return otherappsACenAnd();
        if (store == u"apple")
            return otherappsACenIos();
        if (store == u"amazon")
            return otherappsACenAmazon();
    } else if (localeDir == u"ru") {
        if (store == u"google")
            return otherappsACruAnd();
        if (store == u"apple")
            return otherappsACruIos();
    }
    // Reached for an unknown language or store and for "ru" with "amazon". Having no list is thus
    // distinct from an empty one.
    return std::nullopt;
}
