/*
 * Converts samples between qint16 and float by 32768: -32768 becomes -1.0, while 1.0 scales to
 * 32768 and is clipped to 32767.
 */
#include "Pcm16.h"

#include <algorithm>
#include <cmath>

namespace Pcm16 {

float toFloat(qint16 sample)
{
    return float(sample) / 32768.0f;
}

qint16 fromFloat(float value)
{
    const long scaled = std::lrint(value * 32768.0f);
    return qint16(std::clamp(scaled, -32768L, 32767L));
}

} // namespace Pcm16
