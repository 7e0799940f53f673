#pragma once

#include <QByteArray>

class Mixer;

// The render of a record's save: the mixer's sound, chunk after chunk, as 16-bit PCM (little-endian,
// left and right interleaved). A screen renders one chunk per tick of a timer, so that a long take
// never holds the interface; the render is done when the mixer's position has reached its frame
// count after a chunk. A take of F frames is thus rendered in F / 8192 chunks, taken up to the next
// whole number and at least one, the last one filled with silence after the take's end.
class PcmRender final
{
public:
    PcmRender() = delete;

    static constexpr int framesPerChunk = 8192;
    static constexpr int bytesPerFrame = 4;

    // Chunks needed for frameCount frames: at least one.
    static qint64 chunkCount(qint64 frameCount);
    // The length of the whole render of frameCount frames, for reserving it at the start.
    static qint64 byteLength(qint64 frameCount);

    // Renders the mixer's next chunk and appends it to pcm; true when the render is done.
    static bool renderChunk(Mixer &mixer, QByteArray &pcm);
    // The whole render from the mixer's start: it is reset first, so every call renders the same.
    static QByteArray renderAll(Mixer &mixer);
};
