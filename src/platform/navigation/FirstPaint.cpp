#include "FirstPaint.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

FirstPaint::FirstPaint(QWidget *widget, Handler handler)
    : QObject(widget), m_widget(widget), m_handler(std::move(handler))
{
    widget->installEventFilter(this);
}

void FirstPaint::watch(QWidget *widget, Handler handler)
{
    if (widget)
        new FirstPaint(widget, std::move(handler));
}

bool FirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (m_painted || watched != m_widget || event->type() != QEvent::Paint)
        return false;
    const QWindow *window = m_widget->window()->windowHandle();
    if (!window || !window->isExposed())
        return false;
    // The paint runs inside the window's update, which flushes what was drawn to the window once
    // every widget is painted; a queued call runs after that.
    m_painted = true;
    m_widget->removeEventFilter(this);
    QMetaObject::invokeMethod(
        this,
        [this] {
            const Handler handler = std::move(m_handler);
            deleteLater();
            handler();
        },
        Qt::QueuedConnection);
    return false;
}
