/*
 * Drives the text style screen with taps, keys and picked colours, and checks that its record, the
 * value from data() and the sample text stay in step. Each test calls start() on the fixture that
 * init() has just made, then opens the screen with a record. A "new" record brings only a text and
 * gets its style from defaults, while an "old" one brings its own style. Tests that save go on to
 * read the record handed to TransformView, the rows of myaffirm, or both. A test with a _data
 * partner runs once for each row.
 */
#include "editor/Callout.h"
#include "editor/ColorPicker.h"
#include "editor/FontView.h"
#include "editor/PaletteSwatchRenderer.h"
#include "platform/navigation/ActionBar.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/storage/AsyncConnection.h"
#include "platform/text/FontLibrary.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "support/AppFixture.h"
#include "support/TestSupport.h"
#include "widgets/AlertPanel.h"
#include "widgets/BackButton.h"
#include "widgets/OneButtonAlert.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSqlQuery>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Holds no style keys, so whatever style the screen's record shows later came from the defaults or
// from a control the test used.
QVariantMap newRecord(const QString &text)
{
    return { { u"typeSymbol"_s, u"new"_s }, { u"text"_s, text } };
}

// A complete style plus uid and four filter keys that no control on the screen edits. They are
// here so that the save test can see them arrive unchanged in the next screen.
QVariantMap oldRecord()
{
    return { { u"typeSymbol"_s, u"old"_s }, { u"text"_s, u"I am grateful"_s }, { u"fontValue"_s, u"Times"_s },
        { u"fontWeight"_s, u"bold"_s }, { u"fontStyle"_s, u"italic"_s }, { u"sizeValue"_s, 40 },
        { u"colorStringValue"_s, u"0x000000"_s }, { u"uid"_s, u"text-7f3a"_s },
        { u"filtertype"_s, u"glow"_s }, { u"filtercolor"_s, 16711680u }, { u"filtersize"_s, 4.5 },
        { u"filternok"_s, true } };
}

} // namespace

