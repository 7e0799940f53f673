#include "RecordingDeviceServices.h"

#include "ScriptedMicrophone.h"

bool RecordingDeviceServices::openUrl(const QString &url)
{
    openedUrls.append(url);
    return true;
}

void RecordingDeviceServices::addToGallery(
    const QImage &picture, const QString &fileName, const QString &savedFile)
{
    galleryPictures.append(picture);
    galleryNames.append(fileName);
    gallerySavedFiles.append(savedFile);
}

void RecordingDeviceServices::exitApplication()
{
    ++exitRequests;
}

Microphone *RecordingDeviceServices::makeMicrophone(QObject *parent)
{
    microphone = scriptedMicrophone ? new ScriptedMicrophone(microphoneAvailable, microphoneTakes, parent)
                                    : DeviceServices::makeMicrophone(parent);
    return microphone;
}
