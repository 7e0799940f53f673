/*
 * Paints full-size background pictures purely in code, selected by number. paint() makes a white
 * canvas, seeds a generator from the number, hands both to one scene function, then adds grain and
 * drops the alpha channel. Scenes typically lay down a base colour or gradient, draw details on a
 * transparent layer, blur it and composite it. The helpers assume a canvas of W by H. The
 * generator is shared by everything in a picture, so adding, removing or moving one random draw
 * changes whatever is drawn after it.
 */
#include "BackgroundPainter.h"

#include "ImageEffects.h"
#include "Shapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

#include <array>
#include <cmath>

namespace {
constexpr qreal W = BackgroundPainter::Width;
constexpr qreal H = BackgroundPainter::Height;

// Replaces the alpha instead of multiplying it, so callers that want to fade a colour pass a value
// worked out from color.alpha().
QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

// Blends all four channels linearly, alpha included: t = 0 gives a and t = 1 gives b. Nothing
// clamps t here, so callers keep it between 0 and 1.
QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
        float(a.greenF() + (b.greenF() - a.greenF()) * t), float(a.blueF() + (b.blueF() - a.blueF()) * t),
        float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}
} // namespace

// number counts from 1 to Count. The same number seeds the generator with the same value on every
// run, which keeps a background stable when the assets are generated again.
QImage BackgroundPainter::paint(int number)
{
    using Painter = void (*)(QImage *, QRandomGenerator &);
    // The position in this table is the public number: dawn is 1 and pastelHearts is 17. Inserting
    // or reordering entries renumbers the pictures and also changes their seeds. Count must match
    // the number of entries, because a larger Count would leave null pointers at the end.
    static constexpr std::array<Painter, Count> painters
        = { dawn, mintBokeh, paper, ocean, lavenderBokeh, cork, sunset, gridPaper, clouds, peachRays,
              starryNight, linen, pastelTriangles, pastelRibbons, hexagons, aurora, pastelHearts };
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it needs a fill before anything is blended onto it.
    image.fill(Qt::white);
    // Number 1 gives the seed 7936 and number 2 gives 15855, so neighbouring pictures do not share
    // a random sequence.
    QRandomGenerator random(std::uint32_t(7919 * number + 17));
    // at() throws std::out_of_range for a bad number. A 0 is caught as well, since -1 turns into a
    // huge size_t.
    painters.at(size_t(number - 1))(&image, random);
    // Smooth gradients band in 8-bit JPEGs; a faint grain dithers them away without being visible.
    ImageEffects::addGrain(&image, std::uint32_t(number * 104729), 2);
    return image.convertToFormat(QImage::Format_RGB32);
}

// generateDouble() lies in [0, 1), so low can occur while high is the open end. Callers that cast
// the result to int therefore get high - 1 as the largest value for whole-number bounds: 50 to 95
// yields 50 to 94.
qreal BackgroundPainter::uniform(QRandomGenerator &random, qreal low, qreal high)
{
    return low + random.generateDouble() * (high - low);
}

// Covers the whole canvas whatever the two points are; before the first stop and after the last
// one the gradient continues in the end colours.
void BackgroundPainter::fillLinear(QPainter *painter, QPointF from, QPointF to, const QGradientStops &stops)
{
    QLinearGradient gradient(from, to);
    gradient.setStops(stops);
    painter->fillRect(QRectF(0, 0, W, H), gradient);
}

// Adds a soft round light. Opacity falls to half at 45 % of the radius and to zero at the rim, for
// example 190, then 95, then 0. The fill can cover the whole canvas because the gradient stays at
// its last, fully transparent stop beyond the radius.
void BackgroundPainter::glow(QPainter *painter, QPointF centre, qreal radius, const QColor &color)
{
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, color);
    gradient.setColorAt(0.45, withAlpha(color, color.alpha() / 2));
    // Keeping the hue and fading only the alpha avoids a tint of another colour near the rim.
    gradient.setColorAt(1, withAlpha(color, 0));
    painter->fillRect(QRectF(0, 0, W, H), gradient);
}

// Scatters blurred lens discs over the picture. It opens its own painter on image, and an image
// can have only one active painter, so callers must end theirs first. colors must not be empty, as
// each disc picks an entry from it. The alpha of the entry is an upper limit that is scaled down
// per disc.
void BackgroundPainter::bokeh(QImage *image, QRandomGenerator &random, int count, qreal minRadius,
    qreal maxRadius, const QList<QColor> &colors, qreal blur)
{
    QImage layer(image->size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the layer before the
        // layer is blurred and replaced.
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < count; ++i) {
            // Centres may fall 5 % outside the picture, so that discs are also cut by the edges
            // instead of all sitting neatly inside.
            const QPointF centre(uniform(random, -0.05 * W, 1.05 * W), uniform(random, -0.05 * H, 1.05 * H));
            // Most discs small, a few large: the mix a defocused lens gives.
            const qreal t = std::pow(random.generateDouble(), 1.8);
            // With radii from 70 to 170, a draw of 0.5 becomes about 0.29 through the power of
            // 1.8, which gives a radius near 99 and not the midpoint of 120.
            const qreal radius = minRadius + t * (maxRadius - minRadius);
            QColor color = colors.at(random.bounded(int(colors.size())));
            // A colour with alpha 90 ends up between 31 and 71, so overlapping discs stay
            // distinguishable.
            const int alpha = int(uniform(random, 0.35, 0.8) * color.alpha());
            // A lens disc is a little brighter at its rim than in its middle.
            QRadialGradient gradient(centre, radius);
            gradient.setColorAt(0, withAlpha(color, alpha * 6 / 10));
            gradient.setColorAt(0.82, withAlpha(color, alpha * 8 / 10));
            gradient.setColorAt(0.96, withAlpha(color, alpha));
            gradient.setColorAt(1, withAlpha(color, 0));
            p.setBrush(gradient);
            p.drawEllipse(centre, radius, radius);
        }
    }
    layer = ImageEffects::blurred(layer, blur);
    QPainter painter(image);
    // Screen can only lighten what is below, so overlapping discs brighten the background and
    // never muddy it.
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    painter.drawImage(0, 0, layer);
}

