#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Runs independent rendering jobs on all cores. A job returns an empty string on success and an error
// message otherwise; every job runs even when others fail, so one build reports all broken inputs at once.
class TaskPool
{
public:
    using Task = std::function<QString()>;

    explicit TaskPool(int threads);

    void add(Task task);
    QStringList run();

private:
    int m_threads;
    std::vector<Task> m_tasks;
};