class TestFontView final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init(), so the application name is in place when the first
    // fixture is made.
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    // QtTest calls init() and cleanup() around every test function and every data row, also when a
    // check fails, so no row works on a fixture that an earlier one has changed.
    void init() { m_fixture = std::make_unique<AppFixture>(); }
    void cleanup() { m_fixture.reset(); }

    // The rows bring the columns screen, density and dpi, which QFETCH looks up by exactly these
    // names and types.
    void aNewRecordTakesTheDefaultsOfItsDpiClass_data() { TestSupport::addDpiClassRows(); }
    void aNewRecordTakesTheDefaultsOfItsDpiClass()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        start(TestSupport::testSettings(screen, density));
        // Confirms that the settings led to the expected DPI class before the default size, which
        // depends on it, is judged.
        QCOMPARE(m_fixture->app().applicationDPI(), dpi);
        FontView *view = open(newRecord(Main::text(u"YOUR_TEXT"_s)));
        // A new text starts at 16 in the 160 class and at 28 in the other classes.
        const int size = dpi == 160 ? 16 : 28;
        const QVariantMap expected { { u"typeSymbol"_s, u"new"_s }, { u"text"_s, Main::text(u"YOUR_TEXT"_s) },
            { u"fontValue"_s, u"Verdana"_s }, { u"fontWeight"_s, u"normal"_s },
            { u"fontStyle"_s, u"normal"_s }, { u"sizeValue"_s, size },
            { u"colorStringValue"_s, u"0x000000"_s } };
        // Comparing whole maps also catches a surplus key. data() has to match as well, so the
        // defaults are in the value handed to the outside before the user touches anything.
        QCOMPARE(view->record(), expected);
        QCOMPARE(view->data().toMap(), expected);
        QCOMPARE(m_fixture->navigator()->actionBar()->titleText(), Main::text(u"TITLE_FONT"_s));
        QVERIFY(view->familyRadio(0)->isChecked());
        QCOMPARE(view->familyRadio(0)->objectName(), u"font1"_s);
        QVERIFY(!view->boldButton()->isChecked());
        QVERIFY(!view->italButton()->isChecked());
        QCOMPARE(view->sizeSlider()->value(), size);
        QCOMPARE(view->fontColorPicker()->color(), 0u);
        QCOMPARE(view->textExample()->toPlainText(), Main::text(u"YOUR_TEXT"_s));
        checkSample(view, u"Verdana"_s, false, false, size, Qt::black);
    }

    void anOldRecordShowsItsOwnStyle_data()
    {
        // The radio column is the id expected from checkedId(), and rgb is the number written in
        // the color string, so "0x00ff00" goes with 0x00FF00.
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("color");
        QTest::addColumn<int>("radio");
        QTest::addColumn<uint>("rgb");
        QTest::newRow("Times bold italic black")
            << u"Times"_s << u"bold"_s << u"italic"_s << u"0x000000"_s << 1 << 0u;
        QTest::newRow("Courier italic green")
            << u"Courier"_s << u"normal"_s << u"italic"_s << u"0x00ff00"_s << 2 << 0x00FF00u;
        QTest::newRow("Verdana bold red")
            << u"Verdana"_s << u"bold"_s << u"normal"_s << u"0xff0000"_s << 0 << 0xFF0000u;
        // No radio stands for Arial, and QButtonGroup reports -1 when nothing is checked. With
        // radio at -1 the comparison i == radio is false for 0, 1 and 2, so the test demands that
        // all three are off.
        QTest::newRow("unknown family")
            << u"Arial"_s << u"normal"_s << u"normal"_s << u"0x0000ff"_s << -1 << 0xFFu;
    }
    void anOldRecordShowsItsOwnStyle()
    {
        QFETCH(QString, family);
        QFETCH(QString, weight);
        QFETCH(QString, style);
        QFETCH(QString, color);
        QFETCH(int, radio);
        QFETCH(uint, rgb);
        start();
        QVariantMap record = oldRecord();
        record.insert(u"fontValue"_s, family);
        record.insert(u"fontWeight"_s, weight);
        record.insert(u"fontStyle"_s, style);
        record.insert(u"colorStringValue"_s, color);
        FontView *view = open(record);
        // Opening must not alter an old record. In the Arial row this means that the unknown
        // family is kept and not replaced by a default.
        QCOMPARE(view->record(), record);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(view->familyRadio(i)->isChecked(), i == radio);
        QCOMPARE(view->radioGroup()->checkedId(), radio);
        QCOMPARE(view->boldButton()->isChecked(), weight == u"bold");
        QCOMPARE(view->italButton()->isChecked(), style == u"italic");
        QCOMPARE(view->fontColorPicker()->color(), rgb);
        QCOMPARE(view->sizeSlider()->value(), 40);
        QCOMPARE(view->textExample()->toPlainText(), u"I am grateful"_s);
        // QColor::fromRgb() ignores the alpha bits and gives an opaque colour, so 0x00FF00 with
        // its empty top byte still equals the opaque green of the sample.
        checkSample(view, family, weight == u"bold", style == u"italic", 40, QColor::fromRgb(rgb));
    }

    void theFamilyRadiosCarryTheThreeValues()
    {
        start();
        FontView *view = open(newRecord(u"Calm"_s));
        // The order is the order of the radio ids: 0 is Verdana, 1 is Times, 2 is Courier. The
        // record keeps these names, while the sample's font carries what FontLibrary::qtFamily()
        // makes of them.
        const QStringList expected { u"Verdana"_s, u"Times"_s, u"Courier"_s };
        for (int i = 0; i < 3; ++i) {
            TestSupport::tap(view->familyRadio(i));
            QVERIFY(view->familyRadio(i)->isChecked());
            QCOMPARE(view->record().value(u"fontValue"_s).toString(), expected.at(i));
            QCOMPARE(view->textExample()->font().family(), FontLibrary::qtFamily(expected.at(i)));
        }
    }

    void italicWithCourierAndNoBold()
    {
        start();
        FontView *view = open(newRecord(u"Calm"_s));
        TestSupport::tap(view->familyRadio(2));
        TestSupport::tap(view->italButton());
        QCOMPARE(view->record().value(u"fontValue"_s).toString(), u"Courier"_s);
        QCOMPARE(view->record().value(u"fontWeight"_s).toString(), u"normal"_s);
        QCOMPARE(view->record().value(u"fontStyle"_s).toString(), u"italic"_s);
        QCOMPARE(view->data().toMap(), view->record());
        // The size is read back from the record because this test is about family and ticks and
        // leaves the default size alone.
        checkSample(view, u"Courier"_s, false, true, view->record().value(u"sizeValue"_s).toInt(), Qt::black);

        // Swaps both ticks in one go. Taking the italic tick away has to write "normal" back into
        // the record, and bold has to work without disturbing the family.
        TestSupport::tap(view->boldButton());
        TestSupport::tap(view->italButton());
        QCOMPARE(view->record().value(u"fontWeight"_s).toString(), u"bold"_s);
        QCOMPARE(view->record().value(u"fontStyle"_s).toString(), u"normal"_s);
        checkSample(view, u"Courier"_s, true, false, view->record().value(u"sizeValue"_s).toInt(), Qt::black);
    }

    void withoutAFamilyBoldAndItalicChangeNothing()
    {
        start();
        QVariantMap record = oldRecord();
        record.insert(u"fontValue"_s, u"Arial"_s);
        record.insert(u"fontWeight"_s, u"normal"_s);
        record.insert(u"fontStyle"_s, u"normal"_s);
        FontView *view = open(record);
        // Arial leaves the radio group without a checked button, which is the state this test is
        // about.
        QCOMPARE(view->radioGroup()->checkedButton(), nullptr);
        TestSupport::tap(view->boldButton());
        TestSupport::tap(view->italButton());
        // The buttons themselves do take the ticks, but the record and the sample stay as they
        // were, so buttons and record differ until a family is chosen.
        QVERIFY(view->boldButton()->isChecked() && view->italButton()->isChecked());
        QCOMPARE(view->record(), record);
        QVERIFY(!view->textExample()->font().bold());
        QVERIFY(!view->textExample()->font().italic());
        // Once a family is chosen the ticks count.
        TestSupport::tap(view->familyRadio(1));
        // One tap on a radio brings in three values: the record goes from Arial, normal, normal to
        // Times, bold, italic, because the waiting ticks are applied along with the family.
        QCOMPARE(view->record().value(u"fontValue"_s).toString(), u"Times"_s);
        QCOMPARE(view->record().value(u"fontWeight"_s).toString(), u"bold"_s);
        QCOMPARE(view->record().value(u"fontStyle"_s).toString(), u"italic"_s);
        checkSample(view, u"Times"_s, true, true, 40, Qt::black);
    }

    void theSliderSetsTheSize()
    {
        start();
        FontView *view = open(newRecord(u"Calm"_s));
        QSlider *slider = view->sizeSlider();
        // Both default sizes must lie in the range, since QSlider silently pulls a value from
        // outside to the nearest end and the screen would then show another size than the
        // record's.
        QVERIFY(slider->minimum() <= 16 && slider->maximum() >= 28);
        const int before = slider->value();
        slider->setFocus();
        // Each press of the right arrow moves the slider by one single step, which has to be 1 for
        // the sum to fit: a start at 28 ends at 30.
        QTest::keyClick(slider, Qt::Key_Right);
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(view->record().value(u"sizeValue"_s).toInt(), before + 2);
        QCOMPARE(view->textExample()->font().pixelSize(), before + 2);
        // End jumps to the slider's own maximum, so the next checks tie that maximum to
        // FontView::MaximumSize.
        QTest::keyClick(slider, Qt::Key_End);
        QCOMPARE(view->record().value(u"sizeValue"_s).toInt(), FontView::MaximumSize);
        QCOMPARE(view->textExample()->font().pixelSize(), FontView::MaximumSize);
        QCOMPARE(view->data().toMap().value(u"sizeValue"_s).toInt(), FontView::MaximumSize);
    }

    void aPickedColourLastsOnlyForAnOldRecord_data()
    {
        QTest::addColumn<bool>("old");
        QTest::newRow("old record") << true;
        QTest::newRow("new record") << false;
    }
    void aPickedColourLastsOnlyForAnOldRecord()
    {
        QFETCH(bool, old);
        start();
        // Both kinds of record go through the same trip: change colour, family and text, open the
        // help screen, come back, and see what is left.
        FontView *view = open(old ? oldRecord() : newRecord(Main::text(u"YOUR_TEXT"_s)));
        TestSupport::pickColour(view->fontColorPicker(), u"ff0000"_s);
        QCOMPARE(view->record().value(u"colorStringValue"_s).toString(), u"0xff0000"_s);
        QCOMPARE(view->textExample()->palette().color(QPalette::Text), QColor(Qt::red));
        TestSupport::tap(view->familyRadio(2));
        // Changes the sample only. The record's text stays as it was, which the check after the
        // return relies on.
        view->textExample()->setPlainText(u"Typed but not saved"_s);

        TestSupport::tap(view->helpButton());
        View *help = m_fixture->top();
        QCOMPARE(help->viewName(), u"InfornationView1"_s);
        QCOMPARE(help->data(), QVariant(QVariantMap { { u"page"_s, 4 } }));
        TestSupport::tap(m_fixture->navigator()->actionBar()->findChild<BackButton *>());
        // The same view object is on top again, so any value that differs now was reset when the
        // screen came back and not by building another screen.
        QCOMPARE(m_fixture->top(), view);

        // The old record keeps red and Courier. The new one gets its defaults again, so black and
        // Verdana replace the choices made before the trip.
        QCOMPARE(view->fontColorPicker()->color(), old ? 0xFF0000u : 0u);
        QCOMPARE(view->record().value(u"colorStringValue"_s).toString(), old ? u"0xff0000"_s : u"0x000000"_s);
        QCOMPARE(view->record().value(u"fontValue"_s).toString(), old ? u"Courier"_s : u"Verdana"_s);
        QCOMPARE(view->familyRadio(old ? 2 : 0)->isChecked(), true);
        // Only the record's text comes back into the sample.
        QCOMPARE(view->textExample()->toPlainText(), old ? u"I am grateful"_s : Main::text(u"YOUR_TEXT"_s));
        // The old record is bold and italic at 40, hence old stands for both flags. For the new
        // one 28 is the default size under the settings that start() uses when given none.
        checkSample(view, old ? u"Courier"_s : u"Verdana"_s, old, old, old ? 40 : 28,
            old ? QColor(Qt::red) : QColor(Qt::black));
    }

    void theEntryTextEmptiesWhenTouchedOnce()
    {
        start();
        FontView *view = open(newRecord(Main::text(u"YOUR_TEXT"_s)));
        QTextEdit *sample = view->textExample();
        // The tap goes to the viewport because a QTextEdit gets its mouse events there and not on
        // its outer frame.
        TestSupport::tap(sample->viewport());
        QTRY_VERIFY(sample->hasFocus());
        QCOMPARE(sample->toPlainText(), QString());
        QTest::keyClicks(sample, u"I move with ease"_s);
        // Moving the focus away makes the second tap a real entry into the sample. The typed words
        // must survive it, as only the entry text may be emptied.
        view->sizeSlider()->setFocus();
        QVERIFY(!sample->hasFocus());
        TestSupport::tap(sample->viewport());
        QTRY_VERIFY(sample->hasFocus());
        QCOMPARE(sample->toPlainText(), u"I move with ease"_s);
    }

    // The entry text shows until the user's first key, and goes then. On a desktop the focus moves
    // on from the screen that opened this one: with the window active it reaches the sample before
    // the entry text is written; with the window made active later the user tabs to the sample
    // after it was written.
    void theEntryTextGoesAtTheFirstKey_data()
    {
        QTest::addColumn<bool>("activeFirst");
        QTest::newRow("window active when the screen comes") << true;
        QTest::newRow("window made active after the screen came") << false;
    }
    void theEntryTextGoesAtTheFirstKey()
    {
        QFETCH(bool, activeFirst);
        start();
        // The keyboard is on the screen that opens the style editor.
        QTest::keyClick(m_fixture->app().window(), Qt::Key_Tab);
        // There must be a focused widget at this point, otherwise no focus could move on to the
        // new screen and the first row would test nothing.
        QVERIFY(QApplication::focusWidget());
        QWidget elsewhere;
        if (!activeFirst) {
            // The user is in another window meanwhile.
            elsewhere.show();
            elsewhere.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        }
        FontView *view = open(newRecord(Main::text(u"YOUR_TEXT"_s)));
        QTextEdit *sample = view->textExample();
        if (!activeFirst) {
            QVERIFY(m_fixture->activateWindow());
            // The user tabs to the sample.
            for (int step = 0; step < 20 && QApplication::focusWidget() != sample; ++step)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // The tab loop gives up after 20 steps, so a tab order that never reaches the sample fails
        // here instead of running forever.
        QTRY_COMPARE(QApplication::focusWidget(), sample);
        QCOMPARE(sample->toPlainText(), Main::text(u"YOUR_TEXT"_s));
        TestSupport::saveScreen(m_fixture->app().window(), u"fontview-entry-text"_s);

        QTest::keyClicks(QApplication::focusWidget(), u"I am calm"_s);
        QCOMPARE(sample->toPlainText(), u"I am calm"_s);
        // Row counts are compared with the count taken beforehand, so rows already in the table do
        // not matter.
        const int before = storedTexts().size();
        TestSupport::tap(view->saveButton());
        QTRY_COMPARE(m_fixture->topName(), u"TransformView"_s);
        QCOMPARE(m_fixture->top()->request().value(u"text"_s).toString(), u"I am calm"_s);
        QCOMPARE(storedTexts().size(), before + 1);
        QCOMPARE(storedTexts().last().toString(), u"I am calm"_s);
    }

    // Keys that only move the focus or the cursor leave the entry text, and a later key still
    // replaces it.
    void keysThatTypeNothingKeepTheEntryText()
    {
        start();
        QTest::keyClick(m_fixture->app().window(), Qt::Key_Tab);
        FontView *view = open(newRecord(Main::text(u"YOUR_TEXT"_s)));
        QTextEdit *sample = view->textExample();
        QTRY_COMPARE(QApplication::focusWidget(), sample);
        // The arrow moves the cursor and Shift on its own carries no character, so neither counts
        // as typing.
        QTest::keyClick(sample, Qt::Key_Right);
        QTest::keyClick(sample, Qt::Key_Shift);
        QCOMPARE(sample->toPlainText(), Main::text(u"YOUR_TEXT"_s));
        // A QTextEdit takes Tab as a character unless told otherwise. The sample has to let Tab
        // move the focus, or the user could not leave it by keyboard and the entry text would be
        // replaced.
        QTest::keyClick(sample, Qt::Key_Tab);
        QVERIFY(!sample->hasFocus());
        QCOMPARE(sample->toPlainText(), Main::text(u"YOUR_TEXT"_s));
        // Coming back by keyboard must leave the entry text alone, unlike a tap, which empties it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QTRY_COMPARE(QApplication::focusWidget(), sample);
        QCOMPARE(sample->toPlainText(), Main::text(u"YOUR_TEXT"_s));
        // Three keys are sent but only the first may clear the sample; clearing at each key would
        // leave just "y".
        QTest::keyClicks(sample, u"Joy"_s);
        QCOMPARE(sample->toPlainText(), u"Joy"_s);
    }

    void anAffirmationIsNotEmptiedWhenTouched()
    {
        start();
        // This record is "new" as well, so it is the text itself, being other than YOUR_TEXT, that
        // keeps the sample from being emptied.
        FontView *view = open(newRecord(u"Every day I grow"_s));
        TestSupport::tap(view->textExample()->viewport());
        QTRY_VERIFY(view->textExample()->hasFocus());
        QCOMPARE(view->textExample()->toPlainText(), u"Every day I grow"_s);
    }

    void saveStoresTheTextAndOpensTheEditorWithTheRecord_data()
    {
        QTest::addColumn<bool>("old");
        QTest::addColumn<QString>("text");
        // The quotes, bracket and semicolon must reach the row as plain characters. The later
        // checks see this from the table still being there with one more row and the same text.
        QTest::newRow("new, quotes and SQL") << false << u"It's \"my\" dream'); DROP TABLE myaffirm; --"_s;
        QTest::newRow("old, two lines") << true << u"I am calm\nI am strong"_s;
        // QString() is a null string, the case in which a missing value could end up in the
        // database in place of empty text.
        QTest::newRow("empty sample") << false << QString();
    }
    void saveStoresTheTextAndOpensTheEditorWithTheRecord()
    {
        QFETCH(bool, old);
        QFETCH(QString, text);
        start();
        const int before = storedTexts().size();
        FontView *view = open(old ? oldRecord() : newRecord(u"Calm"_s));
        TestSupport::pickColour(view->fontColorPicker(), u"00ff00"_s);
        view->textExample()->setPlainText(text);
        TestSupport::tap(view->saveButton());
        QTRY_COMPARE(m_fixture->top()->viewName(), u"TransformView"_s);

        // Builds the expected record from the same start. The text and colour are inserted after
        // the defaults, so they stand over them just as the user's changes do on the screen.
        QVariantMap expected = old ? oldRecord() : newRecord(u"Calm"_s);
        if (!old)
            FontView::applyNewDefaults(expected, m_fixture->app().applicationDPI());
        expected.insert(u"text"_s, text.isNull() ? u""_s : text);
        expected.insert(u"colorStringValue"_s, u"0x00ff00"_s);
        const QVariant request = m_fixture->top()->data();
        // The type is checked first because toMap() returns an empty map for a value that cannot
        // be converted, which would blur the reason for a failure.
        QCOMPARE(request.typeId(), QMetaType::QVariantMap);
        QCOMPARE(request.toMap(), expected);
        // The effect fields and the element's name went through untouched.
        if (old) {
            QCOMPARE(request.toMap().value(u"uid"_s), QVariant(u"text-7f3a"_s));
            QCOMPARE(request.toMap().value(u"filternok"_s), QVariant(true));
        }
        const QList<QVariant> texts = storedTexts();
        QCOMPARE(texts.size(), before + 1);
        // This cannot tell a missing value from an empty one, since a null QString equals an empty
        // one. That is why isNull() is asked separately below.
        QCOMPARE(texts.last().toString(), text);
        // An empty sample is stored as empty text, not as a missing value.
        QVERIFY(!texts.last().isNull());
    }

    void savingTheSameTextTwiceAddsTwoRows()
    {
        start();
        const int before = storedTexts().size();
        FontView *view = open(newRecord(u"I attract abundance"_s));
        TestSupport::tap(view->saveButton());
        QTRY_COMPARE(m_fixture->top()->viewName(), u"TransformView"_s);
        // Goes back to the same screen without changing anything, so the second save sends an
        // identical text.
        m_fixture->navigator()->popView();
        QCOMPARE(m_fixture->top(), view);
        TestSupport::tap(view->saveButton());
        QTRY_COMPARE(m_fixture->top()->viewName(), u"TransformView"_s);
        // The stack holds each screen once, so returning and saving again has not piled up a
        // second FontView or TransformView.
        QCOMPARE(m_fixture->navigator()->viewNames(),
            (QStringList { u"FirstView"_s, u"FontView"_s, u"TransformView"_s }));
        const QList<QVariant> texts = storedTexts();
        QCOMPARE(texts.size(), before + 2);
        // Rows come in id order, so the first one added by this test sits at index before and the
        // second right after it.
        QCOMPARE(texts.at(before).toString(), u"I attract abundance"_s);
        QCOMPARE(texts.at(before + 1).toString(), u"I attract abundance"_s);
    }

    void aFailedInsertIsToldAndKeepsTheScreen()
    {
        start();
        FontView *view = open(newRecord(u"Calm"_s));
        // The table goes away only after the screen is open, so the screen comes up normally and
        // just the insert fails.
        QVERIFY(m_fixture->execute(u"DROP TABLE myaffirm"_s));
        const QVariantMap before = view->record();
        TestSupport::tap(view->saveButton());
        OneButtonAlert *message = nullptr;
        // The assignment sits inside the macro so that it is repeated until an alert is on top.
        // qobject_cast gives null for no pop-up or for one of another type, and the wait goes on.
        // The extra brackets mark the assignment as intended.
        QTRY_VERIFY((message = qobject_cast<OneButtonAlert *>(PopUpContainer::topOpen())));
        QCOMPARE(message->titleText(), Main::text(u"ERROR"_s));
        QCOMPARE(message->labelText(), Main::text(u"FONT_SAVE_ERROR"_s));
        QCOMPARE(PopUpContainer::openPopUps().size(), 1);
        QCOMPARE(m_fixture->top(), view);
        // TransformView must not be on the stack: the next screen opens only after a successful
        // insert.
        QCOMPARE(m_fixture->navigator()->viewNames(), (QStringList { u"FirstView"_s, u"FontView"_s }));
        QCOMPARE(view->record().value(u"fontValue"_s), before.value(u"fontValue"_s));
        // A tap on the panel closes the message, and the user is left on the style screen with the
        // chosen style, free to try again.
        TestSupport::tap(message->panelBox());
        QTRY_VERIFY(PopUpContainer::openPopUps().isEmpty());
        QCOMPARE(m_fixture->top(), view);
    }

    void screens_data() { TestSupport::addDpiClassRows(240); }
    void screens()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        start(TestSupport::testSettings(screen, density));
        QCOMPARE(m_fixture->app().applicationDPI(), dpi);
        QVariantMap record = oldRecord();
        record.insert(u"colorStringValue"_s, u"0x0f766e"_s);
        record.insert(u"sizeValue"_s, dpi == 160 ? 26 : 40);
        record.insert(u"text"_s, u"I keep my wishes in sight every day"_s);
        // The sample lies over the board's background: a plain colour on one screen, a picture on the other.
        if (dpi == 160)
            QVERIFY(TestSupport::setOptions(m_fixture->app(), { { u"bgcolor"_s, u"16777164"_s } }));
        else
            QVERIFY(TestSupport::setOptions(m_fixture->app(), { { u"bgimage"_s, u"en/bg/4.jpg"_s } }));
        FontView *view = open(record);
        QWidget *window = m_fixture->app().window();
        // Runs the event loop for a moment so that pending layout work is done before positions
        // are read.
        QTest::qWait(20);
        // Every control lies wholly on the screen.
        for (QWidget *control : std::initializer_list<QWidget *> { view->textExample(), view->familyRadio(0),
                 view->familyRadio(2), view->boldButton(), view->italButton(), view->sizeSlider(),
                 view->fontColorPicker(), view->saveButton(), view->helpButton(), view->backButton() }) {
            // Takes the control's corner into window coordinates. contains() with a rectangle
            // demands that all of it is inside, so a control cut off at an edge fails.
            const QRect onScreen(control->mapTo(window, QPoint(0, 0)), control->size());
            QVERIFY2(window->rect().contains(onScreen), qPrintable(control->objectName()));
            // Geometry alone is not enough, as a hidden widget keeps a position and size too.
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        }
        TestSupport::saveScreen(window, u"text-style-"_s + QString::number(dpi));
        if (dpi == 160) {
            QTextEdit *sample = view->textExample();
            // A point halfway across and 20 pixels above the lower edge of the sample, which has
            // to be clear of the text for the colour check to hold.
            const QPoint inside = sample->mapTo(window, QPoint(sample->width() / 2, sample->height() - 20));
            // The bgcolor option is a decimal string: 16777164 is 0xFFFFCC, or 255, 255, 204.
            // Finding it inside the sample shows that the background comes through the text field.
            QCOMPARE(window->grab().toImage().pixelColor(inside), QColor(0xFF, 0xFF, 0xCC));
        }

        TestSupport::tap(view->fontColorPicker());
        Callout *palette = view->fontColorPicker()->callout();
        QVERIFY(palette->isOpen());
        PaletteSwatchRenderer *swatch = palette->swatchOf(0xFF6600);
        // Hovering changes only the preview colour; the record is not written until the swatch is
        // tapped further down.
        QTest::mouseMove(swatch, swatch->rect().center());
        QTRY_COMPARE(palette->previewColor(), 0xFF6600u);
        // The palette has to open wholly inside the window on each screen size, or some swatches
        // could not be reached.
        QVERIFY(window->rect().contains(palette->panelGeometry()));
        TestSupport::saveScreen(window, u"text-style-palette-"_s + QString::number(dpi));
        TestSupport::tap(swatch);
        // The swatch's number 0xFF6600 is stored as a string with the prefix 0x and small letters.
        QCOMPARE(view->record().value(u"colorStringValue"_s).toString(), u"0xff6600"_s);
        TestSupport::saveScreen(window, u"text-style-orange-"_s + QString::number(dpi));
    }

