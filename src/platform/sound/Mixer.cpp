/*
 * Renders one source as interleaved stereo, padding with silence past its end.
 */
#include "Mixer.h"

#include "StereoConverter.h"

#include <algorithm>

Mixer::Mixer(std::unique_ptr<SoundSource> source)
{
    // A mono source is placed at centre pan exactly as the stereo converter spreads it.
    if (source->format().channels == 1)
        source = std::make_unique<StereoConverter>(std::move(source));
    m_source = std::move(source);
    m_source->rewind();
}

Mixer::~Mixer() = default;

qint64 Mixer::frameCount() const
{
    return m_source->frameCount();
}

void Mixer::reset()
{
    m_position = 0;
    m_source->rewind();
}

void Mixer::render(float *out, qint64 frames)
{
    // A negative count would move the position backwards.
    frames = std::max<qint64>(frames, 0);
    const qint64 got = m_source->read(out, frames);
    // With 100 frames asked and 60 read, floats 120 to 199 become silence and the position still
    // advances by 100.
    std::fill(out + 2 * got, out + 2 * frames, 0.0f);
    m_position += frames;
}

std::vector<float> Mixer::render(qint64 frames)
{
    // Clamped before the cast, which would turn a negative count into a huge size.
    std::vector<float> out(size_t(std::max<qint64>(frames, 0)) * 2);
    render(out.data(), frames);
    return out;
}
