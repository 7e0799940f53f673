#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <future>

// What the app asks of the device beyond its own window: opening an address in the system (browser
// or store) and leaving the application. Tests put a recording double in its place.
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
    // Adds picture to the gallery under fileName; the outcome is not reported. file, when given, is
    // the picture encoded already as its file, which the desktop's gallery writes as it is rather
    // than encoding the picture again. kept, when given, says whether the picture is to stay: the
    // desktop's gallery writes it meanwhile, and puts it in place only once kept says so.
    virtual void addToGallery(const QImage &picture, const QString &fileName, const QByteArray &file = {},
        std::shared_future<bool> kept = {});
    // The folder the desktop's gallery keeps the app's pictures in.
    static QString galleryFolder();

    // Store links ("market://details?id=...") have no handler on a desktop; they open the store's
    // web page instead. Other addresses stay as they are.
    static QString desktopAddress(const QString &url);
};
