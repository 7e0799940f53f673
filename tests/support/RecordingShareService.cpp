/*
 * Keeps the arguments of each request as a new entry at the end of that request's public list, so
 * a test reads them back in call order. No signal is emitted here.
 */
#include "RecordingShareService.h"

void RecordingShareService::initSocialNetwork(const QString &appId, const QString &secondValue)
{
    socialNetworkInits.append({ appId, secondValue });
}

void RecordingShareService::openMailComposer(
    const QString &subject, const QString &recipient, const QString &body, bool html, const QImage &picture)
{
    mails.append({ subject, recipient, body, html, picture });
}

void RecordingShareService::postPhoto(const QString &message, const QImage &picture)
{
    photoPosts.append({ message, picture });
}

void RecordingShareService::openPostSheet(const QString &message, const QImage &picture)
{
    postSheets.append({ message, picture });
}
