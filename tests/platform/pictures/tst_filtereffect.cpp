/*
 * Puts a FilterEffect on an item of a small scene, draws the scene into an image and checks shadow
 * and glow by the alpha and colour of single pixels. A test usually calls addSquare(), which fills
 * the fresh m_scene and sets m_item, and then render(). After a change to an item, settle() has to
 * run before the next drawing, because the scene passes such changes on through the event loop.
 * Another group of tests watches filterPasses() to see that filtering is repeated after a real
 * change and not after a move or a plain repaint.
 */
#include "platform/pictures/FilterEffect.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// Scene and image have the same size and are drawn at scale 1, so scene coordinates are pixel
// positions. The square ends at 90, which leaves room for the longest shadow used, ending at 120
// before its blur.
constexpr int sceneWidth = 200;
constexpr int sceneHeight = 200;
// The test square: 40 x 40 opaque blue pixels with their top-left corner at (50, 50).
constexpr int squareX = 50;
constexpr int squareY = 50;
constexpr int squareSide = 40;

// Pure blue and pure red share no channel, so blue in a pixel comes from the square and red from
// the effect.
const QColor sourceColor(0, 0, 255);
const QColor effectColor(255, 0, 0);

QPixmap square(int side, const QColor &color)
{
    QPixmap pixmap(side, side);
    pixmap.fill(color);
    return pixmap;
}

// Sets distance and blur independently, while FilterEffect::shadow() derives both from one value.
// A blur of 0 gives a hard edge that can be checked to the pixel. The angle keeps its default,
// which the tests count on to be 45 degrees.
FilterEffect::Parameters shadowOf(double distance, double blur)
{
    FilterEffect::Parameters parameters;
    parameters.kind = FilterEffect::Kind::DropShadow;
    parameters.distance = distance;
    parameters.blurX = blur;
    parameters.blurY = blur;
    parameters.strength = 1;
    parameters.color = effectColor;
    return parameters;
}

// Sets blur and strength independently, while FilterEffect::glow() ties them together: its value
// 2.5 gives a blur of 5 and a strength of 1. With distance 0 the glow stays centred on its
// element.
FilterEffect::Parameters glowOf(double blur, double strength)
{
    FilterEffect::Parameters parameters;
    parameters.kind = FilterEffect::Kind::Glow;
    parameters.distance = 0;
    parameters.blurX = blur;
    parameters.blurY = blur;
    parameters.strength = strength;
    parameters.color = effectColor;
    return parameters;
}

} // namespace

class TestFilterEffect final : public QObject
{
    Q_OBJECT

private:
    // A scene with the test square carrying an effect of the given parameters.
    FilterEffect *addSquare(const FilterEffect::Parameters &parameters)
    {
        m_item = m_scene->addPixmap(square(squareSide, sourceColor));
        m_item->setPos(squareX, squareY);
        // The item takes ownership of the effect and the scene that of the item, so the returned
        // pointer is good only until cleanup() drops the scene.
        auto *effect = new FilterEffect(parameters);
        m_item->setGraphicsEffect(effect);
        settle();
        return effect;
    }

    // The scene drawn at its own scale onto transparent pixels.
    QImage render() const
    {
        QImage image(sceneWidth, sceneHeight, QImage::Format_ARGB32_Premultiplied);
        // The pixels of a new QImage are not initialised; without this the checks for an alpha of
        // 0 would read whatever was in memory.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        m_scene->render(&painter, QRectF(image.rect()), QRectF(image.rect()));
        return image;
    }

