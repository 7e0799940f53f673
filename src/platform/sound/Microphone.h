#pragma once

#include <QByteArray>
#include <QObject>

// The microphone a voice record is captured with. A take runs from start() to stop(); while it runs,
// dataArrived() follows every block of sound that comes in, after which activityLevel() tells how
// loud that block was. stop() delivers the whole take through takeDelivered() before it returns,
// as a WAV file of mono 16-bit samples at 44.1 kHz. The app captures from the device's microphone
// (DeviceMicrophone); tests may put another in its place.
class Microphone : public QObject
{
    Q_OBJECT

public:
    static constexpr int rate = 44100;

    explicit Microphone(QObject *parent);
    ~Microphone() override;

    // Forgets the last take and starts capturing a new one; false, with nothing started, when there
    // is no microphone that can capture. Starting while capturing starts the take afresh.
    virtual bool start() = 0;
    // Ends the capture and delivers the take; nothing happens when nothing is being captured.
    virtual void stop() = 0;
    virtual bool isCapturing() const = 0;
    // How loud the block that came in last was, 0 (silence) to 100 (full scale); 0 before any.
    virtual int activityLevel() const = 0;

    // The activity level of a block of 16-bit little-endian samples: its loudest sample as a share
    // of full scale, so that speech at a normal distance moves the meter to its middle.
    static int levelOf(const QByteArray &samples);
    // The take as the recorder delivers it: the WAV file of 16-bit mono samples at 44.1 kHz.
    static QByteArray takeWav(const QByteArray &samples);

signals:
    void dataArrived();
    void takeDelivered(const QByteArray &wav);
};
