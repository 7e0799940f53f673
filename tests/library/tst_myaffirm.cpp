/*
 * Drives the screen that lists the user's own texts from the myaffirm table, inside a running app
 * that is built afresh for each test. A test usually calls start(), fills the table with insert(),
 * shows the screen with open(), then taps rows or buttons and replies to alerts through answer().
 * Rows have to be inserted before open() unless the test is about an empty table, because the
 * screen then asks whether to create a text. Statements run asynchronously on the app's
 * connection, so results on the screen are waited for with the QTRY macros. table() reads the
 * database directly, to tell what is stored from what is listed.
 */
#include "editor/FontView.h"
#include "library/CatalogueScreens.h"
#include "library/MyAffirm.h"
#include "library/MyAffirmItemRenderer.h"
#include "platform/navigation/ActionBar.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/storage/AsyncConnection.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "support/AppFixture.h"
#include "support/TestSupport.h"
#include "widgets/AlertPanel.h"
#include "widgets/BackButton.h"
#include "widgets/TwoButtonAlert.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The defaulted comparison covers id and text, so a whole row can be checked with one QCOMPARE.
struct Row
{
    qlonglong id = 0;
    QString text;
    bool operator==(const Row &) const = default;
};

// The id is a QVariant so that the same helper can make rows with numeric ids and with ids held as
// text.
QVariantMap row(const QVariant &id, const QString &text)
{
    return { { u"id"_s, id }, { u"text"_s, text } };
}

} // namespace

// Makes the list type known to Qt's meta-type system, through which addColumn and QFETCH pass the
// rows.
Q_DECLARE_METATYPE(QList<QVariantMap>)

