/*
 * Checks the crop box in two layers. The CropRules functions are called directly with rectangles
 * and numbers, while the widget is placed in a real window and driven by mouse events, after which
 * its rectangle, its count of cropChanged signals and its drag state are compared. Most cases are
 * rows from a _data function, and init() builds a fresh window and box for each row, so no drag
 * carries over. The drag tests share an order: set the rectangle and limits, show the window and
 * wait until it is active, then send events. The last tests grab the window and compare single
 * pixels with colours computed by blend().
 */
#include "library/imagecrop/CropBox.h"
#include "library/imagecrop/CropHandle.h"
#include "library/imagecrop/CropRules.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using CropRules::Corner;

namespace {

// The area the box covers in the drag tests; the window around it leaves room to drag a handle past
// its right and bottom edges.
const QSize area(600, 500);
// The furthest pointer position in the scripts is (735, 595): outside the area, yet still inside
// this window.
const QSize windowSize(800, 640);

// What stateOf() condenses from the box's two separate queries, isMoving() and activeHandle().
enum class State
{
    Idle,
    Moving,
    Resizing
};

// One pointer event of a drag script and what the box must show after it.
struct Step
{
    // Selects which QTest mouse call dragsFollowThePointersChange() makes for the step.
    enum Kind
    {
        Press,
        Move,
        Release
    };
    Kind kind = Move;
    // In window coordinates. They equal the box's own because init() puts the box at the window's
    // origin.
    QPoint pointer;
    // The complete rectangle expected after the event, also when the event was refused and nothing
    // changed.
    QRectF crop;
    State state = State::Idle;
    // The announcements of the script so far.
    int changes = 0;
};

// The count is cumulative: a press that follows an earlier drag in the same script repeats the
// number reached so far, since a press itself announces nothing.
Step press(QPoint pointer, QRectF crop, State state, int changes)
{
    return { Step::Press, pointer, crop, state, changes };
}
Step move(QPoint pointer, QRectF crop, State state, int changes)
{
    return { Step::Move, pointer, crop, state, changes };
}
Step release(QPoint pointer, QRectF crop, int changes)
{
    // Takes no state because a release must leave the box idle, whatever was being dragged.
    return { Step::Release, pointer, crop, State::Idle, changes };
}

// Where a finger presses to take the handle of a corner: the middle of its square.
QPoint handleAt(QPointF corner, Corner which)
{
    // 15 is the distance from the corner to the centre of the square: half of 30 at class 240, and
    // half of 40 less the 5 pixels of overlap at 320. The lower right corner (380, 330) therefore
    // gives (395, 345).
    const qreal dx = which == Corner::TopLeft || which == Corner::BottomLeft ? -15 : 15;
    const qreal dy = which == Corner::TopLeft || which == Corner::TopRight ? -15 : 15;
    return (corner + QPointF(dx, dy)).toPoint();
}

// Goes through the four single setters, so it emits cropChanged four times and is not held to any
// limit. A test that counts the announcements of a drag has to create its spy after this call.
void setCrop(CropBox &box, const QRectF &crop)
{
    box.setCropX(crop.x());
    box.setCropY(crop.y());
    box.setCropWidth(crop.width());
    box.setCropHeight(crop.height());
}

// Lays one colour over another, channel by channel, with the lower one taken as opaque; alpha
// stored in the colours is ignored. Black at 0.5 over white gives qRound(0 * 0.5 + 255 * 0.5) =
// 128 per channel. Calls are nested from the bottom layer outwards to follow the order of
// painting.
QColor blend(QColor over, qreal alpha, QColor under)
{
    auto mix = [&](int top, int bottom) { return qRound(top * alpha + bottom * (1 - alpha)); };
    return QColor(
        mix(over.red(), under.red()), mix(over.green(), under.green()), mix(over.blue(), under.blue()));
}

// Compares each channel by itself and accepts a difference of exactly the tolerance. The slack is
// for rounding: nested blend() calls round once per layer, and the painter need not round the same
// way.
bool near(QColor a, QColor b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

// Test data columns can only hold registered types. The declarations specialise a Qt template, so
// they have to stand outside the unnamed namespace and ahead of the first addColumn or QFETCH that
// uses the types.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(QList<Step>)
Q_DECLARE_METATYPE(CropRules::Corner)

class TestCropBox final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each of its data rows. The
    // _data functions run ahead of it, so they must not touch m_window or m_box.
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(windowSize);
        // A plain white ground makes the expected pixels computable: dimmed white is blend(black,
        // 0.5, white), the base of the colours in the outline test.
        QPalette white = m_window->palette();
        white.setColor(QPalette::Window, Qt::white);
        m_window->setPalette(white);
        m_window->setAutoFillBackground(true);
        // The window is the parent and deletes the box. 240 is the class at which a handle is 30
        // pixels wide and just touches its corner, which the scripts count on.
        m_box = new CropBox(240, m_window.get());
        // At the origin, so that pointer positions sent to the window need no translation into the
        // box.
        m_box->setGeometry(QRect(QPoint(0, 0), area));
    }
    // Deletes the box along with its window. m_box then points at a deleted object until init()
    // assigns the next one.
    void cleanup() { m_window.reset(); }

