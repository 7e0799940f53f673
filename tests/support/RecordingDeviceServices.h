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
    void addToGallery(const QImage &picture, const QString &fileName, const QString &savedFile) override;
    // The device's microphone, or with scriptedMicrophone a ScriptedMicrophone that is available
    // or not as microphoneAvailable says and delivers microphoneTakes.
    Microphone *makeMicrophone(QObject *parent) override;

    QStringList openedUrls;
    int exitRequests = 0;
    bool galleryAvailable = true;
    QList<QImage> galleryPictures;
    QStringList gallerySavedFiles;
    QStringList galleryNames;
    bool scriptedMicrophone = false;
    bool microphoneAvailable = true;
    QList<QByteArray> microphoneTakes;
    // The microphone made last.
    QPointer<Microphone> microphone;
};