    // Lets the scene hand its pending changes to the items' effects, as it does before it repaints.
    // A change queues the scene's processing, which may queue a second round.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    static int alphaAt(const QImage &image, int x, int y) { return qAlpha(image.pixel(x, y)); }
    // The effect's own colour shows, without any of the source's.
    static bool isEffectAt(const QImage &image, int x, int y)
    {
        const QRgb pixel = image.pixel(x, y);
        return qAlpha(pixel) > 0 && qRed(pixel) > 0 && qBlue(pixel) == 0;
    }

private slots:
    void init()
    {
        m_scene = std::make_unique<QGraphicsScene>(0, 0, sceneWidth, sceneHeight);
        // The item of the previous row was deleted along with its scene, so the old pointer must
        // not be used again.
        m_item = nullptr;
    }
    // Runs even when a check has left the test early, so scene, item and effect never reach the
    // next row.
    void cleanup() { m_scene.reset(); }

    void theSliderValueGivesTheParameters_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("shadowDistance");
        QTest::addColumn<double>("shadowBlur");
        QTest::addColumn<double>("glowBlur");
        QTest::addColumn<double>("glowStrength");
        QTest::newRow("0") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        // For a value v the shadow gets the distance v and the blur v / 2, the glow the blur 2v
        // and the strength 0.4v. So 2.5 gives 2.5, 1.25, 5 and 1.
        QTest::newRow("2.5") << 2.5 << 2.5 << 1.25 << 5.0 << 1.0;
        QTest::newRow("10") << 10.0 << 10.0 << 5.0 << 20.0 << 4.0;
        QTest::newRow("25") << 25.0 << 25.0 << 12.5 << 50.0 << 10.0;
    }
    void theSliderValueGivesTheParameters()
    {
        QFETCH(double, v);
        QFETCH(double, shadowDistance);
        QFETCH(double, shadowBlur);
        QFETCH(double, glowBlur);
        QFETCH(double, glowStrength);
        const FilterEffect::Parameters shadow = FilterEffect::shadow(v, effectColor, true);
        QCOMPARE(shadow.kind, FilterEffect::Kind::DropShadow);
        QCOMPARE(shadow.distance, shadowDistance);
        QCOMPARE(shadow.angle, 45.0);
        QCOMPARE(shadow.blurX, shadowBlur);
        QCOMPARE(shadow.blurY, shadowBlur);
        // Strength and alpha of a shadow do not follow the slider; they stay at 1 for each value
        // in the table.
        QCOMPARE(shadow.strength, 1.0);
        QCOMPARE(shadow.alpha, 1.0);
        QCOMPARE(shadow.color, effectColor);
        QVERIFY(shadow.knockout);

        const FilterEffect::Parameters glow = FilterEffect::glow(v, effectColor, false);
        QCOMPARE(glow.kind, FilterEffect::Kind::Glow);
        QCOMPARE(glow.blurX, glowBlur);
        QCOMPARE(glow.blurY, glowBlur);
        QCOMPARE(glow.strength, glowStrength);
        QCOMPARE(glow.alpha, 1.0);
        QCOMPARE(glow.color, effectColor);
        QVERIFY(!glow.knockout);
    }

    void theBoundsGrowByTheBlurAndTheDistance()
    {
        const QRectF box(0, 0, 40, 40);
        // The distance counts on all four sides, so the margin is large enough for a shadow
        // falling in whatever direction.
        FilterEffect shadow(FilterEffect::shadow(10));
        // Half the blur of 5, the distance of 10 and one pixel for the fractional cells.
        QCOMPARE(shadow.boundingRectFor(box), box.adjusted(-13.5, -13.5, 13.5, 13.5));
        FilterEffect glow(FilterEffect::glow(10));
        // A value of 10 means a glow with a blur of 20: half of it is 10, there is no distance,
        // and one more pixel makes 11.
        QCOMPARE(glow.boundingRectFor(box), box.adjusted(-11, -11, 11, 11));
    }

    void aShadowOfTenFallsDownAndRightAtFortyFiveDegrees()
    {
        // Without a blur, a partly covered pixel can only come from the fraction in 7.07.
        addSquare(shadowOf(10, 0));
        const QImage image = render();
        // 10 at 45 degrees is 7.07 pixels across and down: the shadow covers [57.07, 97.07).
        const int right = squareX + squareSide;
        const int bottom = squareY + squareSide;
        // This is pixel 96, the last one covered whole by a shadow that ends at 97.07.
        QCOMPARE(alphaAt(image, right + 6, squareY + 20), 255);
        QVERIFY(isEffectAt(image, right + 6, squareY + 20));
        // Pixel 97 is covered for 0.07 of its width, which is an alpha of about 18 out of 255. The
        // limits of 5 and 40 leave room for rounding.
        QVERIFY(alphaAt(image, right + 7, squareY + 20) > 5);
        QVERIFY(alphaAt(image, right + 7, squareY + 20) < 40);
        QCOMPARE(alphaAt(image, right + 8, squareY + 20), 0);
        QCOMPARE(alphaAt(image, squareX + 20, bottom + 6), 255);
        QCOMPARE(alphaAt(image, squareX + 20, bottom + 8), 0);
        // Nothing on the left of the shadow's start, nor above it.
        QCOMPARE(alphaAt(image, squareX + 6, bottom + 2), 0);
        // Pixel 58 is the first covered whole. Pixel 57 is cut by the shadow's start at 57.07 and
        // is left out of the checks.
        QCOMPARE(alphaAt(image, squareX + 8, bottom + 2), 255);
        QCOMPARE(alphaAt(image, right + 2, squareY + 6), 0);
        QCOMPARE(alphaAt(image, right + 2, squareY + 8), 255);
        QCOMPARE(alphaAt(image, squareX - 1, squareY + 20), 0);
        QCOMPARE(alphaAt(image, squareX + 20, squareY - 1), 0);
        // The square itself is drawn over its shadow.
        QCOMPARE(QColor(image.pixel(squareX + 30, squareY + 30)), sourceColor);
    }

    void aRotatedElementStillCastsItsShadowDownAndRight()
    {
        addSquare(shadowOf(10, 0));
        // A quarter turn about its centre lays the square onto itself, so the positions to check
        // are those of the unrotated square.
        m_item->setTransformOriginPoint(squareSide / 2.0, squareSide / 2.0);
        m_item->setRotation(90);
        const QImage image = render();
        const int right = squareX + squareSide;
        const int bottom = squareY + squareSide;
        QCOMPARE(alphaAt(image, right + 6, squareY + 20), 255);
        QCOMPARE(alphaAt(image, squareX + 20, bottom + 6), 255);
        // A shadow that turned along with the element would fall down and to the left, and would
        // show here.
        QCOMPARE(alphaAt(image, squareX - 6, squareY + 20), 0);
        QCOMPARE(alphaAt(image, squareX + 20, squareY - 6), 0);
    }

    void theBlurTurnsAHardEdgeIntoARampOfItsWidth_data()
    {
        QTest::addColumn<double>("blur");
        QTest::newRow("4") << 4.0;
        QTest::newRow("10") << 10.0;
        QTest::newRow("20") << 20.0;
        QTest::newRow("7.5") << 7.5;
    }
    void theBlurTurnsAHardEdgeIntoARampOfItsWidth()
    {
        QFETCH(double, blur);
        // A shadow 30 pixels across and down: its right edge, at x = 120, lies clear of the square.
        addSquare(shadowOf(30 * std::sqrt(2.0), blur));
        const QImage image = render();
        // This row, y = 100, runs through the middle of a shadow that spans 80 to 120. Even the
        // blur of 20 reaches only 10 pixels in from above and below, so the right edge alone
        // shapes the values read.
        const int row = squareY + 30 + squareSide / 2;
        int partial = 0;
        int previous = 255;
        // Starts at 91, just past the square, so that the pixels read belong to the shadow alone.
        for (int x = squareX + squareSide + 1; x < sceneWidth; ++x) {
            const int alpha = alphaAt(image, x, row);
            QVERIFY2(alpha <= previous, "the ramp falls away from the shadow");
            previous = alpha;
            if (alpha > 0 && alpha < 255)
                ++partial;
        }
        // A box blur spreads a hard edge over as many pixels as the box is wide. Where the ramp's
        // ends fall within their pixels can change the count, so for 7.5 both 7 and 8 pass.
        QVERIFY2(std::abs(partial - blur) <= 1, qPrintable(QString::number(partial)));
        // With a blur of 10 the ramp runs from 115 to 125, so pixel 113 must still be full and
        // pixel 126 already empty.
        QCOMPARE(alphaAt(image, int(120 - blur / 2 - 2), row), 255);
        QCOMPARE(alphaAt(image, int(120 + blur / 2 + 1), row), 0);
        // Half way at the edge itself.
        QVERIFY(std::abs(alphaAt(image, 120, row) - 128) < 128 / blur + 4);
    }

    void aGlowSurroundsTheElementOnAllSides()
    {
        addSquare(FilterEffect::glow(5, effectColor));
        const QImage image = render();
        // The square's x and y are equal, so this one value serves as its middle row and its
        // middle column.
        const int middle = squareY + squareSide / 2;
        const int left = alphaAt(image, squareX - 2, middle);
        // The square fills the pixels 50 to 89. Pixels 48 and 91 are both the second one outside
        // it, so an even glow gives them the same alpha.
        const int right = alphaAt(image, squareX + squareSide + 1, middle);
        const int top = alphaAt(image, middle, squareY - 2);
        const int bottom = alphaAt(image, middle, squareY + squareSide + 1);
        QVERIFY(left > 0);
        QCOMPARE(right, left);
        QCOMPARE(top, left);
        QCOMPARE(bottom, left);
        QVERIFY(isEffectAt(image, squareX - 2, middle));
        QVERIFY(isEffectAt(image, middle, squareY + squareSide + 1));
        // A blur of 10 reaches five pixels out and no further.
        QVERIFY(alphaAt(image, squareX - 5, middle) > 0);
        // The glow fills the pixels 45 to 94; 44 and 95 are the first ones beyond it on either
        // side.
        QCOMPARE(alphaAt(image, squareX - 6, middle), 0);
        QCOMPARE(alphaAt(image, squareX + squareSide + 5, middle), 0);
        QCOMPARE(QColor(image.pixel(middle, middle)), sourceColor);
    }

    void theStrengthScalesTheAlphaAndClamps_data()
    {
        QTest::addColumn<double>("strength");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<int>("expected");
        // Three pixels out from an edge blurred by 10, a quarter of the box covers the shape.
        QTest::newRow("strength 1") << 1.0 << 1.0 << 64;
        // A quarter of 255 is about 64. Strengths 2 and 3 multiply it to 128 and 191, and strength
        // 10 would give 638 but stops at 255.
        QTest::newRow("strength 2") << 2.0 << 1.0 << 128;
        QTest::newRow("strength 3") << 3.0 << 1.0 << 191;
        QTest::newRow("strength 10 clamps") << 10.0 << 1.0 << 255;
        QTest::newRow("half alpha") << 1.0 << 0.5 << 32;
        // Shows the order of the steps: clamping to 255 and then halving gives 128, while halving
        // 638 first would give 319 and clamp to 255.
        QTest::newRow("half alpha after the clamp") << 10.0 << 0.5 << 128;
    }
    void theStrengthScalesTheAlphaAndClamps()
    {
        QFETCH(double, strength);
        QFETCH(double, alpha);
        QFETCH(int, expected);
        FilterEffect::Parameters parameters = glowOf(10, strength);
        parameters.alpha = alpha;
        addSquare(parameters);
        const QImage image = render();
        QVERIFY(std::abs(alphaAt(image, squareX - 3, squareY + 20) - expected) <= 1);
    }

    void knockoutLeavesOnlyTheEffect_data()
    {
        QTest::addColumn<bool>("glow");
        QTest::addColumn<QPoint>("effectAt");
        QTest::newRow("glow") << true << QPoint(squareX - 2, squareY + 20);
        // The point is pixel 94, to the right of the square and inside a shadow that reaches to
        // about 97.
        QTest::newRow("shadow") << false << QPoint(squareX + squareSide + 4, squareY + 30);
    }
    void knockoutLeavesOnlyTheEffect()
    {
        QFETCH(bool, glow);
        QFETCH(QPoint, effectAt);
        FilterEffect::Parameters parameters = glow ? glowOf(10, 2) : shadowOf(10, 4);
        parameters.knockout = true;
        addSquare(parameters);
        const QImage image = render();
        // The whole square has to be empty, so the part of the shadow behind it must be cut out
        // too. Merely not drawing the source would leave that part visible.
        for (int y = squareY; y < squareY + squareSide; ++y) {
            for (int x = squareX; x < squareX + squareSide; ++x)
                QCOMPARE(alphaAt(image, x, y), 0);
        }
        QVERIFY(isEffectAt(image, effectAt.x(), effectAt.y()));
        for (int y = 0; y < sceneHeight; ++y) {
            for (int x = 0; x < sceneWidth; ++x)
                QCOMPARE(qBlue(image.pixel(x, y)), 0);
        }
    }

    void sliderZeroGivesAShadowRightUnderTheElement()
    {
        const FilterEffect::Parameters zero = FilterEffect::shadow(0, effectColor);
        QCOMPARE(zero.distance, 0.0);
        QCOMPARE(zero.blurX, 0.0);
        QCOMPARE(zero.blurY, 0.0);
        // Without distance and blur the shadow has the square's own outline and lies wholly behind
        // it, so the drawing must look like the bare square.
        addSquare(zero);
        const QImage image = render();
        const QRect box(squareX, squareY, squareSide, squareSide);
        for (int y = 0; y < sceneHeight; ++y) {
            for (int x = 0; x < sceneWidth; ++x) {
                if (box.contains(x, y))
                    QCOMPARE(QColor(image.pixel(x, y)), sourceColor);
                else
                    QCOMPARE(alphaAt(image, x, y), 0);
            }
        }
    }

    void sliderZeroWithKnockoutDrawsNothing()
    {
        // The shadow fills exactly the area that knockout cuts away, so nothing is left.
        addSquare(FilterEffect::shadow(0, effectColor, true));
        const QImage image = render();
        for (int y = 0; y < sceneHeight; ++y) {
            for (int x = 0; x < sceneWidth; ++x)
                QCOMPARE(alphaAt(image, x, y), 0);
        }
    }

    void movingTheElementDoesNotBlurItAgain()
    {
        FilterEffect *effect = addSquare(FilterEffect::glow(5, effectColor));
        render();
        // The first drawing costs one pass; the ten moves that follow must add none.
        QCOMPARE(effect->filterPasses(), quint64(1));
        for (int step = 1; step <= 10; ++step) {
            m_item->setPos(squareX + step, squareY);
            // Hands the move to the effect before drawing. Without it, an effect that wrongly
            // dropped its finished result on a move might not be noticed.
            settle();
            const QImage image = render();
            // The glow goes along with the element.
            QVERIFY(alphaAt(image, squareX + step - 2, squareY + 20) > 0);
            // Six pixels out is past the glow's reach of five. At step 1 this is pixel 45, which
            // the glow still covered before the move, so a glow left behind would show.
            QCOMPARE(alphaAt(image, squareX + step - 6, squareY + 20), 0);
        }
        QCOMPARE(effect->filterPasses(), quint64(1));
    }

    void aNewPictureOrNewParametersFilterAgain()
    {
        FilterEffect *effect = addSquare(FilterEffect::glow(5, effectColor));
        render();
        QCOMPARE(effect->filterPasses(), quint64(1));

        m_item->setPixmap(square(60, sourceColor));
        settle();
        QImage image = render();
        QCOMPARE(effect->filterPasses(), quint64(2));
        // The new picture ends at 110, so a glow at pixel 111 can only come from it; the glow of
        // the old one ended at 94.
        QVERIFY(alphaAt(image, squareX + 61, squareY + 20) > 0);

        // No settle() here: setParameters() by itself has to make the next drawing filter again.
        effect->setParameters(FilterEffect::glow(5, QColor(0, 255, 0)));
        image = render();
        QCOMPARE(effect->filterPasses(), quint64(3));
        // The new glow is pure green, so red here would be left over from the old result.
        QCOMPARE(qRed(image.pixel(squareX - 2, squareY + 20)), 0);
        QVERIFY(qGreen(image.pixel(squareX - 2, squareY + 20)) > 0);

        // The same parameters again change nothing.
        effect->setParameters(FilterEffect::glow(5, QColor(0, 255, 0)));
        render();
        QCOMPARE(effect->filterPasses(), quint64(3));
    }

    void aRepaintWithoutAChangeDoesNotFilterAgain()
    {
        FilterEffect *effect = addSquare(FilterEffect::glow(5, effectColor));
        render();
        // Both calls ask for a repaint but change neither the picture nor the parameters, so the
        // result of the first pass must serve again.
        m_item->update();
        effect->update();
        settle();
        render();
        QCOMPARE(effect->filterPasses(), quint64(1));
    }

    void aDrawnItemThatChangesIsFilteredAgain()
    {
        // A rectangle item paints its shape instead of showing a stored pixmap; a change of that
        // shape has to reach the effect just the same.
        auto *item = m_scene->addRect(QRectF(0, 0, squareSide, squareSide), Qt::NoPen, sourceColor);
        item->setPos(squareX, squareY);
        auto *effect = new FilterEffect(FilterEffect::glow(5, effectColor));
        item->setGraphicsEffect(effect);
        settle();
        QImage image = render();
        QVERIFY(alphaAt(image, squareX + squareSide + 1, squareY + 20) > 0);
        // Pixel 131 is empty now and falls into the glow once the rectangle is 80 wide and ends at
        // 130.
        QCOMPARE(alphaAt(image, squareX + 2 * squareSide + 1, squareY + 20), 0);
        // Kept so that the check below is about the single pass that the new shape adds, whatever
        // came before.
        const quint64 passes = effect->filterPasses();

        item->setRect(QRectF(0, 0, 2 * squareSide, squareSide));
        settle();
        image = render();
        QCOMPARE(effect->filterPasses(), passes + 1);
        QVERIFY(alphaAt(image, squareX + 2 * squareSide + 1, squareY + 20) > 0);
        // Pixel 100 lay outside the old square; the source's colour there shows that the picture
        // under the glow is new as well.
        QCOMPARE(QColor(image.pixel(squareX + squareSide + 10, squareY + 20)), sourceColor);
    }

    void aParameterChangeRepaintsTheScene()
    {
        FilterEffect *effect = addSquare(FilterEffect::glow(5, effectColor));
        render();
        QList<QRectF> changed;
        // Connected after the first drawing, so that the changes from adding the square are not
        // collected.
        connect(m_scene.get(), &QGraphicsScene::changed, this,
            [&changed](const QList<QRectF> &region) { changed += region; });
        effect->setParameters(FilterEffect::glow(12, effectColor));
        // The scene sends its changes later, from the event loop, so the list is still empty right
        // after the call.
        QTRY_VERIFY(!changed.isEmpty());
        // The larger glow's reach is repainted: 12 pixels of blur beyond the picture and one more.
        const QRectF glowBox = QRectF(squareX, squareY, squareSide, squareSide).adjusted(-13, -13, 13, 13);
        // One rectangle has to hold the whole reach by itself; smaller ones that cover it only
        // together do not count.
        bool covered = false;
        for (const QRectF &rect : std::as_const(changed))
            covered = covered || rect.contains(glowBox);
        QVERIFY(covered);
    }

private:
    std::unique_ptr<QGraphicsScene> m_scene;
    // Belongs to m_scene, which deletes it.
    QGraphicsPixmapItem *m_item = nullptr;
};

// Pixmaps and graphics items need the full application object that this macro creates.
QTEST_MAIN(TestFilterEffect)
#include "tst_filtereffect.moc"
