#include "FilterEffect.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Where a box of the given width reaches, seen from a sample: the blurred value at x is the mean of
// the input over [x - width / 2, x + width / 2], every input sample being a cell of width 1 centred
// on its index, so a box of a fractional width takes a part of the cells at its two ends. With
// sum(k) the sum of all samples before index k, that mean is
// (sum(x + ahead) + in[x + ahead] * aheadPart - sum(x + behind) - in[x + behind] * behindPart) / width.
struct BoxReach
{
    explicit BoxReach(double width)
        : ahead(int(std::floor(width / 2 + 0.5)))
        , behind(int(std::floor(0.5 - width / 2)))
        , aheadPart(width / 2 + 0.5 - ahead)
        , behindPart(0.5 - width / 2 - behind)
        , scale(1 / width)
    { }

    int ahead;
    int behind;
    double aheadPart;
    double behindPart;
    double scale;
};

// Working memory of the filter, kept from one picture to the next so that a slider drag does not
// allocate at every step; a picture far larger than usual gives its memory back afterwards.
struct Scratch
{
    std::vector<float> plane;
    std::vector<float> blurred;
    std::vector<float> line;
    std::vector<double> sums;
    std::vector<double> sumsBehind;

    void trim()
    {
        constexpr size_t kept = 1024 * 1024;
        if (plane.capacity() > kept) {
            plane = {};
            blurred = {};
        }
    }
};

Scratch &scratch()
{
    thread_local Scratch memory;
    return memory;
}

// Blurs each row of a width x height plane with a box of the given width.
void blurRows(Scratch &memory, int width, int height, double boxWidth)
{
    const BoxReach reach(boxWidth);
    // The row with zeros around it, so that the box never reads past its ends.
    const int before = 1 - reach.behind;
    const int after = reach.ahead + 1;
    std::vector<float> &padded = memory.line;
    std::vector<double> &sums = memory.sums;
    padded.assign(size_t(before + width + after), 0.0f);
    sums.assign(padded.size() + 1, 0.0);
    for (int y = 0; y < height; ++y) {
        float *row = memory.plane.data() + qsizetype(y) * width;
        std::copy(row, row + width, padded.begin() + before);
        for (size_t i = 0; i < padded.size(); ++i)
            sums[i + 1] = sums[i] + padded[i];
        for (int x = 0; x < width; ++x) {
            const size_t ahead = size_t(x + reach.ahead + before);
            const size_t behind = size_t(x + reach.behind + before);
            row[x] = float((sums[ahead] + padded[ahead] * reach.aheadPart - sums[behind]
                               - padded[behind] * reach.behindPart)
                * reach.scale);
        }
    }
}

// Blurs each column of a width x height plane with a box of the given width, a row at a time: two
// running sums per column follow the box's two ends down the plane.
void blurColumns(Scratch &memory, int width, int height, double boxWidth)
{
    const BoxReach reach(boxWidth);
    const std::vector<float> &plane = memory.plane;
    const auto rowAt = [&](int y) -> const float * {
        return y >= 0 && y < height ? plane.data() + qsizetype(y) * width : nullptr;
    };
    std::vector<double> &ahead = memory.sums;
    std::vector<double> &behind = memory.sumsBehind;
    ahead.assign(size_t(width), 0.0);
    behind.assign(size_t(width), 0.0);
    // The sums of the rows above the box's two ends for the first row; the rows above the plane add
    // nothing, and the box never starts below its own row.
    for (int y = 0; y < std::min(reach.ahead, height); ++y) {
        const float *row = rowAt(y);
        for (int x = 0; x < width; ++x)
            ahead[size_t(x)] += row[x];
    }
    memory.blurred.resize(plane.size());
    for (int y = 0; y < height; ++y) {
        const float *rowAhead = rowAt(y + reach.ahead);
        const float *rowBehind = rowAt(y + reach.behind);
        float *out = memory.blurred.data() + qsizetype(y) * width;
        for (int x = 0; x < width; ++x) {
            const double atAhead = rowAhead ? rowAhead[x] : 0.0;
            const double atBehind = rowBehind ? rowBehind[x] : 0.0;
            out[x] = float((ahead[size_t(x)] + atAhead * reach.aheadPart - behind[size_t(x)]
                               - atBehind * reach.behindPart)
                * reach.scale);
            ahead[size_t(x)] += atAhead;
            behind[size_t(x)] += atBehind;
        }
    }
    memory.plane.swap(memory.blurred);
}

} // namespace

