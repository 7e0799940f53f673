#include "RecordingDeviceServices.h"

bool RecordingDeviceServices::openUrl(const QString &url)
{
    openedUrls.append(url);
    return true;
}

void RecordingDeviceServices::exitApplication()
{
    ++exitRequests;
}
