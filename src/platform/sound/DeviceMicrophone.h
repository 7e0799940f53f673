#pragma once

#include "Microphone.h"

#include <QAudioDevice>
#include <QAudioFormat>

#include <optional>

class QAudioSource;
class QIODevice;

// The device's own microphone, captured through Qt Multimedia at 44.1 kHz, mono, 16 bits, with no
// gain of its own and no silence detection, for as long as the take runs. The default microphone is
// taken when capture first starts, so a headset plugged in before that is the one that records.
class DeviceMicrophone final : public Microphone
{
    Q_OBJECT

public:
    // The device's default microphone.
    explicit DeviceMicrophone(QObject *parent);
    // A given microphone; a null device stands for a device that has none.
    DeviceMicrophone(const QAudioDevice &device, QObject *parent);
    ~DeviceMicrophone() override;

    static QAudioFormat captureFormat();

    bool start() override;
    void stop() override;
    bool isCapturing() const override;
    int activityLevel() const override { return m_level; }

    // Frames of the running take that have come in so far.
    qint64 capturedFrames() const { return m_samples.size() / 2; }

private:
    void readBlock();
    void release();

    std::optional<QAudioDevice> m_device;
    QAudioSource *m_source = nullptr;
    QIODevice *m_input = nullptr;
    QByteArray m_samples;
    int m_level = 0;
};
