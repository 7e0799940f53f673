/*
 * Runs an app's stores against real database files and checks that each change lands in memory and
 * in the table alike. A test calls a store, hands it the callback of an Answer, waits for the
 * outcome, then compares the store's rows with the same table read through a second connection by
 * tableRows(). To see a refused change, a test drops the table first, so that the next statement
 * on it fails. Each test gets its own fixture from init(), so no rows carry over.
 */
#include "platform/storage/AsyncConnection.h"
#include "platform/storage/StorageUrl.h"
#include "shell/Main.h"
#include "support/AppFixture.h"
#include "support/TestSupport.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The rows of a table as another program reads them, in the order of their ids.
QList<QVariantMap> tableRows(const QString &select, const QSqlDatabase &database = AppFixture::mainDatabase())
{
    // The maps are keyed by column name and compared whole, so a select must name the columns a
    // store's row has, no more and no fewer. The list is compared in order, which is why the
    // selects here end in ORDER BY id. A select that fails gives an empty list, as next() is then
    // false at once.
    QList<QVariantMap> rows;
    QSqlQuery query(select, database);
    while (query.next()) {
        QVariantMap row;
        for (int column = 0; column < query.record().count(); ++column)
            row.insert(query.record().fieldName(column), query.value(column));
        rows.append(row);
    }
    return rows;
}

// Waits for a store's answer; none when it never came.
class Answer final
{
public:
    // The callback holds its own share of the state, so an answer that comes after the test has
    // left its scope still writes to live memory.
    std::function<void(bool)> done()
    {
        return [state = m_state](bool ok) { *state = ok; };
    }
    // The result has three cases: true, false, and empty after the time limit. Comparing it with
    // true or false therefore also fails when no answer came. The state is never reset, so each
    // request needs an Answer of its own.
    std::optional<bool> wait() const
    {
        // qWaitFor() keeps the event loop running, which lets answers that arrive as events come
        // in while the test waits.
        if (!QTest::qWaitFor([state = m_state] { return state->has_value(); }))
            return std::nullopt;
        return *m_state;
    }

private:
    std::shared_ptr<std::optional<bool>> m_state = std::make_shared<std::optional<bool>>();
};

} // namespace

