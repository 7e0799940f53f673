#include "SymbolsView.h"

#include "CatalogueQuery.h"
#include "SymbolsItems.h"
#include "platform/navigation/ViewNavigator.h"
#include "shell/Main.h"

#include <QStandardItem>

using namespace Qt::Literals::StringLiterals;

SymbolsView::SymbolsView() : CatalogueListView(u"TITLE_SYMBOLS_LIST"_s, new SymbolsItems)
{
    setObjectName(u"SymbolsView"_s);
}

SymbolsItems *SymbolsView::renderer() const
{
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
    item->setData(symbol.desc, Qt::AccessibleDescriptionRole);
    return item;
}

void SymbolsView::rowTapped(const QModelIndex &index)
{
    QVariantMap addSymbol { { u"symbol"_s, index.data(SymbolsItems::FileRole).toString() } };
    // The category the list was opened with; a search names none.
    const QVariantMap query = request();
    if (!query.contains(u"search"_s))
        addSymbol.insert(u"category"_s, query.value(u"text"_s).toString());
    navigator()->pushView(u"TransformView"_s, addSymbol);
}

void SymbolsView::nothingFoundClosed()
{
    navigator()->pushView(u"CategoryView"_s, QVariantMap { { u"tip"_s, u"newSymbol"_s } });
}
