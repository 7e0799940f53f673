/*
 * Compares TransformMath with results worked out by hand for moving, turning and resizing an item.
 * A test describes the item as it stood at the press, passes how far the pointer has gone since
 * then, and reads a TransformStep: the new geometry and the guidelines that are active in it.
 * Snapping and bounds are tested alone and together, because the bounds have the last word.
 * Further tests cover where the corner handles sit and how angles are subtracted. The item turns
 * about its own position, its top-left corner, with y pointing down, so positive angles turn
 * clockwise on the screen.
 */
#include "platform/transform/TransformMath.h"

#include <QTest>

using namespace TransformMath;
using Kind = Guideline::Kind;

namespace {

// The 3 is the reach of the guideline, in pixels or, for a rotation, in degrees: a distance of 3
// still snaps, 4 does not.
Guideline guide(Kind kind, double value)
{
    return Guideline { kind, value, 3, nullptr };
}

// The bounds for moves: x from 0 to 800, y from 0 to 600.
const QRectF area(0, 0, 800, 600);

} // namespace

Q_DECLARE_METATYPE(TransformMath::Corner)

class TestTransformMath final : public QObject
{
    Q_OBJECT

private slots:
    void boxesOfTurnedItems()
    {
        // Turned by 45 degrees about (200, 200), each side of 100 spans 70.711 px in both
        // directions. The box thus runs from 129.289 to 270.711 across and from 200 to 341.421
        // down.
        const TransformGeometry turned { QPointF(200, 200), QSizeF(100, 100), 45 };
        const QRectF box = turned.box();
        QVERIFY(qAbs(box.left() - 129.289) < 0.01);
        QVERIFY(qAbs(box.right() - 270.711) < 0.01);
        QVERIFY(qAbs(box.top() - 200) < 0.01);
        QVERIFY(qAbs(box.bottom() - 341.421) < 0.01);
        // unmap() must undo map() for a point inside the item as well, not just at its corners.
        QCOMPARE(turned.unmap(turned.map(QPointF(30, 70))), QPointF(30, 70));
    }

    void movesSnap_data()
    {
        QTest::addColumn<QList<Guideline>>("guides");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<QPointF>("expected");
        // A negative value means that no vertical guideline may be active. All rows move by 100,
        // so before snapping the left edge is at 200, the centre at 225 and the right edge at 250.
        QTest::addColumn<double>("activeVertical");
        // A box of 50 x 40 at (100, 100): left 100, centre 125, right 150.
        QTest::newRow("left edge 2 px off snaps")
            << QList { guide(Kind::VerticalEdge, 202) } << QPointF(100, 0) << QPointF(202, 100) << 202.0;
        QTest::newRow("3 px is within")
            << QList { guide(Kind::VerticalEdge, 203) } << QPointF(100, 0) << QPointF(203, 100) << 203.0;
        QTest::newRow("4 px is past")
            << QList { guide(Kind::VerticalEdge, 204) } << QPointF(100, 0) << QPointF(200, 100) << -1.0;
        // The right edge at 250 goes to 251, which takes the left edge along to 201.
        QTest::newRow("right edge snaps")
            << QList { guide(Kind::VerticalEdge, 251) } << QPointF(100, 0) << QPointF(201, 100) << 251.0;
        // The centre goes from 225 to 226, so the position becomes 201.
        QTest::newRow("a centre line takes the centre")
            << QList { guide(Kind::VerticalCenter, 226) } << QPointF(100, 0) << QPointF(201, 100) << 226.0;
        // The left edge is just 1 px away, but a centre line looks at the centre alone.
        QTest::newRow("a centre line ignores the edges")
            << QList { guide(Kind::VerticalCenter, 201) } << QPointF(100, 0) << QPointF(200, 100) << -1.0;
        QTest::newRow("an edge line ignores the centre")
            << QList { guide(Kind::VerticalEdge, 226) } << QPointF(100, 0) << QPointF(200, 100) << -1.0;
        // Order decides, not distance: 201 is nearer to the left edge at 200, but 198 comes first
        // in the list and is within reach.
        QTest::newRow("the first guideline wins")
            << QList { guide(Kind::VerticalEdge, 198), guide(Kind::VerticalEdge, 201) } << QPointF(100, 0)
            << QPointF(198, 100) << 198.0;
        // An edge or the centre will do: here the centre goes from 225 to 224, so the position
        // becomes 199.
        QTest::newRow("a plain line takes any position")
            << QList { guide(Kind::Vertical, 224) } << QPointF(100, 0) << QPointF(199, 100) << 224.0;
    }
    void movesSnap()
    {
        QFETCH(QList<Guideline>, guides);
        QFETCH(QPointF, delta);
        QFETCH(QPointF, expected);
        QFETCH(double, activeVertical);
        const TransformGeometry start { QPointF(100, 100), QSizeF(50, 40), 0 };
        const TransformStep step = move(start, delta, guides, area);
        QCOMPARE(step.geometry.pos, expected);
        // A move that snaps shifts the item and must not stretch it to the line.
        QCOMPARE(step.geometry.size, start.size);
        if (activeVertical < 0)
            QVERIFY(!step.active.vertical);
        else
            QCOMPARE(step.active.vertical->value, activeVertical);
    }

