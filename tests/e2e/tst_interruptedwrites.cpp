#include "editor/MyTextAreaMXML.h"
#include "platform/popups/PopUpContainer.h"
#include "platform/storage/AsyncConnection.h"
#include "platform/storage/Storage.h"
#include "shell/Main.h"
#include "support/TestSupport.h"
#include "templates/store/TemplateStore.h"
#include "templates/store/TemplateTable.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The own template that every second write saves over, and the elements of every board written.
const QString overwritten = u"Over01"_s;
constexpr int elementsPerBoard = 25;
// Big enough that a copy of the database takes many steps of the disk.
constexpr qint64 ballastBytes = 48 * 1024 * 1024;

QByteArray hashOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(&file);
    return hash.result().toHex();
}

// A connection of the test's own to an SQLite file, gone with the object.
class Database final
{
public:
    explicit Database(const QString &file) : m_name(u"check-"_s + QString::number(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_name);
        db.setDatabaseName(file);
        db.open();
    }
    ~Database() { QSqlDatabase::removeDatabase(m_name); }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name); }

    bool run(const QString &statement, const QVariantList &values = {}) const
    {
        QSqlQuery query(db());
        query.prepare(statement);
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (!query.exec())
            qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
        return query.isActive();
    }
    QList<QStringList> rows(const QString &select) const
    {
        QList<QStringList> rows;
        QSqlQuery query(select, db());
        while (query.next()) {
            QStringList values;
            for (int column = 0; column < query.record().count(); ++column)
                values.append(query.value(column).toString());
            rows.append(values);
        }
        return rows;
    }

private:
    static inline int s_count = 0;
    QString m_name;
};

// The texts the elements of the board of a generation carry, in board order.
QStringList boardTexts(int generation)
{
    QStringList texts;
    for (int i = 0; i < elementsPerBoard; ++i)
        texts.append(u"g%1 e%2"_s.arg(generation).arg(i));
    return texts;
}

// The child's part: writes one template after the other into the main database file until it is
// killed, the even generations over the template "Over01", the odd ones as new templates named
// "gen" and their number, and says on its output which generations were stored.
int writeTemplatesUntilKilled(const QString &file, int firstGeneration)
{
    AsyncConnection connection;
    TemplateStore store(connection);
    QObject receiver;
    QList<BoardElement *> board;
    for (int i = 0; i < elementsPerBoard; ++i)
        board.append(new MyTextAreaMXML);
    int generation = firstGeneration;
    std::function<void()> write;
    const auto done = [&](bool ok) {
        std::printf("%s %d\n", ok ? "stored" : "failed", generation);
        std::fflush(stdout);
        ++generation;
        QMetaObject::invokeMethod(&receiver, write, Qt::QueuedConnection);
    };
    write = [&] {
        const QStringList texts = boardTexts(generation);
        for (int i = 0; i < elementsPerBoard; ++i) {
            auto *text = static_cast<MyTextAreaMXML *>(board.at(i));
            text->setText(texts.at(i));
            text->setPos(i * 10, generation % 500);
            text->setSize(QSizeF(200, 40));
        }
        const QString name = u"gen%1"_s.arg(generation);
        const TemplateStore::Background background { QString(), QString::number(generation) };
        if (generation % 2 == 0)
            store.deleteTable(overwritten, name, board, background, &receiver, done);
        else
            store.createTable(
                { name, u"A board"_s, u"1 May 2030"_s, name }, board, background, &receiver, done);
    };
    connection.open(file, &receiver, [&](const SqlResult &opened) {
        if (!opened.ok) {
            std::printf("failed to open: %s\n", qPrintable(opened.error));
            QCoreApplication::exit(2);
            return;
        }
        write();
    });
    const int code = QCoreApplication::exec();
    qDeleteAll(board);
    return code;
}

// The state of the process pid as the system gives it: 'T' once it has stopped on a signal, 'Z'
// once it has ended; 0 when it is gone.
char stateOf(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    return end > 0 && line.size() > end + 2 ? line.at(end + 2) : 0;
}

