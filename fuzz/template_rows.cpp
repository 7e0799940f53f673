// A template's rows as the store reads them back from its database, made into the element records the
// editor builds a board from, for an own template and for a ready one on stages of several sizes:
// every number the editor takes is one the store could have written (a finite number within the
// range of a stored whole number, scaled for a ready template), a picture loads from the web, the
// storage or the install folder and from nowhere else, and a voice record stays in the storage.
#include "platform/pictures/PictureLoader.h"
#include "platform/sound/SoundPlayer.h"
#include "platform/storage/AsyncConnection.h"
#include "platform/storage/StorageUrl.h"
#include "shell/ElementDescriptor.h"
#include "shell/TextStyleRecord.h"
#include "support/FuzzSupport.h"
#include "support/TemplateRowsInput.h"
#include "templates/store/TemplateStore.h"
#include "templates/store/TemplateTable.h"

#include <QEventLoop>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString table = u"fuzzT1"_s;

struct Database
{
    AsyncConnection connection;
    TemplateStore store { connection };
};

Database &database()
{
    static Database *opened = [] {
        auto *made = new Database;
        made->connection.open(Fuzz::storageDir() + u"/templates.db"_s);
        // A database of this run only: no statement waits for the disk.
        made->connection.execute(u"PRAGMA journal_mode = MEMORY"_s);
        made->connection.execute(u"PRAGMA synchronous = OFF"_s);
        made->connection.execute(*TemplateTable::createStatement(table));
        return made;
    }();
    return *opened;
}

// The rows of the template's table once written and read back by the store.
QList<QVariantMap> storedAndReadBack(const QList<QVariantList> &rows)
{
    Database &db = database();
    db.connection.execute(*TemplateTable::deleteRowsStatement(table));
    for (const QVariantList &row : rows)
        db.connection.execute(*TemplateTable::insertStatement(table), row);
    QEventLoop loop;
    std::optional<QList<QVariantMap>> read;
    db.store.readElements(table, &loop, [&](const std::optional<QList<QVariantMap>> &rows) {
        read = rows;
        loop.quit();
    });
    loop.exec();
    FUZZ_CHECK(read.has_value(), u"the rows are read back"_s);
    return *read;
}

void checkNumber(const QVariantMap &descriptor, const QString &key, double factor)
{
    if (!descriptor.contains(key))
        return;
    const double number = descriptor.value(key).toDouble();
    const double bound = -double(std::numeric_limits<qint32>::min()) * factor;
    FUZZ_CHECK(std::isfinite(number) && std::abs(number) <= bound,
        key + u" = "_s + descriptor.value(key).toString());
}

void checkDescriptor(const QVariantMap &descriptor, double factor)
{
    using Keys = ElementDescriptor;
    for (const QString &key :
        { Keys::xKey, Keys::yKey, Keys::widthKey, Keys::heightKey, TextStyleRecord::sizeKey })
        checkNumber(descriptor, key, factor);
    // A turn, a depth and an effect's colour and strength are not scaled.
    for (const QString &key : { Keys::rotationKey, Keys::depthKey, TextStyleRecord::effectColorKey,
             TextStyleRecord::effectSizeKey })
        checkNumber(descriptor, key, 1);

    if (descriptor.contains(Keys::sourceKey)) {
        const QString source = descriptor.value(Keys::sourceKey).toString();
        if (const auto file = PictureLoader::localFile(source)) {
            FUZZ_CHECK(
                Fuzz::liesInside(Fuzz::storageDir(), *file) || Fuzz::liesInside(Fuzz::installDir(), *file),
                source + u" -> "_s + *file);
        }
    }
    if (descriptor.contains(Keys::soundPathKey)) {
        const QString sound = descriptor.value(Keys::soundPathKey).toString();
        if (StorageUrl::isStorageUrl(sound)) {
            if (const auto file = SoundPlayer::fileFor(sound))
                FUZZ_CHECK(Fuzz::liesInside(Fuzz::storageDir(), *file), sound + u" -> "_s + *file);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto input
        = TemplateRowsInput::decode(Fuzz::bytes(data, size), int(TemplateElementRow::columns().size()));
    const QList<QVariantMap> stored = storedAndReadBack(input.rows);
    FUZZ_CHECK(stored.size() == input.rows.size(), QString::number(stored.size()));
    const auto stage = TemplateRowsInput::stageScales[input.stage];
    const TemplateElementRow::Scale scale { stage.width, stage.height };
    for (const QVariantMap &row : stored) {
        if (input.ready)
            checkDescriptor(TemplateElementRow::readyDescriptor(row, scale, u"en"_s),
                std::max(scale.width, scale.height));
        else
            checkDescriptor(TemplateElementRow::ownDescriptor(row), 1);
    }
    return 0;
}
