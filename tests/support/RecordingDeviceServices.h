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
    void addToGallery(const QImage &picture, const QString &fileName, const QByteArray &file,
        std::shared_future<bool> kept) override;

    QStringList openedUrls;
    int exitRequests = 0;
    bool galleryAvailable = true;
    // What was added to the gallery and stays there, in order: the picture's name and its file.
    QStringList galleryNames() const;
    QList<QByteArray> galleryFiles() const;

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
