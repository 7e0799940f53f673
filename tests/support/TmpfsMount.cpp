#include "TmpfsMount.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>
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
    if (m_mounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
}

qint64 TmpfsMount::freeBytes() const
{
    return QStorageInfo(m_path).bytesAvailable();
}

bool TmpfsMount::runningAsRoot()
{
    return ::geteuid() == 0;
}
