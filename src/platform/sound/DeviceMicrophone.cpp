/*
 * Collects the blocks of a sound capture into one take and delivers it as a WAV file on stop(); a
 * capture exists exactly while a take runs.
 */
#include "DeviceMicrophone.h"

#include "SoundSystem.h"

#include <utility>

DeviceMicrophone::DeviceMicrophone(QObject *parent) : Microphone(parent)
{ }

DeviceMicrophone::DeviceMicrophone(const QByteArray &device, QObject *parent)
    : Microphone(parent), m_device(device)
{ }

DeviceMicrophone::~DeviceMicrophone()
{
    delete m_capture;
}

bool DeviceMicrophone::start()
{
    // A running take is dropped undelivered, and its capture goes before the buffer is cleared for
    // the new one.
    delete std::exchange(m_capture, nullptr);
    m_samples.clear();
    m_level = 0;
    SoundSystem *system = SoundSystem::instance();
    if (!system)
        return false;
    m_capture = system->capture(m_device, rate, this, [this](const QByteArray &block) { arrived(block); });
    return m_capture != nullptr;
}

void DeviceMicrophone::arrived(const QByteArray &block)
{
    m_samples.append(block);
    m_level = levelOf(block);
    emit dataArrived();
}

void DeviceMicrophone::stop()
{
    if (!m_capture)
        return;
    // What has come in but not yet been handed over belongs to the take.
    m_capture->finish();
    delete std::exchange(m_capture, nullptr);
    const QByteArray take = takeWav(m_samples);
    // Capture and buffer are reset before the signal, so a receiver may call start() from it
    // without losing new samples.
    m_samples.clear();
    emit takeDelivered(take);
}
