#include "shell/Main.h"

#include "ViewCatalog.h"
#include "platform/navigation/FirstPaint.h"
#include "platform/navigation/View.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/text/FontLibrary.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    FontLibrary::loadSystemFontsAhead();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quentaro"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quentaro"));

    Main app;
    if (const QString problem = app.installProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "quentaro: %s\n", qPrintable(problem));
        return 2;
    }
    // For start-up measurements and smoke checks: leave once the main menu has reached the screen.
    if (QApplication::arguments().contains(QStringLiteral("--exit-when-ready"))) {
        QObject::connect(&app, &Main::mainMenuShown, &app, [&app, &sinceStart] {
            FirstPaint::watch(app.navigator()->activeView(), [&sinceStart] {
                std::printf("ready %lld ms\n", static_cast<long long>(sinceStart.elapsed()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        });
    }
    app.start(ViewCatalog::registerAll);
    return QApplication::exec();
}
