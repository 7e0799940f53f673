#pragma once

// Decides the DPI class of the run. This base gives the platform's own class for the screen's
// density; an app may derive from it to decide otherwise.
class RuntimeDPIProvider
{
public:
    virtual ~RuntimeDPIProvider() = default;

    virtual int runtimeDPI() const;

    // 160 up to 200 dots per inch, 240 up to 280, 320 above.
    static int classForDensity(double dotsPerInch);
};
