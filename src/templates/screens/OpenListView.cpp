#include "OpenListView.h"

#include "OpenListItems.h"
#include "platform/device/DeviceScreen.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/popups/PopUpCloseEvent.h"
#include "shell/EditorRequest.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "templates/store/TemplateListItem.h"
#include "templates/store/TemplateStore.h"
#include "widgets/BackButton.h"
#include "widgets/HelpButton.h"
#include "widgets/OneButtonAlert.h"
#include "widgets/ScrollingList.h"
#include "widgets/TwoButtonAlert.h"

#include <QEvent>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
// What each item of the list holds: the list item it was made from.
constexpr int ItemRole = Qt::UserRole + 1;
} // namespace

QVariantMap OpenListView::requestFor(const QString &type)
{
    return { { typeKey, type } };
}

OpenListView::OpenListView()
{
    setObjectName(ScreenNames::openListView);
    m_store = new TemplateStore(*Main::instance()->conn, this);

    m_backBtn = new BackButton(this, BackButton::Action::HomeOnAndroid);
    setNavigationContent({ m_backBtn });
    m_helpBtn = new HelpButton(this, 6);
    setActionContent({ m_helpBtn });

    auto *column = new QVBoxLayout(this);
    const int gap = DeviceScreen::scaled(8);
    column->setContentsMargins(gap, gap, gap, gap);
    m_list = new QListWidget(this);
    m_list->setObjectName(u"templateList"_s);
    m_list->setAccessibleName(Main::text(u"TITLE_TEMPLATES"_s));
    ScrollingList::setUp(m_list, uR"(
QListWidget { background: black; outline: none; }
QListWidget::item, QListWidget::item:selected { background: transparent; border: none; }
)"_s,
        u"black"_s);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSpacing(DeviceScreen::scaled(3));
    m_list->setResizeMode(QListView::Adjust);
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &QListWidget::itemClicked, this, &OpenListView::rowTapped);
    connect(m_list, &QListWidget::itemActivated, this, &OpenListView::rowTapped);
    column->addWidget(m_list, 1);
}

GlobalOpenListItems *OpenListView::row(int index) const
{
    return qobject_cast<GlobalOpenListItems *>(m_list->itemWidget(m_list->item(index)));
}

TwoButtonAlert *OpenListView::question() const
{
    return m_question;
}

void OpenListView::activate()
{
    setTitle(Main::text(u"TITLE_TEMPLATES"_s));
    m_backBtn->refreshLabel();
    const Main *app = Main::instance();
    if (request().value(typeKey).toString() == ownType) {
        m_openType = TemplateHeader::Kind::Own;
    } else {
        m_openType = TemplateHeader::Kind::Ready;
        m_scale = { app->wStage.value_or(app->templateWidth) / app->templateWidth,
            app->hStage.value_or(app->templateHeght) / app->templateHeght };
    }
    listRows();
}

void OpenListView::listRows()
{
    const TemplateHeader::Kind kind = m_openType;
    m_store->list(kind, this, [this, kind](const std::optional<QList<QVariantMap>> &headers) {
        // A failed listing leaves the rows as they were.
        if (headers && kind == m_openType)
            listed(*headers);
    });
}

void OpenListView::listed(const QList<QVariantMap> &headers)
{
    Main *app = Main::instance();
    if (headers.isEmpty()) {
        showRows({});
        if (isActive())
            askCreation();
        return;
    }
    app->listTemplates.clear();
    QList<QVariantMap> items;
    for (const QVariantMap &header : headers) {
        if (header.value(TemplateHeader::globalKey).toInt() != int(m_openType))
            continue;
        items.append(TemplateListItem::fromHeader(header, m_openType, app->LOCALE_DIR));
        if (m_openType == TemplateHeader::Kind::Ready)
            app->listTemplates.append(header.value(TemplateHeader::uidKey).toString());
    }
    showRows(TemplateListItem::sorted(items, m_openType));
}

void OpenListView::showRows(const QList<QVariantMap> &items)
{
    m_list->clear();
    for (const QVariantMap &item : items) {
        auto *entry = new QListWidgetItem(m_list);
        entry->setData(ItemRole, item);
        entry->setData(Qt::AccessibleTextRole, item.value(TemplateHeader::nameKey));
        GlobalOpenListItems *renderer = nullptr;
        if (m_openType == TemplateHeader::Kind::Own) {
            auto *own = new OpenListItems;
            own->removeItemFunction = [this, own](QWidget *) { deletePlace_handler(own); };
            renderer = own;
        } else {
            renderer = new GlobalOpenListItems;
        }
        renderer->setData(item);
        entry->setSizeHint(QSize(1, renderer->height()));
        m_list->setItemWidget(entry, renderer);
    }
    fitRows();
}