// Makes large soft blotches: a tiny image with one random colour per cell is stretched to the
// canvas and then blurred. More cells mean finer blotches. The result is opaque only if both
// colours are, which starryNight() uses to get a partly transparent one.
QImage BackgroundPainter::mottle(
    QRandomGenerator &random, int cellsX, int cellsY, const QColor &dark, const QColor &light)
{
    QImage coarse(cellsX, cellsY, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < cellsY; ++y) {
        for (int x = 0; x < cellsX; ++x)
            coarse.setPixelColor(x, y, mix(dark, light, random.generateDouble()));
    }
    QImage smooth = coarse.scaled(int(W), int(H), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The blur radius follows the cell width, so the grid of the stretched cells is smoothed out
    // at each cell count. With 24 columns it is W / 60.
    return ImageEffects::blurred(smooth, W / cellsX / 2.5);
}

// Builds a closed area whose top is a wavy line around baseY and whose lower edge lies at bottom.
// Two sines with unrelated periods keep the crests from repeating evenly. The line strays from
// baseY by at most 1.35 times the amplitude.
QPainterPath BackgroundPainter::wave(
    qreal baseY, qreal amplitude, qreal wavelength, qreal phase, qreal bottom)
{
    QPainterPath path;
    path.moveTo(-10, bottom);
    // Sampling starts and ends beyond the canvas, so the vertical sides of the shape, and any
    // outline drawn along them, stay out of view on an untransformed painter.
    for (qreal x = -10; x <= W + 10; x += 8) {
        const qreal t = x / wavelength * 2 * M_PI + phase;
        const qreal y = baseY + amplitude * (std::sin(t) + 0.35 * std::sin(2.3 * t + 1.7 * phase));
        path.lineTo(x, y);
    }
    path.lineTo(W + 10, bottom);
    path.closeSubpath();
    return path;
}

// Tints the borders towards edge. The alpha of edge is the strength reached in the corners; the
// middle stays as it was.
void BackgroundPainter::vignette(QPainter *painter, const QColor &edge)
{
    // The radius is half the diagonal, so the last stop falls exactly on the four corners.
    QRadialGradient gradient(QPointF(W / 2, H / 2), std::hypot(W, H) / 2);
    gradient.setColorAt(0, withAlpha(edge, 0));
    gradient.setColorAt(0.6, withAlpha(edge, 0));
    gradient.setColorAt(1, edge);
    painter->fillRect(QRectF(0, 0, W, H), gradient);
}

void BackgroundPainter::dawn(QImage *image, QRandomGenerator &random)
{
    {
        QPainter p(image);
        p.setRenderHint(QPainter::Antialiasing);
        fillLinear(&p, { 0, 0 }, { 0, H },
            { { 0, QColor(0x9f, 0xb8, 0xe8) }, { 0.38, QColor(0xc8, 0xb8, 0xe6) },
                { 0.7, QColor(0xf6, 0xc4, 0xcc) }, { 1, QColor(0xff, 0xe2, 0xbe) } });
        // The light sits near the bottom edge, where the gradient is warmest, and reads as a sun
        // about to rise.
        glow(&p, { W * 0.5, H * 0.9 }, H * 0.65, QColor(255, 244, 214, 190));
    }
    // Thin drifting cloud streaks lit from below.
    QImage streaks(image->size(), QImage::Format_ARGB32_Premultiplied);
    streaks.fill(Qt::transparent);
    {
        QPainter p(&streaks);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 9; ++i) {
            const qreal y = uniform(random, H * 0.12, H * 0.62);
            const qreal w = uniform(random, W * 0.25, W * 0.6);
            // Streaks may start left of the picture or run out on the right, so they do not look
            // like separate whole ellipses.
            const qreal x = uniform(random, -W * 0.1, W * 0.9);
            p.setBrush(QColor(255, 240, 235, int(uniform(random, 50, 95))));
            p.drawEllipse(QRectF(x, y, w, uniform(random, 14, 34)));
        }
    }
    // Blurring happens on the separate layer so that only the streaks soften and the gradient
    // underneath is left alone.
    streaks = ImageEffects::blurred(streaks, 16);
    QPainter p(image);
    p.drawImage(0, 0, streaks);
}

void BackgroundPainter::mintBokeh(QImage *image, QRandomGenerator &random)
{
    {
        // This painter has to be gone before bokeh() opens another one on the same image.
        QPainter p(image);
        fillLinear(&p, { 0, 0 }, { W, H },
            { { 0, QColor(0xe3, 0xf8, 0xee) }, { 0.5, QColor(0xb4, 0xe9, 0xd6) },
                { 1, QColor(0x86, 0xd3, 0xc0) } });
        glow(&p, { W * 0.2, H * 0.15 }, W * 0.6, QColor(255, 255, 240, 120));
    }
    // Large, heavily blurred discs go first as the far background; the second call puts smaller
    // and sharper ones on top, which gives depth.
    bokeh(image, random, 26, 70, 170, { QColor(255, 255, 255, 90), QColor(235, 255, 220, 90) }, 10);
    bokeh(image, random, 40, 14, 60, { QColor(255, 255, 255, 110), QColor(255, 250, 210, 100) }, 2.5);
}

