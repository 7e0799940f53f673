/*
 * Shows the records a request selects as a list of tappable rows. Each activation refills the
 * model from the request, through the subclass's query and makeRow, then fits the cells and has
 * the renderer prepare its pictures. Taps go to the subclass while the screen is active, and a
 * search without hits opens an alert whose closing the subclass answers.
 */
#include "CatalogueListView.h"

#include "CatalogueRowRenderer.h"
#include "CatalogueScreens.h"
#include "platform/device/DeviceScreen.h"
#include "shell/Main.h"
#include "widgets/BackButton.h"
#include "widgets/HelpButton.h"
#include "widgets/OneButtonAlert.h"

#include <QEvent>
#include <QListView>
#include <QStandardItemModel>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

CatalogueListView::CatalogueListView(const QString &titleKey, CatalogueRowRenderer *renderer)
    : m_titleKey(titleKey)
{
    m_backBtn = new BackButton(this, BackButton::Action::HomeOnAndroid);
    setNavigationContent({ m_backBtn });
    m_helpBtn = new HelpButton(this, 2);
    setActionContent({ m_helpBtn });

    auto *column = new QVBoxLayout(this);
    const int gap = DeviceScreen::scaled(6);
    column->setContentsMargins(gap, gap, gap, 0);
    m_model = new QStandardItemModel(this);
    m_renderer = renderer;
    // The list view takes the renderer over, so it is deleted with the screen.
    m_renderer->setParent(this);
    m_symbolsList = CatalogueScreens::makeList(this, u"symbolsList"_s, m_renderer);
    m_symbolsList->setModel(m_model);
    m_symbolsList->setAccessibleName(Main::text(m_titleKey));
    m_symbolsList->installEventFilter(this);
    connect(m_symbolsList, &QListView::clicked, this, &CatalogueListView::tapped);
    connect(m_symbolsList, &QListView::activated, this, &CatalogueListView::tapped);
    column->addWidget(m_symbolsList);
}

OneButtonAlert *CatalogueListView::nothingFoundAlert() const
{
    return m_alert;
}

void CatalogueListView::activate()
{
    setTitle(Main::text(m_titleKey));
    m_backBtn->refreshLabel();
    // The rows must exist before the pictures are prepared and counted. Filling happens here
    // rather than in the constructor, where the subclass's overrides could not be reached yet.
    fillList();
    fitCells();
    m_renderer->preparePictures(*m_model, m_symbolsList->viewport()->devicePixelRatioF());
    // An empty category just shows an empty list; only a search reports it.
    if (request().contains(searchKey) && m_model->rowCount() == 0)
        showNothingFound();
}

void CatalogueListView::fillList()
{
    const QVariantMap query = request();
    // The key's presence decides, not its value: an empty search text still counts as a search.
    const QList<qsizetype> records = query.contains(searchKey)
        ? searchRecords(query.value(searchKey).toString())
        : recordsOfCategory(query.value(categoryKey).toString());
    m_model->clear();
    for (const qsizetype record : records) {
        QStandardItem *item = makeRow(record);
        item->setEditable(false);
        // The model owns the item from here on; the next clear() deletes it.
        m_model->appendRow(item);
    }
}

void CatalogueListView::fitCells()
{
    m_renderer->setCellWidth(CatalogueScreens::cellWidth(m_symbolsList));
}

bool CatalogueListView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_symbolsList && event->type() == QEvent::Resize)
        fitCells();
    // The resize is only observed; the list still receives it unless the base filter stops it.
    return View::eventFilter(watched, event);
}

void CatalogueListView::tapped(const QModelIndex &index)
{
    // Where one click also activates, both signals arrive; the second is dropped if the first has
    // made the screen inactive.
    if (!isActive() || !index.isValid())
        return;
    rowTapped(index);
}

void CatalogueListView::showNothingFound()
{
    // A further activation while the alert is open must not stack a second one.
    if (m_alert)
        return;
    m_alert = new OneButtonAlert(this);
    m_alert->setTitleText(Main::text(u"ALERT"_s));
    m_alert->setLabelText(Main::text(u"NOTHING_FOUND"_s));
    m_alert->setFirstBtnText(u"OK"_s);
    OneButtonAlert *alert = m_alert;
    connect(alert, &OneButtonAlert::closed, this, [this, alert] {
        m_alert = nullptr;
        // Deletion is deferred because the alert is still emitting closed. The subclass is called
        // last, as it may leave this screen.
        alert->deleteLater();
        nothingFoundClosed();
    });
    m_alert->open(this, true);
}
