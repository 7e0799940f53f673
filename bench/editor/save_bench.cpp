// Saving a 1024 x 768 board of 30 elements, ten of them with a glow: drawing the design area into a
// picture and encoding it as a JPEG of quality 85, against encoding the same picture alone. Goal: the
// whole save at most 1.5 times the encoding.
#include "EditorBench.h"
#include "editor/BoardPicture.h"
#include "editor/DesignScene.h"
#include "editor/MyImage.h"
#include "editor/MyTextAreaMXML.h"
#include "platform/device/DeviceScreen.h"
#include "platform/pictures/FilterEffect.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QGraphicsView>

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

} // namespace

int main(int argc, char *argv[])
{
    Bench::runHeadless(QUENTARO_BUILD_ASSETS_DIR);
    QApplication application(argc, argv);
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

    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30;
    QList<double> saves;
    QList<double> encodings;
    QImage picture;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        picture = BoardPicture::render(scene, 1024, 768);
        const QByteArray board = encode(picture);
        saves.append(double(clock.nsecsElapsed()) / 1e6);
        clock.restart();
        const QByteArray alone = encode(picture);
        encodings.append(double(clock.nsecsElapsed()) / 1e6);
        if (board.isEmpty() || alone.isEmpty())
            return 1;
    }
    std::printf("picture: %d x %d\n", picture.width(), picture.height());
    const double save = Bench::median(saves);
    const double encoding = Bench::median(encodings);
    std::printf("drawing and encoding the board: %7.2f ms (median of %d)\n", save, rounds);
    std::printf(
        "encoding the picture alone:     %7.2f ms (median of %d), %.2f x\n", encoding, rounds, save / encoding);
    std::printf("goal: at most 1.50 x\n");
    return 0;
}
