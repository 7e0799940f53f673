#include "AsyncConnection.h"

#include <QAtomicInt>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

using namespace Qt::Literals::StringLiterals;

// Owns the database; lives on the connection's thread and is only touched there.
class AsyncConnectionWorker final : public QObject
{
public:
    explicit AsyncConnectionWorker(const QString &connectionName) : m_connectionName(connectionName) { }

    SqlResult open(const QString &file, const std::optional<QStringList> &requiredTables)
    {
        SqlResult result;
        close();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connectionName);
            db.setDatabaseName(file);
            if (!db.open()) {
                result.error = db.lastError().text();
            } else {
                // SQLite opens any file lazily; reading the schema proves it is a database.
                QSqlQuery probe(db);
                if (!probe.exec(u"SELECT count(*) FROM sqlite_master"_s))
                    result.error = probe.lastError().text();
                else if (requiredTables)
                    result.error = readProblem(db, *requiredTables);
                result.ok = result.error.isEmpty();
                m_isOpen = result.ok;
            }
        }
        if (!result.ok)
            close();
        return result;
    }

    // Why the open database db cannot be read whole, or an empty text when it can.
    static QString readProblem(const QSqlDatabase &db, const QStringList &requiredTables)
    {
        QSqlQuery check(db);
        check.setForwardOnly(true);
        if (!check.exec(u"PRAGMA quick_check"_s))
            return check.lastError().text();
        QStringList findings;
        while (check.next())
            findings.append(check.value(0).toString());
        if (check.lastError().isValid())
            return check.lastError().text();
        if (findings != QStringList { u"ok"_s })
            return u"damaged: "_s + findings.join(u"; "_s);
        QSqlQuery tables(db);
        tables.setForwardOnly(true);
        if (!tables.exec(u"SELECT name FROM sqlite_master WHERE type = 'table'"_s))
            return tables.lastError().text();
        QStringList present;
        while (tables.next())
            present.append(tables.value(0).toString());
        for (const QString &table : requiredTables) {
            if (!present.contains(table))
                return u"the table "_s + table + u" is missing"_s;
        }
        return {};
    }

    SqlResult execute(const QString &statement, const QVariantList &values)
    {
        SqlResult result;
        if (!m_isOpen) {
            result.error = u"The database is not open."_s;
            return result;
        }
        QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
        query.setForwardOnly(true);
        if (!query.prepare(statement)) {
            result.error = query.lastError().text();
            return result;
        }
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (!query.exec()) {
            result.error = query.lastError().text();
            return result;
        }
        if (query.isSelect()) {
            const QSqlRecord columns = query.record();
            while (query.next()) {
                QVariantMap row;
                for (int i = 0; i < columns.count(); ++i)
                    row.insert(columns.fieldName(i), query.value(i));
                result.rows.append(row);
            }
            // next() ends both at the last row and at a step that failed (a damaged page): only
            // the first is a whole result.
            if (query.lastError().isValid()) {
                result.error = query.lastError().text();
                result.rows.clear();
                return result;
            }
        }
        result.ok = true;
        result.lastInsertId = query.lastInsertId();
        result.rowsAffected = query.numRowsAffected();
        return result;
    }

    void close()
    {
        m_isOpen = false;
        if (QSqlDatabase::contains(m_connectionName)) {
            QSqlDatabase::database(m_connectionName, false).close();
            QSqlDatabase::removeDatabase(m_connectionName);
        }
    }

private:
    QString m_connectionName;
    bool m_isOpen = false;
};

AsyncConnection::AsyncConnection(QObject *parent) : QObject(parent)
{
    static QAtomicInt counter;
    const QString name = u"quentaro-connection-"_s + QString::number(counter.fetchAndAddRelaxed(1));
    m_worker = new AsyncConnectionWorker(name);
    m_worker->moveToThread(&m_thread);
    m_thread.setObjectName(name);
    m_thread.start();
}

AsyncConnection::~AsyncConnection()
{
    // Queued after every statement given so far, so they all run before the database closes.
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker] {
            worker->close();
            delete worker;
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    m_thread.wait();
}

void AsyncConnection::open(const QString &file, QObject *receiver, Handler handler)
{
    m_file = file;
    post([worker = m_worker, file] { return worker->open(file, std::nullopt); }, receiver, std::move(handler),
        true);
}

void AsyncConnection::openChecked(
    const QString &file, const QStringList &requiredTables, QObject *receiver, Handler handler)
{
    m_file = file;
    post([worker = m_worker, file, requiredTables] { return worker->open(file, requiredTables); }, receiver,
        std::move(handler), true);
}

void AsyncConnection::runInTurn(std::function<SqlResult()> work, QObject *receiver, Handler handler)
{
    post(std::move(work), receiver, std::move(handler), false);
}

