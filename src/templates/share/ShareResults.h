#pragma once

#include "platform/device/ShareService.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <optional>

// What the share screens make of the sharing service's results. It is made once per run, with the
// service's set-up, by the first share screen, and lives as long as the service; a result that comes
// after that screen has gone is still shown, over whatever screen is in front by then.
class ShareResults final : public QObject
{
    Q_OBJECT

public:
    explicit ShareResults(ShareService &service);

    // The handlers registered with service, or none before the first share screen.
    static ShareResults *of(const ShareService &service);

    // The next successful log-in to the social network posts picture with message.
    void postAfterLogIn(const QString &message, const QImage &picture);

private:
    void mailFinished(ShareService::MailResult result);
    void socialNetworkResult(ShareService::SocialResult result);
    void postSheetFinished(ShareService::SheetResult result);
    void tell(const QString &titleKey, const QString &textKey);

    ShareService &m_service;
    struct Post
    {
        QString message;
        QImage picture;
    };
    std::optional<Post> m_postAfterLogIn;
};
