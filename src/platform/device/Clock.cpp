/*
 * Reads the system's wall clock, so successive readings can go backwards.
 */
#include "Clock.h"

#include <QDateTime>

Clock::~Clock() = default;

qint64 Clock::nowMs() const
{
    return QDateTime::currentMSecsSinceEpoch();
}
