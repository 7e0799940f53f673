#pragma once

#include "platform/DeviceServices.h"

#include <QStringList>

// Records what the app asks of the device instead of doing it.
class RecordingDeviceServices final : public DeviceServices
{
    Q_OBJECT

public:
    bool openUrl(const QString &url) override;
    void exitApplication() override;

    QStringList openedUrls;
    int exitRequests = 0;
};
