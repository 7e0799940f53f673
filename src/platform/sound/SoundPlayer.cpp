/*
 * Plays sound files through the sound system and tracks the running playbacks. play() resolves the
 * name, starts a playback and makes it current; reachedEnd() and broke() are its handlers. They
 * and stop() all go through finish(), which takes the playback off m_playbacks and deletes it
 * later, so being on that list marks a playback as live.
 */
#include "SoundPlayer.h"

#include "SoundSystem.h"
#include "platform/storage/StorageUrl.h"

#include <QDir>
#include <QFileInfo>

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
    // The file is checked first, so a missing one does not load the sound module.
    SoundSystem *system = file && QFileInfo(*file).isFile() ? SoundSystem::instance() : nullptr;
    if (!system) {
        // Reported later, as a sound that does not decode is.
        QMetaObject::invokeMethod(this, &SoundPlayer::failed, Qt::QueuedConnection);
        return false;
    }
    SoundPlayback *playback = system->play(
        *file, this, [this](SoundPlayback *ended) { reachedEnd(ended); },
        [this](SoundPlayback *broken) { broke(broken); });
    m_playbacks.append(playback);
    m_current = playback;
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

void SoundPlayer::reachedEnd(SoundPlayback *playback)
{
    // A playback that stop() has already finished is no longer listed, so a late call does
    // nothing.
    if (!m_playbacks.contains(playback))
        return;
    finish(playback);
    // Stops the current playback when an older one ended; if the current one ended, finish() has
    // cleared m_current and this does nothing.
    stop();
    emit ended();
}

void SoundPlayer::broke(SoundPlayback *playback)
{
    if (!m_playbacks.contains(playback))
        return;
    finish(playback);
    emit failed();
}

void SoundPlayer::finish(SoundPlayback *playback)
{
    m_playbacks.removeOne(playback);
    if (playback == m_current)
        m_current = nullptr;
    // A playback may be let go from within its own signals; it goes once they have returned.
    playback->deleteLater();
}
