#pragma once

#include "SqlResult.h"

#include <QObject>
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

    bool isOpen() const { return m_open; }
    // True while a statement given earlier has not yet delivered its result.
    bool isRunning() const { return m_pending > 0; }
    QString file() const { return m_file; }

private:
    void post(std::function<SqlResult()> work, QObject *receiver, Handler handler, bool isOpenJob);

    QThread m_thread;
    AsyncConnectionWorker *m_worker = nullptr;
    QString m_file;
    int m_pending = 0;
    bool m_open = false;
};