void BackgroundPainter::paper(QImage *image, QRandomGenerator &random)
{
    QPainter p(image);
    p.fillRect(image->rect(), QColor(0xf8, 0xf2, 0xe7));
    // At 55 % opacity the blotches only modulate the flat paper colour. The opacity is painter
    // state and has to go back to 1 before the fibres are drawn.
    p.setOpacity(0.55);
    p.drawImage(0, 0, mottle(random, 24, 18, QColor(0xee, 0xe2, 0xcc), QColor(0xfd, 0xf9, 0xf0)));
    p.setOpacity(1);
    // Paper fibres: short faint curved strokes in every direction.
    QImage fibres(image->size(), QImage::Format_ARGB32_Premultiplied);
    fibres.fill(Qt::transparent);
    {
        QPainter f(&fibres);
        f.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 5000; ++i) {
            const QPointF start(uniform(random, 0, W), uniform(random, 0, H));
            const qreal angle = uniform(random, 0, 2 * M_PI);
            const qreal length = uniform(random, 6, 26);
            const QPointF end = start + QPointF(std::cos(angle), std::sin(angle)) * length;
            // The control point is moved up to 4 pixels from the middle of the stroke in each
            // direction. A quadratic curve goes only half the way to it, so a fibre bows by at
            // most 2 pixels per axis.
            const QPointF bend = (start + end) / 2 + QPointF(uniform(random, -4, 4), uniform(random, -4, 4));
            QPainterPath path(start);
            path.quadTo(bend, end);
            // One fibre in three is light. Only dark ones draw a random alpha, so the two kinds
            // use up different amounts of the random sequence.
            const bool light = random.bounded(3) == 0;
            f.setPen(
                QPen(light ? QColor(255, 255, 255, 70) : QColor(150, 120, 80, int(uniform(random, 10, 22))),
                    uniform(random, 0.6, 1.3)));
            f.drawPath(path);
        }
    }
    p.drawImage(0, 0, ImageEffects::blurred(fibres, 0.7));
    vignette(&p, QColor(170, 140, 100, 45));
    // The painter must let go of the image before the grain is applied to its pixels. This grain
    // is the paper's own and comes in addition to the one from paint().
    p.end();
    ImageEffects::addGrain(image, random.generate(), 4);
}

void BackgroundPainter::ocean(QImage *image, QRandomGenerator &random)
{
    QPainter p(image);
    p.setRenderHint(QPainter::Antialiasing);
    fillLinear(&p, { 0, 0 }, { 0, H },
        { { 0, QColor(0xd9, 0xf3, 0xfb) }, { 0.45, QColor(0xa6, 0xdf, 0xee) },
            { 1, QColor(0x6c, 0xc2, 0xdb) } });
    glow(&p, { W * 0.72, H * 0.12 }, W * 0.45, QColor(255, 255, 255, 150));

    QImage waves(image->size(), QImage::Format_ARGB32_Premultiplied);
    waves.fill(Qt::transparent);
    {
        QPainter w(&waves);
        w.setRenderHint(QPainter::Antialiasing);
        const std::array<QColor, 6> colors
            = { QColor(0x9f, 0xdc, 0xeb), QColor(0x7c, 0xcd, 0xe2), QColor(0x5a, 0xbb, 0xd6),
                  QColor(0x3f, 0xa8, 0xca), QColor(0x2d, 0x94, 0xbd), QColor(0x24, 0x82, 0xae) };
        // Waves are painted from back to front. Their base lines run from 0.42 H to 0.92 H in
        // steps of 0.1 H, and every area reaches below the picture, so each wave covers the lower
        // part of those before it.
        for (size_t i = 0; i < colors.size(); ++i) {
            const qreal base = H * (0.42 + 0.1 * qreal(i));
            const QPainterPath path = wave(base, uniform(random, 10, 22), uniform(random, 520, 900),
                uniform(random, 0, 2 * M_PI), H + 10);
            // The gradient starts 30 pixels above the base line because the tallest crest, with an
            // amplitude of 22, rises 29.7 pixels. The lightest tone therefore belongs to the
            // crests.
            QLinearGradient gradient(0, base - 30, 0, base + H * 0.2);
            gradient.setColorAt(0, withAlpha(colors[i].lighter(108), 215));
            gradient.setColorAt(1, withAlpha(colors[i], 235));
            w.fillPath(path, gradient);
            // A pale crest line along the top of each wave.
            w.strokePath(path, QPen(QColor(255, 255, 255, 70), 2.5));
        }
    }
    p.drawImage(0, 0, ImageEffects::blurred(waves, 1.2));
}

void BackgroundPainter::lavenderBokeh(QImage *image, QRandomGenerator &random)
{
    {
        QPainter p(image);
        // Runs from the top right to the bottom left, so the light corner matches the glow that
        // follows.
        fillLinear(&p, { W, 0 }, { 0, H },
            { { 0, QColor(0xef, 0xe6, 0xfa) }, { 0.5, QColor(0xcf, 0xbd, 0xeb) },
                { 1, QColor(0xa9, 0x95, 0xd4) } });
        glow(&p, { W * 0.8, H * 0.2 }, W * 0.55, QColor(255, 235, 250, 140));
    }
    // Same two-pass depth as in mintBokeh(): big soft discs behind, small crisp ones in front.
    bokeh(image, random, 22, 80, 180, { QColor(255, 220, 245, 80), QColor(255, 255, 255, 80) }, 11);
    bokeh(image, random, 45, 12, 55, { QColor(255, 240, 250, 110), QColor(240, 225, 255, 110) }, 2.5);
}

void BackgroundPainter::cork(QImage *image, QRandomGenerator &random)
{
    QPainter p(image);
    p.fillRect(image->rect(), QColor(0xc9, 0x99, 0x63));
    p.setOpacity(0.6);
    p.drawImage(0, 0, mottle(random, 32, 24, QColor(0xb9, 0x86, 0x50), QColor(0xd8, 0xac, 0x78)));
    p.setOpacity(1);
    // Cork is made of pressed granules: thousands of small light and dark specks.
    QImage granules(image->size(), QImage::Format_ARGB32_Premultiplied);
    granules.fill(Qt::transparent);
    {
        QPainter g(&granules);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(Qt::NoPen);
        for (int i = 0; i < 26000; ++i) {
            const QPointF c(uniform(random, 0, W), uniform(random, 0, H));
            const qreal r = uniform(random, 0.8, 3.2);
            // Values 0 to 4 give light specks, 5 to 8 brown ones and 9 the dark ones, a mix of 50,
            // 40 and 10 %.
            const int kind = random.bounded(10);
            QColor color = kind < 5 ? QColor(0xe6, 0xc2, 0x90)
                : kind < 9          ? QColor(0x9a, 0x66, 0x36)
                                    : QColor(0x6e, 0x44, 0x22);
            color.setAlpha(int(uniform(random, 50, 130)));
            g.setBrush(color);
            // Moving the origin to the speck lets it turn around its own centre; save and restore
            // keep these transforms from piling up over the loop.
            g.save();
            g.translate(c);
            // Half a turn is enough, since an ellipse looks the same after 180 degrees.
            g.rotate(uniform(random, 0, 180));
            g.drawEllipse(QPointF(0, 0), r * uniform(random, 1, 1.8), r);
            g.restore();
        }
    }
    p.drawImage(0, 0, ImageEffects::blurred(granules, 0.8));
    // Drawn last so that the darkening also covers the granules.
    vignette(&p, QColor(90, 55, 25, 70));
}

