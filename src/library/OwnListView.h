#pragma once

#include "widgets/DeletableListView.h"

#include <functional>

// The lists of the user's own things: the rows of one table of the user database as the screen's
// store keeps them, read afresh on every showing, newest first unless the table's own order is the
// one to show. The screen stays alive while covered.
class OwnListView : public DeletableListView
{
    Q_OBJECT

public:
    // What each item of the list holds: the row's id, and the value a tap opens.
    static constexpr int IdRole = Qt::UserRole + 1;
    static constexpr int ValueRole = Qt::UserRole + 2;

    // rows ordered by idKey as a number, highest first.
    static QList<QVariantMap> newestFirst(QList<QVariantMap> rows, const QString &idKey);

protected:
    using Done = std::function<void(bool ok)>;

    // The fields of a row that its item holds, and whether the newest row comes first (else the rows
    // come in the table's order).
    struct Table
    {
        QString idKey;
        QString valueKey;
        bool newestFirst = true;
    };
    OwnListView(const QString &name, std::optional<int> helpPage, int rowGapAt160, const Texts &texts,
        const Table &table);

    // The table as the screen's store keeps it: read anew, the rows as read, and the delete of a row.
    virtual void readRows(const Done &done) = 0;
    virtual QList<QVariantMap> rows() const = 0;
    virtual void removeRow(const QVariantMap &row, const Done &done) = 0;
    // The widget of a row, named for screen readers; its delete image calls deletePlace_handler() with it.
    virtual QWidget *rowWidget(const QVariantMap &row) = 0;

    void listRows() override;
    QWidget *makeRow(QListWidgetItem *item, const QVariantMap &row) final;
    void deleteRow(const QVariantMap &row) final;

private:
    void listed(bool ok);

    Table m_table;
};
