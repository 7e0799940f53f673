/*
 * Checks how Settings turns an ini file into values. Most tests write a small quentaro.ini into a
 * temporary folder, construct Settings from its path and compare the public fields. A setting that
 * is absent or refused must leave its default in place without affecting the others. The large
 * table pairs each value with the expected result and with whether a warning must appear, since a
 * refused value and an accepted one can give the same result.
 */
#include "platform/device/Settings.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Writes content as quentaro.ini in dir; the file's path, or an empty text when it could not be.
QString writeIni(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString file = dir.filePath(u"quentaro.ini"_s);
    QFile ini(file);
    // A short write counts as a failure as well, so a test does not go on with half a file. The
    // QFile closes when the function returns, which flushes the content before the caller reads
    // it.
    if (!ini.open(QIODevice::WriteOnly) || ini.write(content) != content.size())
        return QString();
    return file;
}

} // namespace

class TestSettings final : public QObject
{
    Q_OBJECT

private slots:
    void defaultsWithoutAFile()
    {
        const Settings settings(u"/nonexistent/quentaro.ini"_s);
        QCOMPARE(settings.os, u"android"_s);
        QCOMPARE(settings.localeDir, u"en"_s);
        QCOMPARE(settings.store, u"google"_s);
        QCOMPARE(settings.splashMinimumMs, 2000);
        QCOMPARE(settings.screenSize, QSize(1024, 768));
        // The two ad addresses end in a slash, while the assets and gallery addresses do not.
        // Whoever joins a path to them has to keep to this.
        QVERIFY(settings.adXmlUrl.endsWith(u"/xml/"_s));
        QVERIFY(settings.adImageUrl.endsWith(u"/xml/icons/"_s));
        QVERIFY(!settings.assetsUrl.endsWith(u'/'));
        QVERIFY(settings.galleryUrl.startsWith(u"http://"_s) && !settings.galleryUrl.endsWith(u'/'));
    }

    void fileOverridesWhatItNames()
    {
        QTemporaryDir dir;
        const QString file = writeIni(dir,
            "[edition]\nos=ios\nstore=apple\n"
            "[services]\ngallery_url=http://127.0.0.1:8080\n"
            "[store_pages]\napple_ru=https://example.com/ru\n"
            "[startup]\nsplash_minimum_ms=0\n"
            "[screen]\nwidth=800\nheight=480\ndensity=320\n");
        QVERIFY(!file.isEmpty());

        const Settings settings(file);
        QCOMPARE(settings.os, u"ios"_s);
        QCOMPARE(settings.store, u"apple"_s);
        QCOMPARE(settings.localeDir, u"en"_s);
        QCOMPARE(settings.galleryUrl, u"http://127.0.0.1:8080"_s);
        QCOMPARE(settings.secondAppPages.appleRu, u"https://example.com/ru"_s);
        // The file names the Russian page but not the English one, so the neighbouring entry has
        // to keep its default.
        QCOMPARE(settings.secondAppPages.appleEn, Settings().secondAppPages.appleEn);
        // Zero is a valid setting here and must not be mistaken for an absent one, which would
        // give 2000.
        QCOMPARE(settings.splashMinimumMs, 0);
        QCOMPARE(settings.screenSize, QSize(800, 480));
        QCOMPARE(settings.screenDensity, 320.0);
    }

    void malformedNumbersKeepTheDefaults()
    {
        QTemporaryDir dir;
        // Covers a word where a number belongs, and a number out of range: width=0 can be parsed
        // but is still refused.
        const QString file
            = writeIni(dir, "[startup]\nsplash_minimum_ms=soon\n[screen]\nwidth=0\nheight=wide\n");
        QVERIFY(!file.isEmpty());
        const Settings settings(file);
        QCOMPARE(settings.splashMinimumMs, 2000);
        QCOMPARE(settings.screenSize, QSize(1024, 768));
    }

    // Each setting is kept within its bounds: a value out of them, or of the wrong form, is refused
    // with a warning on stderr and the default stands.
    void valuesAreKeptWithinTheirBounds_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<bool>("refused");
        // Taking expected as a QVariant lets whole numbers, fractions and texts share one column.
        const auto row = [](const char *name, const QString &group, const QString &key, const QString &value,
                             const QVariant &expected, bool refused) {
            QTest::newRow(name) << group << key << value << expected << refused;
        };
        const QString startup = u"startup"_s;
        const QString splash = u"splash_minimum_ms"_s;
        row("splash none", startup, splash, u"0"_s, 0, false);
        // The limits themselves are allowed: 10000 is accepted, while 10001 falls back to 2000 and
        // is not cut down to 10000.
        row("splash longest", startup, splash, u"10000"_s, 10000, false);
        row("splash too long", startup, splash, u"10001"_s, 2000, true);
        row("splash past 32 bits", startup, splash, u"99999999999"_s, 2000, true);
        row("splash negative", startup, splash, u"-1"_s, 2000, true);
        row("splash fraction", startup, splash, u"1.5"_s, 2000, true);
        row("splash word", startup, splash, u"soon"_s, 2000, true);

