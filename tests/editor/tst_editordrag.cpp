/*
 * Plays finger gestures on the real editor at fixed scene points and reads position, size and
 * angle back from the elements themselves. A test first places its elements through openEditor(),
 * which opens an editor screen and puts the new element last in the app's object list. Handles and
 * guidelines belong to the editor then showing, so they are fetched after the last element is
 * placed. init() gives every test row a new fixture, and tests for another screen size replace it
 * with their own. Guidelines and rays are checked both while the finger is down and after it
 * lifts.
 */
#include "EditorFixture.h"
#include "editor/CustomUITransformTool.h"
#include "editor/DesignScene.h"
#include "editor/MyAudio.h"
#include "editor/MyImage.h"
#include "editor/MyTextAreaMXML.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/transform/HandleControl.h"
#include "platform/transform/TransformToolSkin.h"
#include "shell/MainWindow.h"

#include <QGraphicsItemGroup>
#include <QGraphicsLineItem>
#include <QGraphicsView>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// A picture of 100 x 100 placed for a script.
MyImage *placedPicture(EditorFixture &fixture, const QRectF &box, double rotation)
{
    // The new element is the last in the list, and the cast holds because a symbol request makes a
    // MyImage. Each call opens one more editor screen, so a tool or skin fetched before it belongs
    // to the screen underneath.
    fixture.openEditor(EditorFixture::symbolRequest());
    auto *picture = static_cast<MyImage *>(fixture.app().objects.last());
    picture->setPos(box.topLeft());
    picture->setSize(box.size());
    picture->setRotation(rotation);
    return picture;
}

// Selects the element whose centre is at centre and turns it by degrees with its rotation grip; the
// finger stays down.
void startTurn(EditorFixture &fixture, const QPointF &centre, double degrees)
{
    fixture.tap(centre);
    // The handle's local origin is its centre, so mapping (0, 0) to the scene gives the point
    // where a finger would aim.
    const QPointF grip = fixture.editor()->tool()->skin()->rotateControl()->mapToScene(QPointF(0, 0));
    // Scene y grows downwards, so a growing angle turns clockwise, the same way as a growing item
    // rotation. With the centre at (250, 250) and the grip at (300, 200) the start angle is -45
    // degrees.
    const double startAngle = std::atan2(grip.y() - centre.y(), grip.x() - centre.x());
    const double target = startAngle + degrees * M_PI / 180.0;
    fixture.press(grip);
    // The finger keeps its distance from the centre and changes only its angle. For the grip at
    // (300, 200) and a turn of 45 degrees the target angle is 0, and the finger goes to about
    // (320.7, 250).
    fixture.moveTo(centre + QPointF(std::cos(target), std::sin(target)) * QLineF(centre, grip).length());
}

} // namespace