// The sizes of the files in folder that the process pid has open, journals left out: among them
// the file a copy writes into before it takes its name, which may have no name of its own at all.
QList<qint64> filesOpenIn(qint64 pid, const QString &folder)
{
    QList<qint64> sizes;
    const QString fds = u"/proc/%1/fd"_s.arg(pid);
    for (const QString &fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = QFile::symLinkTarget(fds + u'/' + fd);
        if (target.startsWith(folder + u'/') && !target.endsWith(u"-journal"_s))
            sizes.append(QFileInfo(fds + u'/' + fd).size());
    }
    return sizes;
}

// Stops process again and again, a random moment apart, until caught() holds at a stop, and kills
// it there; false when it ended or half a minute went by first.
bool killWhen(QProcess &process, const std::function<bool()> &caught)
{
    const auto pid = pid_t(process.processId());
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000) {
        ::kill(pid, SIGSTOP);
        char state = 0;
        while ((state = stateOf(pid)) != 'T' && state != 'Z' && state != 0)
            QThread::usleep(50);
        if (state != 'T')
            return false;
        if (caught()) {
            process.kill();
            return true;
        }
        ::kill(pid, SIGCONT);
        QThread::usleep(QRandomGenerator::global()->bounded(50, 1000));
    }
    ::kill(pid, SIGCONT);
    return false;
}

} // namespace

