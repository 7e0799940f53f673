#include "MySymbolsView.h"

#include "MySymbolsItemRenderer.h"
#include "imagecrop/CropImage.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/Theme.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/popups/PopUpCloseEvent.h"
#include "shell/EditorRequest.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "widgets/BackButton.h"
#include "widgets/HelpButton.h"
#include "widgets/ScrollingList.h"
#include "widgets/TwoButtonAlert.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

QPushButton *wideButton(QWidget *parent, const QString &name, const QString &icon, const QString &textKey)
{
    auto *button = new QPushButton(Main::text(textKey), parent);
    button->setObjectName(name);
    button->setIcon(Theme::icon(icon));
    const int side = DeviceScreen::scaled(30);
    button->setIconSize(QSize(side, side));
    button->setMinimumHeight(DeviceScreen::scaled(46));
    button->setFont(Theme::font(16, true));
    button->setAccessibleName(button->text());
    return button;
}

} // namespace

MySymbolsView::MySymbolsView()
{
    setObjectName(ScreenNames::mySymbolsView);

    m_backBtn = new BackButton(this, BackButton::Action::HomeOnAndroid);
    setNavigationContent({ m_backBtn });
    m_helpBtn = new HelpButton(this, 3);
    setActionContent({ m_helpBtn });

    auto *column = new QVBoxLayout(this);
    const int gap = DeviceScreen::scaled(8);
    column->setContentsMargins(gap, gap, gap, gap);
    column->setSpacing(gap);

    m_symbolsList = new QListWidget(this);
    m_symbolsList->setObjectName(u"symbolsList"_s);
    m_symbolsList->setAccessibleName(Main::text(u"TITLE_MYSYM"_s));
    ScrollingList::setUp(m_symbolsList, uR"(
QListWidget { background: black; outline: none; }
QListWidget::item, QListWidget::item:selected { background: transparent; border: none; }
)"_s,
        u"black"_s);
    m_symbolsList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_symbolsList->setSpacing(DeviceScreen::scaled(2));
    m_symbolsList->setResizeMode(QListView::Adjust);
    m_symbolsList->viewport()->installEventFilter(this);
    connect(m_symbolsList, &QListWidget::itemClicked, this, &MySymbolsView::rowTapped);
    connect(m_symbolsList, &QListWidget::itemActivated, this, &MySymbolsView::rowTapped);
    column->addWidget(m_symbolsList, 1);

    m_emptyNote = new QLabel(Main::text(u"MYSYM_EMPTY"_s), m_symbolsList->viewport());
    m_emptyNote->setObjectName(u"emptyNote"_s);
    m_emptyNote->setAlignment(Qt::AlignCenter);
    m_emptyNote->setWordWrap(true);
    m_emptyNote->setFont(Theme::font(15));
    m_emptyNote->setStyleSheet(u"color: #94A3B8;"_s);
    m_emptyNote->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emptyNote->hide();

    m_galleryBtn = wideButton(this, u"galleryBtn"_s, u"gallery_pick.png"_s, u"MYSYM_GALLERY"_s);
    m_galleryBtn->setProperty("role", u"primary"_s);
    connect(m_galleryBtn, &QPushButton::clicked, this, [this] {
        if (isActive())
            openCropEditor();
    });
    m_webBtn = wideButton(this, u"webBtn"_s, u"web.png"_s, u"MYSYM_WEB"_s);
    connect(m_webBtn, &QPushButton::clicked, this, [this] {
        if (isActive())
            navigator()->pushView(ScreenNames::webSymbolsView);
    });
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(gap);
    buttons->addWidget(m_galleryBtn, 1);
    buttons->addWidget(m_webBtn, 1);
    column->addLayout(buttons);
}

MySymbolsItemRenderer *MySymbolsView::row(int index) const
{
    return qobject_cast<MySymbolsItemRenderer *>(m_symbolsList->itemWidget(m_symbolsList->item(index)));
}

TwoButtonAlert *MySymbolsView::question() const
{
    return m_question;
}

void MySymbolsView::activate()
{
    setTitle(Main::text(u"TITLE_MYSYM"_s));
    m_backBtn->refreshLabel();
    listRows();
}

void MySymbolsView::listRows()
{
    Main::instance()->ownSymbols().read(this, [this](bool ok) { listed(ok); });
}

QList<QVariantMap> MySymbolsView::symbolsArray(QList<QVariantMap> rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const QVariantMap &a, const QVariantMap &b) {
        return a.value(OwnSymbolsStore::idKey).toLongLong() > b.value(OwnSymbolsStore::idKey).toLongLong();
    });
    return rows;
}

