/*
 * Sorts a transport reply into a kind of failure and words the message for it. of never yields
 * Refused, which is set where the server check's reply is read. The messages carry the transport's
 * description for Network and Security alone.
 */
#include "GalleryFailure.h"

#include "platform/network/HttpClient.h"
#include "platform/text/LocalizedStrings.h"

using namespace Qt::Literals::StringLiterals;

GalleryFailure GalleryFailure::of(const HttpReply &reply)
{
    if (reply.ok)
        return {};
    // Too much of an answer is no readable answer.
    if (reply.tooLarge)
        return { Kind::Unreadable, reply.errorString };
    return { reply.securityError ? Kind::Security : Kind::Network, reply.errorString };
}

QString GalleryFailure::titleKey()
{
    return u"ERROR"_s;
}

QString GalleryFailure::handlerText() const
{
    switch (kind) {
    case Kind::Network:
        return u"ioErrorHandler: "_s + description;
    case Kind::Security:
        return u"securityErrorHandler: "_s + description;
    case Kind::None:
    case Kind::Unreadable:
    case Kind::Refused:
        break;
    }
    return QString();
}

QString GalleryFailure::listMessage(const LocalizedStrings &strings) const
{
    if (kind == Kind::Network || kind == Kind::Security)
        return handlerText();
    return strings.text(u"FAILED_DATA"_s);
}

QString GalleryFailure::serverCheckMessage(const LocalizedStrings &strings) const
{
    // For Refused or Unreadable handlerText is empty and the localized sentence stands alone; a
    // Network failure described as "timeout" adds "ioErrorHandler: timeout" to it.
    return strings.text(u"ERROR_CON_SERVER"_s) + handlerText();
}

QString GalleryFailure::publicationMessage(const LocalizedStrings &strings) const
{
    return strings.text(u"PUBLISH_ERROR"_s) + handlerText();
}
