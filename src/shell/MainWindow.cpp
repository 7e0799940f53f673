/*
 * Builds a window of fixed size in which the navigator fills the whole area and receives the back
 * keys, with a splash laid over it.
 */
#include "MainWindow.h"

#include "platform/navigation/SplashScreen.h"
#include "platform/navigation/ViewNavigator.h"

#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>

MainWindow::MainWindow(const QSize &screenSize)
{
    setFixedSize(screenSize);
    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    m_navigator = new ViewNavigator(this);
    fill->addWidget(m_navigator);
    // Kept out of the layout and created after the navigator, so it stacks above it.
    m_splash = new SplashScreen(this);

    // The device's back key; on a desktop, Escape stands for it.
    for (const QKeySequence &key : { QKeySequence(Qt::Key_Back), QKeySequence(Qt::Key_Escape) }) {
        auto *shortcut = new QShortcut(key, this);
        // Fires whichever child widget holds the focus.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, m_navigator, &ViewNavigator::backKeyPressed);
    }
}

void MainWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}
