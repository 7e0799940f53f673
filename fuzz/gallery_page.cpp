// A page of boards from the gallery server: the page numbers stay within their bounds, a board picture
// is a web address, and a board opened from the page names no local file but the install folder's.
#include "platform/network/HttpClient.h"
#include "support/FuzzSupport.h"
#include "templates/gallery/GalleryReadBack.h"
#include "templates/gallery/GalleryReplies.h"

#include <QUrl>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = Fuzz::bytes(data, size);
    const auto page = GalleryReplies::readPage(body);
    if (!page)
        return 0;
    FUZZ_CHECK(body.size() <= HttpClient::TEXT_REPLY.maxBytes, QString::number(body.size()));
    FUZZ_CHECK(page->page >= 0 && page->page <= GalleryReplies::maxPages, QString::number(page->page));
    FUZZ_CHECK(page->pages >= 0 && page->pages <= GalleryReplies::maxPages, QString::number(page->pages));
    for (const GalleryBoard &board : page->boards) {
        if (!board.imgpath.isEmpty()) {
            const QUrl address(board.imgpath.trimmed());
            FUZZ_CHECK(
                (address.scheme() == u"http" || address.scheme() == u"https") && !address.host().isEmpty(),
                board.imgpath);
        }
        Fuzz::checkOutsideSource(GalleryReadBack::backgroundImage(board.bgimage, u"en"_s));
        if (const auto scale = GalleryReadBack::scale(board, 480, 800)) {
            FUZZ_CHECK(std::isfinite(scale->width) && scale->width > 0, board.width);
            FUZZ_CHECK(std::isfinite(scale->height) && scale->height > 0, board.height);
        }
    }
    return 0;
}
