#include "StereoConverter.h"

StereoConverter::StereoConverter(std::unique_ptr<SoundSource> source) : m_source(std::move(source))
{
    m_source->rewind();
}

SoundFormat StereoConverter::format() const
{
    return SoundFormat { 44100, 2 };
}

qint64 StereoConverter::frameCount() const
{
    return m_source->frameCount();
}

void StereoConverter::rewind()
{
    m_source->rewind();
}

qint64 StereoConverter::read(float *out, qint64 frames)
{
    if (m_source->format().channels == 2)
        return m_source->read(out, frames);
    // Read the mono samples into the first half of out, then spread them from the last one back, so
    // that no sample is overwritten before it has been spread.
    const qint64 count = m_source->read(out, frames);
    const float factor = centreFactor();
    for (qint64 i = count - 1; i >= 0; --i) {
        const float value = out[i] * factor;
        out[2 * i] = value;
        out[2 * i + 1] = value;
    }
    return count;
}
