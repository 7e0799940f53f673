/*
 * Drives the whole app through one test function, using simulated taps, mouse drags and key
 * presses as a user would. The fixture runs the app, and the navigator's active view tells which
 * screen is on top; most steps tap, check that view's name, then cast it to the screen's type to
 * reach its widgets. The board's elements live in the app's object list, which the stages read
 * after each return to the editor. Results are checked three ways: in the widgets, in the pixels
 * of the saved board pictures, and in the rows of the database. Each stage builds on what earlier
 * ones stored, so their order matters.
 */
#include "editor/Callout.h"
#include "editor/ColorPicker.h"
#include "editor/CustomUITransformTool.h"
#include "editor/FontView.h"
#include "editor/MyImage.h"
#include "editor/MyTextAreaMXML.h"
#include "editor/TransformView.h"
#include "library/Affirm.h"
#include "library/CategoryView.h"
#include "library/MySymbolsView.h"
#include "library/SymbolsView.h"
#include "library/imagecrop/CropBox.h"
#include "library/imagecrop/CropImage.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/popups/CalloutContainer.h"
#include "platform/transform/HandleControl.h"
#include "platform/transform/TransformToolSkin.h"
#include "shell/FirstView.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "support/AppFixture.h"
#include "support/TestSupport.h"
#include "templates/screens/GlobalOpenListItems.h"
#include "templates/screens/OpenListView.h"
#include "templates/screens/SaveFieldView.h"
#include "templates/screens/SaveTemplateView.h"
#include "templates/screens/TemplateView.h"
#include "widgets/AlertPanel.h"
#include "widgets/ImageButton.h"
#include "widgets/OneButtonAlert.h"
#include "widgets/TwoButtonAlert.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QGraphicsView>
#include <QImageReader>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

