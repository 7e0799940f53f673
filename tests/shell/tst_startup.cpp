/*
 * Runs the app's start-up on a temporary storage folder and checks what it leaves behind: the
 * working copies of the main and user databases, the catalogues dp and dp2, the options row, the
 * view on top and any notice. A test prepares the install copy or the working files first and
 * builds Main afterwards, because start-up copies and reads them. The menu and the opening of the
 * user database finish separately, so tests that need the user database wait for both. Tests with
 * several runs end one Main in an inner block before the next uses the same storage.
 */
#include "app/ViewCatalog.h"
#include "platform/navigation/View.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/popups/PopUpContainer.h"
#include "platform/storage/AsyncConnection.h"
#include "shell/FirstView.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "support/RecordingDeviceServices.h"
#include "support/SqliteDamage.h"
#include "support/TestSupport.h"
#include "widgets/OneButtonAlert.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs statements on an SQLite file directly, as another program would.
void runOn(const QString &file, const QStringList &statements)
{
    const QString name = u"direct"_s;
    {
        // The inner block destroys the connection object and its queries before removeDatabase()
        // is called; Qt requires this, as a connection still in use cannot be removed properly.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(file);
        QVERIFY(db.open());
        for (const QString &statement : statements) {
            QSqlQuery query(db);
            // The first statement that fails ends the run, and its text is printed.
            QVERIFY2(query.exec(statement), qPrintable(statement));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Reads the first column of the first row through a connection of its own. The result is an
// invalid QVariant when the file does not open, the query fails or there is no row.
QVariant valueOn(const QString &file, const QString &select)
{
    const QString name = u"direct-read"_s;
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(select) && query.next())
                value = query.value(0);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

// Makes the asynchronous execute() look like a blocking call: the event loop runs until the
// callback has copied the result and set done, for at most 5000 ms. After a timeout it prints a
// warning and returns the result as it was first constructed. The connection must already be open,
// so callers wait for start-up first.
SqlResult runAndWait(AsyncConnection *conn, const QString &statement, const QVariantList &values = {})
{
    SqlResult result;
    bool done = false;
    QObject receiver;
    conn->execute(statement, values, &receiver, [&](const SqlResult &r) {
        result = r;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 5000))
        qWarning("statement timed out: %s", qPrintable(statement));
    return result;
}

// Replaces the whole content, since WriteOnly truncates, with 8192 equal bytes. These lack the
// header that every SQLite file begins with, so the file cannot be read as a database. The folder
// must exist already, because QFile does not create it.
void writeGarbage(const QString &file)
{
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(8192, '\x7f'));
}

// A file that cannot be opened gives the same empty array as a file without content.
QByteArray contentOf(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Damages a database file as a failing disk, a cut-off write or a bad copy would.
void damageFile(const QString &file, const QString &damage, const QString &table)
{
    // Only this kind uses the table name; the others act on the file as a whole. A result of zero
    // or less fails the test, so it does not go on with an undamaged file.
    if (damage == u"damaged page") {
        QVERIFY(SqliteDamage::damageMiddleOfTable(file, table) > 0);
        return;
    }
    if (damage == u"garbage") {
        writeGarbage(file);
        return;
    }
    // ReadWrite keeps the content; WriteOnly would cut the file to nothing before its size is read
    // below.
    QFile out(file);
    QVERIFY(out.open(QIODevice::ReadWrite));
    // Every other name, such as truncated, keeps half the file and 100 bytes: 20480 bytes become
    // 10340. SQLite pages are at least 512 bytes and a power of two in size, so the extra 100
    // makes the cut fall inside a page.
    QVERIFY(out.resize(damage == u"empty" ? 0 : out.size() / 2 + 100));
}

// Starts app and waits until both its main menu shows and its user database's open has ended.
bool startFully(Main &app)
{
    // The spy has to exist before the start, since the signal may come while the menu is still
    // awaited. wait() sees only later signals, so the list is checked first; without that check an
    // early signal would end in a timeout.
    QSignalSpy userOpened(&app, &Main::userDatabaseOpened);
    return TestSupport::startAndWait(app) && (!userOpened.isEmpty() || userOpened.wait());
}

// Gives an empty string when there is no navigator or no active view, so a comparison fails with a
// readable message and no null pointer is followed.
QString topViewName(const Main &app)
{
    return app.navigator() && app.navigator()->activeView() ? app.navigator()->activeView()->viewName()
                                                            : QString();
}

} // namespace

// Each test builds its own Main as a local object, after its files are ready. It is therefore
// destroyed before cleanup() removes the storage that its databases lie in.
class TestStartup final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    // A new storage for each test and each data row makes the first Main in it a first run.
    void init() { m_storage = std::make_unique<TestSupport::TemporaryStorage>(); }
    void cleanup() { m_storage.reset(); }

    void aFirstRunCopiesBothDatabasesAndLoadsTheCatalogues()
    {
        const QString storage = m_storage->storageDir();
        // Makes sure this really is a first run; with a working file in place the checks below
        // would not prove a copy.
        QVERIFY(!QFile::exists(storage + u"/db/main.db"_s));
        Main app(TestSupport::testSettings());
        QSignalSpy userOpened(&app, &Main::userDatabaseOpened);
        QVERIFY(TestSupport::startAndWait(app));
        QVERIFY(userOpened.count() == 1 || userOpened.wait());
        // The signal's first argument tells whether the user database opened; the signal comes in
        // both cases.
        QVERIFY(userOpened.first().first().toBool());

        QVERIFY(QFile::exists(storage + u"/db/main.db"_s));
        QVERIFY(QFile::exists(storage + u"/db/user.db"_s));
        // Compares the complete file list, so a temporary file left beside the two databases fails
        // the test too.
        QCOMPARE(
            QDir(storage + u"/db"_s).entryList(QDir::Files), (QStringList { u"main.db"_s, u"user.db"_s }));
        QCOMPARE(app.conn->file(), storage + u"/db/main.db"_s);
        QVERIFY(app.conn->isOpen());
        QVERIFY(app.connUser->isOpen());

        // These are lower bounds, so catalogues that gain rows still pass.
        QVERIFY(app.dp.size() >= 120);
        QVERIFY(app.dp2.size() >= 100);
        // Table order: the first record is the first row of the shipped table.
        QCOMPARE(app.dp.first().id,
            valueOn(storage + u"/db/main.db"_s, u"SELECT min(id) FROM symbols"_s).toString());
        QVERIFY(!app.dp.first().file.isEmpty() && !app.dp.first().category.isEmpty());
        QVERIFY(!app.dp2.first().text.isEmpty());

        QCOMPARE(app.options().row().bgImage, QString());
        QCOMPARE(app.options().row().bgColor, u"0xffffff"_s);
        QCOMPARE(app.options().row().useGuides, u"yes"_s);
        QCOMPARE(app.options().row().crop, u"sq"_s);
        QCOMPARE(app.options().row().LAST_VISIT, u"0"_s);
        QCOMPARE(app.wStage, 1024.0);
        QCOMPARE(app.hStage, 768.0);
        QCOMPARE(app.templateWidth, 1024);
        QCOMPARE(app.templateHeght, 768);
        QCOMPARE(app.QX2_URL, app.settings().secondAppPages.googleEn);
        QCOMPARE(app.applicationDPI(), 240);
        QCOMPARE(topViewName(app), u"FirstView"_s);
        QCOMPARE(app.navigator()->length(), 1);
    }

    void aSecondRunKeepsWhatTheFirstAdded()
    {
        {
            // The first run lives only in this block: its Main is gone before the second opens the
            // same files.
            Main first(TestSupport::testSettings());
            QSignalSpy userOpened(&first, &Main::userDatabaseOpened);
            QVERIFY(TestSupport::startAndWait(first));
            QVERIFY(userOpened.count() == 1 || userOpened.wait());
            QVERIFY(runAndWait(first.conn, u"INSERT INTO myaffirm (text) VALUES (?)"_s, { u"I keep going"_s })
                        .ok);
            // Needs the user database open, hence the wait for its signal above.
            QVERIFY(runAndWait(first.connUser, u"INSERT INTO records (name, url) VALUES (?, ?)"_s,
                { u"Morning"_s, u"app-storage:/records/myVoice1.mp3"_s })
                        .ok);
        }
        Main second(TestSupport::testSettings());
        QSignalSpy userOpened(&second, &Main::userDatabaseOpened);
        QVERIFY(TestSupport::startAndWait(second));
        QVERIFY(userOpened.count() == 1 || userOpened.wait());
        const SqlResult own = runAndWait(second.conn, u"SELECT text FROM myaffirm"_s);
        // Exactly one row shows that the second run went on with the working file; a new copy from
        // the install would have lost the added row.
        QCOMPARE(own.rows.size(), 1);
        QCOMPARE(own.rows.first().value(u"text"_s).toString(), u"I keep going"_s);
        const SqlResult records = runAndWait(second.connUser, u"SELECT name FROM records"_s);
        QCOMPARE(records.rows.size(), 1);
    }

    void theOptionsRowFillsTheMirror_data()
    {
        // The statement is run on the install copy before the first start; an empty one leaves the
        // shipped row as it is.
        QTest::addColumn<QString>("update");
        QTest::addColumn<QString>("bgImage");
        QTest::addColumn<QString>("bgColor");
        QTest::addColumn<QString>("useGuides");
        QTest::addColumn<QString>("crop");
        QTest::addColumn<QString>("lastVisit");
        QTest::newRow("fresh install")
            << QString() << QString() << u"0xffffff"_s << u"yes"_s << u"sq"_s << u"0"_s;
        // LAST_VISIT is filled from the column pass. The value 123456789012 does not fit in 32
        // bits, so this also shows that no digit is lost on the way.
        QTest::newRow("a stamp of 12 digits") << u"UPDATE options SET pass = '123456789012'"_s << QString()
                                              << u"0xffffff"_s << u"yes"_s << u"sq"_s << u"123456789012"_s;
        // An empty bgcolor is a choice and stays empty; it is not replaced by 0xffffff.
        QTest::newRow("chosen options")
            << u"UPDATE options SET bgimage = 'en/bg/5.jpg', bgcolor = '', gardline = 'no', crop = 'cl'"_s
            << u"en/bg/5.jpg"_s << QString() << u"no"_s << u"cl"_s << u"0"_s;
        // Without a row the mirror holds the same values as a fresh install, except that
        // LAST_VISIT has no value at all instead of 0.
        QTest::newRow("no row") << u"DELETE FROM options"_s << QString() << u"0xffffff"_s << u"yes"_s
                                << u"sq"_s << u"unset"_s;
    }
    void theOptionsRowFillsTheMirror()
    {
        QFETCH(QString, update);
        QFETCH(QString, bgImage);
        QFETCH(QString, bgColor);
        QFETCH(QString, useGuides);
        QFETCH(QString, crop);
        QFETCH(QString, lastVisit);
        // Must come before Main, which makes its working copies from these files when it starts.
        TestSupport::InstallCopy install;
        if (!update.isEmpty())
            runOn(install.file(u"db/main.db"_s), { update });
        Main app(TestSupport::testSettings());
        QVERIFY(TestSupport::startAndWait(app));
        QCOMPARE(app.options().row().bgImage, bgImage);
        QCOMPARE(app.options().row().bgColor, bgColor);
        QCOMPARE(app.options().row().useGuides, useGuides);
        QCOMPARE(app.options().row().crop, crop);
        // The word unset is only a marker in the data for an optional without a value, which is
        // not the same as the stored text 0.
        if (lastVisit == u"unset")
            QVERIFY(!app.options().row().LAST_VISIT.has_value());
        else
            QCOMPARE(app.options().row().LAST_VISIT, lastVisit);
        QCOMPARE(topViewName(app), u"FirstView"_s);
    }

    void anEmptySymbolTableStillLoadsTheAffirmations()
    {
        TestSupport::InstallCopy install;
        runOn(install.file(u"db/main.db"_s), { u"DELETE FROM symbols"_s });
        Main app(TestSupport::testSettings());
        QVERIFY(TestSupport::startAndWait(app));
        // An empty catalogue is a valid result: the second one is still loaded and the start still
        // ends at the menu.
        QVERIFY(app.dp.isEmpty());
        QVERIFY(!app.dp2.isEmpty());
        QCOMPARE(topViewName(app), u"FirstView"_s);
    }

    void aUserDatabaseThatCannotOpenDoesNotHoldUpTheMenu()
    {
        TestSupport::InstallCopy install;
        // The source itself is spoilt here, so there is no good file to make a working copy from.
        // This differs from a damaged working file, which a fresh copy can replace.
        writeGarbage(install.file(u"db/user.db"_s));
        Main app(TestSupport::testSettings());
        QSignalSpy userOpened(&app, &Main::userDatabaseOpened);
        // The start has to succeed even though one of the databases does not open.
        QVERIFY(TestSupport::startAndWait(app));
        QVERIFY(userOpened.count() == 1 || userOpened.wait());
        QVERIFY(!userOpened.first().first().toBool());
        QVERIFY(!app.connUser->isOpen());
        QVERIFY(!app.dp.isEmpty());
        QCOMPARE(topViewName(app), u"FirstView"_s);
        auto *notice = qobject_cast<OneButtonAlert *>(PopUpContainer::topOpen());
        QVERIFY(notice);
        QCOMPARE(notice->labelText(), Main::text(u"DB_USER_FAILED"_s));
        // A copy of a file that cannot be read is no use to the next run, which tries again.
        QCOMPARE(QDir(m_storage->storageDir() + u"/db"_s).entryList({ u"user.db*"_s }, QDir::Files),
            QStringList());
    }

    void aMainDatabaseThatCannotBeCopiedDoesNotHoldUpTheMenu()
    {
        TestSupport::InstallCopy install;
        // With the source gone the copy cannot be made, and the app has to reach its menu without
        // any main database.
        QVERIFY(QFile::remove(install.file(u"db/main.db"_s)));
        Main app(TestSupport::testSettings());
        QVERIFY(TestSupport::startAndWait(app));
        QVERIFY(app.mainDatabaseFailed());
        QVERIFY(app.dp.isEmpty());
        QCOMPARE(topViewName(app), u"FirstView"_s);
        auto *notice = qobject_cast<OneButtonAlert *>(PopUpContainer::topOpen());
        QVERIFY(notice);
        QCOMPARE(notice->labelText(), Main::text(u"DB_MAIN_FAILED"_s));
        // Nothing half-made stays behind for the next run to trust.
        QVERIFY(!QFile::exists(m_storage->storageDir() + u"/db/main.db"_s));
        // The pattern also covers longer names, such as a temporary main.db.Xq3ZpT or a file set
        // aside as main.db.damaged-.
        QCOMPARE(QDir(m_storage->storageDir() + u"/db"_s).entryList({ u"main.db*"_s }, QDir::Files),
            QStringList());
    }

    // A working database that cannot be read is kept under a new name with every byte it had, a
    // fresh copy takes its place, and the user is told once.
    void anUnreadableWorkingDatabaseIsSetAsideAndMadeAfresh_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("damage");
        // Two databases with four kinds of damage give eight rows, named for instance "user,
        // truncated".
        for (const QString &database : { u"main"_s, u"user"_s }) {
            for (const QString &damage : { u"empty"_s, u"garbage"_s, u"truncated"_s, u"damaged page"_s })
                QTest::newRow(qPrintable(database + u", "_s + damage)) << database << damage;
        }
    }
    void anUnreadableWorkingDatabaseIsSetAsideAndMadeAfresh()
    {
        QFETCH(QString, database);
        QFETCH(QString, damage);
        const bool main = database == u"main";
        const QString folder = m_storage->storageDir() + u"/db"_s;
        const QString file = folder + u'/' + database + u".db"_s;
        // A row of the user's own, written before the damage and again after the repair, lets the
        // last run tell old content from new.
        const QString ownRow = main
            ? u"INSERT INTO myaffirm (text) VALUES ('I rest well')"_s
            : u"INSERT INTO records (name, url) VALUES ('Hi', 'app-storage:/records/a.mp3')"_s;
        {
            Main first(TestSupport::testSettings());
            QVERIFY(startFully(first));
            // No notice on the undamaged run, so the one found later comes from the damage.
            QVERIFY(!qobject_cast<OneButtonAlert *>(PopUpContainer::topOpen()));
            QVERIFY(runAndWait(main ? first.conn : first.connUser, ownRow).ok);
        }
        // Done after the first Main is gone, so the app no longer has the file open while it is
        // changed.
        damageFile(file, damage, main ? u"symbols"_s : u"records"_s);
        // Read after the damage, because the file set aside must match the damaged bytes, not the
        // earlier good ones.
        const QByteArray damaged = contentOf(file);

        {
            Main second(TestSupport::testSettings());
            QVERIFY(startFully(second));
            const QStringList setAside
                = QDir(folder).entryList({ database + u".db.damaged-*"_s }, QDir::Files);
            // The end of the name varies, so the file is found by pattern; one match means it was
            // set aside once.
            QCOMPARE(setAside.size(), 1);
            QCOMPARE(contentOf(folder + u'/' + setAside.first()), damaged);
            auto *notice = qobject_cast<OneButtonAlert *>(PopUpContainer::topOpen());
            QVERIFY(notice);
            QCOMPARE(notice->titleText(), Main::text(u"ALERT"_s));
            QCOMPARE(notice->labelText(), Main::text(main ? u"DB_MAIN_RESTORED"_s : u"DB_USER_RESTORED"_s));
            // Only a single notice may be open, even though start-up deals with two databases.
            QCOMPARE(PopUpContainer::openPopUps().size(), 1);
            TestSupport::saveScreen(second.window(), u"startup-restored-"_s + database);
            QCOMPARE(topViewName(second), u"FirstView"_s);
            QVERIFY(!second.mainDatabaseFailed());
            QVERIFY(second.userDatabaseReady());
            // The fresh copy has to bring full catalogues within this same run, not only from the
            // next one on.
            QVERIFY(second.dp.size() >= 120);
            QVERIFY(second.dp2.size() >= 100);
            // The fresh copy takes the user's rows again.
            QVERIFY(runAndWait(main ? second.conn : second.connUser, ownRow).ok);
        }

        Main third(TestSupport::testSettings());
        QVERIFY(startFully(third));
        // The third run finds a sound database, so it tells nothing and sets nothing aside; the
        // count of damaged files below stays at one.
        QCOMPARE(PopUpContainer::openPopUps().size(), 0);
        QCOMPARE(QDir(folder).entryList({ database + u".db.damaged-*"_s }, QDir::Files).size(), 1);
        // The one row is the one added in the second run. Two would mean that old content came
        // back, none that the file was replaced again.
        QCOMPARE(
            valueOn(file, main ? u"SELECT count(*) FROM myaffirm"_s : u"SELECT count(*) FROM records"_s), 1);
    }

    void anInterruptedCopyIsMadeAgain()
    {
        // No run has made the folder yet, and writeGarbage() cannot write into a missing one.
        QDir().mkpath(m_storage->storageDir() + u"/db"_s);
        // What a copy cut off halfway leaves: its temporary file, never the database's own name.
        writeGarbage(m_storage->storageDir() + u"/db/main.db.Xq3ZpT"_s);
        Main app(TestSupport::testSettings());
        QVERIFY(TestSupport::startAndWait(app));
        // The leftover must neither count as the database nor get in the way of a new copy.
        QVERIFY(!app.mainDatabaseFailed());
        QVERIFY(!app.dp.isEmpty());
        QCOMPARE(app.conn->file(), m_storage->storageDir() + u"/db/main.db"_s);
    }

    void theDailyStampIsKeptAtOnceAndForTheNextRun()
    {
        {
            Main app(TestSupport::testSettings());
            QVERIFY(TestSupport::startAndWait(app));
            app.options().setLastVisit(u"765432109876"_s);
            // Read straight after the call, without waiting for the database: the mirror changes
            // at once.
            QCOMPARE(app.options().row().LAST_VISIT, u"765432109876"_s);
            // Main ends with this block, so the connection must be idle first; otherwise the next
            // run could start before the stamp is written.
            QVERIFY(QTest::qWaitFor([&] { return !app.conn->isRunning(); }, 5000));
        }
        Main next(TestSupport::testSettings());
        QVERIFY(TestSupport::startAndWait(next));
        QCOMPARE(next.options().row().LAST_VISIT, u"765432109876"_s);
    }

    void theSecondAppsPageFollowsStoreAndLanguage_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        // The expected pages come from a default Settings object, so the rows repeat no addresses
        // of their own.
        const StorePages pages = Settings().secondAppPages;
        QTest::newRow("apple en") << u"apple"_s << u"en"_s << pages.appleEn;
        QTest::newRow("apple ru") << u"apple"_s << u"ru"_s << pages.appleRu;
        QTest::newRow("google en") << u"google"_s << u"en"_s << pages.googleEn;
        QTest::newRow("google ru") << u"google"_s << u"ru"_s << pages.googleRu;
        // This store has one page for both languages, so en and ru expect the same value.
        QTest::newRow("amazon en") << u"amazon"_s << u"en"_s << pages.amazon;
        QTest::newRow("amazon ru") << u"amazon"_s << u"ru"_s << pages.amazon;
    }
    void theSecondAppsPageFollowsStoreAndLanguage()
    {
        QFETCH(QString, store);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        Settings settings = TestSupport::testSettings();
        settings.store = store;
        settings.localeDir = language;
        Main app(settings);
        QVERIFY(TestSupport::startAndWait(app));
        QCOMPARE(app.QX2_URL, expected);
        // The template size follows the language alone: ru gives 540 by 310 with every store, en
        // gives 1024 by 768.
        QCOMPARE(app.templateWidth, language == u"ru" ? 540 : 1024);
        QCOMPARE(app.templateHeght, language == u"ru" ? 310 : 768);
    }

    // The menu shows before the catalogues and the options are read; a tap that comes first opens its
    // screen once they are, with what that screen needs.
    void aTapBeforeTheCataloguesAreReadOpensItsScreenOnceTheyAre()
    {
        Main app(TestSupport::testSettings());
        // Called directly instead of through startAndWait(), because the test needs the moment
        // when the menu is active but nothing has been read.
        app.start(ViewCatalog::registerAll);
        auto *menu = qobject_cast<FirstView *>(app.navigator()->activeView());
        QVERIFY(menu);
        QVERIFY(!app.hasStarted());
        QVERIFY(app.dp.isEmpty());
        // Starts at -1 so that a screen that never opened differs from one that opened on an empty
        // catalogue.
        qsizetype symbolsWhenOpened = -1;
        // Takes the size at the moment the screen is activated; read later, it could hide a screen
        // that opened too early.
        connect(app.navigator(), &ViewNavigator::viewActivated, &app, [&](View *view) {
            if (view->viewName() == u"SecondView")
                symbolsWhenOpened = app.dp.size();
        });
        TestSupport::tap(menu->newBoardButton());
        // The tap must not switch screens yet; the change comes only once the event loop has run
        // on.
        QCOMPARE(topViewName(app), u"FirstView"_s);
        QTRY_COMPARE(topViewName(app), u"SecondView"_s);
        QVERIFY(app.hasStarted());
        QVERIFY(symbolsWhenOpened >= 120);
        // The menu and one new screen: the early tap was carried out once.
        QCOMPARE(app.navigator()->length(), 2);
    }

    void theSplashStaysForItsMinimum()
    {
        Settings settings = TestSupport::testSettings();
        // Long enough that even a loaded machine has finished starting before it ends.
        settings.splashMinimumMs = 2000;
        Main app(settings);
        QSignalSpy pushed(&app, &Main::startupFinished);
        QSignalSpy shown(&app, &Main::mainMenuShown);
        QElapsedTimer clock;
        // Runs from before the start, so the time measured includes all of the start-up work.
        clock.start();
        app.start(ViewCatalog::registerAll);
        QVERIFY(pushed.wait(5000));
        // Start-up is finished but the menu is still held back; this needs the loading to take
        // less than the 2000 ms set above.
        QCOMPARE(shown.count(), 0);
        QVERIFY(shown.wait(5000));
        // Ten milliseconds below the minimum leave room for a timer that fires slightly early.
        QVERIFY(clock.elapsed() >= 1990);
    }

private:
    // Holds the temporary storage between init() and cleanup(); tests take their paths from it.
    std::unique_ptr<TestSupport::TemporaryStorage> m_storage;
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
