// Measures the redraw of a board while a picture element is dragged: a 200 x 200 picture moved by
// one pixel per frame over a 1024 x 768 board, the whole board drawn into a picture each frame, with
// a glow on the element and without one. The goal: the glow costs at most 1.5 times the plain
// redraw. A third run changes the glow every frame, so it is blurred every frame, to show what the
// effect's cache saves.
#include "platform/pictures/FilterEffect.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QRadialGradient>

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

// A round picture with a transparent surround, as a cut-out symbol is.
QPixmap symbol()
{
    QPixmap pixmap(200, 200);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient fill(QPointF(80, 80), 110);
    fill.setColorAt(0, QColor(0xFD, 0xE6, 0x8A));
    fill.setColorAt(1, QColor(0xF5, 0x9E, 0x0B));
    painter.setBrush(fill);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(10, 10, 180, 180));
    return pixmap;
}

// Microseconds per frame of one round of dragging.
double round(Mode mode)
{
    QGraphicsScene scene(0, 0, boardWidth, boardHeight);
    scene.setBackgroundBrush(QColor(0xF1, 0xF5, 0xF9));
    QGraphicsPixmapItem *item = scene.addPixmap(symbol());
    item->setPos(100, 200);
    FilterEffect *effect = nullptr;
    if (mode != Mode::Plain) {
        effect = new FilterEffect(FilterEffect::glow(10, QColor(0xFB, 0x71, 0x85)));
        item->setGraphicsEffect(effect);
    }
    QImage board(boardWidth, boardHeight, QImage::Format_ARGB32_Premultiplied);
    const auto draw = [&] {
        // What the scene does before it repaints: hand the item's changes to its effect.
        QCoreApplication::processEvents();
        QPainter painter(&board);
        scene.render(&painter, QRectF(board.rect()), scene.sceneRect());
    };
    draw();

    QElapsedTimer clock;
    clock.start();
    for (int frame = 1; frame <= framesPerRound; ++frame) {
        item->setPos(100 + frame, 200);
        if (mode == Mode::GlowChangedEveryFrame)
            effect->setParameters(FilterEffect::glow(10 + (frame % 2) * 0.01, QColor(0xFB, 0x71, 0x85)));
        draw();
    }
    return double(clock.nsecsElapsed()) / 1e3 / framesPerRound;
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::runHeadless();
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 15;

    QList<double> plain;
    QList<double> glow;
    QList<double> changing;
    for (int i = 0; i < rounds; ++i) {
        plain.append(round(Mode::Plain));
        glow.append(round(Mode::Glow));
        changing.append(round(Mode::GlowChangedEveryFrame));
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
