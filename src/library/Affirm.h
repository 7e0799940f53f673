#pragma once

#include "CatalogueListView.h"

class AffItemRenderer;

// The affirmations of one category ({text: the category}) or of a search ({search: the query}). A tap
// on one opens the text style editor with its text. The screen is built anew each time it is shown;
// a search without hits says so and then goes back to the categories.
class Affirm final : public CatalogueListView
{
    Q_OBJECT

public:
    // The name under which the navigator knows the screen.
    static inline const QString screenName = QStringLiteral("Affirm");

    Affirm();

    AffItemRenderer *renderer() const;

protected:
    QList<qsizetype> recordsOfCategory(const QString &category) const override;
    QList<qsizetype> searchRecords(const QString &query) const override;
    QStandardItem *makeRow(qsizetype record) const override;
    void rowTapped(const QModelIndex &index) override;
    void nothingFoundClosed() override;
};
