// The daily new-symbol service's reply: an offer is read only from a JSON object, and its picture,
// which the daily symbol screen loads as a web address only, never names a file of this device.
#include "editor/DailyCheck.h"
#include "platform/pictures/PictureLoader.h"
#include "support/FuzzSupport.h"

#include <QJsonDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = Fuzz::bytes(data, size);
    const auto offer = DailyCheck::readOffer(body);
    if (!offer)
        return 0;
    FUZZ_CHECK(QJsonDocument::fromJson(body).isObject(), QString::fromUtf8(body));
    const QString picture = PictureLoader::webAddressOnly(offer->image);
    FUZZ_CHECK(picture.isEmpty() || !PictureLoader::localFile(picture), offer->image);
    FUZZ_CHECK(picture.isEmpty() || picture == offer->image, offer->image);
    return 0;
}
