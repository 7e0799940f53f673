#include "PcmPlayer.h"

#include "Pcm16.h"
#include "SoundSource.h"

#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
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
    if (!m_source)
        return false;
    QAudioFormat format;
    format.setSampleRate(m_source->format().rate);
    format.setChannelCount(m_source->format().channels);
    format.setSampleFormat(QAudioFormat::Int16);
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull() || !output.isFormatSupported(format))
        return false;
    m_sink = new QAudioSink(output, format, this);
    // The device goes with its sink, which reads it until it is stopped.
    m_device = new SourceDevice(*m_source, m_sink);
    m_device->open(QIODevice::ReadOnly);
    // Handled once the sink's own call has returned: the sink must not be stopped from within it.
    connect(m_sink, &QAudioSink::stateChanged, this, &PcmPlayer::sinkStateChanged, Qt::QueuedConnection);
    m_sink->start(m_device);
    if (m_sink->error() != QAudio::NoError) {
        release();
        return false;
    }
    return true;
}

void PcmPlayer::stop()
{
    release();
}

// The output falls idle when the device has nothing more to give: at the end of the sound. An
// output that fails stops the playback as its end would.
void PcmPlayer::sinkStateChanged()
{
    if (!m_sink)
        return;
    const bool drained = m_sink->state() == QAudio::IdleState && m_device->atEnd();
    const bool broken = m_sink->state() == QAudio::StoppedState && m_sink->error() != QAudio::NoError;
    if (!drained && !broken)
        return;
    release();
    emit ended();
}

void PcmPlayer::release()
{
    if (!m_sink)
        return;
    // Deleted at once, never later: a sink runs the event loop while it closes, and would meet its
    // own later deletion there. Its state changes come queued, so this never runs inside its calls.
    QAudioSink *sink = std::exchange(m_sink, nullptr);
    m_device = nullptr;
    sink->disconnect(this);
    sink->stop();
    delete sink;
}
