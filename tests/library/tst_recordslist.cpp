/*
 * Exercises the list of voice records in a running app, comparing the rows on screen with the
 * records table and with the sound files in storage. Each test starts the app, waits for the user
 * database, stores rows with insert() and opens the list with open(), which returns once the
 * listing query has finished. Deletes go through the question that answer() confirms or cancels,
 * and their results are polled because the database works asynchronously. Several tests pin the
 * pending state of a delete, during which a tap on a row opens nothing. The fixture is shared
 * through m_fixture and replaced for every test.
 */
#include "library/voice/MyVoiceItemRenderer.h"
#include "library/voice/RecordView.h"
#include "library/voice/RecordsList.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/storage/AsyncConnection.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "support/AppFixture.h"
#include "support/TestSupport.h"
#include "widgets/TwoButtonAlert.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// The list of voice records: the rows of the user database's table in the order stored, a tap that
// puts a record on the board, and a delete that takes the record's file and row after a question.
class TestRecordsList final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    // Each test function and each data row gets its own fixture, created here and destroyed in
    // cleanup().
    void init() { m_fixture = std::make_unique<AppFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void recordsShowInTheOrderStored()
    {
        start();
        // The names are not alphabetical and the file numbers run 3, 1, 2, so sorting by name or
        // by URL would both give an order other than the expected one.
        insert(u"Zebra"_s, u"records/myVoice3.mp3"_s);
        insert(u"Apple"_s, u"records/myVoice1.mp3"_s);
        insert(u"Mango"_s, u"records/myVoice2.mp3"_s);
        RecordsList *view = open();
        QCOMPARE(view->title(), Main::text(u"TITLE_RECORDS"_s));
        QCOMPARE(names(view), (QStringList { u"Zebra"_s, u"Apple"_s, u"Mango"_s }));
        QCOMPARE(view->row(1)->textLabel()->objectName(), u"textLabel"_s);
        QCOMPARE(view->row(1)->textLabel()->text(), u"Apple"_s);
        // The list's data holds the full storage URL that insert() made from the relative path.
        QCOMPARE(
            view->listDP().at(2).value(u"url"_s), StorageUrl::fromRelativePath(u"records/myVoice2.mp3"_s));
        QVERIFY(!view->question());
        // A record stored while the list is covered shows when it comes back.
        m_fixture->navigator()->pushView(u"RecordView"_s);
        insert(u"Newest"_s, u"records/myVoice4.mp3"_s);
        m_fixture->navigator()->popView();
        // The size is awaited first, so the check of the last name works on the refreshed list.
        QTRY_COMPARE(names(view).size(), 4);
        QCOMPARE(names(view).last(), u"Newest"_s);
    }

    void aTapPutsTheRecordOnTheBoard()
    {
        start();
        m_fixture->standInForEditor();
        insert(u"First"_s, u"records/myVoice1.mp3"_s);
        // The apostrophe and the double quotes must come through unchanged, from the table through
        // the list to the data of the next screen.
        insert(u"It's \"mine\""_s, u"records/myVoice2.mp3"_s);
        RecordsList *view = open();
        tapRow(view, 1);
        QCOMPARE(m_fixture->topName(), u"TransformView"_s);
        QCOMPARE(m_fixture->top()->data().toMap(),
            (QVariantMap { { u"audio"_s, StorageUrl::fromRelativePath(u"records/myVoice2.mp3"_s) },
                { u"name"_s, u"It's \"mine\""_s } }));
    }

    void theDeleteQuestionJoinsItsTextTheNameAndAMark()
    {
        start();
        m_fixture->standInForEditor();
        insert(u"a"_s, u"records/a.mp3"_s);
        insert(u"Morning calm"_s, u"records/b.mp3"_s);
        RecordsList *view = open();
        TestSupport::tap(view->row(1)->deleteButton());
        // The tap selected the row and opened nothing.
        QCOMPARE(m_fixture->top(), view);
        QCOMPARE(view->recordsList()->currentRow(), 1);
        QVERIFY(view->deletedRaw());
        QVERIFY(view->row(1)->isMarked());
        TwoButtonAlert *question = view->question();
        QVERIFY(question && question->isOpen());
        QCOMPARE(question->titleText(), Main::text(u"WND_RECORD_DELET"_s));
        // The question is the fixed text, then the record's name, then a question mark, here
        // ending in "Morning calm?". The next check asks the static function for the same joining
        // with the name "x".
        QCOMPARE(question->labelText(), Main::text(u"WND_RECORD_DELET_TEXT"_s) + u"Morning calm?"_s);
        QCOMPARE(RecordsList::deleteQuestion(u"x"_s), Main::text(u"WND_RECORD_DELET_TEXT"_s) + u"x?"_s);
        QCOMPARE(question->firstBtnText(), Main::text(u"CANCEL"_s));
        QCOMPARE(question->secondBtnText(), u"OK"_s);
        // "first" keeps everything, and row taps open records again.
        answer(view, false);
        QVERIFY(!view->deletedRaw());
        QVERIFY(!view->row(1)->isMarked());
        QCOMPARE(table().size(), 2);
        // Row 0 opens only because Cancel has ended the pending state; otherwise the tap would
        // have no effect.
        tapRow(view, 0);
        QCOMPARE(m_fixture->topName(), u"TransformView"_s);
        QCOMPARE(m_fixture->top()->data().toMap().value(u"name"_s), u"a"_s);
    }

    void aDeleteTakesTheFileAndTheRow()
    {
        start();
        // Real files are written here because this test checks the disk as well as the table.
        const QString kept = writeRecord(u"myVoice1.mp3"_s);
        const QString gone = writeRecord(u"myVoice2.mp3"_s);
        insert(u"Kept"_s, u"records/myVoice1.mp3"_s);
        insert(u"Gone"_s, u"records/myVoice2.mp3"_s);
        RecordsList *view = open();
        TestSupport::tap(view->row(1)->deleteButton());
        answer(view, true);
        // The list empties at once, and the delete stays pending until the row is gone.
        QCOMPARE(view->recordsList()->count(), 0);
        QVERIFY(view->listDP().isEmpty());
        // Once the row is deleted the list is read again, and the remaining record reappears.
        // Waiting for it ensures that the file and table checks below see the finished delete.
        QTRY_COMPARE(names(view), QStringList { u"Kept"_s });
        QVERIFY(!view->deletedRaw());
        QVERIFY(!QFile::exists(gone));
        QVERIFY(QFile::exists(kept));
        QCOMPARE(table(), QStringList { u"Kept"_s });
        QVERIFY(!view->question());
    }

    void deletingTheOnlyRecordLeadsToTheEmptyListQuestion()
    {
        start();
        const QString file = writeRecord(u"myVoice1.mp3"_s);
        insert(u"Only"_s, u"records/myVoice1.mp3"_s);
        RecordsList *view = open();
        TestSupport::tap(view->row(0)->deleteButton());
        answer(view, true);
        // The pointer is checked before the title is read, and the title tells the empty-list
        // question from the delete question that was open before.
        QTRY_VERIFY(view->question() && view->question()->titleText() == Main::text(u"WND_NEW_RECORD"_s));
        QVERIFY(!view->deletedRaw());
        QVERIFY(!QFile::exists(file));
        QVERIFY(table().isEmpty());
    }

    // Only a file inside the storage's records folder goes with its row; the row goes in every case.
    void onlyAFileOfTheRecordsFolderIsDeleted_data()
    {
        // "url" is what the row stores, "file" is the path below the storage folder that is
        // checked afterwards, and "deleted" says whether that file must be gone. The placeholders
        // %1 and %db are filled in by the test, since their values come from the app's storage and
        // texts.
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("a record") << u"app-storage:/records/myVoice1.mp3"_s << u"records/myVoice1.mp3"_s
                                  << true;
        QTest::newRow("a record in a folder of records")
            << u"app-storage:/records/old/myVoice1.mp3"_s << u"records/old/myVoice1.mp3"_s << true;
        QTest::newRow("a board picture") << u"app-storage:/boards/b1.jpg"_s << u"boards/b1.jpg"_s << false;
        // An empty file name stands for the user database, whose path the test puts in.
        QTest::newRow("the user database") << u"app-storage:/%db"_s << QString() << false;
        // The path starts with the records folder as text but resolves to boards/b1.jpg, so
        // comparing only the beginning of the string would not be enough to keep the picture.
        QTest::newRow("out by dots") << u"app-storage:/records/../boards/b1.jpg"_s << u"boards/b1.jpg"_s
                                     << false;
        // The link lies inside the records folder while its target lies outside. The file checked
        // is the target, which must survive.
        QTest::newRow("a link out of the folder")
            << u"app-storage:/records/link.mp3"_s << u"boards/b1.jpg"_s << false;
        QTest::newRow("an absolute path") << u"%1/boards/b1.jpg"_s << u"boards/b1.jpg"_s << false;
        QTest::newRow("another scheme") << u"file:///%1/boards/b1.jpg"_s << u"boards/b1.jpg"_s << false;
    }
    void onlyAFileOfTheRecordsFolderIsDeleted()
    {
        QFETCH(QString, url);
        QFETCH(QString, file);
        QFETCH(bool, deleted);
        start();
        const QString storage = Storage::storageDir();
        // Both folders are needed before the files are written; creating records/old also creates
        // records.
        QVERIFY(QDir(storage).mkpath(u"records/old"_s) && QDir(storage).mkpath(u"boards"_s));
        const QStringList files { u"records/myVoice1.mp3"_s, u"records/old/myVoice1.mp3"_s,
            u"boards/b1.jpg"_s };
        for (const QString &name : files) {
            QFile out(storage + u'/' + name);
            // "sound" has five bytes, so a result of 5 means the whole text was written.
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write("sound") == 5);
        }
        // Creates the link for the row that leads out of the folder. It is present for the other
        // rows too, where nothing refers to it.
        QVERIFY(QFile::link(storage + u"/boards/b1.jpg"_s, storage + u"/records/link.mp3"_s));
        const QString userDatabase = Storage::storagePath(Main::text(u"DB_USER_PATH"_s)).value();
        if (file.isEmpty())
            file = Main::text(u"DB_USER_PATH"_s);
        url.replace(u"%db"_s, Main::text(u"DB_USER_PATH"_s));
        // arg() is called only if the marker is present, because QString warns about an argument
        // without a place. With a storage folder of /s, "%1/boards/b1.jpg" becomes
        // "/s/boards/b1.jpg".
        if (url.contains(u"%1"))
            url = url.arg(storage);
        // Passing false stores the URL as it stands; otherwise insert() would treat it as a
        // relative path and convert it.
        insert(u"Named"_s, url, false);
        RecordsList *view = open();
        TestSupport::tap(view->row(0)->deleteButton());
        answer(view, true);
        // The pending state ends in all these cases, also when the file is kept, because the row
        // itself is deleted each time.
        QTRY_VERIFY(!view->deletedRaw());
        QVERIFY(table().isEmpty());
        // One comparison covers both outcomes: the file must be missing exactly when "deleted" is
        // true.
        QCOMPARE(!QFile::exists(storage + u'/' + file), deleted);
        for (const QString &name : files) {
            // The file of the current row was judged above; the others must be untouched whatever
            // the row says.
            if (name != file)
                QVERIFY2(QFile::exists(storage + u'/' + name), qPrintable(name));
        }
        QVERIFY(QFile::exists(userDatabase));
    }

    // Neither row has a file on disk. A missing file must not stop the row from going, and the
    // other record must stay listed.
    void aRecordWhoseFileIsMissingIsStillDeleted()
    {
        start();
        insert(u"No file"_s, u"records/myVoice9.mp3"_s);
        insert(u"Other"_s, u"records/myVoice8.mp3"_s);
        RecordsList *view = open();
        TestSupport::tap(view->row(0)->deleteButton());
        answer(view, true);
        QTRY_COMPARE(names(view), QStringList { u"Other"_s });
        QCOMPARE(table(), QStringList { u"Other"_s });
    }

    void aFailedDeleteStaysPendingAndKeepsTheFile()
    {
        start();
        m_fixture->standInForEditor();
        const QString file = writeRecord(u"a.mp3"_s);
        insert(u"a"_s, u"records/a.mp3"_s);
        // The trigger makes each DELETE on records fail and keeps the row, while listing still
        // works.
        QVERIFY(m_fixture->executeOnUser(
            u"CREATE TRIGGER keep BEFORE DELETE ON records BEGIN SELECT RAISE(ABORT, 'kept'); END"_s));
        RecordsList *view = open();
        TestSupport::tap(view->row(0)->deleteButton());
        answer(view, true);
        // The connection is awaited until it is idle, and the short pause then lets the view
        // handle the failure. After that the delete must still be pending and the list still
        // empty.
        QTRY_VERIFY(!m_fixture->app().connUser->isRunning());
        QTest::qWait(20);
        QVERIFY(view->deletedRaw());
        QCOMPARE(view->recordsList()->count(), 0);
        QCOMPARE(table(), QStringList { u"a"_s });
        // The record that stays still plays.
        QVERIFY(QFile::exists(file));
        // Shown again, the list has its row back; the delete still pending, a tap opens nothing.
        m_fixture->navigator()->pushView(u"InfornationView1"_s, QVariantMap { { u"page"_s, 1 } });
        m_fixture->navigator()->popView();
        QTRY_COMPARE(names(view), QStringList { u"a"_s });
        tapRow(view, 0);
        QCOMPARE(m_fixture->top(), view);
    }

    void anEmptyListAsksOnEveryShowing()
    {
        start();
        RecordsList *view = open();
        // A plain comparison is enough, as open() has already waited for the listing to answer.
        QCOMPARE(view->recordsList()->count(), 0);
        TwoButtonAlert *question = view->question();
        QVERIFY(question && question->isOpen());
        QCOMPARE(question->titleText(), Main::text(u"WND_NEW_RECORD"_s));
        QCOMPARE(question->labelText(), Main::text(u"WND_NEW_RECORD_TEXT"_s));
        QCOMPARE(question->firstBtnText(), Main::text(u"CANCEL"_s));
        QCOMPARE(question->secondBtnText(), u"OK"_s);
        // "second" opens the recorder; back from it, the list asks again.
        answer(view, true);
        QCOMPARE(m_fixture->topName(), u"RecordView"_s);
        m_fixture->navigator()->popView();
        QTRY_VERIFY(view->question() && view->question()->isOpen());
        // "first" goes back to the screen before.
        answer(view, false);
        QCOMPARE(m_fixture->topName(), u"FirstView"_s);
    }

    void theNewRecordButtonOpensTheRecorder()
    {
        start();
        // With one record stored the empty-list question stays away and the button can be tapped
        // directly.
        insert(u"x"_s, u"records/x.mp3"_s);
        RecordsList *view = open();
        TestSupport::tap(view->newRecordButton());
        QVERIFY(qobject_cast<RecordView *>(m_fixture->top()));
    }

    void rowsAreAsHighAsTheDpiClassSays_data() { TestSupport::addDpiClassRows(); }
    void rowsAreAsHighAsTheDpiClassSays()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        // Classes 320, 240 and 160 give rows of 120, 100 and 50. The check with 120 shows that a
        // value outside the classes also gets 50.
        const int side = dpi == 320 ? 120 : dpi == 240 ? 100 : 50;
        QCOMPARE(MyVoiceItemRenderer::rowHeight(dpi), side);
        QCOMPARE(MyVoiceItemRenderer::rowHeight(120), 50);
        start(TestSupport::testSettings(screen, density));
        insert(
            u"A name long enough to be cut short in its row on every screen there is, and then some more"_s,
            u"records/1.mp3"_s);
        insert(u"Short"_s, u"records/2.mp3"_s);
        RecordsList *view = open();
        for (int i = 0; i < 2; ++i) {
            MyVoiceItemRenderer *row = view->row(i);
            QCOMPARE(row->height(), side);
            QCOMPARE(row->deleteButton()->height(), side);
            // The list item must be as high as the row widget inside it, or rows would overlap or
            // leave gaps.
            QCOMPARE(view->recordsList()->visualItemRect(view->recordsList()->item(i)).height(), side);
            // geometry() is relative to the button's parent, so this check requires the button to
            // lie wholly within the row's own rectangle.
            QVERIFY(row->rect().contains(row->deleteButton()->geometry()));
        }
        // The label's text itself is shortened and ends in an ellipsis; the full name remains in
        // the row's data, which names() reads.
        QVERIFY(view->row(0)->textLabel()->text().endsWith(u'…'));
    }

    void screens_data() { TestSupport::addDpiClassRows(240); }
    void screens()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        start(TestSupport::testSettings(screen, density));
        const QString suffix = u"-"_s + QString::number(dpi);
        QWidget *window = m_fixture->app().window();
        RecordsList *view = open();
        TestSupport::saveScreen(window, u"records-empty"_s + suffix);
        // "first" on the empty list leaves the screen, so the list is opened a second time below
        // and the view pointer is assigned anew.
        answer(view, false);

        insert(u"Morning affirmation"_s, u"records/1.mp3"_s);
        insert(u"I am calm and grateful"_s, u"records/2.mp3"_s);
        insert(u"My dream home, said out loud every evening before I go to sleep"_s, u"records/3.mp3"_s);
        view = open();
        QCOMPARE(view->recordsList()->count(), 3);
        for (QWidget *control : std::initializer_list<QWidget *> {
                 view->newRecordButton(), view->row(2)->deleteButton(), view->row(0)->textLabel() }) {
            // The position is mapped to window coordinates, because each control's own position is
            // relative to its parent. The whole rectangle must then fit inside the window.
            const QRect onScreen(control->mapTo(window, QPoint(0, 0)), control->size());
            QVERIFY2(window->rect().contains(onScreen), qPrintable(control->objectName()));
        }
        TestSupport::saveScreen(window, u"records"_s + suffix);
        TestSupport::tap(view->row(1)->deleteButton());
        TestSupport::saveScreen(window, u"records-delete"_s + suffix);
        answer(view, false);
    }

