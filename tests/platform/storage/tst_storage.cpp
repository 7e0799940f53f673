/*
 * Checks which paths the app accepts for its own files: storage URLs, symbolic links below the
 * storage folder, paths into the install folder, and the ids used in names. Every test runs on a
 * new TemporaryStorage made by init(), and the tests lay out files and links in it themselves. A
 * storage URL is built by fromRelativePath(), which takes bad paths as well; the refusal is
 * expected on the way back, where relativePath() and toFilePath() give an empty result. Several
 * tests read or replace XDG_DATA_HOME, since storageDir() follows it.
 */
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"
#include "platform/storage/UniqueId.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Creates the missing parent folders and an empty file, and empties a file that exists. A folder
// that could not be made shows as a failed open, so the one result covers both steps.
bool touch(const QString &file)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    return out.open(QIODevice::WriteOnly);
}

} // namespace

class TestStorage final : public QObject
{
    Q_OBJECT

private slots:
    // Set before the first init(), because the name becomes part of the storage path: a later test
    // expects the data home followed by /quentaro.
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    void init() { m_storage = std::make_unique<TestSupport::TemporaryStorage>(); }
    void cleanup() { m_storage.reset(); }

    void storageFollowsDataHome()
    {
        const QString folder = Storage::storageDir();
        QVERIFY(folder.startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
        QVERIFY(QDir(folder).exists());
    }

    void urlRoundTrip_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("board") << u"boards/0123ABCD.jpg"_s;
        QTest::newRow("own symbol") << u"mysymbols/my0123ABCD.png"_s;
        QTest::newRow("record") << u"records/myVoice231479.mp3"_s;
        QTest::newRow("blank in name") << u"records/my voice.mp3"_s;
    }
    void urlRoundTrip()
    {
        QFETCH(QString, relative);
        const QString url = StorageUrl::fromRelativePath(relative);
        // The length of the prefix is pinned because code may cut it off by count: mid(13) must
        // leave exactly the relative path.
        QCOMPARE(StorageUrl::prefix().size(), 13);
        QCOMPARE(url.mid(13), relative);
        QCOMPARE(StorageUrl::relativePath(url), relative);
        QCOMPARE(StorageUrl::toFilePath(url), Storage::storageDir() + u'/' + relative);
    }

    // 13 characters of prefix and 10 of "mysymbols/" make 23, so mid(23) is the bare file name.
    void ownSymbolNameStartsAfterTwentyThreeCharacters()
    {
        const QString url = StorageUrl::fromRelativePath(u"mysymbols/myABC.jpg"_s);
        QCOMPARE(url.mid(23), u"myABC.jpg"_s);
    }

