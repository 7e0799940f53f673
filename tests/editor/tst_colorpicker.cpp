/*
 * Checks the conversions between colours and their texts, the palette's colours and sizes, and the
 * way a colour travels from the pop-up back to its field. The text and palette tests call static
 * functions, while the others tap a ColorPicker in a real window and then type, hover or press in
 * its callout. Two values are kept apart throughout: the callout's preview, which follows typing,
 * hovering and touching, and the field's colour, which changes through setColor() or a commit. A
 * commit is Enter or a completed tap on a swatch; it closes the pop-up and sends change() once.
 * The fixture is rebuilt around each test, since the pop-up remembers its last preview between
 * openings.
 */
#include "editor/Callout.h"
#include "editor/ColorPicker.h"
#include "editor/ColorPickerCallout.h"
#include "editor/PaletteSwatchRenderer.h"
#include "platform/device/DeviceScreen.h"
#include "platform/popups/PopUpSkin.h"
#include "platform/text/ColorText.h"
#include "support/TestSupport.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

using namespace Qt::Literals::StringLiterals;

// Qt Test runs init() and cleanup() around each data row as well as around each plain test, so no
// row sees the preview left by the row before it. A slot whose name ends in _data fills the table
// for the slot of the same name without that ending.
class TestColorPicker final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The tests look at isOpen() straight after a tap or a key, with no waiting, so no fade
        // may lie in between.
        PopUpSkin::setFadeDuration(0);
        // The screen's size is shared by the whole process and some tests change it, so it is set
        // again before each one.
        DeviceScreen::setResolution(QSize(800, 480));
        DeviceScreen::setApplicationDpi(160);
        m_window = std::make_unique<QWidget>();
        m_window->resize(800, 480);
        m_beneath = new QPushButton(u"beneath"_s, m_window.get());
        // Outside the palette, which covers the screen but for a margin of 5 % on the right and below.
        m_beneath->setGeometry(770, 462, 28, 16);
        // The window is the parent and deletes the picker. The place near the bottom right leaves
        // the field clear of the top left corner, towards which the pop-up opens.
        m_picker = new ColorPicker(m_window.get());
        m_picker->setGeometry(600, 400, 64, 36);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->activateWindow();
        // Keyboard focus needs an active window; without this wait the hasFocus() check and the
        // typing that relies on focus could fail on a slow desktop.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    // Deletes the button and the picker with their parent, so both raw pointers dangle until the
    // next init() sets them again.
    void cleanup() { m_window.reset(); }

    void hexTexts_data()
    {
        QTest::addColumn<uint>("color");
        QTest::addColumn<QString>("hexText");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("decimal");
        QTest::newRow("black") << 0x000000u << u"0x000000"_s << u"0"_s << u"0"_s;
        QTest::newRow("pure green") << 0x00FF00u << u"0x00ff00"_s << u"ff00"_s << u"65280"_s;
        QTest::newRow("pure blue") << 0x0000FFu << u"0x0000ff"_s << u"ff"_s << u"255"_s;
        QTest::newRow("red") << 0xFF0000u << u"0xff0000"_s << u"ff0000"_s << u"16711680"_s;
        QTest::newRow("white") << 0xFFFFFFu << u"0xffffff"_s << u"ffffff"_s << u"16777215"_s;
        // The top byte is dropped before any text is made: 0x1ABCDEF becomes 0xABCDEF, which is
        // 171 * 65536 + 205 * 256 + 239 = 11259375.
        QTest::newRow("above 24 bits") << 0x1ABCDEFu << u"0xabcdef"_s << u"abcdef"_s << u"11259375"_s;
    }
    void hexTexts()
    {
        QFETCH(uint, color);
        QFETCH(QString, hexText);
        QFETCH(QString, digits);
        QFETCH(QString, decimal);
        // The three forms differ in padding: the prefixed text has six digits at all times, the
        // bare digits lose their leading zeros, so blue is 0x0000ff in one and ff in the other.
        QCOMPARE(ColorText::toHexText(color), hexText);
        QCOMPARE(ColorText::toHexDigits(color), digits);
        QCOMPARE(ColorText::toDecimalText(color), decimal);
        // Each text reads back as the colour it came from.
        QCOMPARE(ColorText::read(hexText), color & 0xFFFFFF);
        QCOMPARE(ColorText::read(decimal), color & 0xFFFFFF);
        QCOMPARE(ColorText::readHex(hexText), color & 0xFFFFFF);
        // The bare digits go back through fromHexDigits() and not read(), which takes a text
        // without a prefix as decimal.
        QCOMPARE(ColorText::fromHexDigits(digits), color & 0xFFFFFF);
    }

    void readingColorTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("read");
        QTest::addColumn<uint>("readHex");
        QTest::addColumn<uint>("fromDigits");
        QTest::newRow("empty is black") << u""_s << 0u << 0u << 0u;
        // One text, two meanings: read() sees decimal 16777215, which is 0xFFFFFF, while the hex
        // readers see 0x16777215 and keep its low 24 bits, 0x777215.
        QTest::newRow("decimal white") << u"16777215"_s << 0xFFFFFFu << 0x777215u << 0x777215u;
        // fromHexDigits() knows no prefix, so the x counts as a wrong digit and makes the whole
        // text black.
        QTest::newRow("0x white") << u"0xffffff"_s << 0xFFFFFFu << 0xFFFFFFu << 0u;
        QTest::newRow("upper-case prefix and digits") << u"0XFF00AA"_s << 0xFF00AAu << 0xFF00AAu << 0u;
        // Without a prefix read() expects decimal and fails on the letters, giving black. The hex
        // readers give 0x000FFF, not the white that a CSS shorthand would mean.
        QTest::newRow("three digits are no shorthand") << u"fff"_s << 0u << 0xFFFu << 0xFFFu;
        QTest::newRow("letters that are not digits") << u"zz"_s << 0u << 0u << 0u;
        QTest::newRow("prefix alone") << u"0x"_s << 0u << 0u << 0u;
        // read() puts up with blanks around the number; the two hex readers do not.
        QTest::newRow("blanks around a number") << u" 255 "_s << 255u << 0u << 0u;
        QTest::newRow("sign") << u"-1"_s << 0u << 0u << 0u;
        QTest::newRow("hash form is not read") << u"#ff0000"_s << 0u << 0u << 0u;
        QTest::newRow("long hex keeps its low 24 bits") << u"0x1ff0000"_s << 0xFF0000u << 0xFF0000u << 0u;
        // 33554431 is 0x1FFFFFF, so cutting to 24 bits leaves white. Read as hex, 0x33554431
        // leaves 0x554431.
        QTest::newRow("long decimal keeps its low 24 bits")
            << u"33554431"_s << 0xFFFFFFu << 0x554431u << 0x554431u;
        // Nineteen hex digits need more than 64 bits, yet the hex readers must still keep the last
        // six, so they cannot simply give up on overflow. As decimal the text is no number and
        // gives black.
        QTest::newRow("very long digits") << u"123456789abcdef0123"_s << 0u << 0xEF0123u << 0xEF0123u;
    }
    void readingColorTexts()
    {
        QFETCH(QString, text);
        QFETCH(uint, read);
        QFETCH(uint, readHex);
        QFETCH(uint, fromDigits);
        QCOMPARE(ColorText::read(text), read);
        QCOMPARE(ColorText::readHex(text), readHex);
        QCOMPARE(ColorText::fromHexDigits(text), fromDigits);
    }

    // Stored boards give colours as numbers of any size: each is cut toward zero and keeps its lowest
    // 24 bits, as a text's digits do, and what is no finite number is black.
    void readingColourNumbers_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<uint>("color");
        QTest::newRow("whole") << QVariant(255.0) << 255u;
        // 16711680 is 0xFF0000. Rounding the fraction up instead would give 0xFF0001.
        QTest::newRow("a fraction is cut") << QVariant(16711680.9) << 0xFF0000u;
        // Negative numbers wrap as in two's complement: the low 24 bits of -1 are all ones.
        QTest::newRow("minus one is white") << QVariant(-1.0) << 0xFFFFFFu;
        QTest::newRow("a whole number of int64") << QVariant(qlonglong(0x1000000FF)) << 0xFFu;
        // 1e20 is 5^20 * 2^20, and 5^20 leaves 1 when divided by 16, so the low 24 bits are 1 *
        // 2^20 = 0x100000. A plain cast to a 64-bit integer would be undefined here, as the value
        // does not fit.
        QTest::newRow("past 64 bits") << QVariant(1e20) << 0x100000u;
        // So large a double is a multiple of 2^24, which leaves nothing in the low 24 bits. It is
        // black by arithmetic, unlike the infinities below, which are black by rule.
        QTest::newRow("largest finite") << QVariant(std::numeric_limits<double>::max()) << 0u;
        // The mirror of the positive row: 0x1000000 - 0x100000 = 0xF00000.
        QTest::newRow("past 64 bits, negative") << QVariant(-1e20) << 0xF00000u;
        QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity()) << 0u;
        QTest::newRow("minus infinity") << QVariant(-std::numeric_limits<double>::infinity()) << 0u;
        QTest::newRow("not a number") << QVariant(std::numeric_limits<double>::quiet_NaN()) << 0u;
        QTest::newRow("a text in a variant") << QVariant(u"0x00ff00"_s) << 0x00FF00u;
    }
    void readingColourNumbers()
    {
        QFETCH(QVariant, value);
        QFETCH(uint, color);
        QCOMPARE(ColorText::read(value), color);
    }

    // The list is read row by row, 12 rows of 20. Each row gives 2 places to greys and 18 to the
    // cube, which makes 24 greys and 12 * 18 = 216 = 6 * 6 * 6 web-safe colours.
    void thePaletteHoldsEveryWebSafeColourAndAGreyRamp()
    {
        const QList<quint32> colors = ColorPickerCallout::paletteColors();
        QCOMPARE(colors.size(), 240);
        QSet<quint32> webSafe;
        QList<quint32> others;
        const QSet<quint32> steps { 0x00, 0x33, 0x66, 0x99, 0xCC, 0xFF };
        for (int i = 0; i < colors.size(); ++i) {
            const quint32 c = colors.at(i);
            QVERIFY(c <= 0xFFFFFF);
            const bool safe
                = steps.contains(c >> 16) && steps.contains((c >> 8) & 0xFF) && steps.contains(c & 0xFF);
            // The two first places of every row are the greys, the other 18 the web-safe cube.
            if (i % 20 >= 2) {
                QVERIFY2(safe, qPrintable(ColorText::toHexText(c)));
                webSafe.insert(c);
            } else {
                others.append(c);
            }
        }
        // Exactly 216 places fed this set, so a size of 216 also proves that no web-safe colour
        // appears twice.
        QCOMPARE(webSafe.size(), 216);
        QCOMPARE(others.size(), 24);
        for (int i = 0; i < others.size(); ++i) {
            // The index runs 0, 12, 1, 13 and so on up to 23, so each of the 24 entries is visited
            // once. The order has no bearing on the check that red, green and blue are equal.
            const quint32 grey = others.at((i % 2) * 12 + i / 2);
            QCOMPARE(grey >> 16, grey & 0xFF);
            QCOMPARE((grey >> 8) & 0xFF, grey & 0xFF);
        }
        // The ramp runs from black to white, lighter at every step.
        QList<quint32> ramp;
        // The ramp goes down the whole first column and then down the second, at indexes 0, 20 ...
        // 220 and then 1, 21 ... 221. Reading the greys in list order would mix the dark and the
        // light half.
        for (int row = 0; row < 12; ++row)
            ramp.append(colors.at(row * 20));
        for (int row = 0; row < 12; ++row)
            ramp.append(colors.at(row * 20 + 1));
        QCOMPARE(ramp.first(), 0x000000u);
        QCOMPARE(ramp.last(), 0xFFFFFFu);
        // Comparing the blue byte is enough, since the loop over the greys has shown the three
        // bytes to be equal.
        for (int i = 1; i < ramp.size(); ++i)
            QVERIFY((ramp.at(i) & 0xFF) > (ramp.at(i - 1) & 0xFF));
    }

    void thePopUpAndItsSwatchesAreSizedByTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("popUp");
        QTest::addColumn<QSize>("swatch");
        // The pop-up takes 95 % of each side: 800 gives 760 and 480 gives 456. Twenty swatches of
        // 34 fill 680 of that width and twelve of 28 fill 336 of the height; the remainder is left
        // for everything else in the pop-up.
        QTest::newRow("800 x 480") << QSize(800, 480) << QSize(760, 456) << QSize(34, 28);
        // Shows that the pop-up's sides are rounded, not cut: 972.8 becomes 973 and 729.6 becomes
        // 730.
        QTest::newRow("1024 x 768") << QSize(1024, 768) << QSize(973, 730) << QSize(44, 50);
        QTest::newRow("portrait 480 x 800") << QSize(480, 800) << QSize(456, 760) << QSize(18, 53);
    }
    void thePopUpAndItsSwatchesAreSizedByTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, popUp);
        QFETCH(QSize, swatch);
        QCOMPARE(ColorPickerCallout::popUpSize(screen), popUp);
        QCOMPARE(ColorPickerCallout::swatchSize(popUp), swatch);

        // The resolution has to be set before the pop-up is made, because it keeps the size it was
        // made with. That is why this test uses a picker of its own.
        DeviceScreen::setResolution(screen);
        m_window->resize(screen);
        auto *picker = new ColorPicker(m_window.get());
        picker->setGeometry(10, screen.height() - 50, 64, 36);
        picker->show();
        TestSupport::tap(picker);
        Callout *callout = picker->callout();
        QVERIFY(callout->isOpen());
        QCOMPARE(callout->size(), popUp);
        QCOMPARE(callout->panelGeometry().size(), popUp);
        QVERIFY(m_window->rect().contains(callout->panelGeometry()));
        QCOMPARE(callout->swatches().size(), 240);
        // The cast is not checked at run time, so the swatches' group must be laid out by a
        // QGridLayout for the next two calls to be valid.
        auto *grid = static_cast<QGridLayout *>(callout->dataGroup()->layout());
        QCOMPARE(grid->rowCount(), 12);
        QCOMPARE(grid->columnCount(), 20);
        for (PaletteSwatchRenderer *renderer : callout->swatches()) {
            QCOMPARE(renderer->swatchSize(), swatch);
            QVERIFY(renderer->isVisible());
            // Every swatch lies wholly inside the pop-up.
            const QRect onScreen(renderer->mapTo(m_window.get(), QPoint(0, 0)), renderer->size());
            QVERIFY(callout->panelGeometry().contains(onScreen));
        }
        // Turning the device afterwards leaves the pop-up as it was made.
        DeviceScreen::setResolution(screen.transposed());
        // The pop-up must be closed and opened again here, so that a size worked out anew at
        // opening would show up.
        callout->close();
        TestSupport::tap(picker);
        QCOMPARE(callout->size(), popUp);
    }

    void theCalloutLiesLeftOfAndAboveItsField()
    {
        // The screen is set smaller than the window on purpose: a pop-up of 380 x 285 has room to
        // sit beside the field, where one of nearly the window's size would be pushed to the edge.
        DeviceScreen::setResolution(QSize(400, 300));
        m_window->resize(1000, 800);
        auto *picker = new ColorPicker(m_window.get());
        picker->setGeometry(900, 700, 64, 36);
        picker->show();
        TestSupport::tap(picker);
        const QRect panel = picker->callout()->panelGeometry();
        QCOMPARE(panel.size(), QSize(380, 285));
        // QRect::right() and bottom() give the last pixel inside, hence the + 1. The panel touches
        // the field's top left corner with its own bottom right one, which puts its left edge at
        // 900 - 380 = 520.
        QCOMPARE(panel.right() + 1, picker->x());
        QCOMPARE(panel.bottom() + 1, picker->y());
        picker->callout()->close();

        // Near the top left corner it goes no further than the screen's edge.
        picker->move(20, 20);
        TestSupport::tap(picker);
        // Unbounded, the panel would start at 20 - 380 = -360 and 20 - 285 = -265; both are held
        // at 0.
        QCOMPARE(picker->callout()->panelGeometry().topLeft(), QPoint(0, 0));
    }

    void typingACodeAndEnterCommitsItOnce()
    {
        QSignalSpy changes(m_picker, &ColorPicker::change);
        // Starts as neither the old colour nor the new one, so a handler that never ran cannot
        // pass for one that saw the right value.
        quint32 seenInHandler = 1;
        connect(m_picker, &ColorPicker::change, this, [&] { seenInHandler = m_picker->color(); });
        TestSupport::tap(m_picker);
        ColorPickerCallout *callout = m_picker->callout();
        QVERIFY(callout->isOpen());
        // The user can type at once after opening, without tapping the input first.
        QVERIFY(callout->hexInput()->hasFocus());
        QTest::keyClicks(callout->hexInput(), u"ff0000"_s);
        QCOMPARE(callout->previewColor(), 0xFF0000u);
        QCOMPARE(changes.count(), 0);
        // Typing moves the preview alone; the field waits for the commit.
        QCOMPARE(m_picker->color(), 0u);
        QTest::keyClick(callout->hexInput(), Qt::Key_Return);
        QVERIFY(!callout->isOpen());
        QCOMPARE(m_picker->color(), 0xFF0000u);
        QCOMPARE(changes.count(), 1);
        // The field had its new colour by the time its owner heard of it.
        QCOMPARE(seenInHandler, 0xFF0000u);
        QCOMPARE(m_picker->grab().toImage().pixelColor(m_picker->rect().center()), QColor(Qt::red));
    }

    void typingPreviews_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<uint>("preview");
        QTest::newRow("three digits are no shorthand") << u"fff"_s << 0x000FFFu;
        QTest::newRow("not a number") << u"zz"_s << 0u;
        QTest::newRow("upper case") << u"00FF00"_s << 0x00FF00u;
        // One wrong digit spoils the whole text: the result is black, not the 0x12 that stands
        // before the g.
        QTest::newRow("digits then a wrong one") << u"12g"_s << 0u;
        QTest::newRow("a prefix typed by hand") << u"0xff"_s << 0u;
        // The input stops taking characters after six, so the first six count. Cutting a longer
        // text to its low 24 bits would give 0x234567 instead.
        QTest::newRow("more than six digits are not taken") << u"1234567"_s << 0x123456u;
    }
    void typingPreviews()
    {
        QFETCH(QString, typed);
        QFETCH(uint, preview);
        m_picker->setColor(0x336699);
        TestSupport::tap(m_picker);
        ColorPickerCallout *callout = m_picker->callout();
        // Start from a colour that is none of the expected ones.
        QTest::keyClicks(callout->hexInput(), u"abcdef"_s);
        QCOMPARE(callout->previewColor(), 0xABCDEFu);
        // The input already holds its full six characters; without the selection the new keys
        // would be refused instead of replacing them.
        callout->hexInput()->selectAll();
        QTest::keyClicks(callout->hexInput(), typed);
        QCOMPARE(callout->previewColor(), preview);
        QSignalSpy changes(m_picker, &ColorPicker::change);
        // The keypad's Enter key, which must commit as Key_Return does in the other tests.
        QTest::keyClick(callout->hexInput(), Qt::Key_Enter);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(m_picker->color(), preview);
    }

    void clearingTheCodePreviewsBlack()
    {
        TestSupport::tap(m_picker);
        ColorPickerCallout *callout = m_picker->callout();
        QTest::keyClicks(callout->hexInput(), u"ff"_s);
        QCOMPARE(callout->previewColor(), 0xFFu);
        QTest::keyClick(callout->hexInput(), Qt::Key_Backspace);
        QCOMPARE(callout->previewColor(), 0xFu);
        QTest::keyClick(callout->hexInput(), Qt::Key_Backspace);
        // An empty input is a valid code that stands for black; the preview does not stay at the
        // last digit's 0x0F.
        QCOMPARE(callout->hexInput()->text(), QString());
        QCOMPARE(callout->previewColor(), 0u);
    }

    void hoveringASwatchPreviewsIt()
    {
        TestSupport::tap(m_picker);
        ColorPickerCallout *callout = m_picker->callout();
        PaletteSwatchRenderer *blue = callout->swatchOf(0x0000FF);
        PaletteSwatchRenderer *red = callout->swatchOf(0xFF0000);
        QVERIFY(blue && red);
        QCOMPARE(blue->state(), PaletteSwatchRenderer::State::Normal);
        const int restingAlpha = blue->outlineAlpha();
        // The resting outline must be partly transparent, or the later comparison with 255 would
        // not show that hovering changes anything.
        QVERIFY(restingAlpha < 255);

        QTest::mouseMove(blue, blue->rect().center());
        // The move can reach the swatch with a delay, so the state is polled. The outline, the
        // text and the preview must have changed by the time the state has, and are checked
        // without waiting.
        QTRY_COMPARE(blue->state(), PaletteSwatchRenderer::State::Hovered);
        QCOMPARE(blue->outlineAlpha(), 255);
        QCOMPARE(callout->hexInput()->text(), u"ff"_s);
        QCOMPARE(callout->previewColor(), 0x0000FFu);
        // The outline drawn at the swatch's edge is opaque white while hovered.
        QCOMPARE(blue->grab().toImage().pixelColor(1, blue->height() / 2), QColor(Qt::white));

        QTest::mouseMove(red, red->rect().center());
        QTRY_COMPARE(red->state(), PaletteSwatchRenderer::State::Hovered);
        // Leaving a swatch must put it back to its resting look, so that one swatch at most
        // appears hovered.
        QCOMPARE(blue->state(), PaletteSwatchRenderer::State::Normal);
        QCOMPARE(blue->outlineAlpha(), restingAlpha);
        QCOMPARE(callout->hexInput()->text(), u"ff0000"_s);
        QCOMPARE(callout->previewColor(), 0xFF0000u);
        // Hovering is no choice: the field is unchanged and the pop-up stays open.
        QVERIFY(callout->isOpen());
        QCOMPARE(m_picker->color(), 0u);
    }

    void aTouchOnASwatchPreviewsItAndTheTapCommits()
    {
        QSignalSpy changes(m_picker, &ColorPicker::change);
        TestSupport::tap(m_picker);
        ColorPickerCallout *callout = m_picker->callout();
        PaletteSwatchRenderer *swatch = callout->swatchOf(0x0000FF);
        const QPoint at = swatch->mapTo(m_window.get(), swatch->rect().center());
        QWidget *target = m_window->childAt(at);
        // QTest sends the press straight to the widget it is given, whatever lies above it.
        // Looking the widget up by its place in the window shows that a real touch would reach the
        // swatch too.
        QCOMPARE(target, swatch);
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, swatch->rect().center());
        // A finger gives no hover beforehand, so the press itself has to set the preview and the
        // text; the release then commits.
        QCOMPARE(callout->previewColor(), 0x0000FFu);
        QCOMPARE(callout->hexInput()->text(), u"ff"_s);
        QCOMPARE(changes.count(), 0);
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, swatch->rect().center());
        QVERIFY(!callout->isOpen());
        QCOMPARE(m_picker->color(), 0x0000FFu);
        QCOMPARE(changes.count(), 1);
    }

    void aTouchThatSlidesOffTheSwatchCommitsNothing()
    {
        QSignalSpy changes(m_picker, &ColorPicker::change);
        TestSupport::tap(m_picker);
        ColorPickerCallout *callout = m_picker->callout();
        PaletteSwatchRenderer *swatch = callout->swatchOf(0x00FF00);
        QTest::mousePress(swatch, Qt::LeftButton, Qt::NoModifier, swatch->rect().center());
        // The release goes to the pressed swatch but lies outside its bounds, so it is no tap. The
        // pop-up stays open and keeps the preview that the press set.
        QTest::mouseRelease(swatch, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
        QVERIFY(callout->isOpen());
        QCOMPARE(changes.count(), 0);
        QCOMPARE(callout->previewColor(), 0x00FF00u);
    }

    void enterAtOnceCommitsTheColourPreviewedLast()
    {
        TestSupport::tap(m_picker);
        ColorPickerCallout *callout = m_picker->callout();
        QTest::keyClicks(callout->hexInput(), u"00ff00"_s);
        QTest::keyClick(callout->hexInput(), Qt::Key_Escape);
        QVERIFY(!callout->isOpen());
        // Changed while the pop-up is closed and to a colour unlike the preview, so the commit
        // below shows which of the two Enter takes.
        m_picker->setColor(0x123456);

        QSignalSpy changes(m_picker, &ColorPicker::change);
        TestSupport::tap(m_picker);
        // Opening resets nothing: the pop-up shows what it showed when it closed.
        QCOMPARE(callout->hexInput()->text(), u"00ff00"_s);
        QCOMPARE(callout->previewColor(), 0x00FF00u);
        QTest::keyClick(callout->hexInput(), Qt::Key_Return);
        QCOMPARE(m_picker->color(), 0x00FF00u);
        QCOMPARE(changes.count(), 1);
    }

    void theFirstOpeningStartsFromTheFieldsColour()
    {
        m_picker->setColor(0x336699);
        QSignalSpy changes(m_picker, &ColorPicker::change);
        TestSupport::tap(m_picker);
        ColorPickerCallout *callout = m_picker->callout();
        QCOMPARE(callout->previewColor(), 0x336699u);
        QCOMPARE(callout->hexInput()->text(), u"336699"_s);
        QCOMPARE(callout->hexInput()->selectedText(), u"336699"_s);
        // Besides filling the input, the field's colour marks its own swatch in the palette.
        QVERIFY(callout->swatchOf(0x336699)->isSelected());
        QTest::keyClick(callout->hexInput(), Qt::Key_Escape);
        // Once the user has previewed a colour, a new field colour no longer moves the preview.
        TestSupport::tap(m_picker);
        // The two letters replace the text shown and are not added to it, which is why the code
        // ends as cc.
        QTest::keyClicks(callout->hexInput(), u"cc"_s);
        QTest::keyClick(callout->hexInput(), Qt::Key_Escape);
        m_picker->setColor(0x111111);
        TestSupport::tap(m_picker);
        QCOMPARE(callout->previewColor(), 0xCCu);
        QCOMPARE(callout->hexInput()->text(), u"cc"_s);
        QCOMPARE(changes.count(), 0);
    }

    void settingTheColourByCodeSendsNothing()
    {
        QSignalSpy changes(m_picker, &ColorPicker::change);
        m_picker->setColor(0x0000FF);
        QCOMPARE(m_picker->color(), 0x0000FFu);
        QCOMPARE(m_picker->grab().toImage().pixelColor(m_picker->rect().center()), QColor(Qt::blue));
        // Only 24 bits are a colour.
        m_picker->setColor(0xFF00FF00);
        // The top byte of 0xFF00FF00, where a QRgb keeps its alpha, is dropped and green remains.
        QCOMPARE(m_picker->color(), 0x00FF00u);
        QCOMPARE(changes.count(), 0);
        QVERIFY(!m_picker->callout()->isOpen());
    }

    void closingWithoutACommitKeepsTheColour_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close button") << u"button"_s;
        QTest::newRow("escape") << u"escape"_s;
        QTest::newRow("touch outside") << u"outside"_s;
    }
    void closingWithoutACommitKeepsTheColour()
    {
        QFETCH(QString, how);
        m_picker->setColor(0x996633);
        QSignalSpy changes(m_picker, &ColorPicker::change);
        QSignalSpy beneath(m_beneath, &QPushButton::clicked);
        TestSupport::tap(m_picker);
        ColorPickerCallout *callout = m_picker->callout();
        QTest::keyClicks(callout->hexInput(), u"ff00ff"_s);
        // Leaves a preview from the mouse as well as one from typing, so that neither can slip
        // into the field when the pop-up closes.
        QTest::mouseMove(callout->swatchOf(0xFFFF00), callout->swatchOf(0xFFFF00)->rect().center());
        if (how == u"button")
            TestSupport::tap(callout->closeButton());
        else if (how == u"escape")
            QTest::keyClick(callout->hexInput(), Qt::Key_Escape);
        else
            TestSupport::tapWindowAt(m_window.get(), m_beneath->geometry().center());
        QVERIFY(!callout->isOpen());
        QCOMPARE(m_picker->color(), 0x996633u);
        QCOMPARE(changes.count(), 0);
        // The touch that dismissed the palette pressed nothing beneath it.
        QCOMPARE(beneath.count(), 0);
        // The same tap now presses the button. This proves that the spot does hit it, so the count
        // of 0 above comes from the pop-up taking the touch and not from a miss.
        TestSupport::tapWindowAt(m_window.get(), m_beneath->geometry().center());
        QCOMPARE(beneath.count(), 1);
    }

    void thePopUpIsMadeOnceAndReused()
    {
        // The pop-up can be asked for before the first tap, and the taps that follow must open
        // this same object.
        Callout *first = m_picker->callout();
        QVERIFY(first);
        for (int i = 0; i < 3; ++i) {
            TestSupport::tap(m_picker);
            QVERIFY(first->isOpen());
            first->close();
        }
        QCOMPARE(m_picker->callout(), first);
        // Comparing pointers alone would miss a second pop-up made and left behind, so the
        // picker's children are counted too.
        QCOMPARE(m_picker->findChildren<Callout *>().size(), 1);
    }

private:
    // Owns every widget of a test through Qt's parent links; the two pointers below are borrowed
    // from it and are valid from init() to cleanup().
    std::unique_ptr<QWidget> m_window;
    QPushButton *m_beneath = nullptr;
    ColorPicker *m_picker = nullptr;
};

// Supplies main() with the application object that widgets need. The .moc file has to be included
// after the class, because a Q_OBJECT class declared in a source file has no header for moc's
// output to include.
QTEST_MAIN(TestColorPicker)
#include "tst_colorpicker.moc"
