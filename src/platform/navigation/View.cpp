/*
 * Keeps what a screen wants in the shared action bar and emits actionBarChanged() when a setter
 * alters it. The navigator answers by refilling the bar, but just for the active view; a covered
 * view's changes appear when it is next shown.
 */
#include "View.h"

#include "BackKeyEvent.h"
#include "ViewNavigator.h"

#include <QPainter>

namespace {

// Leaves out controls deleted since they were set, so callers get no null entries.
QList<QWidget *> unguarded(const QList<QPointer<QWidget>> &controls)
{
    QList<QWidget *> out;
    for (const QPointer<QWidget> &control : controls) {
        if (control)
            out.append(control);
    }
    return out;
}

QList<QPointer<QWidget>> adopted(QWidget *view, const QList<QWidget *> &controls)
{
    QList<QPointer<QWidget>> out;
    for (QWidget *control : controls) {
        if (!control)
            continue;
        // The view owns its controls; the action bar only borrows them while the view is active.
        if (!control->parent())
            control->setParent(view);
        // Stays hidden until the bar borrows and shows it.
        control->hide();
        out.append(control);
    }
    return out;
}

} // namespace

View::View(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(false);
}

ViewNavigator *View::navigator() const
{
    return m_navigator;
}

void View::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit actionBarChanged();
}

void View::setTitleContent(QWidget *content)
{
    if (content && !content->parent())
        content->setParent(this);
    // Hiding must precede the signal, whose handler may show the control at once.
    if (content)
        content->hide();
    m_titleContent = content;
    emit actionBarChanged();
}

QList<QWidget *> View::navigationContent() const
{
    return unguarded(m_navigationContent);
}

void View::setNavigationContent(const QList<QWidget *> &controls)
{
    // Replaced controls aren't deleted; they remain with their parent.
    m_navigationContent = adopted(this, controls);
    emit actionBarChanged();
}

QList<QWidget *> View::actionContent() const
{
    return unguarded(m_actionContent);
}

void View::setActionContent(const QList<QWidget *> &controls)
{
    m_actionContent = adopted(this, controls);
    emit actionBarChanged();
}

void View::setActionBarVisible(bool visible)
{
    if (m_actionBarVisible == visible)
        return;
    m_actionBarVisible = visible;
    emit actionBarChanged();
}

// Leaves the event untouched, so the navigator pops or asks to exit.
void View::backKeyPressed(BackKeyEvent &)
{ }

void View::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}
