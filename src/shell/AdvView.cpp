/*
 * Shows a list of apps above two buttons that open web addresses. Each activation asks for the
 * feed, and the reply goes through feedArrived to showItems, with the built-in list as the
 * fallback. The item model is the only store of the rows: showItems writes its roles, and items,
 * openRow and the delegate's drawing work from them. A counter raised at every activation ties a
 * reply to the showing that asked for it.
 */
#include "AdvView.h"

#include "ExitView.h"
#include "Main.h"
#include "ScreenNames.h"
#include "otherapps/AdvItemRenderer.h"
#include "otherapps/BuiltInApps.h"
#include "otherapps/OtherAppsFeed.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Theme.h"
#include "platform/network/HttpClient.h"
#include "widgets/BackButton.h"
#include "widgets/ScrollingList.h"
#include "widgets/WideButton.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>

using namespace Qt::Literals::StringLiterals;

AdvView::AdvView() : m_http(new HttpClient(this))
{
    setObjectName(ScreenNames::advView);
    m_backBtn = new BackButton(this, BackButton::Action::Pop);
    setNavigationContent({ m_backBtn });

    auto *column = new QVBoxLayout(this);
    const int gap = DeviceScreen::scaled(8);
    column->setContentsMargins(gap, gap, gap, gap);
    column->setSpacing(gap);

    m_model = new QStandardItemModel(this);
    m_renderer = new AdvItemRenderer(this);
    m_list = new QListView(this);
    m_list->setObjectName(u"appsList"_s);
    m_list->setAccessibleName(Main::text(u"TITLE_ADV"_s));
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_renderer);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setMouseTracking(true);
    ScrollingList::setUp(m_list, u"QListView { background: black; outline: none; }"_s, u"black"_s);
    // The filter catches the list's key presses and resizes, which would otherwise go to the list
    // alone.
    m_list->installEventFilter(this);
    connect(m_list, &QListView::clicked, this, &AdvView::openRow);
    // The rows are painted on the viewport, so the repaint after an icon loads must be asked of
    // it, not of the list. The empty qOverload picks the update that takes no arguments.
    connect(m_renderer, &AdvItemRenderer::iconLoaded, m_list->viewport(), qOverload<>(&QWidget::update));
    column->addWidget(m_list, 1);

    // The note is a child of the viewport and belongs to no layout, so its geometry has to be set
    // by hand.
    m_emptyNote = new QLabel(Main::text(u"ADV_EMPTY"_s), m_list->viewport());
    m_emptyNote->setObjectName(u"emptyNote"_s);
    m_emptyNote->setAlignment(Qt::AlignCenter);
    m_emptyNote->setWordWrap(true);
    m_emptyNote->setFont(Theme::font(15));
    m_emptyNote->setStyleSheet(u"color: #94A3B8;"_s);
    // Clicks pass through the note to the list beneath it.
    m_emptyNote->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emptyNote->hide();

    m_rate
        = WideButton::make(this, u"rateBtn"_s, u"ADV_RATE"_s, WideButton::Role::Primary, u"rate.png"_s, 26);
    m_site = WideButton::make(this, u"siteBtn"_s, u"ADV_SITE"_s, WideButton::Role::Plain, u"web.png"_s, 26);
    connect(m_rate, &QPushButton::clicked, this, [] { Main::instance()->device().openUrl(rateAddress()); });
    connect(m_site, &QPushButton::clicked, this, [] { Main::instance()->device().openUrl(siteAddress()); });
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(gap);
    buttons->addWidget(m_rate, 1);
    buttons->addWidget(m_site, 1);
    column->addLayout(buttons);
}

QString AdvView::rateAddress()
{
    const Main *app = Main::instance();
    return app->isIosEdition() ? app->APP_URL : ExitView::rateAddress(app->APP_ID);
}

// Only the "ru" locale gets a path added. All trailing slashes are cut first, so a site ending in
// "host//" becomes "host/ru"; for other locales the setting is returned unchanged, slashes
// included.
QString AdvView::siteAddress()
{
    const Main *app = Main::instance();
    QString site = app->settings().makerSiteUrl;
    if (app->LOCALE_DIR != u"ru")
        return site;
    while (site.endsWith(u'/'))
        site.chop(1);
    return site + u"/ru"_s;
}

