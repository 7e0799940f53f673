/*
 * Reads and writes the stored templates through an asynchronous connection. Reads are single
 * queries whose result goes to the caller's callback. Each write queues its statements in a Write
 * and passes it to begin(), after which step() runs them one by one, each from the callback of the
 * one before, until it commits or finish() rolls back. The callbacks share ownership of the Write,
 * so it lives until the last of them is done. m_busy is set in begin() and cleared just before the
 * caller hears the outcome.
 */
#include "TemplateStore.h"

#include "TemplateTable.h"
#include "platform/storage/AsyncConnection.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"
#include "shell/BoardElement.h"
#include "shell/ElementDescriptor.h"
#include "shell/Main.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

using Header = TemplateHeader;

// The rows of element, read now: a write stores the board as it was when the write began.
QList<QVariantList> rowsOf(const QList<BoardElement *> &elements, TemplateElementRow::FilterSize filterSize)
{
    // Copies plain values out of the elements, so the queued statements hold no element pointers
    // and the board may change or lose elements while the write runs. Null entries are skipped and
    // give no row.
    QList<QVariantList> rows;
    for (const BoardElement *element : elements) {
        if (element)
            rows.append(TemplateElementRow::values(*element, filterSize));
    }
    return rows;
}

} // namespace

// One write: the statements of its transaction in order. Each statement's text and values are made
// when it is its turn, from what the statements before it found; accept says whether its result
// lets the write go on.
struct TemplateStore::Write
{
    // The members run in the order text, values, then accept once the result is in. A text of
    // nullopt, which TemplateTable returns for a name it rejects, ends the write with a rollback.
    struct Statement
    {
        std::function<std::optional<QString>()> text;
        std::function<QVariantList()> values;
        std::function<bool(const SqlResult &)> accept;
    };
    QList<Statement> statements;
    // Index of the statement to run next; equal to the list's size once all have been started.
    qsizetype next = 0;
    // Becomes null when the receiver is destroyed, and done is then not called. A write started
    // with a null receiver likewise runs without reporting.
    QPointer<QObject> receiver;
    Done done;
    // What follows a commit, before the caller learns of it.
    std::function<void()> committed;
};

TemplateStore::TemplateStore(AsyncConnection &connection, QObject *parent)
    : QObject(parent), m_connection(connection)
{ }

void TemplateStore::list(TemplateHeader::Kind kind, QObject *receiver, const Rows &done)
{
    // The callback gets nullopt for a failed query and an empty list when there are no templates
    // of this kind, so the two can be told apart.
    m_connection.execute(u"SELECT * FROM globalmaps WHERE global = ?"_s, { int(kind) }, receiver,
        [done](const SqlResult &result) { done(result.ok ? std::optional(result.rows) : std::nullopt); });
}

void TemplateStore::readElements(const QString &uid, QObject *receiver, const Rows &done)
{
    // A table name cannot be bound as a value, so a rejected one stops here. In that case done
    // runs before this method returns, not later from the connection.
    const std::optional<QString> select = TemplateTable::selectStatement(uid);
    if (!select) {
        done(std::nullopt);
        return;
    }
    m_connection.execute(*select, {}, receiver,
        [done](const SqlResult &result) { done(result.ok ? std::optional(result.rows) : std::nullopt); });
}

void TemplateStore::open(const QVariantMap &item, TemplateHeader::Kind kind,
    const TemplateElementRow::Scale &scale, QObject *receiver, const Done &done)
{
    const QString uid = item.value(Header::uidKey).toString();
    // The lambda runs after open() has returned, so it holds copies of all it needs.
    readElements(
        uid, receiver, [item, kind, scale, uid, done](const std::optional<QList<QVariantMap>> &rows) {
            // Checked before the application's state is touched; this is what leaves the current
            // board alone after a failed read.
            if (!rows) {
                done(false);
                return;
            }
            Main *app = Main::instance();
            app->options().showBackground(
                item.value(Header::bgImageKey).toString(), item.value(Header::bgColorKey).toString());
            app->currTemplate = uid;
            // The old objects and descriptors must go before the loop appends, or the two boards
            // would mix.
            app->clearObjects();
            app->links.clear();
            // Starting at 0 makes 0 the lowest possible result: depths 3, 7 and 5 give 7, while
            // only negative ones give 0.
            double depth = 0;
            for (const QVariantMap &row : *rows) {
                const QVariantMap descriptor = kind == Header::Kind::Ready
                    ? TemplateElementRow::readyDescriptor(row, scale, app->LOCALE_DIR)
                    : TemplateElementRow::ownDescriptor(row);
                // A row of unknown kind is left out and does not count towards the depth, but the
                // rest of the template still opens.
                if (descriptor.isEmpty())
                    continue;
                app->links.append(descriptor);
                depth = std::max(depth, descriptor.value(ElementDescriptor::depthKey).toDouble());
            }
            // It is the rows that are tested, not the descriptors: if each row was skipped, the
            // count is still set, to 0.
            if (!rows->isEmpty())
                app->setDepthCount(depth);
            done(true);
        });
}

