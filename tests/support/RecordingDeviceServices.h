#pragma once

#include "platform/device/DeviceServices.h"

#include <QStringList>

// Records what the app asks of the device instead of doing it.
class RecordingDeviceServices final : public DeviceServices
{
    Q_OBJECT

public:
    bool openUrl(const QString &url) override;
    void exitApplication() override;
    bool canAddToGallery() const override { return galleryAvailable; }
    void addToGallery(const QImage &picture, const QString &fileName, const QString &savedFile) override;

    QStringList openedUrls;
    int exitRequests = 0;
    bool galleryAvailable = true;
    QList<QImage> galleryPictures;
    QStringList gallerySavedFiles;
    QStringList galleryNames;
};
