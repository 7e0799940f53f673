/*
 * Checks the catalogue's grouping, path and search rules on small hand-made records, then checks
 * the screens built on those rules inside a started app. The rule tests call CatalogueQuery
 * directly and compare record positions, so the order of the sample lists is part of the
 * expectation. The screen tests first call start(), which starts the app and registers the
 * screens, and then open a screen by name with a small map of data, type or tap, and look at the
 * navigator's stack and top screen. They share one fixture that is made anew before each test
 * function and data row and dropped afterwards, so changes to the app's lists do not reach the
 * next test.
 */
#include "editor/FontView.h"
#include "library/AffItemRenderer.h"
#include "library/Affirm.h"
#include "library/CatalogueQuery.h"
#include "library/CatalogueScreens.h"
#include "library/CategoryItems.h"
#include "library/CategoryView.h"
#include "library/SymbolsItems.h"
#include "library/SymbolsView.h"
#include "platform/navigation/ActionBar.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/PictureLoader.h"
#include "platform/pictures/ScaledPictureCache.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "support/AppFixture.h"
#include "support/TestSupport.h"
#include "widgets/AlertPanel.h"
#include "widgets/BackButton.h"
#include "widgets/OneButtonAlert.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

using Indexes = QList<qsizetype>;

// Takes the texts first because most callers vary only these, and reorders them for the aggregate:
// file, then category id, then category name, then description and tags. Note that the name of the
// category comes before its id in the parameters but after it in the record. Both are strings, so
// swapping them compiles without complaint.
CatalogueSymbol symbol(const QString &name, const QString &desc, const QString &tags,
    const QString &category = u"Home"_s, const QString &categoryId = u"1"_s,
    const QString &file = u"1f3e1.png"_s)
{
    return CatalogueSymbol { QString(), name, file, categoryId, category, desc, tags };
}

// Reorders its arguments as symbol() does: the category id goes in ahead of the category name and
// the text goes last. There is no picture argument, since the record holds none.
CatalogueAffirmation affirmation(
    const QString &text, const QString &category = u"Calm"_s, const QString &categoryId = u"101"_s)
{
    return CatalogueAffirmation { QString(), categoryId, category, text };
}

// A small symbol catalogue for the search rules: two categories, texts in mixed case.
QList<CatalogueSymbol> searchCatalogue()
{
    // The search tests name these records by position, 0 to 5, so a new record belongs at the end
    // and the expected positions need checking with it. "Help" has no tags and "Garden house" has
    // no description, which gives the cases where a joining space has nothing beside it.
    return {
        symbol(u"Dream house"_s, u"A home of my own"_s, u"house home garden"_s),
        symbol(u"City FLAT"_s, u"View of the city"_s, u"apartment"_s),
        symbol(u"Beach"_s, u"Sun, sand and sea"_s, u"holiday Summer"_s, u"Travel"_s, u"2"_s),
        symbol(u"Café"_s, u"Coffee in Paris"_s, u"france"_s, u"Travel"_s, u"2"_s),
        symbol(u"Help"_s, u"Where to search… for ideas"_s, QString(), u"Travel"_s, u"2"_s),
        symbol(u"Garden house"_s, QString(), u"green"_s),
    };
}

// A symbol catalogue whose categories stand in runs: "Home", "Travel", "Home" again, "Food".
// Pictures are shipped ones, so the icons can be drawn.
QList<CatalogueSymbol> runCatalogue()
{
    // "Home" stands at 0, 1 and 3, split by "Travel" at 2. "Food" has the same category id as
    // "Travel", though entries are told apart by name and not by id.
    return {
        symbol(u"Dream house"_s, u"A home of my own"_s, u"house"_s, u"Home"_s, u"1"_s, u"1f3e1.png"_s),
        symbol(u"House keys"_s, u"Keys to my door"_s, u"keys"_s, u"Home"_s, u"1"_s, u"1f511.png"_s),
        symbol(u"Plane trip"_s, u"Flying away"_s, u"plane"_s, u"Travel"_s, u"2"_s, u"2708-fe0f.png"_s),
        symbol(u"Cosy home"_s, u"Warm place"_s, u"home"_s, u"Home"_s, u"1"_s, u"1f3e0.png"_s),
        symbol(u"Cruise"_s, u"Across the sea"_s, u"ship"_s, u"Food"_s, u"2"_s, u"1f6f3-fe0f.png"_s),
    };
}

} // namespace