    // The rows come in pairs around each edge: the last position that still fits and the first
    // that does not. Touching an edge counts as inside.
    void aMoveIsTakenOnlyWhenTheRectangleStaysInside_data()
    {
        QTest::addColumn<QRectF>("crop");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<bool>("taken");
        const QRectF middle(220, 170, 160, 160);
        QTest::newRow("inside") << middle << QPointF(30, -20) << true;
        // 10 - 10 = 0 is accepted, while the next row's 10 - 11 = -1 is refused.
        QTest::newRow("left edge to 0") << QRectF(10, 100, 160, 160) << QPointF(-10, 0) << true;
        QTest::newRow("left edge to -1") << QRectF(10, 100, 160, 160) << QPointF(-11, 0) << false;
        QTest::newRow("top edge to 0") << QRectF(10, 10, 160, 160) << QPointF(5, -10) << true;
        QTest::newRow("top edge to -1") << QRectF(10, 10, 160, 160) << QPointF(5, -11) << false;
        // 430 + 10 + 160 = 600, exactly the width of the area.
        QTest::newRow("right edge onto the area's") << QRectF(430, 100, 160, 160) << QPointF(10, 0) << true;
        // The 40 pixels downwards would fit by themselves. The move is refused as a whole instead
        // of being clamped or applied on one axis.
        QTest::newRow("only the right edge crossed")
            << QRectF(430, 100, 160, 160) << QPointF(11, 40) << false;
        QTest::newRow("bottom edge onto the area's") << QRectF(220, 330, 160, 160) << QPointF(0, 10) << true;
        QTest::newRow("only the bottom edge crossed")
            << QRectF(220, 330, 160, 160) << QPointF(-40, 11) << false;
        // The right edge would go from 640 to 630. That is an improvement but still beyond 600,
        // and only the resulting position is judged.
        QTest::newRow("a rectangle past the right edge")
            << QRectF(220, 170, 420, 160) << QPointF(-10, 0) << false;
        QTest::newRow("a rectangle as large as the area") << QRectF(0, 0, 600, 500) << QPointF(0, 0) << true;
    }
    void aMoveIsTakenOnlyWhenTheRectangleStaysInside()
    {
        QFETCH(QRectF, crop);
        QFETCH(QPointF, delta);
        QFETCH(bool, taken);
        // Only the new upper left corner is returned, since a move leaves the size alone. An empty
        // optional is the refusal.
        const std::optional<QPointF> corner = CropRules::movedCorner(crop, delta, QSizeF(area));
        QCOMPARE(corner.has_value(), taken);
        // Reading an empty optional is undefined. The comparison above has already left the
        // function if has_value() differs from the row, so here the corner is present.
        if (taken)
            QCOMPARE(*corner, crop.topLeft() + delta);
    }

    // A resize is held to the minimum, the maximum and the position of its upper left corner, but
    // not to the area's right and bottom edges. That is looser than the rule for a move.
    void aResizeIsTakenWithinItsLimits_data()
    {
        QTest::addColumn<QRectF>("candidate");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("maximum");
        QTest::addColumn<bool>("taken");
        const QSize min(60, 60);
        const QSize max(600, 500);
        QTest::newRow("exactly the minimum") << QRectF(100, 100, 60, 60) << min << max << true;
        QTest::newRow("one pixel narrower") << QRectF(100, 100, 59, 60) << min << max << false;
        QTest::newRow("one pixel lower") << QRectF(100, 100, 60, 59) << min << max << false;
        // Crossing corners shows up as a negative width. Even a minimum of 0 refuses it, because
        // -20 is less than 0, whereas the empty rectangle in the next row is accepted.
        QTest::newRow("a corner dragged across the other")
            << QRectF(100, 100, -20, 80) << QSize(0, 0) << max << false;
        QTest::newRow("no size at a minimum of 0") << QRectF(100, 100, 0, 0) << QSize(0, 0) << max << true;
        QTest::newRow("exactly the maximum") << QRectF(0, 0, 600, 500) << min << max << true;
        QTest::newRow("one pixel wider than the maximum") << QRectF(0, 0, 601, 500) << min << max << false;
        QTest::newRow("one pixel higher than the maximum") << QRectF(0, 0, 600, 501) << min << max << false;
        // A maximum of 0 lifts the limit for that axis only; the height is still held to 500 here.
        QTest::newRow("width without limit") << QRectF(0, 0, 100000, 500) << min << QSize(0, 500) << true;
        QTest::newRow("height without limit") << QRectF(0, 0, 600, 100000) << min << QSize(600, 0) << true;
        QTest::newRow("left edge at -1") << QRectF(-1, 100, 100, 100) << min << max << false;
        QTest::newRow("top edge at -1") << QRectF(100, -1, 100, 100) << min << max << false;
        // The right edge lands on 700 in an area 600 wide and the resize is still taken, because
        // the width of 400 is within the maximum.
        QTest::newRow("past the right edge") << QRectF(300, 100, 400, 100) << min << max << true;
        QTest::newRow("past the bottom edge") << QRectF(100, 300, 100, 400) << min << max << true;
        // The upper left corner may lie on the far edge: 600 is accepted, and 601 in the row below
        // is not.
        QTest::newRow("left edge on the area's right edge")
            << QRectF(600, 100, 100, 100) << min << max << true;
        QTest::newRow("left edge beyond the area") << QRectF(601, 100, 100, 100) << min << max << false;
        QTest::newRow("top edge beyond the area") << QRectF(100, 501, 100, 100) << min << max << false;
    }
    void aResizeIsTakenWithinItsLimits()
    {
        QFETCH(QRectF, candidate);
        QFETCH(QSize, minimum);
        QFETCH(QSize, maximum);
        QFETCH(bool, taken);
        // The fields are filled by position: both minimums first, width before height, then both
        // maximums.
        const CropRules::Limits limits { minimum.width(), minimum.height(), maximum.width(),
            maximum.height() };
        QCOMPARE(CropRules::acceptsResize(candidate, limits, QSizeF(area)), taken);
    }

