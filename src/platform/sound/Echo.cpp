#include "Echo.h"

#include <algorithm>
#include <cmath>

Echo::Echo(std::unique_ptr<SoundSource> source, double periodSeconds) : m_source(std::move(source))
{
    m_source->rewind();
    setPeriod(periodSeconds);
}

qint64 Echo::delayFramesFor(double seconds)
{
    if (!(seconds > 0))
        return 0;
    // Periods are decimal seconds, and 1.4 x 44100 comes out just under 61740 in binary; the margin,
    // far below one frame, keeps the whole part of the decimal product.
    return qint64(std::floor(seconds * delayRate + 1e-6));
}

void Echo::setPeriod(double seconds)
{
    m_period = seconds;
    m_delayFrames = delayFramesFor(seconds);
    emptyLine();
}

void Echo::emptyLine()
{
    m_head = 0;
    const bool heard = m_delayFrames > 0 && m_delayFrames < m_source->frameCount();
    m_line.assign(heard ? size_t(m_delayFrames) * size_t(format().channels) : 0, 0.0f);
}

SoundFormat Echo::format() const
{
    return m_source->format();
}

qint64 Echo::frameCount() const
{
    return m_source->frameCount();
}

void Echo::rewind()
{
    m_source->rewind();
    m_position = 0;
    emptyLine();
}

qint64 Echo::read(float *out, qint64 frames)
{
    const qint64 count = m_source->read(out, frames);
    m_position += count;
    if (m_line.empty())
        return count; // no echo within the output, and dry is 1: the source as it is
    const int channels = format().channels;
    const qsizetype lineFrames = qsizetype(m_delayFrames);
    float *sample = out;
    for (qint64 frame = 0; frame < count; ++frame) {
        float *slot = m_line.data() + m_head * channels;
        for (int c = 0; c < channels; ++c, ++sample) {
            const float x = *sample;
            const float delayed = slot[c];
            *sample = dry * x + wet * delayed;
            slot[c] = x + feedback * delayed;
        }
        if (++m_head == lineFrames)
            m_head = 0;
    }
    return count;
}
