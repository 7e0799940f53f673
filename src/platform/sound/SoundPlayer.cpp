#include "SoundPlayer.h"

#include "platform/storage/StorageUrl.h"

#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent)
{ }

SoundPlayer::~SoundPlayer() = default;

std::optional<QString> SoundPlayer::fileFor(const QString &url)
{
    if (StorageUrl::isStorageUrl(url))
        return StorageUrl::toFilePath(url);
    if (!url.isEmpty() && QDir::isAbsolutePath(url))
        return QDir::cleanPath(url);
    return std::nullopt;
}

bool SoundPlayer::play(const QString &url)
{
    const std::optional<QString> file = fileFor(url);
    if (!file || !QFileInfo(*file).isFile()) {
        // Reported later, as a sound that does not decode is.
        QMetaObject::invokeMethod(this, &SoundPlayer::failed, Qt::QueuedConnection);
        return false;
    }
    auto *player = new QMediaPlayer(this);
    player->setAudioOutput(new QAudioOutput(player));
    connect(
        player, &QMediaPlayer::mediaStatusChanged, this, [this, player](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia)
                reachedEnd(player);
            else if (status == QMediaPlayer::InvalidMedia)
                broke(player);
        });
    connect(player, &QMediaPlayer::errorOccurred, this, [this, player] { broke(player); });
    m_playbacks.append(player);
    m_current = player;
    player->setSource(QUrl::fromLocalFile(*file));
    player->play();
    return true;
}

void SoundPlayer::stop()
{
    if (m_current) {
        m_current->stop();
        finish(m_current);
    }
}

bool SoundPlayer::isPlaying() const
{
    return m_current != nullptr;
}

int SoundPlayer::playbackCount() const
{
    return int(m_playbacks.size());
}

void SoundPlayer::reachedEnd(QMediaPlayer *player)
{
    if (!m_playbacks.contains(player))
        return;
    finish(player);
    stop();
    emit ended();
}

void SoundPlayer::broke(QMediaPlayer *player)
{
    if (!m_playbacks.contains(player))
        return;
    finish(player);
    emit failed();
}

void SoundPlayer::finish(QMediaPlayer *player)
{
    m_playbacks.removeOne(player);
    if (player == m_current)
        m_current = nullptr;
    player->disconnect(this);
    // A player may be let go from within its own signals; it goes once they have returned.
    player->deleteLater();
}
