#pragma once

#include "platform/device/DeviceServices.h"
#include "platform/sound/Microphone.h"

#include <QPointer>
#include <QStringList>

class ScriptedMicrophone;

// Records what the app asks of the device instead of doing it.
class RecordingDeviceServices final : public DeviceServices
{
    Q_OBJECT

public:
    bool openUrl(const QString &url) override;
    void exitApplication() override;
    bool canAddToGallery() const override { return galleryAvailable; }
    void addToGallery(const QImage &picture, const QString &fileName, const QByteArray &file,
        std::shared_future<bool> kept, QObject *receiver, GalleryOutcome added) override;
    bool offersGalleryPicker() const override { return galleryPickerOffered; }
    void pickFromGallery(
        QWidget *owner, const QString &title, QObject *receiver, PathHandler picked) override;
    void chooseFile(QWidget *owner, const FileChoice &choice, QObject *receiver, PathHandler chosen) override;

    // One opening of the gallery picker or of a file dialog, waiting for the user's answer.
    struct Picker
    {
        bool gallery = false;
        QString title;
        FileChoice choice;
        QPointer<QObject> receiver;
        PathHandler handler;
    };
    // Answers the picker opened last as the user's pick of path would; false when none waits or its
    // receiver is gone. A picker answers once.
    bool pick(const QString &path);
    // The device's microphone, or with scriptedMicrophone a ScriptedMicrophone that is available
    // or not as microphoneAvailable says and delivers microphoneTakes.
    Microphone *makeMicrophone(QObject *parent) override;

    QStringList openedUrls;
    int exitRequests = 0;
    bool galleryAvailable = true;
    // Besides being recorded, what is added goes to the desktop's gallery (the Pictures folder), as
    // on a desktop; otherwise every addition that stays counts as added.
    bool desktopGallery = false;
    // What was added to the gallery and stays there, in order: the picture's name and its file.
    QStringList galleryNames() const;
    QList<QByteArray> galleryFiles() const;
    bool galleryPickerOffered = true;
    QList<Picker> pickers;
    bool scriptedMicrophone = false;
    bool microphoneAvailable = true;
    QList<QByteArray> microphoneTakes;
    // The microphone made last.
    QPointer<Microphone> microphone;

private:
    struct Added
    {
        QString name;
        QByteArray file;
        std::shared_future<bool> kept;
    };
    QList<Added> kept() const;
    QList<Added> m_added;
};
