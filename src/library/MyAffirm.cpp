#include "MyAffirm.h"

#include "MyAffirmItemRenderer.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/popups/PopUpCloseEvent.h"
#include "platform/storage/AsyncConnection.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "shell/TextStyleRecord.h"
#include "widgets/BackButton.h"
#include "widgets/HelpButton.h"
#include "widgets/ScrollingList.h"
#include "widgets/TwoButtonAlert.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

MyAffirm::MyAffirm()
{
    setObjectName(ScreenNames::myAffirm);

    m_backBtn = new BackButton(this, BackButton::Action::HomeOnAndroid);
    setNavigationContent({ m_backBtn });
    m_helpBtn = new HelpButton(this, 4);
    setActionContent({ m_helpBtn });

    auto *column = new QVBoxLayout(this);
    const int gap = DeviceScreen::scaled(8);
    column->setContentsMargins(gap, gap, gap, gap);
    column->setSpacing(gap);

    m_affList = new QListWidget(this);
    m_affList->setObjectName(u"affList"_s);
    m_affList->setAccessibleName(Main::text(u"TITLE_MY_AFF"_s));
    ScrollingList::setUp(m_affList, uR"(
QListWidget { background: black; outline: none; }
QListWidget::item, QListWidget::item:selected { background: transparent; border: none; }
)"_s,
        u"black"_s);
    m_affList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_affList->setSpacing(DeviceScreen::scaled(2));
    m_affList->setResizeMode(QListView::Adjust);
    m_affList->viewport()->installEventFilter(this);
    connect(m_affList, &QListWidget::itemClicked, this, &MyAffirm::rowTapped);
    connect(m_affList, &QListWidget::itemActivated, this, &MyAffirm::rowTapped);
    column->addWidget(m_affList, 1);

    m_emptyNote = new QLabel(Main::text(u"MYAFF_EMPTY"_s), m_affList->viewport());
    m_emptyNote->setObjectName(u"emptyNote"_s);
    m_emptyNote->setAlignment(Qt::AlignCenter);
    m_emptyNote->setWordWrap(true);
    m_emptyNote->setFont(Theme::font(15));
    m_emptyNote->setStyleSheet(u"color: #94A3B8;"_s);
    m_emptyNote->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emptyNote->hide();

    m_newAff = new QPushButton(Main::text(u"MYAFF_NEW"_s), this);
    m_newAff->setObjectName(u"newAff"_s);
    m_newAff->setProperty("role", u"primary"_s);
    m_newAff->setIcon(Theme::icon(u"add_myaff.png"_s));
    const int icon = DeviceScreen::scaled(30);
    m_newAff->setIconSize(QSize(icon, icon));
    m_newAff->setMinimumHeight(DeviceScreen::scaled(46));
    m_newAff->setFont(Theme::font(16, true));
    connect(m_newAff, &QPushButton::clicked, this, &MyAffirm::openNewText);
    column->addWidget(m_newAff);
}

MyAffirmItemRenderer *MyAffirm::row(int index) const
{
    return qobject_cast<MyAffirmItemRenderer *>(m_affList->itemWidget(m_affList->item(index)));
}

TwoButtonAlert *MyAffirm::question() const
{
    return m_question;
}

void MyAffirm::activate()
{
    setTitle(Main::text(u"TITLE_MY_AFF"_s));
    m_backBtn->refreshLabel();
    listRows();
}

void MyAffirm::listRows()
{
    Main::instance()->ownTexts().read(this, [this](bool ok) { listed(ok); });
}

QList<QVariantMap> MyAffirm::newestFirst(QList<QVariantMap> rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const QVariantMap &a, const QVariantMap &b) {
        return a.value(OwnTextsStore::idKey).toLongLong() > b.value(OwnTextsStore::idKey).toLongLong();
    });
    return rows;
}

void MyAffirm::listed(bool ok)
{
    // A failed listing leaves the list as it was; the next showing reads again.
    if (!ok)
        return;
    const QList<QVariantMap> &rows = Main::instance()->ownTexts().rows();
    showRows(newestFirst(rows));
    if (rows.isEmpty() && isActive())
        askCreation();
}

