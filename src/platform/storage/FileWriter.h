#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

class QImage;

// Every file the app writes goes through here, so that a file is either whole or not there: the
// bytes go to a temporary file beside the target, and only once all of them are written, flushed,
// checked and synced to the disk does that file take the target's name. A full disk or a failing
// write leaves the target as it was (absent, or with its earlier content) and reports the failure.
class FileWriter final
{
public:
    // Starts writing path; nothing shows at path until commit() succeeds.
    explicit FileWriter(const QString &path);
    // Without a successful commit() the temporary file is removed.
    ~FileWriter();
    FileWriter(const FileWriter &) = delete;
    FileWriter &operator=(const FileWriter &) = delete;

    // Appends bytes; false once any write has failed.
    bool write(QByteArrayView bytes);
    // Flushes, checks and syncs to the disk what was written; false when any step failed.
    bool sync();
    // Syncs (unless sync() did already) and puts the file in place; false when any step failed.
    bool commit();
    // Why the last step failed, for logs and tests.
    QString errorString() const { return m_error; }

    // Writes bytes as the whole content of path; false (with the reason in error) when it failed.
    static bool writeFile(const QString &path, QByteArrayView bytes, QString *error = nullptr);
    // Encodes picture in format ("JPEG", "PNG") at quality and writes it the same way; a picture
    // that cannot be encoded fails too.
    static bool writePicture(const QString &path, const QImage &picture, const char *format, int quality,
        QString *error = nullptr);
    // Copies the file source to target the same way.
    static bool copyFile(const QString &source, const QString &target, QString *error = nullptr);

private:
    bool fail(const QString &step);

    QSaveFile m_file;
    QString m_error;
    bool m_failed = false;
    bool m_synced = false;
    bool m_committed = false;
};
