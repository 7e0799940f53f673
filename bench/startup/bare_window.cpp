// The smallest Qt widgets program that shows a window of the app's size and draws it once: what a
// start of the app costs at least. With --with-text it also draws one line of text, which brings in
// the system's font configuration as any screen with words does.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(1024, 768);
    window.setStyleSheet(QStringLiteral("background: black; color: white;"));
    if (QApplication::arguments().contains(QStringLiteral("--with-text")))
        (new QLabel(QStringLiteral("Quentaro"), &window))->move(20, 20);
    window.show();
    QTimer::singleShot(0, &window, [&window] {
        window.repaint();
        std::printf("ready\n");
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
