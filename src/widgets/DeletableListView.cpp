/*
 * Runs a list screen whose rows come from a subclass and can be deleted after a question.
 * activate() calls the subclass's listRows(), which hands its data to showRows(), and that builds
 * one widget per row through makeRow(). A delete goes from deletePlace_handler() through the
 * question to deleteRow(), and ends when the subclass calls deleteCompleted(). m_rows must stay in
 * step with the list items, since taps and deletes find their data by item index. m_deletedRaw
 * blocks row taps while a delete is pending, and m_question keeps a second question from opening.
 */
#include "DeletableListView.h"

#include "BackButton.h"
#include "DeletableRow.h"
#include "HelpButton.h"
#include "ScreenHost.h"
#include "ScrollingList.h"
#include "TwoButtonAlert.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/popups/PopUpCloseEvent.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// DeletableRow is not a QWidget but a second base of the row, so the cast has to be dynamic. A row
// without that base is left as it is.
void setMarked(QWidget *row, bool marked)
{
    if (auto *deletable = dynamic_cast<DeletableRow *>(row))
        deletable->setMarked(marked);
}

} // namespace

DeletableListView::DeletableListView(
    const QString &name, std::optional<int> helpPage, int rowGapAt160, const Texts &texts)
    : m_texts(texts)
{
    setObjectName(name);
    m_backBtn = new BackButton(this, BackButton::Action::HomeOnAndroid);
    setNavigationContent({ m_backBtn });
    if (helpPage) {
        m_helpBtn = new HelpButton(this, *helpPage);
        setActionContent({ m_helpBtn });
    }

    m_column = new QVBoxLayout(this);
    const int gap = DeviceScreen::scaled(8);
    m_column->setContentsMargins(gap, gap, gap, gap);
    m_column->setSpacing(gap);

    m_list = new QListWidget(this);
    m_list->setAccessibleName(ScreenHost::textOf(texts.title));
    ScrollingList::setUp(m_list, uR"(
QListWidget { background: black; outline: none; }
QListWidget::item, QListWidget::item:selected { background: transparent; border: none; }
)"_s,
        u"black"_s);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSpacing(DeviceScreen::scaled(rowGapAt160));
    m_list->setResizeMode(QListView::Adjust);
    // The viewport is watched rather than the list, because a scroll bar that comes or goes
    // changes the viewport's width while the list keeps its own.
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &QListWidget::itemClicked, this, &DeletableListView::rowTapped);
    connect(m_list, &QListWidget::itemActivated, this, &DeletableListView::rowTapped);
    m_column->addWidget(m_list, 1);

    // Only the note is set up below this return. Without its text m_emptyNote stays null, which
    // showRows() and fitRows() test for.
    if (texts.emptyNote.isEmpty())
        return;
    // The note lies over the viewport outside any layout, so fitRows() gives it its place.
    m_emptyNote = new QLabel(ScreenHost::textOf(texts.emptyNote), m_list->viewport());
    m_emptyNote->setObjectName(u"emptyNote"_s);
    m_emptyNote->setAlignment(Qt::AlignCenter);
    m_emptyNote->setWordWrap(true);
    m_emptyNote->setFont(Theme::font(15));
    m_emptyNote->setStyleSheet(u"color: #94A3B8;"_s);
    m_emptyNote->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emptyNote->hide();
}

QPushButton *DeletableListView::helpButton() const
{
    return m_helpBtn;
}

TwoButtonAlert *DeletableListView::question() const
{
    return m_question;
}

void DeletableListView::activate()
{
    setTitle(ScreenHost::textOf(m_texts.title));
    m_backBtn->refreshLabel();
    listRows();
}

// Constructing an item with the list as parent appends it at once, so item i matches row i. The
// item's height is the renderer's current height, which means makeRow() must return a widget that
// already has its final one.
void DeletableListView::showRows(const QList<QVariantMap> &rows)
{
    m_rows = rows;
    m_list->clear();
    const int width = rowWidth();
    for (const QVariantMap &row : rows) {
        auto *item = new QListWidgetItem(m_list);
        QWidget *renderer = makeRow(item, row);
        item->setData(Qt::AccessibleTextRole, renderer->accessibleName());
        item->setSizeHint(QSize(width, renderer->height()));
        m_list->setItemWidget(item, renderer);
    }
    // The note says where the rows will be; it stays away while a delete empties the list.
    if (m_emptyNote)
        m_emptyNote->setVisible(rows.isEmpty() && !m_deletedRaw);
    fitRows();
}

