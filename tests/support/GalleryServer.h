#pragma once

#include "FakeHttpServer.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

// The online gallery for tests, on 127.0.0.1: it keeps published boards with their elements and
// pictures, serves pages of boards newest first or best rated first, takes votes and comments, and
// answers the five steps of a publication, as the app's gallery protocol has it. Every request is
// recorded as it came. Any request can be made to fail.
class GalleryServer final : public QObject
{
    Q_OBJECT

public:
    enum class Failure
    {
        None,
        // The connection closes without an answer.
        Drop,
        // Status 500.
        ErrorStatus,
        // A PHP error message instead of the reply.
        NotXml,
        // The reply cut off in the middle.
        Truncated,
        // Status 200 and no body.
        Empty,
        // The reply followed by 5 MiB of what keeps it well formed (an XML comment, a variable).
        Huge,
        // The reply after slowMs.
        Slow,
        // The reply again and again, never ending.
        Endless
    };

    struct Comment
    {
        QString author;
        QString text;
    };

    // One published board.
    struct Post
    {
        // The children of its "board" element in a page.
        QMap<QString, QString> board;
        QString lang;
        // The form fields it was published with ("tags", "comments", "template" included); empty for
        // a board added by the test.
        QMap<QString, QString> form;
        QList<int> votes;
        QList<Comment> comments;
        int sequence = 0;

        QString id() const { return board.value(QStringLiteral("id")); }
        QString uid() const { return board.value(QStringLiteral("uid")); }
    };

    explicit GalleryServer(QObject *parent = nullptr);

    bool listen();
    // The gallery's address for the app: "http://127.0.0.1:<port>".
    QString baseUrl() const { return m_http.baseUrl(); }
    // Its host part: "127.0.0.1:<port>".
    QString host() const;

    // Publishes a board as another user would have, newer than every board before it. board holds
    // the children to set (the others get plain values: a fresh id, uid and nonce, a 480 x 800
    // stage, rating "0"); elements are JSON objects as the app uploads them. Returns the post id.
    QString addBoard(const QMap<QString, QString> &board = {}, const QList<QJsonObject> &elements = {},
        const QString &lang = QStringLiteral("en"));
    const QList<Post> &posts() const { return m_posts; }
    const Post *post(const QString &id) const;
    // The uploaded element list of the board with uid, in the order received.
    QList<QJsonObject> elements(const QString &uid) const { return m_elements.value(uid); }
    // Uploaded pictures by path on the server ("/uploads/...").
    QByteArray file(const QString &path) const { return m_files.value(path); }
    // Puts a file on the server, as a picture uploaded before.
    void putFile(const QString &path, const QByteArray &bytes) { m_files.insert(path, bytes); }
    QStringList files() const { return m_files.keys(); }

    // Boards per page.
    int pageSize = 10;
    // What the server check answers.
    QString status = QStringLiteral("ok");
    QString symbolsDir = QStringLiteral("/uploads/symbols/");
    // How long a slow reply waits.
    int slowMs = 5000;
    // The page address a new post's reply names instead of the post's own page, when set.
    QString postAddress;

    // The next times requests to path (all of them when times is -1) fail this way.
    void fail(const QString &path, Failure failure, int times = -1);
    void clearFailures() { m_failures.clear(); }
    // While refusing, no connection is accepted at all.
    void setRefusing(bool refusing) { m_http.setRefusing(refusing); }

    const QList<FakeHttpRequest> &requests() const { return m_http.requests; }
    // The time spent answering requests so far (building the answers, not sending them).
    qint64 answeringNs() const { return m_answeringNs; }
    QList<FakeHttpRequest> requestsTo(const QString &path) const;
    void clearRequests() { m_http.requests.clear(); }

    static const QStringList boardChildren;
    static const QStringList elementChildren;

signals:
    void requestReceived(const FakeHttpRequest &request);

private:
    struct PlannedFailure
    {
        Failure failure = Failure::None;
        int times = -1;
    };

    FakeHttpResponse respond(const FakeHttpRequest &request);
    FakeHttpResponse handle(const FakeHttpRequest &request);
    FakeHttpResponse listBoards(const FakeHttpRequest &request) const;
    FakeHttpResponse vote(const FakeHttpRequest &request);
    FakeHttpResponse comment(const FakeHttpRequest &request);
    FakeHttpResponse boardElements(const FakeHttpRequest &request) const;
    FakeHttpResponse saveSymbol(const FakeHttpRequest &request);
    FakeHttpResponse saveElements(const FakeHttpRequest &request);
    FakeHttpResponse saveImage(const FakeHttpRequest &request);
    FakeHttpResponse makePost(const FakeHttpRequest &request);
    Post *findPost(const QString &id);
    Post *findPostByUid(const QString &uid);
    Post &publish(Post post);

    FakeHttpServer m_http;
    QList<Post> m_posts;
    QHash<QString, QList<QJsonObject>> m_elements;
    QHash<QString, QByteArray> m_files;
    QHash<QString, PlannedFailure> m_failures;
    qint64 m_answeringNs = 0;
    int m_nextId = 101;
    int m_nextSequence = 1;
};
