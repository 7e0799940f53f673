/*
 * Sorts a density into its class; each bound belongs to the lower one, so 200.5 gives 240.
 */
#include "RuntimeDPIProvider.h"

#include "DeviceScreen.h"

int RuntimeDPIProvider::runtimeDPI() const
{
    return classForDensity(DeviceScreen::density());
}

int RuntimeDPIProvider::classForDensity(double dotsPerInch)
{
    if (dotsPerInch <= 200)
        return 160;
    if (dotsPerInch <= 280)
        return 240;
    return 320;
}