    void pathsThatLeaveTheStorageAreRefused_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("parent") << StorageUrl::fromRelativePath(u"../secret.db"_s);
        // One step up only cancels "boards"; the second leaves the storage. A check of the
        // beginning of the path alone would let this pass.
        QTest::newRow("parent inside") << StorageUrl::fromRelativePath(u"boards/../../secret.db"_s);
        QTest::newRow("absolute") << StorageUrl::fromRelativePath(u"/etc/passwd"_s);
        // This row and the next would stay inside the storage once tidied up. They are refused all
        // the same: a path must already be in its plain form.
        QTest::newRow("double slash") << StorageUrl::fromRelativePath(u"boards//x.jpg"_s);
        QTest::newRow("dot segment") << StorageUrl::fromRelativePath(u"./boards/x.jpg"_s);
        QTest::newRow("backslash") << StorageUrl::fromRelativePath(u"boards\\..\\x.jpg"_s);
        // The prefix with nothing after it would name the storage folder itself, not a file in it.
        QTest::newRow("empty") << StorageUrl::prefix();
        QTest::newRow("not a storage url") << u"file:///etc/passwd"_s;
        QTest::newRow("install path") << u"en/bg/1.jpg"_s;
    }
    void pathsThatLeaveTheStorageAreRefused()
    {
        QFETCH(QString, url);
        // Both ways back must refuse, so that a caller who takes just the relative path gets no
        // unchecked one.
        QVERIFY(!StorageUrl::toFilePath(url));
        QVERIFY(!StorageUrl::relativePath(url));
    }

    // A symbolic link in the storage may lead anywhere: a path counts as inside the storage only
    // when it stays inside with every link on the way followed. Targets are written with {out} for
    // a folder outside the storage and {storage} for the storage itself.
    void linksThatLeadOutOfTheStorageAreRefused_data()
    {
        // A link is written as "name>target", with the name relative to the storage. The
        // placeholders are needed because these rows are built before the test makes its outside
        // folder.
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("inside");
        QTest::newRow("file linked out")
            << QStringList { u"boards/evil.jpg>{out}/secret.jpg"_s } << u"boards/evil.jpg"_s << false;
        QTest::newRow("folder linked out")
            << QStringList { u"mysymbols>{out}"_s } << u"mysymbols/secret.jpg"_s << false;
        // The file does not exist yet, so there is nothing to resolve but its folder; writing it
        // would still land outside.
        QTest::newRow("new file in a folder linked out")
            << QStringList { u"mysymbols>{out}"_s } << u"mysymbols/myNew.png"_s << false;
        // a.jpg points to b.jpg, which is inside; only the second link leads out. Following a
        // single link would accept it.
        QTest::newRow("chain out") << QStringList { u"boards/b.jpg>{out}/secret.jpg"_s,
            u"boards/a.jpg>{storage}/boards/b.jpg"_s }
                                   << u"boards/a.jpg"_s << false;
        QTest::newRow("chain of folders out")
            << QStringList { u"records/deep>{out}"_s, u"boards/up>{storage}/records/deep"_s }
            << u"boards/up/secret.jpg"_s << false;
        // Relative to the boards folder, so the first ".." reaches the storage and the second the
        // folder above it.
        QTest::newRow("relative link up")
            << QStringList { u"boards/up.jpg>../../secret.jpg"_s } << u"boards/up.jpg"_s << false;
        // The target is missing, so a canonical path comes back empty. It must be refused by where
        // the link points, since writing through it would create the file outside.
        QTest::newRow("dangling link out")
            << QStringList { u"boards/gone.jpg>{out}/missing.jpg"_s } << u"boards/gone.jpg"_s << false;
        QTest::newRow("chain inside") << QStringList { u"boards/b.jpg>{storage}/records/real.mp3"_s,
            u"boards/a.jpg>{storage}/boards/b.jpg"_s }
                                      << u"boards/a.jpg"_s << true;
        QTest::newRow("folder linked inside")
            << QStringList { u"mysymbols>{storage}/records"_s } << u"mysymbols/real.mp3"_s << true;
        QTest::newRow("plain file") << QStringList() << u"records/real.mp3"_s << true;
        QTest::newRow("new file") << QStringList() << u"boards/new.jpg"_s << true;
    }
    void linksThatLeadOutOfTheStorageAreRefused()
    {
        QFETCH(QStringList, links);
        QFETCH(QString, relative);
        QFETCH(bool, inside);
        QTemporaryDir outside;
        QVERIFY(touch(outside.filePath(u"secret.jpg"_s)));
        // The outside folder sits where "../../secret.jpg" from the boards folder leads, too.
        const QString storage = Storage::storageDir();
        QVERIFY(touch(storage + u"/../secret.jpg"_s));
        // "mysymbols" is not made here: some rows create a link of that name, and QFile::link
        // fails when the name is taken.
        QVERIFY(QDir().mkpath(storage + u"/boards"_s));
        QVERIFY(touch(storage + u"/records/real.mp3"_s));
        for (const QString &link : links) {
            const QStringList parts = link.split(u'>');
            QString target = parts.at(1);
            // A target without a placeholder, such as "../../secret.jpg", stays relative and is
            // resolved from the folder of the link.
            target.replace(u"{out}"_s, outside.path()).replace(u"{storage}"_s, storage);
            QVERIFY2(QFile::link(target, storage + u'/' + parts.at(0)), qPrintable(link));
        }

        const auto path = Storage::storagePath(relative);
        const auto fromUrl = StorageUrl::toFilePath(StorageUrl::fromRelativePath(relative));
        if (!inside) {
            QVERIFY(!path);
            QVERIFY(!fromUrl);
            return;
        }
        // The accepted path keeps the spelling asked for: "mysymbols/real.mp3" comes back below
        // mysymbols, although the link leads to records. Links are followed for the check, not for
        // the result.
        QCOMPARE(path, storage + u'/' + relative);
        QCOMPARE(fromUrl, path);
    }

    // The storage itself may be reached through a link (a data folder on another disk).
    void aStorageReachedThroughALinkStillHoldsItsFiles()
    {
        QTemporaryDir elsewhere;
        const QString linkedHome = elsewhere.filePath(u"home"_s);
        QVERIFY(QFile::link(qEnvironmentVariable("XDG_DATA_HOME"), linkedHome));
        const QByteArray previous = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(linkedHome));
        // Declared after the temporary folder, so the variable is put back before the link it
        // names is deleted.
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", previous); });
        QVERIFY(touch(Storage::storageDir() + u"/boards/x.jpg"_s));
        // The storage folder must be resolved as well as the file. With only the file resolved, it
        // would seem to lie outside the link-spelled folder and be refused.
        QCOMPARE(StorageUrl::toFilePath(StorageUrl::fromRelativePath(u"boards/x.jpg"_s)),
            linkedHome + u"/quentaro/boards/x.jpg"_s);
    }

    void installPaths_data()
    {
        QTest::addColumn<QString>("relative");
        // An empty expected path stands for a refusal. One leading slash is dropped, as in
        // "/icons/_114.png"; two are refused.
        QTest::addColumn<QString>("expected");
        QTest::newRow("language folder") << u"en/bg/1.jpg"_s << u"en/bg/1.jpg"_s;
        QTest::newRow("leading slash") << u"/icons/_114.png"_s << u"icons/_114.png"_s;
        QTest::newRow("parent") << u"en/../../x"_s << QString();
        QTest::newRow("two leading slashes") << u"//etc/passwd"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void installPaths()
    {
        QFETCH(QString, relative);
        QFETCH(QString, expected);
        const auto path = Storage::installPath(relative);
        if (expected.isEmpty()) {
            QVERIFY(!path);
            return;
        }
        QCOMPARE(path, Storage::installDir() + u'/' + expected);
    }

    void installFolderIsTheBuiltAssets()
    {
        // Canonical paths, as the two sides may spell one folder differently. Two missing folders
        // would both give an empty path and compare equal, which the file check below rules out.
        QCOMPARE(
            QDir(Storage::installDir()).canonicalPath(), QDir(TestSupport::builtAssets()).canonicalPath());
        QVERIFY(QFile::exists(*Storage::installPath(u"icons/_114.png"_s)));
    }

    void identifiersAreFreshAndSafeForTableNames()
    {
        QSet<QString> seen;
        // Exactly 32 upper-case hex digits: no braces, hyphens or quotes that would need escaping
        // inside a table name.
        const QRegularExpression form(u"^[0-9A-F]{32}$"_s);
        for (int i = 0; i < 1000; ++i) {
            const QString id = UniqueId::fresh();
            QVERIFY2(form.match(id).hasMatch(), qPrintable(id));
            QVERIFY(!seen.contains(id));
            seen.insert(id);
        }
    }

private:
    std::unique_ptr<TestSupport::TemporaryStorage> m_storage;
};

QTEST_GUILESS_MAIN(TestStorage)
#include "tst_storage.moc"
