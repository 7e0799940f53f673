#pragma once

#include <QString>

// A small tmpfs mounted at a folder while the object lives, so that a test can fill a real file
// system. Mounting needs root, as the tests have in CI; runningAsRoot() says whether this process
// may mount, so that a test can skip with a clear message elsewhere.
class TmpfsMount final
{
public:
    // Mounts a tmpfs of sizeBytes (rounded up to whole pages) at mountPoint, made when missing.
    TmpfsMount(const QString &mountPoint, qint64 sizeBytes);
    // Unmounts, also when files on it are still open.
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool isMounted() const { return m_mounted; }
    QString errorString() const { return m_error; }
    QString path() const { return m_path; }
    // The bytes that can still be written on it.
    qint64 freeBytes() const;
    // Writes the file name at its root, so large that no more than leftBytes can still be written
    // (less than a page: then not one more byte can go to a new place); false with the reason in
    // error when that could not be done.
    bool fill(const QString &name, qint64 leftBytes, QString *error) const;

    static bool runningAsRoot();
    // Gives this process mounts of its own, seen by no other process and gone with it, so that a
    // test that stops halfway (even by a crash) leaves nothing mounted on the machine. Call it before
    // any thread starts: threads started earlier keep seeing the machine's mounts. False with the
    // reason in error when the system refuses.
    static bool usePrivateMounts(QString *error);

private:
    QString m_path;
    QString m_error;
    bool m_mounted = false;
};
