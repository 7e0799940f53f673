#include "OwnListView.h"

#include <QListWidgetItem>

#include <algorithm>

OwnListView::OwnListView(
    const QString &name, std::optional<int> helpPage, int rowGapAt160, const Texts &texts, const Table &table)
    : DeletableListView(name, helpPage, rowGapAt160, texts), m_table(table)
{ }

QList<QVariantMap> OwnListView::newestFirst(QList<QVariantMap> rows, const QString &idKey)
{
    std::stable_sort(rows.begin(), rows.end(), [&idKey](const QVariantMap &a, const QVariantMap &b) {
        return a.value(idKey).toLongLong() > b.value(idKey).toLongLong();
    });
    return rows;
}

void OwnListView::listRows()
{
    readRows([this](bool ok) { listed(ok); });
}

void OwnListView::listed(bool ok)
{
    // A failed listing leaves the list as it was; the next showing reads again.
    if (!ok)
        return;
    const QList<QVariantMap> read = rows();
    showRows(m_table.newestFirst ? newestFirst(read, m_table.idKey) : read);
    if (read.isEmpty() && isActive())
        askCreation();
}

QWidget *OwnListView::makeRow(QListWidgetItem *item, const QVariantMap &row)
{
    item->setData(IdRole, row.value(m_table.idKey));
    item->setData(ValueRole, row.value(m_table.valueKey));
    return rowWidget(row);
}

void OwnListView::deleteRow(const QVariantMap &row)
{
    removeRow(row, [this](bool ok) {
        // A failed delete is followed by nothing: the list stays empty and the delete pending.
        if (ok)
            deleteCompleted();
    });
}
