#pragma once

// What the benchmarks share: a headless start and the median of timed runs.

#include <QByteArray>
#include <QList>

#include <algorithm>

namespace Bench {

// The middle of the timed runs, which a stray slow run does not move; 0 without runs.
inline double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Draws off screen unless a platform is named, and reads the shipped pictures from assetsDir (when
// given) unless an install folder is named. Called before the application object is made.
inline void runHeadless(const char *assetsDir = nullptr)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (assetsDir && qEnvironmentVariableIsEmpty("QUENTARO_ASSETS"))
        qputenv("QUENTARO_ASSETS", assetsDir);
}

} // namespace Bench
