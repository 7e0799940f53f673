// Storage URLs and every path the app makes from a text: whatever the text, a path into the storage
// lies inside the storage once links are followed (the storage holds links that lead out, nowhere,
// up and to themselves), an own picture for upload lies inside its folder, and an install path lies
// inside the install folder.
#include "platform/pictures/PictureLoader.h"
#include "platform/sound/SoundPlayer.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"
#include "support/FuzzSupport.h"
#include "templates/gallery/GalleryPublishing.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void checkInside(const QString &root, const QString &text, const std::optional<QString> &path)
{
    if (path)
        FUZZ_CHECK(Fuzz::liesInside(root, *path), text + u" -> "_s + *path);
}

void checkText(const QString &text)
{
    const QString storage = Fuzz::storageDir();
    checkInside(storage, text, Storage::storagePath(text));
    checkInside(storage, text, StorageUrl::toFilePath(text));
    checkInside(Fuzz::installDir(), text, Storage::installPath(text));
    checkInside(storage + u"/mysymbols"_s, text, GalleryPublishing::ownSymbolFile(text));
    if (StorageUrl::isStorageUrl(text)) {
        checkInside(storage, text, PictureLoader::localFile(text));
        checkInside(storage, text, SoundPlayer::fileFor(text));
        if (const auto relative = StorageUrl::relativePath(text))
            FUZZ_CHECK(StorageUrl::fromRelativePath(*relative) == text, text);
    } else if (!PictureLoader::isWebAddress(text) && !text.startsWith(u"file:"_s, Qt::CaseInsensitive)) {
        // A path of the install folder, which the loader reads only from there.
        checkInside(Fuzz::installDir(), text, PictureLoader::localFile(text));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(Fuzz::bytes(data, size));
    checkText(text);
    checkText(StorageUrl::prefix() + text);
    return 0;
}
