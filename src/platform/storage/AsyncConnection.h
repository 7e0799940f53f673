#pragma once

#include "SqlResult.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QThread>

#include <functional>

class AsyncConnectionWorker;

// An SQLite database used from the interface thread without blocking it. The database lives on a
// worker thread that runs one statement at a time, in the order given. Values are always bound,
// never pasted into the statement. Each result comes back on the interface thread to a handler
// tied to a receiver object: when the receiver is gone by then, the handler is not called.
class AsyncConnection final : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const SqlResult &)>;

    explicit AsyncConnection(QObject *parent = nullptr);
    // Finishes every statement already given, then closes the database.
    ~AsyncConnection() override;

    // Opens the SQLite file. It fails (ok false) when the file is not a readable database.
    void open(const QString &file, QObject *receiver = nullptr, Handler handler = {});
    // Opens the SQLite file and checks that it can be read: besides the cases above, it fails when
    // SQLite's quick check of its pages finds damage or when a table of requiredTables is missing
    // (an empty file, for one, is an empty database to SQLite). A failed open leaves it closed.
    void openChecked(
        const QString &file, const QStringList &requiredTables, QObject *receiver, Handler handler);
    // Runs one statement with its values bound to the "?" placeholders in order. A handler without a
    // receiver lives as long as the connection.
    void execute(const QString &statement, const QVariantList &values = {}, QObject *receiver = nullptr,
        Handler handler = {});

    // A transaction: several statements that the database takes all together or not at all. While
    // it is open, statements given with execute() wait and run after it has ended, so that no one
    // else's work is committed or rolled back with it; its own statements go through
    // executeInTransaction(), each as a rule started from the result of the one before. A transaction
    // begun while another is open waits for it, as statements do. Its owner
    // (the receiver given to beginTransaction) ends it with endTransaction(); a transaction whose
    // owner goes, or one of whose results finds no receiver, is rolled back at once.
    void beginTransaction(QObject *owner, Handler handler);
    void executeInTransaction(const QString &statement, const QVariantList &values, Handler handler);
    // Commits (commit true) or rolls back. A commit that fails is rolled back; the handler learns
    // whether the transaction's work was kept.
    void endTransaction(bool commit, Handler handler);
    bool inTransaction() const { return m_transactionOwner != nullptr; }

    // Runs work, file work that touches no database, on the connection's thread in its turn among
    // the statements; its result comes back as a statement's does.
    void runInTurn(std::function<SqlResult()> work, QObject *receiver, Handler handler);

    bool isOpen() const { return m_open; }
    // True while a statement given earlier has not yet delivered its result.
    bool isRunning() const { return m_pending > 0; }
    QString file() const { return m_file; }

private:
    struct Waiting
    {
        QString statement;
        QVariantList values;
        QPointer<QObject> receiver;
        bool tiedToReceiver = false;
        Handler handler;
        // A transaction to begin, with the receiver as its owner.
        bool transaction = false;
    };

    void post(std::function<SqlResult()> work, QObject *receiver, Handler handler, bool isOpenJob);
    void startTransaction(QObject *owner, Handler handler);
    void postStatement(
        const QString &statement, const QVariantList &values, QObject *receiver, Handler handler);
    // The transaction's own statements: their results reach the owner, or roll it back when it went.
    void postInTransaction(const QString &statement, const QVariantList &values, Handler handler);
    void abandonTransaction();
    void closeTransaction();
    void releaseWaiting();

    QThread m_thread;
    AsyncConnectionWorker *m_worker = nullptr;
    QString m_file;
    int m_pending = 0;
    bool m_open = false;
    // The owner of the open transaction; an object that is gone still counts as open until the
    // rollback is given.
    QObject *m_transactionOwner = nullptr;
    QPointer<QObject> m_transactionGuard;
    // Counts the transactions begun, so a result of an abandoned one is told from the current's.
    quint64 m_transaction = 0;
    QMetaObject::Connection m_ownerGone;
    QList<Waiting> m_waiting;
};