    void bothDirectionsSnapAtOnce()
    {
        const TransformGeometry start { QPointF(100, 100), QSizeF(50, 40), 0 };
        // Unsnapped, the item would be at (400, 300) with its centre at x 425. The centre line
        // pulls it to x 399 and the edge line to y 301; neither direction uses up the other's
        // snap.
        const QList guides { guide(Kind::HorizontalEdge, 301), guide(Kind::VerticalCenter, 424) };
        const TransformStep step = move(start, QPointF(300, 200), guides, area);
        QCOMPARE(step.geometry.pos, QPointF(399, 301));
        QCOMPARE(step.active.vertical->value, 424.0);
        QCOMPARE(step.active.horizontal->value, 301.0);
        QCOMPARE(step.active.exact.size(), 2);
    }

    void movesStayInsideTheBounds_data()
    {
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("past the left edge") << QPointF(-500, 0) << QPointF(0, 100);
        // The whole box must stay inside, so the position stops at 800 - 50 = 750 and 600 - 40 =
        // 560.
        QTest::newRow("past the bottom right") << QPointF(1000, 1000) << QPointF(750, 560);
        QTest::newRow("inside") << QPointF(10, -20) << QPointF(110, 80);
    }
    void movesStayInsideTheBounds()
    {
        QFETCH(QPointF, delta);
        QFETCH(QPointF, expected);
        const TransformStep step = move({ QPointF(100, 100), QSizeF(50, 40), 0 }, delta, {}, area);
        QCOMPARE(step.geometry.pos, expected);
    }

    void aTurnedItemKeepsItsBoxInside()
    {
        // Turned by 45 degrees the box reaches 70.71 px left of the item's origin.
        const TransformGeometry start { QPointF(300, 100), QSizeF(100, 100), 45 };
        const TransformStep step = move(start, QPointF(-1000, 0), {}, area);
        QVERIFY(qAbs(step.geometry.box().left()) < 1e-6);
        // The box, not the position, is held at the left bound, so the position stops 70.71 px
        // inside it.
        QVERIFY(qAbs(step.geometry.pos.x() - 70.7107) < 0.001);
    }

    void aGuidelineTheBoundsPushOffIsNotActive()
    {
        // Snapping would put the right edge at 802, outside: the box is held inside, off the line.
        const TransformGeometry start { QPointF(700, 100), QSizeF(100, 40), 0 };
        // The right edge starts on the bound at 800 and moves to 801, 1 px from the line and well
        // within reach. So it is the bounds, not the distance, that keep the line inactive.
        const TransformStep step = move(start, QPointF(1, 0), { guide(Kind::VerticalEdge, 802) }, area);
        QCOMPARE(step.geometry.pos.x(), 700.0);
        QVERIFY(!step.active.vertical);
    }

