#pragma once

#include <QColor>
#include <QGraphicsEffect>
#include <QPixmap>
#include <QPoint>
#include <QPointF>

// The shadow or the glow of a board element, drawn as the classic Flash drop shadow and outer glow
// filters draw theirs: the item's alpha channel, blurred once with a box of blurX by blurY, its
// alpha multiplied by the strength and clamped to 1, filled with the colour at the given alpha, and
// drawn behind the item; with knockout only the effect is drawn, with the item's own shape cut out.
//
// Distance and blur are lengths in the item's own units (they grow with the board's zoom); the
// shadow's direction follows the screen, so a rotated element still casts its shadow down and to the
// right. The filtered picture is kept in the item's coordinates and made again only when the item's
// content, the effect's parameters or the item's rotation change: an element that is only dragged
// around is never blurred again. A change of content is noticed once the scene has processed the
// item's update, as it does before it repaints.
class FilterEffect final : public QGraphicsEffect
{
    Q_OBJECT

public:
    enum class Kind
    {
        DropShadow,
        Glow, // outer glow; no distance
    };

    struct Parameters
    {
        Kind kind = Kind::DropShadow;
        // Drop shadow only: how far the shadow falls, and where to, in degrees clockwise from the
        // right on the screen (45 is down and to the right).
        double distance = 4;
        double angle = 45;
        // Widths of the blur box; 1 or less is no blur.
        double blurX = 4;
        double blurY = 4;
        double strength = 1;
        QColor color = Qt::black;
        double alpha = 1;
        bool knockout = false;

        bool operator==(const Parameters &other) const = default;
    };

    explicit FilterEffect(const Parameters &parameters, QObject *parent = nullptr);

    // The editor's shadow for a slider value v: distance v, blur v * 0.5 both ways, strength 1.
    static Parameters shadow(double v, const QColor &color = Qt::black, bool knockout = false);
    // The editor's glow for a slider value v: blur v * 2 both ways, strength v * 0.4.
    static Parameters glow(double v, const QColor &color = Qt::black, bool knockout = false);

    const Parameters &parameters() const { return m_parameters; }
    // Redraws the item at once with the new parameters.
    void setParameters(const Parameters &parameters);

    QRectF boundingRectFor(const QRectF &sourceRect) const override;

    // How many times the filtered picture has been made so far.
    quint64 filterPasses() const { return m_filterPasses; }

protected:
    void draw(QPainter *painter) override;
    void sourceChanged(ChangeFlags flags) override;

private:
    // The shadow's offset in the item's own units for the painter's current transform.
    QPointF offsetFor(const QTransform &transform) const;
    void rebuild(const QPointF &offset);

    Parameters m_parameters;
    QPixmap m_filtered;
    // Where the filtered picture goes, in the item's units, and the offset it was made for.
    QPointF m_filteredOrigin;
    QPointF m_filteredOffset;
    bool m_filteredValid = false;
    // The item's picture the filtered one was made from.
    qint64 m_sourceKey = 0;
    QPoint m_sourceOrigin;
    bool m_sourceMayHaveChanged = false;
    quint64 m_filterPasses = 0;
};
