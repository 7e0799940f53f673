/*
 * Answers HTTP requests on the local machine from a list of routes, with good or deliberately bad
 * delivery. Each socket's bytes collect in its own buffer until serve() has a whole request; it
 * then records the request, picks the first fitting route and passes the response to answer(), at
 * once or after a delay. answer() writes the head and then sends the body in the manner the
 * response asks for. Everything runs on signals and timers, so the thread's event loop must be
 * running.
 */
#include "FakeHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>

// The first pair of that name wins. A missing name and an empty value both give an empty string.
QString FakeHttpRequest::queryValue(const QString &name) const
{
    for (const auto &[itemName, value] : queryItems()) {
        if (itemName == name)
            return value;
    }
    return QString();
}

QString FakeHttpRequest::formValue(const QString &name) const
{
    for (const auto &[fieldName, value] : formFields()) {
        if (fieldName == name)
            return value;
    }
    return QString();
}

QList<std::pair<QString, QString>> FakeHttpRequest::decodePairs(const QByteArray &encoded)
{
    QList<std::pair<QString, QString>> pairs;
    // Plus signs are replaced before the escapes are decoded, so an escaped plus survives:
    // "a+b%2Bc" becomes "a b+c".
    const auto decode = [](QByteArray text) { return QUrl::fromPercentEncoding(text.replace('+', ' ')); };
    for (const QByteArray &part : encoded.split('&')) {
        // Splitting an empty text still gives one empty part, and "a=1&&b=2" has one in the
        // middle; neither is a pair.
        if (part.isEmpty())
            continue;
        // Only the first "=" separates, so "a=b=c" is the name "a" with the value "b=c".
        const qsizetype equals = part.indexOf('=');
        if (equals < 0)
            pairs.append({ decode(part), QString() });
        else
            pairs.append({ decode(part.left(equals)), decode(part.mid(equals + 1)) });
    }
    return pairs;
}

FakeHttpServer::FakeHttpServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::bytesWritten, this, [this](qint64 bytes) { m_bytesSent += bytes; });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                // The entry goes before the socket does, so a later socket at the same address
                // cannot find old bytes.
                m_buffers.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

FakeHttpServer::~FakeHttpServer()
{
    // Connections still open go with the listening socket, after this object's own members: they
    // must not reach back into them on the way.
    for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>())
        disconnect(socket, nullptr, this, nullptr);
}

bool FakeHttpServer::listen()
{
    // The port is 0 the first time, which lets the system pick a free one. It is then kept, so
    // listening again asks for the same port.
    if (!m_server.listen(QHostAddress::LocalHost, m_port))
        return false;
    m_port = m_server.serverPort();
    return true;
}

void FakeHttpServer::setRefusing(bool refusing)
{
    // Closing stops new connections; those already accepted go on.
    if (refusing)
        m_server.close();
    else if (!m_server.isListening())
        listen();
}

QString FakeHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(port());
}

void FakeHttpServer::route(const QByteArray &method, const QByteArray &pathPrefix, Handler handler)
{
    // Order is priority, so a longer prefix such as "/api/list" has to be added before "/api" to
    // be reached.
    m_routes.append(Route { method, pathPrefix, std::move(handler) });
}

void FakeHttpServer::reply(
    const QByteArray &method, const QByteArray &pathPrefix, const FakeHttpResponse &response)
{
    route(method, pathPrefix, [response](const FakeHttpRequest &) { return response; });
}

