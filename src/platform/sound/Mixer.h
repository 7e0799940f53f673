#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

class SoundSource;

// A mix that holds one source at time 0 with gain 0 dB at centre pan, rendered as 44.1 kHz stereo:
// a stereo source as it is, a mono one in both channels with the centre factor (-3 dB). Each render
// gives exactly the frames asked for, silence where the source has ended, and advances the position
// by as many, so the position can pass the frame count, which is the source's.
class Mixer final
{
public:
    // Holds source and reads it from its start.
    explicit Mixer(std::unique_ptr<SoundSource> source);
    ~Mixer();
    Mixer(const Mixer &) = delete;
    Mixer &operator=(const Mixer &) = delete;

    qint64 frameCount() const;
    qint64 position() const { return m_position; }
    // Back to the start of the mix: the position is 0 and the source is read from its start again.
    void reset();

    // Writes the next frames frames into out (2 x frames floats, left and right interleaved).
    void render(float *out, qint64 frames);
    std::vector<float> render(qint64 frames);

private:
    std::unique_ptr<SoundSource> m_source;
    qint64 m_position = 0;
};
