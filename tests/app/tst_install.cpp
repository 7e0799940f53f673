#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QList<int> iconSizes = { 16, 22, 24, 32, 48, 64, 128, 256, 512 };

bool execute(const QString &file, const QString &statement, int *count = nullptr)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"install"_s);
        db.setDatabaseName(file);
        QSqlQuery query(db);
        ok = db.open() && query.exec(statement);
        if (ok && count)
            *count = query.next() ? query.value(0).toInt() : -1;
        db.close();
    }
    QSqlDatabase::removeDatabase(u"install"_s);
    return ok;
}

// Every file below folder, as paths relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    return files;
}

} // namespace

// The app as a user's system installs it: "cmake --install" into a prefix, then started from there
// as the desktop starts it, with nothing of the build around.
class TestInstall final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_prefix = m_root.filePath(u"prefix"_s);
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(QUENTARO_CMAKE),
            { u"--install"_s, QStringLiteral(QUENTARO_BUILD_DIR), u"--prefix"_s, m_prefix, u"--strip"_s });
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
            install.readAll().constData());
    }

    void everythingLiesInTheUsualPlaces()
    {
        QCOMPARE(QDir(m_prefix).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList({ u"bin"_s, u"lib"_s, u"share"_s }));
        QCOMPARE(QDir(m_prefix + u"/bin"_s).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList({ u"quentaro"_s }));
        QVERIFY(QFileInfo(m_prefix + u"/bin/quentaro"_s).isExecutable());
        // The app's library, which the executable loads, and the modules the app loads when it first
        // plays a sound or sends a request.
        QCOMPARE(QDir(m_prefix + u"/lib/quentaro"_s).entryList(QDir::Files),
            QStringList(
                { u"libquentaro_main.so"_s, u"libquentaro_network.so"_s, u"libquentaro_sound.so"_s }));
        QCOMPARE(QDir(m_prefix + u"/share"_s).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList({ u"applications"_s, u"icons"_s, u"quentaro"_s }));
        // The install folder holds what the build made, file for file.
        const QString built = QStringLiteral(QUENTARO_BUILD_DIR) + u"/assets"_s;
        QStringList installed = filesBelow(m_prefix + u"/share/quentaro"_s);
        QStringList expected = filesBelow(built);
        installed.sort();
        expected.sort();
        QCOMPARE(installed, expected);
        QVERIFY(expected.contains(u"en/strings.properties"_s));
        QVERIFY(expected.contains(u"db/main.db"_s));
    }

    void theLauncherEntryStartsTheAppWithItsIcon()
    {
        QFile entry(m_prefix + u"/share/applications/quentaro.desktop"_s);
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
        QCOMPARE(lines.first(), u"[Desktop Entry]"_s);
        for (const QString &line : { u"Type=Application"_s, u"Name=Quentaro"_s, u"Exec=quentaro"_s,
                 u"Icon=quentaro"_s, u"Terminal=false"_s })
            QVERIFY2(lines.contains(line), qPrintable(line));
        const QString validator = QStandardPaths::findExecutable(u"desktop-file-validate"_s);
        if (!validator.isEmpty()) {
            QProcess validate;
            validate.setProcessChannelMode(QProcess::MergedChannels);
            validate.start(validator, { entry.fileName() });
            QVERIFY(validate.waitForFinished(30000));
            QVERIFY2(validate.exitCode() == 0, validate.readAll().constData());
        }
    }

    void theIconComesInEverySizeOfTheTheme()
    {
        for (const int size : iconSizes) {
            const QString file = u"%1/share/icons/hicolor/%2x%2/apps/quentaro.png"_s.arg(m_prefix).arg(size);
            const QImage icon(file);
            QVERIFY2(!icon.isNull(), qPrintable(file));
            QCOMPARE(icon.size(), QSize(size, size));
            // A rounded tile: clear corners, a solid middle.
            QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
            QCOMPARE(icon.pixelColor(size / 2, size / 4).alpha(), 255);
        }
        QCOMPARE(
            QDir(m_prefix + u"/share/icons/hicolor"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
            iconSizes.size());
    }

    // No installed file names the build or the sources, nor the folders of the prefix the build was
    // configured with: the app knows where it stands from its own executable.
    void nothingNamesTheBuild()
    {
        const QList<QByteArray> trees = { QByteArrayLiteral(QUENTARO_BUILD_DIR),
            QByteArrayLiteral(QUENTARO_SOURCE_DIR), QByteArrayLiteral(QUENTARO_CONFIGURED_DATADIR),
            QByteArrayLiteral(QUENTARO_CONFIGURED_LIBDIR) };
        for (const QString &relative : filesBelow(m_prefix)) {
#ifdef QUENTARO_SANITIZED
            // The sanitizers write the names of the source files into the code, for their reports.
            if (relative.startsWith(u"bin/") || relative.startsWith(u"lib/"))
                continue;
#endif
            QFile file(m_prefix + u'/' + relative);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            for (const QByteArray &tree : trees)
                QVERIFY2(
                    !bytes.contains(tree), qPrintable(relative + u" names "_s + QString::fromUtf8(tree)));
        }
    }

    // Started from the installed folder, moved since, the app reads its install folder beside its
    // executable: a mark put into the installed main database comes out in the user's copy of it.
    void theInstalledAppRunsFromWhereItLies()
    {
        const QString moved = m_root.filePath(u"moved/elsewhere"_s);
        QVERIFY(QDir().mkpath(QFileInfo(moved).path()));
        QVERIFY(QDir().rename(m_prefix, moved));
        const auto back = qScopeGuard([&] { QDir().rename(moved, m_prefix); });
        QVERIFY(execute(moved + u"/share/quentaro/db/main.db"_s, u"CREATE TABLE installed_here (x)"_s));

        const QString home = m_root.filePath(u"home"_s);
        QVERIFY(QDir().mkpath(home));
        QFile config(home + u"/quentaro.ini"_s);
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("[startup]\nsplash_minimum_ms=0\n"
                     "[services]\nassets_url=http://127.0.0.1:9\ngallery_url=http://127.0.0.1:9\n"
                     "ad_xml_url=http://127.0.0.1:9/xml/\n");
        config.close();

        QProcess app;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"QUENTARO_ASSETS"_s);
        environment.remove(u"QUENTARO_MODULES"_s);
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"HOME"_s, home);
        environment.insert(u"XDG_DATA_HOME"_s, home + u"/data"_s);
        environment.insert(u"XDG_CONFIG_HOME"_s, home + u"/config"_s);
        environment.insert(u"QUENTARO_CONFIG"_s, config.fileName());
        app.setProcessEnvironment(environment);
        app.setWorkingDirectory(home);
        app.start(moved + u"/bin/quentaro"_s, { u"--exit-when-ready"_s });
        QVERIFY(app.waitForFinished(60000));
        const QByteArray errors = app.readAllStandardError();
        QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0, errors.constData());
        QVERIFY2(app.readAllStandardOutput().startsWith("ready "), errors.constData());

        int marks = -1;
        QVERIFY(execute(home + u"/data/quentaro/db/main.db"_s,
            u"SELECT count(*) FROM sqlite_master WHERE name = 'installed_here'"_s, &marks));
        QCOMPARE(marks, 1);
    }

private:
    QTemporaryDir m_root;
    QString m_prefix;
};

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