// Replaces the list, which also forgets the selection. Every row gets the screen's delete handler.
void MyAffirm::showRows(const QList<QVariantMap> &rows)
{
    m_affList->clear();
    const int width = rowWidth();
    for (const QVariantMap &row : rows) {
        const QString text = row.value(OwnTextsStore::textKey).toString();
        auto *item = new QListWidgetItem(m_affList);
        item->setData(IdRole, row.value(OwnTextsStore::idKey));
        item->setData(TextRole, text);
        item->setData(Qt::AccessibleTextRole, text);
        MyAffirmItemRenderer *renderer = makeRow(text);
        item->setSizeHint(QSize(width, renderer->height()));
        m_affList->setItemWidget(item, renderer);
    }
    // The note says where the texts will be; it stays away while a delete empties the list.
    m_emptyNote->setVisible(rows.isEmpty() && !m_deletedRaw);
    fitRows();
}

// Rows span the list's width, which changes with the window and with the scroll bar.
int MyAffirm::rowWidth() const
{
    return qMax(1, m_affList->viewport()->width() - 2 * m_affList->spacing());
}

void MyAffirm::fitRows()
{
    const int width = rowWidth();
    for (int i = 0; i < m_affList->count(); ++i) {
        QListWidgetItem *item = m_affList->item(i);
        if (item->sizeHint().width() != width)
            item->setSizeHint(QSize(width, item->sizeHint().height()));
    }
    m_emptyNote->setGeometry(
        m_affList->viewport()->rect().adjusted(DeviceScreen::scaled(24), 0, -DeviceScreen::scaled(24), 0));
}

bool MyAffirm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_affList->viewport() && event->type() == QEvent::Resize)
        fitRows();
    return View::eventFilter(watched, event);
}

MyAffirmItemRenderer *MyAffirm::makeRow(const QString &text)
{
    auto *renderer = new MyAffirmItemRenderer(text);
    renderer->removeItemFunction = [this](MyAffirmItemRenderer *row) { removeItem(row); };
    return renderer;
}

void MyAffirm::rowTapped(QListWidgetItem *item)
{
    if (m_deletedRaw || !item || !isActive())
        return;
    openFontView(item->data(TextRole).toString());
}

void MyAffirm::openNewText()
{
    if (isActive())
        openFontView(Main::text(u"YOUR_TEXT"_s));
}

void MyAffirm::openFontView(const QString &text)
{
    navigator()->pushView(ScreenNames::fontView, TextStyleRecord::forNewText(text));
}

TwoButtonAlert *MyAffirm::ask(const QString &titleKey, const QString &textKey)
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

void MyAffirm::askCreation()
{
    if (m_question)
        return;
    TwoButtonAlert *question = ask(u"WND_AFF_CREATION"_s, u"WND_AFF_CREATION_TEXT"_s);
    connect(question, &TwoButtonAlert::closed, this, [this](const PopUpCloseEvent &event) {
        if (event.answer() == u"second")
            openFontView(Main::text(u"YOUR_TEXT"_s));
    });
}

// A tap on a row's delete image: the row is selected, and its deletion asked for.
void MyAffirm::removeItem(MyAffirmItemRenderer *row)
{
    if (m_question)
        return;
    for (int i = 0; i < m_affList->count(); ++i) {
        if (m_affList->itemWidget(m_affList->item(i)) == row)
            m_affList->setCurrentRow(i);
    }
    QListWidgetItem *selected = m_affList->currentItem();
    if (!selected || !selected->isSelected())
        return;
    const QVariant id = selected->data(IdRole);
    m_deletedRaw = true;
    QPointer<MyAffirmItemRenderer> marked = row;
    row->setMarked(true);
    TwoButtonAlert *question = ask(u"WND_AFF_DELET"_s, u"WND_AFF_DELET_TEXT"_s);
    connect(question, &TwoButtonAlert::closed, this, [this, id, marked](const PopUpCloseEvent &event) {
        if (marked)
            marked->setMarked(false);
        if (event.answer() != u"second") {
            m_deletedRaw = false;
            return;
        }
        showRows({});
        Main::instance()->ownTexts().remove(id, this, [this](bool ok) {
            // A failed delete is followed by nothing: the list stays empty and the delete pending.
            if (!ok)
                return;
            m_deletedRaw = false;
            listRows();
        });
    });
}
