#pragma once

#include "SoundSource.h"
#include "WavReader.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QTimer;
struct lame_global_struct;

// Encodes a 16-bit PCM WAV file (mono or stereo, as WavReader reads it) into MP3 with libmp3lame, on
// the interface thread, in steps driven by a timer: each step encodes for about stepMs milliseconds
// and then lets the event loop run, so the interface stays live however long the sound is.
//
// The settings suit voice records, which are speech, often with an echo, spread over two equal
// channels: 128 kbit/s at a constant rate, so every player knows the length from the file's size
// and any player at all can play it; joint stereo, which spends next to nothing on the difference
// of two equal channels, so nearly all the bits go to the voice; quality 5, LAME's balance of speed
// and quality, clean for speech at this rate and fast enough that a minute of sound is encoded in
// well under a second. The first frame holds the LAME tag with the encoder's delay and padding, so
// players that read it give back exactly the frames that went in.
class Mp3Encoder final : public QObject
{
    Q_OBJECT

public:
    static constexpr int bitRateKbps = 128;
    static constexpr int quality = 5;
    static constexpr int stepMs = 4;
    // Frames handed to the library at a time: one MP3 frame's worth.
    static constexpr int framesPerBlock = 1152;

    explicit Mp3Encoder(QObject *parent);
    ~Mp3Encoder() override;

    // Starts encoding wav, the bytes of a WAV file from its first byte; an encoding still running is
    // dropped. What follows comes from the event loop, never from within start(): progress() from
    // 0 to 100 and completed(), or failed() for bytes that are not a WAV file the encoder takes or
    // for a failure of the library.
    void start(const QByteArray &wav);
    // Drops the running encoding; nothing more is reported for it.
    void cancel();
    bool isRunning() const;

    // Sets lame up for format with the settings above; false when the library refuses the format.
    // The encoder calls it; a measurement of the library alone can too.
    static bool configure(lame_global_struct *lame, SoundFormat format, qint64 frameCount);

signals:
    void progress(int percent);
    void completed(const QByteArray &mp3);
    void failed(const QString &reason);

private:
    struct LameClose
    {
        void operator()(lame_global_struct *lame) const;
    };

    void step();
    bool encodeBlock();
    bool finish();
    void stop();
    // Emits failed(); false, so that a step can return it.
    bool fail(const QString &reason);

    QTimer *m_timer;
    QByteArray m_wav;
    WavLayout m_layout;
    // A refusal found by start(), reported by the first step.
    QString m_refusal;
    std::unique_ptr<lame_global_struct, LameClose> m_lame;
    qint64 m_frame = 0;
    int m_percent = -1;
    // Counts encodings, so a step sees when a receiver of its signals started or dropped one.
    quint64 m_run = 0;
    QByteArray m_mp3;
    qsizetype m_mp3Size = 0;
    std::vector<short> m_block;
};
