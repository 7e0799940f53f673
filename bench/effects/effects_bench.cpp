// Measures the redraw of the editor's work area while a picture element is dragged: the app's own
// picture element (a catalogue picture stretched to 200 x 200) moved by one pixel per frame in the
// editor's own view of a 1024 x 768 board, shown in a window, each frame ending when the view has
// painted what changed and that has reached the window; with the editor's glow on the element and
// without one. The goal: the glow costs at most 1.5 times the plain redraw. A third run changes the
// glow every frame, so it is blurred every frame, to show what the effect's cache saves.
#include "editor/DesignAreaView.h"
#include "editor/DesignScene.h"
#include "editor/EditorBench.h"
#include "editor/MyImage.h"
#include "platform/device/DeviceScreen.h"
#include "platform/pictures/FilterEffect.h"
#include "support/BenchSupport.h"
#include "support/PaintCounter.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr int boardWidth = 1024;
constexpr int boardHeight = 768;
constexpr int framesPerRound = 300;

enum class Mode
{
    Plain,
    Glow,
    GlowChangedEveryFrame,
};

// Microseconds per frame of one round of dragging.
double round(Mode mode)
{
    DesignScene scene;
    scene.setBackgroundColor(0xF1F5F9);
    DesignAreaView view(&scene, nullptr);
    view.setFixedSize(boardWidth, boardHeight);
    auto *picture = new MyImage;
    picture->setSource(Bench::boardPictures().first());
    picture->setSize(QSizeF(200, 200));
    picture->setPos(100, 200);
    scene.addItem(picture);
    FilterEffect *effect = nullptr;
    if (mode != Mode::Plain) {
        effect = new FilterEffect(FilterEffect::glow(10, QColor(0xFB, 0x71, 0x85)));
        picture->setGraphicsEffect(effect);
    }
    Bench::PaintCounter painted(view.viewport());
    Bench::showAndDraw(view);

    QElapsedTimer clock;
    clock.start();
    for (int frame = 1; frame <= framesPerRound; ++frame) {
        picture->setPos(100 + frame, 200);
        if (mode == Mode::GlowChangedEveryFrame)
            effect->setParameters(FilterEffect::glow(10 + (frame % 2) * 0.01, QColor(0xFB, 0x71, 0x85)));
        if (!painted.waitForNext())
            return -1;
    }
    return double(clock.nsecsElapsed()) / 1e3 / framesPerRound;
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::runHeadless(QUENTARO_BUILD_ASSETS_DIR);
    QApplication application(argc, argv);
    DeviceScreen::setApplicationDpi(240);
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 15;

    QList<double> plain;
    QList<double> glow;
    QList<double> changing;
    for (int i = 0; i < rounds; ++i) {
        plain.append(round(Mode::Plain));
        glow.append(round(Mode::Glow));
        changing.append(round(Mode::GlowChangedEveryFrame));
        if (plain.last() < 0 || glow.last() < 0 || changing.last() < 0) {
            std::fprintf(stderr, "the view did not paint a frame\n");
            return 1;
        }
    }
    const double plainMedian = Bench::median(plain);
    const double glowMedian = Bench::median(glow);
    const double changingMedian = Bench::median(changing);
    std::printf("dragged picture, %d rounds of %d frames, median per frame:\n", rounds, framesPerRound);
    std::printf("  without an effect:          %8.1f us\n", plainMedian);
    std::printf("  with a glow:                %8.1f us (%.2f x)\n", glowMedian, glowMedian / plainMedian);
    std::printf(
        "  glow changed every frame:   %8.1f us (%.2f x)\n", changingMedian, changingMedian / plainMedian);
    std::printf("goal: the glow at most 1.5 x: %s\n", glowMedian <= 1.5 * plainMedian ? "met" : "NOT met");
    return 0;
}