class TestMyAffirm final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first fixture is built; Qt derives the application's standard data
    // paths from this name.
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    // Qt Test calls this before every test and before every data row of one, so no table contents
    // carry over between rows.
    void init() { m_fixture = std::make_unique<AppFixture>(); }
    // Runs after a failed test as well, so the next fixture never meets a living predecessor.
    void cleanup() { m_fixture.reset(); }

    void rowsGoNewestFirstByIdAsANumber_data()
    {
        QTest::addColumn<QList<QVariantMap>>("rows");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("whole numbers") << QList<QVariantMap> { row(9, u"nine"_s), row(100, u"hundred"_s),
            row(10, u"ten"_s) } << QStringList { u"hundred"_s, u"ten"_s, u"nine"_s };
        // Sorted as text, newest first would give 9, 100, 10; as numbers it is 100, 10, 9.
        QTest::newRow("ids as text are numbers too") << QList<QVariantMap> { row(u"9"_s, u"nine"_s),
            row(u"100"_s, u"hundred"_s), row(u"10"_s, u"ten"_s) }
                                                     << QStringList { u"hundred"_s, u"ten"_s, u"nine"_s };
        QTest::newRow("already in order") << QList<QVariantMap> { row(3, u"c"_s), row(2, u"b"_s),
            row(1, u"a"_s) } << QStringList { u"c"_s, u"b"_s, u"a"_s };
        QTest::newRow("none") << QList<QVariantMap>() << QStringList();
    }
    void rowsGoNewestFirstByIdAsANumber()
    {
        QFETCH(QList<QVariantMap>, rows);
        QFETCH(QStringList, order);
        QStringList texts;
        for (const QVariantMap &sorted : MyAffirm::newestFirst(rows))
            texts.append(sorted.value(u"text"_s).toString());
        QCOMPARE(texts, order);
    }

    void theListShowsTheTableNewestFirst()
    {
        start();
        // The ids are given out of order, so neither the order of insertion nor its reverse would
        // pass as newest first.
        insert(u"nine"_s, 9);
        insert(u"hundred"_s, 100);
        insert(u"ten"_s, 10);
        MyAffirm *view = open();
        QCOMPARE(view->title(), Main::text(u"TITLE_MY_AFF"_s));
        QCOMPARE(listed(view), (QStringList { u"hundred"_s, u"ten"_s, u"nine"_s }));
        QCOMPARE(view->affList()->item(0)->data(MyAffirm::IdRole).toLongLong(), 100);
        QCOMPARE(view->row(0)->textLabel()->objectName(), u"textLabel"_s);
        QCOMPARE(view->row(0)->textLabel()->text(), u"hundred"_s);
        QVERIFY(!view->question());
    }

    void theRowSavedLastStandsFirstNextTime()
    {
        start();
        insert(u"older"_s);
        MyAffirm *view = open();
        QCOMPARE(listed(view), QStringList { u"older"_s });
        // Covered by the text style editor, which saves a new text.
        tapRow(view, 0);
        QVERIFY(qobject_cast<FontView *>(m_fixture->top()));
        // insert() returns only when the row is stored, so the listing started by popView() can
        // already find it.
        insert(u"newer"_s);
        m_fixture->navigator()->popView();
        QCOMPARE(m_fixture->top(), view);
        QTRY_COMPARE(listed(view), (QStringList { u"newer"_s, u"older"_s }));
    }

    void textsWithQuotesAndSqlAreListedOpenedAndDeleted_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("apostrophe") << u"It's my year"_s;
        QTest::newRow("double quotes") << u"I say \"yes\" to life"_s;
        QTest::newRow("statement") << u"'); DROP TABLE myaffirm; --"_s;
        // Each of these characters means something to SQL, to LIKE or to parameter binding, and
        // would change the statement if the text were pasted into it.
        QTest::newRow("placeholders and wildcards") << u"100% ? _sure_ \\ [x] * :id"_s;
        QTest::newRow("two lines") << u"First line\nSecond line"_s;
        // QString compares null and empty as equal, so the checks hold whichever of the two comes
        // back from the table.
        QTest::newRow("empty") << QString();
    }
    void textsWithQuotesAndSqlAreListedOpenedAndDeleted()
    {
        QFETCH(QString, text);
        start();
        insert(u"Keep me"_s);
        // Inserted after the other row, so it has the higher id and stands at index 0.
        const qlonglong id = insert(text);
        MyAffirm *view = open();
        QCOMPARE(listed(view), (QStringList { text, u"Keep me"_s }));
        tapRow(view, 0);
        expectFontView(text);
        m_fixture->navigator()->popView();
        // Coming back lists the rows anew. The wait makes sure that row(0) exists and belongs to
        // the finished list before its button is tapped.
        QTRY_COMPARE(listed(view).size(), 2);

        TestSupport::tap(view->row(0)->deleteButton());
        answer(view, true);
        // The mark is cleared only once the delete has succeeded, so this waits for the database
        // and not just for the alert to close.
        QTRY_VERIFY(!view->deletedRaw());
        QTRY_COMPARE(listed(view), QStringList { u"Keep me"_s });
        const QList<Row> left = table();
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first().text, u"Keep me"_s);
        // The id tells that the right row went, whatever the two texts are.
        QVERIFY(left.first().id != id);
    }

    // An own text is shown as it stands, in its row and in the row's tooltip: markup in it is never
    // read, and a picture it names is never loaded.
    void markupInAnOwnTextShowsLiterally()
    {
        // The markup below names this picture, so any attempt to render the text as rich text
        // would open it.
        TestSupport::WatchedPicture named;
        QVERIFY(named.isReady());
        const QString text = u"<b>Calm</b> & <img src=\"%1\"> free"_s.arg(named.path());

        start();
        insert(text);
        MyAffirm *view = open();
        MyAffirmItemRenderer *row = view->row(0);
        QCOMPARE(TestSupport::shownText(row->textLabel()), text);
        QCOMPARE(row->textLabel()->accessibleName(), text);
        QLabel *tip = TestSupport::hoverForToolTip(row, row->textLabel()->geometry().center());
        QVERIFY(tip);
        QCOMPARE(TestSupport::shownText(tip), text);
        // A screen reader takes the tip's words, not its escapes.
        QCOMPARE(row->accessibleDescription(), text);
        TestSupport::saveScreen(m_fixture->app().window(), u"my-affirmations-markup"_s);
        TestSupport::saveScreen(tip, u"my-affirmations-markup-tip"_s);
        // Checked last, after both the row and its tooltip have been shown and saved, since either
        // could have loaded the picture.
        QVERIFY(!named.wasOpened());
    }

    void twoEqualTextsAreBothListedAndOneIsDeleted()
    {
        start();
        const qlonglong first = insert(u"Same"_s);
        insert(u"Other"_s);
        const qlonglong second = insert(u"Same"_s);
        MyAffirm *view = open();
        QCOMPARE(listed(view), (QStringList { u"Same"_s, u"Other"_s, u"Same"_s }));
        // The texts are equal, so only the id stored in the item shows which of the two rows
        // stands first: the newer one.
        QCOMPARE(view->affList()->item(0)->data(MyAffirm::IdRole).toLongLong(), second);
        TestSupport::tap(view->row(0)->deleteButton());
        answer(view, true);
        QTRY_COMPARE(listed(view), (QStringList { u"Other"_s, u"Same"_s }));
        QCOMPARE(view->affList()->item(1)->data(MyAffirm::IdRole).toLongLong(), first);
        const QList<Row> left = table();
        QCOMPARE(left.size(), 2);
        // table() sorts by ascending id, the reverse of the screen, so the older row comes first
        // here.
        QCOMPARE(left.first(), (Row { first, u"Same"_s }));
    }

    void aDeleteTapSelectsItsRowAndNeverOpensIt()
    {
        start();
        insert(u"a"_s);
        insert(u"b"_s);
        insert(u"c"_s);
        MyAffirm *view = open();
        QCOMPARE(view->affList()->currentRow(), -1);
        // The list reads c, b, a, so index 1 is b. Taking a middle row shows that the delete
        // follows the tapped row and not simply the first or last one.
        TestSupport::tap(view->row(1)->deleteButton());
        QCOMPARE(view->affList()->currentRow(), 1);
        QVERIFY(view->affList()->currentItem()->isSelected());
        // The tap must stay with the button: had it reached the row too, the text style editor
        // would now be on top.
        QCOMPARE(m_fixture->top(), view);
        QVERIFY(view->deletedRaw());
        QVERIFY(view->row(1)->isMarked());
        QVERIFY(!view->row(0)->isMarked());
        TwoButtonAlert *question = view->question();
        QVERIFY(question && question->isOpen());
        QCOMPARE(question->titleText(), Main::text(u"WND_AFF_DELET"_s));
        QCOMPARE(question->labelText(), Main::text(u"WND_AFF_DELET_TEXT"_s));
        QCOMPARE(question->firstBtnText(), Main::text(u"CANCEL"_s));
        QCOMPARE(question->secondBtnText(), u"OK"_s);
        // The confirmed delete empties the list at once and takes out the selected row.
        answer(view, true);
        QCOMPARE(view->affList()->count(), 0);
        QVERIFY(view->deletedRaw());
        // The delete and the new listing are separate statements, so the two remaining rows appear
        // only after a while.
        QTRY_COMPARE(listed(view), (QStringList { u"c"_s, u"a"_s }));
        QVERIFY(!view->deletedRaw());
        QCOMPARE(view->affList()->currentRow(), -1);
        QCOMPARE(table().size(), 2);
    }

    void cancellingADeleteChangesNothing()
    {
        start();
        insert(u"a"_s);
        insert(u"b"_s);
        MyAffirm *view = open();
        TestSupport::tap(view->row(0)->deleteButton());
        QVERIFY(view->deletedRaw());
        QVERIFY(view->row(0)->isMarked());
        answer(view, false);
        QVERIFY(!view->deletedRaw());
        QVERIFY(!view->row(0)->isMarked());
        // Gives a delete or a new listing started by mistake time to show. A QTRY comparison would
        // pass at once, as the list is expected to be unchanged.
        QTest::qWait(20);
        QCOMPARE(listed(view), (QStringList { u"b"_s, u"a"_s }));
        QCOMPARE(table().size(), 2);
        QCOMPARE(m_fixture->top(), view);
        // With nothing pending, a row opens again.
        tapRow(view, 1);
        expectFontView(u"a"_s);
    }

    void aFailedDeleteStaysPendingAndRowsOpenNothing()
    {
        start();
        insert(u"a"_s);
        insert(u"b"_s);
        // The trigger aborts every DELETE on this table while reads and inserts go on working, so
        // just the delete statement fails.
        QVERIFY(m_fixture->execute(
            u"CREATE TRIGGER keep BEFORE DELETE ON myaffirm BEGIN SELECT RAISE(ABORT, 'kept'); END"_s));
        MyAffirm *view = open();
        TestSupport::tap(view->row(0)->deleteButton());
        answer(view, true);
        QTRY_VERIFY(!m_fixture->app().conn->isRunning());
        // An idle connection does not yet mean that the screen has handled the answer; the short
        // wait lets the event loop deliver it.
        QTest::qWait(20);
        QVERIFY(view->deletedRaw());
        QCOMPARE(view->affList()->count(), 0);
        QCOMPARE(table().size(), 2);
        // The list is empty but the table is not, so the question about creating a first text must
        // not come up either.
        QVERIFY(PopUpContainer::openPopUps().isEmpty());
        // The next showing lists the rows again; the delete is still pending and rows open nothing.
        coverAndComeBack();
        QTRY_COMPARE(listed(view), (QStringList { u"b"_s, u"a"_s }));
        QVERIFY(view->deletedRaw());
        // While a delete is pending a tap on a row is ignored, so the screen itself has to stay on
        // top.
        tapRow(view, 0);
        QCOMPARE(m_fixture->top(), view);
        // A delete asked for and cancelled clears the mark.
        TestSupport::tap(view->row(1)->deleteButton());
        answer(view, false);
        QVERIFY(!view->deletedRaw());
        // The cancelled question on row 1 also cleared the mark left by the failed delete, so row
        // 0, the newest text b, opens again.
        tapRow(view, 0);
        expectFontView(u"b"_s);
    }

    void anEmptyTableAsksOnEveryShowing()
    {
        start();
        MyAffirm *view = open();
        QCOMPARE(view->affList()->count(), 0);
        TwoButtonAlert *question = view->question();
        QVERIFY(question && question->isOpen());
        QCOMPARE(question->titleText(), Main::text(u"WND_AFF_CREATION"_s));
        QCOMPARE(question->labelText(), Main::text(u"WND_AFF_CREATION_TEXT"_s));
        QCOMPARE(question->firstBtnText(), Main::text(u"CANCEL"_s));
        QCOMPARE(question->secondBtnText(), u"OK"_s);
        answer(view, false);
        QCOMPARE(m_fixture->top(), view);
        // Declining leaves the user on the empty screen, where the note takes the place of the
        // rows.
        QVERIFY(view->findChild<QLabel *>(u"emptyNote"_s)->isVisible());

        coverAndComeBack();
        // The question comes after the listing has answered with no rows, hence the wait.
        QTRY_VERIFY(view->question());
        answer(view, true);
        expectFontView(Main::text(u"YOUR_TEXT"_s));
        // Back from the text style editor without saving: asked again.
        m_fixture->navigator()->popView();
        // The condition reads question() anew on each try and tests it for null first, since there
        // may be no question until the listing is back.
        QTRY_VERIFY(view->question() && view->question()->isOpen());
    }

    void deletingTheLastRowLeadsToTheCreationQuestion()
    {
        start();
        insert(u"only"_s);
        MyAffirm *view = open();
        QVERIFY(!view->question());
        TestSupport::tap(view->row(0)->deleteButton());
        answer(view, true);
        // Both alerts are reached through question(), so the title is what tells the creation
        // question from the delete question just answered.
        QTRY_VERIFY(view->question() && view->question()->titleText() == Main::text(u"WND_AFF_CREATION"_s));
        QVERIFY(!view->deletedRaw());
        QVERIFY(table().isEmpty());
    }

    void theNewTextButtonOpensThePrompt()
    {
        start();
        // One row keeps the creation question away, which an empty table would open over the
        // button.
        insert(u"x"_s);
        MyAffirm *view = open();
        QCOMPARE(view->newAffButton()->objectName(), u"newAff"_s);
        TestSupport::tap(view->newAffButton());
        expectFontView(Main::text(u"YOUR_TEXT"_s));
    }

    void rowsAreAsHighAsTheDeleteImage_data() { TestSupport::addDpiClassRows(); }
    void rowsAreAsHighAsTheDeleteImage()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        // The expected side is 100 at 320 dpi, 80 at 240 and 40 at any other value; the call with
        // 120 below covers that last case whatever rows the data holds.
        const int side = dpi == 320 ? 100 : dpi == 240 ? 80 : 40;
        QCOMPARE(MyAffirmItemRenderer::rowHeight(dpi), side);
        QCOMPARE(MyAffirmItemRenderer::rowHeight(120), 40);
        start(TestSupport::testSettings(screen, density));
        insert(
            u"A text long enough to need more room than this row has, on every screen there is: it goes on "
            u"and on about the home of my dreams, the garden full of light, the friends who come by in the "
            u"evening and the quiet mornings with a cup of tea by the window."_s);
        // Inserted last, so the short text is row 0 and the long one row 1, which is the row
        // checked for the cut at the end.
        insert(u"Short"_s);
        MyAffirm *view = open();
        for (int i = 0; i < 2; ++i) {
            MyAffirmItemRenderer *row = view->row(i);
            QCOMPARE(row->height(), side);
            QCOMPARE(row->deleteButton()->size(), QSize(side, side));
            // The list item must be as high as the row widget placed on it, or rows would overlap
            // or leave gaps.
            QCOMPARE(view->affList()->visualItemRect(view->affList()->item(i)).height(), side);
            // The row spans the list and its delete image stands wholly inside it.
            QVERIFY(
                row->width() >= view->affList()->viewport()->width() - 2 * view->affList()->spacing() - 1);
            QVERIFY(row->rect().contains(row->deleteButton()->geometry()));
        }
        // A long text is cut to the row, not spilled out of it.
        QLabel *label = view->row(1)->textLabel();
        // The label holds the shortened text itself, ellipsis included. The full text comes from
        // the row's text(), which listed() uses.
        QVERIFY(label->text().endsWith(u'…'));
        QVERIFY(label->sizeHint().height() <= side);
    }

    void screens_data() { TestSupport::addDpiClassRows(240); }
    void screens()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        start(TestSupport::testSettings(screen, density));
        insert(u"I am calm and grateful."_s);
        insert(u"Every day I move closer to the home of my dreams, with a garden full of light."_s);
        insert(u"It's \"my\" year!"_s);
        insert(u"I am calm and grateful."_s);
        MyAffirm *view = open();
        QWidget *window = m_fixture->app().window();
        // Four rows are listed, so row(3) below is the oldest and lowest. Its delete button lying
        // inside the window shows that the whole list fits without scrolling.
        QCOMPARE(view->affList()->count(), 4);
        for (QWidget *control : std::initializer_list<QWidget *> { view->newAffButton(), view->helpButton(),
                 view->backButton(), view->row(3)->deleteButton() }) {
            // A control's position is relative to its parent, so it is mapped to the window before
            // the two rectangles are compared.
            const QRect onScreen(control->mapTo(window, QPoint(0, 0)), control->size());
            QVERIFY2(window->rect().contains(onScreen), qPrintable(control->objectName()));
        }
        // The dpi in the name keeps one data row's pictures from overwriting another's.
        const QString suffix = u"-"_s + QString::number(dpi);
        TestSupport::saveScreen(window, u"my-affirmations"_s + suffix);
        TestSupport::tap(view->row(1)->deleteButton());
        QVERIFY(view->question());
        TestSupport::saveScreen(window, u"my-affirmations-delete"_s + suffix);
        // Closes the alert, so the test ends with no question open and no delete pending.
        answer(view, false);
    }

