#pragma once

#include <QImage>
#include <QObject>
#include <QString>

class Microphone;

// What the app asks of the device beyond its own window: opening an address in the system (browser
// or store), leaving the application, the gallery and the microphone. Tests put a recording double
// in its place.
class DeviceServices : public QObject
{
    Q_OBJECT

public:
    explicit DeviceServices(QObject *parent = nullptr);

    // Opens url with the system; false when nothing could open it.
    virtual bool openUrl(const QString &url);
    // Ends the application at once.
    virtual void exitApplication();

    // Whether pictures can be added to the device's gallery (on a desktop: the user's Pictures folder
    // can be written).
    virtual bool canAddToGallery() const;
    // Adds picture to the gallery under fileName; the outcome is not reported. savedFile, when given,
    // is the picture already encoded as a file of its own, which the desktop's gallery copies
    // rather than encoding the picture again.
    virtual void addToGallery(const QImage &picture, const QString &fileName, const QString &savedFile = {});
    // A microphone to record a take with, owned by parent: the device's default microphone.
    virtual Microphone *makeMicrophone(QObject *parent);

    // The folder the desktop's gallery keeps the app's pictures in.
    static QString galleryFolder();

    // Store links ("market://details?id=...") have no handler on a desktop; they open the store's
    // web page instead. Other addresses stay as they are.
    static QString desktopAddress(const QString &url);
};
