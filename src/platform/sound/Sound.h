#pragma once

#include "SoundSource.h"
#include "WavReader.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A sound read from the bytes of a 16-bit PCM WAV file, mono or stereo: the microphone's take. It
// keeps the bytes it was read from (shared, not copied) and reads its samples from them. A copy
// shares the samples and has a read position of its own, so every chain that plays or saves a take
// reads its own copy of it.
class Sound final : public SoundSource
{
public:
    // The sound of wav, or nullopt with the reason in error (when given) for bytes that are not a
    // whole WAV file of that kind.
    static std::optional<Sound> fromWav(const QByteArray &wav, QString *error = nullptr);

    Sound(const Sound &other);
    Sound &operator=(const Sound &other);

    SoundFormat format() const override { return m_layout.format; }
    qint64 frameCount() const override { return m_layout.frameCount; }
    qint64 position() const override { return m_position; }
    void rewind() override;
    qint64 read(float *out, qint64 frames) override;

private:
    Sound(const QByteArray &wav, const WavLayout &layout);

    QByteArray m_wav;
    WavLayout m_layout;
    qint64 m_position = 0;
};