void OpenListView::fitRows()
{
    const int width = qMax(1, m_list->viewport()->width() - 2 * m_list->spacing());
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        if (item->sizeHint().width() != width)
            item->setSizeHint(QSize(width, item->sizeHint().height()));
    }
}

bool OpenListView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::Resize)
        fitRows();
    return View::eventFilter(watched, event);
}

void OpenListView::rowTapped(QListWidgetItem *item)
{
    if (m_deletedRaw || m_opening || !item || !isActive())
        return;
    m_opening = true;
    m_store->open(item->data(ItemRole).toMap(), m_openType, m_scale, this, [this](bool ok) {
        m_opening = false;
        if (!ok) {
            tell(u"TEMPLATE_OPEN_ERROR"_s);
            return;
        }
        navigator()->pushView(
            ScreenNames::transformView, QVariantMap { { EditorRequest::newTemplateKey, u"new"_s } });
    });
}

void OpenListView::askCreation()
{
    if (m_question)
        return;
    auto *question = new TwoButtonAlert(this);
    question->setTitleText(Main::text(u"WND_TEMPL_CREATION"_s));
    question->setLabelText(Main::text(u"WND_TEMPL_CREATION_TEXT"_s));
    question->setFirstBtnText(Main::text(u"CANCEL"_s));
    question->setSecondBtnText(u"OK"_s);
    connect(question, &TwoButtonAlert::closed, this, [this, question](const PopUpCloseEvent &event) {
        forget(question);
        if (event.answer() == u"second") {
            Main::instance()->currTemplate.clear();
            navigator()->pushView(ScreenNames::secondView);
        } else if (event.answer() == u"first") {
            Main::instance()->currTemplate.clear();
            navigator()->pushView(ScreenNames::firstView);
        }
    });
    m_question = question;
    question->open(this, true);
}

void OpenListView::deletePlace_handler(OpenListItems *row)
{
    if (m_question || m_deletedRaw)
        return;
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->itemWidget(m_list->item(i)) == row)
            m_list->setCurrentRow(i);
    }
    QListWidgetItem *selected = m_list->currentItem();
    if (!selected || !selected->isSelected())
        return;
    const QVariantMap item = selected->data(ItemRole).toMap();
    m_deletedRaw = true;
    QPointer<OpenListItems> marked = row;
    row->setMarked(true);
    auto *question = new TwoButtonAlert(this);
    question->setTitleText(Main::text(u"ALERT"_s));
    question->setLabelText(
        Main::text(u"WND_TEMPL_DELETING_TEXT"_s) + item.value(TemplateHeader::nameKey).toString() + u'?');
    question->setFirstBtnText(Main::text(u"CANCEL"_s));
    question->setSecondBtnText(u"OK"_s);
    connect(question, &TwoButtonAlert::closed, this,
        [this, question, item, marked](const PopUpCloseEvent &event) {
            forget(question);
            if (marked)
                marked->setMarked(false);
            if (event.answer() == u"first")
                m_deletedRaw = false;
            if (event.answer() != u"second")
                return;
            showRows({});
            m_store->deleteTemplate(item.value(TemplateHeader::uidKey).toString(),
                item.value(TemplateHeader::imageKey).toString(), this, [this](bool ok) {
                    m_deletedRaw = false;
                    listRows();
                    if (!ok)
                        tell(u"TEMPLATE_DELETE_ERROR"_s);
                });
        });
    m_question = question;
    question->open(this, true);
}

void OpenListView::forget(TwoButtonAlert *question)
{
    if (m_question == question)
        m_question = nullptr;
    question->deleteLater();
}

void OpenListView::tell(const QString &textKey)
{
    auto *message = new OneButtonAlert(this);
    message->setTitleText(Main::text(u"ALERT"_s));
    message->setLabelText(Main::text(textKey));
    message->setFirstBtnText(u"OK"_s);
    connect(message, &PopUpContainer::closed, message, &QObject::deleteLater);
    message->open(this, true);
}
