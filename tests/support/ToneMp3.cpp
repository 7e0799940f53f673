/*
 * Computes the samples of a sine wave and passes them through LAME, closing the encoder on each
 * way out.
 */
#include "ToneMp3.h"

#include <cmath>
#include <lame/lame.h>
#include <numbers>
#include <vector>

namespace TestSupport {

// An MP3 of a sine tone, mono at 44.1 kHz, encoded here with the same library the app records with.
QByteArray toneMp3(double seconds, double frequency)
{
    constexpr int rate = 44100;
    const int frames = int(seconds * rate);
    std::vector<short> pcm(static_cast<size_t>(frames));
    // The peak of 8000 stays well within the 16-bit limit of 32767.
    for (int i = 0; i < frames; ++i)
        pcm[size_t(i)] = short(8000 * std::sin(2 * std::numbers::pi * frequency * i / rate));

    lame_t encoder = lame_init();
    lame_set_in_samplerate(encoder, rate);
    lame_set_num_channels(encoder, 1);
    lame_set_mode(encoder, MONO);
    lame_set_brate(encoder, 64);
    if (lame_init_params(encoder) < 0) {
        lame_close(encoder);
        return QByteArray();
    }
    // LAME's worst-case size: one second has 44100 samples, giving 55125 + 7200 = 62325 bytes.
    QByteArray mp3(int(1.25 * frames + 7200), '\0');
    auto *out = reinterpret_cast<unsigned char *>(mp3.data());
    int size = lame_encode_buffer(encoder, pcm.data(), pcm.data(), frames, out, int(mp3.size()));
    if (size >= 0)
        size += lame_encode_flush(encoder, out + size, int(mp3.size()) - size);
    lame_close(encoder);
    if (size <= 0)
        return QByteArray();
    mp3.resize(size);
    return mp3;
}

} // namespace TestSupport