void BackgroundPainter::sunset(QImage *image, QRandomGenerator &random)
{
    QPainter p(image);
    p.setRenderHint(QPainter::Antialiasing);
    fillLinear(&p, { 0, 0 }, { 0, H },
        { { 0, QColor(0x7a, 0x6b, 0xc4) }, { 0.35, QColor(0xd9, 0x7f, 0xb0) },
            { 0.62, QColor(0xfb, 0xa2, 0x8a) }, { 0.8, QColor(0xff, 0xc8, 0x8f) },
            { 1, QColor(0xff, 0xdc, 0xa6) } });
    // The glow shares its centre with the sun disc below; moving one means moving the other.
    glow(&p, { W * 0.5, H * 0.74 }, H * 0.55, QColor(255, 236, 190, 200));
    QRadialGradient sun(QPointF(W * 0.5, H * 0.74), 95);
    sun.setColorAt(0, QColor(255, 250, 225, 235));
    // The disc stays nearly solid up to 85 % of its radius and then drops to transparent, which
    // gives it a soft rim instead of a hard cut.
    sun.setColorAt(0.85, QColor(255, 238, 200, 200));
    sun.setColorAt(1, QColor(255, 230, 190, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(W * 0.5, H * 0.74), 95, 95);

    // Layered soft hills fading into the haze, darker towards the viewer.
    QImage hills(image->size(), QImage::Format_ARGB32_Premultiplied);
    hills.fill(Qt::transparent);
    {
        QPainter h(&hills);
        h.setRenderHint(QPainter::Antialiasing);
        const std::array<QColor, 3> colors
            = { QColor(0xe0, 0x8e, 0x9e, 150), QColor(0xb8, 0x6f, 0x9a, 190), QColor(0x8c, 0x5a, 0x8e, 215) };
        // Hills start at 0.78 H, 0.85 H and 0.92 H, just below the sun's centre at 0.74 H. They
        // are painted after the sun so that they can hide its lower part, and the nearer ones are
        // more opaque.
        for (size_t i = 0; i < colors.size(); ++i) {
            const QPainterPath path = wave(H * (0.78 + 0.07 * qreal(i)), uniform(random, 14, 26),
                uniform(random, 700, 1200), uniform(random, 0, 2 * M_PI), H + 10);
            h.fillPath(path, colors[i]);
        }
    }
    p.drawImage(0, 0, ImageEffects::blurred(hills, 1.5));
}

void BackgroundPainter::gridPaper(QImage *image, QRandomGenerator &random)
{
    QPainter p(image);
    fillLinear(&p, { 0, 0 }, { W, H }, { { 0, QColor(0xf7, 0xfa, 0xfd) }, { 1, QColor(0xe9, 0xf0, 0xf8) } });
    // Without antialiasing the thin lines stay one crisp pixel wide; the offset of 0.5 below aims
    // them at pixel centres.
    p.setRenderHint(QPainter::Antialiasing, false);
    constexpr int Step = 32;
    for (int i = 0; i * Step <= int(W); ++i) {
        // Every fifth line, that is every 160 pixels, is stronger and thicker. Counting starts at
        // 0 in both directions, so the strong lines meet at the top-left corner.
        const bool major = i % 5 == 0;
        p.setPen(QPen(QColor(0x9c, 0xb4, 0xd4, major ? 95 : 50), major ? 2 : 1));
        p.drawLine(QPointF(i * Step + 0.5, 0), QPointF(i * Step + 0.5, H));
    }
    for (int i = 0; i * Step <= int(H); ++i) {
        const bool major = i % 5 == 0;
        p.setPen(QPen(QColor(0x9c, 0xb4, 0xd4, major ? 95 : 50), major ? 2 : 1));
        p.drawLine(QPointF(0, i * Step + 0.5), QPointF(W, i * Step + 0.5));
    }
    p.setOpacity(0.25);
    // The blotches lie over the grid, not under it, so the lines fade a little unevenly as if
    // printed.
    p.drawImage(0, 0, mottle(random, 16, 12, QColor(0xdd, 0xe6, 0xf2), QColor(0xff, 0xff, 0xff)));
    p.setOpacity(1);
    vignette(&p, QColor(120, 140, 170, 35));
}

void BackgroundPainter::clouds(QImage *image, QRandomGenerator &random)
{
    {
        QPainter p(image);
        fillLinear(&p, { 0, 0 }, { 0, H },
            { { 0, QColor(0x8d, 0xc2, 0xf2) }, { 0.55, QColor(0xc2, 0xe0, 0xfb) },
                { 1, QColor(0xea, 0xf5, 0xff) } });
        glow(&p, { W * 0.15, H * 0.08 }, W * 0.5, QColor(255, 255, 245, 130));
    }
    // Each cloud is a cluster of puffs with a flat, slightly shaded base.
    for (int layer = 0; layer < 2; ++layer) {
        QImage cloudLayer(image->size(), QImage::Format_ARGB32_Premultiplied);
        cloudLayer.fill(Qt::transparent);
        QPainter c(&cloudLayer);
        c.setRenderHint(QPainter::Antialiasing);
        c.setPen(Qt::NoPen);
        const int clouds = layer == 0 ? 5 : 4;
        for (int i = 0; i < clouds; ++i) {
            const qreal scale = layer == 0 ? uniform(random, 0.55, 0.8) : uniform(random, 0.9, 1.3);
            // One cloud per vertical strip spreads them over the whole sky.
            const QPointF base((i + uniform(random, 0.15, 0.85)) * (W + 200) / clouds - 100,
                layer == 0 ? uniform(random, H * 0.15, H * 0.55) : uniform(random, H * 0.35, H * 0.95));
            const qreal width = 320 * scale;
            QPainterPath cloud;
            // Overlapping puffs must merge, not cancel each other out where they overlap.
            cloud.setFillRule(Qt::WindingFill);
            // Big puffs make the dome, small ones along it make the edge fluffy.
            const int puffs = 7;
            for (int k = 0; k < puffs; ++k) {
                const qreal x = base.x() - width / 2 + width * k / (puffs - 1);
                // Rises from 0 at both ends to 1 at the middle puff. Before scaling and the random
                // factor, the radius grows from 38 at the ends to 90 in the middle.
                const qreal bump = std::sin(M_PI * k / (puffs - 1));
                const qreal r = (38 + 52 * bump) * scale * uniform(random, 0.8, 1.15);
                const QPointF centre(x, base.y() - r * 0.55 - 18 * scale * bump);
                cloud.addEllipse(centre, r, r);
                for (int f = 0; f < 3; ++f) {
                    // Angles between 1.05 and 1.95 pi point upwards because y grows downwards, so
                    // small puffs appear only along the top of a big one.
                    const qreal a = uniform(random, M_PI * 1.05, M_PI * 1.95);
                    const qreal small = r * uniform(random, 0.3, 0.5);
                    cloud.addEllipse(
                        centre + QPointF(std::cos(a), std::sin(a)) * (r - small * 0.5), small, small);
                }
            }
            // This bar fills the gaps between the puffs near the base and extends 30 scaled pixels
            // beyond the outermost puff centres.
            cloud.addRoundedRect(QRectF(base.x() - width / 2 - 30 * scale, base.y() - 50 * scale,
                                     width + 60 * scale, 50 * scale),
                25 * scale, 25 * scale);
            QLinearGradient shade(0, base.y() - 150 * scale, 0, base.y());
            shade.setColorAt(0, QColor(255, 255, 255, 240));
            shade.setColorAt(0.7, QColor(248, 251, 255, 235));
            shade.setColorAt(1, QColor(214, 228, 244, 230));
            c.save();
            // The clip ends at the base line. Big puffs reach below it, the middle one by about 22
            // pixels at scale 1, and cutting them there makes the flat underside. The other sides
            // leave enough room for the whole dome.
            c.setClipRect(QRectF(base.x() - width, base.y() - 400 * scale, width * 2, 400 * scale));
            c.fillPath(cloud, shade);
            c.restore();
        }
        // The layer must be free of its painter before it is blurred and drawn.
        c.end();
        QPainter p(image);
        p.setOpacity(layer == 0 ? 0.7 : 0.95);
        p.drawImage(0, 0, ImageEffects::blurred(cloudLayer, layer == 0 ? 9 : 5));
    }
}

void BackgroundPainter::peachRays(QImage *image, QRandomGenerator &random)
{
    {
        QPainter p(image);
        fillLinear(&p, { 0, 0 }, { W * 0.6, H },
            { { 0, QColor(0xff, 0xef, 0xde) }, { 0.5, QColor(0xff, 0xd6, 0xbc) },
                { 1, QColor(0xfb, 0xbb, 0xa0) } });
    }
    // Light falling in from the top-left corner as a fan of soft beams.
    QImage rays(image->size(), QImage::Format_ARGB32_Premultiplied);
    rays.fill(Qt::transparent);
    {
        QPainter r(&rays);
        r.setRenderHint(QPainter::Antialiasing);
        r.setPen(Qt::NoPen);
        // The origin lies outside the picture, so the point where all beams meet is not visible.
        const QPointF origin(-W * 0.08, -H * 0.12);
        qreal angle = 8;
        // Angles are in degrees and open downwards from the horizontal. Each round advances by at
        // least 5.5 degrees, beam plus gap, so the fan has at most 14 beams.
        while (angle < 82) {
            const qreal width = uniform(random, 2.5, 6.5);
            QPainterPath beam(origin);
            const qreal reach = W * 1.8;
            beam.lineTo(origin
                + QPointF(std::cos(qDegreesToRadians(angle)), std::sin(qDegreesToRadians(angle))) * reach);
            beam.lineTo(origin
                + QPointF(
                      std::cos(qDegreesToRadians(angle + width)), std::sin(qDegreesToRadians(angle + width)))
                    * reach);
            beam.closeSubpath();
            // The light has faded out at 1.35 W, well before the far edge of the triangle at about
            // 1.8 W, so that edge is not seen.
            QRadialGradient fade(origin, reach * 0.75);
            fade.setColorAt(0, QColor(255, 255, 245, int(uniform(random, 70, 120))));
            fade.setColorAt(1, QColor(255, 255, 245, 0));
            r.setBrush(fade);
            r.drawPath(beam);
            angle += width + uniform(random, 3, 8);
        }
    }
    QPainter p(image);
    p.drawImage(0, 0, ImageEffects::blurred(rays, 14));
    glow(&p, { 0, 0 }, W * 0.55, QColor(255, 252, 235, 170));
    // bokeh() needs the image without an active painter. Its small discs look like dust in the
    // light.
    p.end();
    bokeh(image, random, 18, 6, 26, { QColor(255, 255, 240, 90) }, 2);
}

void BackgroundPainter::starryNight(QImage *image, QRandomGenerator &random)
{
    QPainter p(image);
    p.setRenderHint(QPainter::Antialiasing);
    fillLinear(&p, { 0, 0 }, { 0, H },
        { { 0, QColor(0x0b, 0x12, 0x2e) }, { 0.55, QColor(0x1c, 0x27, 0x57) },
            { 0.85, QColor(0x3b, 0x39, 0x78) }, { 1, QColor(0x5a, 0x45, 0x86) } });

    // A faint milky way: mottled light confined to a diagonal band.
    QImage band = mottle(random, 40, 30, QColor(40, 40, 90, 0), QColor(190, 170, 240, 120));
    {
        QPainter b(&band);
        // DestinationIn keeps the existing colour and multiplies it by the alpha of what is drawn;
        // the black of the gradient itself does not show.
        b.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        b.translate(W / 2, H / 2);
        b.rotate(-24);
        QLinearGradient across(0, -H * 0.28, 0, H * 0.28);
        across.setColorAt(0, QColor(0, 0, 0, 0));
        across.setColorAt(0.5, QColor(0, 0, 0, 255));
        across.setColorAt(1, QColor(0, 0, 0, 0));
        // The rectangle is twice the canvas in both directions because pixels it missed after the
        // rotation would keep their light.
        b.fillRect(QRectF(-W, -H, 2 * W, 2 * H), across);
    }
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    p.drawImage(0, 0, band);
    // Back to normal blending, since the stars and the moon should be painted over the sky in
    // their own colours.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    p.setPen(Qt::NoPen);
    for (int i = 0; i < 900; ++i) {
        const QPointF c(uniform(random, 0, W), uniform(random, 0, H * 0.95));
        // The cube makes faint stars common and bright ones rare. A draw of 0.5 gives 0.125, hence
        // a radius of 0.6 and an alpha of 110, while the top end is near 1.65 and 255.
        const qreal t = std::pow(random.generateDouble(), 3.0);
        const qreal r = 0.45 + 1.2 * t;
        const int tint = random.bounded(3);
        const QColor color = tint == 0 ? QColor(255, 244, 220)
            : tint == 1                ? QColor(220, 230, 255)
                                       : QColor(255, 255, 255);
        p.setBrush(withAlpha(color, int(90 + 165 * t)));
        p.drawEllipse(c, r, r);
    }
    for (int i = 0; i < 14; ++i) {
        // The margins exceed the largest radius of 15, so no sparkle is cut off by the picture
        // edge.
        const QPointF c(uniform(random, 40, W - 40), uniform(random, 30, H * 0.75));
        const qreal r = uniform(random, 7, 15);
        glow(&p, c, r * 2.2, QColor(210, 220, 255, 70));
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawPath(Shapes::sparkle(c, r));
    }
    // A crescent moon with a halo.
    const QPointF moon(W * 0.82, H * 0.2);
    glow(&p, moon, 190, QColor(255, 245, 210, 60));
    QPainterPath disc;
    disc.addEllipse(moon, 46, 46);
    QPainterPath bite;
    // The second circle is shifted by about 24 pixels with a radius of 42, so it sticks out of the
    // disc at the upper right. That leaves a crescent open on that side and about 28 pixels thick
    // opposite.
    bite.addEllipse(moon + QPointF(20, -13), 42, 42);
    p.setBrush(QColor(255, 246, 214));
    p.drawPath(disc.subtracted(bite));
}

void BackgroundPainter::linen(QImage *image, QRandomGenerator &random)
{
    QPainter p(image);
    p.fillRect(image->rect(), QColor(0xee, 0xe7, 0xdb));
    // Woven threads: every row and column of the cloth slightly lighter or darker than its neighbours.
    QImage weave(image->size(), QImage::Format_ARGB32_Premultiplied);
    weave.fill(Qt::transparent);
    {
        QPainter w(&weave);
        // Threads are one pixel wide with one pixel left free, so rows and columns remain visible
        // as a weave.
        for (int y = 0; y < int(H); y += 2) {
            // The upper bound is exclusive, so shade runs from -12 to 12. At -12 the thread is
            // brown with alpha 36, at 12 it is white with alpha 48, and 0 draws nothing visible.
            const int shade = random.bounded(-12, 13);
            w.fillRect(QRectF(0, y, W, 1),
                shade < 0 ? QColor(120, 100, 70, -shade * 3) : QColor(255, 255, 255, shade * 4));
        }
        for (int x = 0; x < int(W); x += 2) {
            const int shade = random.bounded(-12, 13);
            w.fillRect(QRectF(x, 0, 1, H),
                shade < 0 ? QColor(120, 100, 70, -shade * 3) : QColor(255, 255, 255, shade * 4));
        }
        // Slubs: short thick spots in the yarn.
        for (int i = 0; i < 1800; ++i) {
            const bool horizontal = random.bounded(2) == 0;
            const QPointF at(uniform(random, 0, W), uniform(random, 0, H));
            const qreal length = uniform(random, 8, 30);
            w.fillRect(horizontal ? QRectF(at, QSizeF(length, 1.5)) : QRectF(at, QSizeF(1.5, length)),
                random.bounded(2) == 0 ? QColor(255, 255, 255, 45) : QColor(130, 105, 70, 30));
        }
    }
    p.drawImage(0, 0, ImageEffects::blurred(weave, 0.6));
    // The blotches come after the threads and at 40 % opacity, so they tint the cloth without
    // hiding its weave.
    p.setOpacity(0.4);
    p.drawImage(0, 0, mottle(random, 20, 15, QColor(0xe2, 0xd8, 0xc6), QColor(0xf7, 0xf2, 0xe8)));
    p.setOpacity(1);
    vignette(&p, QColor(140, 120, 90, 40));
}

void BackgroundPainter::pastelTriangles(QImage *image, QRandomGenerator &random)
{
    constexpr int Cols = 10, Rows = 8;
    // A grid of cells needs one more point than cells in each direction, hence 11 by 9 points for
    // 10 by 8 cells.
    std::array<std::array<QPointF, Cols + 1>, Rows + 1> points;
    for (int r = 0; r <= Rows; ++r) {
        for (int c = 0; c <= Cols; ++c) {
            // Border points may slide along their edge but not away from it, and corners do not
            // move at all; otherwise the white canvas would show at the border.
            const bool edgeX = c == 0 || c == Cols, edgeY = r == 0 || r == Rows;
            // Shifts stay under half a cell, so neighbours in a row keep their order: columns 3
            // and 4 come no closer than 3.32 and 3.68.
            const qreal jx = edgeX ? 0 : uniform(random, -0.32, 0.32);
            const qreal jy = edgeY ? 0 : uniform(random, -0.32, 0.32);
            points[size_t(r)][size_t(c)] = QPointF((c + jx) * W / Cols, (r + jy) * H / Rows);
        }
    }
    // Colour comes from a soft field across the picture, so neighbouring facets differ only a little.
    const QColor topLeft(0xfd, 0xe2, 0xe4), topRight(0xe2, 0xec, 0xfb), bottomLeft(0xff, 0xf1, 0xd6),
        bottomRight(0xdc, 0xf3, 0xea);
    auto field = [&](QPointF at) {
        const qreal u = std::clamp(at.x() / W, 0.0, 1.0), v = std::clamp(at.y() / H, 0.0, 1.0);
        // Blends along the top and bottom edges by u, then between those two results by v. The
        // centre of the picture gets the average of all four corners.
        return mix(mix(topLeft, topRight, u), mix(bottomLeft, bottomRight, u), v);
    };
    QPainter p(image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < Cols; ++c) {
            const QPointF a = points[size_t(r)][size_t(c)], b = points[size_t(r)][size_t(c + 1)];
            const QPointF d = points[size_t(r + 1)][size_t(c)], e = points[size_t(r + 1)][size_t(c + 1)];
            // The diagonal changes direction from cell to cell like a chessboard, which hides the
            // underlying grid.
            const bool flip = (r + c) % 2 == 0;
            const std::array<std::array<QPointF, 3>, 2> triangles = flip
                ? std::array<std::array<QPointF, 3>, 2> { { { a, b, e }, { a, e, d } } }
                : std::array<std::array<QPointF, 3>, 2> { { { a, b, d }, { b, e, d } } };
            for (const auto &t : triangles) {
                const QPointF centre = (t[0] + t[1] + t[2]) / 3;
                QColor color = field(centre);
                // Whole percentages from 97 to 103: below 100 lighter() darkens, so facets vary
                // both ways around the field colour.
                color = color.lighter(int(uniform(random, 97, 104)));
                QPainterPath path(t[0]);
                path.lineTo(t[1]);
                path.lineTo(t[2]);
                path.closeSubpath();
                // The outline in the fill colour covers the thin seams that antialiasing would
                // leave between adjoining triangles.
                p.setPen(QPen(color, 1));
                p.setBrush(color);
                p.drawPath(path);
            }
        }
    }
    glow(&p, { W * 0.5, H * 0.45 }, W * 0.6, QColor(255, 255, 255, 70));
}

