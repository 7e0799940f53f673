#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// What one run of the app gave.
struct Run
{
    bool finished = false;
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
    // Started, showed its main menu and left as asked.
    bool ready() const { return finished && exitCode == 0 && output.startsWith("ready "); }
};

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A configuration that keeps the app on this machine, with more lines of its own.
void writeConfig(const QString &home, const QByteArray &more = QByteArray())
{
    writeFile(home + u"/quentaro.ini"_s,
        "[startup]\nsplash_minimum_ms=0\n"
        "[services]\nassets_url=http://127.0.0.1:9\ngallery_url=http://127.0.0.1:9\n"
        "ad_xml_url=http://127.0.0.1:9/xml/\n"
            + more);
}

} // namespace

// The real app, started as a user would start it: twice on a new storage, and on install folders
// and settings that cannot serve it.
class TestFirstRun final : public QObject
{
    Q_OBJECT

private slots:
    void aNewUsersFirstAndSecondStart()
    {
        QTemporaryDir home;
        writeConfig(home.path());
        const QString data = home.filePath(u"data"_s);
        const QString storage = data + u"/quentaro"_s;

        QVERIFY(runApp(home.path(), data).ready());
        QVERIFY(QFile::exists(storage + u"/db/main.db"_s));
        QVERIFY(QFile::exists(storage + u"/db/user.db"_s));

        QVERIFY(execute(storage + u"/db/main.db"_s,
            u"INSERT INTO usersymbols (source) VALUES ('app-storage:/mysymbols/myX.png')"_s));
        QVERIFY(execute(storage + u"/db/user.db"_s,
            u"INSERT INTO records (name, url) VALUES ('Hi', 'app-storage:/records/myVoice1.mp3')"_s));

        QVERIFY(runApp(home.path(), data).ready());
        QCOMPARE(count(storage + u"/db/main.db"_s, u"usersymbols"_s), 1);
        QCOMPARE(count(storage + u"/db/user.db"_s, u"records"_s), 1);
    }

    // A start needs neither the sound nor the network module: the app shows its menu without them,
    // and does not even look for them.
    void startsWithoutLoadingItsModules()
    {
        QTemporaryDir home;
        writeConfig(home.path());
        const QString empty = home.filePath(u"no-modules"_s);
        QVERIFY(QDir().mkpath(empty));
        const Run run = runApp(home.path(), home.filePath(u"data"_s), QString(), empty);
        QVERIFY2(run.ready(), run.errors.constData());
        QVERIFY2(!run.errors.contains("module"), run.errors.constData());
    }

    // Without its texts the app would show raw keys and look for the user's databases under wrong
    // names; it says why on stderr and does not start.
    void refusesToStartWithoutItsTexts_data()
    {
        QTest::addColumn<QString>("install");
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty install folder") << u"empty"_s << QByteArray() << u"en/strings.properties"_s;
        QTest::newRow("no texts") << u"no texts"_s << QByteArray() << u"en/strings.properties"_s;
        QTest::newRow("texts without the database names")
            << u"texts without keys"_s << QByteArray() << u"DB_MAIN_PATH"_s;
        QTest::newRow("no shipped database") << u"no database"_s << QByteArray() << u"db/main.db"_s;
        QTest::newRow("a locale without a folder")
            << u"whole"_s << QByteArray("[edition]\nlocale=de\n") << u"de/strings.properties"_s;
    }
    void refusesToStartWithoutItsTexts()
    {
        QFETCH(QString, install);
        QFETCH(QByteArray, config);
        QFETCH(QString, reason);
        QTemporaryDir home;
        writeConfig(home.path(), config);
        const QString assets = home.filePath(u"assets"_s);
        if (install == u"empty") {
            QVERIFY(QDir().mkpath(assets));
        } else {
            const TestSupport::InstallCopy copy(assets);
            if (install == u"no texts")
                QVERIFY(QFile::remove(copy.file(u"en/strings.properties"_s)));
            else if (install == u"texts without keys")
                writeFile(copy.file(u"en/strings.properties"_s), "# nothing here\n");
            else if (install == u"no database")
                QVERIFY(QFile::remove(copy.file(u"db/main.db"_s)));
        }
        const QString data = home.filePath(u"data"_s);

        const Run run = runApp(home.path(), data, assets);
        QVERIFY(run.finished);
        QVERIFY(run.exitCode != 0);
        QVERIFY(!run.output.startsWith("ready "));
        QVERIFY2(QString::fromLocal8Bit(run.errors).contains(reason), run.errors.constData());
        QVERIFY2(run.errors.contains("cannot start"), run.errors.constData());
        // A start that did not happen made no databases.
        QVERIFY(!QFileInfo::exists(data + u"/quentaro/db"_s));
    }

