#pragma once

// Counts the paints of a widget, so that a benchmark can wait until what it changed has really been
// drawn into the shown window, as a user would see it.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace Bench {

class PaintCounter final : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }

    int paints() const { return m_paints; }

    // Handles events until the widget has been painted once more: the paint and the window's flush
    // that follows it are done when this returns true; false after timeoutMs without one.
    bool waitForNext(int timeoutMs = 5000)
    {
        const int before = m_paints;
        QElapsedTimer wait;
        wait.start();
        while (m_paints == before) {
            if (wait.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        return true;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_paints;
        return false;
    }

private:
    int m_paints = 0;
};

} // namespace Bench
