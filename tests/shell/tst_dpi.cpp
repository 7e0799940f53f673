/*
 * Checks how a screen's pixel size and density become one of the classes 160, 240 or 320, and how
 * lengths grow with that class. Tables drive the two static functions; a provider is then run on
 * the values held by DeviceScreen, whose static setters keep them until the next call.
 */
#include "platform/device/DeviceScreen.h"
#include "shell/CustomRuntimeDPIProvider.h"

#include <QTest>

class TestDpi final : public QObject
{
    Q_OBJECT

private slots:
    void classOfTheScreen_data()
    {
        QTest::addColumn<QSize>("resolution");
        QTest::addColumn<int>("platformClass");
        QTest::addColumn<int>("expected");
        QTest::newRow("540 x 960") << QSize(540, 960) << 160 << 240;
        QTest::newRow("960 x 540") << QSize(960, 540) << 160 << 240;
        // A listed size overrides the platform class in both directions: 320 comes down to 240
        // here, and 160 goes up to 240 in the rows around it.
        QTest::newRow("640 x 960") << QSize(640, 960) << 320 << 240;
        QTest::newRow("960 x 640") << QSize(960, 640) << 160 << 240;
        QTest::newRow("480 x 800") << QSize(480, 800) << 160 << 240;
        QTest::newRow("1024 x 768") << QSize(1024, 768) << 160 << 240;
        QTest::newRow("800 x 480 is not listed") << QSize(800, 480) << 160 << 160;
        QTest::newRow("768 x 1024 is not listed") << QSize(768, 1024) << 320 << 320;
        QTest::newRow("a side over 2000") << QSize(2001, 100) << 160 << 320;
        QTest::newRow("the other side over 2000") << QSize(1200, 2560) << 240 << 320;
        // The limit is strict: 2001 gives 320, while 2000 leaves the platform class as it is.
        QTest::newRow("exactly 2000") << QSize(2000, 1200) << 160 << 160;
        QTest::newRow("an ordinary phone") << QSize(720, 1280) << 240 << 240;
    }
    void classOfTheScreen()
    {
        QFETCH(QSize, resolution);
        QFETCH(int, platformClass);
        QFETCH(int, expected);
        QCOMPARE(CustomRuntimeDPIProvider::classFor(resolution, platformClass), expected);
    }

    void platformClassForDensity_data()
    {
        QTest::addColumn<double>("density");
        QTest::addColumn<int>("expected");
        QTest::newRow("desktop") << 96.0 << 160;
        // Both edges belong to the lower class: 200 still gives 160 and 280 still gives 240.
        QTest::newRow("mdpi edge") << 200.0 << 160;
        QTest::newRow("hdpi") << 240.0 << 240;
        QTest::newRow("hdpi edge") << 280.0 << 240;
        QTest::newRow("xhdpi") << 320.0 << 320;
        QTest::newRow("xxhdpi") << 480.0 << 320;
    }
    void platformClassForDensity()
    {
        QFETCH(double, density);
        QFETCH(int, expected);
        QCOMPARE(RuntimeDPIProvider::classForDensity(density), expected);
    }

    void theProviderReadsTheDeviceScreen()
    {
        // This size is not listed, so density decides: 300 lies above 280 and gives 320, 96 gives
        // 160. With 96 still set, the listed 960 x 540 gives 240.
        DeviceScreen::setResolution(QSize(800, 480));
        DeviceScreen::setDensity(300);
        QCOMPARE(CustomRuntimeDPIProvider().runtimeDPI(), 320);
        DeviceScreen::setDensity(96);
        QCOMPARE(CustomRuntimeDPIProvider().runtimeDPI(), 160);
        DeviceScreen::setResolution(QSize(960, 540));
        QCOMPARE(CustomRuntimeDPIProvider().runtimeDPI(), 240);
    }

    void lengthsScaleWithTheClass()
    {
        // Lengths are written for class 160: 56 * 240 / 160 = 84.
        DeviceScreen::setApplicationDpi(160);
        QCOMPARE(DeviceScreen::scaled(56), 56);
        DeviceScreen::setApplicationDpi(240);
        QCOMPARE(DeviceScreen::scaled(56), 84);
        DeviceScreen::setApplicationDpi(320);
        QCOMPARE(DeviceScreen::scaled(56), 112);
    }
};

QTEST_GUILESS_MAIN(TestDpi)
#include "tst_dpi.moc"
