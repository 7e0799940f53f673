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

void RecordingDeviceServices::pickFromGallery(
    QWidget *, const QString &title, QObject *receiver, PathHandler picked)
{
    pickers.append(Picker { true, title, {}, receiver, std::move(picked) });
}

void RecordingDeviceServices::chooseFile(
    QWidget *, const FileChoice &choice, QObject *receiver, PathHandler chosen)
{
    pickers.append(Picker { false, choice.title, choice, receiver, std::move(chosen) });
}

bool RecordingDeviceServices::pick(const QString &path)
{
    if (pickers.isEmpty() || !pickers.last().handler || !pickers.last().receiver)
        return false;
    const PathHandler handler = std::exchange(pickers.last().handler, {});
    handler(path);
    return true;
}

Microphone *RecordingDeviceServices::makeMicrophone(QObject *parent)
{
    microphone = scriptedMicrophone ? new ScriptedMicrophone(microphoneAvailable, microphoneTakes, parent)
                                    : DeviceServices::makeMicrophone(parent);
    return microphone;
}
