/*
 * Rasterises an SVG file into a PNG whose pixel size comes from the SVG itself. render() asks
 * declaredSize() for that size, which reads the XML as far as the first start tag and converts its
 * lengths through lengthInPixels(). The drawing then fills a transparent image, which is checked
 * for visible content before it goes to the writer. The checks before the writer return early with
 * a message in `error`, so a blank drawing is not written.
 */
#include "IconRenderer.h"

#include "AtomicWriter.h"
#include "ImageEffects.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

qreal IconRenderer::lengthInPixels(QStringView text)
{
    text = text.trimmed();
    // CSS units relative to 96 px per inch; percentages and unknown units mean "not declared".
    static const std::pair<QStringView, qreal> units[] = { { u"px", 1.0 }, { u"pt", 96.0 / 72.0 },
        { u"pc", 16.0 }, { u"in", 96.0 }, { u"cm", 96.0 / 2.54 }, { u"mm", 96.0 / 25.4 } };
    qreal factor = 1.0;
    for (const auto &[unit, value] : units) {
        if (text.endsWith(unit)) {
            text.chop(unit.size());
            factor = value;
            break;
        }
    }
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && number > 0 ? number * factor : 0.0;
}

QSize IconRenderer::declaredSize(const QString &svgPath, QString *error)
{
    QFile file(svgPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = u"cannot read %1: %2"_s.arg(svgPath, file.errorString());
        return {};
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() != u"svg"_s) {
            *error = u"%1: the root element is not <svg>"_s.arg(svgPath);
            return {};
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        const qreal width = lengthInPixels(attributes.value(u"width"_s));
        const qreal height = lengthInPixels(attributes.value(u"height"_s));
        // One usable length is not enough; both must be positive or the square fallback applies.
        // The lower bound of 1 keeps a length such as 0.3 from rounding to 0, which render() would
        // take for a failure.
        if (width > 0 && height > 0)
            return QSize(std::max(1, int(std::lround(width))), std::max(1, int(std::lround(height))));
        return QSize(FallbackSize, FallbackSize);
    }
    *error = u"%1: not an SVG file (%2)"_s.arg(svgPath, xml.hasError() ? xml.errorString() : u"empty"_s);
    return {};
}

bool IconRenderer::render(const QString &svgPath, const QString &pngPath, QString *error)
{
    const QSize size = declaredSize(svgPath, error);
    if (size.isEmpty())
        return false;
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        *error = u"%1: Qt SVG cannot read this file"_s.arg(svgPath);
        return false;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixels are read below.
        QPainter painter(&image);
        painter.setRenderHints(
            QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    if (ImageEffects::alphaBounds(image, 0).isEmpty()) {
        *error = u"%1 renders fully transparent"_s.arg(svgPath);
        return false;
    }
    return AtomicWriter::writePng(pngPath, image, error);
}
