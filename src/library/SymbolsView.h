#pragma once

#include "CatalogueListView.h"

class SymbolsItems;

// The symbols of one category ({text: the category}) or of a search ({search: the query}). A tap on a
// symbol opens the editor with its picture. The screen stays alive while covered and lists afresh on
// every showing; a search without hits says so and then opens the symbol categories.
class SymbolsView final : public CatalogueListView
{
    Q_OBJECT

public:
    // The name under which the navigator knows the screen.
    static inline const QString screenName = QStringLiteral("SymbolsView");

    SymbolsView();

    SymbolsItems *renderer() const;

protected:
    QList<qsizetype> recordsOfCategory(const QString &category) const override;
    QList<qsizetype> searchRecords(const QString &query) const override;
    QStandardItem *makeRow(qsizetype record) const override;
    void rowTapped(const QModelIndex &index) override;
    void nothingFoundClosed() override;
};
