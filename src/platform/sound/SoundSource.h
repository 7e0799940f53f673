#pragma once

#include <QtGlobal>

// How a sound's frames are laid out: frames per second and samples per frame.
struct SoundFormat
{
    int rate = 44100;
    int channels = 1;

    friend bool operator==(const SoundFormat &, const SoundFormat &) = default;
};

// A sound that the voice chain reads frame by frame: the take, the echo over it, the stereo
// converter over that. Samples are floats, -1 to 1 for full scale, interleaved by channel; every
// source has one or two channels. Each source has a read position of its own; a consumer rewinds
// its source when it starts reading, so every pass over a chain begins at the first frame.
class SoundSource
{
public:
    SoundSource() = default;
    virtual ~SoundSource();
    SoundSource(const SoundSource &) = delete;
    SoundSource &operator=(const SoundSource &) = delete;

    virtual SoundFormat format() const = 0;
    virtual qint64 frameCount() const = 0;
    // The next frame read() gives, 0 to frameCount().
    virtual qint64 position() const = 0;
    // Back to the first frame, as if nothing had been read.
    virtual void rewind() = 0;
    // Copies up to frames frames from the position into out (frames x channels floats) and advances
    // by as many; fewer only at the end of the sound. Returns the frames copied.
    virtual qint64 read(float *out, qint64 frames) = 0;

    // The factor by which a mono sound is placed in each channel of a stereo one at centre pan: -3 dB,
    // 10^(-3/20), about 0.708, so that it sounds as loud from two speakers as from one.
    static float centreFactor();
};
