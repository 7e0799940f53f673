#pragma once

#include <QColor>
#include <QGradientStops>
#include <QImage>
#include <QPainterPath>

#include <cstdint>

class QPainter;
class QRandomGenerator;

// Paints the board backgrounds. They lie behind a collage of pictures and texts, so each one is calm:
// soft colour, gentle texture, nothing that competes with the board's content. Every picture comes
// from a fixed seed, so builds are reproducible.
class BackgroundPainter
{
public:
    static constexpr int Count = 17;
    static constexpr int Width = 1280;
    static constexpr int Height = 960;

    // `number` runs from 1 to Count.
    static QImage paint(int number);

private:
    static void dawn(QImage *image, QRandomGenerator &random);
    static void mintBokeh(QImage *image, QRandomGenerator &random);
    static void paper(QImage *image, QRandomGenerator &random);
    static void ocean(QImage *image, QRandomGenerator &random);
    static void lavenderBokeh(QImage *image, QRandomGenerator &random);
    static void cork(QImage *image, QRandomGenerator &random);
    static void sunset(QImage *image, QRandomGenerator &random);
    static void gridPaper(QImage *image, QRandomGenerator &random);
    static void clouds(QImage *image, QRandomGenerator &random);
    static void peachRays(QImage *image, QRandomGenerator &random);
    static void starryNight(QImage *image, QRandomGenerator &random);
    static void linen(QImage *image, QRandomGenerator &random);
    static void pastelTriangles(QImage *image, QRandomGenerator &random);
    static void pastelRibbons(QImage *image, QRandomGenerator &random);
    static void hexagons(QImage *image, QRandomGenerator &random);
    static void aurora(QImage *image, QRandomGenerator &random);
    static void pastelHearts(QImage *image, QRandomGenerator &random);

    static void fillLinear(QPainter *painter, QPointF from, QPointF to, const QGradientStops &stops);
    static void glow(QPainter *painter, QPointF centre, qreal radius, const QColor &color);
    static void bokeh(QImage *image, QRandomGenerator &random, int count, qreal minRadius, qreal maxRadius,
        const QList<QColor> &colors, qreal blur);
    // Soft large-scale blotches: random values on a coarse grid, smoothly enlarged.
    static QImage mottle(
        QRandomGenerator &random, int cellsX, int cellsY, const QColor &dark, const QColor &light);
    static QPainterPath wave(qreal baseY, qreal amplitude, qreal wavelength, qreal phase, qreal bottom);
    static void vignette(QPainter *painter, const QColor &edge);
    static qreal uniform(QRandomGenerator &random, qreal low, qreal high);
};
