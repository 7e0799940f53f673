// Saving a 1024 x 768 board of 30 elements, ten of them with a glow, as the editor's save does it:
// the design area drawn into the board picture, the picture encoded as a JPEG of quality 85 (in
// bands on several threads) and written with its sync into the storage, and its copy for the
// desktop's Pictures folder written the same way beside it, until both files are on the disk.
// Against encoding the same picture alone on one thread, as Qt's own writer does. Goal: the whole
// save at most 1.5 times that encoding.
#include "EditorBench.h"
#include "editor/BoardPicture.h"
#include "editor/DesignScene.h"
#include "editor/MyImage.h"
#include "editor/MyTextAreaMXML.h"
#include "platform/device/DeviceScreen.h"
#include "platform/device/DeviceServices.h"
#include "platform/pictures/FilterEffect.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cstdio>

namespace {

QByteArray encode(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 85);
    return bytes;
}

double msSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::runHeadless(QUENTARO_BUILD_ASSETS_DIR);
    // The storage and the Pictures folder are folders of their own on the disk the user's are on.
    QTemporaryDir home(QDir::homePath() + QStringLiteral("/.quentaro-bench-XXXXXX"));
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quentaro"));
    DeviceScreen::setApplicationDpi(240);

    DesignScene scene;
    scene.setSceneRect(0, 0, 1024, 768);
    scene.setBackgroundPicture(
        QImage(QString::fromLocal8Bit(qgetenv("QUENTARO_ASSETS")) + QStringLiteral("/en/bg/3.jpg")));
    const QStringList files = Bench::boardPictures();
    for (int i = 0; i < 30; ++i) {
        BoardElement *element = nullptr;
        if (i % 3 == 2) {
            auto *text = new MyTextAreaMXML;
            text->setTextStyle(TextStyle {
                QStringLiteral("Times"), QStringLiteral("bold"), QStringLiteral("italic"), 28, 0x1E293B });
            text->setWidth(300);
            text->setText(QStringLiteral("I grow a little every day"));
            element = text;
        } else {
            auto *picture = new MyImage;
            picture->setSource(files.at(i % files.size()));
            picture->setSize(QSizeF(140, 140));
            element = picture;
        }
        element->setPos((i * 97) % 880, (i * 61) % 640);
        element->setRotation(i % 4 == 0 ? 12 : 0);
        element->setDepth(i);
        if (i % 3 == 0)
            element->setGraphicsEffect(new FilterEffect(FilterEffect::glow(10, QColor(0xF5, 0x9E, 0x0B))));
        scene.addItem(element);
    }
    // The board has been on the screen before it is saved.
    QGraphicsView view(&scene);
    view.setFixedSize(1024, 768);
    Bench::showAndDraw(view);

    DeviceServices device;
    if (!device.canAddToGallery()) {
        std::fprintf(stderr, "no Pictures folder to save into\n");
        return 1;
    }
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30;
    QList<double> saves;
    QList<double> drawings;
    QList<double> encodedAt;
    QList<double> boardFiles;
    QList<double> qtEncodings;
    QList<double> appEncodings;
    QImage picture;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        picture = BoardPicture::render(scene, 1024, 768);
        drawings.append(msSince(clock));
        const QByteArray file = BoardPicture::encode(picture);
        encodedAt.append(msSince(clock));
        const std::optional<QVariantMap> saved = BoardPicture::save(picture, file, &device);
        boardFiles.append(msSince(clock));
        if (!saved)
            return 1;
        QThreadPool::globalInstance()->waitForDone();
        saves.append(msSince(clock));

        clock.restart();
        const QByteArray alone = encode(picture);
        qtEncodings.append(msSince(clock));
        clock.restart();
        const QByteArray inBands = BoardPicture::encode(picture);
        appEncodings.append(msSince(clock));
        if (alone.isEmpty() || inBands.isEmpty())
            return 1;
    }
    const double save = Bench::median(saves);
    const double encoding = Bench::median(qtEncodings);
    std::printf("picture: %d x %d, %d rounds, medians\n", picture.width(), picture.height(), rounds);
    std::printf("the board drawn:                          %7.2f ms\n", Bench::median(drawings));
    std::printf("and encoded in bands:                     %7.2f ms\n", Bench::median(encodedAt));
    std::printf("and its file written with its sync:       %7.2f ms\n", Bench::median(boardFiles));
    std::printf("and the Pictures copy on the disk too:    %7.2f ms (the whole save)\n", save);
    std::printf(
        "encoding the picture alone, on one thread: %6.2f ms, the save %.2f x\n", encoding, save / encoding);
    std::printf("the app's encoding in bands alone:        %7.2f ms\n", Bench::median(appEncodings));
    std::printf(
        "goal: at most 1.50 x the encoding on one thread: %s\n", save <= 1.5 * encoding ? "met" : "NOT met");
    return 0;
}
