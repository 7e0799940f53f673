#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>

// Pixel-level helpers that QPainter lacks: blur, film grain and measuring what a picture covers.
class ImageEffects
{
public:
    // Smallest rectangle holding every pixel whose alpha exceeds `threshold`.
    static QRect alphaBounds(const QImage &image, int threshold);
    static int visiblePixels(const QImage &image, int threshold);

    // Scales smoothly to `size`, halving first when shrinking a lot so no source detail is skipped.
    static QImage prescaled(const QImage &image, const QSize &size);

    // Gaussian-like blur (three box passes); large radii are done on a reduced copy for speed.
    static QImage blurred(const QImage &image, qreal radius);

    // Adds monochrome noise of +-`amplitude` levels; a little of it hides gradient banding in JPEGs.
    static void addGrain(QImage *image, std::uint32_t seed, int amplitude);

private:
    static void boxBlur(QImage *image, int radius);
};
