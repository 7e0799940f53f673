/*
 * Checks where Settings takes its values from: the defaults when there is no file, an ini file key
 * by key, and the defaults again for values it cannot use. Tests that need a file write their own
 * into a temporary folder, which is removed when the test ends.
 */
#include "platform/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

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
        // The two ad addresses end in a slash because a file name is joined straight on, while the
        // other two go without.
        QVERIFY(settings.adXmlUrl.endsWith(u"/xml/"_s));
        QVERIFY(settings.adImageUrl.endsWith(u"/xml/icons/"_s));
        QVERIFY(!settings.assetsUrl.endsWith(u'/'));
        QVERIFY(settings.galleryUrl.startsWith(u"http://"_s) && !settings.galleryUrl.endsWith(u'/'));
    }

    void fileOverridesWhatItNames()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"quentaro.ini"_s);
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[edition]\nos=ios\nstore=apple\n"
                  "[services]\ngallery_url=http://127.0.0.1:8080\n"
                  "[store_pages]\napple_ru=https://example.com/ru\n"
                  "[startup]\nsplash_minimum_ms=0\n"
                  "[screen]\nwidth=800\nheight=480\ndensity=320\n");
        // Closing writes out what is still buffered, so Settings reads the whole text.
        ini.close();

        const Settings settings(file);
        QCOMPARE(settings.os, u"ios"_s);
        QCOMPARE(settings.store, u"apple"_s);
        QCOMPARE(settings.localeDir, u"en"_s);
        QCOMPARE(settings.galleryUrl, u"http://127.0.0.1:8080"_s);
        QCOMPARE(settings.secondAppPages.appleRu, u"https://example.com/ru"_s);
        // A section named in the file replaces just the keys it holds: apple_ru changes, and its
        // neighbour stays as in a default Settings.
        QCOMPARE(settings.secondAppPages.appleEn, Settings().secondAppPages.appleEn);
        // Zero is a valid time here and must not be taken for a missing value.
        QCOMPARE(settings.splashMinimumMs, 0);
        QCOMPARE(settings.screenSize, QSize(800, 480));
        QCOMPARE(settings.screenDensity, 320.0);
    }

    void malformedNumbersKeepTheDefaults()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"quentaro.ini"_s);
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // Two values are no numbers at all; the width is one, but 0 is no usable size, so it falls
        // back as well.
        ini.write("[startup]\nsplash_minimum_ms=soon\n[screen]\nwidth=0\nheight=wide\n");
        ini.close();
        const Settings settings(file);
        QCOMPARE(settings.splashMinimumMs, 2000);
        QCOMPARE(settings.screenSize, QSize(1024, 768));
    }

    void environmentNamesTheFile()
    {
        qputenv("QUENTARO_CONFIG", "/some/where/q.ini");
        QCOMPARE(Settings::defaultFile(), u"/some/where/q.ini"_s);
        // The variable would otherwise stay set for the rest of the process and hide the default
        // path checked next.
        qunsetenv("QUENTARO_CONFIG");
        QVERIFY(Settings::defaultFile().endsWith(u"/quentaro.ini"_s));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
