#include "RecordsList.h"

#include "MyVoiceItemRenderer.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/popups/PopUpCloseEvent.h"
#include "platform/sound/VoiceRecordName.h"
#include "shell/EditorRequest.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "widgets/BackButton.h"
#include "widgets/ScrollingList.h"
#include "widgets/TwoButtonAlert.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

RecordsList::RecordsList()
{
    setObjectName(ScreenNames::recordsList);

    m_backBtn = new BackButton(this, BackButton::Action::HomeOnAndroid);
    setNavigationContent({ m_backBtn });

    auto *column = new QVBoxLayout(this);
    const int gap = DeviceScreen::scaled(8);
    column->setContentsMargins(gap, gap, gap, gap);
    column->setSpacing(gap);

    m_list = new QListWidget(this);
    m_list->setObjectName(u"recordsList"_s);
    m_list->setAccessibleName(Main::text(u"TITLE_RECORDS"_s));
    ScrollingList::setUp(m_list, uR"(
QListWidget { background: black; outline: none; }
QListWidget::item, QListWidget::item:selected { background: transparent; border: none; }
)"_s,
        u"black"_s);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSpacing(DeviceScreen::scaled(1));
    m_list->setResizeMode(QListView::Adjust);
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &QListWidget::itemClicked, this, &RecordsList::rowTapped);
    connect(m_list, &QListWidget::itemActivated, this, &RecordsList::rowTapped);
    column->addWidget(m_list, 1);

    m_emptyNote = new QLabel(Main::text(u"RECORDS_EMPTY"_s), m_list->viewport());
    m_emptyNote->setObjectName(u"emptyNote"_s);
    m_emptyNote->setAlignment(Qt::AlignCenter);
    m_emptyNote->setWordWrap(true);
    m_emptyNote->setFont(Theme::font(15));
    m_emptyNote->setStyleSheet(u"color: #94A3B8;"_s);
    m_emptyNote->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emptyNote->hide();

    m_newRecord = new QPushButton(Main::text(u"RECORD_NEW"_s), this);
    m_newRecord->setObjectName(u"newRecord"_s);
    m_newRecord->setProperty("role", u"primary"_s);
    m_newRecord->setIcon(Theme::icon(u"add_voice.png"_s));
    const int icon = DeviceScreen::scaled(30);
    m_newRecord->setIconSize(QSize(icon, icon));
    m_newRecord->setMinimumHeight(DeviceScreen::scaled(46));
    m_newRecord->setFont(Theme::font(16, true));
    connect(m_newRecord, &QPushButton::clicked, this, [this] {
        if (isActive())
            openRecorder();
    });
    column->addWidget(m_newRecord);
}

MyVoiceItemRenderer *RecordsList::row(int index) const
{
    return qobject_cast<MyVoiceItemRenderer *>(m_list->itemWidget(m_list->item(index)));
}

TwoButtonAlert *RecordsList::question() const
{
    return m_question;
}

QString RecordsList::deleteQuestion(const QString &name)
{
    return Main::text(u"WND_RECORD_DELET_TEXT"_s) + name + u'?';
}

void RecordsList::activate()
{
    setTitle(Main::text(u"TITLE_RECORDS"_s));
    m_backBtn->refreshLabel();
    listRows();
}

// Reads the table in its own order, which is the order the records were stored in.
void RecordsList::listRows()
{
    Main::instance()->records().read(this, [this](bool ok) { listed(ok); });
}

void RecordsList::listed(bool ok)
{
    // A failed listing leaves the list as it was; the next showing reads again.
    if (!ok)
        return;
    showRows(Main::instance()->records().rows());
    if (m_listDP.isEmpty() && isActive())
        askFirstRecord();
}

