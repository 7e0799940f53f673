#pragma once

#include <QString>

// A folder made read-only while the object lives: a read-only bind mount of the folder over itself,
// as a file system that the system has turned read-only. Files already open for writing stay so;
// nothing can be made, renamed, removed or opened for writing through the folder. Needs root.
class ReadOnlyMount final
{
public:
    explicit ReadOnlyMount(const QString &folder);
    ~ReadOnlyMount();
    ReadOnlyMount(const ReadOnlyMount &) = delete;
    ReadOnlyMount &operator=(const ReadOnlyMount &) = delete;

    bool isReadOnly() const { return m_readOnly; }
    QString errorString() const { return m_error; }

private:
    QByteArray m_path;
    QString m_error;
    bool m_bound = false;
    bool m_readOnly = false;
};
