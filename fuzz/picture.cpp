// Picture decoding through the app's loader, with and without the EXIF orientation: a picture comes
// out whole or not at all, and no picture takes more memory than Qt's limit for one decoded picture
// (the fuzzer's allocation limit stops one that would).
#include "platform/pictures/PictureLoader.h"
#include "support/FuzzSupport.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

using namespace Qt::Literals::StringLiterals;

namespace {

void checkDecoded(const QByteArray &bytes, bool applyOrientation)
{
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    const QImage picture = PictureLoader::decode(&device, applyOrientation);
    if (picture.isNull())
        return;
    const QString size = u"%1 x %2"_s.arg(picture.width()).arg(picture.height());
    FUZZ_CHECK(picture.width() > 0 && picture.height() > 0, size);
    FUZZ_CHECK(picture.sizeInBytes() <= qsizetype(QImageReader::allocationLimit()) * 1024 * 1024, size);
    FUZZ_CHECK(picture.constBits() != nullptr, size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    checkDecoded(bytes, true);
    checkDecoded(bytes, false);
    return 0;
}
