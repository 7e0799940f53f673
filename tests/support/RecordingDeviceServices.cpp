#include "RecordingDeviceServices.h"

bool RecordingDeviceServices::openUrl(const QString &url)
{
    openedUrls.append(url);
    return true;
}

void RecordingDeviceServices::addToGallery(const QImage &picture, const QString &fileName)
{
    galleryPictures.append(picture);
    galleryNames.append(fileName);
}

void RecordingDeviceServices::exitApplication()
{
    ++exitRequests;
}
