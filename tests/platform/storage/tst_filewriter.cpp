/*
 * Writes pictures and copies onto a 64 KiB tmpfs to check that a file arrives whole or leaves no
 * trace, and that a failed write keeps the file that was there. init() gives each test, and each
 * data row, a new temporary folder and, as root, a new small disk inside it, so no test sees what
 * another one left. Tests that need the full disk start with SMALL_DISK and are skipped without
 * root; failuresThatAreNotAboutSpace() needs only the temporary folder and runs either way. The
 * gallery test reaches the same writer through DeviceServices, whose work runs on the global
 * thread pool, so it waits for the pool before it looks at the folder.
 */
#include "platform/device/DeviceServices.h"
#include "platform/storage/FileWriter.h"
#include "support/TmpfsMount.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <future>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// 65536 bytes. The tests count a picture as fitting when it stays under half of that, 32768 bytes,
// which leaves a margin for what the file system needs beside the data.
constexpr qint64 smallDisk = 64 * 1024;

// A JPEG of pixelsPerSide squared noise: noise barely compresses, so its size is foreseeable.
QImage noise(int pixelsPerSide)
{
    // RGB32 keeps a pixel in one 32-bit QRgb, which is what makes the cast of scanLine() below
    // valid.
    QImage picture(pixelsPerSide, pixelsPerSide, QImage::Format_RGB32);
    // The fixed seed gives the same picture on every call and every run, so a size that fits once
    // fits again.
    QRandomGenerator random(7);
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        // Format_RGB32 expects its unused top byte to be 0xff, hence the mask over the random
        // bits.
        for (int x = 0; x < picture.width(); ++x)
            line[x] = random.generate() | 0xff000000;
    }
    return picture;
}

// Encodes in memory, so that a test knows the length and the exact bytes before anything touches
// the small disk.
QByteArray jpeg(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 90);
    return bytes;
}

// A file that cannot be opened gives the same empty array as an empty file; callers compare with
// the bytes of an encoded picture, so neither passes for a match.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden and System entries are listed too, so that a temporary file left beside the target shows
// up. QDir sorts by name, which the expected lists rely on, and a folder that does not exist gives
// an empty list.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

// The small tmpfs of this test as folder, or a skip when this process may not mount one.
#define SMALL_DISK(folder)                                                                                   \
    if (!m_disk)                                                                                             \
        QSKIP("mounting a small file system needs root (CI runs the tests as root)");                        \
    QVERIFY2(m_disk->isMounted(), qPrintable(m_disk->errorString()));                                        \
    const QString folder = m_disk->path()

