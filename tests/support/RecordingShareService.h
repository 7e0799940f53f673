#pragma once

#include "platform/device/ShareService.h"

#include <QList>

// Records what the app asks of the sharing service instead of doing it; the test answers each
// request by emitting the service's signals itself.
class RecordingShareService final : public ShareService
{
    Q_OBJECT

public:
    struct Mail
    {
        QString subject;
        QString recipient;
        QString body;
        bool html = false;
        QImage picture;
    };
    struct Post
    {
        QString message;
        QImage picture;
    };

    void setUp() override { ++setUps; }
    void initSocialNetwork(const QString &appId, const QString &secondValue) override;
    void openMailComposer(const QString &subject, const QString &recipient, const QString &body, bool html,
        const QImage &picture) override;
    bool isLoggedIn() const override { return loggedIn; }
    void logIn(const QStringList &permissions) override { logIns.append(permissions); }
    void postPhoto(const QString &message, const QImage &picture) override;
    void openPostSheet(const QString &message, const QImage &picture) override;

    int setUps = 0;
    // The values each initialisation of the social network was given.
    QList<QStringList> socialNetworkInits;
    QList<Mail> mails;
    bool loggedIn = false;
    QList<QStringList> logIns;
    QList<Post> photoPosts;
    QList<Post> postSheets;
};