// Scripts of presses, moves and releases on the real editor, each with the element's geometry
// expected after it.
class TestEditorDrag final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    // Runs before each data row as well as before each plain test, so no element, selection or
    // guideline carries over from one script to the next.
    void init() { m_fixture = std::make_unique<EditorFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void scripts_data()
    {
        QTest::addColumn<QString>("grip");
        QTest::addColumn<QPointF>("pressOffset");
        QTest::addColumn<QList<QPointF>>("moves");
        QTest::addColumn<QRectF>("expected");
        QTest::addColumn<double>("rotation");
        // The picture: 100 x 100 at (200, 200), unturned. A grip is pressed where it covers the box's
        // corner, shifted by pressOffset; moves are offsets from where the finger went down.
        QTest::newRow("move") << u"body"_s << QPointF()
                              << QList<QPointF> { { 10, 5 }, { 30, 20 }, { 50, 30 } }
                              << QRectF(250, 230, 100, 100) << 0.0;
        // Moves count from the press and not from the move before. The end is therefore (200 + 60,
        // 200 - 40) = (260, 160); adding up the steps would give (380, 80).
        QTest::newRow("move there and back")
            << u"body"_s << QPointF() << QList<QPointF> { { 120, -80 }, { 60, -40 } }
            << QRectF(260, 160, 100, 100) << 0.0;
        // The first step leaves the left edge at 50. The second would bring it to -200, so x is
        // held at 0 while y still follows the finger to 210.
        QTest::newRow("move past the left edge")
            << u"body"_s << QPointF() << QList<QPointF> { { -150, 0 }, { -400, 10 } }
            << QRectF(0, 210, 100, 100) << 0.0;
        // The grip is pressed at (300, 200), which is -45 degrees from the centre (250, 250). The
        // last point (400, 250) is at 0 degrees, so the picture turns by 45, although the finger
        // is now farther away. The position is the turned top left corner: (-50, -50) from the
        // centre becomes (0, -70.7), hence x 250 and y about 179.3.
        QTest::newRow("rotate a quarter of a right angle up")
            << u"rotate"_s << QPointF() << QList<QPointF> { { 20, 10 }, { 100, 50 } }
            << QRectF(250, 250 - 50 * std::sqrt(2.0), 100, 100) << 45.0;
        // Each side follows its own axis: the width grows by 40 and the height by 20, with the top
        // left corner fixed.
        QTest::newRow("resize freely from the bottom right")
            << u"bottomRight"_s << QPointF() << QList<QPointF> { { 10, 10 }, { 40, 20 } }
            << QRectF(200, 200, 140, 120) << 0.0;
        // The bottom right corner stays at (300, 300) and both sides grow by the same amount, the
        // mean of the two ways: (50 + 20) / 2 = 35. That gives a side of 135 and a corner at 300 -
        // 135 = 165.
        QTest::newRow("resize keeping the shape from the top left")
            << u"topLeft"_s << QPointF() << QList<QPointF> { { -10, -10 }, { -50, -20 } }
            << QRectF(165, 165, 135, 135) << 0.0;
        // Following the finger would leave a box of 5 x 5. The size stops at 20 x 20 and the top
        // left corner does not move.
        QTest::newRow("never below the minimum")
            << u"bottomRight"_s << QPointF() << QList<QPointF> { { -95, -95 } } << QRectF(200, 200, 20, 20)
            << 0.0;
        // A finger seldom lands on a handle's very centre: the resize follows its movement all the
        // same, from the first step on.
        QTest::newRow("bottom right pressed off its centre")
            << u"bottomRight"_s << QPointF(12, 9) << QList<QPointF> { { 1, 1 }, { 10, 10 }, { 40, 20 } }
            << QRectF(200, 200, 140, 120) << 0.0;
        // The expected box is that of the row pressed at the centre: the press offset must drop
        // out of the result.
        QTest::newRow("top left pressed off its centre")
            << u"topLeft"_s << QPointF(-10, -6) << QList<QPointF> { { -1, -1 }, { -10, -10 }, { -50, -20 } }
            << QRectF(165, 165, 135, 135) << 0.0;
        // The press at (292, 292) lies over the picture as well as the handle. The handle has to
        // win, or the script would move the picture instead of resizing it.
        QTest::newRow("bottom right pressed inside the box")
            << u"bottomRight"_s << QPointF(-8, -8) << QList<QPointF> { { 1, 1 }, { 40, 20 } }
            << QRectF(200, 200, 140, 120) << 0.0;
    }
    void scripts()
    {
        QFETCH(QString, grip);
        QFETCH(QPointF, pressOffset);
        QFETCH(QList<QPointF>, moves);
        QFETCH(QRectF, expected);
        QFETCH(double, rotation);
        MyImage *picture = placedPicture(*m_fixture, QRectF(200, 200, 100, 100), 0);
        // A first touch selects the picture.
        m_fixture->tap(QPointF(250, 250));
        TransformToolSkin *skin = m_fixture->editor()->tool()->skin();
        // The points are the corners of the unturned picture in scene coordinates, where the
        // handles cover it. They hold only for the box placed above and change with it.
        const QMap<QString, std::pair<QGraphicsItem *, QPointF>> grips {
            { u"rotate"_s, { skin->rotateControl(), QPointF(300, 200) } },
            { u"topLeft"_s, { skin->topLeftControl(), QPointF(200, 200) } },
            { u"bottomRight"_s, { skin->bottomRightControl(), QPointF(300, 300) } },
        };
        // The body is pressed at (240, 240), 10 px off the middle on both axes, so a move that
        // centred the picture under the finger would show up as a wrong position.
        const QPointF start = (grip == u"body" ? QPointF(240, 240) : grips.value(grip).second) + pressOffset;
        if (grip != u"body") {
            // Makes sure that the grip named by the row is the topmost item under the finger.
            // Otherwise the script would quietly test another gesture.
            QCOMPARE(m_fixture->editor()->scene()->itemAt(start, QTransform()), grips.value(grip).first);
        }
        // Taken after the selecting tap, so the steps below are compared with the picture as the
        // gesture finds it.
        const TransformGeometry before = picture->transformGeometry();
        m_fixture->press(start);
        for (const QPointF &offset : moves) {
            m_fixture->moveTo(start + offset);
            // Every step changes the picture at once.
            QVERIFY(picture->transformGeometry() != before || offset.isNull());
            // Only resizing handles are held to this, and only on the first step, where a press
            // off the centre would show. A corner that jumped to a finger pressed at (12, 9) off
            // and moved by (1, 1) would shift by 13 px, far over the limit of 1.5.
            if (grip != u"body" && grip != u"rotate" && offset == moves.first()) {
                // No jump: the first small step moves the box's edges by no more than the finger.
                const QRectF box = picture->transformGeometry().box();
                const QRectF was = before.box();
                // The longer of the two ways is the limit, with half a pixel for rounding. Keeping
                // the shape may move an edge by more than its own axis did, but not by more than
                // the longer one.
                const double most = std::max(std::abs(offset.x()), std::abs(offset.y())) + 0.5;
                for (double change : { box.left() - was.left(), box.top() - was.top(),
                         box.right() - was.right(), box.bottom() - was.bottom() })
                    QVERIFY2(std::abs(change) <= most, qPrintable(u"an edge moved by %1"_s.arg(change)));
            }
        }
        // Lifts where the last move ended, so the release itself adds no movement.
        m_fixture->release(start + moves.last());
        // Positions, sizes and angles may differ from the script by less than one unit. The
        // expected values are far enough from the starting ones for this to hide no missing step.
        const auto near = [](double a, double b) { return std::abs(a - b) < 1.0; };
        QVERIFY2(near(picture->x(), expected.x()) && near(picture->y(), expected.y()),
            qPrintable(u"at %1, %2"_s.arg(picture->x()).arg(picture->y())));
        QVERIFY2(near(picture->width(), expected.width()) && near(picture->height(), expected.height()),
            qPrintable(u"size %1 x %2"_s.arg(picture->width()).arg(picture->height())));
        QVERIFY2(near(picture->rotation(), rotation), qPrintable(QString::number(picture->rotation())));
        // The frame follows the picture.
        QCOMPARE(m_fixture->editor()->tool()->pos(), picture->pos());
    }

    // However small the selected element, its handles leave its middle free: a touch there moves it
    // and never deletes, resizes or turns it, and every handle is still reachable at its centre.
    void aPressInTheMiddleOfASelectedElementMovesIt_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("density");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("side");
        // The dpi is the class expected for the screen and density. Density alone does not decide
        // it: the first two screens both have 96, yet one counts as 160 and the other as 240.
        const struct
        {
            QSize screen;
            double density;
            int dpi;
        } classes[]
            = { { QSize(800, 480), 96, 160 }, { QSize(1024, 768), 96, 240 }, { QSize(1280, 800), 320, 320 } };
        for (const auto &dpiClass : classes) {
            // From the smallest size a resize allows up to one wider than any handle here. Handles
            // are 40, 60 and 80 px wide in the three classes, so an element of 20 px is smaller
            // than a single handle.
            for (double side : { 20.0, 40.0, 60.0, 128.0 }) {
                QTest::addRow("%d px at %d", int(side), dpiClass.dpi)
                    << dpiClass.screen << dpiClass.density << dpiClass.dpi << side;
            }
        }
    }
    void aPressInTheMiddleOfASelectedElementMovesIt()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        QFETCH(double, side);
        // The old fixture goes first. Assigning the new one directly would build it while the old
        // one, with its window and app, was still alive.
        m_fixture.reset();
        m_fixture = std::make_unique<EditorFixture>(TestSupport::testSettings(screen, density));
        QVERIFY(m_fixture->activateWindow());
        MyImage *picture = placedPicture(*m_fixture, QRectF(200, 150, side, side), 0);
        const QPointF middle(200 + side / 2, 150 + side / 2);
        m_fixture->tap(middle);
        TransformView *editor = m_fixture->editor();
        QCOMPARE(editor->selected(), picture);

        TransformToolSkin *skin = editor->tool()->skin();
        QCOMPARE(skin->rotateControl()->side(), double(dpi / 4));
        // Once the element is selected, the tool lies over it: the topmost item in the middle is
        // the move control and not the picture.
        QCOMPARE(editor->scene()->itemAt(middle, QTransform()), skin->moveControl());
        // A handle whose centre is covered by a neighbour would fail here, which is the risk when
        // big handles crowd around a small element.
        for (HandleControl *handle : { skin->topLeftControl(), skin->rotateControl(), skin->deleteButton(),
                 skin->bottomRightControl() }) {
            const QPointF centre = handle->mapToScene(QPointF(0, 0));
            QVERIFY2(
                editor->scene()->itemAt(centre, QTransform()) == handle, qPrintable(handle->objectName()));
        }
        // The element has faded in by now.
        QTRY_COMPARE(picture->opacity(), 1.0);
        // Leaves room for one and a half handles on each side of the element. For 20 px at 160 dpi
        // this is 10 + 40 * 1.5 = 70, so the saved part of the screen is 160 x 160.
        const int margin = int(side / 2 + dpi / 4 * 1.5);
        TestSupport::saveScreen(editor->designArea()->viewport(),
            u"editor-handles-%1px-%2"_s.arg(int(side)).arg(dpi),
            QRectF(200, 150, side, side).toRect().adjusted(-margin, -margin, margin, margin), 2);

        // A second tap on the middle keeps the element as it is.
        m_fixture->tap(middle);
        // Asked before the picture is read again: had the tap hit the delete button, the pointer
        // could no longer be relied on.
        QVERIFY(m_fixture->app().objects.contains(picture));
        QCOMPARE(
            picture->transformGeometry(), TransformGeometry({ QPointF(200, 150), QSizeF(side, side), 0 }));
        // A drag from the middle moves it by the finger's way.
        m_fixture->drag(middle, middle + QPointF(60, 40));
        QVERIFY(m_fixture->app().objects.contains(picture));
        QCOMPARE(
            picture->transformGeometry(), TransformGeometry({ QPointF(260, 190), QSizeF(side, side), 0 }));
        QCOMPARE(editor->selected(), picture);
    }

    void aTouchOnAnElementMovesItWithoutASecondTouch()
    {
        MyImage *picture = placedPicture(*m_fixture, QRectF(100, 100, 100, 100), 0);
        // The press both selects the picture and starts the drag. The way is (80, 40), so the
        // corner goes from (100, 100) to (180, 140).
        m_fixture->drag(QPointF(150, 150), QPointF(230, 190));
        QCOMPARE(m_fixture->editor()->selected(), picture);
        QCOMPARE(picture->pos(), QPointF(180, 140));
    }

    void aFingerMovesAnElementAsTheMouseDoes()
    {
        MyImage *picture = placedPicture(*m_fixture, QRectF(100, 100, 100, 100), 0);
        // Static, so that one touch device is registered and used again if the test runs more than
        // once in the process.
        static QPointingDevice *finger = QTest::createTouchDevice();
        QWidget *area = m_fixture->editor()->designArea()->viewport();
        // Each statement sends its own touch event when its temporary sequence ends. Chained into
        // one, the press and the moves would not arrive as separate steps. The points are viewport
        // coordinates, and the start, end and expected position equal those of the mouse test
        // above.
        QTest::touchEvent(area, finger).press(0, QPoint(150, 150));
        QTest::touchEvent(area, finger).move(0, QPoint(190, 170));
        QTest::touchEvent(area, finger).move(0, QPoint(230, 190));
        QTest::touchEvent(area, finger).release(0, QPoint(230, 190));
        QCOMPARE(m_fixture->editor()->selected(), picture);
        QCOMPARE(picture->pos(), QPointF(180, 140));
    }

    void aTurnThatEndsOutsideComesBackIn()
    {
        TransformView *editor = m_fixture->openEditor();
        const double right = editor->areaSize().width();
        // The picture's right edge starts 5 px inside the area. Turned by 45 degrees, the box
        // reaches 70.7 px from its centre instead of 50, so it ends about 15.7 px past the edge.
        MyImage *picture = placedPicture(*m_fixture, QRectF(right - 105, 300, 100, 100), 0);
        m_fixture->tap(picture->mapToScene(QPointF(50, 50)));
        HandleControl *rotate = m_fixture->editor()->tool()->skin()->rotateControl();
        const QPointF grip = rotate->mapToScene(QPointF(0, 0));
        const QPointF centre = picture->mapToScene(QPointF(50, 50));
        m_fixture->press(grip);
        // The grip starts at the top right corner, at -45 degrees. A point straight to the right
        // of the centre is at 0 degrees, which makes a turn of 45.
        m_fixture->moveTo(centre + QPointF(150, 0));
        // While the finger is down the box may reach past the edge...
        QVERIFY(picture->transformGeometry().box().right() > right);
        m_fixture->release(centre + QPointF(150, 0));
        // ... and comes back inside when the turn ends.
        QVERIFY(picture->transformGeometry().box().right() <= right + 1e-6);
        // Coming back in shifts the picture but keeps the angle the finger gave it.
        QVERIFY(std::abs(picture->rotation() - 45) < 0.5);
    }

    void aTextSnapsToAPicturesEdgeAndTheLineShows_data()
    {
        QTest::addColumn<double>("gap");
        QTest::addColumn<bool>("snaps");
        // The two rows close in on the snapping distance: 2 px is near enough, 4 px is not.
        QTest::newRow("2 px") << 2.0 << true;
        QTest::newRow("4 px") << 4.0 << false;
    }
    void aTextSnapsToAPicturesEdgeAndTheLineShows()
    {
        QFETCH(double, gap);
        QFETCH(bool, snaps);
        placedPicture(*m_fixture, QRectF(100, 100, 100, 100), 0);
        m_fixture->openEditor(EditorFixture::textRequest(u"Dream big"_s, 28));
        TransformView *editor = m_fixture->editor();
        auto *text = static_cast<MyTextAreaMXML *>(m_fixture->app().objects.last());
        // Far from the picture at first, so no edge is near before the drag. The grip at (450,
        // 410) is 50 px right of and 10 px below the text's corner.
        text->setPos(400, 400);
        const QPointF grip(450, 410);
        // The picture's right edge is at 200; the text's left edge is brought to 200 + gap.
        m_fixture->press(grip);
        m_fixture->moveTo(grip + QPointF(-50, 0));
        // The text's left edge comes to 400 - 200 + gap. With a gap of 2 it would be 202 and is
        // pulled to 200; with 4 it stays at 204.
        m_fixture->moveTo(grip + QPointF(-200 + gap, -200));
        QCOMPARE(text->x(), snaps ? 200.0 : 200.0 + gap);
        QCOMPARE(editor->vGuide()->isVisible(), snaps);
        if (snaps)
            QCOMPARE(editor->vGuide()->line().x1(), 200.0);
        m_fixture->release(grip + QPointF(-200 + gap, -200));
        QVERIFY(!editor->vGuide()->isVisible());
    }

    // An element that goes while a finger drags it ends the drag, and its guideline goes with it.
    void anElementThatGoesMidDragEndsTheDrag()
    {
        placedPicture(*m_fixture, QRectF(100, 100, 100, 100), 0);
        m_fixture->openEditor(EditorFixture::textRequest(u"Dream big"_s, 28));
        TransformView *editor = m_fixture->editor();
        auto *text = static_cast<MyTextAreaMXML *>(m_fixture->app().objects.last());
        text->setPos(400, 400);
        // Set up before the press, so that it counts every end of this drag, however it comes
        // about.
        QSignalSpy finished(editor->tool(), &TransformTool::dragFinished);
        m_fixture->press(QPointF(450, 410));
        m_fixture->moveTo(QPointF(250, 210));
        QVERIFY(editor->vGuide()->isVisible());
        // The app's list lets go of the text first, so that nothing run by the deletion finds a
        // dead element there.
        m_fixture->app().objects.removeAll(text);
        delete text;
        // Counted right after the deletion, with no event loop in between: the drag has to end
        // during the deletion itself.
        QCOMPARE(finished.count(), 1);
        QVERIFY(!editor->vGuide()->isVisible());
        // The finger still lifts later. With no drag left, this must not report a second end.
        m_fixture->release(QPointF(250, 210));
        QCOMPARE(finished.count(), 1);
    }

    // An editor come back to with an element still selected builds its guidelines from the board
    // it has taken back, so the element goes on snapping.
    void aReturnedEditorStillSnaps()
    {
        placedPicture(*m_fixture, QRectF(100, 100, 100, 100), 0);
        MyImage *moved = placedPicture(*m_fixture, QRectF(400, 400, 100, 100), 0);
        m_fixture->tap(QPointF(450, 450));
        QCOMPARE(m_fixture->editor()->selected(), moved);
        // A second editor takes over the board, and popView() then uncovers the first one. Each
        // call of editor() gives the screen on top, so the checks after the pop look at the
        // returned editor.
        m_fixture->openEditor();
        m_fixture->navigator()->popView();
        QCOMPARE(m_fixture->editor()->selected(), moved);
        // The way is (-198, -150), which puts the left edge at 202, 2 px from the other picture's
        // right edge at 200. Without guidelines x would stay 202.
        m_fixture->drag(QPointF(450, 450), QPointF(252, 300));
        QCOMPARE(moved->x(), 200.0);
    }

    void aTurnSnapsToAnotherPicturesAngleAndShowsTwoRays_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("rays");
        // 28 is 2 degrees from the other picture's 30 and snaps, with one ray for each of the two
        // pictures. 34 is 4 degrees away and stays as turned, with no ray.
        QTest::newRow("28 snaps to 30") << 28.0 << 30.0 << 2;
        QTest::newRow("34 does not") << 34.0 << 34.0 << 0;
    }
    void aTurnSnapsToAnotherPicturesAngleAndShowsTwoRays()
    {
        QFETCH(double, angle);
        QFETCH(double, expected);
        QFETCH(int, rays);
        placedPicture(*m_fixture, QRectF(80, 80, 100, 100), 30);
        MyImage *turning = placedPicture(*m_fixture, QRectF(400, 300, 120, 80), 0);
        TransformView *editor = m_fixture->editor();
        // The middle of a box of 120 x 80, in the picture's own coordinates; in the scene it is
        // (460, 340).
        const QPointF centre = turning->mapToScene(QPointF(60, 40));
        startTurn(*m_fixture, centre, angle);
        // The tolerance is wide enough for a finger rounded to pixels, yet still tells 28 from 30
        // and 34 from 30.
        QVERIFY2(
            std::abs(turning->rotation() - expected) < 0.6, qPrintable(QString::number(turning->rotation())));
        QCOMPARE(editor->rotateGuideGroup()->childItems().size(), rays);
        m_fixture->release(centre);
        QCOMPARE(editor->rotateGuideGroup()->childItems().size(), 0);
    }

    void screens_data() { TestSupport::addDpiClassRows(240); }
    void screens()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        m_fixture.reset();
        m_fixture = std::make_unique<EditorFixture>(TestSupport::testSettings(screen, density));
        Main &app = m_fixture->app();
        QVERIFY(TestSupport::setOptions(app, { { u"bgimage"_s, u"en/bg/9.jpg"_s } }));
        // Each request adds its element at the end of the list, which fixes the indexes used
        // below: house 0, plane 1, text 2 and voice 3.
        m_fixture->openEditor(EditorFixture::symbolRequest(u"en/symbols/1/1f3e0.png"_s));
        m_fixture->openEditor(EditorFixture::symbolRequest(u"en/symbols/2/2708-fe0f.png"_s));
        m_fixture->openEditor(EditorFixture::textRequest(u"I live in my dream home"_s, dpi == 160 ? 16 : 28));
        m_fixture->openEditor(QVariantMap {
            { u"audio"_s, u"app-storage:/records/myVoice1.mp3"_s }, { u"name"_s, u"My promise"_s } });
        TransformView *editor = m_fixture->editor();
        const QSizeF area = editor->areaSize();
        auto *house = app.objects.at(0);
        auto *plane = app.objects.at(1);
        auto *text = app.objects.at(2);
        auto *voice = app.objects.at(3);
        // Places are shares of the board's area, so the same layout fits every screen size.
        house->setPos(area.width() * 0.12, area.height() * 0.15);
        house->setRotation(20);
        plane->setPos(area.width() * 0.55, area.height() * 0.12);
        text->setPos(area.width() * 0.2, area.height() * 0.62);
        voice->setPos(area.width() * 0.55, area.height() * 0.7);
        QTRY_VERIFY(TestSupport::boardShown(*editor));
        // Turn the plane until it lies at the house's angle: a ray from each, while the finger is down.
        const QPointF centre = centreOf(plane);
        // Turned to 19, the plane is 1 degree from the house's 20. The exact 20.0 below can only
        // come from snapping.
        startTurn(*m_fixture, centre, 19);
        QCOMPARE(plane->rotation(), 20.0);
        TestSupport::saveScreen(app.window(), u"editor-turn-"_s + QString::number(dpi));
        m_fixture->release(centre);
        // Drag the text until its centre meets the plane's centre line: a guideline shows.
        const QPointF textGrip = text->mapToScene(QPointF(20, 10));
        m_fixture->press(textGrip);
        const double planeCentre = plane->transformGeometry().box().center().x();
        // The text's centre is brought 1 px to the right of the plane's, close enough to snap. The
        // plane's centre is read after its turn, from the box as it now lies.
        m_fixture->moveTo(
            textGrip + QPointF(planeCentre - text->transformGeometry().box().center().x() + 1, -5));
        QVERIFY(editor->vGuide()->isVisible());
        TestSupport::saveScreen(app.window(), u"editor-guide-"_s + QString::number(dpi));
        m_fixture->release(textGrip);
        QCOMPARE(editor->tool()->skin()->rotateControl()->side(), double(dpi / 4));
    }

private:
    std::unique_ptr<EditorFixture> m_fixture;
};

QTEST_MAIN(TestEditorDrag)
#include "tst_editordrag.moc"
