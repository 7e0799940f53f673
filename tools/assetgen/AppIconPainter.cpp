/*
 * Paints the icon in layers from back to front: gradient tile, sheen, rings, star, sparkles.
 * Measures are fractions of the enlarged side s, so the design looks alike at any size.
 */
#include "AppIconPainter.h"

#include "Shapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

QImage AppIconPainter::paint(int size)
{
    // Drawn at four times the size and reduced, which gives cleaner edges than antialiasing alone.
    constexpr int Oversample = 4;
    // The same number twice: s for fractions, side for whole pixels. A size of 114 is painted at
    // 456.
    const qreal s = size * Oversample;
    const int side = size * Oversample;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Leaves 2% free on each side; that margin and the area outside the rounded corners stay
    // transparent.
    const QRectF tile(s * 0.02, s * 0.02, s * 0.96, s * 0.96);
    QPainterPath square;
    square.addRoundedRect(tile, s * 0.22, s * 0.22);
    QLinearGradient background(tile.topLeft(), tile.bottomRight());
    background.setColorAt(0, QColor(0xff, 0xb3, 0x5c));
    background.setColorAt(0.5, QColor(0xf5, 0x6f, 0x7f));
    background.setColorAt(1, QColor(0x8e, 0x5c, 0xd9));
    p.fillPath(square, background);
    QRadialGradient sheen(QPointF(s * 0.3, s * 0.2), s * 0.7);
    sheen.setColorAt(0, QColor(255, 255, 255, 90));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(square, sheen);

    const QPointF centre(s * 0.5, s * 0.52);
    p.setBrush(Qt::NoBrush);
    // From the outside in, the radii are 0.36, 0.26 and 0.16 of s and the opacities 110, 160 and
    // 210, so the rings grow brighter towards the star.
    for (int ring = 0; ring < 3; ++ring) {
        const qreal radius = s * (0.36 - ring * 0.1);
        p.setPen(QPen(QColor(255, 255, 255, 110 + ring * 50), s * 0.045));
        p.drawEllipse(centre, radius, radius);
    }
    const QPainterPath star = Shapes::star(centre, s * 0.2, 0.46);
    Shapes::softShadow(&p, star, QPointF(0, s * 0.02), s * 0.03, QColor(90, 30, 80, 110));
    QLinearGradient gold(centre - QPointF(0, s * 0.2), centre + QPointF(0, s * 0.2));
    gold.setColorAt(0, QColor(0xff, 0xf3, 0xa6));
    gold.setColorAt(1, QColor(0xff, 0xc9, 0x2e));
    p.setPen(QPen(Qt::white, s * 0.022, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(star);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawPath(Shapes::sparkle(QPointF(s * 0.78, s * 0.22), s * 0.07));
    p.drawPath(Shapes::sparkle(QPointF(s * 0.2, s * 0.8), s * 0.045));
    // Finishes all painting before the image is read for scaling.
    p.end();
    return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
