/*
 * Fills the catalogue list with symbols and sends a tapped one to the editor. The record numbers
 * that the two query methods return are positions in Main's dp, where makeRow() looks them up.
 * makeRow() stores the picture's path in the item, and rowTapped() reads it back from there
 * without going to dp again.
 */
#include "SymbolsView.h"

#include "CatalogueQuery.h"
#include "SymbolsItems.h"
#include "platform/navigation/ViewNavigator.h"
#include "shell/CatalogueRequest.h"
#include "shell/EditorRequest.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"

#include <QStandardItem>

using namespace Qt::Literals::StringLiterals;

SymbolsView::SymbolsView() : CatalogueListView(u"TITLE_SYMBOLS_LIST"_s, new SymbolsItems)
{
    setObjectName(SymbolsView::screenName);
}

SymbolsItems *SymbolsView::renderer() const
{
    // The cast is unchecked and relies on the constructor handing the base class a SymbolsItems.
    return static_cast<SymbolsItems *>(rowRenderer());
}

QList<qsizetype> SymbolsView::recordsOfCategory(const QString &category) const
{
    return CatalogueQuery::symbolsOfCategory(Main::instance()->dp, category);
}

QList<qsizetype> SymbolsView::searchRecords(const QString &query) const
{
    return CatalogueQuery::searchSymbols(Main::instance()->dp, query);
}

QStandardItem *SymbolsView::makeRow(qsizetype record) const
{
    const Main *app = Main::instance();
    const CatalogueSymbol &symbol = app->dp.at(record);
    auto *item = new QStandardItem(symbol.name);
    item->setData(CatalogueQuery::picturePath(symbol, app->LOCALE_DIR), SymbolsItems::FileRole);
    item->setData(symbol.desc, SymbolsItems::DescRole);
    item->setData(symbol.name, Qt::AccessibleTextRole);
    // DescRole is known to this list's own code only; the standard accessibility role is what
    // offers the description to a screen reader.
    item->setData(symbol.desc, Qt::AccessibleDescriptionRole);
    return item;
}

void SymbolsView::rowTapped(const QModelIndex &index)
{
    // The category the list was opened with; a search names none.
    const QVariantMap query = request();
    // A request with neither key yields an empty string, not nullopt: only a search leaves the
    // category out.
    const std::optional<QString> category = query.contains(searchKey)
        ? std::nullopt
        : std::optional<QString>(query.value(categoryKey).toString());
    navigator()->pushView(ScreenNames::transformView,
        EditorRequest::addCatalogueSymbol(index.data(SymbolsItems::FileRole).toString(), category));
}

void SymbolsView::nothingFoundClosed()
{
    navigator()->pushView(ScreenNames::categoryView, CatalogueRequest::of(CatalogueRequest::symbols));
}
