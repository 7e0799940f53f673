/*
 * Renders a Mixer into 16-bit stereo bytes, in whole chunks. renderAll() resets the mixer and
 * repeats renderChunk(), which appends to the array and tells from the mixer's position whether it
 * was the last.
 */
#include "PcmRender.h"

#include "Mixer.h"
#include "Pcm16.h"

#include <QtEndian>

#include <algorithm>
#include <vector>

qint64 PcmRender::chunkCount(qint64 frameCount)
{
    // 8193 frames give (8193 + 8191) / 8192 = 2 chunks; 0 frames are raised to 1.
    return std::max<qint64>(1, (frameCount + framesPerChunk - 1) / framesPerChunk);
}

qint64 PcmRender::byteLength(qint64 frameCount)
{
    return chunkCount(frameCount) * framesPerChunk * bytesPerFrame;
}

bool PcmRender::renderChunk(Mixer &mixer, QByteArray &pcm)
{
    constexpr int samples = framesPerChunk * 2;
    const std::vector<float> chunk = mixer.render(framesPerChunk);
    const qsizetype at = pcm.size();
    pcm.resize(at + samples * qsizetype(sizeof(qint16)));
    char *to = pcm.data() + at;
    for (int i = 0; i < samples; ++i)
        qToLittleEndian(Pcm16::fromFloat(chunk[size_t(i)]), to + i * qsizetype(sizeof(qint16)));
    return mixer.position() >= mixer.frameCount();
}

QByteArray PcmRender::renderAll(Mixer &mixer)
{
    mixer.reset();
    QByteArray pcm;
    pcm.reserve(qsizetype(byteLength(mixer.frameCount())));
    while (!renderChunk(mixer, pcm)) { }
    return pcm;
}
