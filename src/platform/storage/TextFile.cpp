#include "TextFile.h"

#include "Storage.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QThreadPool>

std::optional<QString> TextFile::readInstalled(const QString &relativePath)
{
    const auto path = Storage::installPath(relativePath);
    if (!path)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MAX_BYTES)
        return std::nullopt;
    // One byte more than the bound tells a file that grew since its size was read.
    const QByteArray bytes = file.read(MAX_BYTES + 1);
    if (bytes.size() > MAX_BYTES || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

void TextFile::loadInstalled(const QString &relativePath, QObject *receiver, Handler handler)
{
    // The answer goes by way of the application object, which outlives every receiver; the guard,
    // made here and read only on the interface thread, says whether the receiver still lives.
    auto deliver = [guard = QPointer<QObject>(receiver), handler = std::move(handler)](
                       const std::optional<QString> &text) {
        if (guard)
            handler(text);
    };
    QThreadPool::globalInstance()->start([relativePath, deliver = std::move(deliver)]() mutable {
        const std::optional<QString> text = readInstalled(relativePath);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [deliver = std::move(deliver), text] { deliver(text); },
            Qt::QueuedConnection);
    });
}
