#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Tells when a widget has really reached the screen: its first paint into a window that the system
// has exposed, with that paint handed on to the window (the flush that follows it). A widget shown
// but not yet exposed, or asked to repaint before that, has drawn nothing anybody can see.
class FirstPaint final : public QObject
{
public:
    using Handler = std::function<void()>;

    // Runs handler once, from the event loop, after the next paint of widget into its exposed window
    // and its flush; never when widget goes first. The watch is widget's own child.
    static void watch(QWidget *widget, Handler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FirstPaint(QWidget *widget, Handler handler);

    QPointer<QWidget> m_widget;
    Handler m_handler;
    bool m_painted = false;
};
