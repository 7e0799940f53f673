/*
 * Builds the category screen and turns a tap or a query into a request for the next screen. The
 * constructor makes the widgets and an empty model; activate() then fills the model from the
 * catalogue the request names, fits the cell width and has the renderer prepare the pictures.
 * CategoryItems draws what fillList() stored, so the two share the model's roles. Both search()
 * and categoryTapped() push the screen chosen by listScreen(), differing only in the key under
 * which they pass their text.
 */
#include "CategoryView.h"

#include "Affirm.h"
#include "CatalogueQuery.h"
#include "CatalogueScreens.h"
#include "CategoryItems.h"
#include "SymbolsView.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/navigation/ViewNavigator.h"
#include "shell/CatalogueRequest.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "widgets/BackButton.h"

#include <QEvent>
#include <QIcon>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// A magnifying glass in white, drawn at the size it is shown.
QIcon searchIcon(int side)
{
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal weight = side / 9.0;
    painter.setPen(QPen(Qt::white, weight, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const qreal ring = side * 0.58;
    painter.drawEllipse(QRectF(weight, weight, ring, ring));
    // At 45 degrees a circle meets the diagonal of its bounding square at about 0.85 of the side,
    // so the handle starts on the ring itself. For a side of 18 the weight is 2, the ring 10.44
    // wide, and the handle runs from about 10.9 to 16.
    const qreal from = weight + ring * 0.85;
    painter.drawLine(QPointF(from, from), QPointF(side - weight, side - weight));
    return QIcon(picture);
}

} // namespace

CategoryView::CategoryView()
{
    setObjectName(ScreenNames::categoryView);
    setLifetime(Lifetime::RebuiltWhenShown);

    m_backBtn = new BackButton(this, BackButton::Action::HomeOnAndroid);
    setNavigationContent({ m_backBtn });

    m_searchInput = new QLineEdit(Main::text(u"ENTER_TEXT"_s), this);
    m_searchInput->setObjectName(u"searchInput"_s);
    m_searchInput->setAccessibleName(Main::text(u"SEARCH_FIELD"_s));
    m_searchInput->setFont(Theme::font(16));
    m_searchInput->setMinimumHeight(DeviceScreen::scaled(38));
    m_searchInput->setClearButtonEnabled(true);
    // The field holds the prompt as its text; it takes the focus only from a touch (or a click), so
    // that the focus passing by when screens or pop-ups change never wipes the prompt.
    m_searchInput->setFocusPolicy(Qt::ClickFocus);
    // The filter lets this screen see the field's FocusIn without a subclass of QLineEdit;
    // eventFilter() clears the prompt there.
    m_searchInput->installEventFilter(this);
    connect(m_searchInput, &QLineEdit::returnPressed, this, &CategoryView::search);
    // The prompt shows in grey, a query in the field's own colour.
    const auto showPrompt = [this] {
        // The prompt is recognised by its text alone, so the comparison here and the one in
        // eventFilter() must use the same string as the constructor put in the field.
        const bool prompt = m_searchInput->text() == Main::text(u"ENTER_TEXT"_s);
        m_searchInput->setStyleSheet(prompt ? u"color: #64748B;"_s : QString());
    };
    connect(m_searchInput, &QLineEdit::textChanged, this, showPrompt);
    // The prompt was set before the connection was made, so no textChanged has reached showPrompt
    // yet and the first colouring is done by hand.
    showPrompt();
    setTitleContent(m_searchInput);

    m_searchBtn = new QPushButton(this);
    m_searchBtn->setObjectName(u"searchBtn"_s);
    m_searchBtn->setProperty("role", u"actionBar"_s);
    const int side = DeviceScreen::scaled(24);
    m_searchBtn->setIcon(searchIcon(side));
    m_searchBtn->setIconSize(QSize(side, side));
    m_searchBtn->setAccessibleName(Main::text(u"SEARCH"_s));
    m_searchBtn->setToolTip(Main::text(u"SEARCH"_s));
    connect(m_searchBtn, &QPushButton::clicked, this, &CategoryView::search);
    setActionContent({ m_searchBtn });

    auto *column = new QVBoxLayout(this);
    const int gap = DeviceScreen::scaled(6);
    column->setContentsMargins(gap, gap, gap, 0);
    m_model = new QStandardItemModel(this);
    m_renderer = new CategoryItems(this);
    m_categoryList = CatalogueScreens::makeList(this, u"categoryList"_s, m_renderer);
    m_categoryList->setModel(m_model);
    m_categoryList->setAccessibleName(Main::text(u"TITLE_CATEGORY"_s));
    // A resize of the list changes the room for its cells, and eventFilter() answers it with
    // fitCells().
    m_categoryList->installEventFilter(this);
    connect(m_categoryList, &QListView::clicked, this, &CategoryView::categoryTapped);
    // activated adds the Enter key to the tap. On platforms where a single click also activates an
    // item, one tap sends both signals, so categoryTapped() has to bear being called twice.
    connect(m_categoryList, &QListView::activated, this, &CategoryView::categoryTapped);
    column->addWidget(m_categoryList);
}

bool CategoryView::listsSymbols() const
{
    return CatalogueRequest::listsSymbols(request());
}

QString CategoryView::listScreen() const
{
    return listsSymbols() ? SymbolsView::screenName : Affirm::screenName;
}

void CategoryView::activate()
{
    setTitle(Main::text(u"TITLE_CATEGORY"_s));
    m_backBtn->refreshLabel();
    // The list is filled first because preparePictures() works from the model, which is still
    // empty when the screen is first activated.
    fillList();
    fitCells();
    m_renderer->preparePictures(*m_model, m_categoryList->viewport()->devicePixelRatioF());
}

void CategoryView::fillList()
{
    const Main *app = Main::instance();
    // The two catalogues come from different members of Main, dp for the symbols and dp2 for the
    // affirmations; the query and its source have to be switched together.
    const QList<CatalogueQuery::CategoryEntry> entries = listsSymbols()
        ? CatalogueQuery::symbolCategories(app->dp, app->LOCALE_DIR)
        : CatalogueQuery::affirmationCategories(app->dp2, app->LOCALE_DIR);
    // clear() deletes the old items, so filling again replaces the rows instead of adding to them.
    // The model owns each item from appendRow() on.
    m_model->clear();
    for (const CatalogueQuery::CategoryEntry &entry : entries) {
        // The category name becomes the display text, which serves as the drawn label and also as
        // the value categoryTapped() sends on; altering it for display would alter the request
        // too.
        auto *item = new QStandardItem(entry.category);
        item->setData(entry.image, CategoryItems::ImageRole);
        item->setData(entry.category, Qt::AccessibleTextRole);
        item->setEditable(false);
        m_model->appendRow(item);
    }
}

void CategoryView::fitCells()
{
    m_renderer->setCellWidth(CatalogueScreens::cellWidth(m_categoryList));
}

bool CategoryView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_searchInput && event->type() == QEvent::FocusIn
        && m_searchInput->text() == Main::text(u"ENTER_TEXT"_s))
        m_searchInput->clear();
    if (watched == m_categoryList && event->type() == QEvent::Resize)
        fitCells();
    // Both events are only watched and still go on to the base class; returning true would keep
    // the field from handling its own focus and the list its own resize.
    return View::eventFilter(watched, event);
}

void CategoryView::search()
{
    // Enter and the button may both come while the screen is already leaving.
    if (!isActive())
        return;
    navigator()->pushView(
        listScreen(), QVariantMap { { CatalogueListView::searchKey, m_searchInput->text() } });
}

void CategoryView::categoryTapped(const QModelIndex &index)
{
    if (!isActive() || !index.isValid())
        return;
    navigator()->pushView(
        listScreen(), QVariantMap { { CatalogueListView::categoryKey, index.data().toString() } });
}
