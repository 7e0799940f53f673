// Measures the catalogue search over a generated catalogue of 10,000 symbols against two scans of the
// same searched texts, joined and lower-cased once beforehand: a plain substring scan
// (QString::contains), and the app's own matcher over those prepared texts, which is the same real
// work as the search without the lowering, the least the search itself could come to. The app's
// search joins and lower-cases every record's texts anew each time, since nothing is kept between
// showings of a list. Several queries are timed (short and long, across the joining space, with
// capitals, without hits, empty); the goal is the app's search within 1.5 times the plain scan over
// all of them, and the figures say how far it stands from its own matcher.
#include "library/CatalogueQuery.h"
#include "support/BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringList>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int catalogueSize = 10000;

const QStringList &words()
{
    static const QStringList list = [] {
        QStringList all
            = u"home house garden dream travel beach sun sea mountain money career love family "
              u"friends health fitness yoga learning book school nature forest flower food "
              u"cake coffee music guitar painting dance calm peace star moon achievement "
              u"medal trophy party gift birthday dog cat horse bird fish car train plane "
              u"island city apartment cottage window plant bath clean candle road trip "
              u"cruise passport camera map compass tent river lake snow ski bicycle run "
              u"swim heart ring wedding baby child smile laugh hug kiss rose tulip tree "
              u"leaf apple orange lemon bread salad soup tea wine cheese chocolate cookie"_s.split(u' ');
        // A few words with letters beyond ASCII, as a translated catalogue would have.
        all << u"café"_s << u"naïve"_s << u"Übung"_s << u"façade"_s;
        return all;
    }();
    return list;
}

QString phrase(QRandomGenerator &random, int count, bool capital)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        QString word = words().at(random.bounded(qsizetype(words().size())));
        if (capital && i == 0)
            word[0] = word.at(0).toUpper();
        if (i > 0)
            text += u' ';
        text += word;
    }
    return text;
}

QList<CatalogueSymbol> generatedCatalogue()
{
    QRandomGenerator random(20261226);
    QList<CatalogueSymbol> symbols;
    symbols.reserve(catalogueSize);
    for (int i = 0; i < catalogueSize; ++i) {
        const int category = i / 100 + 1;
        symbols.append(CatalogueSymbol {
            QString::number(i + 1),
            phrase(random, 2, true),
            u"1f%1.png"_s.arg(300 + i % 700, 3, 16, QChar(u'0')),
            QString::number(category),
            u"Category "_s + QString::number(category),
            phrase(random, 3 + random.bounded(4), true),
            phrase(random, 5, false),
        });
    }
    return symbols;
}

// The least a search can do: the searched texts were made once, only the scan remains.
QList<qsizetype> plainScan(const QStringList &prepared, const QString &query)
{
    const QString needle = query.toLower();
    QList<qsizetype> found;
    for (qsizetype i = 0; i < prepared.size(); ++i) {
        if (prepared.at(i).contains(needle))
            found.append(i);
    }
    return found;
}

// The app's matcher over the same prepared texts: only the lowering of each record is left out.
QList<qsizetype> matcherScan(const QStringList &prepared, const QString &query)
{
    const QString needle = query.toLower();
    QList<qsizetype> found;
    for (qsizetype i = 0; i < prepared.size(); ++i) {
        if (CatalogueQuery::textHolds(prepared.at(i), needle))
            found.append(i);
    }
    return found;
}

template<typename Search> double microseconds(Search search, qsizetype &hits)
{
    QElapsedTimer clock;
    clock.start();
    hits = search().size();
    return double(clock.nsecsElapsed()) / 1e3;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 41;
    const QList<CatalogueSymbol> symbols = generatedCatalogue();
    QStringList prepared;
    prepared.reserve(symbols.size());
    for (const CatalogueSymbol &symbol : symbols)
        prepared.append(CatalogueQuery::searchedText(symbol));

    const QStringList queries { u"sun"_s, u"Garden"_s, u"a"_s, u"dream h"_s, u"chocolate cookie"_s, u"café"_s,
        u"xyzzy"_s, QString() };
    std::printf("Catalogue of %d symbols, %d rounds, median per search\n\n", catalogueSize, rounds);
    std::printf(
        "| query | hits | plain scan | app's matcher, prepared texts | app's search | ratio to the scan "
        "| ratio to the matcher |\n| --- | --- | --- | --- | --- | --- | --- |\n");
    double scanTotal = 0;
    double matcherTotal = 0;
    double searchTotal = 0;
    for (const QString &query : queries) {
        QList<double> scanTimes;
        QList<double> matcherTimes;
        QList<double> searchTimes;
        qsizetype scanHits = 0;
        qsizetype matcherHits = 0;
        qsizetype searchHits = 0;
        for (int round = 0; round < rounds; ++round) {
            scanTimes.append(microseconds([&] { return plainScan(prepared, query); }, scanHits));
            matcherTimes.append(microseconds([&] { return matcherScan(prepared, query); }, matcherHits));
            searchTimes.append(
                microseconds([&] { return CatalogueQuery::searchSymbols(symbols, query); }, searchHits));
        }
        if (scanHits != searchHits || matcherHits != searchHits) {
            std::printf("The search and the scans disagree on \"%s\": %lld, %lld and %lld hits\n",
                qUtf8Printable(query), qlonglong(searchHits), qlonglong(scanHits), qlonglong(matcherHits));
            return 1;
        }
        const double scan = Bench::median(scanTimes);
        const double matcher = Bench::median(matcherTimes);
        const double search = Bench::median(searchTimes);
        scanTotal += scan;
        matcherTotal += matcher;
        searchTotal += search;
        std::printf("| \"%s\" | %lld | %.0f us | %.0f us | %.0f us | %.2f x | %.2f x |\n",
            qUtf8Printable(query), qlonglong(searchHits), scan, matcher, search, search / scan,
            search / matcher);
    }
    const double ratio = searchTotal / scanTotal;
    std::printf("| all queries | | %.0f us | %.0f us | %.0f us | %.2f x | %.2f x |\n\n", scanTotal,
        matcherTotal, searchTotal, ratio, searchTotal / matcherTotal);
    std::printf(
        "Goal: the app's search within 1.5 times the plain scan: %s\n", ratio <= 1.5 ? "met" : "NOT met");
    return 0;
}
