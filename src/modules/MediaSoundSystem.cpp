// The sound system of the app's sound module: each playback of a file is a Qt Multimedia player of
// its own on the default audio output, each playback of samples an audio sink, each capture an audio
// source.
#include "platform/sound/SoundSystem.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QAudioSink>
#include <QAudioSource>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include <cstdio>
#include <stdlib.h> // on_exit
#include <unistd.h>
#include <utility>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define QUENTARO_LEAK_CHECKED 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define QUENTARO_LEAK_CHECKED 1
#endif
#ifdef QUENTARO_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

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
                if (status == QMediaPlayer::EndOfMedia && !startAgainAfterAFalseEnd())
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
    // Qt's GStreamer player seeks while it loads a file, up to the file's length as it knows it at
    // that moment. When the decoder is already linked but the length is not yet known, the seek cuts
    // the sound to nothing, and the player reports its end at once, at position 0 of a length it knows
    // by then; the threads race that way more often on a busy machine. Such a sound has not been
    // played: it starts again, now that its length is known. Only once, so that no sound can start
    // over and over.
    bool startAgainAfterAFalseEnd()
    {
        if (m_startedAgain || m_player->position() > 0 || m_player->duration() <= 0)
            return false;
        m_startedAgain = true;
        // Not from within the player's own report of the end.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_done)
                    m_player->play();
            },
            Qt::QueuedConnection);
        return true;
    }

    void finish(const SoundSystem::Handler &handler)
    {
        if (m_done)
            return;
        m_done = true;
        handler(this);
    }

    QMediaPlayer *m_player;
    bool m_done = false;
    bool m_startedAgain = false;
};

QAudioFormat samplesFormat(int rate, int channels)
{
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// Sinks and sources run the event loop while they close, where a later deletion of their own would
// meet them: they are deleted at once, and never from within their own calls, whose state changes
// come queued.
class SinkPlayback final : public SoundPlayback
{
public:
    SinkPlayback(QAudioSink *sink, QIODevice *source, QObject *parent, SoundSystem::Handler ended)
        : SoundPlayback(parent), m_sink(sink), m_source(source)
    {
        connect(
            m_sink, &QAudioSink::stateChanged, this,
            [this, ended] {
                if (!m_sink)
                    return;
                const bool drained = m_sink->state() == QAudio::IdleState && m_source->atEnd();
                const bool broken
                    = m_sink->state() == QAudio::StoppedState && m_sink->error() != QAudio::NoError;
                if (drained || broken) {
                    release();
                    ended(this);
                }
            },
            Qt::QueuedConnection);
    }
    ~SinkPlayback() override { release(); }

    void stop() override { release(); }

private:
    void release()
    {
        if (QAudioSink *sink = std::exchange(m_sink, nullptr)) {
            sink->disconnect(this);
            sink->stop();
            delete sink;
        }
    }

    QAudioSink *m_sink;
    QIODevice *m_source;
};

class SourceCapture final : public SoundCapture
{
public:
    SourceCapture(QAudioSource *source, QIODevice *input, QObject *parent, SoundSystem::Samples arrived)
        : SoundCapture(parent), m_source(source), m_input(input), m_arrived(std::move(arrived))
    {
        connect(m_input, &QIODevice::readyRead, this, &SourceCapture::readBlock);
    }
    ~SourceCapture() override { release(); }

    void finish() override
    {
        readBlock();
        release();
    }

private:
    void readBlock()
    {
        if (!m_input)
            return;
        const QByteArray block = m_input->readAll();
        if (!block.isEmpty())
            m_arrived(block);
    }

    void release()
    {
        if (QAudioSource *source = std::exchange(m_source, nullptr)) {
            m_input->disconnect(this);
            m_input = nullptr;
            source->stop();
            delete source;
        }
    }

    QAudioSource *m_source;
    QIODevice *m_input;
    SoundSystem::Samples m_arrived;
};

class MediaSoundSystem final : public SoundSystem
{
public:
    SoundPlayback *play(const QString &file, QObject *parent, Handler ended, Handler failed) override
    {
        return new MediaPlayback(file, parent, std::move(ended), std::move(failed));
    }

    SoundPlayback *playSamples(
        QIODevice *source, int rate, int channels, QObject *parent, Handler ended) override
    {
        const QAudioFormat format = samplesFormat(rate, channels);
        const QAudioDevice output = QMediaDevices::defaultAudioOutput();
        if (output.isNull() || !output.isFormatSupported(format))
            return nullptr;
        auto *sink = new QAudioSink(output, format);
        auto *playback = new SinkPlayback(sink, source, parent, std::move(ended));
        sink->start(source);
        if (sink->error() != QAudio::NoError) {
            delete playback;
            return nullptr;
        }
        return playback;
    }

    SoundCapture *capture(const QByteArray &device, int rate, QObject *parent, Samples arrived) override
    {
        QAudioDevice input = QMediaDevices::defaultAudioInput();
        if (!device.isEmpty()) {
            input = QAudioDevice();
            for (const QAudioDevice &candidate : QMediaDevices::audioInputs()) {
                if (candidate.id() == device)
                    input = candidate;
            }
        }
        const QAudioFormat format = samplesFormat(rate, 1);
        if (input.isNull() || !input.isFormatSupported(format))
            return nullptr;
        auto *source = new QAudioSource(input, format);
        // The microphone's own level, neither raised nor lowered.
        source->setVolume(1.0);
        QIODevice *stream = source->start();
        if (!stream || source->error() != QAudio::NoError) {
            source->stop();
            delete source;
            return nullptr;
        }
        return new SourceCapture(source, stream, parent, std::move(arrived));
    }
};

// Qt Multimedia 6.4 closes its PulseAudio connection among a program's last destructors without
// taking the lock of the connection's own thread, and that thread may be handling a message of the
// server right then (a sound that just stopped, a volume changed by the desktop): now and then the
// program aborts or crashes on its way out, in one of PulseAudio's checks. By then the app has
// closed and saved everything, and its application object is gone. So a program that has used
// sound ends at that moment, with the status it ends with, before the libraries' destructors run.
void endBeforeTheLibrariesTearDown(int status, void *)
{
    std::fflush(nullptr);
#ifdef QUENTARO_LEAK_CHECKED
    // The leak check would have run after those destructors; what they would free is still held.
    __lsan_do_leak_check();
#endif
    ::_exit(status);
}

// Run as the application object goes: an exit handler registered after all the libraries' own,
// which are created on their first use, runs before all of them.
void endBeforeTheLibrariesOnExit()
{
    ::on_exit(endBeforeTheLibrariesTearDown, nullptr);
}

} // namespace

extern "C" Q_DECL_EXPORT SoundSystem *quentaroSoundSystem()
{
    static MediaSoundSystem system;
    static const bool endsBeforeTheLibraries = (qAddPostRoutine(endBeforeTheLibrariesOnExit), true);
    Q_UNUSED(endsBeforeTheLibraries);
    return &system;
}