// Qt Test runs the private slots as tests, pairing a slot with the one of the same name ending in
// _data to get its rows. Helpers must therefore stay out of the slots section, or they would be
// run as tests themselves.
class TestCatalogue final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, ahead of the first init(), so the application name is in place before a fixture
    // exists. Qt builds its standard data and settings paths from that name.
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    void init() { m_fixture = std::make_unique<AppFixture>(); }
    // Destroys the old fixture before the next init() makes another. Assigning the new one over
    // the old would build the second while the first was still alive.
    void cleanup() { m_fixture.reset(); }

    // Rules, called directly.

    void categoriesAreRunsOfEqualNames_data()
    {
        // The four columns form two parallel pairs: names with ids describe the records going in,
        // entries with iconIds the category entries coming out. An icon id is the category id of
        // the first record in a run.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("iconIds");
        // The ids differ within the run, yet only the name decides where an entry starts, so three
        // records give one entry with the icon of id 1.
        QTest::newRow("one run") << QStringList { u"A"_s, u"A"_s, u"A"_s }
                                 << QStringList { u"1"_s, u"2"_s, u"3"_s } << QStringList { u"A"_s }
                                 << QStringList { u"1"_s };
        QTest::newRow("runs in table order")
            << QStringList { u"B"_s, u"B"_s, u"A"_s, u"C"_s }
            << QStringList { u"4"_s, u"5"_s, u"6"_s, u"7"_s } << QStringList { u"B"_s, u"A"_s, u"C"_s }
            << QStringList { u"4"_s, u"6"_s, u"7"_s };
        // The second "A" run starts at the fourth record, so its icon comes from id 8 and not from
        // id 1, where the name was first seen.
        QTest::newRow("a name in two runs is two entries, each with its own icon")
            << QStringList { u"A"_s, u"A"_s, u"B"_s, u"A"_s, u"A"_s }
            << QStringList { u"1"_s, u"2"_s, u"3"_s, u"8"_s, u"9"_s }
            << QStringList { u"A"_s, u"B"_s, u"A"_s } << QStringList { u"1"_s, u"3"_s, u"8"_s };
        QTest::newRow("names differing in case are different")
            << QStringList { u"Home"_s, u"home"_s } << QStringList { u"1"_s, u"2"_s }
            << QStringList { u"Home"_s, u"home"_s } << QStringList { u"1"_s, u"2"_s };
        // The kept name starts empty, so records without a name before any other start no entry.
        QTest::newRow("nameless records first start nothing")
            << QStringList { QString(), QString(), u"A"_s } << QStringList { u"1"_s, u"2"_s, u"3"_s }
            << QStringList { u"A"_s } << QStringList { u"3"_s };
        // With no rows in the columns both building loops are skipped, and both functions must
        // return an empty list.
        QTest::newRow("empty catalogue") << QStringList() << QStringList() << QStringList() << QStringList();
    }
    void categoriesAreRunsOfEqualNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, iconIds);
        QList<CatalogueSymbol> symbols;
        QList<CatalogueAffirmation> affirmations;
        // The same names and ids go into both kinds of record, which holds both functions to one
        // run rule. Each symbol file is named after its position, s0.png, s1.png and so on, so an
        // icon path tells which record it was taken from.
        for (int i = 0; i < names.size(); ++i) {
            const QString file = u"s"_s + QString::number(i) + u".png"_s;
            symbols.append(symbol(u"n"_s, u"d"_s, u"t"_s, names.at(i), ids.at(i), file));
            affirmations.append(affirmation(u"t"_s, names.at(i), ids.at(i)));
        }
        QList<CatalogueQuery::CategoryEntry> expectedSymbols;
        QList<CatalogueQuery::CategoryEntry> expectedAffirmations;
        // Finding the record by its id works because the ids within a data row are unique. In the
        // two-run row the third entry has icon id 8, which is at position 3, so the symbol icon is
        // ru/symbols/8/s3.png and the affirmation icon ru/symbols/8/1.png.
        for (int i = 0; i < entries.size(); ++i) {
            // The symbol icon is the first record's own picture.
            const int first = int(ids.indexOf(iconIds.at(i)));
            expectedSymbols.append({ entries.at(i),
                u"ru/symbols/"_s + iconIds.at(i) + u"/s"_s + QString::number(first) + u".png"_s });
            expectedAffirmations.append({ entries.at(i), u"ru/symbols/"_s + iconIds.at(i) + u"/1.png"_s });
        }
        // The language code only becomes the first part of the path; it plays no part in how the
        // records are grouped.
        QCOMPARE(CatalogueQuery::symbolCategories(symbols, u"ru"_s), expectedSymbols);
        QCOMPARE(CatalogueQuery::affirmationCategories(affirmations, u"ru"_s), expectedAffirmations);
    }

    void aCategoryHoldsEveryRecordOfItsName()
    {
        const QList<CatalogueSymbol> symbols = runCatalogue();
        // Opening a category gathers by name over the whole list, so position 3 is included
        // although "Travel" lies between it and the other two. The list of entries, by contrast,
        // would show "Home" twice.
        QCOMPARE(CatalogueQuery::symbolsOfCategory(symbols, u"Home"_s), (Indexes { 0, 1, 3 }));
        QCOMPARE(CatalogueQuery::symbolsOfCategory(symbols, u"Travel"_s), (Indexes { 2 }));
        // Names are compared exactly: a different case or a trailing space finds nothing.
        QCOMPARE(CatalogueQuery::symbolsOfCategory(symbols, u"home"_s), Indexes());
        QCOMPARE(CatalogueQuery::symbolsOfCategory(symbols, u"Home "_s), Indexes());
        const QList<CatalogueAffirmation> affirmations { affirmation(u"a"_s, u"X"_s),
            affirmation(u"b"_s, u"Y"_s), affirmation(u"c"_s, u"X"_s) };
        QCOMPARE(CatalogueQuery::affirmationsOfCategory(affirmations, u"X"_s), (Indexes { 0, 2 }));
    }

    void picturePaths()
    {
        const CatalogueSymbol keys
            = symbol(u"Keys"_s, QString(), QString(), u"Home"_s, u"12"_s, u"1f511.png"_s);
        // A picture path is language, "symbols", category id and file name. The category's name
        // does not appear in it.
        QCOMPARE(CatalogueQuery::picturePath(keys, u"en"_s), u"en/symbols/12/1f511.png"_s);
        // An affirmation has no file, so its category icon is the picture called 1.png in the
        // folder of the category id.
        QCOMPARE(CatalogueQuery::categoryIcon(affirmation(u"x"_s, u"Calm"_s, u"105"_s), u"en"_s),
            u"en/symbols/105/1.png"_s);
    }

    void theSearchedTextJoinsWithSingleSpaces()
    {
        // Name, description and tags are joined in this order and then lowered. Both separators
        // stay even when a part is missing, so "Help" alone becomes "help" followed by two spaces;
        // the searches across a join depend on that.
        QCOMPARE(CatalogueQuery::searchedText(symbol(u"Dream House"_s, u"A HOME"_s, u"Garden"_s)),
            u"dream house a home garden"_s);
        // A missing value counts as the empty text.
        QCOMPARE(CatalogueQuery::searchedText(symbol(u"Help"_s, QString(), QString())), u"help  "_s);
        QCOMPARE(CatalogueQuery::searchedText(affirmation(u"I Am Calm."_s)), u"i am calm."_s);
    }

    void symbolSearch_data()
    {
        // The found column holds positions in searchCatalogue(), in rising order, because a search
        // keeps the order of the catalogue.
        QTest::addColumn<QString>("query");
        QTest::addColumn<Indexes>("found");
        QTest::newRow("empty query lists all in order") << QString() << Indexes { 0, 1, 2, 3, 4, 5 };
        QTest::newRow("capitals in the query") << u"DREAM"_s << Indexes { 0 };
        QTest::newRow("capitals in the record") << u"city flat"_s << Indexes { 1 };
        QTest::newRow("in the tags") << u"summer"_s << Indexes { 2 };
        // Matches because record 0 reads "dream house a home of my own house home garden" once
        // joined, and the query runs over the first join.
        QTest::newRow("across name and description") << u"house a home"_s << Indexes { 0 };
        QTest::newRow("across description and tags") << u"own house"_s << Indexes { 0 };
        QTest::newRow("two spaces at the join do not match") << u"house  a"_s << Indexes();
        // Record 5 joins to "garden house", an empty description and "green", which leaves two
        // spaces in a row. The query must have both to match.
        QTest::newRow("across an empty description") << u"house  green"_s << Indexes { 5 };
        // The leading space needs a character before the word, so it matches "dream house" and
        // "garden house". A trimmed query would still find both here, but the space also has to be
        // present in the text.
        QTest::newRow("not trimmed") << u" house"_s << Indexes { 0, 5 };
        QTest::newRow("a space at the end still matches the join") << u"house "_s << Indexes { 0, 5 };
        // Record 0 contains both words, only not next to each other in this order. The query is
        // looked for as one piece of text.
        QTest::newRow("not split into words") << u"garden dream"_s << Indexes();
        // Found in "dream" (0), "beach" (2) and "search" (4), which crosses from one category into
        // the other and keeps the list's order.
        QTest::newRow("from the whole catalogue in order") << u"ea"_s << Indexes { 0, 2, 4 };
        QTest::newRow("letters beyond ASCII") << u"CAFÉ"_s << Indexes { 3 };
        // The ellipsis is one ordinary character of the query and has to stand in the text as
        // well, as it does in the description of record 4.
        QTest::newRow("the prompt text of the bundle") << u"Search…"_s << Indexes { 4 };
        QTest::newRow("nothing") << u"xyzzy"_s << Indexes();
        // This is the whole joined text of record 0, the longest one, plus one more character, so
        // the query cannot fit into a record and the matcher must stop at the end of the text.
        QTest::newRow("longer than every text")
            << u"dream house a home of my own house home garden!"_s << Indexes();
    }
    void symbolSearch()
    {
        QFETCH(QString, query);
        QFETCH(Indexes, found);
        // searchSymbols() is handed the query in its typed case and does the lowering itself.
        QCOMPARE(CatalogueQuery::searchSymbols(searchCatalogue(), query), found);
        // The matcher over the prepared texts finds the same records.
        Indexes matched;
        const QList<CatalogueSymbol> records = searchCatalogue();
        for (qsizetype i = 0; i < records.size(); ++i) {
            // textHolds() is given both sides already lowered, which is why the query is lowered
            // here and the record goes through searchedText().
            if (CatalogueQuery::textHolds(CatalogueQuery::searchedText(records.at(i)), query.toLower()))
                matched.append(i);
        }
        QCOMPARE(matched, found);
    }

    void affirmationSearch_data()
    {
        // Positions refer to the three affirmations built in affirmationSearch().
        QTest::addColumn<QString>("query");
        QTest::addColumn<Indexes>("found");
        QTest::newRow("empty query lists all") << QString() << Indexes { 0, 1, 2 };
        QTest::newRow("either case") << u"i AM"_s << Indexes { 0, 2 };
        QTest::newRow("not trimmed") << u" calm"_s << Indexes { 0 };
        QTest::newRow("punctuation") << u"calm."_s << Indexes { 0 };
        // Record 2 belongs to the category "Money" but does not say it in its text, so only record
        // 1 is found.
        QTest::newRow("the category is not searched") << u"money"_s << Indexes { 1 };
        QTest::newRow("nothing") << u"zebra"_s << Indexes();
    }
    void affirmationSearch()
    {
        QFETCH(QString, query);
        QFETCH(Indexes, found);
        const QList<CatalogueAffirmation> affirmations { affirmation(u"I am Calm."_s, u"Peace"_s),
            affirmation(u"Money flows to me"_s, u"Abundance"_s), affirmation(u"I am loved"_s, u"Money"_s) };
        QCOMPARE(CatalogueQuery::searchAffirmations(affirmations, query), found);
    }

    // The search lowers texts its own quick way; it must find exactly what lower-casing the joined
    // text with QString and looking for the lower-cased query finds, in every script.
    void theSearchAgreesWithQStringLowering()
    {
        // The pieces mix scripts and awkward cases. Lowering "İ" with QString gives two
        // characters, so positions in the lowered text no longer line up with the original, and
        // the emoji takes two UTF-16 units, so a slice can cut it in half.
        const QStringList pieces { u"Dream"_s, u"HOUSE"_s, u"Café"_s, u"ÀÉÎÕÜ"_s, u"Straße"_s, u"×÷"_s,
            u"ΣΊΣΥΦΟΣ"_s, u"Москва"_s, u"K"_s, u"İstanbul"_s, u"ǅ"_s, u"😀smile"_s, u"Ａｂｃ"_s, u"ΩΜΈΓΑ"_s,
            u"ĀĒĪ"_s, u"a"_s, u"B"_s, u" "_s, u"Ω"_s, u"Å"_s };
        // A fixed seed makes the same build draw the same texts on each run, so a query that fails
        // can be made to fail again.
        QRandomGenerator random(7);
        // Sets a space before about one piece in three, apart from the first, so that words also
        // run into one another. Zero words give an empty text.
        const auto text = [&](int words) -> QString {
            QString made;
            for (int i = 0; i < words; ++i) {
                if (i > 0 && random.bounded(3) == 0)
                    made += u' ';
                made += pieces.at(random.bounded(qsizetype(pieces.size())));
            }
            return made;
        };
        QList<CatalogueSymbol> symbols;
        QList<CatalogueAffirmation> affirmations;
        // A name gets one to four pieces, a description none to seven and the tags none to eleven.
        // Empty descriptions and tags therefore occur, and with them the doubled joining spaces.
        for (int i = 0; i < 300; ++i) {
            symbols.append(
                symbol(text(1 + random.bounded(4)), text(random.bounded(8)), text(random.bounded(12))));
            affirmations.append(affirmation(text(random.bounded(14))));
        }
        // Short fixed queries come first, for cases a random slice may miss: single letters with
        // unusual case pairs, half-width against full-width forms, and two spaces that can match
        // over an empty part.
        QStringList queries { u"k"_s, u"K"_s, u"ß"_s, u"i̇"_s, u"σ"_s, u"ς"_s, u"😀"_s, u"ａ"_s, u"  "_s,
            u"é "_s };
        // A random query is cut from a real description with two fresh pieces behind it. A slice
        // from the description has a good chance of being found, while one reaching into the fresh
        // pieces often is not, so both outcomes get tried.
        for (int i = 0; i < 200; ++i) {
            const QString from = CatalogueSymbol(symbols.at(random.bounded(qsizetype(symbols.size())))).desc
                + u' ' + text(2);
            // The start lies inside the text and the slice asks for 1 to 12 characters, so the
            // query has at least one. The two pieces added above keep the source from being empty
            // even when the description is.
            const qsizetype start = random.bounded(qMax<qsizetype>(1, from.size()));
            QString query = from.mid(start, 1 + random.bounded(12));
            // About half the queries are put in capitals. This can change the length as well as
            // the case: "ß" becomes "SS", which then lowers to "ss" and no longer matches the "ß"
            // it was cut from.
            if (random.bounded(2))
                query = query.toUpper();
            queries.append(query);
        }
        for (const QString &query : std::as_const(queries)) {
            // The expected positions are worked out the slow, plain way, with QString alone, so
            // they do not share code with the search under test.
            Indexes expectedSymbols;
            for (qsizetype i = 0; i < symbols.size(); ++i) {
                const CatalogueSymbol &s = symbols.at(i);
                if ((s.name + u' ' + s.desc + u' ' + s.tags).toLower().contains(query.toLower()))
                    expectedSymbols.append(i);
            }
            Indexes expectedAffirmations;
            for (qsizetype i = 0; i < affirmations.size(); ++i) {
                if (affirmations.at(i).text.toLower().contains(query.toLower()))
                    expectedAffirmations.append(i);
            }
            // An empty query would match every record and say nothing about lowering, so none may
            // slip into the list.
            QVERIFY2(!query.isEmpty(), "every query has a character");
            QCOMPARE(CatalogueQuery::searchSymbols(symbols, query), expectedSymbols);
            QCOMPARE(CatalogueQuery::searchAffirmations(affirmations, query), expectedAffirmations);
        }
    }

    // Screens, in a started app.

    void theCategoryScreenListsItsCatalogue_data()
    {
        // The tip is what the category screen is opened with. It decides which catalogue is listed
        // and which screen a tapped category leads to.
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("listScreen");
        QTest::newRow("symbols") << u"newSymbol"_s << u"symbols"_s << u"SymbolsView"_s;
        QTest::newRow("affirmations") << u"newAff"_s << u"affirm"_s << u"Affirm"_s;
        QTest::newRow("any other tip is the affirmations") << u"other"_s << u"affirm"_s << u"Affirm"_s;
    }
    void theCategoryScreenListsItsCatalogue()
    {
        QFETCH(QString, tip);
        QFETCH(QString, table);
        QFETCH(QString, listScreen);
        start();
        CategoryView *view = openCategories(tip);
        QCOMPARE(view->title(), Main::text(u"TITLE_CATEGORY"_s));
        // The prompt is the field's real text and not a placeholder, which is why an untouched
        // field can be searched with it.
        QCOMPARE(view->searchInput()->text(), Main::text(u"ENTER_TEXT"_s));
        // The shipped tables keep each category together: one entry per name, in table order.
        const QList<QPair<QString, QString>> firsts = firstOfEachCategory(table);
        // Without enough categories the comparisons below would prove little, and the tap on row 2
        // needs at least three rows.
        QVERIFY(firsts.size() > 5);
        QAbstractItemModel *model = view->categoryList()->model();
        QCOMPARE(model->rowCount(), firsts.size());
        // Beyond comparing name and path with the database, the loop asks for the local file of
        // each icon, so a row pointing at a picture that is not there fails here.
        for (int row = 0; row < firsts.size(); ++row) {
            QCOMPARE(model->index(row, 0).data().toString(), firsts.at(row).first);
            QCOMPARE(model->index(row, 0).data(CategoryItems::ImageRole).toString(), firsts.at(row).second);
            QVERIFY(PictureLoader::localFile(firsts.at(row).second).has_value());
        }
        // The list screen receives nothing but the category's name under "text". It gets neither
        // the row nor the id, so the name alone has to be enough to gather the records.
        TestSupport::tapRow(view->categoryList(), 2);
        QCOMPARE(m_fixture->topName(), listScreen);
        QCOMPARE(m_fixture->top()->data(), QVariant(QVariantMap { { u"text"_s, firsts.at(2).first } }));
    }

    void aNameInTwoRunsIsListedTwiceAndOpensAllItsRecords_data()
    {
        // The entry is a row of the category list, not a record. The runs come out as Home,
        // Travel, Home, Food, which puts the two "Home" entries at rows 0 and 2.
        QTest::addColumn<int>("entry");
        QTest::newRow("first run") << 0;
        QTest::newRow("second run") << 2;
    }
    void aNameInTwoRunsIsListedTwiceAndOpensAllItsRecords()
    {
        QFETCH(int, entry);
        start();
        m_fixture->app().dp = runCatalogue();
        CategoryView *view = openCategories(u"newSymbol"_s);
        QAbstractItemModel *model = view->categoryList()->model();
        // Five records give four entries, because only the first two stand together under one
        // name.
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(model->index(0, 0).data().toString(), u"Home"_s);
        QCOMPARE(model->index(2, 0).data().toString(), u"Home"_s);
        // Each run shows the picture of its own first record: "Dream house" for row 0 and "Cosy
        // home" for row 2.
        QCOMPARE(model->index(0, 0).data(CategoryItems::ImageRole).toString(), u"en/symbols/1/1f3e1.png"_s);
        QCOMPARE(model->index(2, 0).data(CategoryItems::ImageRole).toString(), u"en/symbols/1/1f3e0.png"_s);
        // Only the name travels to the next screen, so either entry opens the same three records,
        // including the ones from the other run.
        TestSupport::tapRow(view->categoryList(), entry);
        auto *symbols = qobject_cast<SymbolsView *>(m_fixture->top());
        QVERIFY(symbols);
        QCOMPARE(listed(symbols->symbolsList()),
            (QStringList { u"Dream house"_s, u"House keys"_s, u"Cosy home"_s }));
        // Row 1 of the opened list is "House keys". Its file role gives the full picture path and
        // not the bare file name kept in the record.
        QCOMPARE(symbols->symbolsList()->model()->index(1, 0).data(SymbolsItems::FileRole).toString(),
            u"en/symbols/1/1f511.png"_s);
        QCOMPARE(symbols->symbolsList()->model()->index(1, 0).data(SymbolsItems::DescRole).toString(),
            u"Keys to my door"_s);
    }

    void theSearchFieldHoldsThePromptUntilTouched()
    {
        start();
        CategoryView *view = openCategories(u"newSymbol"_s);
        QLineEdit *field = view->searchInput();
        QVERIFY(field->isVisible());
        QCOMPARE(field->objectName(), u"searchInput"_s);
        QCOMPARE(field->text(), Main::text(u"ENTER_TEXT"_s));
        // The first touch takes the prompt away, leaving the field focused and empty.
        TestSupport::tap(field);
        QVERIFY(field->hasFocus());
        QCOMPARE(field->text(), QString());
        QTest::keyClicks(field, u"Ho"_s);
        // Touched again after typing, the field keeps what was typed.
        field->clearFocus();
        // Focus was dropped just before, so this tap brings it in anew. Clearing on every touch
        // would lose the typed "Ho".
        TestSupport::tap(field);
        QCOMPARE(field->text(), u"Ho"_s);
    }

    void theSearchSendsTheTextAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::newRow("enter") << u"House"_s << true;
        QTest::newRow("button") << u"House"_s << false;
        // Leading, doubled and trailing spaces must reach the list screen unchanged, since they
        // count in the search.
        QTest::newRow("spaces kept") << u"  dream  house "_s << true;
    }
    void theSearchSendsTheTextAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        start();
        CategoryView *view = openCategories(u"newSymbol"_s);
        // The tap has to come before the typing, because it removes the prompt; otherwise the
        // typed keys would be mixed with it.
        TestSupport::tap(view->searchInput());
        QTest::keyClicks(view->searchInput(), typed);
        if (enter)
            QTest::keyClick(view->searchInput(), Qt::Key_Return);
        else
            TestSupport::tap(view->searchButton());
        // The result screen is put on top of the category screen, so going back from it leads
        // there.
        QCOMPARE(m_fixture->navigator()->viewNames(),
            (QStringList { u"FirstView"_s, u"CategoryView"_s, u"SymbolsView"_s }));
        // A search is sent under "search" and a category under "text". The list screen tells the
        // two requests apart by this key, so the map must hold just the one.
        QCOMPARE(m_fixture->top()->data(), QVariant(QVariantMap { { u"search"_s, typed } }));
    }

    void thePromptItselfIsSearchedAndComesBack()
    {
        start();
        // This text contains the prompt's words and ellipsis, so the search below has exactly one
        // record to find.
        m_fixture->app().dp2.append(affirmation(u"I search… and I find."_s));
        CategoryView *view = openCategories(u"newAff"_s);
        // The field has not been touched, so the button sends the prompt as it stands.
        TestSupport::tap(view->searchButton());
        auto *found = qobject_cast<Affirm *>(m_fixture->top());
        QVERIFY(found);
        QCOMPARE(found->data(), QVariant(QVariantMap { { u"search"_s, Main::text(u"ENTER_TEXT"_s) } }));
        QCOMPARE(listed(found->symbolsList()), QStringList { u"I search… and I find."_s });
        // Back on the category screen, a new one shows the prompt again.
        m_fixture->navigator()->popView();
        auto *again = qobject_cast<CategoryView *>(m_fixture->top());
        QVERIFY(again);
        QCOMPARE(again->searchInput()->text(), Main::text(u"ENTER_TEXT"_s));
    }

    void coveredCategoryScreensAreBuiltAgain()
    {
        start();
        CategoryView *view = openCategories(u"newSymbol"_s);
        // The pointer clears itself when the widget is deleted, so it can still be asked about
        // afterwards. The plain view pointer must not be used from the moment the screen is gone.
        QPointer<CategoryView> first = view;
        TestSupport::tap(view->searchInput());
        QTest::keyClicks(view->searchInput(), u"house"_s);
        TestSupport::tap(view->searchButton());
        // The waiting check keeps the event loop running, as the covered screen need not be
        // deleted by the time the tap returns.
        QTRY_VERIFY(!first);
        m_fixture->navigator()->popView();
        auto *again = qobject_cast<CategoryView *>(m_fixture->top());
        QVERIFY(again);
        // What was typed went away with the old screen. Only the data it was opened with is given
        // to the new one, so the prompt and the same list of symbols come back.
        QCOMPARE(again->searchInput()->text(), Main::text(u"ENTER_TEXT"_s));
        QCOMPARE(again->data(), QVariant(QVariantMap { { u"tip"_s, u"newSymbol"_s } }));
        QCOMPARE(again->categoryList()->model()->rowCount(), firstOfEachCategory(u"symbols"_s).size());
    }

    void aSymbolOpensTheEditorWithItsPicture_data()
    {
        QTest::addColumn<QVariantMap>("query");
        QTest::addColumn<QVariantMap>("sent");
        QTest::newRow("from a category")
            << QVariantMap { { u"text"_s, u"Home"_s } }
            << QVariantMap { { u"symbol"_s, u"en/symbols/1/1f511.png"_s }, { u"category"_s, u"Home"_s } };
        // "KEYS" occurs in one record. The map sent on leaves out the category key altogether,
        // where an empty value would fail the comparison.
        QTest::newRow("found by a search has no category")
            << QVariantMap { { u"search"_s, u"KEYS"_s } }
            << QVariantMap { { u"symbol"_s, u"en/symbols/1/1f511.png"_s } };
    }
    void aSymbolOpensTheEditorWithItsPicture()
    {
        QFETCH(QVariantMap, query);
        QFETCH(QVariantMap, sent);
        start();
        m_fixture->app().dp = runCatalogue();
        auto *view = openList<SymbolsView>(u"SymbolsView"_s, query);
        QCOMPARE(view->title(), Main::text(u"TITLE_SYMBOLS_LIST"_s));
        // The same symbol sits at different rows: second after "Dream house" in the category, but
        // first and only in the search result.
        const int row = query.contains(u"text"_s) ? 1 : 0;
        QCOMPARE(view->symbolsList()->model()->index(row, 0).data().toString(), u"House keys"_s);
        TestSupport::tapRow(view->symbolsList(), row);
        QCOMPARE(m_fixture->topName(), u"TransformView"_s);
        QCOMPARE(m_fixture->top()->data(), QVariant(sent));
    }

    void theSymbolListIsMadeAfreshOnEveryShowing()
    {
        start();
        auto *view = openList<SymbolsView>(u"SymbolsView"_s, { { u"search"_s, u"home"_s } });
        const QStringList first = listed(view->symbolsList());
        // More than one hit is needed to make a list that was added to, and not rebuilt, stand
        // out.
        QVERIFY(first.size() > 1);
        TestSupport::tap(view->helpButton());
        QCOMPARE(m_fixture->topName(), u"InfornationView1"_s);
        QCOMPARE(m_fixture->top()->data(), QVariant(QVariantMap { { u"page"_s, 2 } }));
        // The catalogue changed meanwhile: the kept screen lists again, it does not add to the list.
        m_fixture->app().dp.removeFirst();
        m_fixture->navigator()->popView();
        // The very same object is on top again. This screen survives being covered, unlike the
        // category screen, so it has to refresh its list itself.
        QCOMPARE(m_fixture->top(), view);
        const QStringList second = listed(view->symbolsList());
        // The expected names are worked out now, after the removal, from the list the app holds at
        // this moment.
        QCOMPARE(second, searchNames(u"home"_s));
        QVERIFY(second.size() <= first.size());
    }

    void aFruitlessSymbolSearchOpensTheSymbolCategories()
    {
        start();
        // Nothing in the shipped catalogue matches this word, so the screen opens with an empty
        // list and its alert up.
        auto *view = openList<SymbolsView>(u"SymbolsView"_s, { { u"search"_s, u"xyzzy"_s } });
        QCOMPARE(view->symbolsList()->model()->rowCount(), 0);
        OneButtonAlert *alert = view->nothingFoundAlert();
        QVERIFY(alert && alert->isOpen());
        QCOMPARE(alert->titleText(), Main::text(u"ALERT"_s));
        QCOMPARE(alert->labelText(), Main::text(u"NOTHING_FOUND"_s));
        QCOMPARE(alert->firstBtnText(), u"OK"_s);
        // The alert alone changes nothing in the navigation; the move to the categories follows
        // when it is closed.
        QCOMPARE(m_fixture->topName(), u"SymbolsView"_s);
        // Touching the panel box is enough to close it. The next check waits, because the new
        // screen comes up some time after the tap.
        TestSupport::tap(alert->panelBox());
        QTRY_COMPARE(m_fixture->topName(), u"CategoryView"_s);
        // The categories are pushed on top of the fruitless search, which stays in the stack and
        // is reached again by going back.
        QCOMPARE(m_fixture->navigator()->viewNames(),
            (QStringList { u"FirstView"_s, u"SymbolsView"_s, u"CategoryView"_s }));
        QCOMPARE(m_fixture->top()->data(), QVariant(QVariantMap { { u"tip"_s, u"newSymbol"_s } }));
        // The plain cast relies on the name check above having shown that a category screen is on
        // top.
        QVERIFY(static_cast<CategoryView *>(m_fixture->top())->listsSymbols());
        // Coming back, the kept screen searches again and says so again.
        m_fixture->navigator()->popView();
        QCOMPARE(m_fixture->top(), view);
        QVERIFY(view->nothingFoundAlert() && view->nothingFoundAlert()->isOpen());
    }

    void aFruitlessAffirmationSearchGoesBackToTheCategories()
    {
        start();
        // This test goes through the category screen, and not straight to the result, because
        // closing the alert steps back to whatever lies below.
        CategoryView *categories = openCategories(u"newAff"_s);
        TestSupport::tap(categories->searchInput());
        QTest::keyClicks(categories->searchInput(), u"xyzzy"_s);
        QTest::keyClick(categories->searchInput(), Qt::Key_Return);
        auto *view = qobject_cast<Affirm *>(m_fixture->top());
        QVERIFY(view);
        QCOMPARE(view->title(), Main::text(u"TITLE_AFF"_s));
        OneButtonAlert *alert = view->nothingFoundAlert();
        QVERIFY(alert && alert->isOpen());
        QCOMPARE(alert->titleText(), Main::text(u"ALERT"_s));
        QCOMPARE(alert->labelText(), Main::text(u"NOTHING_FOUND"_s));
        QCOMPARE(alert->firstBtnText(), u"OK"_s);
        TestSupport::tap(alert->panelBox());
        // The result screen is gone from the stack: here the alert leads one step back, where the
        // symbol search puts a new category screen on top.
        QTRY_COMPARE(
            m_fixture->navigator()->viewNames(), (QStringList { u"FirstView"_s, u"CategoryView"_s }));
        auto *again = qobject_cast<CategoryView *>(m_fixture->top());
        QVERIFY(again);
        // The rebuilt screen must still be the one for affirmations, so its tip came back with it.
        QVERIFY(!again->listsSymbols());
        QCOMPARE(again->searchInput()->text(), Main::text(u"ENTER_TEXT"_s));
        QVERIFY(PopUpContainer::openPopUps().isEmpty());
    }

    void anAffirmationOpensTheTextStyleEditor()
    {
        start();
        const QString category = m_fixture->app().dp2.at(0).category;
        // Opened by a category name taken from the data, so the test does not depend on the
        // wording of the shipped table.
        auto *view = openList<Affirm>(u"Affirm"_s, { { u"text"_s, category } });
        QStringList expected;
        for (const CatalogueAffirmation &a : std::as_const(m_fixture->app().dp2)) {
            if (a.category == category)
                expected.append(a.text);
        }
        QCOMPARE(listed(view->symbolsList()), expected);
        // Row 1 is used so that a screen which always passed on its first record would fail. The
        // category therefore needs two affirmations or more.
        TestSupport::tapRow(view->symbolsList(), 1);
        auto *font = qobject_cast<FontView *>(m_fixture->top());
        QVERIFY(font);
        // The text style editor adds its defaults to the record it was given.
        QCOMPARE(font->data().toMap().value(u"typeSymbol"_s), QVariant(u"new"_s));
        // Keys are looked up one by one, since comparing the whole map would trip over the
        // defaults mentioned above.
        QCOMPARE(font->data().toMap().value(u"text"_s), QVariant(expected.at(1)));
        QCOMPARE(font->textExample()->toPlainText(), expected.at(1));
    }

    void anAffirmationSearchListsMatchesInOrder()
    {
        start();
        // Capitals and the space at the end are both part of the case: the text is lowered but not
        // trimmed, so "i am " with its space has to occur in the record.
        auto *view = openList<Affirm>(u"Affirm"_s, { { u"search"_s, u"I AM "_s } });
        QStringList expected;
        for (const CatalogueAffirmation &a : std::as_const(m_fixture->app().dp2)) {
            if (a.text.toLower().contains(u"i am "_s))
                expected.append(a.text);
        }
        QVERIFY(expected.size() > 3);
        QCOMPARE(listed(view->symbolsList()), expected);
        // With hits in the list no alert is made at all, so the getter gives null.
        QVERIFY(!view->nothingFoundAlert());
    }

    void anEmptyCatalogueListsNothingAndFindsNothing()
    {
        start();
        m_fixture->app().dp.clear();
        CategoryView *view = openCategories(u"newSymbol"_s);
        QCOMPARE(view->categoryList()->model()->rowCount(), 0);
        // Tapping removes the prompt, so Return then sends an empty text. An empty query asks for
        // all records, and with none in the catalogue that still counts as nothing found.
        TestSupport::tap(view->searchInput());
        QTest::keyClick(view->searchInput(), Qt::Key_Return);
        auto *symbols = qobject_cast<SymbolsView *>(m_fixture->top());
        QVERIFY(symbols);
        QCOMPARE(symbols->data(), QVariant(QVariantMap { { u"search"_s, QString() } }));
        QVERIFY(symbols->nothingFoundAlert() && symbols->nothingFoundAlert()->isOpen());
    }

    void aPictureThatCannotBeReadLeavesItsPlaceEmpty()
    {
        start();
        // The first record names a file that does not exist; the second falls back on the helper's
        // default, which does. Both are in one category, so a single list shows them one above the
        // other.
        m_fixture->app().dp
            = { symbol(u"Lost"_s, u"No picture"_s, QString(), u"Home"_s, u"1"_s, u"missing.png"_s),
                  symbol(u"Dream house"_s, u"A home"_s, QString()) };
        auto *view = openList<SymbolsView>(u"SymbolsView"_s, { { u"text"_s, u"Home"_s } });
        QCOMPARE(view->symbolsList()->model()->rowCount(), 2);
        SymbolsItems *renderer = view->renderer();
        const QModelIndex lost = view->symbolsList()->model()->index(0, 0);
        const QModelIndex found = view->symbolsList()->model()->index(1, 0);
        // The row bitmaps are turned into images because single pixels can be read only from
        // those.
        const QImage lostRow = renderer->drawing(lost).toImage();
        const QImage foundRow = renderer->drawing(found).toImage();
        const QRect place = renderer->pictureRect(lostRow.rect());
        // The empty place shows the row's card; the other row shows its picture there.
        const QColor card = lostRow.pixelColor(place.center());
        // Two pixels to the left of the picture's place there is only card, so an equal colour in
        // the middle means nothing was drawn there.
        QCOMPARE(card, lostRow.pixelColor(QPoint(place.left() - 2, place.center().y())));
        // The place was worked out from the other row's bitmap, so the comparison counts on both
        // rows being laid out alike.
        QVERIFY(foundRow.pixelColor(place.center()) != card);
        // An unreadable picture is passed over quietly, with no alert to the user.
        QVERIFY(PopUpContainer::openPopUps().isEmpty());
    }

    void rowsAreKeptBitmapsOfTheSharedPictures()
    {
        start();
        // An empty search lists the whole catalogue, which gives the list more rows than it has to
        // draw at once.
        auto *view = openList<SymbolsView>(u"SymbolsView"_s, { { u"search"_s, QString() } });
        QListView *list = view->symbolsList();
        QCOMPARE(list->model()->rowCount(), m_fixture->app().dp.size());
        // Rows are drawn when the list is painted, and that needs the event loop, hence the wait.
        QTRY_VERIFY(view->renderer()->drawingCount() > 0);
        const QModelIndex first = list->model()->index(0, 0);
        QVERIFY(view->renderer()->hasDrawing(first));
        const QString file = first.data(SymbolsItems::FileRole).toString();
        // The size comes from the row as it is laid out, because the shared cache is asked by
        // file, exact size and way of fitting. A size off by one pixel would be another entry.
        const QSize shownSize = view->renderer()->pictureRect(list->visualRect(first)).size();
        QVERIFY(CatalogueScreens::scaledPictures().isMade(file, shownSize, ScaledPictureCache::Fit::Inside));
        // Drawn twice, a row is the same bitmap: the second time it is copied, not drawn.
        QCOMPARE(view->renderer()->drawing(first).cacheKey(), view->renderer()->drawing(first).cacheKey());
        // What the list shows at the picture's middle is the picture's middle.
        const QRect rect = list->visualRect(first);
        const QRect place = view->renderer()->pictureRect(rect);
        // visualRect() speaks in viewport coordinates, so the viewport is grabbed and not the
        // list, whose frame would shift the pixels.
        const QImage shown = list->viewport()->grab().toImage();
        // Keeping the proportions can make the picture smaller than its place in one direction.
        // Its middle is therefore taken from its own size, and on screen from the middle of the
        // place.
        const QImage picture = PictureLoader::shared().loadLocal(file).scaled(
            place.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QColor onScreen = shown.pixelColor(place.center());
        const QColor inFile = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        // A difference below 40 in each colour channel is let through, since the two images are
        // scaled and drawn by different routes and need not agree exactly.
        QVERIFY2(qAbs(onScreen.red() - inFile.red()) < 40 && qAbs(onScreen.green() - inFile.green()) < 40
                && qAbs(onScreen.blue() - inFile.blue()) < 40,
            qPrintable(onScreen.name() + u" vs "_s + inFile.name()));
        // Rows are opaque.
        QCOMPARE(view->renderer()->drawing(first).toImage().pixelColor(0, 0).alpha(), 255);
    }

    void rowSizesFollowTheDpiClass_data() { TestSupport::addDpiClassRows(); }
    void rowSizesFollowTheDpiClass()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        // Only 320 and 240 have sides of their own, 120 and 100; any other class gets 50.
        const int side = dpi == 320 ? 120 : dpi == 240 ? 100 : 50;
        start(TestSupport::testSettings(screen, density));
        // Makes sure the screen size and density of the data row really lead to the class that the
        // sizes below are chosen for.
        QCOMPARE(m_fixture->app().applicationDPI(), dpi);
        QCOMPARE(SymbolsItems::pictureWidth(dpi), side);
        QCOMPARE(AffItemRenderer::rowHeight(dpi), side);
        // 120 and 480 are not among the special classes and get 50. The larger class is not
        // rounded to the 320 one.
        QCOMPARE(SymbolsItems::pictureWidth(120), 50);
        QCOMPARE(AffItemRenderer::rowHeight(480), 50);

        CategoryView *categories = openCategories(u"newSymbol"_s);
        QListView *list = categories->categoryList();
        QRect row = list->visualRect(list->model()->index(0, 0));
        // The category icon stays at 64 by 64 in each class, unlike the pictures and row heights
        // checked further down.
        QCOMPARE(categories->renderer()->iconRect(row).size(), QSize(64, 64));
        QVERIFY(row.contains(categories->renderer()->iconRect(row)));
        checkRowsWithin(list);

        auto *symbols
            = openList<SymbolsView>(u"SymbolsView"_s, { { u"text"_s, m_fixture->app().dp.at(0).category } });
        list = symbols->symbolsList();
        row = list->visualRect(list->model()->index(0, 0));
        // The list is laid out with the same side that the static function reports, so the two
        // cannot drift apart unnoticed.
        QCOMPARE(symbols->renderer()->pictureRect(row).width(), side);
        QVERIFY(row.contains(symbols->renderer()->pictureRect(row)));
        checkRowsWithin(list);

        auto *affirmations
            = openList<Affirm>(u"Affirm"_s, { { u"text"_s, m_fixture->app().dp2.at(0).category } });
        list = affirmations->symbolsList();
        // In the affirmation list the side is the height of the row, as there is no picture to
        // measure.
        QCOMPARE(list->visualRect(list->model()->index(0, 0)).height(), side);
        checkRowsWithin(list);
    }

    void helpOpensPageTwoAndTheCategoriesHaveNone()
    {
        start();
        CategoryView *categories = openCategories(u"newSymbol"_s);
        // Looking for the button by its object name yields null when the screen has none. The
        // action area then holds the search button and nothing else.
        QVERIFY(!categories->findChild<QPushButton *>(u"helpBtn"_s));
        QCOMPARE(categories->actionContent(), QList<QWidget *> { categories->searchButton() });
        auto *affirmations
            = openList<Affirm>(u"Affirm"_s, { { u"text"_s, m_fixture->app().dp2.at(0).category } });
        TestSupport::tap(affirmations->helpButton());
        QCOMPARE(m_fixture->topName(), u"InfornationView1"_s);
        QCOMPARE(m_fixture->top()->data(), QVariant(QVariantMap { { u"page"_s, 2 } }));
    }

    void screens_data() { TestSupport::addDpiClassRows(240); }
    void screens()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        start(TestSupport::testSettings(screen, density));
        QCOMPARE(m_fixture->app().applicationDPI(), dpi);
        QWidget *window = m_fixture->app().window();
        // Puts the class into the picture's name, so that the data rows do not overwrite one
        // another's pictures.
        const QString suffix = u"-"_s + QString::number(dpi);

        CategoryView *categories = openCategories(u"newSymbol"_s);
        QVERIFY(onScreen(categories->searchInput()));
        QVERIFY(onScreen(categories->searchButton()));
        QVERIFY(onScreen(categories->backButton()));
        // On these wide screens the categories stand two to a row from the first layout on.
        QListView *list = categories->categoryList();
        const QRect first = list->visualRect(list->model()->index(0, 0));
        const QRect second = list->visualRect(list->model()->index(1, 0));
        // Equal tops with the second entry starting right of the first means they share a row.
        QCOMPARE(second.top(), first.top());
        QVERIFY(second.left() > first.right());
        checkRowsWithin(list);
        TestSupport::saveScreen(window, u"catalogue-categories"_s + suffix);

        TestSupport::tapRow(categories->categoryList(), 1);
        auto *symbols = qobject_cast<SymbolsView *>(m_fixture->top());
        QVERIFY(symbols);
        QVERIFY(onScreen(symbols->helpButton()));
        // The list is laid out after it shows; its scroll bar comes with the layout.
        QTRY_VERIFY(symbols->symbolsList()->verticalScrollBar()->isVisible());
        TestSupport::saveScreen(window, u"catalogue-symbols"_s + suffix);

        // This push goes straight to the navigator, so the short wait after it gives the screen
        // time to be laid out and painted before the picture is saved.
        m_fixture->navigator()->pushView(u"CategoryView"_s, QVariantMap { { u"tip"_s, u"newAff"_s } });
        QTest::qWait(10);
        TestSupport::saveScreen(window, u"catalogue-affirmation-categories"_s + suffix);
        // The short query with its space has to bring up enough affirmations to fill the list for
        // the picture.
        auto *affirmations = openList<Affirm>(u"Affirm"_s, { { u"search"_s, u"i "_s } });
        QVERIFY(affirmations->symbolsList()->model()->rowCount() > 5);
        TestSupport::saveScreen(window, u"catalogue-affirmations"_s + suffix);

        auto *fruitless = openList<SymbolsView>(u"SymbolsView"_s, { { u"search"_s, u"xyzzy"_s } });
        QVERIFY(fruitless->nothingFoundAlert());
        // The panel must fit inside the window even in the smallest class tried here.
        QVERIFY(window->rect().contains(fruitless->nothingFoundAlert()->panelBox()->geometry()));
        QTest::qWait(10);
        TestSupport::saveScreen(window, u"catalogue-nothing-found"_s + suffix);
    }