void BackgroundPainter::pastelRibbons(QImage *image, QRandomGenerator &random)
{
    QPainter p(image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image->rect(), QColor(0xfb, 0xf3, 0xf6));
    const std::array<QColor, 7> colors = { QColor(0xfd, 0xe6, 0xee), QColor(0xfb, 0xd5, 0xe1),
        QColor(0xf6, 0xd3, 0xea), QColor(0xe4, 0xd6, 0xf5), QColor(0xd3, 0xe0, 0xf7),
        QColor(0xc9, 0xe7, 0xf4), QColor(0xc8, 0xee, 0xe6) };
    // Gentle diagonal ribbons: each wave band overlaps the previous one, lower bands in cooler tones.
    // Tilted and enlarged enough that the ribbons still reach every corner.
    p.translate(W / 2, H / 2);
    p.rotate(-12);
    p.scale(1.3, 1.3);
    p.translate(-W / 2, -H / 2);
    for (size_t i = 0; i < colors.size(); ++i) {
        // Base lines go from -0.1 H to 0.98 H, so the first ribbon starts above the canvas and
        // each later one covers the lower part of those before.
        const qreal base = -H * 0.1 + H * 0.18 * qreal(i);
        const QPainterPath path = wave(
            base, uniform(random, 22, 40), uniform(random, 900, 1500), uniform(random, 0, 2 * M_PI), H * 1.4);
        QLinearGradient gradient(0, 0, W, 0);
        gradient.setColorAt(0, colors[i]);
        gradient.setColorAt(1, colors[i].lighter(104));
        // The shadow goes down before the ribbon is filled, so the fill hides it wherever the two
        // overlap.
        Shapes::softShadow(&p, path, QPointF(0, -3), 8, QColor(170, 120, 160, 40));
        p.fillPath(path, gradient);
        p.strokePath(path, QPen(QColor(255, 255, 255, 120), 2));
    }
}

