/*
 * Shows stored templates of one kind and opens or deletes them through the template store.
 * activate() reads the kind from the request, listRows() asks the store for headers, listed()
 * turns them into sorted items, and makeRow() builds the widget for an item. m_openType steers all
 * of these, so it has to be set before any listing starts. The store answers through callbacks,
 * and the state may have changed by then.
 */
#include "OpenListView.h"

#include "OpenListItems.h"
#include "platform/navigation/ViewNavigator.h"
#include "shell/EditorRequest.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "templates/store/TemplateListItem.h"
#include "templates/store/TemplateStore.h"
#include "widgets/OneButtonAlert.h"

#include <QListWidget>

using namespace Qt::Literals::StringLiterals;

QVariantMap OpenListView::requestFor(const QString &type)
{
    return { { typeKey, type } };
}

OpenListView::OpenListView()
    : DeletableListView(ScreenNames::openListView, 6, 3,
        { .title = u"TITLE_TEMPLATES"_s,
            .creationTitle = u"WND_TEMPL_CREATION"_s,
            .creationText = u"WND_TEMPL_CREATION_TEXT"_s,
            .deleteTitle = u"ALERT"_s,
            .deleteText = u"WND_TEMPL_DELETING_TEXT"_s })
{
    m_store = new TemplateStore(*Main::instance()->conn, this);
    list()->setObjectName(u"templateList"_s);
}

// Works for both kinds, as an own row derives from the plain one; null if the item has no such
// widget.
GlobalOpenListItems *OpenListView::row(int index) const
{
    return qobject_cast<GlobalOpenListItems *>(list()->itemWidget(list()->item(index)));
}

void OpenListView::activate()
{
    const Main *app = Main::instance();
    if (request().value(typeKey).toString() == ownType) {
        m_openType = TemplateHeader::Kind::Own;
    } else {
        m_openType = TemplateHeader::Kind::Ready;
        // Stage size over template size for each axis. An unset stage size falls back to the
        // template's, which gives a factor of 1.
        m_scale = { app->wStage.value_or(app->templateWidth) / app->templateWidth,
            app->hStage.value_or(app->templateHeght) / app->templateHeght };
    }
    // Comes last, so that the kind and scale are settled before the base class goes on.
    DeletableListView::activate();
}

void OpenListView::listRows()
{
    // Remembers which kind was asked for. If the screen is shown for the other kind before the
    // answer comes, the old answer is dropped.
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
        // The answer can come after another screen has covered this one, and the question must not
        // pop up there.
        if (isActive())
            askCreation();
        return;
    }
    // Refilled below with the uids of the ready templates; a listing of own templates leaves it
    // empty.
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

QWidget *OpenListView::makeRow(QListWidgetItem *, const QVariantMap &row)
{
    GlobalOpenListItems *renderer = nullptr;
    if (m_openType == TemplateHeader::Kind::Own) {
        auto *own = new OpenListItems;
        // One delete at a time: a cross does nothing while another delete runs.
        own->removeItemFunction = [this](QWidget *tapped) {
            if (!deletedRaw())
                deletePlace_handler(tapped);
        };
        renderer = own;
    } else {
        renderer = new GlobalOpenListItems;
    }
    renderer->setData(row);
    return renderer;
}

void OpenListView::openRow(const QVariantMap &row)
{
    if (m_opening)
        return;
    // Further taps are ignored until the store answers. The callback clears the flag before
    // looking at the result, or one failed opening would block the list for good.
    m_opening = true;
    m_store->open(row, m_openType, m_scale, this, [this](bool ok) {
        m_opening = false;
        if (!ok) {
            OneButtonAlert::tell(this, Main::text(u"ALERT"_s), Main::text(u"TEMPLATE_OPEN_ERROR"_s));
            return;
        }
        navigator()->pushView(
            ScreenNames::transformView, QVariantMap { { EditorRequest::newTemplateKey, u"new"_s } });
    });
}

QString OpenListView::deleteQuestionText(const QVariantMap &row) const
{
    return Main::text(u"WND_TEMPL_DELETING_TEXT"_s) + row.value(TemplateHeader::nameKey).toString() + u'?';
}

void OpenListView::deleteRow(const QVariantMap &row)
{
    m_store->deleteTemplate(row.value(TemplateHeader::uidKey).toString(),
        row.value(TemplateHeader::imageKey).toString(), this, [this](bool ok) {
            // Called for success and failure alike, and before the error message opens.
            deleteCompleted();
            if (!ok)
                OneButtonAlert::tell(this, Main::text(u"ALERT"_s), Main::text(u"TEMPLATE_DELETE_ERROR"_s));
        });
}

void OpenListView::createFirst()
{
    // SaveFieldView overwrites the template named by currTemplate, so the name of an earlier one
    // must not carry over to a new board.
    Main::instance()->currTemplate.clear();
    navigator()->pushView(ScreenNames::secondView);
}

void OpenListView::declineFirst()
{
    Main::instance()->currTemplate.clear();
    navigator()->pushView(ScreenNames::firstView);
}
