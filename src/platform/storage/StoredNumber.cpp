/*
 * Truncates and clamps while still in double, so the final cast is in range.
 */
#include "StoredNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

qint32 StoredNumber::whole(double value)
{
    // NaN would pass through the clamp unchanged.
    if (std::isnan(value))
        return 0;
    const double cut = std::trunc(value);
    return qint32(std::clamp(
        cut, double(std::numeric_limits<qint32>::min()), double(std::numeric_limits<qint32>::max())));
}