        const QString screen = u"screen"_s;
        row("width smallest", screen, u"width"_s, u"240"_s, 240, false);
        row("width largest", screen, u"width"_s, u"4096"_s, 4096, false);
        row("width too small", screen, u"width"_s, u"239"_s, 1024, true);
        row("width zero", screen, u"width"_s, u"0"_s, 1024, true);
        row("width too large", screen, u"width"_s, u"100000"_s, 1024, true);
        // 4294968320 is 2^32 + 1024, so cutting it to 32 bits would give 1024, a width within the
        // bounds and also the default. The comparison of values could not tell the two cases
        // apart; the expected warning does.
        row("width past 32 bits", screen, u"width"_s, u"4294968320"_s, 1024, true);
        row("height smallest", screen, u"height"_s, u"240"_s, 240, false);
        row("height largest", screen, u"height"_s, u"4096"_s, 4096, false);
        row("height too large", screen, u"height"_s, u"100000"_s, 768, true);
        row("height word", screen, u"height"_s, u"tall"_s, 768, true);
        // Zero is accepted although the range proper runs from 50 to 1000. It is also the default,
        // so this row differs from the refused ones only in that no warning may appear.
        row("density of the real screen", screen, u"density"_s, u"0"_s, 0.0, false);
        row("density low", screen, u"density"_s, u"50"_s, 50.0, false);
        row("density high", screen, u"density"_s, u"1000"_s, 1000.0, false);
        row("density too low", screen, u"density"_s, u"49"_s, 0.0, true);
        row("density too high", screen, u"density"_s, u"1e9"_s, 0.0, true);
        row("density negative", screen, u"density"_s, u"-96"_s, 0.0, true);
        // Comparisons with NaN are false, so a test for "below the lowest or above the highest"
        // would let it pass. It has to be refused in some other way.
        row("density not a number", screen, u"density"_s, u"nan"_s, 0.0, true);
        row("density endless", screen, u"density"_s, u"inf"_s, 0.0, true);

        const QString edition = u"edition"_s;
        row("os ios", edition, u"os"_s, u"ios"_s, u"ios"_s, false);
        row("os unknown", edition, u"os"_s, u"windows"_s, u"android"_s, true);
        row("store amazon", edition, u"store"_s, u"amazon"_s, u"amazon"_s, false);
        row("store unknown", edition, u"store"_s, u"steam"_s, u"google"_s, true);
        row("locale ru", edition, u"locale"_s, u"ru"_s, u"ru"_s, false);
        row("locale with region", edition, u"locale"_s, u"pt_BR"_s, u"pt_BR"_s, false);
        // The locale names a folder, so a value that could lead elsewhere is refused: parent
        // steps, absolute paths and the single dot. pt_BR shows that an underscore and capitals
        // are fine.
        row("locale up and out", edition, u"locale"_s, u"../../x"_s, u"en"_s, true);
        row("locale through a folder", edition, u"locale"_s, u"en/../../x"_s, u"en"_s, true);
        row("locale absolute", edition, u"locale"_s, u"/tmp"_s, u"en"_s, true);
        row("locale parent", edition, u"locale"_s, u".."_s, u"en"_s, true);
        row("locale this folder", edition, u"locale"_s, u"."_s, u"en"_s, true);
        row("locale empty", edition, u"locale"_s, QString(), u"en"_s, true);

