#pragma once

#include <QtGlobal>

// 16-bit PCM samples and the floats the voice chain computes with. Full scale is 32768 both ways, so
// a 16-bit sample read and written again is unchanged.
namespace Pcm16 {

float toFloat(qint16 sample);
// Rounded to the nearest step; values beyond full scale are clipped to -32768 and 32767.
qint16 fromFloat(float value);

} // namespace Pcm16
