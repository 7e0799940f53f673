// A board's element list from the gallery server, read back onto stages of three sizes: every
// rebuilt element has finite numbers, only texts and pictures are rebuilt, the highest depth is the
// board's depth count, and a picture names no local file but the install folder's.
#include "support/FuzzSupport.h"
#include "templates/gallery/GalleryElement.h"
#include "templates/gallery/GalleryReadBack.h"
#include "templates/gallery/GalleryReplies.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

bool finite(const GalleryReadBack::Element &element)
{
    return std::isfinite(element.x) && std::isfinite(element.y) && std::isfinite(element.width)
        && std::isfinite(element.height) && std::isfinite(element.rotation) && std::isfinite(element.depth)
        && std::isfinite(element.sizeValue);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto items = GalleryReplies::readElements(Fuzz::bytes(data, size));
    if (!items)
        return 0;
    const qsizetype rebuilt = std::count_if(items->cbegin(), items->cend(), [](const GalleryElement &item) {
        return item.type == GalleryElement::textType || item.type == GalleryElement::pictureType;
    });
    for (const GalleryReadBack::Scale scale : { GalleryReadBack::Scale { 1, 1 },
             GalleryReadBack::Scale { 0.5, 0.5 }, GalleryReadBack::Scale { 2.25, 1.5 } }) {
        const auto board = GalleryReadBack::open(*items, scale, u"http://127.0.0.1:8080"_s, u"en"_s);
        if (!board)
            continue;
        FUZZ_CHECK(board->elements.size() == rebuilt, QString::number(board->elements.size()));
        double highest = 0;
        for (const GalleryReadBack::Element &element : board->elements) {
            FUZZ_CHECK(finite(element), element.name);
            highest = std::max(highest, element.depth);
            if (element.kind == GalleryReadBack::Element::Kind::Picture)
                Fuzz::checkOutsideSource(element.source);
        }
        FUZZ_CHECK(board->depthCount == highest, QString::number(board->depthCount));
    }
    return 0;
}
