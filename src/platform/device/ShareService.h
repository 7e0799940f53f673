#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

// The device's sharing service: an e-mail composer that the app fills with a picture attached, a
// photo post on the social network after the user has logged in there, and the microblog's post
// sheet with a picture. The composer, the log-in and the sheet belong to the service; what became
// of each comes back later as a signal on the interface thread, never during the call. Tests put a
// recording double in its place.
class ShareService : public QObject
{
    Q_OBJECT

public:
    enum class MailResult
    {
        Cancelled,
        Failed,
        Saved,
        Sent,
    };
    Q_ENUM(MailResult)

    enum class SocialResult
    {
        DialogCancelled,
        DialogFailed,
        DialogFinished,
        LoggedIn,
        LoggedOut,
        LogInCancelled,
        LogInFailed,
    };
    Q_ENUM(SocialResult)

    enum class SheetResult
    {
        Cancelled,
        Failed,
        Finished,
    };
    Q_ENUM(SheetResult)

    explicit ShareService(QObject *parent = nullptr);

    // Gets the service ready; the app does it once per run.
    virtual void setUp() = 0;
    // Makes the social network ready for log-in and posting with the app's id there.
    virtual void initSocialNetwork(const QString &appId, const QString &secondValue) = 0;

    // Opens the composer with the mail filled in; one mailFinished() follows. With html off the body
    // is plain text.
    virtual void openMailComposer(const QString &subject, const QString &recipient, const QString &body,
        bool html, const QImage &picture)
        = 0;

    virtual bool isLoggedIn() const = 0;
    // Logs in to the social network asking for permissions; socialNetworkResult() says how it went.
    virtual void logIn(const QStringList &permissions) = 0;
    // Posts picture with message on the social network.
    virtual void postPhoto(const QString &message, const QImage &picture) = 0;

    // Opens the microblog's post sheet with message and picture; one postSheetFinished() follows.
    virtual void openPostSheet(const QString &message, const QImage &picture) = 0;

signals:
    void mailFinished(ShareService::MailResult result);
    void socialNetworkResult(ShareService::SocialResult result);
    void postSheetFinished(ShareService::SheetResult result);
};
