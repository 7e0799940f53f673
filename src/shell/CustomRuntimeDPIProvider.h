#pragma once

#include "platform/device/RuntimeDPIProvider.h"

#include <QSize>

// The app's DPI class: 240 for the screen sizes the layouts were made for, 320 for very large
// screens, otherwise the platform's class for the screen's density.
class CustomRuntimeDPIProvider final : public RuntimeDPIProvider
{
public:
    int runtimeDPI() const override;

    // The rule itself, for a resolution and the platform's class.
    static int classFor(const QSize &resolution, int platformClass);
};
