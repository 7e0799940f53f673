// The smallest Qt widgets program that shows a window of the app's size and draws it once: what a
// start of the app costs at least. With --with-text it also draws one line of text, which brings in
// the system's font configuration as any screen with words does. It is ready, as the app is, once
// its first paint has reached the exposed window.
#include "platform/navigation/FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(1024, 768);
    window.setStyleSheet(QStringLiteral("background: black; color: white;"));
    QWidget *drawn = &window;
    if (QApplication::arguments().contains(QStringLiteral("--with-text"))) {
        drawn = new QLabel(QStringLiteral("Quentaro"), &window);
        drawn->move(20, 20);
    }
    FirstPaint::watch(drawn, [] {
        std::printf("ready\n");
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    window.show();
    return QApplication::exec();
}