void BackgroundPainter::hexagons(QImage *image, QRandomGenerator &random)
{
    QPainter p(image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image->rect(), QColor(0xf6, 0xfb, 0xfa));
    constexpr qreal R = 64;
    // Spacing for hexagons standing on a corner: about 110.9 pixels between columns and 96 between
    // rows, which lets the rows interlock.
    const qreal dx = std::sqrt(3.0) * R;
    const qreal dy = 1.5 * R;
    const std::array<QColor, 4> palette = { QColor(0xdd, 0xf1, 0xec), QColor(0xe3, 0xec, 0xf8),
        QColor(0xec, 0xe6, 0xf6), QColor(0xd6, 0xee, 0xf0) };
    // Rows and columns start at -1 and run past the far edges so that cells cut by the border are
    // drawn too.
    for (int row = -1; row * dy < H + R; ++row) {
        for (int col = -1; col * dx < W + dx; ++col) {
            // Odd rows move right by half a column. The test is != 0 because -1 % 2 is -1 in C++,
            // so comparing with 1 would miss the first row.
            const QPointF centre(col * dx + (row % 2 != 0 ? dx / 2 : 0), row * dy);
            QPainterPath hex;
            for (int k = 0; k < 6; ++k) {
                const qreal a = qDegreesToRadians(60.0 * k - 30.0);
                // Shrinking the radius by 3 leaves a joint of about 5 pixels between neighbours,
                // where the background colour shows.
                const QPointF v = centre + QPointF(std::cos(a), std::sin(a)) * (R - 3);
                if (k == 0)
                    hex.moveTo(v);
                else
                    hex.lineTo(v);
            }
            hex.closeSubpath();
            const QColor base = palette.at(size_t(random.bounded(int(palette.size()))));
            QLinearGradient g(centre - QPointF(0, R), centre + QPointF(0, R));
            g.setColorAt(0, base.lighter(104));
            g.setColorAt(1, base.darker(101));
            p.fillPath(hex, g);
        }
    }
    glow(&p, { W * 0.3, H * 0.3 }, W * 0.7, QColor(255, 255, 255, 90));
}

