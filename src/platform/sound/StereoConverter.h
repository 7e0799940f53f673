#pragma once

#include "SoundSource.h"

#include <memory>

// Turns its source into 44.1 kHz stereo of the same number of frames. A mono source goes into both
// channels with the centre factor (-3 dB), the factor the mixer gives a mono source, so a take sounds
// equally loud whether the chain that plays or saves it has the converter in it or not. A stereo
// source passes unchanged. Nothing is resampled: the voice chain's sounds are all 44.1 kHz, and a
// source of another rate would be taken as 44.1 kHz.
class StereoConverter final : public SoundSource
{
public:
    // Reads source from its start.
    explicit StereoConverter(std::unique_ptr<SoundSource> source);

    SoundFormat format() const override;
    qint64 frameCount() const override;
    qint64 position() const override { return m_source->position(); }
    void rewind() override;
    qint64 read(float *out, qint64 frames) override;

private:
    std::unique_ptr<SoundSource> m_source;
};