    void turnsFollowThePointerAndSnap_data()
    {
        QTest::addColumn<double>("pointerAngle");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("snapped");
        QTest::newRow("28 snaps to 30") << 28.0 << 30.0 << true;
        QTest::newRow("33 snaps to 30") << 33.0 << 30.0 << true;
        QTest::newRow("34 stays") << 34.0 << 34.0 << false;
        QTest::newRow("-90 stays") << -90.0 << -90.0 << false;
    }
    void turnsFollowThePointerAndSnap()
    {
        QFETCH(double, pointerAngle);
        QFETCH(double, expected);
        QFETCH(bool, snapped);
        const TransformGeometry start { QPointF(100, 100), QSizeF(200, 100), 0 };
        const QPointF centre = start.center();
        // A point on a circle around the centre. The radius of 150 has no effect on the turn,
        // which depends on the angle alone.
        const auto at = [&centre](double degrees) {
            const double radians = degrees * M_PI / 180.0;
            return centre + QPointF(std::cos(radians), std::sin(radians)) * 150;
        };
        // The turn is the angle between the press and the pointer as seen from the centre. The
        // press is at 0 degrees and the item unturned, so the pointer angle is also the expected
        // rotation before snapping.
        const TransformStep step = rotate(start, at(0), at(pointerAngle), { guide(Kind::Rotation, 30) });
        QVERIFY(qAbs(step.geometry.rotation - expected) < 1e-6);
        QCOMPARE(step.active.rotation.has_value(), snapped);
        // It turns about its centre.
        QVERIFY(QLineF(step.geometry.center(), centre).length() < 1e-6);
    }

    void freeCornerResizes_data()
    {
        // The corner travels as an int, a type Qt Test can store without registration, and is cast
        // back for the call.
        QTest::addColumn<int>("corner");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<QRectF>("expected");
        // An unturned item at (100, 100) of 200 x 100; delta is how far the finger went since the press.
        QTest::newRow("bottom right out")
            << int(Corner::BottomRight) << QPointF(50, 60) << QRectF(100, 100, 250, 160);
        // The opposite corner at (300, 200) stays, so the position moves by the delta while the
        // size shrinks by it, to 150 x 80.
        QTest::newRow("top left in") << int(Corner::TopLeft) << QPointF(50, 20) << QRectF(150, 120, 150, 80);
        // The width would become 200 - 300 = -100. It stops at the minimum of 20 instead of
        // turning the item inside out.
        QTest::newRow("never below the minimum")
            << int(Corner::BottomRight) << QPointF(-300, -200) << QRectF(100, 100, 20, 20);
        // This handle moves the top edge and the right edge: the item grows by 20 to the right and
        // 10 upwards, and only y of the position changes.
        QTest::newRow("top right") << int(Corner::TopRight) << QPointF(20, -10) << QRectF(100, 90, 220, 110);
        QTest::newRow("no movement, no change")
            << int(Corner::BottomRight) << QPointF(0, 0) << QRectF(100, 100, 200, 100);
    }
    void freeCornerResizes()
    {
        QFETCH(int, corner);
        QFETCH(QPointF, delta);
        QFETCH(QRectF, expected);
        const TransformGeometry start { QPointF(100, 100), QSizeF(200, 100), 0 };
        const TransformStep step = resize(start, Corner(corner), false, delta, QSizeF(20, 20), {});
        QCOMPARE(QRectF(step.geometry.pos, step.geometry.size), expected);
    }

    void proportionalResizeKeepsTheShape()
    {
        const TransformGeometry start { QPointF(100, 100), QSizeF(200, 100), 0 };
        const TransformStep step
            = resize(start, Corner::TopLeft, true, QPointF(-40, -40), QSizeF(20, 20), {});
        QVERIFY(qAbs(step.geometry.size.width() / step.geometry.size.height() - 2.0) < 1e-9);
        // The bottom right corner stays.
        QCOMPARE(step.geometry.pos + QPointF(step.geometry.size.width(), step.geometry.size.height()),
            QPointF(300, 200));
        // The handle almost reaches the opposite corner, so both sides would fall below the
        // minimum. Height stops at 20 and width follows at twice that, 40, because 20 x 20 would
        // break the shape.
        const TransformStep tiny = resize(start, Corner::TopLeft, true, QPointF(199, 99), QSizeF(20, 20), {});
        QCOMPARE(tiny.geometry.size, QSizeF(40, 20));
    }

