#include "SymbolsView.h"

#include "CatalogueQuery.h"
#include "CatalogueScreens.h"
#include "SymbolsItems.h"
#include "platform/DeviceScreen.h"
#include "platform/ViewNavigator.h"
#include "shell/BackButton.h"
#include "shell/Main.h"
#include "shell/OneButtonAlert.h"

#include <QEvent>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

SymbolsView::SymbolsView()
{
    setObjectName(u"SymbolsView"_s);

    m_backBtn = new BackButton(this, BackButton::Action::HomeOnAndroid);
    setNavigationContent({ m_backBtn });
    m_helpBtn = CatalogueScreens::helpButton(this, 2);
    setActionContent({ m_helpBtn });

    auto *column = new QVBoxLayout(this);
    const int gap = DeviceScreen::scaled(6);
    column->setContentsMargins(gap, gap, gap, 0);
    m_model = new QStandardItemModel(this);
    m_renderer = new SymbolsItems(this);
    m_symbolsList = CatalogueScreens::makeList(this, u"symbolsList"_s, m_renderer);
    m_symbolsList->setModel(m_model);
    m_symbolsList->setAccessibleName(Main::text(u"TITLE_SYMBOLS_LIST"_s));
    m_symbolsList->installEventFilter(this);
    connect(m_symbolsList, &QListView::clicked, this, &SymbolsView::symbolTapped);
    connect(m_symbolsList, &QListView::activated, this, &SymbolsView::symbolTapped);
    column->addWidget(m_symbolsList);
}

OneButtonAlert *SymbolsView::nothingFoundAlert() const
{
    return m_alert;
}

void SymbolsView::activate()
{
    setTitle(Main::text(u"TITLE_SYMBOLS_LIST"_s));
    m_backBtn->refreshLabel();
    fillList();
    fitCells();
    if (request().contains(u"search"_s) && m_model->rowCount() == 0)
        showNothingFound();
}

// The list is made anew from the request at every showing, never added to.
void SymbolsView::fillList()
{
    const Main *app = Main::instance();
    const QVariantMap query = request();
    const QList<qsizetype> rows = query.contains(u"search"_s)
        ? CatalogueQuery::searchSymbols(app->dp, query.value(u"search"_s).toString())
        : CatalogueQuery::symbolsOfCategory(app->dp, query.value(u"text"_s).toString());
    m_model->clear();
    for (const qsizetype row : rows) {
        const CatalogueSymbol &symbol = app->dp.at(row);
        auto *item = new QStandardItem(symbol.name);
        item->setData(CatalogueQuery::picturePath(symbol, app->LOCALE_DIR), SymbolsItems::FileRole);
        item->setData(symbol.desc, SymbolsItems::DescRole);
        item->setData(symbol.name, Qt::AccessibleTextRole);
        item->setData(symbol.desc, Qt::AccessibleDescriptionRole);
        item->setEditable(false);
        m_model->appendRow(item);
    }
}

void SymbolsView::fitCells()
{
    m_renderer->setCellWidth(CatalogueScreens::cellWidth(m_symbolsList));
}

bool SymbolsView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_symbolsList && event->type() == QEvent::Resize)
        fitCells();
    return View::eventFilter(watched, event);
}

void SymbolsView::symbolTapped(const QModelIndex &index)
{
    if (!isActive() || !index.isValid())
        return;
    QVariantMap addSymbol { { u"symbol"_s, index.data(SymbolsItems::FileRole).toString() } };
    // The category the list was opened with; a search names none.
    const QVariantMap query = request();
    if (!query.contains(u"search"_s))
        addSymbol.insert(u"category"_s, query.value(u"text"_s).toString());
    navigator()->pushView(u"TransformView"_s, addSymbol);
}

void SymbolsView::showNothingFound()
{
    if (m_alert)
        return;
    m_alert = new OneButtonAlert(this);
    m_alert->setTitleText(Main::text(u"ALERT"_s));
    m_alert->setLabelText(Main::text(u"NOTHING_FOUND"_s));
    m_alert->setFirstBtnText(u"OK"_s);
    OneButtonAlert *alert = m_alert;
    connect(alert, &OneButtonAlert::closed, this, [this, alert] {
        m_alert = nullptr;
        alert->deleteLater();
        navigator()->pushView(u"CategoryView"_s, QVariantMap { { u"tip"_s, u"newSymbol"_s } });
    });
    m_alert->open(this, true);
}