    // The start is (220, 170) to (380, 330). Dragging the upper left handle to (210, 165) keeps
    // (380, 330), so the size becomes 380 - 210 = 170 by 330 - 165 = 165. The other rows fix the
    // corner diagonally opposite in the same way.
    void aHandleDragKeepsTheOppositeCorner_data()
    {
        QTest::addColumn<Corner>("corner");
        QTest::addColumn<QPointF>("handle");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("upper left") << Corner::TopLeft << QPointF(210, 165) << QRectF(210, 165, 170, 165);
        QTest::newRow("upper right") << Corner::TopRight << QPointF(390, 180) << QRectF(220, 180, 170, 150);
        QTest::newRow("lower left") << Corner::BottomLeft << QPointF(230, 320) << QRectF(230, 170, 150, 150);
        QTest::newRow("lower right") << Corner::BottomRight << QPointF(400, 350)
                                     << QRectF(220, 170, 180, 180);
    }
    void aHandleDragKeepsTheOppositeCorner()
    {
        QFETCH(Corner, corner);
        QFETCH(QPointF, handle);
        QFETCH(QRectF, expected);
        const QRectF crop(220, 170, 160, 160);
        QCOMPARE(CropRules::draggedCorner(crop, corner, handle), expected);
        // The handle stays where it stood when the pointer has not moved.
        QCOMPARE(CropRules::draggedCorner(crop, corner, CropRules::cornerOf(crop, corner)), crop);
    }

    // The bands are compared as a list, so their order counts: above, left, right, below. They do
    // not overlap, which matters because a pixel covered twice would be dimmed twice.
    void theAreaOutsideIsDimmed_data()
    {
        QTest::addColumn<QRectF>("crop");
        QTest::addColumn<QList<QRectF>>("bands");
        // The bands above and below run the full width of 600. Those at the sides are only as tall
        // as the rectangle, from 170 to 330.
        QTest::newRow("in the middle") << QRectF(220, 170, 160, 160)
                                       << QList<QRectF> { QRectF(0, 0, 600, 170), QRectF(0, 170, 220, 160),
                                              QRectF(380, 170, 220, 160), QRectF(0, 330, 600, 170) };
        // Bands without any extent are left out, here the ones above and to the left.
        QTest::newRow("at the origin")
            << QRectF(0, 0, 160, 160) << QList<QRectF> { QRectF(160, 0, 440, 160), QRectF(0, 160, 600, 340) };
        // The rectangle ends at 700, beyond the area's 600, so no band remains on the right.
        QTest::newRow("past the right edge")
            << QRectF(500, 170, 200, 160)
            << QList<QRectF> { QRectF(0, 0, 600, 170), QRectF(0, 170, 500, 160), QRectF(0, 330, 600, 170) };
        // These are the values a new box starts with. With no width or height there is no crop to
        // set off, and nothing is dimmed.
        QTest::newRow("not yet set") << QRectF(-1, -1, 0, 0) << QList<QRectF> {};
        QTest::newRow("no height") << QRectF(100, 100, 160, 0) << QList<QRectF> {};
    }
    void theAreaOutsideIsDimmed()
    {
        QFETCH(QRectF, crop);
        QFETCH(QList<QRectF>, bands);
        QCOMPARE(CropRules::dimmingBands(crop, QSizeF(area)), bands);
    }