FilterEffect::FilterEffect(const Parameters &parameters, QObject *parent)
    : QGraphicsEffect(parent), m_parameters(parameters)
{ }

FilterEffect::Parameters FilterEffect::shadow(double v, const QColor &color, bool knockout)
{
    Parameters parameters;
    parameters.kind = Kind::DropShadow;
    parameters.distance = v;
    parameters.angle = 45;
    parameters.blurX = v * 0.5;
    parameters.blurY = v * 0.5;
    parameters.strength = 1;
    parameters.color = color;
    parameters.alpha = 1;
    parameters.knockout = knockout;
    return parameters;
}

FilterEffect::Parameters FilterEffect::glow(double v, const QColor &color, bool knockout)
{
    Parameters parameters;
    parameters.kind = Kind::Glow;
    parameters.distance = 0;
    parameters.blurX = v * 2;
    parameters.blurY = v * 2;
    parameters.strength = v * 0.4;
    parameters.color = color;
    parameters.alpha = 1;
    parameters.knockout = knockout;
    return parameters;
}

void FilterEffect::setParameters(const Parameters &parameters)
{
    if (parameters == m_parameters)
        return;
    m_parameters = parameters;
    m_filteredValid = false;
    updateBoundingRect();
    update();
}

QRectF FilterEffect::boundingRectFor(const QRectF &sourceRect) const
{
    // The shadow may fall in any direction once the item is rotated; one pixel more covers the
    // cells that a fractional offset or blur reaches into.
    const double distance = m_parameters.kind == Kind::DropShadow ? std::abs(m_parameters.distance) : 0.0;
    const double x = std::max(m_parameters.blurX, 0.0) / 2 + distance + 1;
    const double y = std::max(m_parameters.blurY, 0.0) / 2 + distance + 1;
    return sourceRect.adjusted(-x, -y, x, y);
}

void FilterEffect::sourceChanged(ChangeFlags flags)
{
    if (flags & (SourceAttached | SourceDetached)) {
        m_filteredValid = false;
        m_filtered = QPixmap();
    } else {
        // The scene also reports the effect's own repaints and changes it has already drawn; the
        // next drawing looks whether the item's picture really is another one.
        m_sourceMayHaveChanged = true;
    }
}

QPointF FilterEffect::offsetFor(const QTransform &transform) const
{
    if (m_parameters.kind != Kind::DropShadow || m_parameters.distance == 0)
        return QPointF();
    const double radians = qDegreesToRadians(m_parameters.angle);
    const QPointF onScreen(std::cos(radians), std::sin(radians));
    // The screen's direction seen from the item: the inverse of the painter's rotation and scale.
    const QTransform linear(transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0);
    bool invertible = false;
    const QTransform back = linear.inverted(&invertible);
    QPointF direction = invertible ? back.map(onScreen) : onScreen;
    const double length = std::hypot(direction.x(), direction.y());
    if (length <= 0)
        direction = onScreen;
    else
        direction /= length;
    const QPointF offset = direction * m_parameters.distance;
    // Round away the noise of the transform's arithmetic, so an unrotated item keeps its picture.
    return QPointF(std::round(offset.x() * 1000) / 1000, std::round(offset.y() * 1000) / 1000);
}

void FilterEffect::draw(QPainter *painter)
{
    const QPointF offset = offsetFor(painter->worldTransform());
    if (!m_filteredValid || offset != m_filteredOffset) {
        rebuild(offset);
    } else if (m_sourceMayHaveChanged) {
        // The item's picture comes from the source's own cache, which the item empties when its
        // content changes; the same picture means there is nothing to filter again.
        QPoint origin;
        const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &origin, NoPad);
        if (source.cacheKey() != m_sourceKey || origin != m_sourceOrigin)
            rebuild(offset);
    }
    m_sourceMayHaveChanged = false;
    if (!m_filtered.isNull())
        painter->drawPixmap(m_filteredOrigin, m_filtered);
    if (!m_parameters.knockout)
        drawSource(painter);
}

