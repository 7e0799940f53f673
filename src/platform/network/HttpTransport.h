#pragma once

#include "HttpClient.h"

// How an HttpClient's requests go out: the system's network stack, in a module of the app's own
// (see AppModule) that is loaded with the first request of the run, since a start of the app needs
// none of it. A handler gets its reply from the event loop, tied to receiver (to the transport when
// receiver is null).
class HttpTransport : public QObject
{
public:
    using QObject::QObject;

    virtual void get(const QUrl &url, const ReplyBound &bound, QObject *receiver, HttpClient::Handler handler)
        = 0;
    // POST of form, URL-encoded already (empty for a POST without fields).
    virtual void postForm(const QUrl &url, const QByteArray &form, const ReplyBound &bound, QObject *receiver,
        HttpClient::Handler handler)
        = 0;
    // POST of raw bytes as application/octet-stream.
    virtual void postRaw(const QUrl &url, const QByteArray &body, const ReplyBound &bound, QObject *receiver,
        HttpClient::Handler handler)
        = 0;

    // A transport of the module, a child of parent; null when the module cannot be loaded.
    static HttpTransport *create(QObject *parent);
};
