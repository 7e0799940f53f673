#pragma once

#include <QSize>
#include <QString>

// The device screen as the app sees it. The main window stands for it: its resolution is a setting,
// and its DPI class (160, 240 or 320) sizes buttons, rows, handles and fonts everywhere.
class DeviceScreen final
{
public:
    DeviceScreen() = delete;

    static QSize resolution();
    static void setResolution(const QSize &size);

    // Dots per inch of the screen: the value set, or the real primary screen's when none is set.
    static double density();
    static void setDensity(double dotsPerInch);

    // The DPI class of the run; 160 until start-up decides it.
    static int applicationDpi();
    static void setApplicationDpi(int dpiClass);

    // A length given for DPI class 160, at the DPI class of the run, rounded to whole pixels.
    static int scaled(double lengthAt160);
    // The one of three sizes that belongs to dpiClass: at320 for 320, at240 for 240, at160 for 160
    // and any other class.
    static int byDpiClass(int dpiClass, int at160, int at240, int at320);

    // The platform's text describing the device's operating system.
    static QString osDescription();
};