    // At other angles the sides of the item are not parallel to the guidelines, so no side could
    // be laid along one.
    void resizesSnapOnlyAtRightAngles_data()
    {
        QTest::addColumn<double>("rotation");
        QTest::addColumn<bool>("snaps");
        QTest::newRow("unturned") << 0.0 << true;
        QTest::newRow("a quarter turn") << 90.0 << true;
        QTest::newRow("a half turn") << 180.0 << true;
        QTest::newRow("30 degrees") << 30.0 << false;
    }
    void resizesSnapOnlyAtRightAngles()
    {
        QFETCH(double, rotation);
        QFETCH(bool, snaps);
        const TransformGeometry start { QPointF(300, 300), QSizeF(100, 60), rotation };
        // The bottom-right corner of the item dragged 2 px short of a vertical guideline through the
        // moving edge of its box.
        const QPointF delta = start.map(QPointF(120, 60)) - start.map(QPointF(100, 60));
        // The same resize without guidelines. It shows where the moving edge ends up, and is the
        // expected result when nothing may snap.
        const TransformStep plain = resize(start, Corner::BottomRight, false, delta, QSizeF(20, 20), {});
        const QRectF box = plain.geometry.box();
        const QPointF anchor = start.map(QPointF(0, 0));
        // The anchor is the corner that stays, so the moving edge is the side of the box farther
        // from it. Unturned, the box runs from 300 to 420 with the anchor at 300, so that is the
        // right side; after a half turn it is the left.
        const double movingX = std::abs(anchor.x() - box.left()) < std::abs(anchor.x() - box.right())
            ? box.right()
            : box.left();
        // 2 px beyond the moving edge, away from the anchor: 422 when unturned, 178 after a half
        // turn. This is within the reach of 3 at 30 degrees too, so there only the angle can
        // prevent the snap.
        const double line = movingX + (movingX > anchor.x() ? 2 : -2);
        const TransformStep step = resize(
            start, Corner::BottomRight, false, delta, QSizeF(20, 20), { guide(Kind::VerticalEdge, line) });
        QCOMPARE(step.active.vertical.has_value(), snaps);
        if (snaps) {
            const QRectF snapped = step.geometry.box();
            // Which side of the box lies on the line depends on the turn, so either will do.
            QVERIFY(qAbs(snapped.left() - line) < 1e-6 || qAbs(snapped.right() - line) < 1e-6);
        } else {
            QCOMPARE(step.geometry, plain.geometry);
        }
    }

    void aProportionalResizeSnapsOneSideAndFollowsWithTheOther()
    {
        const TransformGeometry start { QPointF(100, 100), QSizeF(200, 100), 0 };
        // The top-left handle dragged so the left edge lies 2 px right of the guideline at 48.
        const TransformStep step = resize(start, Corner::TopLeft, true, QPointF(-50, -25), QSizeF(20, 20),
            { guide(Kind::VerticalEdge, 48) });
        QVERIFY(step.active.vertical);
        QCOMPARE(step.geometry.pos.x(), 48.0);
        QCOMPARE(step.geometry.size, QSizeF(252, 126));
    }

