#pragma once

#include "Microphone.h"

#include <QByteArray>

class SoundCapture;

// The device's own microphone, captured through the system's sound input at 44.1 kHz, mono, 16
// bits, with no gain of its own and no silence detection, for as long as the take runs. The default
// microphone is the one of the moment the take starts, so a headset plugged in before is the one
// that records.
class DeviceMicrophone final : public Microphone
{
    Q_OBJECT

public:
    // The device's default microphone.
    explicit DeviceMicrophone(QObject *parent);
    // The microphone whose id is device; an id no microphone has stands for a device without one.
    DeviceMicrophone(const QByteArray &device, QObject *parent);
    ~DeviceMicrophone() override;

    bool start() override;
    void stop() override;
    bool isCapturing() const override { return m_capture != nullptr; }
    int activityLevel() const override { return m_level; }

    // Frames of the running take that have come in so far.
    qint64 capturedFrames() const { return m_samples.size() / 2; }

private:
    void arrived(const QByteArray &block);

    QByteArray m_device;
    SoundCapture *m_capture = nullptr;
    QByteArray m_samples;
    int m_level = 0;
};
