#include "shell/Main.h"

#include "ViewCatalog.h"
#include "platform/storage/Storage.h"
#include "platform/text/FontLibrary.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScopeGuard>

#include <cstdio>

// Run by the launcher, which loads the system's font configuration meanwhile; waitForSystemFonts
// returns once that is loaded.
extern "C" Q_DECL_EXPORT int quentaro_main(int argc, char *argv[], void (*waitForSystemFonts)())
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    FontLibrary::setSystemFontsLoader(waitForSystemFonts);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quentaro"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quentaro"));
    // The fonts' set-up needs nothing of the application object but the install folder. It has
    // ended before the application object goes, also when the app does not start.
    FontLibrary::registerAppFontsAhead(Storage::installDir());
    const auto fontsDone = qScopeGuard([] { FontLibrary::waitForAppFonts(); });

    Main app;
    if (const QString problem = app.installProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "quentaro: %s\n", qPrintable(problem));
        return 2;
    }
    // For start-up measurements and smoke checks: leave once the main menu has reached the screen.
    if (QApplication::arguments().contains(QStringLiteral("--exit-when-ready"))) {
        QObject::connect(&app, &Main::mainMenuDrawn, &app, [&sinceStart] {
            std::printf("ready %lld ms\n", static_cast<long long>(sinceStart.elapsed()));
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }
    app.start(ViewCatalog::registerAll);
    return QApplication::exec();
}