    // The handles, upright squares at the corners, cover no more than the item's corners: a band
    // across its middle at least one handle side wide (or the whole item, when it is smaller) stays
    // free for a finger. A large item has them centred on its corners.
    void handlesLeaveTheMiddleFree_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("side");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<bool>("onCorners");
        QTest::newRow("20 px, 60 px handles") << QSizeF(20, 20) << 60.0 << 0.0 << false;
        QTest::newRow("60 px, 60 px handles") << QSizeF(60, 60) << 60.0 << 0.0 << false;
        // Centred on the corners, the handles would reach 30 px in from either side and leave 40
        // free, less than the 60 needed, so they must move outwards.
        QTest::newRow("100 px, 60 px handles") << QSizeF(100, 100) << 60.0 << 0.0 << false;
        // Centred handles take 20 px from either side and leave 88 free, more than the 40 needed,
        // so they may stay on the corners.
        QTest::newRow("128 px, 40 px handles") << QSizeF(128, 128) << 40.0 << 0.0 << true;
        QTest::newRow("a wide low text") << QSizeF(400, 30) << 60.0 << 0.0 << false;
        QTest::newRow("40 px turned by 45") << QSizeF(40, 40) << 80.0 << 45.0 << false;
        // Measured along the item's sides, the upright handle reaches 30 * (cos 30 + sin 30),
        // about 41 px, in from a corner. That leaves about 68 of 150 free, still enough for 60.
        QTest::newRow("150 px turned by 30") << QSizeF(150, 150) << 60.0 << 30.0 << true;
        QTest::newRow("400 px turned by 45") << QSizeF(400, 400) << 80.0 << 45.0 << true;
    }
    void handlesLeaveTheMiddleFree()
    {
        QFETCH(QSizeF, size);
        QFETCH(double, side);
        QFETCH(double, rotation);
        QFETCH(bool, onCorners);
        // As wide as a handle, or as the item when that is smaller. Half a pixel is taken off so
        // that a handle that just touches the band does not count as covering it.
        const QSizeF freeBand(std::min(size.width(), side) - 0.5, std::min(size.height(), side) - 0.5);
        // The two bands form a cross through the middle of the item, one over its full width and
        // one over its full height, each 0.25 px short at its ends.
        const QRectF across(QPointF(0.25, (size.height() - freeBand.height()) / 2),
            QSizeF(size.width() - 0.5, freeBand.height()));
        const QRectF down(QPointF((size.width() - freeBand.width()) / 2, 0.25),
            QSizeF(freeBand.width(), size.height() - 0.5));
        for (Corner corner : { Corner::TopLeft, Corner::TopRight, Corner::BottomLeft, Corner::BottomRight }) {
            const QPointF centre = handleCentre(corner, size, side, rotation);
            // The square stands upright on the screen: in the item's coordinates it is turned back.
            QTransform upright;
            // QTransform applies the later call first: the square around the origin is turned
            // back, then moved to its centre. The other order would swing the centre around the
            // origin.
            upright.translate(centre.x(), centre.y());
            upright.rotate(-rotation);
            const QPolygonF square = upright.map(QPolygonF(QRectF(-side / 2, -side / 2, side, side)));
            QVERIFY(!square.intersects(QPolygonF(across)));
            QVERIFY(!square.intersects(QPolygonF(down)));
            const bool left = corner == Corner::TopLeft || corner == Corner::BottomLeft;
            const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
            const QPointF cornerPoint(left ? 0 : size.width(), top ? 0 : size.height());
            // Works both ways: large items must have the handles exactly on the corners, and small
            // ones must have them moved off.
            QCOMPARE(centre == cornerPoint, onCorners);
            // A handle never strays more than its own reach from its corner.
            QVERIFY(QLineF(centre, cornerPoint).length() <= side * std::sqrt(2.0) + 1e-9);
        }
    }

    void angleDifferences_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("difference");
        QTest::newRow("plain") << 30.0 << 10.0 << 20.0;
        // -170 is the same direction as 190, so the short way from 170 is 20 and not the plain
        // -340.
        QTest::newRow("across 180") << -170.0 << 170.0 << 20.0;
        // Whole turns do not count: 390 - 30 is 360, which is no difference at all.
        QTest::newRow("a whole turn") << 390.0 << 30.0 << 0.0;
    }
    void angleDifferences()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, difference);
        QVERIFY(qAbs(angleDifference(a, b) - difference) < 1e-9);
    }
};

QTEST_GUILESS_MAIN(TestTransformMath)
#include "tst_transformmath.moc"
