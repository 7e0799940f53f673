#include "GalleryReadBack.h"

#include "GalleryBoard.h"
#include "GalleryElement.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

std::optional<double> finiteNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool isWebAddress(const QString &text)
{
    return text.startsWith(u"http://", Qt::CaseInsensitive)
        || text.startsWith(u"https://", Qt::CaseInsensitive);
}

// A path below the install folder: no scheme, no drive, not absolute.
bool isPlainRelativePath(const QString &text)
{
    return !text.contains(u':') && !text.startsWith(u'/') && !text.startsWith(u'\\');
}

// The element to rebuild from a text or a picture item; nullopt when a number is missing or broken.
std::optional<GalleryReadBack::Element> opened(const GalleryElement &item,
    const GalleryReadBack::Scale &scale, const QString &galleryUrl, const QString &localeDir)
{
    using Element = GalleryReadBack::Element;
    Element element;
    element.kind = item.type == GalleryElement::textType ? Element::Kind::Text : Element::Kind::Picture;

    const auto x = finiteNumber(item.xpos);
    const auto y = finiteNumber(item.ypos);
    const auto width = finiteNumber(item.width);
    const auto height = finiteNumber(item.height);
    const auto rotation = finiteNumber(item.rotation);
    const auto depth = finiteNumber(item.depth);
    if (!x || !y || !width || !height || !rotation || !depth)
        return std::nullopt;
    // Height and font size follow the width factor, so an element keeps its proportions while the
    // layout stretches to the reader's stage.
    element.x = *x * scale.width;
    element.y = *y * scale.height;
    element.width = *width * scale.width;
    element.height = *height * scale.width;
    element.rotation = *rotation;
    element.depth = *depth;
    element.name = item.name;

    // A number finite as published can pass what a double holds once scaled to a larger stage.
    if (!std::isfinite(element.x) || !std::isfinite(element.y) || !std::isfinite(element.width)
        || !std::isfinite(element.height))
        return std::nullopt;

    if (element.kind == Element::Kind::Text) {
        const auto size = finiteNumber(item.fontSize);
        if (!size)
            return std::nullopt;
        element.text = item.source;
        element.fontValue = item.fontFamily;
        element.fontWeight = item.fontWeight;
        element.fontStyle = item.fontStyle;
        element.sizeValue = *size * scale.width;
        if (!std::isfinite(element.sizeValue))
            return std::nullopt;
        element.color = item.color;
    } else {
        element.typeSymbol = item.typeSymbol;
        element.source = GalleryReadBack::pictureSource(item.source, galleryUrl, localeDir);
    }
    return element;
}

} // namespace

std::optional<GalleryReadBack::Scale> GalleryReadBack::scale(
    const GalleryBoard &board, double wStage, double hStage)
{
    const auto width = finiteNumber(board.width);
    const auto height = finiteNumber(board.height);
    if (!width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    // A size so small that the factor is no finite number scales nothing.
    const Scale factors { wStage / *width, hStage / *height };
    if (!std::isfinite(factors.width) || !std::isfinite(factors.height))
        return std::nullopt;
    return factors;
}

QString GalleryReadBack::galleryHost(const QString &galleryUrl)
{
    const qsizetype schemeEnd = galleryUrl.indexOf(u"://");
    return schemeEnd < 0 ? galleryUrl : galleryUrl.mid(schemeEnd + 3);
}

QString GalleryReadBack::pictureSource(
    const QString &source, const QString &galleryUrl, const QString &localeDir)
{
    const QString host = galleryHost(galleryUrl);
    const bool uploaded = !host.isEmpty() && source.contains(host);
    const bool catalogue = source.contains(u"ru/") || source.contains(u"en/");
    if ((uploaded || catalogue) && (isWebAddress(source) || isPlainRelativePath(source)))
        return source;
    return localeDir + u'/' + source;
}

QString GalleryReadBack::backgroundImage(const QString &bgimage, const QString &localeDir)
{
    if (bgimage.isEmpty())
        return QString();
    const QString path = bgimage.contains(u"icon") ? localeDir + u'/' + bgimage.mid(6) : bgimage;
    if (isWebAddress(path) || isPlainRelativePath(path))
        return path;
    return QString();
}

std::optional<GalleryReadBack::Board> GalleryReadBack::open(const QList<GalleryElement> &items,
    const Scale &scale, const QString &galleryUrl, const QString &localeDir)
{
    Board board;
    for (const GalleryElement &item : items) {
        // Voice records and anything else the server holds are not rebuilt.
        if (item.type != GalleryElement::textType && item.type != GalleryElement::pictureType)
            continue;
        const auto element = opened(item, scale, galleryUrl, localeDir);
        if (!element)
            return std::nullopt;
        board.depthCount = std::max(board.depthCount, element->depth);
        board.elements.append(*element);
    }
    return board;
}
