// Picture decoding through the app's loader, as a web reply and as a file whose name promises a PNG
// or a JPEG: a picture comes out whole or not at all, within the loader's bound on pixels, and no
// decoding allocates more than the target's limit (which stops one that would).
#include "platform/pictures/PictureLoader.h"
#include "support/FuzzSupport.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

using namespace Qt::Literals::StringLiterals;

namespace {

void checkDecoded(const QImage &picture, const QString &how)
{
    if (picture.isNull())
        return;
    const QString size = u"%1: %2 x %3"_s.arg(how).arg(picture.width()).arg(picture.height());
    FUZZ_CHECK(picture.width() > 0 && picture.height() > 0, size);
    FUZZ_CHECK(qint64(picture.width()) * picture.height() <= PictureLoader::maxPixels, size);
    FUZZ_CHECK(picture.sizeInBytes() <= qsizetype(QImageReader::allocationLimit()) * 1024 * 1024, size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    checkDecoded(PictureLoader::decodeData(bytes), u"reply"_s);

    const QString file = Fuzz::storageDir() + (size % 2 ? u"/picture.jpg"_s : u"/picture.png"_s);
    {
        QFile written(file);
        if (!written.open(QIODevice::WriteOnly) || written.write(bytes) != bytes.size())
            Fuzz::fail("the picture file is written", file);
    }
    checkDecoded(PictureLoader::decodeFile(file), file);
    QFile::remove(file);
    return 0;
}