private:
    // The user database becomes ready some time after the start. Waiting for it here allows tests
    // to call insert() straight away.
    void start(const Settings &settings = TestSupport::testSettings())
    {
        QVERIFY(m_fixture->start(settings));
        QVERIFY(m_fixture->activateWindow());
        QTRY_VERIFY(m_fixture->app().userDatabaseReady());
    }

    RecordsList *open()
    {
        m_fixture->open(u"RecordsList"_s);
        // The listing runs on the user connection, so an idle connection means the query is done.
        // QFAIL cannot be used here because it returns without a value, so the failure is recorded
        // by calling qFail() directly.
        if (!QTest::qWaitFor([this] { return !m_fixture->app().connUser->isRunning(); }))
            QTest::qFail("the listing did not answer", __FILE__, __LINE__);
        // Gives the event loop a moment to deliver the finished result to the view, so callers can
        // compare rows without polling. The cast below yields null if another screen is on top.
        QTest::qWait(10);
        return qobject_cast<RecordsList *>(m_fixture->top());
    }

    // A row as the recorder stores it: the name and the storage URL of relativePath, or url as it
    // stands.
    void insert(const QString &name, const QString &path, bool relative = true)
    {
        // No id is given, so the stored order is the order of the calls. Name and URL are bound as
        // values, which lets names contain quotes.
        const QString url = relative ? StorageUrl::fromRelativePath(path) : path;
        QVERIFY(m_fixture->executeOnUser(u"INSERT INTO records (name, url) VALUES (?, ?)"_s, { name, url }));
    }

    // Writes a record's file into the storage's records folder; its path.
    static QString writeRecord(const QString &name)
    {
        const QString folder = Storage::storageDir() + u"/records"_s;
        QDir().mkpath(folder);
        QFile file(folder + u'/' + name);
        // Three bytes are enough, since the tests only ask whether the file exists. An empty
        // string is returned if it cannot be written.
        if (!file.open(QIODevice::WriteOnly) || file.write("ID3") != 3)
            return QString();
        return file.fileName();
    }

    static QStringList table()
    {
        // Reads the names from the database itself, oldest row first, independently of what the
        // list shows at the moment.
        QSqlQuery query(u"SELECT name FROM records ORDER BY id"_s, AppFixture::userDatabase());
        QStringList rows;
        while (query.next())
            rows.append(query.value(0).toString());
        return rows;
    }

    static QStringList names(RecordsList *view)
    {
        // Takes the names from each row's data and not from its label, whose text may be cut
        // short.
        QStringList names;
        for (int i = 0; i < view->recordsList()->count(); ++i)
            names.append(view->row(i)->data().value(u"name"_s).toString());
        return names;
    }

    void tapRow(RecordsList *view, int index) { TestSupport::tapRow(view->recordsList(), index); }

    // "second" means OK and false means Cancel. The question must be open beforehand and closed
    // directly after the tap; whatever the answer sets off may still be running on return.
    void answer(RecordsList *view, bool second)
    {
        TwoButtonAlert *question = view->question();
        QVERIFY(question && question->isOpen());
        TestSupport::tap(second ? question->secondButton() : question->firstButton());
        QVERIFY(!question->isOpen());
    }

    // Holds a fixture only while a test runs; open() and insert() rely on it having been started.
    std::unique_ptr<AppFixture> m_fixture;
};

QTEST_MAIN(TestRecordsList)
#include "tst_recordslist.moc"