void BackgroundPainter::aurora(QImage *image, QRandomGenerator &random)
{
    {
        QPainter p(image);
        fillLinear(&p, { 0, 0 }, { 0, H },
            { { 0, QColor(0x08, 0x16, 0x2b) }, { 0.6, QColor(0x0f, 0x2e, 0x47) },
                { 1, QColor(0x1d, 0x4f, 0x63) } });
    }
    // Curtains of light: wide soft strokes, stretched vertically by a strong blur.
    QImage lights(image->size(), QImage::Format_ARGB32_Premultiplied);
    lights.fill(Qt::transparent);
    {
        QPainter l(&lights);
        l.setRenderHint(QPainter::Antialiasing);
        const std::array<QColor, 3> colors
            = { QColor(0x6d, 0xf5, 0xbd, 110), QColor(0x5c, 0xd6, 0xe8, 90), QColor(0xb7, 0x93, 0xf2, 80) };
        for (size_t i = 0; i < colors.size(); ++i) {
            QPainterPath curve;
            const qreal baseY = H * (0.28 + 0.12 * qreal(i));
            const qreal phase = uniform(random, 0, 2 * M_PI);
            // The curve extends 40 pixels past both sides, keeping its round ends and their
            // blurred falloff out of the picture.
            for (qreal x = -40; x <= W + 40; x += 10) {
                const qreal y = baseY + 70 * std::sin(x / 380 + phase) + 25 * std::sin(x / 150 + 2 * phase);
                if (x <= -40)
                    curve.moveTo(x, y);
                else
                    curve.lineTo(x, y);
            }
            // Each curtain is six copies of the curve, stacked upwards 18 pixels apart while
            // getting thinner and fainter. An alpha of 110 falls through 91, 73, 55 and 36 to 18,
            // so the light is strongest at the lower edge and dies away above.
            for (int s = 0; s < 6; ++s) {
                l.strokePath(curve.translated(0, -s * 18),
                    QPen(withAlpha(colors[i], colors[i].alpha() * (6 - s) / 6), 26 - 2 * s, Qt::SolidLine,
                        Qt::RoundCap));
            }
        }
    }
    QPainter p(image);
    // Screen makes the curtains add light to the dark sky and to each other's surroundings.
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    p.drawImage(0, 0, ImageEffects::blurred(lights, 26));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 350; ++i) {
        const qreal t = std::pow(random.generateDouble(), 3.0);
        p.setBrush(QColor(255, 255, 255, int(70 + 150 * t)));
        const qreal r = 0.45 + t;
        // Stars stop at 0.85 H, leaving the lighter strip at the bottom free.
        p.drawEllipse(QPointF(uniform(random, 0, W), uniform(random, 0, H * 0.85)), r, r);
    }
    // Centred just below the bottom edge, so only the upper part of the glow is visible, like
    // light beyond the horizon.
    glow(&p, { W * 0.5, H * 1.05 }, W * 0.5, QColor(120, 230, 200, 50));
}