    void theHandlesAreSizedByTheDpiClass_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("side");
        // How far the upper left and the lower right squares reach over their corners into the
        // rectangle (negative: the gap to it); an odd side puts the half pixel on one side.
        QTest::addColumn<int>("overlap");
        QTest::addColumn<int>("overlapLowerRight");
        // With the crop used below, the upper left square ends at 218, 2 short of 220, and the
        // lower right one starts at 383, 3 past 380. The odd side of 25 causes the difference.
        QTest::newRow("160") << 160 << 25 << -2 << -3;
        QTest::newRow("240") << 240 << 30 << 0 << 0;
        QTest::newRow("320") << 320 << 40 << 5 << 5;
        QTest::newRow("any other class") << 120 << 25 << -2 << -3;
    }
    void theHandlesAreSizedByTheDpiClass()
    {
        QFETCH(int, dpi);
        QFETCH(int, side);
        QFETCH(int, overlap);
        QFETCH(int, overlapLowerRight);
        QCOMPARE(CropRules::handleSide(dpi), qreal(side));
        // A separate box for the class of the row, because m_box is fixed to 240. Being a local,
        // it is destroyed before cleanup() deletes the window, and so takes itself off its
        // parent's list of children in time.
        CropBox box(dpi, m_window.get());
        box.setGeometry(QRect(QPoint(0, 0), area));
        const QRectF crop(220, 170, 160, 160);
        setCrop(box, crop);
        QCOMPARE(box.handleSize(), qreal(side));
        const QRect nw = box.handleNw()->geometry();
        QCOMPARE(nw.size(), QSize(side, side));
        // QRect::right() is the last column inside, left + width - 1, so 1 is added to get the
        // true edge.
        QCOMPARE(nw.right() + 1 - 220, overlap);
        QCOMPARE(nw.bottom() + 1 - 170, overlap);
        const QRect se = box.handleSe()->geometry();
        QCOMPARE(se.size(), QSize(side, side));
        QCOMPARE(380 - se.left(), overlapLowerRight);
        QCOMPARE(330 - se.top(), overlapLowerRight);
        const QRect ne = box.handleNe()->geometry();
        // The other two squares share a column with one measured square and a row with the other,
        // so a half pixel is rounded alike along each side.
        QCOMPARE(ne.topLeft(), QPoint(se.left(), nw.top()));
        const QRect sw = box.handleSw()->geometry();
        QCOMPARE(sw.topLeft(), QPoint(nw.left(), se.top()));

        // A new size must reach all four handles at once and keep each square centred on its
        // position plus its offset.
        box.setHandleSize(50);
        for (CropHandle *handle : { box.handleNw(), box.handleNe(), box.handleSw(), box.handleSe() }) {
            QCOMPARE(handle->squareSize(), 50.0);
            QCOMPARE(handle->geometry().size(), QSize(50, 50));
            // Converted to QRectF first because QRect::center() rounds to whole pixels: the centre
            // of an even side of 50 falls between two of them.
            QCOMPARE(QRectF(handle->geometry()).center(), handle->position() + handle->offset());
        }
    }

    // Counts signals over one long sequence, so each expected number builds on all the writes
    // before it.
    void eachWriteOfTheRectangleAnnouncesOnce()
    {
        QSignalSpy changed(m_box, &CropBox::cropChanged);
        QCOMPARE(m_box->cropRect(), QRectF(-1, -1, 0, 0));
        setCrop(*m_box, QRectF(220, 170, 160, 160));
        // One announcement per setter: x, y, width and height.
        QCOMPARE(changed.count(), 4);
        // The handles follow the plain setters too. Their positions are the corners of the
        // rectangle, for example 220 + 160 = 380, and not the middles of their squares.
        QCOMPARE(m_box->handleNw()->position(), QPointF(220, 170));
        QCOMPARE(m_box->handleNe()->position(), QPointF(380, 170));
        QCOMPARE(m_box->handleSw()->position(), QPointF(220, 330));
        QCOMPARE(m_box->handleSe()->position(), QPointF(380, 330));

        // Values are stored untested, and the same value is announced again.
        m_box->setCropWidth(160);
        QCOMPARE(changed.count(), 5);
        // A drag could not bring the left edge below 0, but the setter applies no such rule.
        m_box->setCropX(-50);
        QCOMPARE(changed.count(), 6);
        QCOMPARE(m_box->cropX(), -50.0);
        m_box->setCropX(220);
        QCOMPARE(changed.count(), 7);

        // Limits and handle size are not part of the rectangle, so none of these five calls may
        // announce; the count stays at 7.
        m_box->setCropMinWidth(60);
        m_box->setCropMinHeight(60);
        m_box->setCropMaxWidth(300);
        m_box->setCropMaxHeight(300);
        m_box->setHandleSize(40);
        QCOMPARE(changed.count(), 7);

        // Unlike the setters, this call tests the limits. It writes all four values with a single
        // announcement, and 300 by 60 lies exactly on the maximum width and the minimum height.
        QVERIFY(m_box->resizeCrop(10, 20, 300, 60));
        QCOMPARE(changed.count(), 8);
        QCOMPARE(m_box->cropRect(), QRectF(10, 20, 300, 60));
        QCOMPARE(m_box->handleSe()->position(), QPointF(310, 80));
        // One pixel over the maximum width, then one under the minimum height. A refusal returns
        // false and leaves both the rectangle and the count untouched.
        QVERIFY(!m_box->resizeCrop(10, 20, 301, 60));
        QVERIFY(!m_box->resizeCrop(10, 20, 300, 59));
        QCOMPARE(changed.count(), 8);
        QCOMPARE(m_box->cropRect(), QRectF(10, 20, 300, 60));
    }

    // Each script lists pointer events with the full result expected after each. Distances are
    // taken from the previous pointer position, not from the press, and several rows depend on
    // that difference.
    void dragsFollowThePointersChange_data()
    {
        QTest::addColumn<QRectF>("start");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("maximum");
        // The handles' squares are those of this DPI class.
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QList<Step>>("script");
        const QSize min(60, 60);
        const QSize max(area);
        const QRectF middle(220, 170, 160, 160);

        // The second move goes from (320, 260) to (310, 275), a step of (-10, 15), which takes the
        // corner from (240, 180) to (230, 195).
        QTest::newRow("move from inside") << middle << min << max << 240
                                          << QList<Step> {
                                                 press({ 300, 250 }, middle, State::Moving, 0),
                                                 move({ 320, 260 }, { 240, 180, 160, 160 }, State::Moving, 1),
                                                 move({ 310, 275 }, { 230, 195, 160, 160 }, State::Moving, 2),
                                                 release({ 310, 275 }, { 230, 195, 160, 160 }, 2),
                                             };
        // At class 240 the handle's square ends just before column 220, so this pixel belongs to
        // the rectangle and starts a move instead of a resize.
        QTest::newRow("a press on the corner moves")
            << middle << min << max << 240
            << QList<Step> {
                   press({ 220, 170 }, middle, State::Moving, 0),
                   move({ 225, 178 }, { 225, 178, 160, 160 }, State::Moving, 1),
                   release({ 225, 178 }, { 225, 178, 160, 160 }, 1),
               };
        const QRectF nearLeft(10, 100, 160, 160);
        // The step to 39 would put the left edge at -1 and is refused, yet 39 becomes the new
        // reference. Going on to 45 is then a step of 6, so the edge lands on 6 and not on the 5
        // that the distance from the press would give.
        QTest::newRow("a refused move is never made up")
            << nearLeft << min << max << 240
            << QList<Step> {
                   press({ 50, 150 }, nearLeft, State::Moving, 0),
                   move({ 40, 150 }, { 0, 100, 160, 160 }, State::Moving, 1),
                   move({ 39, 150 }, { 0, 100, 160, 160 }, State::Moving, 1),
                   move({ 45, 150 }, { 6, 100, 160, 160 }, State::Moving, 2),
                   release({ 45, 150 }, { 6, 100, 160, 160 }, 2),
               };
        const QRectF nearRight(430, 100, 160, 160);
        // 430 + 11 + 160 = 601 refuses the step, including its 20 pixels downwards. The next one,
        // (4, 5) from the refused position, is applied in full.
        QTest::newRow("crossing only the right edge refuses the whole move")
            << nearRight << min << max << 240
            << QList<Step> {
                   press({ 500, 150 }, nearRight, State::Moving, 0),
                   move({ 511, 170 }, nearRight, State::Moving, 0),
                   move({ 515, 175 }, { 434, 105, 160, 160 }, State::Moving, 1),
                   release({ 515, 175 }, { 434, 105, 160, 160 }, 1),
               };
        const QRectF nearBottom(220, 330, 160, 160);
        // 330 + 11 + 160 = 501 is one too many. The 10 pixels to the left in that step are lost
        // with it, which is why x is still 220 at the end.
        QTest::newRow("crossing the bottom edge is refused")
            << nearBottom << min << max << 240
            << QList<Step> {
                   press({ 300, 400 }, nearBottom, State::Moving, 0),
                   move({ 290, 411 }, nearBottom, State::Moving, 0),
                   move({ 290, 420 }, { 220, 339, 160, 160 }, State::Moving, 1),
                   release({ 290, 420 }, { 220, 339, 160, 160 }, 1),
               };
        // What the drag does is decided at the press. Moving into the rectangle with the button
        // already down does not start one.
        QTest::newRow("a press outside the rectangle moves nothing")
            << middle << min << max << 240
            << QList<Step> {
                   press({ 100, 100 }, middle, State::Idle, 0),
                   move({ 300, 250 }, middle, State::Idle, 0),
                   release({ 300, 250 }, middle, 0),
               };
        // handleAt() gives (205, 155), so the pointer travels (-10, -5). The corner moves by that
        // distance from (220, 170) to (210, 165); it does not jump to the pointer.
        QTest::newRow("upper left handle")
            << middle << min << max << 240
            << QList<Step> {
                   press(handleAt({ 220, 170 }, Corner::TopLeft), middle, State::Resizing, 0),
                   move({ 195, 150 }, { 210, 165, 170, 165 }, State::Resizing, 1),
                   release({ 195, 150 }, { 210, 165, 170, 165 }, 1),
               };
        QTest::newRow("upper right handle")
            << middle << min << max << 240
            << QList<Step> {
                   press(handleAt({ 380, 170 }, Corner::TopRight), middle, State::Resizing, 0),
                   move({ 405, 165 }, { 220, 180, 170, 150 }, State::Resizing, 1),
                   release({ 405, 165 }, { 220, 180, 170, 150 }, 1),
               };
        QTest::newRow("lower left handle")
            << middle << min << max << 240
            << QList<Step> {
                   press(handleAt({ 220, 330 }, Corner::BottomLeft), middle, State::Resizing, 0),
                   move({ 215, 335 }, { 230, 170, 150, 150 }, State::Resizing, 1),
                   release({ 215, 335 }, { 230, 170, 150, 150 }, 1),
               };
        QTest::newRow("lower right handle")
            << middle << min << max << 240
            << QList<Step> {
                   press(handleAt({ 380, 330 }, Corner::BottomRight), middle, State::Resizing, 0),
                   move({ 405, 355 }, { 220, 170, 170, 170 }, State::Resizing, 1),
                   move({ 415, 365 }, { 220, 170, 180, 180 }, State::Resizing, 2),
                   release({ 415, 365 }, { 220, 170, 180, 180 }, 2),
               };
        // 160 - 100 = 60 is the last size taken. The steps to 294 and 244 are refused but still
        // shift the reference, so returning to (300, 250) adds 6 to each side and gives 66, where
        // measuring from the press would give 65.
        QTest::newRow("down to the minimum and not a pixel less")
            << middle << min << max << 240
            << QList<Step> {
                   press({ 395, 345 }, middle, State::Resizing, 0),
                   move({ 295, 245 }, { 220, 170, 60, 60 }, State::Resizing, 1),
                   move({ 294, 245 }, { 220, 170, 60, 60 }, State::Resizing, 1),
                   move({ 294, 244 }, { 220, 170, 60, 60 }, State::Resizing, 1),
                   move({ 300, 250 }, { 220, 170, 66, 66 }, State::Resizing, 2),
                   release({ 300, 250 }, { 220, 170, 66, 66 }, 2),
               };
        // The steps of 40 and 20 reach 200 by 180 exactly. One more pixel in either direction is
        // refused.
        QTest::newRow("up to the maximum and not a pixel more")
            << middle << min << QSize(200, 180) << 240
            << QList<Step> {
                   press({ 395, 345 }, middle, State::Resizing, 0),
                   move({ 435, 365 }, { 220, 170, 200, 180 }, State::Resizing, 1),
                   move({ 436, 365 }, { 220, 170, 200, 180 }, State::Resizing, 1),
                   move({ 436, 366 }, { 220, 170, 200, 180 }, State::Resizing, 1),
                   release({ 436, 366 }, { 220, 170, 200, 180 }, 1),
               };
        const QRectF small(20, 20, 100, 100);
        // Grows to 700 by 560, larger than the whole area of 600 by 500, because neither a maximum
        // nor the area's far edges hold a resize back.
        QTest::newRow("a maximum of 0 is no limit")
            << small << min << QSize(0, 0) << 240
            << QList<Step> {
                   press({ 135, 135 }, small, State::Resizing, 0),
                   move({ 735, 595 }, { 20, 20, 700, 560 }, State::Resizing, 1),
                   release({ 735, 595 }, { 20, 20, 700, 560 }, 1),
               };
        const QRectF past(220, 170, 420, 160);
        // The resize brings the right edge to 220 + 420 = 640. Each later step of 10 to the left
        // would only reach 630, so both are refused and the rectangle stays put.
        QTest::newRow("past the right edge it refuses every move")
            << middle << min << max << 240
            << QList<Step> {
                   press({ 395, 345 }, middle, State::Resizing, 0),
                   move({ 655, 345 }, past, State::Resizing, 1),
                   release({ 655, 345 }, past, 1),
                   press({ 300, 250 }, past, State::Moving, 1),
                   move({ 290, 250 }, past, State::Moving, 1),
                   move({ 280, 260 }, past, State::Moving, 1),
                   release({ 280, 260 }, past, 1),
               };
        // At 320 a handle's square reaches 5 pixels into the rectangle, so it can still be taken
        // and bring the rectangle back.
        const QRectF justPast(220, 170, 383, 160);
        // The right edge is at 603. Two steps of 2 pixels each reach only 601 and are both
        // refused, although 4 at once would have fitted. The lower right square starts at 598, so
        // a press at 599 still takes it, and 20 pixels back put the edge at 583, where moves work
        // again.
        QTest::newRow("past the right edge until a resize brings it back")
            << middle << min << max << 320
            << QList<Step> {
                   press({ 395, 345 }, middle, State::Resizing, 0),
                   move({ 618, 345 }, justPast, State::Resizing, 1),
                   release({ 618, 345 }, justPast, 1),
                   press({ 300, 250 }, justPast, State::Moving, 1),
                   move({ 298, 250 }, justPast, State::Moving, 1),
                   move({ 296, 252 }, justPast, State::Moving, 1),
                   release({ 296, 252 }, justPast, 1),
                   press({ 599, 345 }, justPast, State::Resizing, 1),
                   move({ 579, 345 }, { 220, 170, 363, 160 }, State::Resizing, 2),
                   release({ 579, 345 }, { 220, 170, 363, 160 }, 2),
                   press({ 300, 250 }, { 220, 170, 363, 160 }, State::Moving, 2),
                   move({ 290, 250 }, { 210, 170, 363, 160 }, State::Moving, 3),
                   release({ 290, 250 }, { 210, 170, 363, 160 }, 3),
               };
    }
    void dragsFollowThePointersChange()
    {
        QFETCH(QRectF, start);
        QFETCH(QSize, minimum);
        QFETCH(QSize, maximum);
        QFETCH(int, dpi);
        QFETCH(QList<Step>, script);
        // init() made the box for class 240, so the row's class is applied through the handle
        // size.
        m_box->setHandleSize(CropRules::handleSide(dpi));
        setCrop(*m_box, start);
        m_box->setCropMinWidth(minimum.width());
        m_box->setCropMinHeight(minimum.height());
        m_box->setCropMaxWidth(maximum.width());
        m_box->setCropMaxHeight(maximum.height());
        // Has to come before the first press: a drag ends when another window becomes active, so
        // activation must have settled by then.
        QVERIFY(showActive());
        // Created only now, so that the four announcements of setCrop() are not counted and the
        // scripts can start from 0.
        QSignalSpy changed(m_box, &CropBox::cropChanged);

        // Events go to the native window rather than to a widget, so Qt itself picks the handle or
        // the box under the pointer, as with real input. The handle exists only once the window
        // has been shown.
        QWindow *window = m_window->windowHandle();
        for (qsizetype i = 0; i < script.size(); ++i) {
            const Step &step = script.at(i);
            switch (step.kind) {
            case Step::Press:
                QTest::mousePress(window, Qt::LeftButton, {}, step.pointer);
                break;
            case Step::Move:
                QTest::mouseMove(window, step.pointer);
                break;
            case Step::Release:
                QTest::mouseRelease(window, Qt::LeftButton, {}, step.pointer);
                break;
            }
            // Held in a variable so that the pointer passed to the three checks stays valid. The
            // first failing check ends the row, and the message names the step.
            const QByteArray where = "step " + QByteArray::number(i);
            QVERIFY2(m_box->cropRect() == step.crop, where.constData());
            QVERIFY2(changed.count() == step.changes, where.constData());
            QVERIFY2(stateOf(*m_box) == step.state, where.constData());
        }
    }

    // Hiding in mid-drag must end the drag but keep what it has done so far, and the box must take
    // a new drag once it is shown again.
    void aDragEndsWhenTheBoxIsHidden()
    {
        setCrop(*m_box, QRectF(220, 170, 160, 160));
        QVERIFY(showActive());
        QWindow *window = m_window->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(300, 250));
        QTest::mouseMove(window, QPoint(310, 250));
        QCOMPARE(m_box->cropRect(), QRectF(230, 170, 160, 160));
        // The button is still down here, so the drag has to end through the hiding itself and not
        // through a release.
        m_box->hide();
        QCOMPARE(stateOf(*m_box), State::Idle);
        QCOMPARE(m_box->cropRect(), QRectF(230, 170, 160, 160));
        // Lets go of the button while the box is hidden, so that the press below is a fresh one.
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(310, 250));

        m_box->show();
        // The rectangle now spans x from 230 to 390, which puts its lower right corner at (390,
        // 330).
        QTest::mousePress(window, Qt::LeftButton, {}, handleAt({ 390, 330 }, Corner::BottomRight));
        QCOMPARE(m_box->activeHandle(), m_box->handleSe());
        QTest::mouseMove(window, handleAt({ 400, 340 }, Corner::BottomRight));
        QTest::mouseRelease(window, Qt::LeftButton, {}, handleAt({ 400, 340 }, Corner::BottomRight));
        QCOMPARE(m_box->cropRect(), QRectF(230, 170, 170, 170));
    }

    void aDragEndsWhenAnotherWindowTakesThePointer()
    {
        setCrop(*m_box, QRectF(220, 170, 160, 160));
        QVERIFY(showActive());
        QWindow *window = m_window->windowHandle();
        QSignalSpy changed(m_box, &CropBox::cropChanged);
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(300, 250));
        QTest::mouseMove(window, QPoint(310, 250));
        QCOMPARE(changed.count(), 1);

        // A window that opens over it takes the focus, and closes again while the finger is down:
        // what the finger does afterwards is no longer this drag.
        {
            QWidget other;
            other.resize(200, 200);
            other.show();
            other.activateWindow();
            // The drag ends with the change of active window, so the state can be checked only
            // after that change has really happened.
            QVERIFY(QTest::qWaitForWindowActive(&other));
            QCOMPARE(stateOf(*m_box), State::Idle);
        }
        QVERIFY(showActive());
        // 20 pixels further on with the window active again: had the drag survived, the rectangle
        // would now be at 250.
        QTest::mouseMove(window, QPoint(330, 250));
        QCOMPARE(m_box->cropRect(), QRectF(230, 170, 160, 160));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(330, 250));
        QCOMPARE(changed.count(), 1);

        // The next press starts afresh.
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(300, 250));
        QCOMPARE(stateOf(*m_box), State::Moving);
        // Only the 10 pixels since the new press count, taking y from 170 to 180; nothing is left
        // over from the drag that was cut off.
        QTest::mouseMove(window, QPoint(300, 260));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(300, 260));
        QCOMPARE(m_box->cropRect(), QRectF(230, 180, 160, 160));
        QCOMPARE(changed.count(), 2);
    }

    // Covers the case where the box never hears of the release and has no change of active window
    // to go by, so the next press has to replace the old drag.
    void aPressAfterAReleaseThatWentElsewhereStartsAfresh()
    {
        setCrop(*m_box, QRectF(220, 170, 160, 160));
        QVERIFY(showActive());
        QWindow *window = m_window->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(300, 250));
        QTest::mouseMove(window, QPoint(310, 250));
        QCOMPARE(stateOf(*m_box), State::Moving);

        // A pop-up opens mid-drag and takes the release; the window keeps the focus.
        auto *popup = new QWidget(m_window.get(), Qt::Popup);
        popup->resize(200, 200);
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(310, 250));
        // Closing only hides the pop-up; as a child of the window it is deleted with it in
        // cleanup().
        popup->close();
        QVERIFY(m_window->isActiveWindow());
        // Confirms the situation the test is about: the button is up, but the box still takes
        // itself to be moving.
        QCOMPARE(stateOf(*m_box), State::Moving);

        // The press must switch from the stale move to a resize by the upper left handle. From
        // (230, 170) the corner then goes to (220, 160), while the opposite one stays at (390,
        // 330).
        QTest::mousePress(window, Qt::LeftButton, {}, handleAt({ 230, 170 }, Corner::TopLeft));
        QCOMPARE(m_box->activeHandle(), m_box->handleNw());
        QTest::mouseMove(window, handleAt({ 220, 160 }, Corner::TopLeft));
        QTest::mouseRelease(window, Qt::LeftButton, {}, handleAt({ 220, 160 }, Corner::TopLeft));
        QCOMPARE(m_box->cropRect(), QRectF(220, 160, 170, 170));
    }

    void aHandleOutlinesItselfInRedWhileThePointerIsOverIt()
    {
        setCrop(*m_box, QRectF(220, 170, 160, 160));
        QVERIFY(showActive());
        QWindow *window = m_window->windowHandle();
        CropHandle *se = m_box->handleSe();
        // The middle of the square's top edge: a pixel of the outline, away from the square's
        // corners and from the rectangle's own outline.
        const QPoint edge = se->geometry().topLeft() + QPoint(se->width() / 2, 0);
        const QColor black(0, 0, 0);
        QVERIFY(near(m_window->grab().toImage().pixelColor(edge), black));

        QTest::mouseMove(window, se->geometry().center());
        // Whether the pointer is over a handle may become known only after events have been
        // processed, so the check is repeated until it holds or times out.
        QTRY_VERIFY(se->isOver());
        QVERIFY(!m_box->handleNw()->isOver());
        // Built in the order of painting, innermost first: white dimmed by half, then the fill of
        // the handle, then the translucent outline on top of the fill.
        const QColor redOutline
            = blend(QColor::fromRgb(CropHandle::borderOverColor), CropHandle::borderOverAlpha,
                blend(QColor::fromRgb(CropHandle::fillColor), CropHandle::fillAlpha,
                    blend(black, 0.5, Qt::white)));
        QImage shown = m_window->grab().toImage();
        QVERIFY(near(shown.pixelColor(edge), redOutline));
        // Only the outline changes under the pointer; the middle keeps the normal fill.
        QVERIFY(near(shown.pixelColor(se->geometry().center()),
            blend(QColor::fromRgb(CropHandle::fillColor), CropHandle::fillAlpha,
                blend(black, 0.5, Qt::white))));

        QTest::mouseMove(window, QPoint(300, 250));
        QTRY_VERIFY(!se->isOver());
        QVERIFY(near(m_window->grab().toImage().pixelColor(edge), black));

        // Selection alone shows the same outline as the pointer does, and clearing it brings black
        // back.
        se->setSelected(true);
        QVERIFY(near(m_window->grab().toImage().pixelColor(edge), redOutline));
        se->setSelected(false);
        QVERIFY(near(m_window->grab().toImage().pixelColor(edge), black));
    }

    void theBoxShowsOverAPicture_data() { TestSupport::addDpiClassRows(240); }
    // Uses a window of its own in place of m_window, since the size of the screen changes from row
    // to row.
    void theBoxShowsOverAPicture()
    {
        QFETCH(QSize, screen);
        QFETCH(int, dpi);
        // Read from the built assets, which must exist before the test runs. The same image later
        // supplies the expected colours.
        const QImage picture(TestSupport::builtAssets() + u"/en/bg/1.jpg"_s);
        QVERIFY(!picture.isNull());

        // As the crop editor lays them out: the picture at the screen's origin at its own size, and
        // the box over the whole screen with a 160 x 160 rectangle in the middle.
        QWidget phone;
        phone.resize(screen);
        auto *shown = new QLabel(&phone);
        // Without scaling or centring, a pixel of the grabbed window shows the picture's pixel at
        // the same coordinates, and under() relies on that.
        shown->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        shown->setPixmap(QPixmap::fromImage(picture));
        shown->setGeometry(QRect(QPoint(0, 0), screen));
        // Created after the label, so it is stacked above it.
        auto *box = new CropBox(dpi, &phone);
        box->setGeometry(QRect(QPoint(0, 0), screen));
        setCrop(*box, QRectF(screen.width() / 2 - 80, screen.height() / 2 - 80, 160, 160));
        box->setCropMinWidth(60);
        box->setCropMinHeight(60);
        box->setCropMaxWidth(screen.width());
        box->setCropMaxHeight(screen.height());
        phone.show();
        phone.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&phone));

        // Drag the lower right handle out a little, as a finger would, and look.
        const QPoint grip = box->handleSe()->geometry().center();
        QTest::mousePress(phone.windowHandle(), Qt::LeftButton, {}, grip);
        QTest::mouseMove(phone.windowHandle(), grip + QPoint(40, 20));
        QTest::mouseRelease(phone.windowHandle(), Qt::LeftButton, {}, grip + QPoint(40, 20));
        const QRect crop = CropRules::wholePixels(box->cropRect());
        // The drag by (40, 20) from 160 by 160 gives 200 by 180.
        QCOMPARE(crop.size(), QSize(200, 180));
        // The pointer stays over the handle it let go of, which shows it; then it goes.
        QTRY_VERIFY(box->handleSe()->isOver());
        TestSupport::saveScreen(&phone, u"cropbox-%1-over"_s.arg(dpi));
        // The pointer has to leave before the pixels are read, because the handles are expected
        // with their black outline below.
        QTest::mouseMove(phone.windowHandle(), crop.center());
        QTRY_VERIFY(!box->handleSe()->isOver());
        TestSupport::saveScreen(&phone, u"cropbox-%1"_s.arg(dpi));

        const QImage image = phone.grab().toImage();
        const QColor black(0, 0, 0);
        auto under = [&](QPoint at) { return picture.pixelColor(at); };
        // Inside, the picture as it is; outside, dimmed by half; the outline black on the edge.
        const QPoint inside = crop.center();
        QVERIFY(near(image.pixelColor(inside), under(inside)));
        // One pixel in from the corner is already plain picture, so the black outline is a single
        // pixel wide and lies within the rectangle.
        QVERIFY(near(image.pixelColor(crop.topLeft() + QPoint(1, 1)), under(crop.topLeft() + QPoint(1, 1))));
        // The first four points directly adjoin the outline, one on each side, and show that the
        // dimming starts right there; the last two lie near opposite corners of the screen.
        for (const QPoint &outside :
            { QPoint(crop.center().x(), crop.top() - 1), QPoint(crop.left() - 1, crop.center().y()),
                QPoint(crop.right() + 1, crop.center().y()), QPoint(crop.center().x(), crop.bottom() + 1),
                QPoint(5, 5), QPoint(screen.width() - 5, screen.height() - 5) })
            QVERIFY(near(image.pixelColor(outside), blend(black, 0.5, under(outside))));
        for (const QPoint &edge : { crop.topLeft(), crop.topRight(), crop.bottomLeft(), crop.bottomRight(),
                 QPoint(crop.center().x(), crop.top()), QPoint(crop.left(), crop.center().y()) })
            QVERIFY(near(image.pixelColor(edge), black));

        // The handles: green at half over the dimmed picture, outlined in black, outside the rectangle.
        const int side = int(CropRules::handleSide(dpi));
        for (CropHandle *handle : { box->handleNw(), box->handleNe(), box->handleSw(), box->handleSe() }) {
            const QRect square = handle->geometry();
            QCOMPARE(square.size(), QSize(side, side));
            QVERIFY(!square.intersects(crop));
            const QPoint middle = square.center();
            // The fill is translucent, so the expected colour starts from the dimmed picture at
            // that very pixel.
            QVERIFY(near(image.pixelColor(middle),
                blend(QColor::fromRgb(CropHandle::fillColor), CropHandle::fillAlpha,
                    blend(black, 0.5, under(middle)))));
            // The outline is drawn inside the square: its first and last pixels are already black.
            QVERIFY(near(image.pixelColor(square.topLeft()), black));
            QVERIFY(near(image.pixelColor(square.bottomRight()), black));
        }
    }

private:
    // Returns false if the window does not become active in time, so callers wrap it in QVERIFY.
    // It can be called again to make the window active after another one has taken over.
    bool showActive()
    {
        m_window->show();
        m_window->activateWindow();
        return QTest::qWaitForWindowActive(m_window.get());
    }
    // A move is looked for first, so it would win if the box reported both a move and an active
    // handle.
    static State stateOf(const CropBox &box)
    {
        if (box.isMoving())
            return State::Moving;
        return box.activeHandle() ? State::Resizing : State::Idle;
    }

    std::unique_ptr<QWidget> m_window;
    // Owned by m_window and valid only between init() and cleanup().
    CropBox *m_box = nullptr;
};

// Supplies main() with the application object that widgets need. The generated file included after
// it is required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestCropBox)
#include "tst_cropbox.moc"
