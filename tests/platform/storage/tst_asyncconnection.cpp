/*
 * Gives statements to an AsyncConnection on SQLite files in a temporary folder and checks the
 * results that come back to its handlers. Statements are queued without blocking, and a Waiter
 * runs the event loop until the one result it stands for has arrived. As statements run in the
 * order given, waiting for the last also covers those before it, so many set-up statements have no
 * handler. Transactions change that order: statements given from outside are held until the
 * transaction has ended.
 */
#include "platform/storage/AsyncConnection.h"
#include "support/SqliteDamage.h"

#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Waits for one result of conn delivered to the handler it returns.
struct Waiter
{
    // Stays true once set, so each awaited statement needs a Waiter of its own; a reused one would
    // return at once with the older result.
    bool done = false;
    SqlResult result;
    // The handler keeps a pointer to this Waiter, which must stay in place until the result has
    // been delivered.
    AsyncConnection::Handler handler()
    {
        return [this](const SqlResult &r) {
            result = r;
            done = true;
        };
    }
    bool wait(int ms = 5000)
    {
        // Runs the event loop, without which no result could be delivered to this thread. A result
        // that came during an earlier wait is not lost: the condition is then true at once.
        return QTest::qWaitFor([this] { return done; }, ms);
    }
};

} // namespace

