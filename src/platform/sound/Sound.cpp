/*
 * Reads samples as floats straight from the bytes of a WAV file. fromWav() has WavReader find the
 * layout and keeps it beside the bytes, so read() can work out its offset from m_position without
 * parsing again.
 */
#include "Sound.h"

#include "Pcm16.h"

#include <QtEndian>

#include <algorithm>

std::optional<Sound> Sound::fromWav(const QByteArray &wav, QString *error)
{
    const std::optional<WavLayout> layout = WavReader::read(wav, error);
    if (!layout)
        return std::nullopt;
    return Sound(wav, *layout);
}

Sound::Sound(const QByteArray &wav, const WavLayout &layout) : m_wav(wav), m_layout(layout)
{ }

// The base is built afresh, since SoundSource cannot be copied.
Sound::Sound(const Sound &other)
    : SoundSource(), m_wav(other.m_wav), m_layout(other.m_layout), m_position(other.m_position)
{ }

Sound &Sound::operator=(const Sound &other)
{
    m_wav = other.m_wav;
    m_layout = other.m_layout;
    m_position = other.m_position;
    return *this;
}

void Sound::rewind()
{
    m_position = 0;
}

qint64 Sound::read(float *out, qint64 frames)
{
    // With 100 frames left, a request for 4096 gives 100; a negative request gives 0 and leaves
    // the position as it is.
    const qint64 count = std::clamp<qint64>(m_layout.frameCount - m_position, 0, std::max<qint64>(frames, 0));
    const qsizetype samples = qsizetype(count) * m_layout.format.channels;
    const char *from = m_wav.constData() + m_layout.dataOffset
        + qsizetype(m_position) * m_layout.format.channels * qsizetype(sizeof(qint16));
    for (qsizetype i = 0; i < samples; ++i)
        out[i] = Pcm16::toFloat(qFromLittleEndian<qint16>(from + i * qsizetype(sizeof(qint16))));
    m_position += count;
    return count;
}
