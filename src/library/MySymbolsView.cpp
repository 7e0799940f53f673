/*
 * Connects the general list of own things to the store of own symbols and to the screens that make
 * or use a picture. Rows reach the screen through readRows() and then rows(), and rowWidget()
 * turns each into a picture with a delete cross. The stored source is the value that matters: it
 * loads the row's picture, goes to the transform screen on a tap and selects what a delete
 * removes. New pictures start from the gallery or the web button.
 */
#include "MySymbolsView.h"

#include "MySymbolsItemRenderer.h"
#include "imagecrop/CropImage.h"
#include "platform/device/DeviceScreen.h"
#include "platform/navigation/ViewNavigator.h"
#include "shell/EditorRequest.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "widgets/WideButton.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

MySymbolsView::MySymbolsView()
    : OwnListView(ScreenNames::mySymbolsView, 3, 2,
        { .title = u"TITLE_MYSYM"_s,
            .creationTitle = u"WND_SYM_CREATION"_s,
            .creationText = u"WND_SYM_CREATION_TEXT"_s,
            .deleteTitle = u"WND_SYM_DELET"_s,
            .deleteText = u"WND_SYM_DELET_TEXT"_s,
            .emptyNote = u"MYSYM_EMPTY"_s },
        { .idKey = OwnSymbolsStore::idKey, .valueKey = OwnSymbolsStore::sourceKey })
{
    symbolsList()->setObjectName(u"symbolsList"_s);

    m_galleryBtn = WideButton::make(
        this, u"galleryBtn"_s, u"MYSYM_GALLERY"_s, WideButton::Role::Primary, u"gallery_pick.png"_s, 30);
    connect(m_galleryBtn, &QPushButton::clicked, this, [this] {
        // createFirst() serves this button as well as the offer made when the list is empty, so
        // both open the same crop request. The check drops a click that arrives when the screen is
        // not active.
        if (isActive())
            createFirst();
    });
    m_webBtn = WideButton::make(this, u"webBtn"_s, u"MYSYM_WEB"_s, WideButton::Role::Plain, u"web.png"_s, 30);
    connect(m_webBtn, &QPushButton::clicked, this, [this] {
        if (isActive())
            navigator()->pushView(ScreenNames::webSymbolsView);
    });
    // The layout is made without a parent because addLayout() below adopts it. Equal stretch
    // factors share the row's width evenly between the two buttons.
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(DeviceScreen::scaled(8));
    buttons->addWidget(m_galleryBtn, 1);
    buttons->addWidget(m_webBtn, 1);
    column()->addLayout(buttons);
}

MySymbolsItemRenderer *MySymbolsView::row(int index) const
{
    // The cast gives null when the item has no widget or one of another type.
    return qobject_cast<MySymbolsItemRenderer *>(symbolsList()->itemWidget(symbolsList()->item(index)));
}

QList<QVariantMap> MySymbolsView::symbolsArray(QList<QVariantMap> rows)
{
    // A row without a readable id counts as 0 and so falls behind the positive ids; rows with
    // equal ids keep the order in which they were read.
    return OwnListView::newestFirst(std::move(rows), OwnSymbolsStore::idKey);
}

void MySymbolsView::readRows(const Done &done)
{
    Main::instance()->ownSymbols().read(this, done);
}

QList<QVariantMap> MySymbolsView::rows() const
{
    return Main::instance()->ownSymbols().rows();
}

// Every row of the picture goes; its file stays for the boards and templates that show it.
void MySymbolsView::removeRow(const QVariantMap &row, const Done &done)
{
    // The source is the key here, not the id: if rows 5 and 9 show the same picture, deleting
    // either removes both. done has to report true before the base class completes the delete.
    Main::instance()->ownSymbols().removeSource(row.value(OwnSymbolsStore::sourceKey).toString(), this, done);
}

QWidget *MySymbolsView::rowWidget(const QVariantMap &row)
{
    auto *renderer = new MySymbolsItemRenderer(row.value(OwnSymbolsStore::sourceKey).toString());
    // Every row gets the same spoken name, since a picture's source would tell a listener nothing
    // useful.
    renderer->setAccessibleName(Main::text(u"MYSYM_PICTURE"_s));
    renderer->removeItemFunction = [this](QWidget *tapped) { deletePlace_handler(tapped); };
    return renderer;
}

void MySymbolsView::openRow(const QVariantMap &row)
{
    // Only the source travels in the request; the row's id is not passed on.
    navigator()->pushView(ScreenNames::transformView,
        EditorRequest::addOwnSymbol(row.value(OwnSymbolsStore::sourceKey).toString()));
}

void MySymbolsView::createFirst()
{
    navigator()->pushView(ScreenNames::cropImage, CropImage::cropRequest(CropImage::cameraRoll));
}