    // A language is a folder of the install folder and nothing else: one that would lead out of it
    // is refused with a warning, and the default language is used.
    void aLocaleThatLeavesTheInstallFolderIsRefused()
    {
        QTemporaryDir home;
        writeConfig(home.path(), "[edition]\nlocale=../../x\n");
        const QString assets = home.filePath(u"a/b/assets"_s);
        const TestSupport::InstallCopy copy(assets);
        // Where "../../x" leads from the install folder: texts that name other database files.
        writeFile(home.filePath(u"a/x/strings.properties"_s),
            "DB_MAIN_PATH=db/elsewhere.db\nDB_USER_PATH=db/elsewhere.db\n");
        const QString data = home.filePath(u"data"_s);

        const Run run = runApp(home.path(), data, assets);
        QVERIFY2(run.ready(), run.errors.constData());
        QVERIFY2(run.errors.contains("edition/locale=../../x is refused"), run.errors.constData());
        QVERIFY(QFile::exists(data + u"/quentaro/db/main.db"_s));
        QVERIFY(!QFile::exists(data + u"/quentaro/db/elsewhere.db"_s));
    }

private:
    // Runs the app on the configuration in home and the storage in data; on the install folder
    // assets when given, else on the one beside it; with its modules looked for in modules when
    // given.
    Run runApp(const QString &home, const QString &data, const QString &assets = QString(),
        const QString &modules = QString())
    {
        QProcess app;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"XDG_DATA_HOME"_s, data);
        environment.insert(u"QUENTARO_CONFIG"_s, home + u"/quentaro.ini"_s);
        if (!modules.isEmpty())
            environment.insert(u"QUENTARO_MODULES"_s, modules);
        if (assets.isEmpty())
            environment.remove(u"QUENTARO_ASSETS"_s);
        else
            environment.insert(u"QUENTARO_ASSETS"_s, assets);
        app.setProcessEnvironment(environment);
        app.start(QStringLiteral(QUENTARO_APP_BINARY), { u"--exit-when-ready"_s });
        Run run;
        run.finished = app.waitForFinished(60000) && app.exitStatus() == QProcess::NormalExit;
        run.exitCode = app.exitCode();
        run.output = app.readAllStandardOutput();
        run.errors = app.readAllStandardError();
        return run;
    }

    bool execute(const QString &file, const QString &statement)
    {
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"check"_s);
            db.setDatabaseName(file);
            ok = db.open() && QSqlQuery(db).exec(statement);
            db.close();
        }
        QSqlDatabase::removeDatabase(u"check"_s);
        return ok;
    }

    int count(const QString &file, const QString &table)
    {
        int rows = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"count"_s);
            db.setDatabaseName(file);
            if (db.open()) {
                QSqlQuery query(db);
                if (query.exec(u"SELECT count(*) FROM "_s + table) && query.next())
                    rows = query.value(0).toInt();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(u"count"_s);
        return rows;
    }
};

QTEST_GUILESS_MAIN(TestFirstRun)
#include "tst_firstrun.moc"
