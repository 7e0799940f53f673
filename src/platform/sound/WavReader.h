#pragma once

#include "SoundSource.h"

#include <QString>

#include <optional>

class QByteArray;

// Where the samples of a 16-bit PCM WAV file lie in its bytes.
struct WavLayout
{
    SoundFormat format;
    // The first byte of the samples: little-endian 16-bit values, interleaved by channel.
    qsizetype dataOffset = 0;
    // Whole frames in the data chunk; a partial frame at its end (a pad byte) is not counted.
    qint64 frameCount = 0;
};

// Reads the layout of a WAV file: a RIFF "WAVE" file with a "fmt " chunk of PCM (format 1), one or
// two channels of 16 bits, and a "data" chunk, the chunks in any order. The bytes come from outside
// (a microphone, a file), so every length is checked against what is there: a file that is cut short
// or malformed is refused with a reason, and nothing past its end is ever read.
class WavReader final
{
public:
    WavReader() = delete;

    // The layout of wav, or nullopt with the reason in error (when given).
    static std::optional<WavLayout> read(const QByteArray &wav, QString *error = nullptr);
};
