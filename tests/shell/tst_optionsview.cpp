/*
 * Drives the options screen with simulated taps and compares the three places where the guideline
 * and crop choices can differ: the checked buttons, the options the running app holds, and the row
 * in the main database. checked(), runOptions() and storedRow() read these places in the same
 * order, guidelines first, so their lists compare directly. Each test calls start() before open(),
 * because open() taps a button on the view that is on top. The tests then leave by save or back
 * and look at the view stack and the stored row.
 */
#include "editor/TransformView.h"
#include "platform/navigation/ViewNavigator.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "shell/OptionsView.h"
#include "support/AppFixture.h"
#include "support/TestSupport.h"
#include "widgets/BackButton.h"
#include "widgets/OneButtonAlert.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The two options as the row holds them, as another program reads them.
QStringList storedRow()
{
    QSqlQuery query(u"SELECT gardline, crop FROM options WHERE id = 1"_s, AppFixture::mainDatabase());
    // A failed query and a missing row both give an empty list, which differs from any expected
    // pair.
    if (!query.next())
        return {};
    return { query.value(0).toString(), query.value(1).toString() };
}

} // namespace

// The options screen: what it shows of the options, what a tap changes at once, what a save stores
// and what the back button leaves unstored.
class OptionsViewTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    // QtTest calls this before each data row as well, so no row shares a fixture object with
    // another.
    void init() { m_fixture = std::make_unique<AppFixture>(); }
    void cleanup() { m_fixture.reset(); }

    // Each row: the options row at start, the buttons tapped, then what shows, what the run holds
    // and what the row holds after the save.
    void aSaveStoresWhatShows_data()
    {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QStringList>("shownAtStart");
        QTest::addColumn<QStringList>("stored");
        const QStringList yesSq { u"yes"_s, u"sq"_s };
        // The untouched option must survive the save: from yes and sq, tapping arbArea alone has
        // to store yes and cl.
        QTest::newRow("only the crop-area mode changed")
            << yesSq << QStringList { u"arbArea"_s } << QStringList { u"useGuides"_s, u"rectArea"_s }
            << QStringList { u"yes"_s, u"cl"_s };
        QTest::newRow("nothing touched")
            << yesSq << QStringList() << QStringList { u"useGuides"_s, u"rectArea"_s } << yesSq;
        QTest::newRow("nothing touched, the other values")
            << QStringList { u"no"_s, u"cl"_s } << QStringList()
            << QStringList { u"noGuides"_s, u"arbArea"_s } << QStringList { u"no"_s, u"cl"_s };
        // Saving without a tap still rewrites the row here: maybe and round show as noGuides and
        // arbArea, so no and cl are stored. The save goes by the buttons, not by the text that was
        // loaded.
        QTest::newRow("a value that is not yes shows no guidelines")
            << QStringList { u"maybe"_s, u"round"_s } << QStringList()
            << QStringList { u"noGuides"_s, u"arbArea"_s } << QStringList { u"no"_s, u"cl"_s };
        // The last tap in each group counts: noGuides gives no, arbArea gives cl, rectArea brings
        // sq back, so no and sq are stored.
        QTest::newRow("both changed, one of them back again")
            << yesSq << QStringList { u"noGuides"_s, u"arbArea"_s, u"rectArea"_s }
            << QStringList { u"useGuides"_s, u"rectArea"_s } << QStringList { u"no"_s, u"sq"_s };
    }
    void aSaveStoresWhatShows()
    {
        QFETCH(QStringList, row);
        QFETCH(QStringList, taps);
        QFETCH(QStringList, shownAtStart);
        QFETCH(QStringList, stored);
        start();
        // Comes after start(), which it needs for the running app, and before open(), so that the
        // screen opens on these values.
        QVERIFY(TestSupport::setOptions(
            m_fixture->app(), { { u"gardline"_s, row.at(0) }, { u"crop"_s, row.at(1) } }));
        OptionsView *options = open();
        QCOMPARE(checked(options), shownAtStart);
        for (const QString &name : taps) {
            // The lookup goes by object name and gives null for a name the screen lacks; the check
            // below then prints that name.
            auto *button = options->findChild<QRadioButton *>(name);
            QVERIFY2(button, qPrintable(name));
            TestSupport::tap(button);
            QVERIFY(button->isChecked());
            // The run holds the choice at once; the row does not yet.
            QCOMPARE(runOptions(), (QStringList { options->guidesValue(), options->cropValue() }));
            QCOMPARE(storedRow(), row);
        }
        TestSupport::tap(options->saveButton());
        // Polls while the event loop runs, so the row is read only after the menu is back on top.
        QTRY_COMPARE(m_fixture->topName(), u"FirstView"_s);
        QCOMPARE(storedRow(), stored);
        QCOMPARE(runOptions(), stored);
        // One view left means the save popped the options screen and did not push a second menu.
        QCOMPARE(m_fixture->navigator()->length(), 1);
    }

    // The choice holds for the run, as the editor shows, and the next run starts from the row.
    void backLeavesTheChoiceUnstored()
    {
        start();
        OptionsView *options = open();
        TestSupport::tap(options->noUseButton());
        QCOMPARE(m_fixture->app().options().row().useGuides, u"no"_s);
        TestSupport::tap(options->backButton());
        // Back pushes a new FirstView over the options screen in this edition, so the stack grows
        // to three.
        QCOMPARE(m_fixture->navigator()->viewNames(),
            (QStringList { u"FirstView"_s, u"OptionsView"_s, u"FirstView"_s }));
        QCOMPARE(storedRow(), (QStringList { u"yes"_s, u"sq"_s }));
        auto *editor = m_fixture->open<TransformView>(u"TransformView"_s);
        QVERIFY(editor);
        QVERIFY(!editor->useGuides);

        // Starting the same fixture again stands for the next run; the run's no is gone and the
        // row's yes is back.
        start();
        QCOMPARE(m_fixture->app().options().row().useGuides, u"yes"_s);
        QCOMPARE(checked(open()), (QStringList { u"useGuides"_s, u"rectArea"_s }));
    }

    // With the ios settings the back button removes the options screen, which leaves the first
    // menu alone on the stack.
    void theOtherEditionGoesBackByPopping()
    {
        start(TestSupport::editionSettings(u"ios"_s));
        OptionsView *options = open();
        QCOMPARE(options->backButton()->text(), TestSupport::backLabel(u"ios"_s));
        TestSupport::tap(options->backButton());
        QCOMPARE(m_fixture->navigator()->viewNames(), QStringList { u"FirstView"_s });
    }

    // A save the database refuses leaves the screen open and says so; the run keeps the choice.
    void aFailedSaveIsToldAndTheScreenStays_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("no table") << u"DROP TABLE options"_s;
        // The table is still there, so this covers a save that finds nothing to change; to SQLite
        // an UPDATE that matches no row is not an error by itself.
        QTest::newRow("no row") << u"DELETE FROM options"_s;
    }
    void aFailedSaveIsToldAndTheScreenStays()
    {
        QFETCH(QString, damage);
        start();
        OptionsView *options = open();
        TestSupport::tap(options->arbAreaButton());
        // The damage is done after the screen has opened and the choice is made, so only the save
        // meets it.
        QVERIFY(m_fixture->execute(damage));
        TestSupport::tap(options->saveButton());
        QTRY_VERIFY(options->failureAlert()->isOpen());
        QCOMPARE(options->failureAlert()->titleText(), Main::text(u"ERROR"_s));
        QCOMPARE(options->failureAlert()->labelText(), Main::text(u"OPTIONS_SAVE_FAILED"_s));
        QCOMPARE(m_fixture->top(), options);
        QCOMPARE(m_fixture->app().options().row().crop, u"cl"_s);
        QVERIFY(options->saveButton()->isEnabled());
    }

    // A second tap while the first save is stored pops nothing more.
    void aDoubleTapSavesOnce()
    {
        start();
        // The extra views make a surplus pop visible: with the options screen the stack holds
        // four, one pop leaves three, a second would leave two. FirstView goes last because open()
        // needs its button on top.
        m_fixture->navigator()->pushView(u"AdvView"_s);
        m_fixture->navigator()->pushView(u"FirstView"_s);
        OptionsView *options = open();
        TestSupport::tap(options->saveButton());
        TestSupport::tap(options->saveButton());
        QTRY_COMPARE(m_fixture->navigator()->viewNames(),
            (QStringList { u"FirstView"_s, u"AdvView"_s, u"FirstView"_s }));
        // The expected stack is already reached, so this gives a late second pop time to happen
        // before the length is checked again.
        QTest::qWait(50);
        QCOMPARE(m_fixture->navigator()->length(), 3);
    }

    void screens_data() { TestSupport::addDpiClassRows(240); }
    void screens()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        start(TestSupport::testSettings(screen, density));
        QCOMPARE(m_fixture->app().applicationDPI(), dpi);
        OptionsView *options = open();
        QWidget *window = m_fixture->app().window();
        QCOMPARE(TestSupport::offScreen(window,
                     { options->useButton(), options->noUseButton(), options->rectAreaButton(),
                         options->arbAreaButton(), options->saveButton() }),
            QString());
        // Changes the crop choice first, so the saved picture shows a tapped state instead of the
        // starting one.
        TestSupport::tap(options->arbAreaButton());
        TestSupport::saveScreen(window, u"options-"_s + QString::number(dpi));
    }

private:
    void start(const Settings &settings = TestSupport::testSettings())
    {
        QVERIFY(m_fixture->start(settings));
        QVERIFY(m_fixture->activateWindow());
    }
    OptionsView *open()
    {
        // The main menu opens it.
        TestSupport::tap(m_fixture->top()->findChild<QAbstractButton *>(u"optionsBtn"_s));
        // Gives null when the tap did not bring up an options screen.
        return qobject_cast<OptionsView *>(m_fixture->top());
    }
    // The checked button of each group, the guidelines first.
    static QStringList checked(const OptionsView *options)
    {
        // Takes the null that open() may return and turns it into a list that matches no expected
        // one.
        if (!options)
            return {};
        // Each group must have a checked button, since checkedButton() is null otherwise.
        return { options->guidesGroup()->checkedButton()->objectName(),
            options->cropGroup()->checkedButton()->objectName() };
    }
    QStringList runOptions() const
    {
        const OptionsStore::Row &row = m_fixture->app().options().row();
        return { row.useGuides, row.crop };
    }

    std::unique_ptr<AppFixture> m_fixture;
};

QTEST_MAIN(OptionsViewTest)
#include "tst_optionsview.moc"