// The road of a new user: the main menu, a new board, a catalogue picture dragged and turned, an
// affirmation styled in the text style editor, two own pictures cut from a picture file (framed, then
// painted), and the board saved as a picture; stored as a template, opened again from the own
// templates, changed and saved over it; then a ready template opened and stored as a new one.
class TestRoad final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test function, so the name is set before any fixture
    // starts the app.
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }

    // A failed QVERIFY or QCOMPARE returns from the function at once, so later stages never run on
    // a half-built board. The static_casts of the top view do no check of their own; they rely on
    // the right screen being on top, which the name checks mostly confirm first.
    void composingAndSavingABoard()
    {
        AppFixture fixture;
        QVERIFY(fixture.start());
        Main &app = fixture.app();
        ViewNavigator *stack = app.navigator();
        // Looks the view up on every call, so it follows the navigation. Pointers kept in
        // variables do not, which is why the editor, the form and the after-save screen are
        // fetched again after each change of screen.
        const auto top = [stack] { return stack->activeView(); };

        // The main menu: a new board opens the add menu.
        TestSupport::tap(static_cast<FirstView *>(top())->newBoardButton());
        // Plain QCOMPARE expects the new screen as soon as the tap returns. Where the app has to
        // finish loading or writing first, the steps below use the QTRY forms, which keep the
        // event loop running until the condition holds or time runs out.
        QCOMPARE(top()->viewName(), u"SecondView"_s);
        TestSupport::tap(top()->findChild<QAbstractButton *>(u"newSymbol"_s));
        QCOMPARE(top()->viewName(), u"CategoryView"_s);

        // The first symbol category, then its first symbol.
        auto *categories = static_cast<CategoryView *>(top())->categoryList();
        QVERIFY(categories->model()->rowCount() >= 12);
        TestSupport::tapRow(categories, 0);
        QCOMPARE(top()->viewName(), u"SymbolsView"_s);
        TestSupport::tapRow(static_cast<SymbolsView *>(top())->symbolsList(), 0);
        QCOMPARE(top()->viewName(), u"TransformView"_s);
        auto *editor = static_cast<TransformView *>(top());
        // New elements are added at the end of the list: the catalogue picture stays first
        // throughout, and the latest addition is read with last().
        QCOMPARE(app.objects.size(), 1);
        auto *picture = qobject_cast<MyImage *>(app.objects.first());
        QVERIFY(picture && picture->isLoaded());

        // Dragged to the left half and turned a little.
        QWidget *area = editor->designArea()->viewport();
        // The point 64, 64 is the middle of the picture, whose half size of 64 also appears in the
        // expected position below. The scene point is used directly as a viewport position, so
        // this holds only while the view shows the scene unscrolled and unscaled.
        const QPointF start = picture->mapToScene(QPointF(64, 64));
        QTest::mousePress(area, Qt::LeftButton, {}, start.toPoint());
        // Ten moves of -25, -15 add up to -250, -150, the same point where the button is released.
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(area, (start + QPointF(-25, -15) * step).toPoint());
        QTest::mouseRelease(area, Qt::LeftButton, {}, (start + QPointF(-250, -150)).toPoint());
        // The picture starts centred, so its corner is half the area minus 64, then shifted by the
        // drag. For an area 1000 wide, x would be 500 - 64 - 250 = 186.
        QCOMPARE(picture->pos(),
            QPointF(editor->areaSize().width() / 2 - 64 - 250, editor->areaSize().height() / 2 - 64 - 150));
        const QPointF grip = editor->tool()->skin()->rotateControl()->mapToScene(QPointF(0, 0));
        const QPointF centre = picture->mapToScene(QPointF(64, 64));
        // The angle at which the grip lies as seen from the middle. Scene y grows downwards, so a
        // growing angle runs clockwise on the screen, as a positive item rotation does.
        const double from = std::atan2(grip.y() - centre.y(), grip.x() - centre.x());
        QTest::mousePress(area, Qt::LeftButton, {}, grip.toPoint());
        // The moves follow a circle of radius 90 around the middle, at 4, 8, 12, 16 and 20 degrees
        // past the grip's starting angle.
        for (int step = 1; step <= 5; ++step) {
            const double angle = from + step * 4 * M_PI / 180.0;
            QTest::mouseMove(area, (centre + QPointF(std::cos(angle), std::sin(angle)) * 90).toPoint());
        }
        // Released on the middle and not on the circle: the check below still expects the 20
        // degrees of the last move, so the release point must not turn the picture.
        QTest::mouseRelease(area, Qt::LeftButton, {}, centre.toPoint());
        // The mouse positions are whole pixels, and at radius 90 one degree is only about 1.6
        // pixels, so the angle cannot come out exact; two degrees of slack cover the rounding.
        QVERIFY2(std::abs(picture->rotation() - 20) < 2, qPrintable(QString::number(picture->rotation())));

        // An affirmation from the catalogue, styled: serif, bold, red, larger.
        TestSupport::tap(editor->itemsButton());
        TestSupport::tap(editor->itemsWnd()->findChild<QAbstractButton *>(u"affItemBtn"_s));
        QCOMPARE(top()->viewName(), u"CategoryView"_s);
        TestSupport::tapRow(static_cast<CategoryView *>(top())->categoryList(), 0);
        QCOMPARE(top()->viewName(), u"Affirm"_s);
        TestSupport::tapRow(static_cast<Affirm *>(top())->symbolsList(), 0);
        QCOMPARE(top()->viewName(), u"FontView"_s);
        auto *style = static_cast<FontView *>(top());
        // Read before any styling, to compare with the text that arrives on the board.
        const QString affirmation = style->textExample()->toPlainText();
        QVERIFY(!affirmation.isEmpty());
        TestSupport::tap(style->familyRadio(1));
        TestSupport::tap(style->boldButton());
        TestSupport::tap(style->fontColorPicker());
        QLineEdit *hex = style->fontColorPicker()->callout()->hexInput();
        // With the old value selected, the typed digits replace it instead of being added to it.
        hex->selectAll();
        QTest::keyClicks(hex, u"e11d48"_s);
        QTest::keyClick(hex, Qt::Key_Return);
        QCOMPARE(style->fontColorPicker()->color(), quint32(0xE11D48));
        TestSupport::tap(style->saveButton());
        QTRY_COMPARE(top()->viewName(), u"TransformView"_s);
        editor = static_cast<TransformView *>(top());
        QCOMPARE(app.objects.size(), 2);
        auto *text = qobject_cast<MyTextAreaMXML *>(app.objects.last());
        QVERIFY(text);
        QCOMPARE(text->text(), affirmation);
        QCOMPARE(text->fontValue, u"Times"_s);
        QCOMPARE(text->fontWeight, u"bold"_s);
        // The element keeps its colour as decimal text, so 0xE11D48 is expected as "14753096".
        QCOMPARE(text->colorStringValue, QString::number(0xE11D48));

        // Own pictures, cut from a photo in the gallery: the first framed with the rectangle.
        QTemporaryDir gallery;
        const QString photo = gallery.filePath(u"violet.jpg"_s);
        QImage violet(500, 400, QImage::Format_RGB32);
        violet.fill(QColor(0x7C, 0x3A, 0xED));
        // JPEG is lossy even at quality 95, so the photo's pixels may differ slightly from the
        // fill colour; the check below therefore allows for a distance.
        QVERIFY(violet.save(photo, "JPEG", 95));
        // Adds up the differences of the three channels. A pixel of 130, 60, 230 gives 6 + 2 + 7 =
        // 15 and counts as violet, while white gives 131 + 197 + 18 = 346 and does not.
        const auto isViolet = [](const QColor &pixel) {
            return std::abs(pixel.red() - 0x7C) + std::abs(pixel.green() - 0x3A)
                + std::abs(pixel.blue() - 0xED)
                < 40;
        };
        TestSupport::tap(editor->itemsButton());
        TestSupport::tap(editor->itemsWnd()->findChild<QAbstractButton *>(u"mySymbolsItemBtn"_s));
        QCOMPARE(top()->viewName(), u"MySymbolsView"_s);
        auto *symbols = static_cast<MySymbolsView *>(top());
        // None yet: the invitation leads to the gallery.
        TwoButtonAlert *invitation = nullptr;
        // The assignment is repeated on each try until the pop-up exists, and leaves the pointer
        // set for the tap that follows.
        QTRY_VERIFY((invitation = symbols->question()));
        TestSupport::tap(invitation->secondButton());
        QTRY_COMPARE(top()->viewName(), u"CropImage"_s);
        QVERIFY(fixture.device().pickers.last().gallery);
        // Answers the gallery request that the screen has just made; the crop box is looked for
        // only after the photo has arrived.
        QVERIFY(fixture.device().pick(photo));
        auto *crop = static_cast<CropImage *>(top());
        QVERIFY(crop->cropBox());
        TestSupport::tap(crop->saveButton());
        QTRY_COMPARE(top()->viewName(), u"TransformView"_s);
        editor = static_cast<TransformView *>(top());
        QCOMPARE(app.objects.size(), 3);
        auto *framed = qobject_cast<MyImage *>(app.objects.last());
        QVERIFY(framed && framed->typeSymbol == u"my");
        QTRY_VERIFY(framed->isLoaded());
        // The frame was not moved or resized, so this is the size that the default rectangle cuts
        // out. Half of it, 79, gives the grab point below.
        QCOMPARE(framed->naturalSize(), QSize(158, 158));
        // Dragged to the right, out of the way of the next.
        area = editor->designArea()->viewport();
        const QPointF framedAt = framed->mapToScene(QPointF(79, 79));
        QTest::mousePress(area, Qt::LeftButton, {}, framedAt.toPoint());
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(area, (framedAt + QPointF(25, 0) * step).toPoint());
        QTest::mouseRelease(area, Qt::LeftButton, {}, (framedAt + QPointF(250, 0)).toPoint());

        // The second from the list's gallery button, painted over with a finger.
        TestSupport::tap(editor->itemsButton());
        TestSupport::tap(editor->itemsWnd()->findChild<QAbstractButton *>(u"mySymbolsItemBtn"_s));
        symbols = static_cast<MySymbolsView *>(top());
        // The cut-out stored above is now listed, so no invitation appears and the list's own
        // gallery button is used instead.
        QTRY_COMPARE(symbols->symbolsList()->count(), 1);
        TestSupport::tap(symbols->galleryButton());
        QCOMPARE(top()->viewName(), u"CropImage"_s);
        QVERIFY(fixture.device().pick(photo));
        crop = static_cast<CropImage *>(top());
        TestSupport::tap(crop->modeButton());
        QCOMPARE(crop->mode(), u"cl"_s);
        // Relative to the crop screen itself, since the mouse events below are sent to that widget
        // and not to a child.
        const QPoint middle = crop->rect().center();
        QTest::mousePress(crop, Qt::LeftButton, {}, middle - QPoint(60, 0));
        // Twelve steps of 10, 3 from 60 left of the middle end at 60, 36 past it, where the button
        // is released: a slanted stroke 120 wide and 36 high.
        for (int step = 1; step <= 12; ++step)
            QTest::mouseMove(crop, middle - QPoint(60, 0) + QPoint(10, 3) * step);
        QTest::mouseRelease(crop, Qt::LeftButton, {}, middle + QPoint(60, 36));
        TestSupport::tap(crop->saveButton());
        QTRY_COMPARE(top()->viewName(), u"TransformView"_s);
        editor = static_cast<TransformView *>(top());
        QCOMPARE(app.objects.size(), 4);
        auto *painted = qobject_cast<MyImage *>(app.objects.last());
        QVERIFY(painted && painted->source().endsWith(u".png"_s));
        QTRY_VERIFY(painted->isLoaded());
        // The cut-out must be trimmed to the stroke: its span of 120 by 36, plus at most 36 each
        // way for the thickness of the paint.
        QVERIFY(painted->naturalSize().width() <= 120 + 36 && painted->naturalSize().height() <= 36 + 36);

        // Saved: the board picture shows every element.
        QTRY_VERIFY(TestSupport::boardShown(*editor));
        TestSupport::tap(editor->saveButton());
        QTRY_COMPARE(top()->viewName(), u"SaveTemplateView"_s);
        const QString path = top()->request().value(u"nativePath"_s).toString();
        QVERIFY(QFile::exists(path));
        // A file that cannot be read gives a null image, which the size check below turns into a
        // failure.
        const QImage board = QImageReader(path).read();
        // The saved picture is one pixel narrower than the area but has its full height; fractions
        // of a pixel are cut off.
        QCOMPARE(board.size(), QSize(int(editor->areaSize().width()) - 1, int(editor->areaSize().height())));
        // The picture's box holds the picture's colours, not the white background.
        const auto countIn = [&board](const QRect &box, auto matches) {
            int count = 0;
            // A QRect's bottom and right are its last row and column, hence the inclusive limits.
            // An empty box runs no loop and counts 0, which fails the "greater than" checks below.
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x)
                    count += matches(board.pixelColor(x, y)) ? 1 : 0;
            }
            return count;
        };
        // Scene positions serve as pixel positions in the saved board. The box stands upright
        // around the turned picture: a 128 square turned 20 degrees needs about 164 by 164, so its
        // corners hold none of the picture. Cutting it to the board keeps every pixel read inside
        // the image.
        const QRect pictureBox
            = picture->mapRectToScene(picture->boundingRect()).toRect().intersected(board.rect());
        // Counts pixels clearly away from white: 235, 235, 235 differs by exactly 60 and is left
        // out, so faint compression noise does not count.
        const int coloured = countIn(pictureBox, [](const QColor &pixel) {
            return std::abs(pixel.red() - 255) + std::abs(pixel.green() - 255) + std::abs(pixel.blue() - 255)
                > 60;
        });
        QVERIFY2(
            coloured > pictureBox.width() * pictureBox.height() / 5, qPrintable(QString::number(coloured)));
        // Somewhere in the text's box the red of its letters shows.
        const QRect textBox = text->mapRectToScene(text->boundingRect()).toRect().intersected(board.rect());
        // The chosen colour is 225, 29, 72, well within these limits; white fails on green and the
        // photo's violet fails on red.
        const int red = countIn(textBox, [](const QColor &pixel) {
            return pixel.red() > 180 && pixel.green() < 90 && pixel.blue() < 120;
        });
        QVERIFY2(red > 50, qPrintable(QString::number(red)));
        // The own pictures show the photo's violet: the framed one whole, the painted one where its
        // paint was opaque.
        for (const MyImage *own : { framed, painted }) {
            const QRect box = own->mapRectToScene(own->boundingRect()).toRect().intersected(board.rect());
            // A third is enough for both: the slanted stroke leaves much of its own box unpainted,
            // while the framed cut-out fills its box.
            const int shown = countIn(box, isViolet);
            QVERIFY2(shown > box.width() * box.height() / 3, qPrintable(QString::number(shown)));
        }
        // The elements go when a template is opened; their files stay.
        const QStringList ownSources { framed->source(), painted->source() };
        TestSupport::saveScreen(app.window(), u"road-after-save"_s);
        // The inner call is needed for the path it returns; the board picture is then written over
        // that screen shot.
        board.save(TestSupport::saveScreen(app.window(), u"road-board"_s));

        // Stored as a new template: a new board offers only the one button, which opens the form.
        auto *saved = static_cast<SaveTemplateView *>(top());
        QTRY_VERIFY(saved->congratulation()->isOpen());
        TestSupport::tap(saved->congratulation()->panelBox());
        // This board came from no template, so there is nothing to choose between, and the "old"
        // button is the one that leads to the form for a new template.
        QVERIFY(!saved->newButton()->isVisible());
        TestSupport::tap(saved->oldButton());
        QCOMPARE(top()->viewName(), u"SaveFieldView"_s);
        auto *form = static_cast<SaveFieldView *>(top());
        TestSupport::tap(form->nameMap());
        QTest::keyClicks(form->nameMap(), u"My first board"_s);
        TestSupport::tap(form->descMap());
        QTest::keyClicks(form->descMap(), u"A home and a kind word"_s);
        TestSupport::tap(form->saveButton());
        QTRY_VERIFY(form->message()->isOpen());
        TestSupport::tap(form->message()->panelBox());
        QCOMPARE(top()->viewName(), u"FirstView"_s);

        // Home, then the own templates: the one just stored opens on the board.
        TestSupport::tap(static_cast<FirstView *>(top())->findChild<QAbstractButton *>(u"templatesBtn"_s));
        QCOMPARE(top()->viewName(), u"TemplateView"_s);
        TestSupport::tap(static_cast<TemplateView *>(top())->myButton());
        auto *own = static_cast<OpenListView *>(top());
        // The list may fill after the screen is shown. Exactly one entry is expected, as the user
        // has stored only one template so far.
        QTRY_COMPARE(own->list()->count(), 1);
        QCOMPARE(own->row(0)->nameLabel()->text(), u"My first board"_s);
        TestSupport::tapRow(own->list(), 0);
        QTRY_COMPARE(top()->viewName(), u"TransformView"_s);
        editor = static_cast<TransformView *>(top());
        QCOMPARE(app.objects.size(), 4);
        // Fetched again because opening the template replaced the elements; the first place still
        // belongs to the catalogue picture, so the order on the board was kept.
        picture = qobject_cast<MyImage *>(app.objects.first());
        QVERIFY(picture);
        // The own pictures come back from their files in the storage.
        for (BoardElement *element : std::as_const(app.objects)) {
            // The inner name hides the list screen above for this statement only. Either file is
            // accepted for either picture: the check is that the stored files are used again, not
            // which comes first.
            if (auto *own = qobject_cast<MyImage *>(element); own && own->typeSymbol == u"my")
                QVERIFY(own->source() == ownSources.first() || own->source() == ownSources.last());
        }
        QTRY_VERIFY(TestSupport::boardShown(*editor));

        // The picture moved to the right, the board saved over its template.
        const QPointF was = picture->pos();
        // The turned picture is grabbed by the middle of its bounding box, mapped to the scene,
        // which lies on the picture at any angle.
        const QPointF grab = picture->mapToScene(picture->boundingRect().center());
        area = editor->designArea()->viewport();
        QTest::mousePress(area, Qt::LeftButton, {}, grab.toPoint());
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(area, (grab + QPointF(30, 0) * step).toPoint());
        QTest::mouseRelease(area, Qt::LeftButton, {}, (grab + QPointF(300, 0)).toPoint());
        // Both mouse points are rounded from the same fraction, so they lie exactly 300 apart and
        // no slack is needed.
        QCOMPARE(picture->pos(), was + QPointF(300, 0));
        TestSupport::tap(editor->saveButton());
        QTRY_COMPARE(top()->viewName(), u"SaveTemplateView"_s);
        // Read while the after-save screen is still on top, since the path comes from that
        // screen's request.
        const QImage moved = QImageReader(top()->request().value(u"nativePath"_s).toString()).read();
        saved = static_cast<SaveTemplateView *>(top());
        QTRY_VERIFY(saved->congratulation()->isOpen());
        TestSupport::tap(saved->congratulation()->panelBox());
        // The board now comes from one of the user's own templates, so both ways are offered: a
        // new template or saving over the old one.
        QVERIFY(saved->newButton()->isVisible() && saved->oldButton()->isVisible());
        TestSupport::tap(saved->oldButton());
        form = static_cast<SaveFieldView *>(top());
        QCOMPARE(form->state(), u"old"_s);
        // In this state the form writes without asking for a name, so the test waits for the write
        // to end before it goes on to read the database.
        QTRY_VERIFY(!form->isWriting());
        TestSupport::saveScreen(app.window(), u"road-overwritten"_s);
        // The picture's old place shows the background now, its new place the picture.
        const QRect oldBox = QRectF(was, picture->size()).toRect().intersected(moved.rect());
        // The move of 300 is wider than a picture of 128, so the old and the new box do not
        // overlap and can be counted separately.
        const QRect newBox = QRectF(picture->pos(), picture->size()).toRect().intersected(moved.rect());
        const auto colouredIn = [&moved](const QRect &box) {
            int count = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QColor pixel = moved.pixelColor(x, y);
                    count += std::abs(pixel.red() - 255) + std::abs(pixel.green() - 255)
                                + std::abs(pixel.blue() - 255)
                            > 60
                        ? 1
                        : 0;
                }
            }
            return count;
        };
        QVERIFY2(colouredIn(newBox) > newBox.width() * newBox.height() / 5,
            "the picture is not where it was moved");
        // Compared with the new place and not with zero, which leaves room for other elements or
        // compression noise in the old box.
        QVERIFY2(colouredIn(oldBox) < colouredIn(newBox) / 2, "the picture still shows where it was");
        moved.save(TestSupport::saveScreen(app.window(), u"road-board-moved"_s));

        // Back on the board; the template holds the moved picture.
        TestSupport::tap(form->returnButton());
        QCOMPARE(top()->viewName(), u"TransformView"_s);
        QSqlQuery stored(AppFixture::mainDatabase());
        // Each template has its own table, named by the current template's id; a table name cannot
        // be bound as a value, so it is put into the text. The type 'global' selects the catalogue
        // picture, as the user's own cut-outs have 'my'.
        QVERIFY(stored.exec(u"SELECT xpos FROM `%1` WHERE type = 'MyImage' AND typeSymbol = 'global'"_s.arg(
            app.currTemplate)));
        QVERIFY(stored.next());
        // The element is still the one that was dragged, so its live position is compared with the
        // stored column, both as whole numbers.
        QCOMPARE(stored.value(0).toInt(), int(picture->pos().x()));
        // A reader left open would hold the app's next write.
        stored.finish();

        // A ready template opened from the menu and saved as a new one of the user's.
        auto *home = static_cast<TransformView *>(top());
        TestSupport::tap(home->homeButton());
        TwoButtonAlert *question = nullptr;
        // The search also returns pop-ups that exist but are closed, so only one that is open is
        // taken.
        for (TwoButtonAlert *open : app.window()->findChildren<TwoButtonAlert *>()) {
            if (open->isOpen())
                question = open;
        }
        QVERIFY(question);
        TestSupport::tap(question->secondButton());
        QCOMPARE(top()->viewName(), u"FirstView"_s);
        TestSupport::tap(static_cast<FirstView *>(top())->findChild<QAbstractButton *>(u"templatesBtn"_s));
        TestSupport::tap(static_cast<TemplateView *>(top())->readyButton());
        auto *ready = static_cast<OpenListView *>(top());
        // A lower limit, so that further ready templates do not break the test, unlike the exact
        // count for the user's own list.
        QTRY_VERIFY(ready->list()->count() >= 6);
        TestSupport::tapRow(ready->list(), 0);
        QTRY_COMPARE(top()->viewName(), u"TransformView"_s);
        editor = static_cast<TransformView *>(top());
        QVERIFY(app.objects.size() >= 3);
        QTRY_VERIFY(TestSupport::boardShown(*editor));
        TestSupport::tap(editor->saveButton());
        QTRY_COMPARE(top()->viewName(), u"SaveTemplateView"_s);
        saved = static_cast<SaveTemplateView *>(top());
        QTRY_VERIFY(saved->congratulation()->isOpen());
        TestSupport::tap(saved->congratulation()->panelBox());
        QVERIFY(saved->newButton()->isVisible());
        // A ready template cannot be saved over, so only the button for a new one is offered: the
        // reverse of the new board above, which showed only the "old" button.
        QVERIFY(!saved->oldButton()->isVisible());
        TestSupport::tap(saved->newButton());
        form = static_cast<SaveFieldView *>(top());
        QCOMPARE(form->state(), u"new"_s);
        form->nameMap()->setText(u"My home"_s);
        TestSupport::tap(form->saveButton());
        QTRY_VERIFY(form->message()->isOpen());
        // The message opens after a failed save too, so its title is what shows that this one
        // succeeded.
        QCOMPARE(form->message()->titleText(), Main::text(u"WND_CONGRAT"_s));
        QSqlQuery own2(AppFixture::mainDatabase());
        QVERIFY(own2.exec(u"SELECT count(*) FROM globalmaps WHERE global = 0"_s));
        QVERIFY(own2.next());
        // The user's own templates are the rows with global = 0: "My first board" and "My home".
        // Saving over the first one must not have added a third.
        QCOMPARE(own2.value(0).toInt(), 2);
    }
};

// Supplies main() with the application object and runs the test slots. The class is declared in a
// source file, so its generated meta-object code has to be included at the end.
QTEST_MAIN(TestRoad)
#include "tst_road.moc"
