#pragma once

#include <QObject>

#include <memory>

class SoundPlayback;
class SoundSource;

// Plays a sound of the voice chain (a take, with or without its echo) to the default audio output,
// from its start, as 16-bit samples of the sound's own rate and channels: the recorder's preview.
// The sound is read as the output asks for it, so a long take plays without being rendered first.
// One playback at a time: a new one stops the one before.
class PcmPlayer final : public QObject
{
    Q_OBJECT

public:
    explicit PcmPlayer(QObject *parent);
    ~PcmPlayer() override;

    // Plays source from its first frame; false, with nothing playing, when there is no audio output
    // that takes its format.
    bool play(std::unique_ptr<SoundSource> source);
    // Stops the playback; ended() does not follow.
    void stop();
    bool isPlaying() const { return m_playback != nullptr; }
    // The sound of the latest playback, kept until the next one starts; none before the first.
    SoundSource *source() const { return m_source.get(); }

signals:
    // The playback has played its whole sound.
    void ended();

private:
    class SourceDevice;

    void release();

    std::unique_ptr<SoundSource> m_source;
    SourceDevice *m_device = nullptr;
    SoundPlayback *m_playback = nullptr;
    // Counts playbacks, so that the end of one that was stopped is not taken for a newer one's.
    quint64 m_run = 0;
};