// The stores of the options row, the own texts and the own symbols: what they keep in memory and what the
// table holds go together, and a change the database refuses leaves memory as it was.
class StoresTest final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each data row, so both rows of the
    // background test start on a new app too.
    void init()
    {
        m_fixture = std::make_unique<AppFixture>();
        QVERIFY(m_fixture->start());
    }
    void cleanup() { m_fixture.reset(); }

    void ownTextsKeepMemoryAndTableTogether()
    {
        OwnTextsStore &texts = m_fixture->app().ownTexts();
        const auto table = [] { return tableRows(u"SELECT id, text FROM myaffirm ORDER BY id"_s); };
        Answer read;
        texts.read(&m_fixture->app(), read.done());
        QCOMPARE(read.wait(), true);
        // The comparison is with the table rather than with a fixed count, so the test holds
        // whether or not the table starts with rows.
        QCOMPARE(texts.rows(), table());

        Answer added;
        texts.add(u"I am enough"_s, &m_fixture->app(), added.done());
        QCOMPARE(added.wait(), true);
        // There is no read() between the add and this check: the store must have taken the new
        // row, with its id, into memory by itself.
        QCOMPARE(texts.rows(), table());
        QCOMPARE(texts.rows().last().value(u"text"_s), u"I am enough"_s);

        Answer removed;
        texts.remove(texts.rows().last().value(u"id"_s), &m_fixture->app(), removed.done());
        QCOMPARE(removed.wait(), true);
        QCOMPARE(texts.rows(), table());
    }

    void aRefusedChangeLeavesTheOwnTextsAsTheyWere()
    {
        OwnTextsStore &texts = m_fixture->app().ownTexts();
        Answer added;
        // This row makes sure that the list is not empty, since the removal below needs a last row
        // to take its id from.
        texts.add(u"Kept"_s, &m_fixture->app(), added.done());
        QCOMPARE(added.wait(), true);
        // A copy by value, which later changes to the store's own list do not touch.
        const QList<QVariantMap> before = texts.rows();
        // With the table gone, the add, the remove and the read that follow are all refused by the
        // database.
        QVERIFY(m_fixture->execute(u"DROP TABLE myaffirm"_s));

        Answer refused;
        texts.add(u"Lost"_s, &m_fixture->app(), refused.done());
        QCOMPARE(refused.wait(), false);
        QCOMPARE(texts.rows(), before);
        Answer notRemoved;
        // The id belongs to a row that memory still holds, so a store that dropped the row before
        // hearing from the database would be caught by the next comparison.
        texts.remove(before.last().value(u"id"_s), &m_fixture->app(), notRemoved.done());
        QCOMPARE(notRemoved.wait(), false);
        QCOMPARE(texts.rows(), before);
        Answer notRead;
        // A failed read must not pass for an empty table: the rows in memory stay.
        texts.read(&m_fixture->app(), notRead.done());
        QCOMPARE(notRead.wait(), false);
        QCOMPARE(texts.rows(), before);
    }

    void ownSymbolsKeepMemoryAndTableTogether()
    {
        OwnSymbolsStore &symbols = m_fixture->app().ownSymbols();
        const auto table = [] { return tableRows(u"SELECT id, source FROM usersymbols ORDER BY id"_s); };
        const QString kept = StorageUrl::fromRelativePath(u"mysymbols/mykept.png"_s);
        const QString twice = StorageUrl::fromRelativePath(u"mysymbols/mytwice.jpg"_s);
        // The same source goes in twice, around another one. Duplicates are rows of their own, so
        // three adds give three rows, and removing the doubled source later leaves 3 - 2 = 1.
        for (const QString &source : { twice, kept, twice }) {
            Answer added;
            symbols.add(source, &m_fixture->app(), added.done());
            QCOMPARE(added.wait(), true);
            QCOMPARE(symbols.rows(), table());
        }
        QCOMPARE(symbols.rows().size(), 3);

        // A delete takes every row of its source, and only those.
        Answer removed;
        symbols.removeSource(twice, &m_fixture->app(), removed.done());
        QCOMPARE(removed.wait(), true);
        QCOMPARE(symbols.rows(), table());
        QCOMPARE(symbols.rows().size(), 1);
        QCOMPARE(symbols.rows().first().value(u"source"_s).toString(), kept);

        Answer read;
        // Memory already holds the one row left. A read that appended instead of replacing would
        // make it two and differ from the table.
        symbols.read(&m_fixture->app(), read.done());
        QCOMPARE(read.wait(), true);
        QCOMPARE(symbols.rows(), table());
    }

    void aRefusedChangeLeavesTheOwnSymbolsAsTheyWere()
    {
        OwnSymbolsStore &symbols = m_fixture->app().ownSymbols();
        Answer added;
        symbols.add(StorageUrl::fromRelativePath(u"mysymbols/mykept.png"_s), &m_fixture->app(), added.done());
        QCOMPARE(added.wait(), true);
        const QList<QVariantMap> before = symbols.rows();
        QVERIFY(m_fixture->execute(u"DROP TABLE usersymbols"_s));

        Answer refused;
        symbols.add(
            StorageUrl::fromRelativePath(u"mysymbols/mylost.png"_s), &m_fixture->app(), refused.done());
        QCOMPARE(refused.wait(), false);
        QCOMPARE(symbols.rows(), before);
        Answer notRemoved;
        // Symbols are removed by source, not by id as the texts are, so the value comes from the
        // source column of the row added above.
        symbols.removeSource(
            before.last().value(u"source"_s).toString(), &m_fixture->app(), notRemoved.done());
        QCOMPARE(notRemoved.wait(), false);
        QCOMPARE(symbols.rows(), before);
        Answer notRead;
        symbols.read(&m_fixture->app(), notRead.done());
        QCOMPARE(notRead.wait(), false);
        QCOMPARE(symbols.rows(), before);
    }

    void recordsKeepMemoryAndTableTogether()
    {
        // The records sit in the user database, so the test goes on only once the app reports that
        // one ready.
        QTRY_VERIFY(m_fixture->app().userDatabaseReady());
        RecordsStore &records = m_fixture->app().records();
        const auto table = [] {
            return tableRows(u"SELECT id, name, url FROM records ORDER BY id"_s, AppFixture::userDatabase());
        };
        Answer added;
        records.add(u"Morning"_s, u"app-storage:/records/myVoice1.mp3"_s, &m_fixture->app(), added.done());
        QCOMPARE(added.wait(), true);
        Answer addedTwice;
        // The name holds both kinds of quote, which would end a string or a name if pasted into an
        // SQL statement. It has to come back unchanged.
        records.add(
            u"It's \"me\""_s, u"app-storage:/records/myVoice2.mp3"_s, &m_fixture->app(), addedTwice.done());
        QCOMPARE(addedTwice.wait(), true);
        QCOMPARE(records.rows(), table());
        QCOMPARE(records.rows().size(), 2);
        QCOMPARE(records.rows().last().value(u"name"_s), u"It's \"me\""_s);

        Answer read;
        records.read(&m_fixture->app(), read.done());
        QCOMPARE(read.wait(), true);
        QCOMPARE(records.rows(), table());

        Answer removed;
        // Removes the first record, "Morning", so the one with the quotes is left and the count
        // goes from 2 to 1.
        records.remove(records.rows().first().value(u"id"_s), &m_fixture->app(), removed.done());
        QCOMPARE(removed.wait(), true);
        QCOMPARE(records.rows(), table());
        QCOMPARE(records.rows().size(), 1);

        // A change the database refuses leaves memory as it was.
        QSqlQuery(u"DROP TABLE records"_s, AppFixture::userDatabase());
        // The table was dropped through the test's own connection, behind the store's back, so
        // memory still has its one row here and this copy can be taken after the drop.
        const QList<QVariantMap> before = records.rows();
        Answer refused;
        records.add(u"Lost"_s, u"app-storage:/records/myVoice3.mp3"_s, &m_fixture->app(), refused.done());
        QCOMPARE(refused.wait(), false);
        Answer notRead;
        records.read(&m_fixture->app(), notRead.done());
        QCOMPARE(notRead.wait(), false);
        QCOMPARE(records.rows(), before);
    }

    // Both rows start from picture en/bg/1.jpg and colour 0x123456, set in the test. The expected
    // values for table and memory are separate columns because the two may differ.
    void theBackgroundShowsAtOnceAndIsKeptInTheRow_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("value");
        // What the row holds afterwards, and what memory holds for this run.
        QTest::addColumn<QString>("rowImage");
        QTest::addColumn<QString>("rowColor");
        QTest::addColumn<QString>("shownImage");
        QTest::addColumn<QString>("shownColor");
        // Choosing a picture empties the colour in the table, while memory keeps 0x123456 for this
        // run.
        QTest::newRow("picture") << true << u"en/bg/3.jpg"_s << u"en/bg/3.jpg"_s << QString()
                                 << u"en/bg/3.jpg"_s << u"0x123456"_s;
        // Choosing a colour empties the picture in both places; the colour stays the text it was
        // given, "65280".
        QTest::newRow("colour") << false << u"65280"_s << QString() << u"65280"_s << QString() << u"65280"_s;
    }
    void theBackgroundShowsAtOnceAndIsKeptInTheRow()
    {
        QFETCH(bool, picture);
        QFETCH(QString, value);
        QFETCH(QString, rowImage);
        QFETCH(QString, rowColor);
        QFETCH(QString, shownImage);
        QFETCH(QString, shownColor);
        Main &app = m_fixture->app();
        // Both columns start filled, so that a column the setter should empty can be told from one
        // that was empty all along.
        QVERIFY(TestSupport::setOptions(
            app, { { u"bgimage"_s, u"en/bg/1.jpg"_s }, { u"bgcolor"_s, u"0x123456"_s } }));
        Answer written;
        if (picture)
            app.options().setBackgroundPicture(value, &app, written.done());
        else
            app.options().setBackgroundColor(value, &app, written.done());
        // Memory has it before the database answers.
        QCOMPARE(app.options().row().bgImage, shownImage);
        QCOMPARE(app.options().row().bgColor, shownColor);
        // The two checks on memory must stay ahead of this wait; after it they would no longer
        // show that the change was there at once.
        QCOMPARE(written.wait(), true);
        const QList<QVariantMap> row = tableRows(u"SELECT bgimage, bgcolor FROM options WHERE id = 1"_s);
        QCOMPARE(row.size(), 1);
        // toString() turns NULL into an empty string, and QString counts null and empty as equal,
        // so the test accepts either in an emptied column.
        QCOMPARE(row.first().value(u"bgimage"_s).toString(), rowImage);
        QCOMPARE(row.first().value(u"bgcolor"_s).toString(), rowColor);
    }

private:
    std::unique_ptr<AppFixture> m_fixture;
};

// The class has Q_OBJECT inside a .cpp file, so its generated moc code has to be included here,
// after the class is complete.
QTEST_MAIN(StoresTest)
#include "tst_stores.moc"
