#pragma once

#include "ShareService.h"

#include <QUrl>

#include <functional>
#include <optional>

// The sharing service of a desktop. A mail goes to the desktop's mail program through xdg-email,
// run with an argument list (never through a shell), with the picture written to a file of the
// app's storage first and attached; it counts as sent once xdg-email reports that the mail program
// has it. The social network and the microblog are reached through their web pages for sharing,
// opened in the browser with the message. A web page cannot take an attachment, so the picture is
// written to the Pictures folder first, where the user picks it on the page; the post counts as done
// once the browser has opened. The browser keeps the log-in to the network, so the app is always
// logged in as far as it can tell.
class DesktopShareService final : public ShareService
{
    Q_OBJECT

public:
    using UrlOpener = std::function<bool(const QString &url)>;

    // The folder of the storage that holds the pictures attached to mails.
    static inline const QString attachmentFolder = QStringLiteral("share");

    // openUrl opens an address in the browser; link is the page that a post on the social network
    // links to (its sharing page takes no post without one).
    DesktopShareService(UrlOpener openUrl, const QString &link, QObject *parent = nullptr);

    // The program that hands a mail to the mail program: "xdg-email" unless tests name another.
    void setMailProgram(const QString &program) { m_mailProgram = program; }
    // Where the pictures for the web pages go: the desktop's Pictures folder for the app unless
    // tests name another.
    void setPicturesFolder(const QString &folder) { m_picturesFolder = folder; }

    // Removes the pictures attached to the mails of earlier runs.
    void setUp() override;
    void initSocialNetwork(const QString &appId, const QString &secondValue) override;
    void openMailComposer(const QString &subject, const QString &recipient, const QString &body, bool html,
        const QImage &picture) override;
    bool isLoggedIn() const override { return true; }
    void logIn(const QStringList &permissions) override;
    void postPhoto(const QString &message, const QImage &picture) override;
    void openPostSheet(const QString &message, const QImage &picture) override;

    // The arguments of xdg-email for one mail; none when the recipient is not a plain address, which
    // the program could take for an option or a mailto: address of its own.
    static std::optional<QStringList> mailArguments(
        const QString &subject, const QString &recipient, const QString &body, const QString &attachment);
    // The sharing pages of the two networks, with the message filled in.
    static QUrl socialNetworkPage(const QString &link, const QString &message);
    static QUrl microblogPage(const QString &message);

private:
    std::optional<QString> writeAttachment(const QImage &picture) const;
    bool writeToPictures(const QImage &picture) const;
    void runMailProgram(const QStringList &arguments);
    void reportMail(MailResult result);
    void reportSocial(SocialResult result);
    void reportSheet(SheetResult result);

    UrlOpener m_openUrl;
    QString m_link;
    QString m_mailProgram = QStringLiteral("xdg-email");
    QString m_picturesFolder;
};