class TestFileWriter final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // m_disk stays null here, and SMALL_DISK takes that as the sign to skip.
        if (!TmpfsMount::runningAsRoot())
            return;
        m_disk = std::make_unique<TmpfsMount>(m_dir->filePath(u"disk"_s), smallDisk);
    }
    void cleanup()
    {
        // The disk is mounted inside the temporary folder, so it has to go before the folder is
        // deleted.
        m_disk.reset();
        m_dir.reset();
    }

    void aPictureIsWrittenWholeOrNotAtAll_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("fits");
        QTest::newRow("bigger than the free space") << 300 << false;
        QTest::newRow("fits") << 40 << true;
    }
    void aPictureIsWrittenWholeOrNotAtAll()
    {
        QFETCH(int, side);
        QFETCH(bool, fits);
        // A macro rather than a helper function: QSKIP and QVERIFY2 return from the function they
        // stand in, so they must expand in the test itself.
        SMALL_DISK(folder);
        const QByteArray bytes = jpeg(noise(side));
        // Checks the premise first: 300 pixels a side must encode to at least 32768 bytes and 40
        // to fewer, or the row would not test what its name says.
        QCOMPARE(bytes.size() < smallDisk / 2, fits);
        const QString target = folder + u"/board.jpg"_s;
        QString error;
        QCOMPARE(FileWriter::writeFile(target, bytes, &error), fits);
        if (!fits) {
            // The system's own reason has to reach the caller, not just a false result.
            QVERIFY(error.contains(u"No space left"_s));
            QCOMPARE(filesIn(folder), QStringList());
            return;
        }
        QVERIFY(error.isEmpty());
        QCOMPARE(filesIn(folder), QStringList { u"board.jpg"_s });
        QCOMPARE(contentOf(target), bytes);
        QCOMPARE(QImageReader(target).read().size(), QSize(side, side));
    }

    // The second write aims at the name of the first. A writer that emptied the target before it
    // knew the new data fits would lose the earlier picture here.
    void aFailedWriteKeepsTheEarlierFile()
    {
        SMALL_DISK(folder);
        const QString target = folder + u"/board.jpg"_s;
        const QByteArray earlier = jpeg(noise(40));
        QVERIFY(FileWriter::writeFile(target, earlier));
        QVERIFY(!FileWriter::writePicture(target, noise(300), "JPEG", 90));
        QCOMPARE(contentOf(target), earlier);
        QCOMPARE(filesIn(folder), QStringList { u"board.jpg"_s });
    }

    void aCopyIsWholeOrNotAtAll_data() { aPictureIsWrittenWholeOrNotAtAll_data(); }
    void aCopyIsWholeOrNotAtAll()
    {
        QFETCH(int, side);
        QFETCH(bool, fits);
        SMALL_DISK(folder);
        // The source lies outside the small disk, so even the big one can be written whole and
        // only the copy meets the limit.
        const QString source = m_dir->filePath(u"shipped.db"_s);
        const QByteArray bytes = jpeg(noise(side));
        QVERIFY(FileWriter::writeFile(source, bytes));
        QCOMPARE(FileWriter::copyFile(source, folder + u"/main.db"_s), fits);
        QCOMPARE(filesIn(folder), fits ? QStringList { u"main.db"_s } : QStringList());
        if (fits)
            QCOMPARE(contentOf(folder + u"/main.db"_s), bytes);
    }

    // Three causes in turn: a parent folder that does not exist, a source that does not exist, and
    // a null image that cannot be encoded. The last two must not leave an empty target behind.
    void failuresThatAreNotAboutSpace()
    {
        QString error;
        QVERIFY(!FileWriter::writeFile(m_dir->filePath(u"no/such/folder/x.jpg"_s), "x", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!FileWriter::copyFile(m_dir->filePath(u"missing.db"_s), m_dir->filePath(u"x.db"_s), &error));
        QVERIFY(!QFile::exists(m_dir->filePath(u"x.db"_s)));
        QVERIFY(!FileWriter::writePicture(m_dir->filePath(u"x.jpg"_s), QImage(), "JPEG", 85, &error));
        QVERIFY(!QFile::exists(m_dir->filePath(u"x.jpg"_s)));
    }

    // The copy for the desktop's Pictures folder goes through the same writer.
    void theGalleryCopyOnAFullDiskLeavesNoPicture()
    {
        SMALL_DISK(folder);
        const QString config = m_dir->filePath(u"config"_s);
        QVERIFY(QDir().mkpath(config));
        // Qt looks up the Pictures folder in this file below XDG_CONFIG_HOME, so the entry moves
        // the gallery onto the small disk. It must be written and the variable set before
        // galleryFolder() is asked.
        QFile dirs(config + u"/user-dirs.dirs"_s);
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_PICTURES_DIR=\"" + QFile::encodeName(folder) + "\"\n");
        dirs.close();
        // Kept apart from the value, so that a variable that was unset is unset again instead of
        // left empty.
        const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        // A guard, because a failing QVERIFY returns early and the changed variable would leak
        // into later tests.
        const auto restore = qScopeGuard([&] {
            if (hadConfig)
                qputenv("XDG_CONFIG_HOME", previousConfig);
            else
                qunsetenv("XDG_CONFIG_HOME");
        });
        const QString gallery = DeviceServices::galleryFolder();
        QCOMPARE(gallery, folder + u"/Quentaro"_s);

        DeviceServices device;
        QVERIFY(device.canAddToGallery());
        // One after the other, so that the first never takes the room the second needs.
        device.addToGallery(noise(300), u"big.jpg"_s);
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        QCOMPARE(filesIn(gallery), QStringList());
        device.addToGallery(noise(40), u"small.jpg"_s);
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        QCOMPARE(filesIn(gallery), QStringList { u"small.jpg"_s });
        QCOMPARE(QImageReader(gallery + u"/small.jpg"_s).read().size(), QSize(40, 40));

        // A picture encoded already is written as it is, and one that does not fit leaves nothing.
        const QByteArray big = jpeg(noise(300));
        const QByteArray small = jpeg(noise(30));
        device.addToGallery(QImage(), u"big-copy.jpg"_s, big);
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        QCOMPARE(filesIn(gallery), QStringList { u"small.jpg"_s });
        device.addToGallery(QImage(), u"small-copy.jpg"_s, small);
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        QCOMPARE(filesIn(gallery), (QStringList { u"small-copy.jpg"_s, u"small.jpg"_s }));
        QCOMPARE(contentOf(gallery + u"/small-copy.jpg"_s), small);

        // A copy is written while its caller decides, and stays only when it is told to.
        for (const bool stays : { false, true }) {
            std::promise<bool> kept;
            const QString name = stays ? u"kept.jpg"_s : u"dropped.jpg"_s;
            device.addToGallery(QImage(), name, small, kept.get_future().share());
            // Gives the worker time to get going, so that the check below looks while the copy is
            // waiting for its answer.
            QTest::qWait(20);
            QVERIFY(!filesIn(gallery).contains(name));
            kept.set_value(stays);
            QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
            QCOMPARE(filesIn(gallery).contains(name), stays);
        }
        // A caller that never says leaves nothing either.
        {
            // The promise dies at the end of this block without a value, which ends the wait on
            // its future with a broken-promise error. Were it still alive at waitForDone(), the
            // worker could wait for it until the timeout.
            std::promise<bool> forgotten;
            device.addToGallery(QImage(), u"forgotten.jpg"_s, small, forgotten.get_future().share());
        }
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        QCOMPARE(filesIn(gallery), (QStringList { u"kept.jpg"_s, u"small-copy.jpg"_s, u"small.jpg"_s }));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Null when the process is not root. Declared after m_dir, so it is also destroyed first when
    // cleanup() has not run.
    std::unique_ptr<TmpfsMount> m_disk;
};

QTEST_GUILESS_MAIN(TestFileWriter)
#include "tst_filewriter.moc"