// A process of the app cut off by a kill in the middle of a write: the first copy of a shipped
// database, and a template write. At the next start the storage holds the old state or the new one,
// whole, and opens; no half copy is ever taken for the database.
class TestInterruptedWrites final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }

    void aFirstCopyCutOffHalfwayIsMadeWholeAtTheNextStart_data()
    {
        QTest::addColumn<QString>("database");
        QTest::newRow("main database") << u"main"_s;
        QTest::newRow("user database") << u"user"_s;
    }
    void aFirstCopyCutOffHalfwayIsMadeWholeAtTheNextStart()
    {
        QFETCH(QString, database);
        const TestSupport::TemporaryStorage storage;
        const TestSupport::InstallCopy install;
        const QString shipped = install.file(u"db/"_s + database + u".db"_s);
        {
            // A shipped database large enough that its copy can be caught halfway.
            Database db(shipped);
            QVERIFY(db.run(u"CREATE TABLE ballast (bytes BLOB)"_s));
            QVERIFY(db.run(u"INSERT INTO ballast VALUES (zeroblob(?))"_s, { ballastBytes }));
        }
        const qint64 shippedSize = QFileInfo(shipped).size();
        QVERIFY(shippedSize > ballastBytes);
        const QString folder = storage.storageDir() + u"/db"_s;
        const QString working = folder + u'/' + database + u".db"_s;
        const auto copies = [&] {
            return QDir(folder).entryInfoList({ database + u".db.*"_s }, QDir::Files | QDir::Hidden);
        };

        QTemporaryDir home;
        QFile config(home.filePath(u"quentaro.ini"_s));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("[startup]\nsplash_minimum_ms=0\n[services]\nassets_url=http://127.0.0.1:9\n"
                     "gallery_url=http://127.0.0.1:9\nad_xml_url=http://127.0.0.1:9/xml/\n");
        config.close();
        QProcess app;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QUENTARO_CONFIG"_s, config.fileName());
        app.setProcessEnvironment(environment);
        app.start(QStringLiteral(QUENTARO_APP_BINARY), { u"--exit-when-ready"_s });
        QVERIFY(app.waitForStarted());
        // Killed once its copy is between a quarter and three quarters written.
        QVERIFY2(killWhen(app,
                     [&] {
                         const QList<qint64> sizes = filesOpenIn(app.processId(), folder);
                         return std::any_of(sizes.cbegin(), sizes.cend(), [shippedSize](qint64 size) {
                             return size > shippedSize / 4 && size < shippedSize * 3 / 4;
                         });
                     }),
            "the copy was never caught halfway");
        QVERIFY(app.waitForFinished());
        QCOMPARE(app.exitStatus(), QProcess::CrashExit);
        // Nothing under the database's own name, nor under any other.
        QVERIFY(!QFileInfo::exists(working));
        QCOMPARE(copies(), QFileInfoList());

        Main next(TestSupport::testSettings());
        QSignalSpy userOpened(&next, &Main::userDatabaseOpened);
        QVERIFY(TestSupport::startAndWait(next, 60000));
        QVERIFY(!userOpened.isEmpty() || userOpened.wait(60000));
        QVERIFY(!next.mainDatabaseFailed());
        QVERIFY(next.userDatabaseReady());
        QVERIFY(next.dp.size() >= 120);
        // Nothing was lost, so nothing is told; the copy is whole and the half one gone.
        QCOMPARE(PopUpContainer::openPopUps().size(), 0);
        QCOMPARE(hashOf(working), hashOf(shipped));
        QCOMPARE(copies(), QFileInfoList());
    }

    void aTemplateWriteKilledHalfwayLeavesTheOldOrTheNewWhole()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"main.db"_s);
        QVERIFY(QFile::copy(TestSupport::builtAssets() + u"/db/main.db"_s, file));
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
        // Everything but the templates the child writes stays as it was.
        QStringList untouched;
        // The tables before: those of the shipped database and the template written over.
        QStringList tables;
        {
            Database db(file);
            QVERIFY(
                db.run(u"INSERT INTO globalmaps (name, \"desc\", image, uid, global, date, bgimage, bgcolor) "
                       "VALUES ('gen0', 'A board', 'gen0', ?, 0, '1 May 2030', '', '0')"_s,
                    { overwritten }));
            QVERIFY(db.run(*TemplateTable::createStatement(overwritten)));
            for (const QString &text : boardTexts(0))
                QVERIFY(db.run(u"INSERT INTO `%1` (type, source) VALUES ('MyTextArea', ?)"_s.arg(overwritten),
                    { text }));
            untouched = everythingBut(db);
            for (const QStringList &table : db.rows(u"SELECT name FROM sqlite_master WHERE type = 'table'"_s))
                tables.append(table.first());
        }

        int nextGeneration = 1;
        QList<int> stored;
        QList<int> cutOff;
        for (int round = 0; round < 8; ++round) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                { u"--write-templates"_s, file, QString::number(nextGeneration) });
            QVERIFY(child.waitForStarted());
            const int writesBefore = 1 + int(QRandomGenerator::global()->bounded(4));
            int written = 0;
            int last = nextGeneration - 1;
            while (written < writesBefore) {
                QVERIFY2(child.waitForReadyRead(20000), child.readAllStandardError().constData());
                while (child.canReadLine()) {
                    const QList<QByteArray> line = child.readLine().trimmed().split(' ');
                    QCOMPARE(line.value(0), QByteArray("stored"));
                    last = line.value(1).toInt();
                    stored.append(last);
                    ++written;
                }
            }
            // Killed in the middle of one of the next writes, while it is changing the file: at the
            // first to the twentieth stop that finds it doing so.
            QVERIFY(killWhen(child,
                [&file, seen = 0, wanted = 1 + int(QRandomGenerator::global()->bounded(20))]() mutable {
                    return QFileInfo::exists(file + u"-journal"_s) && ++seen >= wanted;
                }));
            QVERIFY(child.waitForFinished());
            // What it stored before the kill and had still to say.
            for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
                if (line.startsWith("stored "))
                    stored.append(last = line.mid(7).toInt());
            }
            // The write that the kill cut off, stored or not.
            cutOff.append(last + 1);
            nextGeneration = last + 2;

            Database db(file);
            QCOMPARE(db.rows(u"PRAGMA integrity_check"_s), QList<QStringList> { { u"ok"_s } });
            QCOMPARE(everythingBut(db), untouched);
            checkTemplates(db, tables, stored, cutOff);
            if (QTest::currentTestFailed())
                return;
        }
        // And the app opens the database, checked, as it does at every start.
        AsyncConnection connection;
        std::optional<bool> opened;
        connection.openChecked(file, { u"globalmaps"_s, u"symbols"_s, u"affirm"_s, u"options"_s }, this,
            [&opened](const SqlResult &result) { opened = result.ok; });
        QTRY_VERIFY(opened.has_value());
        QVERIFY(*opened);
    }