private:
    // The window is activated last because a widget has the keyboard focus only in an active
    // window, and many tests check or use the focus.
    void start(const Settings &settings = TestSupport::testSettings())
    {
        QVERIFY(m_fixture->start(settings));
        m_fixture->standInForEditor();
        QVERIFY(m_fixture->activateWindow());
    }

    // Passes the record as the screen's data. The string is the name under which the screen
    // appears in viewNames().
    FontView *open(const QVariantMap &record) { return m_fixture->open<FontView>(u"FontView"_s, record); }

    // Takes the family as the record names it and compares it after the mapping by FontLibrary.
    // Size is read with pixelSize(), which is -1 for a font set in points, and colour from the
    // palette's Text role, so the sample must be styled in these ways. A failing check leaves only
    // this helper; the test is marked as failed and the caller runs on.
    void checkSample(
        FontView *view, const QString &family, bool bold, bool italic, int size, const QColor &color)
    {
        const QFont font = view->textExample()->font();
        QCOMPARE(font.family(), FontLibrary::qtFamily(family));
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.italic(), italic);
        QCOMPARE(font.pixelSize(), size);
        QCOMPARE(view->textExample()->palette().color(QPalette::Text), color);
    }

    // The texts of myaffirm by id, read from the database file itself.
    QList<QVariant> storedTexts()
    {
        // Values stay QVariant so that a missing value can be told from empty text. Because of the
        // order by id, last() is the row added most recently. A query that fails yields an empty
        // list.
        QList<QVariant> texts;
        QSqlQuery query(u"SELECT text FROM myaffirm ORDER BY id"_s, AppFixture::mainDatabase());
        while (query.next())
            texts.append(query.value(0));
        return texts;
    }

    // Set only between init() and cleanup(); each test has a fixture of its own.
    std::unique_ptr<AppFixture> m_fixture;
};

// Creates the application object and runs the tests. The moc include below is needed because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestFontView)
#include "tst_fontview.moc"
