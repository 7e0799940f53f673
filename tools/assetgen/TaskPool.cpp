/*
 * Queues jobs in a vector, then runs them on a local thread pool, each job writing only its own
 * result slot, so errors come back in the order the jobs were added.
 */
#include "TaskPool.h"

#include <QThreadPool>

#include <algorithm>

TaskPool::TaskPool(int threads) : m_threads(std::max(1, threads))
{ }

void TaskPool::add(Task task)
{
    m_tasks.push_back(std::move(task));
}

QStringList TaskPool::run()
{
    QThreadPool pool;
    pool.setMaxThreadCount(m_threads);
    std::vector<QString> results(m_tasks.size());
    for (size_t i = 0; i < m_tasks.size(); ++i) {
        pool.start([this, i, &results] { results[i] = m_tasks[i](); });
    }
    pool.waitForDone();
    m_tasks.clear();

    QStringList errors;
    for (const QString &result : results) {
        if (!result.isEmpty())
            errors.append(result);
    }
    return errors;
}
