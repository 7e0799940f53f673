/*
 * Works directly on scan lines to measure coverage, shrink, blur and add noise. Pixels are handled
 * as 32-bit values, premultiplied for blurring so that the hidden colour of transparent pixels
 * cannot bleed into visible ones. blurred() runs boxBlur() at full size for small radii and on a
 * copy from prescaled() for large ones. boxBlur() and addGrain() change the image they are given;
 * the other functions return a result and leave their input alone.
 */
#include "ImageEffects.h"

#include <QRandomGenerator>

#include <algorithm>
#include <vector>

QRect ImageEffects::alphaBounds(const QImage &image, int threshold)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The bounds start inverted, so the first matching pixel sets all four. If `right` is still -1
    // at the end, nothing matched and a null rectangle is returned. Both corners are inclusive: a
    // single match gives a 1 by 1 rectangle.
    int left = argb.width(), top = argb.height(), right = -1, bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) > threshold) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

int ImageEffects::visiblePixels(const QImage &image, int threshold)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int count = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            count += qAlpha(line[x]) > threshold ? 1 : 0;
    }
    return count;
}

QImage ImageEffects::prescaled(const QImage &image, const QSize &size)
{
    QImage current = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Shrinking 1000 to 120 goes 500, 250, 125 and then straight to 120. `size` must be at least 1
    // by 1, which blurred() ensures, because with a zero size both tests would stay true.
    while (current.width() >= 2 * size.width() && current.height() >= 2 * size.height())
        current = current.scaled(current.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (current.size() == size)
        return current;
    return current.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ImageEffects::blurred(const QImage &image, qreal radius)
{
    QImage work = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (radius < 0.5)
        return work;
    constexpr qreal MaxDirectRadius = 6.0;
    if (radius <= MaxDirectRadius) {
        boxBlur(&work, qRound(radius));
        return work;
    }
    // A radius of 14 gives a factor of 2.33, so a width of 700 drops to 300, where a radius of 6
    // covers the same share of the picture. Enlarging the result again only smooths it further.
    const qreal factor = radius / MaxDirectRadius;
    const QSize small(
        std::max(1, qRound(work.width() / factor)), std::max(1, qRound(work.height() / factor)));
    QImage reduced = prescaled(work, small);
    boxBlur(&reduced, qRound(MaxDirectRadius));
    return reduced.scaled(work.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void ImageEffects::boxBlur(QImage *image, int radius)
{
    if (radius < 1)
        return;
    const int w = image->width(), h = image->height();
    // Sized for the longer side because rows and columns share it. Lines are copied here first,
    // since blurring in place would feed finished pixels back into the window.
    std::vector<QRgb> source(std::max(w, h));

    // One pass of a running-average box filter along a line of pixels with edge clamping.
    auto blurLine = [radius](const std::vector<QRgb> &in, int n, auto store) {
        const int window = 2 * radius + 1;
        int sum[4] = { 0, 0, 0, 0 };
        auto add = [&sum](QRgb p, int sign) {
            sum[0] += sign * qAlpha(p);
            sum[1] += sign * qRed(p);
            sum[2] += sign * qGreen(p);
            sum[3] += sign * qBlue(p);
        };
        auto at = [&in, n](int i) { return in[std::clamp(i, 0, n - 1)]; };
        // Fills the window around pixel 0, repeating the edge pixel. With radius 1 it holds p0,
        // p0, p1; the next step adds p2 and drops one p0, so the cost per pixel does not depend on
        // the radius.
        for (int i = -radius; i <= radius; ++i)
            add(at(i), 1);
        for (int i = 0; i < n; ++i) {
            // Dividing the four sums by the same window keeps colour at or below alpha, as
            // premultiplied pixels require.
            store(i, qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window));
            add(at(i + radius + 1), 1);
            add(at(i - radius), -1);
        }
    };

    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            auto *line = reinterpret_cast<QRgb *>(image->scanLine(y));
            std::copy(line, line + w, source.begin());
            blurLine(source, w, [line](int i, QRgb p) { line[i] = p; });
        }
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y)
                source[y] = reinterpret_cast<const QRgb *>(image->constScanLine(y))[x];
            blurLine(source, h,
                [image, x](int i, QRgb p) { reinterpret_cast<QRgb *>(image->scanLine(i))[x] = p; });
        }
    }
}

void ImageEffects::addGrain(QImage *image, std::uint32_t seed, int amplitude)
{
    if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
        *image = image->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator random(seed);
    for (int y = 0; y < image->height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image->scanLine(y));
        for (int x = 0; x < image->width(); ++x) {
            const int a = qAlpha(line[x]);
            // One offset for the three channels changes brightness rather than hue. It shrinks
            // with alpha and truncates toward zero: an offset of 2 at alpha 127 gives 254 / 255 =
            // 0. The clamp to `a` keeps the pixel validly premultiplied.
            const int d = random.bounded(-amplitude, amplitude + 1) * a / 255;
            line[x] = qRgba(std::clamp(qRed(line[x]) + d, 0, a), std::clamp(qGreen(line[x]) + d, 0, a),
                std::clamp(qBlue(line[x]) + d, 0, a), a);
        }
    }
}
