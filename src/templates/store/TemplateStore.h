#pragma once

#include "TemplateElementRow.h"
#include "TemplateHeader.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class AsyncConnection;
class BoardElement;

// The stored templates: the header rows of table globalmaps and one table of element rows per
// template, on the main database. Lists, writes a new template, overwrites one, opens and deletes
// one. A write is all or nothing: it runs in one transaction, one statement at a time, each started
// from the result of the one before, and a failure rolls it back. Each operation reports to done,
// tied to a receiver that may go first; a write in progress goes on to its end without it.
class TemplateStore final : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(bool ok)>;
    using Rows = std::function<void(std::optional<QList<QVariantMap>> rows)>;

    explicit TemplateStore(AsyncConnection &connection, QObject *parent = nullptr);

    // What a new template's header takes from the form.
    struct NewTemplate
    {
        QString name;
        QString desc;
        QString date;
        // The board picture saved with it (a storage URL).
        QString image;
    };
    // The board's background at the time of saving.
    struct Background
    {
        QString image;
        QString color;
    };

    // The header rows of one kind, in table order; none when the listing failed.
    void list(TemplateHeader::Kind kind, QObject *receiver, const Rows &done);

    // Writes a new template: its table, one row per element in board order, then its header.
    void createTable(const NewTemplate &header, const QList<BoardElement *> &elements,
        const Background &background, QObject *receiver, const Done &done);
    // Overwrites the template of table uid with the board: its rows replaced, its header given the
    // new picture and background; name, description and date stay.
    void deleteTable(const QString &uid, const QString &image, const QList<BoardElement *> &elements,
        const Background &background, QObject *receiver, const Done &done);
    // Deletes an own template (never a ready one): its header and its table, then its preview when
    // that is a board picture of the storage.
    void deleteTemplate(const QString &uid, const QString &image, QObject *receiver, const Done &done);
    // The element rows of the template of table uid, in the order they were written.
    void readElements(const QString &uid, QObject *receiver, const Rows &done);
    // Opens the template of a list item (TemplateListItem) as the current board: its background for
    // this run, its uid as the current template, its elements as the descriptors the editor builds
    // and the highest of their depths. A ready template is scaled by scale. done(true) once the board
    // is ready for the editor, also for a template without elements; after a failed read the board is
    // left as it was.
    void open(const QVariantMap &item, TemplateHeader::Kind kind, const TemplateElementRow::Scale &scale,
        QObject *receiver, const Done &done);

    // Whether a write or a delete of this store is still on its way.
    bool isBusy() const { return m_busy; }
    // Where fresh table names come from (a fresh unique identifier by default).
    void setNameSource(const std::function<QString()> &source) { m_nameSource = source; }

    // The preview file that a delete may remove: a board picture inside the storage's "boards/"
    // folder, named by its storage URL; nullopt for anything else.
    static std::optional<QString> deletablePreview(const QString &image);

private:
    // One write: a chain of statements inside a transaction.
    struct Write;
    void begin(const std::shared_ptr<Write> &write);
    void step(const std::shared_ptr<Write> &write);
    void finish(const std::shared_ptr<Write> &write, bool ok);

    AsyncConnection &m_connection;
    std::function<QString()> m_nameSource;
    bool m_busy = false;
};