void MySymbolsView::listed(bool ok)
{
    // A failed listing leaves the list as it was; the next showing reads again.
    if (!ok)
        return;
    const QList<QVariantMap> &rows = Main::instance()->ownSymbols().rows();
    showRows(symbolsArray(rows));
    if (rows.isEmpty() && isActive())
        askCreation();
}

// Replaces the list, which also forgets the selection. Every row gets the screen's delete handler.
void MySymbolsView::showRows(const QList<QVariantMap> &rows)
{
    m_symbolsList->clear();
    const int width = rowWidth();
    for (const QVariantMap &row : rows) {
        const QString source = row.value(OwnSymbolsStore::sourceKey).toString();
        auto *item = new QListWidgetItem(m_symbolsList);
        item->setData(IdRole, row.value(OwnSymbolsStore::idKey));
        item->setData(SourceRole, source);
        item->setData(Qt::AccessibleTextRole, Main::text(u"MYSYM_PICTURE"_s));
        auto *renderer = new MySymbolsItemRenderer(source);
        renderer->removeItemFunction = [this](MySymbolsItemRenderer *tapped) { deletePlace_handler(tapped); };
        item->setSizeHint(QSize(width, renderer->height()));
        m_symbolsList->setItemWidget(item, renderer);
    }
    // The note says where the pictures will be; it stays away while a delete empties the list.
    m_emptyNote->setVisible(rows.isEmpty() && !m_deletedRaw);
    fitRows();
}

// Rows span the list's width, which changes with the window and with the scroll bar.
int MySymbolsView::rowWidth() const
{
    return qMax(1, m_symbolsList->viewport()->width() - 2 * m_symbolsList->spacing());
}

void MySymbolsView::fitRows()
{
    const int width = rowWidth();
    for (int i = 0; i < m_symbolsList->count(); ++i) {
        QListWidgetItem *item = m_symbolsList->item(i);
        if (item->sizeHint().width() != width)
            item->setSizeHint(QSize(width, item->sizeHint().height()));
    }
    m_emptyNote->setGeometry(m_symbolsList->viewport()->rect().adjusted(
        DeviceScreen::scaled(24), 0, -DeviceScreen::scaled(24), 0));
}

bool MySymbolsView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_symbolsList->viewport() && event->type() == QEvent::Resize)
        fitRows();
    return View::eventFilter(watched, event);
}

void MySymbolsView::rowTapped(QListWidgetItem *item)
{
    if (m_deletedRaw || !item || !isActive())
        return;
    navigator()->pushView(
        ScreenNames::transformView, EditorRequest::addOwnSymbol(item->data(SourceRole).toString()));
}

void MySymbolsView::openCropEditor()
{
    navigator()->pushView(ScreenNames::cropImage, CropImage::cropRequest(CropImage::cameraRoll));
}

TwoButtonAlert *MySymbolsView::ask(const QString &titleKey, const QString &textKey)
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

void MySymbolsView::askCreation()
{
    if (m_question)
        return;
    TwoButtonAlert *question = ask(u"WND_SYM_CREATION"_s, u"WND_SYM_CREATION_TEXT"_s);
    connect(question, &TwoButtonAlert::closed, this, [this](const PopUpCloseEvent &event) {
        if (event.answer() == u"second")
            openCropEditor();
    });
}

// A tap on a row's delete cross: the row is selected, and the deletion of its picture asked for.
void MySymbolsView::deletePlace_handler(MySymbolsItemRenderer *row)
{
    if (m_question)
        return;
    for (int i = 0; i < m_symbolsList->count(); ++i) {
        if (m_symbolsList->itemWidget(m_symbolsList->item(i)) == row)
            m_symbolsList->setCurrentRow(i);
    }
    QListWidgetItem *selected = m_symbolsList->currentItem();
    if (!selected || !selected->isSelected())
        return;
    const QString source = selected->data(SourceRole).toString();
    m_deletedRaw = true;
    QPointer<MySymbolsItemRenderer> marked = row;
    row->setMarked(true);
    TwoButtonAlert *question = ask(u"WND_SYM_DELET"_s, u"WND_SYM_DELET_TEXT"_s);
    connect(question, &TwoButtonAlert::closed, this, [this, source, marked](const PopUpCloseEvent &event) {
        if (marked)
            marked->setMarked(false);
        if (event.answer() != u"second") {
            m_deletedRaw = false;
            return;
        }
        showRows({});
        Main::instance()->ownSymbols().removeSource(source, this, [this](bool ok) {
            // A failed delete is followed by nothing: the list stays empty and the delete pending.
            if (!ok)
                return;
            m_deletedRaw = false;
            listRows();
        });
    });
}
