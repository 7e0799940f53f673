#pragma once

#include <QString>

class LocalizedStrings;
struct HttpReply;

// Why a gallery request did not give what it was sent for, with the messages the user reads.
struct GalleryFailure
{
    enum class Kind
    {
        None,
        // The request did not complete: no connection, an error status, no whole answer in time.
        Network,
        // Refused by the transport's security rules.
        Security,
        // An answer came, but longer than any reply may be, or not what the request reads.
        Unreadable,
        // The server check answered with a status other than "ok".
        Refused
    };

    Kind kind = Kind::None;
    // The transport's description of the failure, if it has one.
    QString description;

    bool ok() const { return kind == Kind::None; }

    // The failure of a reply that did not complete or was too long, or none.
    static GalleryFailure of(const HttpReply &reply);

    // The key of the title of every failure message.
    static QString titleKey();
    // The message of a failed page or board request.
    QString listMessage(const LocalizedStrings &strings) const;
    // The message of a failed server check, the first step of a publication.
    QString serverCheckMessage(const LocalizedStrings &strings) const;
    // The message of a publication that failed after the server check.
    QString publicationMessage(const LocalizedStrings &strings) const;

private:
    // "ioErrorHandler: " or "securityErrorHandler: " and the description.
    QString handlerText() const;
};

// The outcome of a gallery request that reads a value from its reply.
template<typename T> struct GalleryResult
{
    GalleryFailure failure;
    T value {};

    bool ok() const { return failure.ok(); }
};
