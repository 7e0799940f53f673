/*
 * Builds closed outlines from a few proportions and paints soft shadows and cards. star(), heart()
 * and sparkle() merely return paths in the caller's coordinates, with y growing downwards.
 * softShadow() rasterises a path into a temporary layer, blurs it through ImageEffects and draws
 * it back, and card() calls it before filling, so that the fill covers the middle of the shadow.
 * Both restore the painter's state when done.
 */
#include "Shapes.h"

#include "ImageEffects.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

#include <cmath>

QPainterPath Shapes::star(
    QPointF centre, qreal outerRadius, qreal innerRatio, int points, qreal rotationDegrees)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal radius = (i % 2 == 0) ? outerRadius : outerRadius * innerRatio;
        // Even steps are tips and odd ones notches. Five points give ten vertices 36 degrees
        // apart, and the -90 puts the first tip straight up.
        const qreal angle = qDegreesToRadians(rotationDegrees - 90.0 + i * 180.0 / points);
        const QPointF p = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QPainterPath Shapes::heart(QPointF centre, qreal width)
{
    // The proportions below are in half widths. A width of 100 puts the lobes 50 above the centre
    // but the tip just 42.5 below it.
    const qreal s = width / 2.0;
    const qreal x = centre.x(), y = centre.y();
    QPainterPath path;
    path.moveTo(x, y + 0.85 * s);
    path.cubicTo(x - 0.25 * s, y + 0.6 * s, x - 1.0 * s, y + 0.15 * s, x - 1.0 * s, y - 0.35 * s);
    path.cubicTo(x - 1.0 * s, y - 0.8 * s, x - 0.55 * s, y - 1.0 * s, x - 0.45 * s, y - 1.0 * s);
    path.cubicTo(x - 0.2 * s, y - 1.0 * s, x - 0.05 * s, y - 0.85 * s, x, y - 0.6 * s);
    path.cubicTo(x + 0.05 * s, y - 0.85 * s, x + 0.2 * s, y - 1.0 * s, x + 0.45 * s, y - 1.0 * s);
    path.cubicTo(x + 0.55 * s, y - 1.0 * s, x + 1.0 * s, y - 0.8 * s, x + 1.0 * s, y - 0.35 * s);
    path.cubicTo(x + 1.0 * s, y + 0.15 * s, x + 0.25 * s, y + 0.6 * s, x, y + 0.85 * s);
    path.closeSubpath();
    return path;
}

QPainterPath Shapes::sparkle(QPointF centre, qreal radius)
{
    // The control points sit this close to the centre on the diagonals, which bends the sides
    // inwards; a smaller factor gives thinner spikes.
    const qreal w = radius * 0.22;
    const qreal x = centre.x(), y = centre.y();
    QPainterPath path;
    path.moveTo(x, y - radius);
    path.quadTo(x + w, y - w, x + radius, y);
    path.quadTo(x + w, y + w, x, y + radius);
    path.quadTo(x - w, y + w, x - radius, y);
    path.quadTo(x - w, y - w, x, y - radius);
    path.closeSubpath();
    return path;
}

void Shapes::softShadow(
    QPainter *painter, const QPainterPath &path, QPointF offset, qreal blurRadius, const QColor &color)
{
    // Work in device pixels so the blur looks the same whatever transform the painter has.
    const QTransform transform = painter->transform();
    const QPainterPath devicePath = transform.map(path);
    // Three box passes each spread the paint by the rounded radius. For 2.5 that is 3 * 3 = 9
    // pixels, within the margin of 9.5, so the halo is not cut off at the layer's edge.
    const qreal margin = blurRadius * 3 + 2;
    const QRect area = devicePath.boundingRect().adjusted(-margin, -margin, margin, margin).toAlignedRect();
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-area.topLeft());
        p.fillPath(devicePath, color);
    }
    layer = ImageEffects::blurred(layer, blurRadius);
    painter->save();
    // The path was already mapped to device pixels, so keeping the transform would apply it twice.
    // `offset` therefore counts in device pixels too and does not turn with the painter.
    painter->resetTransform();
    painter->drawImage(QPointF(area.topLeft()) + offset, layer);
    painter->restore();
}

void Shapes::card(
    QPainter *painter, const QRectF &rect, qreal radius, const QColor &fill, qreal shadowStrength)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    if (shadowStrength > 0) {
        // Converts the shadow's lengths to device pixels. A painter scaled by 2 has determinant 4,
        // giving scale 2, an offset of 8 and a blur of 14. Pure rotation leaves 1, and the
        // absolute value allows for mirroring.
        const qreal scale = std::sqrt(std::abs(painter->transform().determinant()));
        // A strength of 1.6 gives alpha 112; above about 3.6 the alpha would leave the range
        // QColor accepts.
        softShadow(
            painter, path, QPointF(0, 4 * scale), 7 * scale, QColor(40, 30, 60, int(70 * shadowStrength)));
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path, fill);
    painter->restore();
}
