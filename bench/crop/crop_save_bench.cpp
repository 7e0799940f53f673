// Saving an own symbol in the crop editor, as its save does it: the painted cut of a stroke across
// the whole screen (the blurred mask, the picture under it, the trim, a PNG with alpha) and the
// rectangle cut (a JPEG of quality 85), each written into the storage through the app's file writer
// with its sync. The floor of each is encoding the same pixels and writing them the same way, alone.
// Goals: the painted save at most 1.5 times its floor, the rectangle save at most 1.3 times.
#include "library/imagecrop/CropPaintLayer.h"
#include "library/imagecrop/CropPicture.h"
#include "library/imagecrop/CutOut.h"
#include "library/imagecrop/OwnSymbolFile.h"
#include "platform/storage/FileWriter.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

const QSize screen(1024, 768);

// A photo as a gallery holds one: a sky and a sea in gradients, a sun, and the grain of a camera.
QImage photo()
{
    QImage picture(900, 600, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, 380);
    sky.setColorAt(0, QColor(0x1E, 0x3A, 0x8A));
    sky.setColorAt(0.6, QColor(0xF4, 0x72, 0xB6));
    sky.setColorAt(1, QColor(0xFD, 0xBA, 0x74));
    painter.fillRect(0, 0, 900, 380, sky);
    QLinearGradient sea(0, 380, 0, 600);
    sea.setColorAt(0, QColor(0x0E, 0x74, 0x90));
    sea.setColorAt(1, QColor(0x08, 0x2F, 0x49));
    painter.fillRect(0, 380, 900, 220, sea);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFD, 0xE0, 0x47));
    painter.drawEllipse(QPointF(450, 360), 90, 90);
    painter.end();
    QRandomGenerator grain(7);
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int noise = int(grain.bounded(9)) - 4;
            const QRgb pixel = line[x];
            line[x] = qRgb(qBound(0, qRed(pixel) + noise, 255), qBound(0, qGreen(pixel) + noise, 255),
                qBound(0, qBlue(pixel) + noise, 255));
        }
    }
    return picture;
}

// Times the app's save and its floor in turns, rounds times each, so that both meet the disk in the
// same state; false when a write failed.
bool timed(int rounds, const std::function<bool()> &save, const std::function<bool()> &floor,
    QList<double> &saves, QList<double> &floors)
{
    for (int i = 0; i < rounds; ++i) {
        for (const bool app : { i % 2 == 0, i % 2 != 0 }) {
            QElapsedTimer clock;
            clock.start();
            if (!(app ? save() : floor()))
                return false;
            (app ? saves : floors).append(double(clock.nsecsElapsed()) / 1e6);
        }
    }
    return true;
}

void report(const char *what, const QList<double> &save, const QList<double> &floor, double goal)
{
    const double saved = Bench::median(save);
    const double alone = Bench::median(floor);
    std::printf("%s\n", what);
    std::printf(
        "  the app's save:                  %7.2f ms (median of %lld)\n", saved, qlonglong(save.size()));
    std::printf("  encoding and writing it alone:   %7.2f ms, %.2f x (goal: at most %.2f x)\n", alone,
        saved / alone, goal);
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::runHeadless();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quentaro"));
    // The storage on the disk the app's storage is on, not in memory: the sync is part of the work.
    QTemporaryDir storage(QDir::current().filePath(QStringLiteral("bench-crop-XXXXXX")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(storage.path()));
    // The floor writes a new file each time too, beside the app's own symbols.
    int floorFiles = 0;
    const auto floorFile = [&storage, &floorFiles] {
        QDir().mkpath(storage.filePath(QStringLiteral("quentaro/mysymbols")));
        return storage.filePath(QStringLiteral("quentaro/mysymbols/floor%1").arg(++floorFiles));
    };
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30;

    QWidget screenArea;
    screenArea.resize(screen);
    CropPicture img(&screenArea);
    img.resize(screen);
    img.setPicture(photo());
    CropPaintLayer con(&screenArea);
    con.resize(screen);

    // Painted: one stroke of the starting width from one corner of the screen to the other.
    con.start();
    con.beginStroke(QPointF(0, 0), 35, QColor::fromRgb(0x33CC00), false);
    for (int step = 1; step <= 64; ++step)
        con.extendStroke(QPointF(screen.width() * step / 64.0, screen.height() * step / 64.0));
    con.endStroke();
    QImage paintedPixels = CutOut::paintedCut(img.shown(), con.mask(), con.paintBounds());
    QList<double> painted;
    QList<double> paintedFloor;
    const bool paintedWritten = timed(
        rounds,
        [&] {
            paintedPixels = CutOut::paintedCut(img.shown(), con.mask(), con.paintBounds());
            return OwnSymbolFile::write(
                OwnSymbolFile::encode(paintedPixels, "PNG", -1), QStringLiteral(".png"))
                .has_value();
        },
        [&] { return FileWriter::writeFile(floorFile(), OwnSymbolFile::encode(paintedPixels, "PNG", -1)); },
        painted, paintedFloor);

    // Rectangle: the starting rectangle in the middle of the screen.
    const QRectF cut
        = CutOut::rectangleCut(QRectF(screen.width() / 2 - 80, screen.height() / 2 - 80, 160, 160));
    QImage framedPixels = CutOut::crops(cut.x(), cut.y(), int(cut.width()), int(cut.height()), img.shown());
    QList<double> framed;
    QList<double> framedFloor;
    const bool framedWritten = timed(
        rounds,
        [&] {
            framedPixels = CutOut::crops(cut.x(), cut.y(), int(cut.width()), int(cut.height()), img.shown());
            return OwnSymbolFile::write(
                OwnSymbolFile::encode(framedPixels, "JPEG", 85), QStringLiteral(".jpg"))
                .has_value();
        },
        [&] { return FileWriter::writeFile(floorFile(), OwnSymbolFile::encode(framedPixels, "JPEG", 85)); },
        framed, framedFloor);
    if (!paintedWritten || !framedWritten) {
        std::fprintf(stderr, "a save failed\n");
        return 1;
    }
    std::printf("painted cut: %d x %d pixels; rectangle cut: %d x %d\n", paintedPixels.width(),
        paintedPixels.height(), framedPixels.width(), framedPixels.height());
    report("painted cut, a stroke across the whole screen:", painted, paintedFloor, 1.5);
    report("rectangle cut:", framed, framedFloor, 1.3);
    return 0;
}
