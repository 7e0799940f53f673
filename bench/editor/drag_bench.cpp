// One step of dragging a picture on a board of 200 pictures: the move with snapping, the picture's
// live update and the drawing of what changed on the design area, with the guidelines of the 199
// others and with guidelines off. Goal: with guidelines at most 1.2 times the step without, and well under a
// millisecond either way.
#include "EditorBench.h"
#include "editor/BoardGuides.h"
#include "editor/CustomUITransformTool.h"
#include "editor/DesignScene.h"
#include "editor/MyImage.h"
#include "platform/device/DeviceScreen.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>

#include <cstdio>

namespace {

struct Board
{
    DesignScene scene;
    QGraphicsView view { &scene };
    CustomUITransformTool *tool = new CustomUITransformTool;
    QList<BoardElement *> pictures;
};

void build(Board &board)
{
    board.view.setFixedSize(920, 768);
    board.view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    board.view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    board.view.setFrameShape(QFrame::NoFrame);
    board.scene.setSceneRect(0, 0, 920, 768);
    const QStringList files = Bench::boardPictures();
    for (int i = 0; i < 200; ++i) {
        auto *picture = new MyImage;
        picture->setSource(files.at(i % files.size()));
        picture->setSize(QSizeF(64, 64));
        picture->setPos((i * 37) % 850, (i * 53) % 700);
        picture->setRotation(i % 5 == 0 ? 15 * (i % 7) : 0);
        picture->setDepth(i);
        board.scene.addItem(picture);
        board.pictures.append(picture);
    }
    board.tool->setZValue(1e15);
    board.scene.addItem(board.tool);
    board.tool->setBounds(board.scene.sceneRect());
    // Shown and drawn once before anything is measured.
    Bench::showAndDraw(board.view);
}

// Median microseconds of one drag step over `steps` steps.
double measure(Board &board, bool guides, int steps)
{
    BoardElement *dragged = board.pictures.last();
    dragged->setPos(100, 100);
    board.tool->attach(dragged);
    board.tool->show();
    board.tool->setGuidelines(guides ? BoardGuides::build(board.pictures, dragged) : QList<Guideline> {});
    QList<double> times;
    QPointF pointer(130, 130);
    board.tool->startMove(pointer);
    for (int i = 0; i < steps; ++i) {
        pointer += QPointF((i / 200) % 2 ? -1.7 : 1.7, (i / 150) % 2 ? -1.3 : 1.3);
        QElapsedTimer clock;
        clock.start();
        board.tool->dragTo(pointer);
        // The view draws what the step changed, as it does between two moves of a finger.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        times.append(double(clock.nsecsElapsed()) / 1000.0);
    }
    board.tool->finishDrag();
    return Bench::median(times);
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::runHeadless(QUENTARO_BUILD_ASSETS_DIR);
    QApplication application(argc, argv);
    DeviceScreen::setApplicationDpi(240);
    Board board;
    build(board);
    const int steps = 2000;
    // Warm the caches once before measuring.
    measure(board, true, 200);
    const double plain = measure(board, false, steps);
    const double withGuides = measure(board, true, steps);
    const double again = measure(board, false, steps);
    const double without = std::min(plain, again);
    std::printf("guidelines: %lld\n",
        static_cast<long long>(BoardGuides::build(board.pictures, board.pictures.last()).size()));
    std::printf("drag step without guidelines: %8.1f us (median of %d)\n", without, steps);
    std::printf("drag step with guidelines:    %8.1f us (median of %d), %.2f x\n", withGuides, steps,
        withGuides / without);
    std::printf("goal: at most 1.20 x, and well under 1000 us\n");
    return 0;
}