class TestAsyncConnection final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_file = m_dir->filePath(u"test.db"_s);
        m_conn = std::make_unique<AsyncConnection>();
        Waiter opened;
        m_conn->open(m_file, this, opened.handler());
        QVERIFY(opened.wait());
        QVERIFY(opened.result.ok);
        QVERIFY(m_conn->isOpen());
    }
    void cleanup()
    {
        // The connection holds the file open, so it goes before the folder.
        m_conn.reset();
        m_dir.reset();
    }

    void statementsRunInOrderWithBoundValues()
    {
        m_conn->execute(u"CREATE TABLE notes (id INTEGER PRIMARY KEY AUTOINCREMENT, text TEXT)"_s);
        // Pasted into the statement, the first text would break its quoting and the third would
        // end it and drop the table. As bound values they must come back unchanged.
        const QStringList texts { u"It's mine"_s, u"\"quoted\""_s, u"x'); DROP TABLE notes; --"_s,
            u"ünïcødé"_s };
        QList<qlonglong> ids;
        for (const QString &text : texts) {
            // These handlers are not waited for one by one: ids is complete once the SELECT given
            // after them has answered.
            m_conn->execute(u"INSERT INTO notes (text) VALUES (?)"_s, { text }, this,
                [&ids](const SqlResult &r) { ids.append(r.lastInsertId.toLongLong()); });
        }
        Waiter listed;
        m_conn->execute(u"SELECT id, text FROM notes ORDER BY id"_s, {}, this, listed.handler());
        QVERIFY(listed.wait());
        QVERIFY(listed.result.ok);
        QCOMPARE(ids, (QList<qlonglong> { 1, 2, 3, 4 }));
        QCOMPARE(listed.result.rows.size(), texts.size());
        for (int i = 0; i < texts.size(); ++i) {
            QCOMPARE(listed.result.rows.at(i).value(u"text"_s).toString(), texts.at(i));
            QCOMPARE(listed.result.rows.at(i).value(u"id"_s).toInt(), i + 1);
        }
    }

    void errorsComeBackAsResults()
    {
        Waiter failed;
        m_conn->execute(u"SELECT * FROM missing_table"_s, {}, this, failed.handler());
        QVERIFY(failed.wait());
        QVERIFY(!failed.result.ok);
        QVERIFY(!failed.result.error.isEmpty());

        // The connection goes on working after a failure.
        Waiter next;
        m_conn->execute(u"SELECT 41 + 1 AS answer"_s, {}, this, next.handler());
        QVERIFY(next.wait());
        QVERIFY(next.result.ok);
        QCOMPARE(next.result.rows.value(0).value(u"answer"_s).toInt(), 42);
    }

    void updatesReportTheRowsTheyChanged()
    {
        m_conn->execute(u"CREATE TABLE t (v TEXT)"_s);
        m_conn->execute(u"INSERT INTO t VALUES ('a'), ('a'), ('b')"_s);
        Waiter changed;
        m_conn->execute(u"UPDATE t SET v = ? WHERE v = ?"_s, { u"c"_s, u"a"_s }, this, changed.handler());
        QVERIFY(changed.wait());
        // Values are bound in the order of the question marks: both rows holding 'a' become 'c'
        // and 'b' stays, so 2 of 3 rows change. Bound the other way round, none would match.
        QCOMPARE(changed.result.rowsAffected, 2);
        QVERIFY(changed.result.rows.isEmpty());
    }

    void aGoneReceiverGetsNothing()
    {
        int calls = 0;
        auto *receiver = new QObject;
        m_conn->execute(u"SELECT 1"_s, {}, receiver, [&calls](const SqlResult &) { ++calls; });
        // The event loop has not run since the statement was given, so its result is still
        // undelivered when the receiver goes. The second statement's answer shows that the first
        // one's turn has passed.
        delete receiver;
        Waiter after;
        m_conn->execute(u"SELECT 2"_s, {}, this, after.handler());
        QVERIFY(after.wait());
        QCOMPARE(calls, 0);
    }

    void tellsWhetherAStatementStillRuns()
    {
        QVERIFY(!m_conn->isRunning());
        // A statement without a handler, as the template writer starts its table creation.
        m_conn->execute(u"CREATE TABLE polled (id INTEGER)"_s);
        // Must hold as soon as execute() returns, before the event loop has run.
        QVERIFY(m_conn->isRunning());
        QVERIFY(QTest::qWaitFor([this] { return !m_conn->isRunning(); }, 5000));
        Waiter exists;
        m_conn->execute(
            u"SELECT name FROM sqlite_master WHERE name = 'polled'"_s, {}, this, exists.handler());
        QVERIFY(exists.wait());
        QCOMPARE(exists.result.rows.size(), 1);
    }

    void resultsArriveOnTheInterfaceThread()
    {
        Waiter result;
        QThread *threadOfHandler = nullptr;
        m_conn->execute(u"SELECT 1"_s, {}, this, [&](const SqlResult &r) {
            threadOfHandler = QThread::currentThread();
            // Called last, so that the thread is already noted when wait() sees the result.
            result.handler()(r);
        });
        QVERIFY(result.wait());
        QCOMPARE(threadOfHandler, QThread::currentThread());
    }

    void closingFinishesWhatWasGiven()
    {
        m_conn->execute(u"CREATE TABLE kept (v INTEGER)"_s);
        for (int i = 0; i < 50; ++i)
            m_conn->execute(u"INSERT INTO kept VALUES (?)"_s, { i });
        // Destroyed with up to 51 statements still queued. The destructor must finish them before
        // it returns, as the file is read right afterwards.
        m_conn.reset();

        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"check"_s);
        db.setDatabaseName(m_file);
        QVERIFY(db.open());
        {
            QSqlQuery count(u"SELECT count(*) FROM kept"_s, db);
            QVERIFY(count.next());
            QCOMPARE(count.value(0).toInt(), 50);
        }
        db.close();
        // removeDatabase() needs every handle and query of the connection gone: the query ended
        // with its block, and this assignment lets go of the last handle.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"check"_s);
    }

    void aFileThatIsNoDatabaseFailsToOpen()
    {
        const QString garbage = m_dir->filePath(u"garbage.db"_s);
        QFile file(garbage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Not an SQLite header. SQLite does not read a file's content when it merely opens it, so
        // open() has to touch the content to report this failure.
        file.write(QByteArray(4096, 'x'));
        file.close();
        AsyncConnection conn;
        Waiter opened;
        conn.open(garbage, this, opened.handler());
        QVERIFY(opened.wait());
        QVERIFY(!opened.result.ok);
        QVERIFY(!conn.isOpen());
        Waiter statement;
        // A statement on a connection that failed to open must still be answered, or its caller
        // would wait for ever.
        conn.execute(u"SELECT 1"_s, {}, this, statement.handler());
        QVERIFY(statement.wait());
        QVERIFY(!statement.result.ok);
    }

    // A damaged page in the middle of a table: the read breaks off there, and the statement fails
    // as a whole rather than handing over the rows read before the damage as if they were all.
    void aReadThatBreaksOffHalfwayFails()
    {
        const QString file = m_dir->filePath(u"damaged.db"_s);
        constexpr int rowCount = 2000;
        {
            // The writer's block ends before the damage is done, so that its rows are in the file
            // and its connection is closed.
            AsyncConnection writer;
            Waiter opened;
            writer.open(file, this, opened.handler());
            QVERIFY(opened.wait() && opened.result.ok);
            writer.execute(u"CREATE TABLE big (id INTEGER PRIMARY KEY, text TEXT)"_s);
            // One transaction around all the rows spares a commit to disk for each of them.
            writer.execute(u"BEGIN"_s);
            for (int i = 1; i <= rowCount; ++i)
                writer.execute(
                    u"INSERT INTO big (id, text) VALUES (?, ?)"_s, { i, QString(200, QChar(u'a' + i % 26)) });
            Waiter committed;
            writer.execute(u"COMMIT"_s, {}, this, committed.handler());
            // Two thousand statements before it: on a build with the sanitizers, on a busy machine,
            // far more than the usual wait.
            QVERIFY(committed.wait(60000) && committed.result.ok);
        }
        QVERIFY(SqliteDamage::damageMiddleOfTable(file, u"big"_s) > 0);

        AsyncConnection conn;
        Waiter opened;
        conn.open(file, this, opened.handler());
        QVERIFY(opened.wait());
        QVERIFY(opened.result.ok);
        // The pages before the damage still read.
        Waiter first;
        // A lookup by the integer primary key goes straight down to the first leaf page and does
        // not touch the middle of the table. The SELECT without a condition further down has to
        // read every leaf and so meets the damage.
        conn.execute(u"SELECT text FROM big WHERE id = 1"_s, {}, this, first.handler());
        QVERIFY(first.wait());
        QVERIFY(first.result.ok);
        QCOMPARE(first.result.rows.size(), 1);

        Waiter whole;
        conn.execute(u"SELECT * FROM big"_s, {}, this, whole.handler());
        QVERIFY(whole.wait());
        QVERIFY2(
            !whole.result.ok, qPrintable(u"%1 of %2 rows"_s.arg(whole.result.rows.size()).arg(rowCount)));
        QVERIFY(!whole.result.error.isEmpty());
        QVERIFY(whole.result.rows.isEmpty());
    }

    // A transaction's work is kept whole or not at all, and no one else's statement is committed or
    // rolled back with it: those wait until it has ended.
    void othersWaitForATransactionAndKeepTheirWork_data()
    {
        QTest::addColumn<bool>("commit");
        QTest::newRow("committed") << true;
        QTest::newRow("rolled back") << false;
    }
    void othersWaitForATransactionAndKeepTheirWork()
    {
        QFETCH(bool, commit);
        Waiter created;
        m_conn->execute(u"CREATE TABLE t (v TEXT)"_s, {}, this, created.handler());
        QVERIFY(created.wait());
        QObject owner;
        Waiter begun;
        m_conn->beginTransaction(&owner, begun.handler());
        // True before BEGIN has been answered, so the statement given next is already held back.
        QVERIFY(m_conn->inTransaction());
        Waiter other;
        m_conn->execute(u"INSERT INTO t VALUES ('other')"_s, {}, this, other.handler());
        QVERIFY(begun.wait());
        QVERIFY(begun.result.ok);
        Waiter own;
        m_conn->executeInTransaction(u"INSERT INTO t VALUES ('own')"_s, {}, own.handler());
        QVERIFY(own.wait());
        // The outside statement was given first, yet the transaction's own one has overtaken it.
        QVERIFY(!other.done);
        QVERIFY(m_conn->isRunning());
        Waiter ended;
        m_conn->endTransaction(commit, ended.handler());
        QVERIFY(ended.wait());
        QVERIFY(ended.result.ok);
        QVERIFY(other.wait());
        QVERIFY(other.result.ok);
        Waiter read;
        m_conn->execute(u"SELECT v FROM t ORDER BY rowid"_s, {}, this, read.handler());
        QVERIFY(read.wait());
        QStringList values;
        for (const QVariantMap &row : read.result.rows)
            values.append(row.value(u"v"_s).toString());
        // Committed, 'own' takes the first rowid and 'other' the second, the reverse of the order
        // they were given in. Rolled back, 'other' stands alone.
        QCOMPARE(values, commit ? QStringList({ u"own"_s, u"other"_s }) : QStringList { u"other"_s });
    }

    void aTransactionWhoseOwnerGoesIsRolledBack()
    {
        Waiter created;
        m_conn->execute(u"CREATE TABLE t (v TEXT)"_s, {}, this, created.handler());
        QVERIFY(created.wait());
        auto owner = std::make_unique<QObject>();
        Waiter begun;
        m_conn->beginTransaction(owner.get(), begun.handler());
        QVERIFY(begun.wait());
        Waiter own;
        m_conn->executeInTransaction(u"INSERT INTO t VALUES ('own')"_s, {}, own.handler());
        QVERIFY(own.wait());
        // A second transaction waits for the first.
        QObject second;
        Waiter secondBegun;
        m_conn->beginTransaction(&second, secondBegun.handler());
        QTest::qWait(50);
        QVERIFY(!secondBegun.done);
        // Nobody calls endTransaction() for the first transaction: the end of its owner must roll
        // it back and let the second begin.
        owner.reset();
        QVERIFY(secondBegun.wait());
        QVERIFY(secondBegun.result.ok);
        Waiter ended;
        // Committed on purpose: had the first owner's row slipped into this transaction, it would
        // now be kept and the count below would be 1 instead of 0.
        m_conn->endTransaction(true, ended.handler());
        QVERIFY(ended.wait());
        Waiter read;
        m_conn->execute(u"SELECT count(*) AS n FROM t"_s, {}, this, read.handler());
        QVERIFY(read.wait());
        QCOMPARE(read.result.rows.value(0).value(u"n"_s).toInt(), 0);
        QVERIFY(!m_conn->inTransaction());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
    std::unique_ptr<AsyncConnection> m_conn;
};

QTEST_GUILESS_MAIN(TestAsyncConnection)
#include "tst_asyncconnection.moc"
