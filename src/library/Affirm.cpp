/*
 * Supplies the affirmation list with its data: both queries yield positions in Main's dp2, makeRow
 * turns such a position into an item, and a tap hands the item's text to the font view.
 * CatalogueListView decides when these overrides run.
 */
#include "Affirm.h"

#include "AffItemRenderer.h"
#include "CatalogueQuery.h"
#include "platform/navigation/ViewNavigator.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "shell/TextStyleRecord.h"

#include <QStandardItem>

using namespace Qt::Literals::StringLiterals;

Affirm::Affirm() : CatalogueListView(u"TITLE_AFF"_s, new AffItemRenderer)
{
    setObjectName(Affirm::screenName);
    setLifetime(Lifetime::RebuiltWhenShown);
}

AffItemRenderer *Affirm::renderer() const
{
    // The cast holds because the constructor gives the base an AffItemRenderer.
    return static_cast<AffItemRenderer *>(rowRenderer());
}

QList<qsizetype> Affirm::recordsOfCategory(const QString &category) const
{
    return CatalogueQuery::affirmationsOfCategory(Main::instance()->dp2, category);
}

QList<qsizetype> Affirm::searchRecords(const QString &query) const
{
    return CatalogueQuery::searchAffirmations(Main::instance()->dp2, query);
}

QStandardItem *Affirm::makeRow(qsizetype record) const
{
    // The record must be a valid position in dp2, the same list the queries ran on.
    const QString &text = Main::instance()->dp2.at(record).text;
    // The display text serves twice: the renderer draws it and rowTapped reads it back.
    auto *item = new QStandardItem(text);
    item->setData(text, Qt::AccessibleTextRole);
    return item;
}

void Affirm::rowTapped(const QModelIndex &index)
{
    navigator()->pushView(ScreenNames::fontView, TextStyleRecord::forNewText(index.data().toString()));
}

void Affirm::nothingFoundClosed()
{
    // Back to the category screen below, built anew with its prompt.
    navigator()->popView();
}
