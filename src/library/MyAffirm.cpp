/*
 * Connects the general list of own things to the store of own texts and to the text style editor.
 * OwnListView drives the flow: it calls readRows(), takes the result from rows() when that
 * succeeds, and has rowWidget() build each row. Tapping a row, the new button and the offer to
 * create a first text all end in openFontView(), which differs only in the text it starts with.
 */
#include "MyAffirm.h"

#include "MyAffirmItemRenderer.h"
#include "platform/navigation/ViewNavigator.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "shell/TextStyleRecord.h"
#include "widgets/WideButton.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

MyAffirm::MyAffirm()
    : OwnListView(ScreenNames::myAffirm, 4, 2,
        { .title = u"TITLE_MY_AFF"_s,
            .creationTitle = u"WND_AFF_CREATION"_s,
            .creationText = u"WND_AFF_CREATION_TEXT"_s,
            .deleteTitle = u"WND_AFF_DELET"_s,
            .deleteText = u"WND_AFF_DELET_TEXT"_s,
            .emptyNote = u"MYAFF_EMPTY"_s },
        { .idKey = OwnTextsStore::idKey, .valueKey = OwnTextsStore::textKey })
{
    affList()->setObjectName(u"affList"_s);

    m_newAff = WideButton::make(
        this, u"newAff"_s, u"MYAFF_NEW"_s, WideButton::Role::Primary, u"add_myaff.png"_s, 30);
    connect(m_newAff, &QPushButton::clicked, this, [this] {
        if (isActive())
            openFontView(Main::text(u"YOUR_TEXT"_s));
    });
    column()->addWidget(m_newAff);
}

MyAffirmItemRenderer *MyAffirm::row(int index) const
{
    // An index outside the list gives a null item and so a null result; callers must check for it.
    return qobject_cast<MyAffirmItemRenderer *>(affList()->itemWidget(affList()->item(index)));
}

QList<QVariantMap> MyAffirm::newestFirst(QList<QVariantMap> rows)
{
    // Ids are compared as numbers, so 10 comes before 9, where a comparison as text would put 9
    // first.
    return OwnListView::newestFirst(std::move(rows), OwnTextsStore::idKey);
}

void MyAffirm::readRows(const Done &done)
{
    // rows() is read from inside done, so the store must hold the new rows before it reports
    // success.
    Main::instance()->ownTexts().read(this, done);
}

QList<QVariantMap> MyAffirm::rows() const
{
    return Main::instance()->ownTexts().rows();
}

void MyAffirm::removeRow(const QVariantMap &row, const Done &done)
{
    // The id picks the row, so another row with the same text stays.
    Main::instance()->ownTexts().remove(row.value(OwnTextsStore::idKey), this, done);
}

QWidget *MyAffirm::rowWidget(const QVariantMap &row)
{
    const QString text = row.value(OwnTextsStore::textKey).toString();
    auto *renderer = new MyAffirmItemRenderer(text);
    renderer->setAccessibleName(text);
    // The row hands itself over when its delete image is tapped; without this function the tap
    // would not reach the screen's delete question.
    renderer->removeItemFunction = [this](QWidget *tapped) { deletePlace_handler(tapped); };
    return renderer;
}

void MyAffirm::openRow(const QVariantMap &row)
{
    openFontView(row.value(OwnTextsStore::textKey).toString());
}

void MyAffirm::createFirst()
{
    openFontView(Main::text(u"YOUR_TEXT"_s));
}

void MyAffirm::openFontView(const QString &text)
{
    navigator()->pushView(ScreenNames::fontView, TextStyleRecord::forNewText(text));
}
