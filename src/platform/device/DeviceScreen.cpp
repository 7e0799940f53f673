/*
 * Keeps the screen's size, density and DPI class in one static state that the setters write and
 * the getters and scaled() read.
 */
#include "DeviceScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

#include <cmath>

namespace {

struct ScreenState
{
    QSize resolution { 1024, 768 };
    // Zero or less means not set, and density() then asks the primary screen at each call.
    double density = 0;
    int applicationDpi = 160;
};

ScreenState &state()
{
    static ScreenState screen;
    return screen;
}

} // namespace

QSize DeviceScreen::resolution()
{
    return state().resolution;
}

void DeviceScreen::setResolution(const QSize &size)
{
    state().resolution = size;
}

double DeviceScreen::density()
{
    if (state().density > 0)
        return state().density;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->physicalDotsPerInch() : 96.0;
}

void DeviceScreen::setDensity(double dotsPerInch)
{
    state().density = dotsPerInch;
}

int DeviceScreen::applicationDpi()
{
    return state().applicationDpi;
}

void DeviceScreen::setApplicationDpi(int dpiClass)
{
    state().applicationDpi = dpiClass;
}

int DeviceScreen::scaled(double lengthAt160)
{
    // A length of 10 gives 15 at class 240; 5 gives 7.5 there, which lround takes away from zero
    // to 8.
    return int(std::lround(lengthAt160 * applicationDpi() / 160.0));
}

int DeviceScreen::byDpiClass(int dpiClass, int at160, int at240, int at320)
{
    switch (dpiClass) {
    case 320:
        return at320;
    case 240:
        return at240;
    default:
        return at160;
    }
}

QString DeviceScreen::osDescription()
{
    return QSysInfo::prettyProductName();
}
