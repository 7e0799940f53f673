#pragma once

#include <QByteArray>
#include <QString>

#include <thread>

namespace TestSupport {

// The microphone of the audio test rig (scripts/test): a PulseAudio pipe source that captures what
// is written into the pipe named by QUENTARO_MIC_FIFO, as 16-bit mono samples at 44.1 kHz, as fast
// as they are written. One feed at a time: tests that feed it hold the "microphone" resource lock.
class MicrophoneRig final
{
public:
    MicrophoneRig() = default;
    // Waits for the feed still being written.
    ~MicrophoneRig();
    MicrophoneRig(const MicrophoneRig &) = delete;
    MicrophoneRig &operator=(const MicrophoneRig &) = delete;

    // Why the rig cannot serve this run (no pipe, no microphone), or an empty text when it can.
    static QString unavailable();

    // Writes samples (16-bit little-endian mono at 44.1 kHz) into the pipe, on a thread of its own.
    void feed(const QByteArray &samples);
    // Waits until the feed has been written whole; false when the pipe refused it.
    bool finish();

private:
    std::thread m_writer;
    bool m_ok = true;
};

// Speech spoken by espeak-ng, as 16-bit little-endian mono samples at 44.1 kHz; empty when espeak-ng
// or sox is missing.
QByteArray speechSamples(const QString &words);
// A sine tone of the given loudness (0 to 1 of full scale), as the same samples.
QByteArray toneSamples(double seconds, double frequency, double loudness);

} // namespace TestSupport
