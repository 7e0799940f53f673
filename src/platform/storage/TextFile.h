#pragma once

#include <QString>

#include <functional>
#include <optional>

class QObject;

// Text files of the install folder (the help texts), read off the interface thread.
class TextFile final
{
public:
    using Handler = std::function<void(const std::optional<QString> &text)>;

    // The most a text file may hold; the app's own are a few kilobytes.
    static constexpr qint64 MAX_BYTES = 1024 * 1024;

    TextFile() = delete;

    // The file of the install folder at relativePath as UTF-8 text; none when it is missing, cannot
    // be read, is larger than MAX_BYTES or would lie outside the install folder.
    static std::optional<QString> readInstalled(const QString &relativePath);
    // The same, read on a worker thread. The handler runs later on the interface thread, and only
    // while receiver lives.
    static void loadInstalled(const QString &relativePath, QObject *receiver, Handler handler);
};
