#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class SoundPlayback;

// Plays sound files (the voice records) to the default audio output. Each play() starts a new
// playback that becomes the current one; a playback still running is not stopped by a newer one and
// plays on to its end. stop() stops only the current playback. The end of any playback, the current
// one or an older one, counts as the end: the current playback is stopped and ended() is emitted.
// A file that cannot be loaded or decoded plays nothing; failed() tells the caller, and nobody else.
class SoundPlayer final : public QObject
{
    Q_OBJECT

public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    // Starts a playback of the file named by url: a storage URL or an absolute local path. Anything
    // else, or a file that is not there, plays nothing and fails; false then.
    bool play(const QString &url);
    // Stops the current playback, if any; ended() does not follow.
    void stop();

    // The current playback exists and has not ended, been stopped or failed.
    bool isPlaying() const;
    // Playbacks still running, the current one and older ones.
    int playbackCount() const;

    // The local file a sound is played from, or nullopt for names that are neither a storage URL nor
    // an absolute path, and for storage URLs that leave the storage.
    static std::optional<QString> fileFor(const QString &url);

signals:
    // A playback reached the end of its sound.
    void ended();
    // A sound could not be played: a refused name, a missing file, a file that does not decode.
    void failed();

private:
    void reachedEnd(SoundPlayback *playback);
    void broke(SoundPlayback *playback);
    void finish(SoundPlayback *playback);

    // The playbacks still running, oldest first; the current one, when there is one, is the last.
    QList<SoundPlayback *> m_playbacks;
    SoundPlayback *m_current = nullptr;
};
