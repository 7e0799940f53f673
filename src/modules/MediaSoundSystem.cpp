// The sound system of the app's sound module: each playback is a Qt Multimedia player of its own on
// the default audio output.
#include "platform/sound/SoundSystem.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace {

class MediaPlayback final : public SoundPlayback
{
public:
    MediaPlayback(
        const QString &file, QObject *parent, SoundSystem::Handler ended, SoundSystem::Handler failed)
        : SoundPlayback(parent), m_player(new QMediaPlayer(this))
    {
        m_player->setAudioOutput(new QAudioOutput(m_player));
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this, ended, failed](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::EndOfMedia)
                    finish(ended);
                else if (status == QMediaPlayer::InvalidMedia)
                    finish(failed);
            });
        connect(m_player, &QMediaPlayer::errorOccurred, this, [this, failed] { finish(failed); });
        m_player->setSource(QUrl::fromLocalFile(file));
        m_player->play();
    }

    void stop() override
    {
        m_done = true;
        m_player->stop();
    }

private:
    void finish(const SoundSystem::Handler &handler)
    {
        if (m_done)
            return;
        m_done = true;
        handler(this);
    }

    QMediaPlayer *m_player;
    bool m_done = false;
};

class MediaSoundSystem final : public SoundSystem
{
public:
    SoundPlayback *play(const QString &file, QObject *parent, Handler ended, Handler failed) override
    {
        return new MediaPlayback(file, parent, std::move(ended), std::move(failed));
    }
};

} // namespace

extern "C" Q_DECL_EXPORT SoundSystem *quentaroSoundSystem()
{
    static MediaSoundSystem system;
    return &system;
}