void AsyncConnection::execute(
    const QString &statement, const QVariantList &values, QObject *receiver, Handler handler)
{
    if (inTransaction()) {
        // Counted as running already: whoever polls sees it as given.
        ++m_pending;
        m_waiting.append({ statement, values, receiver, receiver != nullptr, std::move(handler) });
        return;
    }
    postStatement(statement, values, receiver, std::move(handler));
}

void AsyncConnection::postStatement(
    const QString &statement, const QVariantList &values, QObject *receiver, Handler handler)
{
    post([worker = m_worker, statement, values] { return worker->execute(statement, values); }, receiver,
        std::move(handler), false);
}

void AsyncConnection::beginTransaction(QObject *owner, Handler handler)
{
    Q_ASSERT(owner);
    if (inTransaction()) {
        // One transaction at a time: this one begins when those before it have ended.
        ++m_pending;
        m_waiting.append({ {}, {}, owner, true, std::move(handler), true });
        return;
    }
    startTransaction(owner, std::move(handler));
}

void AsyncConnection::startTransaction(QObject *owner, Handler handler)
{
    m_transactionOwner = owner;
    m_transactionGuard = owner;
    ++m_transaction;
    m_ownerGone = connect(owner, &QObject::destroyed, this, &AsyncConnection::abandonTransaction);
    // Immediate: the database's write lock is taken now, not at the first write.
    postInTransaction(u"BEGIN IMMEDIATE"_s, {}, [this, handler](const SqlResult &result) {
        if (!result.ok) {
            // Nothing began, so nothing is to be rolled back.
            closeTransaction();
        }
        handler(result);
    });
}

void AsyncConnection::executeInTransaction(
    const QString &statement, const QVariantList &values, Handler handler)
{
    Q_ASSERT(inTransaction());
    postInTransaction(statement, values, std::move(handler));
}

void AsyncConnection::endTransaction(bool commit, Handler handler)
{
    Q_ASSERT(inTransaction());
    const auto finish = [this, handler](const SqlResult &result) {
        closeTransaction();
        handler(result);
    };
    if (!commit) {
        postInTransaction(u"ROLLBACK"_s, {}, finish);
        return;
    }
    postInTransaction(u"COMMIT"_s, {}, [this, finish](const SqlResult &committed) {
        if (committed.ok) {
            finish(committed);
            return;
        }
        // SQLite may keep the transaction open after a failed commit: it is undone, and the caller
        // learns of the commit's failure.
        postInTransaction(u"ROLLBACK"_s, {}, [finish, committed](const SqlResult &) { finish(committed); });
    });
}

void AsyncConnection::postInTransaction(const QString &statement, const QVariantList &values, Handler handler)
{
    post([worker = m_worker, statement, values] { return worker->execute(statement, values); }, this,
        [this, transaction = m_transaction, handler = std::move(handler)](const SqlResult &result) {
            // A result of a transaction that was abandoned meanwhile reaches no one.
            if (transaction != m_transaction || !inTransaction())
                return;
            if (!m_transactionGuard) {
                abandonTransaction();
                return;
            }
            handler(result);
        },
        false);
}

void AsyncConnection::abandonTransaction()
{
    if (!inTransaction())
        return;
    postStatement(u"ROLLBACK"_s, {}, nullptr, {});
    closeTransaction();
}

void AsyncConnection::closeTransaction()
{
    disconnect(m_ownerGone);
    m_transactionOwner = nullptr;
    m_transactionGuard = nullptr;
    releaseWaiting();
}

void AsyncConnection::releaseWaiting()
{
    while (!m_waiting.isEmpty() && !inTransaction()) {
        const Waiting job = m_waiting.takeFirst();
        --m_pending;
        // A receiver that went while its work waited: a statement still runs, as it would have run
        // had it been given at once, without its handler; a transaction is not begun.
        const bool gone = job.tiedToReceiver && !job.receiver;
        if (job.transaction) {
            if (!gone)
                startTransaction(job.receiver, job.handler);
            continue;
        }
        postStatement(
            job.statement, job.values, gone ? nullptr : job.receiver.data(), gone ? Handler() : job.handler);
    }
}
void AsyncConnection::post(
    std::function<SqlResult()> work, QObject *receiver, Handler handler, bool isOpenJob)
{
    ++m_pending;
    const bool tiedToReceiver = receiver != nullptr;
    QPointer<QObject> guard(receiver);
    QMetaObject::invokeMethod(
        m_worker,
        [work = std::move(work), guard, tiedToReceiver, handler = std::move(handler), isOpenJob,
            connection = this] {
            SqlResult result = work();
            // Back to the interface thread. The connection outlives this call (its destructor waits for
            // the thread), and results still queued when it goes are dropped with it.
            QMetaObject::invokeMethod(
                connection,
                [connection, result = std::move(result), guard, tiedToReceiver, handler, isOpenJob] {
                    --connection->m_pending;
                    if (isOpenJob)
                        connection->m_open = result.ok;
                    if (handler && (!tiedToReceiver || guard))
                        handler(result);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}
