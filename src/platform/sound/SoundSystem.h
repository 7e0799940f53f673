#pragma once

#include <QObject>
#include <QString>

#include <functional>

// One sound playing to the system's default output; deleting it stops it.
class SoundPlayback : public QObject
{
public:
    using QObject::QObject;
    virtual void stop() = 0;
};

// The system's sound output. It lives in a module of the app's own (see AppModule), loaded when the
// first sound plays: the system's multimedia libraries are large, and a start of the app needs none
// of them.
class SoundSystem
{
public:
    using Handler = std::function<void(SoundPlayback *playback)>;

    virtual ~SoundSystem() = default;

    // Starts playing file; the playback is a child of parent. ended follows once the sound has
    // played to its end, failed once it cannot be played, each at most once and from the event loop.
    virtual SoundPlayback *play(const QString &file, QObject *parent, Handler ended, Handler failed) = 0;

    // The module's sound system, loaded on the first call; null when the module cannot be loaded.
    static SoundSystem *instance();
};
