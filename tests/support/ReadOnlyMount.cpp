/*
 * Bind-mounts a folder over itself and remounts it read-only, keeping the system's error text if
 * either step fails.
 */
#include "ReadOnlyMount.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

ReadOnlyMount::ReadOnlyMount(const QString &folder) : m_path(QFile::encodeName(folder))
{
    if (::mount(m_path.constData(), m_path.constData(), nullptr, MS_BIND, nullptr) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    m_bound = true;
    // A bind mount takes the read-only flag only when mounted again.
    if (::mount(nullptr, m_path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    m_readOnly = true;
}

ReadOnlyMount::~ReadOnlyMount()
{
    // Undoes the bind even if the remount failed; MNT_DETACH lets it go while files are still
    // open.
    if (m_bound)
        ::umount2(m_path.constData(), MNT_DETACH);
}
