#include "Affirm.h"

#include "AffItemRenderer.h"
#include "CatalogueQuery.h"
#include "CatalogueScreens.h"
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

Affirm::Affirm()
{
    setObjectName(u"Affirm"_s);
    setLifetime(Lifetime::RebuiltWhenShown);

    m_backBtn = new BackButton(this, BackButton::Action::HomeOnAndroid);
    setNavigationContent({ m_backBtn });
    m_helpBtn = CatalogueScreens::helpButton(this, 2);
    setActionContent({ m_helpBtn });

    auto *column = new QVBoxLayout(this);
    const int gap = DeviceScreen::scaled(6);
    column->setContentsMargins(gap, gap, gap, 0);
    m_model = new QStandardItemModel(this);
    m_renderer = new AffItemRenderer(this);
    m_symbolsList = CatalogueScreens::makeList(this, u"symbolsList"_s, m_renderer);
    m_symbolsList->setModel(m_model);
    m_symbolsList->setAccessibleName(Main::text(u"TITLE_AFF"_s));
    m_symbolsList->installEventFilter(this);
    connect(m_symbolsList, &QListView::clicked, this, &Affirm::affirmationTapped);
    connect(m_symbolsList, &QListView::activated, this, &Affirm::affirmationTapped);
    column->addWidget(m_symbolsList);
}

OneButtonAlert *Affirm::nothingFoundAlert() const
{
    return m_alert;
}

void Affirm::activate()
{
    setTitle(Main::text(u"TITLE_AFF"_s));
    m_backBtn->refreshLabel();
    fillList();
    fitCells();
    if (request().contains(u"search"_s) && m_model->rowCount() == 0)
        showNothingFound();
}

void Affirm::fillList()
{
    const Main *app = Main::instance();
    const QVariantMap query = request();
    const QList<qsizetype> rows = query.contains(u"search"_s)
        ? CatalogueQuery::searchAffirmations(app->dp2, query.value(u"search"_s).toString())
        : CatalogueQuery::affirmationsOfCategory(app->dp2, query.value(u"text"_s).toString());
    m_model->clear();
    for (const qsizetype row : rows) {
        auto *item = new QStandardItem(app->dp2.at(row).text);
        item->setData(app->dp2.at(row).text, Qt::AccessibleTextRole);
        item->setEditable(false);
        m_model->appendRow(item);
    }
}

void Affirm::fitCells()
{
    m_renderer->setCellWidth(CatalogueScreens::cellWidth(m_symbolsList));
}

bool Affirm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_symbolsList && event->type() == QEvent::Resize)
        fitCells();
    return View::eventFilter(watched, event);
}

void Affirm::affirmationTapped(const QModelIndex &index)
{
    if (!isActive() || !index.isValid())
        return;
    navigator()->pushView(
        u"FontView"_s, QVariantMap { { u"typeSymbol"_s, u"new"_s }, { u"text"_s, index.data().toString() } });
}

void Affirm::showNothingFound()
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
        // Back to the category screen below, built anew with its prompt.
        navigator()->popView();
    });
    m_alert->open(this, true);
}