// Replaces the list, which also forgets the selection. Every row gets the screen's delete handler.
void RecordsList::showRows(const QList<QVariantMap> &rows)
{
    m_listDP = rows;
    m_list->clear();
    const int width = rowWidth();
    for (const QVariantMap &record : rows) {
        auto *item = new QListWidgetItem(m_list);
        item->setData(Qt::AccessibleTextRole, record.value(RecordsStore::nameKey));
        auto *renderer = new MyVoiceItemRenderer;
        renderer->setData(record);
        renderer->removeItemFunction = [this, renderer](QWidget *) { deletePlace_handler(renderer); };
        item->setSizeHint(QSize(width, renderer->height()));
        m_list->setItemWidget(item, renderer);
    }
    // The note says where the records will be; it stays away while a delete empties the list.
    m_emptyNote->setVisible(rows.isEmpty() && !m_deletedRaw);
    fitRows();
}

// Rows span the list's width, which changes with the window and with the scroll bar.
int RecordsList::rowWidth() const
{
    return qMax(1, m_list->viewport()->width() - 2 * m_list->spacing());
}

void RecordsList::fitRows()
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

bool RecordsList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::Resize)
        fitRows();
    return View::eventFilter(watched, event);
}

void RecordsList::rowTapped(QListWidgetItem *item)
{
    if (m_deletedRaw || !item || !isActive())
        return;
    const int index = m_list->row(item);
    if (index < 0 || index >= m_listDP.size())
        return;
    const QVariantMap &record = m_listDP.at(index);
    navigator()->pushView(ScreenNames::transformView,
        EditorRequest::addVoice(
            record.value(RecordsStore::urlKey).toString(), record.value(RecordsStore::nameKey).toString()));
}

void RecordsList::openRecorder()
{
    navigator()->pushView(ScreenNames::recordView);
}

TwoButtonAlert *RecordsList::ask(const QString &titleKey, const QString &text)
{
    auto *question = new TwoButtonAlert(this);
    question->setTitleText(Main::text(titleKey));
    question->setLabelText(text);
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

void RecordsList::askFirstRecord()
{
    if (m_question)
        return;
    TwoButtonAlert *question = ask(u"WND_NEW_RECORD"_s, Main::text(u"WND_NEW_RECORD_TEXT"_s));
    connect(question, &TwoButtonAlert::closed, this, [this](const PopUpCloseEvent &event) {
        if (!isActive())
            return;
        if (event.answer() == u"first")
            navigator()->popView();
        else if (event.answer() == u"second")
            openRecorder();
    });
}

// A tap on a row's delete image: the row is selected, and its deletion asked for.
void RecordsList::deletePlace_handler(MyVoiceItemRenderer *row)
{
    if (m_question)
        return;
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->itemWidget(m_list->item(i)) == row)
            m_list->setCurrentRow(i);
    }
    QListWidgetItem *selected = m_list->currentItem();
    const int index = selected && selected->isSelected() ? m_list->row(selected) : -1;
    if (index < 0 || index >= m_listDP.size())
        return;
    const QVariantMap record = m_listDP.at(index);
    m_deletedRaw = true;
    QPointer<MyVoiceItemRenderer> marked = row;
    row->setMarked(true);
    TwoButtonAlert *question
        = ask(u"WND_RECORD_DELET"_s, deleteQuestion(record.value(RecordsStore::nameKey).toString()));
    connect(question, &TwoButtonAlert::closed, this, [this, record, marked](const PopUpCloseEvent &event) {
        if (marked)
            marked->setMarked(false);
        if (event.answer() == u"first")
            m_deletedRaw = false;
        else if (event.answer() == u"second")
            deleteRecord(record);
    });
}

void RecordsList::deleteRecord(const QVariantMap &record)
{
    // Only a file of the records folder goes with its row: a row that names any other file, of the
    // storage or outside it, never has that file deleted.
    const std::optional<QString> file
        = VoiceRecordName::filePath(record.value(RecordsStore::urlKey).toString());
    if (file && QFileInfo(*file).isFile())
        QFile::remove(*file);
    showRows({});
    Main::instance()->records().remove(record.value(RecordsStore::idKey), this, [this](bool ok) {
        // A failed delete is followed by nothing: the list stays empty and the delete pending.
        if (!ok)
            return;
        m_deletedRaw = false;
        listRows();
    });
}
