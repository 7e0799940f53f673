/*
 * Chooses the DPI class from the screen's resolution, with the base class's answer as the
 * fallback.
 */
#include "CustomRuntimeDPIProvider.h"

#include "platform/device/DeviceScreen.h"

#include <array>

int CustomRuntimeDPIProvider::runtimeDPI() const
{
    return classFor(DeviceScreen::resolution(), RuntimeDPIProvider::runtimeDPI());
}

int CustomRuntimeDPIProvider::classFor(const QSize &resolution, int platformClass)
{
    static constexpr std::array<std::pair<int, int>, 6> sizesAt240 { {
        { 540, 960 },
        { 960, 540 },
        { 640, 960 },
        { 960, 640 },
        { 480, 800 },
        { 1024, 768 },
    } };
    // Width and height must match exactly, in the listed orientation.
    for (const auto &[width, height] : sizesAt240) {
        if (resolution.width() == width && resolution.height() == height)
            return 240;
    }
    // One side above 2000 is enough: 2048 x 1536 gives 320.
    if (resolution.width() > 2000 || resolution.height() > 2000)
        return 320;
    return platformClass;
}