void BackgroundPainter::pastelHearts(QImage *image, QRandomGenerator &random)
{
    {
        QPainter p(image);
        p.setRenderHint(QPainter::Antialiasing);
        // Four corner colours blended across the picture, like a soft mesh gradient.
        QImage corners(2, 2, QImage::Format_ARGB32_Premultiplied);
        corners.setPixelColor(0, 0, QColor(0xff, 0xe3, 0xec));
        corners.setPixelColor(1, 0, QColor(0xff, 0xf3, 0xd1));
        corners.setPixelColor(0, 1, QColor(0xe0, 0xe4, 0xfb));
        corners.setPixelColor(1, 1, QColor(0xd4, 0xf2, 0xea));
        // Without smooth scaling the 2 by 2 image would come out as four flat blocks.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Drawn at double size and offset by half, the centres of the four pixels land exactly on
        // the picture's corners: horizontally -W/2 + 2W/4 = 0 and -W/2 + 6W/4 = W. The blend
        // therefore spans the whole visible area.
        p.drawImage(QRectF(-W / 2, -H / 2, 2 * W, 2 * H), corners);
    }
    QImage hearts(image->size(), QImage::Format_ARGB32_Premultiplied);
    hearts.fill(Qt::transparent);
    {
        QPainter h(&hearts);
        h.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 34; ++i) {
            const QPointF c(uniform(random, 0, W), uniform(random, 0, H));
            // Squaring favours small hearts: sizes run from 14 to 74, and a draw of 0.5 gives 29.
            const qreal size = 14 + 60 * std::pow(random.generateDouble(), 2.0);
            h.save();
            // Each heart is built around the origin and then placed and tilted by the painter, so
            // it turns around its own position.
            h.translate(c);
            h.rotate(uniform(random, -25, 25));
            h.fillPath(Shapes::heart(QPointF(0, 0), size),
                random.bounded(2) == 0 ? QColor(255, 255, 255, int(uniform(random, 90, 150)))
                                       : QColor(255, 190, 210, int(uniform(random, 60, 110))));
            h.restore();
        }
    }
    QPainter p(image);
    p.drawImage(0, 0, ImageEffects::blurred(hearts, 2.2));
    // Comes last so that it lightens the middle, hearts included, and leaves the stronger colours
    // towards the corners.
    glow(&p, { W * 0.5, H * 0.5 }, W * 0.55, QColor(255, 255, 255, 80));
}
