/*
 * Wraps a QSaveFile so that the first failure is final: each step reports through fail(), which
 * keeps the reason and cancels the file, and later writes, syncs and commits then return false.
 * The static functions each build a writer, feed it and commit it. Leaving one of them early is
 * enough to discard the new content, since the destructor cancels whatever was not committed.
 */
#include "FileWriter.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <cerrno>
#include <cstring>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

FileWriter::FileWriter(const QString &path) : m_file(path)
{
    if (!m_file.open(QIODevice::WriteOnly))
        fail(u"open"_s);
}

FileWriter::~FileWriter()
{
    if (!m_committed && m_file.isOpen())
        m_file.cancelWriting();
}

bool FileWriter::write(QByteArrayView bytes)
{
    if (m_failed)
        return false;
    // New bytes undo an earlier sync(), so that commit() flushes and syncs again.
    m_synced = false;
    qint64 written = 0;
    // One call may take fewer bytes than it was given, so the rest is offered again. An empty view
    // writes nothing and succeeds.
    while (written < bytes.size()) {
        const qint64 step = m_file.write(bytes.data() + written, bytes.size() - written);
        if (step <= 0)
            return fail(u"write"_s);
        written += step;
    }
    return true;
}

bool FileWriter::sync()
{
    if (m_failed)
        return false;
    if (m_synced)
        return true;
    // QSaveFile::commit() flushes its buffer too, but does not report when that last write fails
    // (a full disk then gives an empty or cut-short file and a success), so every step is done
    // and checked here first.
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError)
        return fail(u"flush"_s);
    // EINVAL means that the target is of a kind that cannot be synced, which is not a lost write.
    if (::fsync(m_file.handle()) != 0 && errno != EINVAL)
        return fail(u"sync: "_s + QString::fromLocal8Bit(std::strerror(errno)));
    m_synced = true;
    return true;
}

bool FileWriter::commit()
{
    if (!sync())
        return false;
    if (!m_file.commit())
        return fail(u"commit"_s);
    m_committed = true;
    return true;
}

bool FileWriter::fail(const QString &step)
{
    m_failed = true;
    m_error = m_file.fileName() + u": "_s + step + u" failed"_s;
    // Read before cancelWriting() below, which sets an error of its own on the file.
    if (m_file.error() != QFileDevice::NoError)
        m_error += u": "_s + m_file.errorString();
    if (m_file.isOpen())
        m_file.cancelWriting();
    return false;
}

bool FileWriter::writeFile(const QString &path, QByteArrayView bytes, QString *error)
{
    FileWriter writer(path);
    // A failed write skips the commit, and the reason reported is the write's.
    const bool ok = writer.write(bytes) && writer.commit();
    if (!ok && error)
        *error = writer.errorString();
    return ok;
}

bool FileWriter::writePicture(
    const QString &path, const QImage &picture, const char *format, int quality, QString *error)
{
    // Encoded whole in memory first, so that the file gets every byte through one checked write.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, format, quality)) {
        if (error)
            *error = path + u": the picture could not be encoded"_s;
        return false;
    }
    return writeFile(path, bytes, error);
}

bool FileWriter::copyFile(const QString &source, const QString &target, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = source + u": "_s + in.errorString();
        return false;
    }
    FileWriter writer(target);
    // One MiB at a time, so that a large file is never held whole in memory.
    constexpr qint64 chunk = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray bytes = in.read(chunk);
        // atEnd() was false, so an empty result is a failed read and not the end of the file.
        if (bytes.isEmpty()) {
            if (error)
                *error = source + u": read failed: "_s + in.errorString();
            return false;
        }
        if (!writer.write(bytes))
            break;
    }
    // After a failed write this returns false at once and keeps the write's reason. An empty
    // source never enters the loop and is committed as an empty file.
    const bool ok = writer.commit();
    if (!ok && error)
        *error = writer.errorString();
    return ok;
}
