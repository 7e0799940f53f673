// A first fling through each of the app's lists, as a user meets it: the app started on a new
// user's storage with the shipped catalogue, each list opened in the shown window, and, a moment
// after its first paint (the time a person takes to put a finger on it), flung to its end at the
// fastest a finger flings, a screenful a frame at 60 frames a second. A frame is the scroll step
// and the paint of what it brought into view, until that has reached the window. Every picture is
// met for the first time: nothing is decoded before the list opens. The goal: no frame over 16 ms.
#include "app/ViewCatalog.h"
#include "editor/BackGroundImage.h"
#include "editor/BackgroundItemRenderer.h"
#include "library/Affirm.h"
#include "library/CatalogueListView.h"
#include "library/CatalogueScreens.h"
#include "library/CategoryView.h"
#include "library/SymbolsView.h"
#include "platform/navigation/View.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/ScaledPictureCache.h"
#include "shell/CatalogueRequest.h"
#include "shell/Main.h"
#include "shell/ScreenNames.h"
#include "support/BenchSupport.h"
#include "support/PaintCounter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double frameMs = 1000.0 / 60;
// How long a person looks at a list before flinging it.
constexpr int lookMs = 250;

struct ListCase
{
    const char *title;
    QString screen;
    QVariantMap request;
};

struct Fling
{
    // From the push of the screen to its list's first paint on the window.
    double openingMs = 0;
    int frames = 0;
    double longestMs = 0;
    int over16 = 0;
};

// Handles events for ms milliseconds, as the app does while nobody touches it.
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QListView *listOf(View *view)
{
    if (auto *categories = qobject_cast<CategoryView *>(view))
        return categories->categoryList();
    if (auto *backgrounds = qobject_cast<BackGroundImage *>(view))
        return backgrounds->bgList();
    if (auto *records = qobject_cast<CatalogueListView *>(view))
        return records->symbolsList();
    return nullptr;
}

std::optional<Fling> fling(Main &app, const ListCase &list)
{
    // Nothing of an earlier fling is kept: every picture is decoded anew.
    CatalogueScreens::scaledPictures().clear();
    BackgroundItemRenderer::imageCache().clear();
    QElapsedTimer opening;
    opening.start();
    app.navigator()->pushView(list.screen, list.request);
    QListView *view = listOf(app.navigator()->activeView());
    if (!view)
        return std::nullopt;
    Bench::PaintCounter painted(view->viewport());
    if (!painted.waitForNext())
        return std::nullopt;
    Fling result;
    result.openingMs = double(opening.nsecsElapsed()) / 1e6;
    idle(lookMs);

    QScrollBar *bar = view->verticalScrollBar();
    const int step = view->viewport()->height();
    QElapsedTimer sinceStart;
    sinceStart.start();
    while (bar->value() < bar->maximum()) {
        QElapsedTimer frame;
        frame.start();
        bar->setValue(std::min(bar->maximum(), bar->value() + step));
        if (!painted.waitForNext())
            return std::nullopt;
        const double ms = double(frame.nsecsElapsed()) / 1e6;
        ++result.frames;
        result.longestMs = std::max(result.longestMs, ms);
        result.over16 += ms > 16 ? 1 : 0;
        // The next frame starts when the display asks for it.
        const double next = result.frames * frameMs - double(sinceStart.nsecsElapsed()) / 1e6;
        if (next > 0)
            idle(int(next));
    }
    app.navigator()->popView();
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::runHeadless(QUENTARO_BUILD_ASSETS_DIR);
    QTemporaryDir storage;
    qputenv("XDG_DATA_HOME", storage.path().toLocal8Bit());
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5;

    Settings settings;
    settings.splashMinimumMs = 0;
    // Nothing here reaches outside this machine.
    settings.adXmlUrl = u"http://127.0.0.1:9/xml/"_s;
    settings.adImageUrl = u"http://127.0.0.1:9/xml/icons/"_s;
    settings.assetsUrl = u"http://127.0.0.1:9"_s;
    settings.galleryUrl = u"http://127.0.0.1:9"_s;
    Main app(settings);
    if (const QString problem = app.installProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    QEventLoop started;
    QObject::connect(&app, &Main::mainMenuShown, &started, &QEventLoop::quit);
    QTimer::singleShot(10000, &started, &QEventLoop::quit);
    app.start(ViewCatalog::registerAll);
    started.exec();
    if (!app.navigator() || !app.navigator()->activeView()) {
        std::fprintf(stderr, "the main menu did not come\n");
        return 1;
    }

    const QList<ListCase> lists {
        { "symbol categories", ScreenNames::categoryView, CatalogueRequest::of(CatalogueRequest::symbols) },
        { "every symbol", SymbolsView::screenName, { { CatalogueListView::searchKey, QString() } } },
        { "affirmation categories", ScreenNames::categoryView,
            CatalogueRequest::of(CatalogueRequest::affirmations) },
        { "every affirmation", Affirm::screenName, { { CatalogueListView::searchKey, QString() } } },
        { "backgrounds", ScreenNames::backGroundImage, {} },
    };
    std::printf("a first fling through each list, a screenful a frame, %d rounds\n\n", rounds);
    std::printf("| list | opening, median | frames | longest frame, median | longest frame, worst "
                "| frames over 16 ms |\n");
    std::printf("| --- | --- | --- | --- | --- | --- |\n");
    bool met = true;
    for (const ListCase &list : lists) {
        QList<double> longest;
        QList<double> openings;
        int frames = 0;
        int over16 = 0;
        for (int round = 0; round < rounds; ++round) {
            const std::optional<Fling> result = fling(app, list);
            if (!result) {
                std::fprintf(stderr, "the list of %s did not paint\n", list.title);
                return 1;
            }
            longest.append(result->longestMs);
            openings.append(result->openingMs);
            frames = result->frames;
            over16 += result->over16;
        }
        const double worst = *std::max_element(longest.cbegin(), longest.cend());
        met = met && over16 == 0;
        std::printf("| %s | %.1f ms | %d | %.1f ms | %.1f ms | %d of %d |\n", list.title,
            Bench::median(openings), frames, Bench::median(longest), worst, over16, frames * rounds);
    }
    std::printf("\ngoal: no frame over 16 ms: %s\n", met ? "met" : "NOT met");
    return 0;
}
