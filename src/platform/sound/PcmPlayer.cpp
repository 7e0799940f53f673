/*
 * Plays a SoundSource by wrapping it in a read-only device from which the sound system pulls
 * samples. play() takes over the source, opens a SourceDevice on it and passes that to
 * playSamples(); the end handler queues a call that releases playback and device and emits
 * ended(). The device holds a plain reference to the source, so release() has to run before
 * m_source is replaced.
 */
#include "PcmPlayer.h"

#include "Pcm16.h"
#include "SoundSource.h"
#include "SoundSystem.h"

#include <QIODevice>
#include <QtEndian>

#include <utility>
#include <vector>

// Hands the output the source's frames as 16-bit little-endian samples, as many as it asks for.
class PcmPlayer::SourceDevice final : public QIODevice
{
public:
    SourceDevice(SoundSource &source, QObject *parent) : QIODevice(parent), m_source(source)
    {
        m_source.rewind();
    }

    bool isSequential() const override { return true; }
    bool atEnd() const override { return m_source.position() >= m_source.frameCount(); }
    qint64 bytesAvailable() const override
    {
        return (m_source.frameCount() - m_source.position()) * frameBytes() + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const int channels = m_source.format().channels;
        // Cut down to whole frames: a request of 4099 bytes of stereo reads 1024 frames and
        // returns 4096 bytes.
        const qint64 frames = maxSize / frameBytes();
        m_buffer.resize(size_t(frames * channels));
        const qint64 got = m_source.read(m_buffer.data(), frames);
        for (qint64 i = 0; i < got * channels; ++i)
            qToLittleEndian(Pcm16::fromFloat(m_buffer[size_t(i)]), data + 2 * i);
        return got * frameBytes();
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 frameBytes() const { return 2 * m_source.format().channels; }

    SoundSource &m_source;
    std::vector<float> m_buffer;
};

PcmPlayer::PcmPlayer(QObject *parent) : QObject(parent)
{ }

PcmPlayer::~PcmPlayer()
{
    release();
}

bool PcmPlayer::play(std::unique_ptr<SoundSource> source)
{
    release();
    m_source = std::move(source);
    SoundSystem *system = SoundSystem::instance();
    if (!m_source || !system)
        return false;
    m_device = new SourceDevice(*m_source, this);
    m_device->open(QIODevice::ReadOnly);
    const quint64 run = ++m_run;
    m_playback = system->playSamples(
        m_device, m_source->format().rate, m_source->format().channels, this, [this, run](SoundPlayback *) {
            // Let go once the playback's own call has returned, unless a newer one took its place.
            QMetaObject::invokeMethod(
                this,
                [this, run] {
                    // If run 3 ends while run 4 has begun, the numbers differ and nothing happens.
                    // stop() does not change m_run, so the null playback is what silences an end
                    // queued before it.
                    if (run != m_run || !m_playback)
                        return;
                    release();
                    emit ended();
                },
                Qt::QueuedConnection);
        });
    if (!m_playback) {
        release();
        return false;
    }
    return true;
}

void PcmPlayer::stop()
{
    release();
}

void PcmPlayer::release()
{
    // The playback reads from the device, so it goes first. The source stays for source() to
    // return.
    delete std::exchange(m_playback, nullptr);
    if (m_device) {
        m_device->close();
        delete std::exchange(m_device, nullptr);
    }
}
