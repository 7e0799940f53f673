#include "DesktopShareService.h"

#include "DeviceServices.h"
#include "platform/storage/FileWriter.h"
#include "platform/storage/Storage.h"
#include "platform/storage/UniqueId.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <initializer_list>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// What the picture is called where the user meets it: attached to a mail, or in the Pictures folder.
const QString attachmentName = u"goal-board.jpg"_s;
constexpr int pictureQuality = 92;

// page with the query of fields, every value percent-encoded whole ("&", "=", "+" and "#" included).
QUrl withQuery(const QString &page, std::initializer_list<std::pair<const char *, QString>> fields)
{
    QByteArray query;
    for (const auto &[name, value] : fields) {
        if (!query.isEmpty())
            query += '&';
        query += QByteArray(name) + '=' + QUrl::toPercentEncoding(value);
    }
    QUrl url(page);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

} // namespace

DesktopShareService::DesktopShareService(UrlOpener openUrl, const QString &link, QObject *parent)
    : ShareService(parent), m_openUrl(std::move(openUrl)), m_link(link)
{ }

void DesktopShareService::setUp()
{
    // A mail program reads its attachments when it sends, so they are kept for the whole run.
    if (const auto folder = Storage::storagePath(attachmentFolder))
        QDir(*folder).removeRecursively();
}

void DesktopShareService::initSocialNetwork(const QString &, const QString &)
{
    // The network's web page needs no id of the app.
}

void DesktopShareService::openMailComposer(
    const QString &subject, const QString &recipient, const QString &body, bool, const QImage &picture)
{
    // xdg-email has no HTML body; the body goes as plain text either way.
    const auto attachment = writeAttachment(picture);
    const auto arguments
        = attachment ? mailArguments(subject, recipient, body, *attachment) : std::optional<QStringList>();
    if (!arguments) {
        reportMail(MailResult::Failed);
        return;
    }
    runMailProgram(*arguments);
}

void DesktopShareService::logIn(const QStringList &)
{
    reportSocial(SocialResult::LoggedIn);
}

void DesktopShareService::postPhoto(const QString &message, const QImage &picture)
{
    const bool opened = writeToPictures(picture)
        && m_openUrl(socialNetworkPage(m_link, message).toString(QUrl::FullyEncoded));
    reportSocial(opened ? SocialResult::DialogFinished : SocialResult::DialogFailed);
}

void DesktopShareService::openPostSheet(const QString &message, const QImage &picture)
{
    const bool opened
        = writeToPictures(picture) && m_openUrl(microblogPage(message).toString(QUrl::FullyEncoded));
    reportSheet(opened ? SheetResult::Finished : SheetResult::Failed);
}

std::optional<QStringList> DesktopShareService::mailArguments(
    const QString &subject, const QString &recipient, const QString &body, const QString &attachment)
{
    // xdg-email reads an argument with "@" as an address and encodes it for the mailto: address it
    // makes, but takes one that begins with "-" for an option and one with "mailto:" as it stands.
    static const QRegularExpression plainAddress(u"^[^\\s:\\-][^\\s:]*@[^\\s:]+$"_s);
    if (!plainAddress.match(recipient).hasMatch() || attachment.isEmpty())
        return std::nullopt;
    QStringList arguments { u"--utf8"_s };
    // An empty text is a syntax error to xdg-email.
    if (!subject.isEmpty())
        arguments << u"--subject"_s << subject;
    if (!body.isEmpty())
        arguments << u"--body"_s << body;
    arguments << u"--attach"_s << attachment << recipient;
    return arguments;
}

QUrl DesktopShareService::socialNetworkPage(const QString &link, const QString &message)
{
    return withQuery(
        u"https://www.facebook.com/sharer/sharer.php"_s, { { "u", link }, { "quote", message } });
}

QUrl DesktopShareService::microblogPage(const QString &message)
{
    return withQuery(u"https://twitter.com/intent/tweet"_s, { { "text", message } });
}

// Each mail has a folder of its own, so the attachment keeps a plain name that no later mail
// overwrites.
std::optional<QString> DesktopShareService::writeAttachment(const QImage &picture) const
{
    const auto folder = Storage::storagePath(attachmentFolder + u'/' + UniqueId::fresh());
    if (!folder || picture.isNull() || !QDir().mkpath(*folder))
        return std::nullopt;
    const QString file = *folder + u'/' + attachmentName;
    QString error;
    if (!FileWriter::writePicture(file, picture, "JPEG", pictureQuality, &error)) {
        qWarning("quentaro: the picture for the mail could not be written: %s", qPrintable(error));
        return std::nullopt;
    }
    return file;
}

bool DesktopShareService::writeToPictures(const QImage &picture) const
{
    const QString folder = m_picturesFolder.isEmpty() ? DeviceServices::galleryFolder() : m_picturesFolder;
    if (folder.isEmpty() || picture.isNull() || !QDir().mkpath(folder))
        return false;
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyy-MM-dd HHmmss"_s);
    QString error;
    if (!FileWriter::writePicture(
            folder + u"/Quentaro board "_s + stamp + u".jpg"_s, picture, "JPEG", pictureQuality, &error)) {
        qWarning("quentaro: the picture for the post could not be written: %s", qPrintable(error));
        return false;
    }
    return true;
}

void DesktopShareService::runMailProgram(const QStringList &arguments)
{
    auto *program = new QProcess(this);
    program->setProgram(m_mailProgram);
    program->setArguments(arguments);
    program->setStandardInputFile(QProcess::nullDevice());
    program->setStandardOutputFile(QProcess::nullDevice());
    program->setStandardErrorFile(QProcess::nullDevice());
    // A program that does not start reports that alone; one that started reports its end.
    connect(program, &QProcess::errorOccurred, this, [this, program](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        reportMail(MailResult::Failed);
        program->deleteLater();
    });
    connect(program, &QProcess::finished, this, [this, program](int exitCode, QProcess::ExitStatus status) {
        reportMail(status == QProcess::NormalExit && exitCode == 0 ? MailResult::Sent : MailResult::Failed);
        program->deleteLater();
    });
    program->start();
}

void DesktopShareService::reportMail(MailResult result)
{
    QMetaObject::invokeMethod(
        this, [this, result] { emit mailFinished(result); }, Qt::QueuedConnection);
}

void DesktopShareService::reportSocial(SocialResult result)
{
    QMetaObject::invokeMethod(
        this, [this, result] { emit socialNetworkResult(result); }, Qt::QueuedConnection);
}

void DesktopShareService::reportSheet(SheetResult result)
{
    QMetaObject::invokeMethod(
        this, [this, result] { emit postSheetFinished(result); }, Qt::QueuedConnection);
}
