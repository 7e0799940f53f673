#include "OwnListView.h"

#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/popups/PopUpCloseEvent.h"
#include "shell/Main.h"
#include "widgets/BackButton.h"
#include "widgets/HelpButton.h"
#include "widgets/ScrollingList.h"
#include "widgets/TwoButtonAlert.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

OwnListView::OwnListView(const QString &name, int helpPage, const Texts &texts) : m_texts(texts)
{
    setObjectName(name);
    m_backBtn = new BackButton(this, BackButton::Action::HomeOnAndroid);
    setNavigationContent({ m_backBtn });
    m_helpBtn = new HelpButton(this, helpPage);
    setActionContent({ m_helpBtn });

    m_column = new QVBoxLayout(this);
    const int gap = DeviceScreen::scaled(8);
    m_column->setContentsMargins(gap, gap, gap, gap);
    m_column->setSpacing(gap);

    m_list = new QListWidget(this);
    m_list->setAccessibleName(Main::text(texts.title));
    ScrollingList::setUp(m_list, uR"(
QListWidget { background: black; outline: none; }
QListWidget::item, QListWidget::item:selected { background: transparent; border: none; }
)"_s,
        u"black"_s);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSpacing(DeviceScreen::scaled(2));
    m_list->setResizeMode(QListView::Adjust);
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &QListWidget::itemClicked, this, &OwnListView::rowTapped);
    connect(m_list, &QListWidget::itemActivated, this, &OwnListView::rowTapped);
    m_column->addWidget(m_list, 1);

    m_emptyNote = new QLabel(Main::text(texts.emptyNote), m_list->viewport());
    m_emptyNote->setObjectName(u"emptyNote"_s);
    m_emptyNote->setAlignment(Qt::AlignCenter);
    m_emptyNote->setWordWrap(true);
    m_emptyNote->setFont(Theme::font(15));
    m_emptyNote->setStyleSheet(u"color: #94A3B8;"_s);
    m_emptyNote->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emptyNote->hide();
}

QPushButton *OwnListView::helpButton() const
{
    return m_helpBtn;
}

TwoButtonAlert *OwnListView::question() const
{
    return m_question;
}

void OwnListView::activate()
{
    setTitle(Main::text(m_texts.title));
    m_backBtn->refreshLabel();
    listRows();
}

void OwnListView::listRows()
{
    readRows([this](bool ok) { listed(ok); });
}

QList<QVariantMap> OwnListView::newestFirst(QList<QVariantMap> rows, const QString &idKey)
{
    std::stable_sort(rows.begin(), rows.end(), [&idKey](const QVariantMap &a, const QVariantMap &b) {
        return a.value(idKey).toLongLong() > b.value(idKey).toLongLong();
    });
    return rows;
}

void OwnListView::listed(bool ok)
{
    // A failed listing leaves the list as it was; the next showing reads again.
    if (!ok)
        return;
    const QList<QVariantMap> read = rows();
    showRows(newestFirst(read, idKey()));
    if (read.isEmpty() && isActive())
        askCreation();
}

// Replaces the list, which also forgets the selection.
void OwnListView::showRows(const QList<QVariantMap> &rows)
{
    m_list->clear();
    const int width = rowWidth();
    for (const QVariantMap &row : rows) {
        auto *item = new QListWidgetItem(m_list);
        item->setData(IdRole, row.value(idKey()));
        item->setData(ValueRole, row.value(valueKey()));
        QWidget *renderer = makeRow(row);
        item->setData(Qt::AccessibleTextRole, renderer->accessibleName());
        item->setSizeHint(QSize(width, renderer->height()));
        m_list->setItemWidget(item, renderer);
    }
    // The note says where the rows will be; it stays away while a delete empties the list.
    m_emptyNote->setVisible(rows.isEmpty() && !m_deletedRaw);
    fitRows();
}

// Rows span the list's width, which changes with the window and with the scroll bar.
int OwnListView::rowWidth() const
{
    return qMax(1, m_list->viewport()->width() - 2 * m_list->spacing());
}

void OwnListView::fitRows()
{
    const int width = rowWidth();
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        if (item->sizeHint().width() != width)
            item->setSizeHint(QSize(width, item->sizeHint().height()));
    }
    m_emptyNote->setGeometry(
        m_list->viewport()->rect().adjusted(DeviceScreen::scaled(24), 0, -DeviceScreen::scaled(24), 0));
}

bool OwnListView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::Resize)
        fitRows();
    return View::eventFilter(watched, event);
}

void OwnListView::rowTapped(QListWidgetItem *item)
{
    if (m_deletedRaw || !item || !isActive())
        return;
    openRow(item->data(ValueRole));
}

TwoButtonAlert *OwnListView::ask(const QString &titleKey, const QString &textKey)
{
    auto *question = new TwoButtonAlert(this);
    question->setTitleText(Main::text(titleKey));
    question->setLabelText(Main::text(textKey));
    question->setFirstBtnText(Main::text(u"CANCEL"_s));
    question->setSecondBtnText(u"OK"_s);
    connect(question, &TwoButtonAlert::closed, this, [this, question] {
        if (m_question == question)
            m_question = nullptr;
        question->deleteLater();
    });
    m_question = question;
    question->open(this, true);
    return question;
}

void OwnListView::askCreation()
{
    if (m_question)
        return;
    TwoButtonAlert *question = ask(m_texts.creationTitle, m_texts.creationText);
    connect(question, &TwoButtonAlert::closed, this, [this](const PopUpCloseEvent &event) {
        if (event.answer() == u"second")
            createFirst();
    });
}

void OwnListView::askDelete(QWidget *row)
{
    if (m_question)
        return;
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->itemWidget(m_list->item(i)) == row)
            m_list->setCurrentRow(i);
    }
    QListWidgetItem *selected = m_list->currentItem();
    if (!selected || !selected->isSelected())
        return;
    const QVariant id = selected->data(IdRole);
    const QVariant value = selected->data(ValueRole);
    m_deletedRaw = true;
    QPointer<QWidget> marked = row;
    setRowMarked(row, true);
    TwoButtonAlert *question = ask(m_texts.deleteTitle, m_texts.deleteText);
    connect(question, &TwoButtonAlert::closed, this, [this, id, value, marked](const PopUpCloseEvent &event) {
        if (marked)
            setRowMarked(marked, false);
        if (event.answer() != u"second") {
            m_deletedRaw = false;
            return;
        }
        showRows({});
        removeRow(id, value, [this](bool ok) {
            // A failed delete is followed by nothing: the list stays empty and the delete pending.
            if (!ok)
                return;
            m_deletedRaw = false;
            listRows();
        });
    });
}
