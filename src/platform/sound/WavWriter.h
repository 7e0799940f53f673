#pragma once

#include "SoundSource.h"

#include <QByteArray>

// Writes 16-bit PCM WAV files: the standard 44-byte header ("RIFF", the chunk size = data length +
// 36, "WAVE", a "fmt " chunk of 16 bytes with format 1, the channels, the rate, the byte rate, the
// block align and 16 bits, then "data" and the data length; all numbers little-endian), followed by
// the samples, 16-bit little-endian, interleaved (left, right). The voice records are written as
// 44.1 kHz stereo, the format given when none is.
class WavWriter final
{
public:
    WavWriter() = delete;

    static constexpr qsizetype headerSize = 44;
    // The most data a header can describe: the chunk size must fit in 32 bits.
    static constexpr qint64 maxDataLength = 0xffffffffLL - 36;

    // The header for dataLength bytes of samples; empty when the length cannot be described.
    static QByteArray header(qint64 dataLength, SoundFormat format = SoundFormat { 44100, 2 });
    // The whole file: the header followed by pcm; empty when pcm is too long for a WAV file.
    static QByteArray wav(const QByteArray &pcm, SoundFormat format = SoundFormat { 44100, 2 });
    // Appends a zero byte when data has an odd length, as the render of a record does before its WAV
    // is written.
    static void padToEvenLength(QByteArray &data);
};
