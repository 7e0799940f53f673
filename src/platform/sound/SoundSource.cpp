/*
 * Computes the centre factor on the first call and keeps it for later ones.
 */
#include "SoundSource.h"

#include <cmath>

SoundSource::~SoundSource() = default;

float SoundSource::centreFactor()
{
    static const float factor = float(std::pow(10.0, -3.0 / 20.0));
    return factor;
}