        // Addresses the app asks a server at, or opens in the browser or the store: only web addresses
        // with a host, and market addresses for store pages.
        const QString services = u"services"_s;
        const QString gallery = u"gallery_url"_s;
        const QString galleryDefault = Settings().galleryUrl;
        row("gallery http", services, gallery, u"http://127.0.0.1:8080"_s, u"http://127.0.0.1:8080"_s, false);
        row("gallery https", services, gallery, u"https://Gallery.example.com/q"_s,
            u"https://Gallery.example.com/q"_s, false);
        // The scheme is matched without regard to case, but the address is kept as it was written
        // and not turned into small letters.
        row("gallery capital scheme", services, gallery, u"HTTP://example.com"_s, u"HTTP://example.com"_s,
            false);
        row("gallery file", services, gallery, u"file:///home/someone/.ssh"_s, galleryDefault, true);
        row("gallery no scheme", services, gallery, u"gallery.example.com"_s, galleryDefault, true);
        row("gallery ftp", services, gallery, u"ftp://example.com"_s, galleryDefault, true);
        // The scheme is right but the host is empty: between the second and third slash there is
        // nothing, and the rest is a path.
        row("gallery no host", services, gallery, u"http:///etc/passwd"_s, galleryDefault, true);
        row("gallery qrc", services, gallery, u"qrc:/db/main.sql"_s, galleryDefault, true);
        // A market address is refused here, though the same kind is accepted for a store page
        // below; the permitted schemes depend on the setting.
        row("gallery market", services, gallery, u"market://details?id=x"_s, galleryDefault, true);
        row("gallery empty", services, gallery, QString(), galleryDefault, true);
        row("picture search with a comma", services, u"picture_search_url"_s,
            u"https://example.com/?t=a,b&q="_s, u"https://example.com/?t=a,b&q="_s, false);
        row("picture search script", services, u"picture_search_url"_s, u"javascript:alert(1)"_s,
            Settings().pictureSearchUrl, true);
        const QString storePages = u"store_pages"_s;
        row("store page market", storePages, u"google_en"_s, u"market://details?id=a.b"_s,
            u"market://details?id=a.b"_s, false);
        row("store page web", storePages, u"google_en"_s, u"https://example.com/a"_s,
            u"https://example.com/a"_s, false);
        row("store page file", storePages, u"google_en"_s, u"file:///usr/bin/xterm"_s,
            Settings().secondAppPages.googleEn, true);
        row("app page other program", edition, u"app_url"_s, u"ssh://example.com"_s, Settings().appUrl, true);
    }
    void valuesAreKeptWithinTheirBounds()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QVariant, expected);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        // For the row "width too small" this writes the group line [screen] and then width=239.
        // The value goes in raw, without quotes or escapes, as a user would type it.
        const QString file = writeIni(dir, (u'[' + group + u"]\n"_s + key + u'=' + value + u'\n').toUtf8());
        QVERIFY(!file.isEmpty());

        // Group and key are escaped so that they match literally. For width=239 the pattern
        // expects a warning starting "quentaro: the setting screen/width=" and going on to "is
        // refused".
        const QRegularExpression warning(u"^quentaro: the setting "_s
            + QRegularExpression::escape(group + u'/' + key) + u"=.* is refused"_s);
        // This must be set up before Settings is constructed, since the warning is sent while the
        // file is read. An ignored message that does not arrive fails the test, so refused rows
        // demand the warning; in the other rows its arrival is the failure.
        if (refused)
            QTest::ignoreMessage(QtWarningMsg, warning);
        else
            QTest::failOnWarning(warning);
        const Settings settings(file);
        // Maps the key of the row to the field it sets. A key without a branch of its own ends at
        // localeDir, which is right for "locale" alone, so a row with a new key needs a new
        // branch.
        const QVariant read = [&]() -> QVariant {
            if (key == u"splash_minimum_ms")
                return settings.splashMinimumMs;
            if (key == u"width")
                return settings.screenSize.width();
            if (key == u"height")
                return settings.screenSize.height();
            if (key == u"density")
                return settings.screenDensity;
            if (key == u"os")
                return settings.os;
            if (key == u"store")
                return settings.store;
            if (key == u"gallery_url")
                return settings.galleryUrl;
            if (key == u"picture_search_url")
                return settings.pictureSearchUrl;
            if (key == u"google_en")
                return settings.secondAppPages.googleEn;
            if (key == u"app_url")
                return settings.appUrl;
            return settings.localeDir;
        }();
        QCOMPARE(read, expected);
    }

    void aHugeScreenIsRefusedSideBySide()
    {
        QTemporaryDir dir;
        const QString file = writeIni(dir, "[screen]\nwidth=100000\nheight=100000\n");
        QVERIFY(!file.isEmpty());
        // Width and height are judged separately, so two warnings are expected, one for each.
        // Refusing the first must not end the check of the second.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"screen/width=100000 is refused"_s));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"screen/height=100000 is refused"_s));
        QCOMPARE(Settings(file).screenSize, QSize(1024, 768));
    }

    void environmentNamesTheFile()
    {
        // The path is returned as given, though no such file exists: defaultFile only names the
        // file. Once the variable is removed, the name falls back to a quentaro.ini in a folder
        // the test leaves open.
        qputenv("QUENTARO_CONFIG", "/some/where/q.ini");
        QCOMPARE(Settings::defaultFile(), u"/some/where/q.ini"_s);
        qunsetenv("QUENTARO_CONFIG");
        QVERIFY(Settings::defaultFile().endsWith(u"/quentaro.ini"_s));
    }
};

// Settings needs no window, so the test runs on a QCoreApplication and works without a display.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
