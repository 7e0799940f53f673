#pragma once

#include <QString>

#include <functional>
#include <optional>

class AsyncConnection;
class QObject;

// The options row (the one row of table options): kept in memory for the whole run and written to
// the database by no one else. Each change shows in memory at once and, as a rule, goes to the
// database with it; done, tied to a receiver that may go first, learns whether the database took
// it. The options screen's choices are the exception: they hold for the run at once, and go to the
// row only when the screen stores them.
class OptionsStore final
{
public:
    using Done = std::function<void(bool ok)>;

    // The row's fields as the app reads them.
    struct Row
    {
        QString bgImage;
        QString bgColor = QStringLiteral("0xffffff");
        QString useGuides = QStringLiteral("yes");
        QString crop = QStringLiteral("sq");
        // Stamp of the last daily offer; unset until the row has been read (unset counts as 0).
        std::optional<QString> LAST_VISIT;
    };

    explicit OptionsStore(AsyncConnection &connection);

    const Row &row() const { return m_row; }

    // Reads the row into memory; a row that cannot be read leaves the defaults.
    void read(QObject *receiver, const Done &done);
    // The board's background: a picture, whose colour the row forgets while this run keeps it under
    // the picture; or a colour (decimal digits), which takes the picture away.
    void setBackgroundPicture(const QString &source, QObject *receiver, const Done &done);
    void setBackgroundColor(const QString &color, QObject *receiver, const Done &done);
    // The background of a board opened from a template or the gallery: shown for this run only, the
    // row keeps the user's own choice.
    void showBackground(const QString &picture, const QString &color);
    // The stamp of the last daily offer.
    void setLastVisit(const QString &stamp);
    // The guidelines ("yes" shows them) and the crop-area mode ("sq" or "cl") for this run only.
    void setUseGuides(const QString &useGuides);
    void setCrop(const QString &crop);
    // Both of them for this run and in the row.
    void storeGuidesAndCrop(
        const QString &useGuides, const QString &crop, QObject *receiver, const Done &done);

private:
    AsyncConnection &m_connection;
    Row m_row;
};
