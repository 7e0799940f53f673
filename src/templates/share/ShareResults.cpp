#include "ShareResults.h"

#include "ShareItView.h"
#include "platform/navigation/View.h"
#include "platform/navigation/ViewNavigator.h"
#include "shell/Main.h"
#include "widgets/OneButtonAlert.h"

using namespace Qt::Literals::StringLiterals;

ShareResults::ShareResults(ShareService &service) : QObject(&service), m_service(service)
{
    connect(&service, &ShareService::mailFinished, this, &ShareResults::mailFinished);
    connect(&service, &ShareService::socialNetworkResult, this, &ShareResults::socialNetworkResult);
    connect(&service, &ShareService::postSheetFinished, this, &ShareResults::postSheetFinished);
}

ShareResults *ShareResults::of(const ShareService &service)
{
    return service.findChild<ShareResults *>(QString(), Qt::FindDirectChildrenOnly);
}

void ShareResults::postAfterLogIn(const QString &message, const QImage &picture)
{
    m_postAfterLogIn = Post { message, picture };
}

// A mail that was cancelled, saved as a draft or failed shows nothing.
void ShareResults::mailFinished(ShareService::MailResult result)
{
    if (result == ShareService::MailResult::Sent)
        tell(u"SENDING"_s, u"MAIL_SENT"_s);
}

// Only a log-in that a tap on the social network's button asked for goes on to post; the other
// results, and the post's own, show nothing.
void ShareResults::socialNetworkResult(ShareService::SocialResult result)
{
    switch (result) {
    case ShareService::SocialResult::LoggedIn:
        if (const auto post = std::exchange(m_postAfterLogIn, std::nullopt))
            m_service.postPhoto(post->message, post->picture);
        break;
    case ShareService::SocialResult::LogInCancelled:
    case ShareService::SocialResult::LogInFailed:
    case ShareService::SocialResult::LoggedOut:
        m_postAfterLogIn.reset();
        break;
    case ShareService::SocialResult::DialogCancelled:
    case ShareService::SocialResult::DialogFailed:
    case ShareService::SocialResult::DialogFinished:
        break;
    }
}

void ShareResults::postSheetFinished(ShareService::SheetResult result)
{
    if (result == ShareService::SheetResult::Finished)
        tell(u"SENDING"_s, u"SUCCESS_POST"_s);
    else
        tell(u"ERROR"_s, u"ERROR_TW"_s);
}

// Over a share screen in front its own message pop-up shows; over any other screen, one of its own.
void ShareResults::tell(const QString &titleKey, const QString &textKey)
{
    const Main *app = Main::instance();
    View *front = app && app->navigator() ? app->navigator()->activeView() : nullptr;
    if (!front)
        return;
    if (auto *share = qobject_cast<ShareItView *>(front)) {
        share->showMessage(Main::text(titleKey), Main::text(textKey));
        return;
    }
    OneButtonAlert::tell(front, Main::text(titleKey), Main::text(textKey));
}