// Rows span the list's width, which changes with the window and with the scroll bar.
int DeletableListView::rowWidth() const
{
    // The list puts its spacing on both sides of an item: a viewport 400 wide with a spacing of 8
    // leaves 384. The lower bound of 1 keeps the width positive in a very narrow window.
    return qMax(1, m_list->viewport()->width() - 2 * m_list->spacing());
}

void DeletableListView::fitRows()
{
    const int width = rowWidth();
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        // Items that already have the right width are skipped, so a change of height alone sets no
        // new size hints. The height chosen in showRows() is kept.
        if (item->sizeHint().width() != width)
            item->setSizeHint(QSize(width, item->sizeHint().height()));
    }
    if (m_emptyNote) {
        m_emptyNote->setGeometry(
            m_list->viewport()->rect().adjusted(DeviceScreen::scaled(24), 0, -DeviceScreen::scaled(24), 0));
    }
}

bool DeletableListView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::Resize)
        fitRows();
    return View::eventFilter(watched, event);
}

void DeletableListView::rowTapped(QListWidgetItem *item)
{
    // Taps are ignored while a delete is pending and while the screen is not the active one.
    if (m_deletedRaw || !item || !isActive())
        return;
    const int index = m_list->row(item);
    if (index >= 0 && index < m_rows.size())
        openRow(m_rows.at(index));
}

// This handler is connected before those of the callers, and slots run in the order of connection.
// By the time an answer is acted on, m_question is null again, so the action may open another
// question. The comparison keeps a late close from clearing a newer question.
TwoButtonAlert *DeletableListView::ask(const QString &titleKey, const QString &text)
{
    TwoButtonAlert *question = TwoButtonAlert::ask(this, ScreenHost::textOf(titleKey), text);
    connect(question, &TwoButtonAlert::closed, this, [this, question] {
        if (m_question == question)
            m_question = nullptr;
    });
    m_question = question;
    return question;
}

void DeletableListView::askCreation()
{
    if (m_question)
        return;
    TwoButtonAlert *question = ask(m_texts.creationTitle, ScreenHost::textOf(m_texts.creationText));
    connect(question, &TwoButtonAlert::closed, this, [this](const PopUpCloseEvent &event) {
        // A close with any other answer neither creates nor declines.
        if (event.answer() == u"second")
            createFirst();
        else if (event.answer() == u"first")
            declineFirst();
    });
}

QString DeletableListView::deleteQuestionText(const QVariantMap &) const
{
    return ScreenHost::textOf(m_texts.deleteText);
}

void DeletableListView::deletePlace_handler(QWidget *row)
{
    if (m_question)
        return;
    // The tap went to the delete image, not to the list, so the row's item is looked up by its
    // widget and selected here. For the widget of item 2, the current row becomes 2 and the data
    // is taken from m_rows.at(2).
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->itemWidget(m_list->item(i)) == row)
            m_list->setCurrentRow(i);
    }
    QListWidgetItem *selected = m_list->currentItem();
    const int index = selected && selected->isSelected() ? m_list->row(selected) : -1;
    if (index < 0 || index >= m_rows.size())
        return;
    // The row's data is copied because showRows({}) replaces m_rows before deleteRow() uses it.
    const QVariantMap asked = m_rows.at(index);
    m_deletedRaw = true;
    // The list may be rebuilt while the question is open, which destroys its row widgets. The
    // guarded pointer is then null and the mark is not touched.
    QPointer<QWidget> marked = row;
    setMarked(row, true);
    TwoButtonAlert *question = ask(m_texts.deleteTitle, deleteQuestionText(asked));
    connect(question, &TwoButtonAlert::closed, this, [this, asked, marked](const PopUpCloseEvent &event) {
        if (marked)
            setMarked(marked, false);
        // Anything but the second button counts as a no, including a close without an answer.
        if (event.answer() != u"second") {
            m_deletedRaw = false;
            return;
        }
        // m_deletedRaw is still true here, so the emptied list does not show the note. The flag
        // stays set until deleteCompleted().
        showRows({});
        deleteRow(asked);
    });
}

void DeletableListView::deleteCompleted()
{
    // The flag has to be cleared before the rows are read, or showRows() would keep the note
    // hidden when the last row has gone.
    m_deletedRaw = false;
    listRows();
}
