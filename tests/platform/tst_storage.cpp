/*
 * Checks how saved files are addressed, how paths into the installed assets are made, and what
 * fresh identifiers look like. Each test gets its own temporary storage from init, and cleanup
 * drops it. Storage addresses are turned into paths and back, and a path that is refused gives an
 * empty result, not a corrected path.
 */
#include "platform/Storage.h"
#include "platform/StorageUrl.h"
#include "platform/UniqueId.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

class TestStorage final : public QObject
{
    Q_OBJECT

private slots:
    // Qt builds its standard data locations from the application name, so it is set before any
    // storage is made.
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
        QCOMPARE(StorageUrl::prefix().size(), 13);
        // The path follows the 13 characters of the prefix unchanged: the blank in "my voice.mp3"
        // stays a blank and does not become %20.
        QCOMPARE(url.mid(13), relative);
        QCOMPARE(StorageUrl::relativePath(url), relative);
        QCOMPARE(StorageUrl::toFilePath(url), Storage::storageDir() + u'/' + relative);
    }

    void ownSymbolNameStartsAfterTwentyThreeCharacters()
    {
        const QString url = StorageUrl::fromRelativePath(u"mysymbols/myABC.jpg"_s);
        // The prefix takes 13 characters and "mysymbols/" another 10, so cutting 23 leaves the
        // bare file name.
        QCOMPARE(url.mid(23), u"myABC.jpg"_s);
    }

    void pathsThatLeaveTheStorageAreRefused_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("parent") << StorageUrl::fromRelativePath(u"../secret.db"_s);
        // One folder down and two up ends outside the storage, although the path begins with a
        // folder inside it.
        QTest::newRow("parent inside") << StorageUrl::fromRelativePath(u"boards/../../secret.db"_s);
        QTest::newRow("absolute") << StorageUrl::fromRelativePath(u"/etc/passwd"_s);
        // Resolved, this path and the next two would stay inside the storage; they are refused for
        // their form alone.
        QTest::newRow("double slash") << StorageUrl::fromRelativePath(u"boards//x.jpg"_s);
        QTest::newRow("dot segment") << StorageUrl::fromRelativePath(u"./boards/x.jpg"_s);
        QTest::newRow("backslash") << StorageUrl::fromRelativePath(u"boards\\..\\x.jpg"_s);
        QTest::newRow("empty") << StorageUrl::prefix();
        QTest::newRow("not a storage url") << u"file:///etc/passwd"_s;
        QTest::newRow("install path") << u"en/bg/1.jpg"_s;
    }
    void pathsThatLeaveTheStorageAreRefused()
    {
        QFETCH(QString, url);
        QVERIFY(!StorageUrl::toFilePath(url));
        QVERIFY(!StorageUrl::relativePath(url));
    }

    void installPaths_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("expected");
        QTest::newRow("language folder") << u"en/bg/1.jpg"_s << u"en/bg/1.jpg"_s;
        // A single leading slash is dropped and the rest is taken from the install folder; two of
        // them are refused, as the row further down shows.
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
        // An empty expectation stands for a refusal, so there is no path to compare.
        if (expected.isEmpty()) {
            QVERIFY(!path);
            return;
        }
        QCOMPARE(path, Storage::installDir() + u'/' + expected);
    }

    void installFolderIsTheBuiltAssets()
    {
        // Canonical paths make one folder reached by two routes compare equal. They are empty for
        // a folder that does not exist, so the icon check after this also rules out two missing
        // folders that match.
        QCOMPARE(
            QDir(Storage::installDir()).canonicalPath(), QDir(TestSupport::builtAssets()).canonicalPath());
        QVERIFY(QFile::exists(*Storage::installPath(u"icons/_114.png"_s)));
    }

    void identifiersAreFreshAndSafeForTableNames()
    {
        QSet<QString> seen;
        // Without dashes, braces, quotes or blanks, an identifier can become part of a table name
        // and not break it up.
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
