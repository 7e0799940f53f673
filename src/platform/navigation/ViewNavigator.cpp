#include "ViewNavigator.h"

#include "ActionBar.h"
#include "BackKeyEvent.h"
#include "View.h"
#include "platform/popups/PopUpContainer.h"

#include <QStackedLayout>
#include <QVBoxLayout>

ViewNavigator::ViewNavigator(QWidget *parent) : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_actionBar = new ActionBar(this);
    m_actionBar->hide();
    column->addWidget(m_actionBar);
    auto *content = new QWidget(this);
    m_stack = new QStackedLayout(content);
    column->addWidget(content, 1);
}

ViewNavigator::~ViewNavigator()
{
    m_actionBar->releaseContent();
}

void ViewNavigator::registerView(const QString &name, Factory factory)
{
    m_factories.insert(name, [factory = std::move(factory)](QWidget *) { return factory(); });
}

void ViewNavigator::registerView(const QString &name, HostedFactory factory)
{
    m_factories.insert(name, std::move(factory));
}

void ViewNavigator::pushView(const QString &name, const QVariant &data)
{
    run([this, name, data] {
        if (!m_factories.contains(name)) {
            qWarning("ViewNavigator: no view is registered as %s", qPrintable(name));
            return;
        }
        if (!m_entries.isEmpty())
            deactivateTop();
        m_entries.append(Entry { name, data, nullptr });
        activateTop();
    });
}

void ViewNavigator::prepareView(const QString &name)
{
    if (!m_factories.contains(name) || m_prepared.value(name))
        return;
    QWidget *host = m_stack->parentWidget();
    View *view = m_factories.value(name)(host);
    view->setParent(host);
    view->resize(host->size());
    view->ensurePolished();
    if (view->layout())
        view->layout()->activate();
    m_prepared.insert(name, view);
}

void ViewNavigator::popView()
{
    run([this] {
        if (m_entries.size() < 2)
            return;
        deactivateTop();
        const Entry top = m_entries.takeLast();
        if (top.view)
            destroy(top.view);
        activateTop();
    });
}

// A view may push or pop from its activation or from a handler the change triggers: such calls wait
// until the change under way has finished, and then run in the order they were made.
void ViewNavigator::run(std::function<void()> operation)
{
    m_pending.enqueue(std::move(operation));
    if (m_running)
        return;
    m_running = true;
    while (!m_pending.isEmpty())
        m_pending.dequeue()();
    m_running = false;
}

View *ViewNavigator::create(Entry &entry)
{
    QPointer<View> prepared = entry.data.isValid() ? nullptr : m_prepared.take(entry.name);
    View *view = prepared ? prepared.data() : m_factories.value(entry.name)(m_stack->parentWidget());
    view->m_viewName = entry.name;
    view->m_navigator = this;
    view->setData(entry.data);
    m_stack->addWidget(view);
    connect(view, &View::actionBarChanged, this, [this, view] {
        if (view == activeView() && view->isActive())
            refreshActionBar();
    });
    entry.view = view;
    return view;
}

void ViewNavigator::activateTop()
{
    Entry &top = m_entries.last();
    View *view = top.view ? top.view.data() : create(top);
    m_stack->setCurrentWidget(view);
    view->show();
    // The view is laid out with its own action bar (or none) before it sets itself up.
    m_actionBar->showContent(view);
    layout()->activate();
    view->m_active = true;
    view->activate();
    // The activation may have filled the action bar; show what it set.
    if (view == activeView() && view->isActive())
        refreshActionBar();
    emit view->activated();
    emit viewActivated(view);
}

void ViewNavigator::deactivateTop()
{
    Entry &top = m_entries.last();
    View *view = top.view;
    if (!view)
        return;
    m_actionBar->releaseContent();
    view->m_active = false;
    view->deactivate();
    emit view->deactivated();
    if (view->lifetime() == View::Lifetime::RebuiltWhenShown) {
        top.data = view->data();
        destroy(view);
        top.view = nullptr;
    } else {
        view->hide();
    }
}

void ViewNavigator::destroy(View *view)
{
    if (m_actionBar->shownView() == view)
        m_actionBar->releaseContent();
    m_stack->removeWidget(view);
    view->hide();
    // The view may be the one whose handler asked for this change, so it goes once that handler returns.
    view->deleteLater();
}

void ViewNavigator::refreshActionBar()
{
    m_actionBar->showContent(activeView());
}

View *ViewNavigator::activeView() const
{
    return m_entries.isEmpty() ? nullptr : m_entries.last().view.data();
}

QStringList ViewNavigator::viewNames() const
{
    QStringList names;
    for (const Entry &entry : m_entries)
        names.append(entry.name);
    return names;
}

View *ViewNavigator::viewAt(int index) const
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    return m_entries.at(index).view;
}

void ViewNavigator::backKeyPressed()
{
    // A pop-up takes the key first: a callout closes without a commit, a modal pop-up keeps it.
    if (PopUpContainer *top = PopUpContainer::topOpen()) {
        if (!top->isModal())
            top->close();
        return;
    }
    View *view = activeView();
    if (!view)
        return;
    BackKeyEvent event;
    view->backKeyPressed(event);
    if (event.isDefaultPrevented())
        return;
    if (m_entries.size() > 1)
        popView();
    else
        emit exitRequested();
}
