/*
 * Cuts pictures out of the shown image in two ways. For a rectangle, rectangleCut() gives the area
 * inside the outline and crops() draws an area onto white. For a painted shape, paintedCut() runs
 * the whole chain: boxBlur() softens the mask's alpha, maskedCut() applies it to the picture, and
 * trimTransparency() removes the empty border. The pixel loops read 32-bit premultiplied data, so
 * other formats are converted first.
 */
#include "CutOut.h"

#include <QPainter>

#include <cmath>
#include <vector>

namespace CutOut {

namespace {

// value * alpha / 255, rounded.
inline uint scaled(uint value, uint alpha)
{
    // Gives the rounded quotient without a division: 200 at alpha 128 gives 25728, then 100, where
    // the exact value is 100.39. Alpha 255 returns the value unchanged.
    const uint product = value * alpha + 128;
    return (product + (product >> 8)) >> 8;
}

} // namespace

QRectF rectangleCut(const QRectF &crop)
{
    // A crop at (10, 20) of 101.7 x 50.5 keeps (11, 21) with 99 x 48. The position keeps its
    // fraction; only the size is cut to whole pixels.
    const qreal width = std::trunc(crop.width() - 2);
    const qreal height = std::trunc(crop.height() - 2);
    if (width <= 0 || height <= 0)
        return {};
    return QRectF(crop.x() + 1, crop.y() + 1, width, height);
}

QImage crops(qreal x, qreal y, int width, int height, const QImage &source)
{
    if (width <= 0 || height <= 0)
        return {};
    QImage cut(width, height, QImage::Format_RGB32);
    cut.fill(Qt::white);
    QPainter painter(&cut);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPointF(-x, -y), source);
    return cut;
}

QImage boxBlur(const QImage &mask, const QRect &region)
{
    QImage blurred(region.size(), QImage::Format_Alpha8);
    // An empty region ends here too, before its size is used to allocate the row sums.
    if (blurred.isNull())
        return blurred;
    const QImage source = mask.format() == QImage::Format_ARGB32_Premultiplied
        ? mask
        : mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = region.width();
    const int last = source.width() - 1;
    // The sums of three neighbours across, for the rows above, in and below the region.
    std::vector<uint> rows(size_t(width) * size_t(region.height() + 2), 0);
    for (int row = 0; row < region.height() + 2; ++row) {
        const int y = region.top() - 1 + row;
        if (y < 0 || y >= source.height())
            continue;
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        uint *sums = rows.data() + size_t(row) * size_t(width);
        const auto alphaAt = [line, last](int x) { return x < 0 || x > last ? 0u : uint(qAlpha(line[x])); };
        uint left = alphaAt(region.left() - 1);
        uint middle = alphaAt(region.left());
        for (int column = 0; column < width; ++column) {
            const uint right = alphaAt(region.left() + column + 1);
            sums[column] = left + middle + right;
            left = middle;
            middle = right;
        }
    }
    for (int row = 0; row < region.height(); ++row) {
        uchar *out = blurred.scanLine(row);
        const uint *above = rows.data() + size_t(row) * size_t(width);
        const uint *middle = above + width;
        const uint *below = middle + width;
        // Adding 4 before dividing by 9 rounds to the nearest value. Nine opaque pixels give 2299
        // / 9 = 255, and a single opaque pixel among clear ones gives 259 / 9 = 28.
        for (int column = 0; column < width; ++column)
            out[column] = uchar((above[column] + middle[column] + below[column] + 4) / 9);
    }
    return blurred;
}

// alpha must hold one byte per pixel and be at least as large as region, since it is indexed from
// region's top-left corner and not from the picture's.
QImage maskedCut(const QImage &shown, const QImage &alpha, const QRect &region)
{
    QImage cut(region.size(), QImage::Format_ARGB32_Premultiplied);
    if (cut.isNull())
        return cut;
    cut.fill(Qt::transparent);
    const QImage source = shown.format() == QImage::Format_ARGB32_Premultiplied
        ? shown
        : shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // When region misses the picture, the intersection has its bottom above its top and the loop
    // does not run.
    const QRect covered = region.intersected(source.rect());
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        const uchar *weights = alpha.constScanLine(y - region.top());
        auto *out = reinterpret_cast<QRgb *>(cut.scanLine(y - region.top()));
        for (int x = covered.left(); x <= covered.right(); ++x) {
            const uint weight = weights[x - region.left()];
            const QRgb pixel = in[x];
            // All four channels take the same weight because the colours are premultiplied;
            // scaling alpha alone would leave colours larger than their alpha.
            out[x - region.left()]
                = qRgba(int(scaled(qRed(pixel), weight)), int(scaled(qGreen(pixel), weight)),
                    int(scaled(qBlue(pixel), weight)), int(scaled(qAlpha(pixel), weight)));
        }
    }
    return cut;
}

QRect opaqueBounds(const QImage &picture, QRgb check)
{
    const QImage source = picture.format() == QImage::Format_ARGB32_Premultiplied
        ? picture
        : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb checkColour = check & 0xFFFFFF;
    int left = source.width();
    int right = -1;
    int top = source.height();
    int bottom = -1;
    for (int y = 0; y < source.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            if (alpha == 0)
                continue;
            // An opaque pixel is its own colour; only a part-clear one needs its colour worked out.
            const QRgb colour = alpha == 255 ? pixel : qUnpremultiply(pixel);
            if ((colour & 0xFFFFFF) == checkColour)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    // right stays at -1 only when no pixel counted.
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage trimTransparency(const QImage &picture, QRgb check)
{
    const QRect bounds = opaqueBounds(picture, check);
    if (bounds.isEmpty())
        return {};
    return picture.copy(bounds);
}

QImage paintedCut(const QImage &shown, const QImage &mask, const QRect &region)
{
    const QRect inside = region.intersected(mask.rect());
    if (inside.isEmpty())
        return {};
    // White is the check colour, so a white border is trimmed like a clear one, while white
    // between other colours stays.
    return trimTransparency(maskedCut(shown, boxBlur(mask, inside), inside), 0xFFFFFF);
}

} // namespace CutOut
