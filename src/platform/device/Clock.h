#pragma once

#include <QtGlobal>

// The time of day as the app reads it. The app holds one for the whole run; tests put a clock of
// their own in its place.
class Clock
{
public:
    Clock() = default;
    virtual ~Clock();
    Clock(const Clock &) = delete;
    Clock &operator=(const Clock &) = delete;

    // Milliseconds since 1970-01-01 00:00 UTC; the system clock's unless overridden.
    virtual qint64 nowMs() const;
};