// Rebuilds the apps from the model's roles, so the result is what the list holds now. A role added
// in showItems must be read here too if callers need it.
QList<AdvItem> AdvView::items() const
{
    QList<AdvItem> items;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        items.append(
            { index.data(Qt::DisplayRole).toString(), index.data(AdvItemRenderer::DescRole).toString(),
                index.data(AdvItemRenderer::IconRole).toString(),
                index.data(AdvItemRenderer::UrlRole).toString() });
    }
    return items;
}

void AdvView::activate()
{
    setTitle(Main::text(u"TITLE_ADV"_s));
    m_backBtn->refreshLabel();
    // Only the answer to the latest showing's request fills the list.
    const quint64 showing = ++m_showing;
    const Main *app = Main::instance();
    const QUrl feed = OtherAppsFeed::address(app->AD_XML_URL, app->STORE, app->LOCALE_DIR);
    const QString scheme = feed.scheme().toLower();
    // Without a usable http or https address no request is sent. The counter has already moved on
    // by now, so a late reply to an earlier showing is still dropped.
    if (!feed.isValid() || (scheme != u"http" && scheme != u"https")) {
        showBuiltInList();
        return;
    }
    m_http->get(feed, HttpClient::TEXT_REPLY, this,
        [this, showing](const HttpReply &reply) { feedArrived(reply, showing); });
}

void AdvView::feedArrived(const HttpReply &reply, quint64 showing)
{
    // If the view is activated twice before the first reply comes, that reply carries 1 while
    // m_showing is 2, and it is ignored.
    if (showing != m_showing)
        return;
    const Main *app = Main::instance();
    // No value here means the request failed or the body gave no list. A list that was read but is
    // empty still counts as an answer: it shows the empty note and does not bring in the built-in
    // list.
    const auto items
        = reply.ok ? OtherAppsFeed::read(reply.body, app->AD_ID_ADV, app->AD_IMAGE_URL) : std::nullopt;
    if (items)
        showItems(*items, true);
    else
        showBuiltInList();
}

void AdvView::showBuiltInList()
{
    const Main *app = Main::instance();
    // When the edition has no built-in list, the model stays as it is and listShown is not
    // emitted.
    if (const auto items = BuiltInApps::forEdition(app->LOCALE_DIR, app->STORE))
        showItems(*items, false);
}

void AdvView::showItems(const QList<AdvItem> &items, bool fromFeed)
{
    // Old rows go first, otherwise every showing would add its apps below the previous ones.
    m_model->clear();
    for (const AdvItem &app : items) {
        auto *item = new QStandardItem(app.name);
        item->setData(app.desc, AdvItemRenderer::DescRole);
        item->setData(app.icon, AdvItemRenderer::IconRole);
        item->setData(app.url, AdvItemRenderer::UrlRole);
        // Screen readers get the name and description as one phrase, "Name, description", or the
        // name alone so that no comma is left hanging.
        item->setData(app.desc.isEmpty() ? app.name : app.name + u", "_s + app.desc, Qt::AccessibleTextRole);
        // Standard items are editable by default, and a double click would open a text editor on
        // the row.
        item->setEditable(false);
        m_model->appendRow(item);
    }
    m_emptyNote->setVisible(items.isEmpty());
    m_emptyNote->setGeometry(
        m_list->viewport()->rect().adjusted(DeviceScreen::scaled(24), 0, -DeviceScreen::scaled(24), 0));
    // Emitted last, so that a slot calling items already sees the complete list.
    emit listShown(fromFeed);
}

// Only web pages and store links open; an address of any other kind in the feed is passed over.
void AdvView::openRow(const QModelIndex &index)
{
    // The index is invalid when Enter is pressed with no current row, and a click that arrives
    // while the view is not active is ignored.
    if (!index.isValid() || !isActive())
        return;
    const QString url = index.data(AdvItemRenderer::UrlRole).toString();
    if (OtherAppsFeed::mayOpen(url))
        Main::instance()->device().openUrl(url);
}

bool AdvView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Qt reports the main key as Return and the keypad's as Enter. Returning true keeps the
        // list from handling the key as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openRow(m_list->currentIndex());
            return true;
        }
    }
    if (watched == m_list && event->type() == QEvent::Resize)
        m_emptyNote->setGeometry(
            m_list->viewport()->rect().adjusted(DeviceScreen::scaled(24), 0, -DeviceScreen::scaled(24), 0));
    return View::eventFilter(watched, event);
}