private:
    // Every row of every table of db but the templates the child writes: the header rows of own
    // templates and the tables they name.
    static QStringList everythingBut(const Database &db)
    {
        QStringList lines;
        const QList<QStringList> ready = db.rows(u"SELECT uid FROM globalmaps WHERE global = 1"_s);
        for (const QStringList &table :
            db.rows(u"SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"_s)) {
            const QString name = table.first();
            // The counters of the keys go on with every insert.
            if (name == u"sqlite_sequence" || (TemplateTable::isValidName(name) && !ready.contains(table)))
                continue;
            const QString select = name == u"globalmaps"
                ? u"SELECT * FROM globalmaps WHERE global = 1 ORDER BY id"_s
                : u"SELECT * FROM `%1` ORDER BY rowid"_s.arg(name);
            for (const QStringList &row : db.rows(select))
                lines.append(name + u": "_s + row.join(u" | "_s));
        }
        return lines;
    }

    // Each own template whole: the one written over holds the board of one generation, its header
    // telling the same; every new template has its table with its board, and every table that was
    // not there before (shipped) its header;
    // and each is one that was said to be stored, or the one a kill cut off.
    static void checkTemplates(
        const Database &db, const QStringList &shipped, const QList<int> &stored, const QList<int> &cutOff)
    {
        const auto sourcesOf = [&db](const QString &uid) {
            QStringList sources;
            for (const QStringList &row : db.rows(u"SELECT source FROM `%1` ORDER BY id"_s.arg(uid)))
                sources.append(row.first());
            return sources;
        };
        const QList<QStringList> over
            = db.rows(u"SELECT image, bgcolor FROM globalmaps WHERE uid = '%1'"_s.arg(overwritten));
        QCOMPARE(over.size(), 1);
        const int shown = over.first().first().mid(3).toInt();
        QCOMPARE(over.first().last(), QString::number(shown));
        QCOMPARE(sourcesOf(overwritten), boardTexts(shown));
        int lastStoredEven = 0;
        for (int generation : stored) {
            if (generation % 2 == 0)
                lastStoredEven = qMax(lastStoredEven, generation);
        }
        QVERIFY2(shown == lastStoredEven || (shown > lastStoredEven && cutOff.contains(shown)),
            qPrintable(u"the template holds the board of generation %1"_s.arg(shown)));

        QSet<QString> headers;
        for (const QStringList &row : db.rows(
                 u"SELECT name, uid FROM globalmaps WHERE global = 0 AND uid <> '%1'"_s.arg(overwritten))) {
            const int generation = row.first().mid(3).toInt();
            QVERIFY2(stored.contains(generation) || cutOff.contains(generation), qPrintable(row.first()));
            QCOMPARE(sourcesOf(row.last()), boardTexts(generation));
            headers.insert(row.last());
        }
        for (int generation : stored) {
            if (generation % 2 == 1)
                QCOMPARE(
                    db.rows(u"SELECT 1 FROM globalmaps WHERE name = 'gen%1'"_s.arg(generation)).size(), 1);
        }
        for (const QStringList &table : db.rows(u"SELECT name FROM sqlite_master WHERE type = 'table'"_s)) {
            const QString name = table.first();
            QVERIFY2(shipped.contains(name) || headers.contains(name),
                qPrintable(u"a table without its header: "_s + name));
        }
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--write-templates") == 0)
        return writeTemplatesUntilKilled(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestInterruptedWrites test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_interruptedwrites.moc"