void FilterEffect::rebuild(const QPointF &offset)
{
    m_filteredValid = true;
    m_filteredOffset = offset;
    m_filtered = QPixmap();
    ++m_filterPasses;

    QPoint sourceOrigin;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &sourceOrigin, NoPad);
    m_sourceKey = source.cacheKey();
    m_sourceOrigin = sourceOrigin;
    if (source.isNull())
        return;
    const double ratio = source.devicePixelRatio();
    const QImage shape = source.toImage().convertToFormat(QImage::Format_Alpha8);

    // Everything below is in the source picture's pixels.
    const double blurX = std::max(m_parameters.blurX, 0.0) * ratio;
    const double blurY = std::max(m_parameters.blurY, 0.0) * ratio;
    const QPointF shift = offset * ratio;
    const int marginX = int(std::ceil(blurX / 2)) + int(std::ceil(std::abs(shift.x()))) + 1;
    const int marginY = int(std::ceil(blurY / 2)) + int(std::ceil(std::abs(shift.y()))) + 1;
    const int width = shape.width() + 2 * marginX;
    const int height = shape.height() + 2 * marginY;

    Scratch &memory = scratch();
    std::vector<float> &plane = memory.plane;
    plane.assign(size_t(width) * size_t(height), 0.0f);
    for (int y = 0; y < shape.height(); ++y) {
        const uchar *line = shape.constScanLine(y);
        float *row = plane.data() + qsizetype(y + marginY) * width + marginX;
        for (int x = 0; x < shape.width(); ++x)
            row[x] = float(line[x]) * (1.0f / 255.0f);
    }
    // A box of 1 or less is no blur.
    if (blurX > 1)
        blurRows(memory, width, height, blurX);
    if (blurY > 1)
        blurColumns(memory, width, height, blurY);

    // The colour at every alpha, premultiplied.
    const QColor color = m_parameters.color.toRgb();
    std::array<QRgb, 256> shades;
    for (int alpha = 0; alpha < 256; ++alpha)
        shades[size_t(alpha)] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), alpha));
    const float opacity = float(std::clamp(m_parameters.alpha * color.alphaF(), 0.0, 1.0));
    const float strength = float(std::max(m_parameters.strength, 0.0));

    // The blurred shape, moved by the shadow's offset: each cell takes what lies under it at the
    // offset back, shared between the neighbours of a fractional position. The plane's margin is
    // wider than the blur and the offset, so cells whose samples fall off the plane stay empty.
    const int wholeX = int(std::floor(shift.x()));
    const int wholeY = int(std::floor(shift.y()));
    const float partX = float(shift.x() - wholeX);
    const float partY = float(shift.y() - wholeY);
    const float here = (1 - partX) * (1 - partY);
    const float left = partX * (1 - partY);
    const float up = (1 - partX) * partY;
    const float upLeft = partX * partY;
    const int firstX = std::max(0, wholeX + 1);
    const int lastX = std::min(width - 1, width - 1 + wholeX);
    const int firstY = std::max(0, wholeY + 1);
    const int lastY = std::min(height - 1, height - 1 + wholeY);

    QImage filtered(width, height, QImage::Format_ARGB32_Premultiplied);
    filtered.fill(0);
    const float *blurred = plane.data();
    for (int y = firstY; y <= lastY; ++y) {
        auto *out = reinterpret_cast<QRgb *>(filtered.scanLine(y));
        const qsizetype row = qsizetype(y - wholeY) * width - wholeX;
        const qsizetype above = row - width;
        const int shapeY = y - marginY;
        const uchar *cut = m_parameters.knockout && shapeY >= 0 && shapeY < shape.height()
            ? shape.constScanLine(shapeY)
            : nullptr;
        for (int x = firstX; x <= lastX; ++x) {
            const float moved = here * blurred[row + x] + left * blurred[row + x - 1]
                + up * blurred[above + x] + upLeft * blurred[above + x - 1];
            float value = std::min(1.0f, moved * strength) * opacity;
            if (cut && x >= marginX && x < marginX + shape.width())
                value *= 1.0f - float(cut[x - marginX]) * (1.0f / 255.0f);
            out[x] = shades[size_t(std::clamp(int(value * 255.0f + 0.5f), 0, 255))];
        }
    }
    memory.trim();
    filtered.setDevicePixelRatio(ratio);
    m_filtered = QPixmap::fromImage(std::move(filtered));
    m_filteredOrigin = QPointF(sourceOrigin) - QPointF(marginX, marginY) / ratio;
}
