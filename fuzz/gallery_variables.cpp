// The gallery server's lists of variables and the publication steps read from them: names are plain
// words, an own picture goes up to the gallery's own host whatever folder the server names, and every
// address the app keeps is a web address.
#include "support/FuzzSupport.h"
#include "templates/gallery/GalleryPublishing.h"
#include "templates/gallery/GalleryReplies.h"
#include "templates/gallery/GalleryRequest.h"

#include <QRegularExpression>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString galleryUrl = u"http://127.0.0.1:8080"_s;

bool isWebAddressWithHost(const QUrl &address)
{
    return (address.scheme() == u"http" || address.scheme() == u"https") && !address.host().isEmpty();
}

bool isOnTheGallery(const QUrl &address)
{
    return address.scheme() == u"http" && address.host() == u"127.0.0.1" && address.port() == 8080
        && address.userInfo().isEmpty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = Fuzz::bytes(data, size);
    if (const auto variables = GalleryReplies::readVariables(body)) {
        static const QRegularExpression plainName(u"^[A-Za-z0-9_.\\-\\[\\]]+$"_s);
        FUZZ_CHECK(body.size() <= GalleryReplies::variablesLimit, QString::number(body.size()));
        FUZZ_CHECK(!variables->isEmpty(), QString::fromUtf8(body));
        for (auto name = variables->keyBegin(); name != variables->keyEnd(); ++name)
            FUZZ_CHECK(plainName.match(*name).hasMatch(), *name);
    }
    if (const auto folder = GalleryReplies::readServerCheck(body)) {
        const QUrl upload
            = GalleryRequest::uploadSymbol(*folder, u"myA.png"_s, "png", u"0.5"_s).url(galleryUrl);
        FUZZ_CHECK(isOnTheGallery(upload), upload.toString());
        FUZZ_CHECK(upload.path() == u"/savesymbol.php", upload.toString());
        const QUrl uploaded(GalleryPublishing::uploadedAddress(galleryUrl, *folder, u"myA.png"_s));
        FUZZ_CHECK(isOnTheGallery(uploaded), uploaded.toString());
    }
    if (const auto picture = GalleryReplies::readBoardPicture(body))
        FUZZ_CHECK(isWebAddressWithHost(QUrl(*picture)), *picture);
    if (const auto post = GalleryReplies::readPost(body))
        FUZZ_CHECK(post->isEmpty() || isWebAddressWithHost(*post), post->toString());
    return 0;
}
