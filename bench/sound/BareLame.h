#pragma once

// The least an MP3 encoding of a record can cost: libmp3lame alone, with the app's settings and
// blocks, in a bare loop over a WAV's samples, the LAME tag written; its time in milliseconds.

#include "platform/sound/Mp3Encoder.h"
#include "platform/sound/WavReader.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <algorithm>
#include <lame/lame.h>

namespace Bench {

inline double bareLame(const QByteArray &wav, qsizetype &bytes)
{
    QElapsedTimer clock;
    clock.start();
    const WavLayout layout = *WavReader::read(wav);
    lame_t lame = lame_init();
    Mp3Encoder::configure(lame, layout.format, layout.frameCount);
    QByteArray mp3(qsizetype(layout.frameCount + layout.frameCount / 4 + 7200), Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(mp3.data());
    const auto *samples = reinterpret_cast<const short *>(wav.constData() + layout.dataOffset);
    qsizetype size = 0;
    for (qint64 frame = 0; frame < layout.frameCount; frame += Mp3Encoder::framesPerBlock) {
        const int frames = int(std::min<qint64>(Mp3Encoder::framesPerBlock, layout.frameCount - frame));
        size += lame_encode_buffer_interleaved(
            lame, const_cast<short *>(samples + 2 * frame), frames, out + size, int(mp3.size() - size));
    }
    size += lame_encode_flush(lame, out + size, int(mp3.size() - size));
    lame_get_lametag_frame(lame, out, size_t(size));
    lame_close(lame);
    bytes = size;
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace Bench
