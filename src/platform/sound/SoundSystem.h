#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QIODevice;

// One sound playing to the system's default output; deleting it stops it.
class SoundPlayback : public QObject
{
public:
    using QObject::QObject;
    virtual void stop() = 0;
};

// One capture from a microphone of the system; deleting it stops it.
class SoundCapture : public QObject
{
public:
    using QObject::QObject;
    // Hands over what has come in and not yet been handed over, then stops capturing.
    virtual void finish() = 0;
};

// The system's sound output and input. It lives in a module of the app's own (see AppModule),
// loaded when the first sound plays or is recorded: the system's multimedia libraries are large,
// and a start of the app needs none of them.
class SoundSystem
{
public:
    using Handler = std::function<void(SoundPlayback *playback)>;

    virtual ~SoundSystem() = default;

    // Starts playing file; the playback is a child of parent. ended follows once the sound has
    // played to its end, failed once it cannot be played, each at most once and from the event loop.
    virtual SoundPlayback *play(const QString &file, QObject *parent, Handler ended, Handler failed) = 0;

    // Plays 16-bit little-endian samples of rate and channels, read from source as the output asks
    // for them, on the default output; the playback is a child of parent. ended follows, from the
    // event loop, once source is at its end and its samples have been played, or once the output
    // fails. Null, with nothing started, when no output takes the samples.
    virtual SoundPlayback *playSamples(
        QIODevice *source, int rate, int channels, QObject *parent, Handler ended)
        = 0;

    using Samples = std::function<void(const QByteArray &samples)>;
    // Captures 16-bit little-endian mono samples at rate from the default microphone, or from the
    // one whose id is device; arrived gets every block that comes in. The capture is a child of
    // parent. Null, with nothing started, when there is no such microphone or it cannot capture.
    virtual SoundCapture *capture(const QByteArray &device, int rate, QObject *parent, Samples arrived) = 0;

    // The module's sound system, loaded on the first call; null when the module cannot be loaded.
    static SoundSystem *instance();
};
