#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

// Vector shapes and soft effects shared by the generated pictures.
class Shapes
{
public:
    static QPainterPath star(QPointF centre, qreal outerRadius, qreal innerRatio = 0.45, int points = 5,
        qreal rotationDegrees = 0);
    static QPainterPath heart(QPointF centre, qreal width);
    // A four-pointed twinkle, for sparkles around stars and on night skies.
    static QPainterPath sparkle(QPointF centre, qreal radius);

    // Paints a blurred copy of `path` (in the painter's current coordinates) as a soft drop shadow or glow.
    static void softShadow(
        QPainter *painter, const QPainterPath &path, QPointF offset, qreal blurRadius, const QColor &color);

    // A white rounded card with a soft shadow, the basic element of the board illustrations.
    static void card(QPainter *painter, const QRectF &rect, qreal radius, const QColor &fill = Qt::white,
        qreal shadowStrength = 1.0);
};
