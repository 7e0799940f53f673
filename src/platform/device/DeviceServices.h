#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <future>

class Microphone;
class QWidget;

// What the app asks of the device beyond its own window: opening an address in the system (browser
// or store), leaving the application, the gallery (adding to it and picking from it, and a file
// dialog) and the microphone. Tests put a recording double in its place.
class DeviceServices : public QObject
{
    Q_OBJECT

public:
    // The file a picker handed over; an empty path when the item it picked has none.
    using PathHandler = std::function<void(const QString &path)>;

    // A file dialog: its title, its one filter (a label and its patterns, such as "*.jpg;*.jpeg")
    // and the folder it starts in.
    struct FileChoice
    {
        QString title;
        QString filterLabel;
        QString patterns;
        QString folder;
    };

    explicit DeviceServices(QObject *parent = nullptr);

    // Opens url with the system; false when nothing could open it.
    virtual bool openUrl(const QString &url);
    // Ends the application at once.
    virtual void exitApplication();

    // Whether pictures can be added to the device's gallery (on a desktop: the user's Pictures folder
    // can be written).
    virtual bool canAddToGallery() const;
    // Whether a picture that was to stay is in the gallery now.
    using GalleryOutcome = std::function<void(bool added)>;
    // Adds picture to the gallery under fileName. file, when given, is the picture encoded already as
    // its file, which the desktop's gallery writes as it is rather than encoding the picture again.
    // kept, when given, says whether the picture is to stay: the desktop's gallery writes it
    // meanwhile, and puts it in place only once kept says so. added, when given, learns on the
    // interface thread, while receiver lives, whether a picture that was to stay could be added
    // (a full disk, for one, keeps it out); nothing is told of a picture that was not to stay.
    virtual void addToGallery(const QImage &picture, const QString &fileName, const QByteArray &file = {},
        std::shared_future<bool> kept = {}, QObject *receiver = nullptr, GalleryOutcome added = {});
    // A microphone to record a take with, owned by parent: the device's default microphone.
    virtual Microphone *makeMicrophone(QObject *parent);

    // The folder the desktop's gallery keeps the app's pictures in.
    static QString galleryFolder();

    // Whether the device has a gallery picker (on a desktop: a picture dialog on the user's Pictures
    // folder).
    virtual bool offersGalleryPicker() const;
    // Lets the user pick a picture of the gallery over owner's window. picked runs when one was
    // picked, and only while receiver lives; a cancelled picker calls nothing.
    virtual void pickFromGallery(QWidget *owner, const QString &title, QObject *receiver, PathHandler picked);
    // Lets the user choose a file in a dialog over owner's window, the same way.
    virtual void chooseFile(QWidget *owner, const FileChoice &choice, QObject *receiver, PathHandler chosen);
    // The filter text of a file dialog: "JPEGs (*.jpg *.jpeg)" for "JPEGs" and "*.jpg;*.jpeg".
    static QString nameFilter(const QString &label, const QString &patterns);

    // Store links ("market://details?id=...") have no handler on a desktop; they open the store's
    // web page instead. Other addresses stay as they are.
    static QString desktopAddress(const QString &url);
};