void TemplateStore::createTable(const NewTemplate &header, const QList<BoardElement *> &elements,
    const Background &background, QObject *receiver, const Done &done)
{
    auto write = std::make_shared<Write>();
    write->receiver = receiver;
    write->done = done;
    // The statements are queued before the name is known. They share this string and read it when
    // their turn comes, after the first statement has filled it in.
    auto name = std::make_shared<QString>();
    const auto any = [](const SqlResult &) { return true; };
    // A fresh name, unlike every template's and every table's.
    write->statements.append(
        { [] { return TemplateTable::takenNamesStatement(); }, [] { return QVariantList(); },
            [this, name](const SqlResult &result) {
                QSet<QString> taken;
                for (const QVariantMap &row : result.rows)
                    taken.insert(TemplateTable::comparable(row.value(u"name"_s).toString()));
                // Both the taken names and the candidate pass through comparable(), so they are
                // compared in the same form. When no free name is found, returning false rolls the
                // write back before the empty name is used.
                const std::optional<QString> fresh = TemplateTable::freshName(taken, m_nameSource);
                *name = fresh.value_or(QString());
                return fresh.has_value();
            } });
    write->statements.append(
        { [name] { return TemplateTable::createStatement(*name); }, [] { return QVariantList(); }, any });
    // One INSERT per element, in board order; reading back by id depends on this order.
    for (const QVariantList &row : rowsOf(elements, TemplateElementRow::FilterSize::WithFraction))
        write->statements.append(
            { [name] { return TemplateTable::insertStatement(*name); }, [row] { return row; }, any });
    // The header goes last, but in the same transaction, so a table and its header appear together
    // or not at all. The column desc is quoted because DESC is an SQL keyword.
    write->statements.append({ [] {
                                  return std::optional(
                                      u"INSERT INTO globalmaps (name, \"desc\", image, uid, "
                                      "global, date, bgimage, bgcolor) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s);
                              },
        [header, background, name] {
            return QVariantList { header.name, header.desc, header.image, *name, int(Header::Kind::Own),
                header.date, background.image, background.color };
        },
        any });
    begin(write);
}

void TemplateStore::deleteTable(const QString &uid, const QString &image,
    const QList<BoardElement *> &elements, const Background &background, QObject *receiver, const Done &done)
{
    // A stored name that is not a table name of ours runs nothing at all.
    if (!TemplateTable::isValidName(uid)) {
        done(false);
        return;
    }
    auto write = std::make_shared<Write>();
    write->receiver = receiver;
    write->done = done;
    const auto any = [](const SqlResult &) { return true; };
    // Empties the table but keeps it, so its name and the uid in the header stay valid. A later
    // failure brings the old rows back through the rollback.
    write->statements.append(
        { [uid] { return TemplateTable::deleteRowsStatement(uid); }, [] { return QVariantList(); }, any });
    // The template must still be listed: a board is never written into a table without a header.
    write->statements.append(
        { [] {
             return std::optional(
                 u"UPDATE globalmaps SET image = ?, bgimage = ?, bgcolor = ? WHERE uid = ?"_s);
         },
            [image, background, uid] {
                // The order follows the question marks above, with the uid last for the WHERE
                // clause.
                return QVariantList { image, background.image, background.color, uid };
            },
            [](const SqlResult &result) { return result.rowsAffected == 1; } });
    // The rows are read from the board here, before the transaction begins, although they are
    // inserted last.
    for (const QVariantList &row : rowsOf(elements, TemplateElementRow::FilterSize::Whole))
        write->statements.append(
            { [uid] { return TemplateTable::insertStatement(uid); }, [row] { return row; }, any });
    begin(write);
}

void TemplateStore::deleteTemplate(
    const QString &uid, const QString &image, QObject *receiver, const Done &done)
{
    if (!TemplateTable::isValidName(uid)) {
        done(false);
        return;
    }
    auto write = std::make_shared<Write>();
    write->receiver = receiver;
    write->done = done;
    // Only an own template's header goes; a ready one's stays, and so does its table.
    write->statements.append(
        { [] { return std::optional(u"DELETE FROM globalmaps WHERE uid = ? AND global = ?"_s); },
            [uid] {
                // For a ready template's uid the DELETE matches no row, accept sees 0 instead of
                // 1, and the write rolls back before the DROP below is reached.
                return QVariantList { uid, int(Header::Kind::Own) };
            },
            [](const SqlResult &result) { return result.rowsAffected == 1; } });
    // SQLite runs DROP TABLE within the transaction, so a failed commit leaves the table in place
    // along with its header.
    write->statements.append({ [uid] { return TemplateTable::dropStatement(uid); },
        [] { return QVariantList(); }, [](const SqlResult &) { return true; } });
    // The preview goes once the template is gone for sure, so a failed delete leaves it whole.
    write->committed = [image] {
        // The outcome of the removal is not looked at: a file that cannot be removed does not turn
        // the finished delete into a failure.
        if (const std::optional<QString> file = deletablePreview(image))
            QFile::remove(*file);
    };
    begin(write);
}

std::optional<QString> TemplateStore::deletablePreview(const QString &image)
{
    const std::optional<QString> file = StorageUrl::toFilePath(image);
    const std::optional<QString> boards = Storage::storagePath(u"boards"_s);
    // isFile is false for a missing path and for a folder, so neither gets any further.
    if (!file || !boards || !QFileInfo(*file).isFile())
        return std::nullopt;
    // canonicalFilePath is empty for a path that does not exist. The file was just found, so its
    // folder has a real path, and a missing boards folder compares as different.
    const QFileInfo info(*file);
    // Inside the folder itself, not a folder within it, and still so with every link followed.
    if (QFileInfo(info.absolutePath()).canonicalFilePath() != QFileInfo(*boards).canonicalFilePath()
        || !Storage::staysInside(*boards, *file)) {
        return std::nullopt;
    }
    return file;
}

void TemplateStore::begin(const std::shared_ptr<Write> &write)
{
    // Set before the request goes out, so isBusy() is true as soon as the calling method returns.
    m_busy = true;
    m_connection.beginTransaction(this, [this, write](const SqlResult &result) {
        if (!result.ok) {
            // No transaction was opened, so there is none to end. The flag is cleared before done,
            // which lets the callback start another write with isBusy() already false.
            m_busy = false;
            if (write->done && write->receiver)
                write->done(false);
            return;
        }
        step(write);
    });
}

void TemplateStore::step(const std::shared_ptr<Write> &write)
{
    // Each statement has run and been accepted, so commit. Success is reported only if the commit
    // itself succeeds, and the follow-up in committed runs even when the receiver is gone.
    if (write->next == write->statements.size()) {
        m_connection.endTransaction(true, [this, write](const SqlResult &result) {
            if (result.ok && write->committed)
                write->committed();
            m_busy = false;
            if (write->done && write->receiver)
                write->done(result.ok);
        });
        return;
    }
    // The index moves on before the statement is sent, so the next call to step() takes the
    // following one.
    const Write::Statement &statement = write->statements.at(write->next++);
    const std::optional<QString> text = statement.text();
    if (!text) {
        finish(write, false);
        return;
    }
    m_connection.executeInTransaction(
        *text, statement.values(), [this, write, accept = statement.accept](const SqlResult &result) {
            // accept is asked only about results that succeeded, so it may read rows and
            // rowsAffected without checking ok.
            if (!result.ok || !accept(result)) {
                finish(write, false);
                return;
            }
            step(write);
        });
}

void TemplateStore::finish(const std::shared_ptr<Write> &write, bool ok)
{
    // Ends the transaction, with false meaning rollback. The result of that is ignored, since the
    // caller learns of the failure either way.
    m_connection.endTransaction(ok, [this, write, ok](const SqlResult &) {
        m_busy = false;
        if (write->done && write->receiver)
            write->done(ok);
    });
}