// Runs each time data arrives, and a request may come in pieces. Until the headers and the body
// are complete it returns and leaves the bytes in the buffer for the next call.
void FakeHttpServer::serve(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;

    FakeHttpRequest request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    // value() gives an empty array for a missing word, so a malformed first line does not read
    // past the list.
    request.method = start.value(0);
    request.target = start.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.insert(
                lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    // Without the header the length is 0 and the request ends with its blank line.
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    // The 4 is the blank line's own "\r\n\r\n". With headers ending at 100 and a length of 20, the
    // request is complete at 124 bytes.
    if (buffer.size() < headerEnd + 4 + length)
        return;
    request.body = buffer.mid(headerEnd + 4, length);
    buffer.clear();

    // Recorded before any answer is chosen, so requests that are dropped or left silent are
    // counted too.
    requests.append(request);
    emit requestReceived(request);

    FakeHttpResponse response { 404, "text/plain", "not found", false };
    for (const Route &route : std::as_const(m_routes)) {
        if ((route.method.isEmpty() || route.method == request.method)
            && request.path().startsWith(route.prefix)) {
            response = route.handler(request);
            break;
        }
    }
    if (response.delayMs > 0) {
        // The socket is the timer's context: if the client leaves and the socket is deleted first,
        // the answer is never attempted.
        QTimer::singleShot(response.delayMs, socket, [this, socket, response] { answer(socket, response); });
        return;
    }
    answer(socket, response);
}

void FakeHttpServer::answer(QTcpSocket *socket, const FakeHttpResponse &response)
{
    using Delivery = FakeHttpResponse::Delivery;
    if (response.drop) {
        socket->abort();
        return;
    }
    if (response.delivery == Delivery::Silent)
        return;

    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    // A claimed length takes precedence over the real one, and 0 counts as claimed. A body of 10
    // bytes with a claim of 100 leaves the client waiting for 90 that never come.
    if (response.claimedLength >= 0)
        head += "Content-Length: " + QByteArray::number(response.claimedLength) + "\r\n";
    else if (response.delivery == Delivery::Whole || response.delivery == Delivery::Trickle)
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";

    switch (response.delivery) {
    case Delivery::Whole:
    case Delivery::WithoutLength:
        send(socket, head + response.body);
        // Qt writes out what is still queued before it closes, so the body is not cut short.
        socket->disconnectFromHost();
        return;
    case Delivery::Endless: {
        send(socket, head);
        // An empty body could never grow by doubling, so it becomes one byte. Doubling keeps whole
        // copies of the body: 100 bytes reach 102400 after ten rounds.
        QByteArray chunk = response.body.isEmpty() ? QByteArray("x") : response.body;
        while (chunk.size() < 64 * 1024)
            chunk += chunk;
        feedEndless(socket, chunk);
        return;
    }
    case Delivery::Trickle: {
        send(socket, head);
        // As a child of the socket, the timer ends with it.
        auto *timer = new QTimer(socket);
        auto next = std::make_shared<qsizetype>(0);
        connect(timer, &QTimer::timeout, this, [this, socket, timer, next, body = response.body] {
            // The close takes a tick of its own: 3 bytes at 50 ms go out at about 50, 100 and 150
            // ms, and the connection closes at about 200.
            if (*next >= body.size()) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            send(socket, body.mid((*next)++, 1));
        });
        timer->start(response.trickleMs);
        return;
    }
    case Delivery::Silent:
        return;
    }
}

void FakeHttpServer::send(QTcpSocket *socket, const QByteArray &bytes)
{
    if (socket->state() == QAbstractSocket::ConnectedState)
        socket->write(bytes);
}

// Writes chunk after chunk, a little ahead of what the network has taken, until the client goes or
// the cap is reached; the server's own memory stays small.
void FakeHttpServer::feedEndless(QTcpSocket *socket, const QByteArray &chunk)
{
    // The total is shared because connect() keeps a copy of the function and the direct call below
    // uses another; both must count together.
    auto written = std::make_shared<qint64>(0);
    auto feed = [this, socket, chunk, written] {
        // With chunks of 64 KiB the first run queues two and stops at 128 KiB; each bytesWritten
        // then tops the queue up. The cap ends the writing, not the connection.
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 2 * chunk.size()
            && *written < endlessCap) {
            send(socket, chunk);
            *written += chunk.size();
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, this, feed);
    feed();
}
