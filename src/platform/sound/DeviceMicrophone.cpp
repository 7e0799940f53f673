#include "DeviceMicrophone.h"

#include <QAudioSource>
#include <QMediaDevices>

#include <utility>

DeviceMicrophone::DeviceMicrophone(QObject *parent) : Microphone(parent)
{ }

DeviceMicrophone::DeviceMicrophone(const QAudioDevice &device, QObject *parent)
    : Microphone(parent), m_device(device)
{ }

DeviceMicrophone::~DeviceMicrophone()
{
    release();
}

QAudioFormat DeviceMicrophone::captureFormat()
{
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

bool DeviceMicrophone::start()
{
    release();
    m_samples.clear();
    m_level = 0;
    if (!m_device)
        m_device = QMediaDevices::defaultAudioInput();
    const QAudioFormat format = captureFormat();
    if (m_device->isNull() || !m_device->isFormatSupported(format))
        return false;
    m_source = new QAudioSource(*m_device, format, this);
    // The microphone's own level, neither raised nor lowered.
    m_source->setVolume(1.0);
    m_input = m_source->start();
    if (!m_input || m_source->error() != QAudio::NoError) {
        release();
        return false;
    }
    connect(m_input, &QIODevice::readyRead, this, &DeviceMicrophone::readBlock);
    return true;
}

void DeviceMicrophone::readBlock()
{
    if (!m_input)
        return;
    const QByteArray block = m_input->readAll();
    if (block.isEmpty())
        return;
    m_samples.append(block);
    m_level = levelOf(block);
    emit dataArrived();
}

void DeviceMicrophone::stop()
{
    if (!m_source)
        return;
    // What has come in but not yet been read belongs to the take.
    readBlock();
    release();
    const QByteArray take = takeWav(m_samples);
    m_samples.clear();
    emit takeDelivered(take);
}

bool DeviceMicrophone::isCapturing() const
{
    return m_source != nullptr;
}

void DeviceMicrophone::release()
{
    if (!m_source)
        return;
    // Deleted at once, never later: a source may run the event loop while it closes, and would
    // meet its own later deletion there. Nothing here runs inside the source's own calls.
    QAudioSource *source = std::exchange(m_source, nullptr);
    if (m_input)
        m_input->disconnect(this);
    m_input = nullptr;
    source->stop();
    delete source;
}