private:
    // Must come first in a test that uses the app: it starts the fixture, registers the screens
    // that open() looks up by name, and then activates the window. A QVERIFY that fails here
    // leaves this helper only; the calling test goes on to its next line.
    void start(const Settings &settings = TestSupport::testSettings())
    {
        QVERIFY(m_fixture->start(settings));
        CatalogueScreens::registerAll(*m_fixture->navigator());
        QVERIFY(m_fixture->activateWindow());
    }

    // Returns the screen on top, or null if that is of another type. Failures are recorded with
    // qFail because QVERIFY contains a plain return, which does not fit a function with a result;
    // qFail does not leave the function.
    MyAffirm *open()
    {
        m_fixture->open(u"MyAffirm"_s);
        // The screen lists once its statement has answered.
        if (!QTest::qWaitFor([this] { return !m_fixture->app().conn->isRunning(); }))
            QTest::qFail("the listing did not answer", __FILE__, __LINE__);
        // Lets the screen's handler fill the list after the connection has gone idle.
        QTest::qWait(10);
        return qobject_cast<MyAffirm *>(m_fixture->top());
    }

    // Pushes another screen and pops it at once, which makes the covered screen show again and
    // repeat its listing. It waits for the connection, but callers still use QTRY for what the
    // screen makes of the answer.
    void coverAndComeBack()
    {
        m_fixture->navigator()->pushView(u"InfornationView1"_s, QVariantMap { { u"page"_s, 4 } });
        m_fixture->navigator()->popView();
        QTRY_VERIFY(!m_fixture->app().conn->isRunning());
        QTest::qWait(10);
    }

    // Inserts a row through the app's connection, as the text style editor does; returns its id.
    qlonglong insert(const QString &text, qlonglong id = 0)
    {
        struct Outcome
        {
            bool done = false;
            qlonglong inserted = 0;
        };
        // Shared with the handler, which may still run after a wait that gave up.
        auto outcome = std::make_shared<Outcome>();
        // An id of 0 stands for none given, and the table then assigns one. The text is always
        // bound as a parameter, so quotes and SQL in it arrive unchanged.
        const QString statement = id ? u"INSERT INTO myaffirm (id, text) VALUES (?, ?)"_s
                                     : u"INSERT INTO myaffirm (text) VALUES (?)"_s;
        const QVariantList values = id ? QVariantList { id, text } : QVariantList { text };
        m_fixture->app().conn->execute(statement, values, this, [outcome](const SqlResult &result) {
            // Only a successful result sets the flag, so a refused insert ends in the same timeout
            // as one that never answers.
            outcome->done = result.ok;
            outcome->inserted = result.lastInsertId.toLongLong();
        });
        if (!QTest::qWaitFor([outcome] { return outcome->done; }))
            QTest::qFail("the insert did not complete", __FILE__, __LINE__);
        return outcome->inserted;
    }

    // Reads the stored rows directly and synchronously, lowest id first. Because it bypasses the
    // screen, it can show rows still in the table while the list is empty.
    QList<Row> table()
    {
        QSqlQuery query(u"SELECT id, text FROM myaffirm ORDER BY id"_s, AppFixture::mainDatabase());
        QList<Row> rows;
        while (query.next())
            rows.append({ query.value(0).toLongLong(), query.value(1).toString() });
        return rows;
    }

    // Collects the full texts in the order of the list, top row first.
    static QStringList listed(MyAffirm *view)
    {
        QStringList texts;
        for (int i = 0; i < view->affList()->count(); ++i)
            texts.append(view->row(i)->text());
        return texts;
    }

    void tapRow(MyAffirm *view, int index) { TestSupport::tapRow(view->affList(), index); }

    // Taps the second button (OK) if second is true, otherwise the first (Cancel). The same
    // pointer is checked after the tap, so the alert has to outlive its own closing.
    void answer(MyAffirm *view, bool second)
    {
        TwoButtonAlert *question = view->question();
        QVERIFY(question && question->isOpen());
        TestSupport::tap(second ? question->secondButton() : question->firstButton());
        QVERIFY(!question->isOpen());
    }

    // Checks both the data handed to the text style editor and what its text area displays, so a
    // text altered on either way is noticed. The typeSymbol must be "new" for a listed text as
    // well as for the prompt.
    void expectFontView(const QString &text)
    {
        auto *font = qobject_cast<FontView *>(m_fixture->top());
        QVERIFY(font);
        QCOMPARE(font->data().toMap().value(u"typeSymbol"_s), QVariant(u"new"_s));
        QCOMPARE(font->data().toMap().value(u"text"_s).toString(), text);
        QCOMPARE(font->textExample()->toPlainText(), text);
    }

    // Set only between init() and cleanup(); every helper that touches the app relies on it.
    std::unique_ptr<AppFixture> m_fixture;
};

QTEST_MAIN(TestMyAffirm)
#include "tst_myaffirm.moc"
