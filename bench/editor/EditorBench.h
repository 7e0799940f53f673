#pragma once

// What the editor's benchmarks share: the pictures their boards are made of and a view brought to
// the screen before anything is timed.

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QWindow>

namespace Bench {

// Symbols of the shipped catalogue, by install path.
inline QStringList boardPictures()
{
    return { QStringLiteral("en/symbols/1/1f3e0.png"), QStringLiteral("en/symbols/2/2708-fe0f.png"),
        QStringLiteral("en/symbols/5/1f34e.png"), QStringLiteral("en/symbols/3/1f4b0.png") };
}

// Shows view and waits (up to five seconds) until it is on the screen, then draws it once.
inline void showAndDraw(QAbstractScrollArea &view)
{
    view.show();
    QElapsedTimer wait;
    wait.start();
    while ((!view.windowHandle() || !view.windowHandle()->isExposed()) && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    view.viewport()->repaint();
}

} // namespace Bench