private:
    // Each screen test calls this first. The app has to be started before its navigator is used,
    // and the screens have to be registered before one is opened by name. The window is made
    // active last, because key presses and focus checks need an active window.
    void start(const Settings &settings = TestSupport::testSettings())
    {
        QVERIFY(m_fixture->start(settings));
        CatalogueScreens::registerAll(*m_fixture->navigator());
        m_fixture->standInForEditor();
        QVERIFY(m_fixture->activateWindow());
    }

    // The tip is the only data a category screen is opened with, and it is what the rebuilt screen
    // gets again after being covered.
    CategoryView *openCategories(const QString &tip)
    {
        return m_fixture->open<CategoryView>(u"CategoryView"_s, QVariantMap { { u"tip"_s, tip } }, 10);
    }

    // The name and the type must belong together: the name chooses the registered screen, while
    // the template argument says what it is handed back as.
    template<typename Screen> Screen *openList(const QString &name, const QVariantMap &query)
    {
        return m_fixture->open<Screen>(name, query, 10);
    }

    // Reads the display text from the model and not from what is painted, so rows scrolled out of
    // sight are included.
    static QStringList listed(QListView *list)
    {
        QStringList names;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            names.append(list->model()->index(row, 0).data().toString());
        return names;
    }

    // Repeats the search rule with plain QString calls on the catalogue as it is at the time of
    // the call, so ask only after any change to it. Missing parts join as empty text, just as in
    // the search.
    QStringList searchNames(const QString &query) const
    {
        QStringList names;
        for (const CatalogueSymbol &s : std::as_const(m_fixture->app().dp)) {
            if ((s.name + u' ' + s.desc + u' ' + s.tags).toLower().contains(query.toLower()))
                names.append(s.name);
        }
        return names;
    }

    static void checkRowsWithin(QListView *list)
    {
        // An empty list would pass the loop without a single check, so it is refused first.
        QVERIFY(list->model()->rowCount() > 0);
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QRect rect = list->visualRect(list->model()->index(row, 0));
            // Only the sides are checked, since rows further down may well lie below the visible
            // part. The right edge of a QRect is its last pixel: in a viewport 480 wide a full row
            // ends at 479.
            QVERIFY(rect.left() >= 0);
            QVERIFY(rect.right() < list->viewport()->width());
        }
    }

    bool onScreen(QWidget *control) const
    {
        // A control's own position is relative to its parent, so its corner is first mapped to the
        // window. One that is visible but reaches past an edge counts as not on screen.
        QWidget *window = m_fixture->app().window();
        return control->isVisible()
            && window->rect().contains(QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
    }

    // Each category of a shipped table with the icon of its first row, in the order of first rows.
    QList<QPair<QString, QString>> firstOfEachCategory(const QString &table)
    {
        // This text is put into the SELECT as an expression: the file column for symbols, and for
        // affirmations the constant '1.png' with its SQL quotes.
        const QString picture = table == u"symbols" ? u"file"_s : u"'1.png'"_s;
        // The inner query keeps a row only if its id is the lowest of its category: with A at 1, 2
        // and 5 and B at 3, rows 1 and 3 remain. A name in two runs would yield one row here but
        // two entries on the screen, so the comparison holds only while the tables keep categories
        // together.
        QSqlQuery query(u"SELECT category, category_id, "_s + picture + u" FROM "_s + table
                + u" t WHERE id = (SELECT MIN(id) FROM "_s + table
                + u" WHERE category = t.category) ORDER BY id"_s,
            AppFixture::mainDatabase());
        QList<QPair<QString, QString>> firsts;
        // The paths start with "en" because the tests that use them run the app in English, and
        // the app builds its icon paths from its language.
        while (query.next()) {
            firsts.append({ query.value(0).toString(),
                u"en/symbols/"_s + query.value(1).toString() + u'/' + query.value(2).toString() });
        }
        return firsts;
    }

    // Null outside the span from init() to cleanup(). The app and its screens are reached through
    // it, so a pointer to a screen must not be kept beyond the test that got it.
    std::unique_ptr<AppFixture> m_fixture;
};

// Supplies main(), which creates the application object and runs the slots. The moc output is
// included below because a Q_OBJECT class declared in a source file has no header from which it
// could be built separately.
QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
