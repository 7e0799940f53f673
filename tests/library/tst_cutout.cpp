/*
 * Checks the cut-out functions on small pictures painted in memory, so that every expected pixel
 * can be worked out by hand. Two helpers make the pictures: one fills a whole image, the other
 * builds on it to paint an opaque rectangle as a mask. The tests take the steps singly first
 * (rectangle, crop, blur, mask, trim) and then a painted cut, whose edge values are those of the
 * blur test. The tests share no state and can run in any order.
 */
#include "library/imagecrop/CutOut.h"

#include <QPainter>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QImage filled(const QSize &size, const QColor &colour)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the fill is needed even for a transparent picture.
    picture.fill(colour);
    return picture;
}

// A mask that is opaque inside rect and clear elsewhere.
QImage maskOf(const QSize &size, const QRect &rect)
{
    QImage mask = filled(size, Qt::transparent);
    QPainter painter(&mask);
    painter.fillRect(rect, QColor(0x33, 0xCC, 0x00));
    return mask;
}

} // namespace

// The cut-out rules of the crop editor, on pictures made here.
class TestCutOut final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with the test by the _data ending, so the two must be renamed
    // together.
    void aRectangleKeepsWhatLiesInsideItsOutline_data()
    {
        QTest::addColumn<QRectF>("crop");
        QTest::addColumn<QRectF>("cut");
        QTest::newRow("the starting rectangle") << QRectF(432, 304, 160, 160) << QRectF(433, 305, 158, 158);
        // One unit goes on each side, then the fraction of the size: 100.9 - 2 = 98.9 becomes 98.
        // The position keeps its fraction, 10.5 + 1 = 11.5.
        QTest::newRow("fractions of the size are cut off")
            << QRectF(10.5, 20.25, 100.9, 60.5) << QRectF(11.5, 21.25, 98, 58);
        QTest::newRow("the smallest rectangle") << QRectF(0, 0, 60, 60) << QRectF(1, 1, 58, 58);
        // 2 - 2 leaves no inside. The result has to be QRectF() itself, not an empty rectangle at
        // (6, 6).
        QTest::newRow("only its outline") << QRectF(5, 5, 2, 2) << QRectF();
        QTest::newRow("not set yet") << QRectF(-1, -1, 0, 0) << QRectF();
    }
    void aRectangleKeepsWhatLiesInsideItsOutline()
    {
        QFETCH(QRectF, crop);
        QFETCH(QRectF, cut);
        QCOMPARE(CutOut::rectangleCut(crop), cut);
    }

    void cropsFillsWhatThePictureDoesNotCoverWithWhite()
    {
        // A blue picture over the left half of a 200 x 100 area, clear elsewhere.
        QImage shown = filled(QSize(200, 100), Qt::transparent);
        // The painter is a temporary that ends with this statement, so the picture is no longer
        // being painted on when it is read.
        QPainter(&shown).fillRect(QRect(0, 0, 100, 100), Qt::blue);
        // The crop covers columns 80 to 119 and the blue ends at 99, so columns 0 to 19 of the cut
        // are blue and 20 to 39 white.
        const QImage cut = CutOut::crops(80, 10, 40, 30, shown);
        QCOMPARE(cut.size(), QSize(40, 30));
        QCOMPARE(cut.pixelColor(5, 15), QColor(Qt::blue));
        QCOMPARE(cut.pixelColor(35, 15), QColor(Qt::white));
        QVERIFY(!cut.hasAlphaChannel());
        // Past the area's edge too.
        const QImage beyond = CutOut::crops(190, 90, 20, 20, shown);
        QCOMPARE(beyond.pixelColor(15, 15), QColor(Qt::white));
        QVERIFY(CutOut::crops(0, 0, 0, 10, shown).isNull());
    }

    void theBlurSpreadsTheMaskOnePixel()
    {
        const QImage mask = maskOf(QSize(20, 20), QRect(5, 5, 10, 10));
        const QImage blurred = CutOut::boxBlur(mask, mask.rect());
        QCOMPARE(blurred.format(), QImage::Format_Alpha8);
        // Alpha8 holds one byte per pixel, so x indexes the scan line directly.
        const auto alpha = [&blurred](int x, int y) { return int(blurred.constScanLine(y)[x]); };
        QCOMPARE(alpha(10, 10), 255);
        // On the edge six of nine neighbours are inside, at a corner four, just outside three, one
        // pixel out diagonally one, and two pixels out none.
        QCOMPARE(alpha(5, 10), (6 * 255 + 4) / 9);
        // Adding 4 before the division by 9 rounds to the nearest whole number: 1024 / 9 gives 113
        // here, and the edge above 1534 / 9 = 170.
        QCOMPARE(alpha(5, 5), (4 * 255 + 4) / 9);
        QCOMPARE(alpha(4, 10), (3 * 255 + 4) / 9);
        QCOMPARE(alpha(4, 4), (255 + 4) / 9);
        QCOMPARE(alpha(3, 10), 0);
        // A region of its own sees the mask beyond it, and clear beyond the mask's edge.
        const QImage part = CutOut::boxBlur(mask, QRect(4, 4, 3, 3));
        // Pixels of the result count from the region's corner, so (1, 1) is (5, 5) of the mask,
        // its corner with four neighbours inside.
        QCOMPARE(part.size(), QSize(3, 3));
        QCOMPARE(int(part.constScanLine(1)[1]), (4 * 255 + 4) / 9);
        const QImage edge = CutOut::boxBlur(maskOf(QSize(10, 10), QRect(0, 0, 10, 10)), QRect(0, 0, 10, 10));
        QCOMPARE(int(edge.constScanLine(0)[0]), (4 * 255 + 4) / 9);
    }

    void theMaskSetsEachPixelsAlpha()
    {
        QImage shown = filled(QSize(4, 1), Qt::transparent);
        shown.setPixelColor(0, 0, QColor(200, 100, 50));
        shown.setPixelColor(1, 0, QColor(200, 100, 50));
        shown.setPixelColor(2, 0, QColor(200, 100, 50, 128));
        QImage alpha(4, 1, QImage::Format_Alpha8);
        const uchar weights[] = { 255, 85, 255, 255 };
        std::copy(std::begin(weights), std::end(weights), alpha.scanLine(0));
        const QImage cut = CutOut::maskedCut(shown, alpha, QRect(0, 0, 4, 1));
        QCOMPARE(cut.pixelColor(0, 0), QColor(200, 100, 50));
        QCOMPARE(cut.pixelColor(1, 0).alpha(), 85);
        // Premultiplied storage loses precision at low alpha: 200 * 85 / 255 is kept as 67 and
        // read back as 67 * 255 / 85 = 201. One stored step is worth 3 here, hence the tolerance.
        QVERIFY(std::abs(cut.pixelColor(1, 0).red() - 200) <= 3);
        QCOMPARE(cut.pixelColor(2, 0).alpha(), 128);
        // No picture under the mask: clear.
        QCOMPARE(cut.pixelColor(3, 0).alpha(), 0);
    }

    void trimmingKeepsWhatIsNeitherClearNorWhite_data()
    {
        QTest::addColumn<QList<QRect>>("colouredParts");
        QTest::addColumn<QList<QRect>>("whiteParts");
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("one dot") << QList<QRect> { QRect(7, 3, 1, 1) } << QList<QRect>() << QRect(7, 3, 1, 1);
        // The bounds join both parts: columns 2 to 13 make 12, rows 2 to 9 make 8.
        QTest::newRow("two parts") << QList<QRect> { QRect(2, 2, 3, 3), QRect(10, 8, 4, 2) } << QList<QRect>()
                                   << QRect(2, 2, 12, 8);
        QTest::newRow("white around it is trimmed")
            << QList<QRect> { QRect(6, 6, 2, 2) } << QList<QRect> { QRect(0, 0, 20, 4), QRect(0, 0, 4, 20) }
            << QRect(6, 6, 2, 2);
        QTest::newRow("nothing but white") << QList<QRect>() << QList<QRect> { QRect(3, 3, 5, 5) } << QRect();
        QTest::newRow("nothing at all") << QList<QRect>() << QList<QRect>() << QRect();
    }
    void trimmingKeepsWhatIsNeitherClearNorWhite()
    {
        QFETCH(QList<QRect>, colouredParts);
        QFETCH(QList<QRect>, whiteParts);
        QFETCH(QRect, bounds);
        QImage picture = filled(QSize(20, 20), Qt::transparent);
        QPainter painter(&picture);
        // The white is translucent, stored premultiplied as 120 in each channel, so it equals
        // 0xFFFFFF only once the alpha is divided out.
        for (const QRect &part : whiteParts)
            painter.fillRect(part, QColor(255, 255, 255, 120));
        for (const QRect &part : colouredParts)
            painter.fillRect(part, QColor(30, 90, 200, 40));
        painter.end();
        QCOMPARE(CutOut::opaqueBounds(picture, 0xFFFFFF), bounds);
        const QImage trimmed = CutOut::trimTransparency(picture, 0xFFFFFF);
        QCOMPARE(trimmed.isNull(), bounds.isEmpty());
        QCOMPARE(trimmed.size(), bounds.isEmpty() ? QSize(0, 0) : bounds.size());
        // Comparing the first pixel shows that the cut starts at the bounds' corner and not merely
        // has their size. Without bounds there is no pixel to read.
        if (!bounds.isEmpty())
            QCOMPARE(trimmed.pixel(0, 0), picture.pixel(bounds.topLeft()));
    }

    void aPaintedCutIsTheStrokeOverThePicture()
    {
        QImage shown = filled(QSize(100, 80), Qt::transparent);
        QPainter(&shown).fillRect(QRect(10, 10, 80, 60), QColor(0xE1, 0x1D, 0x48));
        const QRect stroke(30, 20, 20, 20);
        const QImage cut = CutOut::paintedCut(shown, maskOf(shown.size(), stroke), stroke);
        // No larger than the stroke's rectangle; the blur softens its edge inside it.
        QCOMPARE(cut.size(), stroke.size());
        QCOMPARE(cut.pixelColor(10, 10), QColor(0xE1, 0x1D, 0x48));
        // The picture is opaque here, so the alpha is the blurred mask's own value: 170 on the
        // edge and 113 at the corner.
        QCOMPARE(cut.pixelColor(0, 10).alpha(), (6 * 255 + 4) / 9);
        QCOMPARE(cut.pixelColor(0, 0).alpha(), (4 * 255 + 4) / 9);
        // A stroke beside the picture keeps nothing.
        QVERIFY(
            CutOut::paintedCut(shown, maskOf(shown.size(), QRect(0, 0, 8, 8)), QRect(0, 0, 8, 8)).isNull());
        // An empty stroke rectangle gives a null image even though the mask itself holds a stroke.
        QVERIFY(CutOut::paintedCut(shown, maskOf(shown.size(), stroke), QRect()).isNull());
    }
};

QTEST_MAIN(TestCutOut)
#include "tst_cutout.moc"
