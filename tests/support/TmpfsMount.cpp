/*
 * Mounts a size-limited tmpfs in the constructor and detaches it in the destructor if the mount
 * succeeded. A failure is kept as text instead of thrown, so isMounted() comes before any use. For
 * private mounts, usePrivateMounts() has to run before the object is made.
 */
#include "TmpfsMount.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

TmpfsMount::TmpfsMount(const QString &mountPoint, qint64 sizeBytes) : m_path(mountPoint)
{
    if (!QDir().mkpath(mountPoint)) {
        m_error = QStringLiteral("cannot make the folder %1").arg(mountPoint);
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(sizeBytes) + ",mode=0700";
    if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
            options.constData())
        != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    m_mounted = true;
}

TmpfsMount::~TmpfsMount()
{
    // A lazy detach takes the mount out of the tree at once and frees it when its last open file
    // closes.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
}

qint64 TmpfsMount::freeBytes() const
{
    return QStorageInfo(m_path).bytesAvailable();
}

bool TmpfsMount::fill(const QString &name, qint64 leftBytes, QString *error) const
{
    // With 1000000 bytes free and 4096 to leave, 995904 are written.
    const qint64 size = freeBytes() - leftBytes;
    QFile filler(m_path + u'/' + name);
    if (size <= 0 || !filler.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot fill %1: %2").arg(m_path, filler.errorString());
        return false;
    }
    constexpr qint64 chunk = 1 << 20;
    const QByteArray block(chunk, 'x');
    for (qint64 written = 0; written < size;) {
        const qint64 step = filler.write(block.constData(), qMin(chunk, size - written));
        if (step <= 0) {
            *error = QStringLiteral("cannot fill %1: %2").arg(m_path, filler.errorString());
            return false;
        }
        written += step;
    }
    // QFile buffers writes, so a full disk may show only when the buffer is flushed.
    if (!filler.flush()) {
        *error = QStringLiteral("cannot fill %1: %2").arg(m_path, filler.errorString());
        return false;
    }
    return true;
}

bool TmpfsMount::runningAsRoot()
{
    return ::geteuid() == 0;
}

bool TmpfsMount::usePrivateMounts(QString *error)
{
    // A new namespace can still pass mounts on to the old one; making the whole tree private stops
    // that.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}
