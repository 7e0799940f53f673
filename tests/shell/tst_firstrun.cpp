#include "support/TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The real app, started as a new user would start it, twice.
class TestFirstRun final : public QObject
{
    Q_OBJECT

private slots:
    void aNewUsersFirstAndSecondStart()
    {
        QTemporaryDir home;
        QFile config(home.filePath(u"quentaro.ini"_s));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("[startup]\nsplash_minimum_ms=0\n"
                     "[services]\nassets_url=http://127.0.0.1:9\ngallery_url=http://127.0.0.1:9\n"
                     "ad_xml_url=http://127.0.0.1:9/xml/\n");
        config.close();
        const QString data = home.filePath(u"data"_s);
        const QString storage = data + u"/quentaro"_s;

        QVERIFY(runApp(home.path(), data));
        QVERIFY(QFile::exists(storage + u"/db/main.db"_s));
        QVERIFY(QFile::exists(storage + u"/db/user.db"_s));

        QVERIFY(execute(storage + u"/db/main.db"_s,
            u"INSERT INTO usersymbols (source) VALUES ('app-storage:/mysymbols/myX.png')"_s));
        QVERIFY(execute(storage + u"/db/user.db"_s,
            u"INSERT INTO records (name, url) VALUES ('Hi', 'app-storage:/records/myVoice1.mp3')"_s));

        QVERIFY(runApp(home.path(), data));
        QCOMPARE(count(storage + u"/db/main.db"_s, u"usersymbols"_s), 1);
        QCOMPARE(count(storage + u"/db/user.db"_s, u"records"_s), 1);
    }

private:
    bool runApp(const QString &home, const QString &data)
    {
        QProcess app;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"XDG_DATA_HOME"_s, data);
        environment.insert(u"QUENTARO_CONFIG"_s, home + u"/quentaro.ini"_s);
        environment.remove(u"QUENTARO_ASSETS"_s);
        app.setProcessEnvironment(environment);
        app.start(QStringLiteral(QUENTARO_APP_BINARY), { u"--exit-when-ready"_s });
        if (!app.waitForFinished(60000))
            return false;
        const QByteArray output = app.readAllStandardOutput();
        return app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0 && output.startsWith("ready ");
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
