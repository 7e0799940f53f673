/*
 * Checks how ImageButton sizes its picture and itself, shows presses and the disabled state, and
 * reports changes. init() sets a dpi of 240 and makes an empty white window, in which all but one
 * of the tests place a button on the stack; the button is gone before cleanup() deletes the
 * window. Tests that need visible parts or pixels show the window first and wait until it is
 * exposed. Pictures come from the app's icons or, where the exact shape matters, from pictureOf().
 */
#include "platform/device/DeviceScreen.h"
#include "platform/pictures/BitmapImage.h"
#include "support/TestSupport.h"
#include "widgets/ImageButton.h"
#include "widgets/ImageButtonSkin.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// One opaque colour throughout, so only the size of the picture can influence a test.
QImage pictureOf(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(QColor(0x14, 0xB8, 0xA6));
    return picture;
}

} // namespace

class TestImageButton final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The dpi is shared by the whole process and one test changes it, so it is set again
        // before each test.
        DeviceScreen::setApplicationDpi(240);
        m_window = std::make_unique<QWidget>();
        m_window->resize(400, 300);
        m_window->setStyleSheet(u"background: white;"_s);
    }
    void cleanup() { m_window.reset(); }

    // The expected widths are a third of the dpi, rounded, and half of it for audio buttons: 320 /
    // 3 = 106.7 gives 107, and 320 / 2 gives 160.
    void thePictureIsSizedByTheDpiClass_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("audio");
        QTest::addColumn<int>("width");
        QTest::newRow("160") << 160 << false << 53;
        QTest::newRow("160 audio") << 160 << true << 80;
        QTest::newRow("240") << 240 << false << 80;
        QTest::newRow("240 audio") << 240 << true << 120;
        QTest::newRow("320") << 320 << false << 107;
        QTest::newRow("320 audio") << 320 << true << 160;
    }
    void thePictureIsSizedByTheDpiClass()
    {
        QFETCH(int, dpi);
        QFETCH(bool, audio);
        QFETCH(int, width);
        DeviceScreen::setApplicationDpi(dpi);
        ImageButton button(m_window.get());
        button.setAudio(audio);
        button.setSource(u"icons/play_sound.png"_s);
        QCOMPARE(ImageButton::pictureWidth(dpi, audio), width);
        QCOMPARE(button.sizeHint(), QSize(width, width));
        // Makes the button 40 pixels wider than its hint. The check of the display's width below
        // then proves that the picture keeps its own size and isn't stretched with the button.
        button.resize(button.sizeHint() + QSize(40, 0));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCOMPARE(button.imageDisplay()->width(), width);
        QCOMPARE(button.imageDisplay()->scaleMode(), BitmapImage::ScaleMode::Letterbox);
        QVERIFY(button.imageDisplay()->isLoaded());
    }

    // A side of 2 stands for one still to be worked out: it becomes 2 plus the other side scaled
    // by the picture's shape. For a picture of 100 x 50, a height of 40 gives 2 + 80 = 82, and a
    // width of 60 gives 2 + 30 = 32. A height of 0 leaves nothing to scale from, and 50 x 40 stays
    // although its shape differs from the picture's.
    void aButtonTakesItsPicturesShape_data()
    {
        QTest::addColumn<QSize>("button");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("width from the height") << QSize(2, 40) << QSize(100, 50) << QSize(82, 40);
        QTest::newRow("halves round up") << QSize(2, 25) << QSize(100, 50) << QSize(52, 25);
        QTest::newRow("height from the width") << QSize(60, 2) << QSize(100, 50) << QSize(60, 32);
        QTest::newRow("no height keeps the size") << QSize(2, 0) << QSize(100, 50) << QSize(2, 0);
        QTest::newRow("a set size stays") << QSize(50, 40) << QSize(100, 50) << QSize(50, 40);
    }
    void aButtonTakesItsPicturesShape()
    {
        QFETCH(QSize, button);
        QFETCH(QSize, picture);
        QFETCH(QSize, expected);
        ImageButton imageButton(m_window.get());
        // Set before the picture, because it is the arrival of the picture that works out the
        // missing side. setFixedSize() binds both size limits, so the button has to move them
        // itself to reach the expected size.
        imageButton.setFixedSize(button);
        imageButton.setSource(pictureOf(picture.width(), picture.height()));
        QCOMPARE(imageButton.size(), expected);
    }

    void pressingFramesTheButtonInRed()
    {
        ImageButton button(m_window.get());
        button.setSource(pictureOf(100, 100));
        button.setGeometry(20, 20, 100, 100);
        m_window->show();
        // isVisible() is true only when the parents are shown as well, so the checks of the frame
        // would mean nothing before this.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QWidget *frame = button.skin()->border();
        QCOMPARE(button.skinState(), u"up"_s);
        QVERIFY(!frame->isVisible());

        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(button.skinState(), u"down"_s);
        QVERIFY(frame->isVisible());
        // The middle of the top edge: on the frame, and clear of the corners.
        const QColor edge = button.grab().toImage().pixelColor(50, 0);
        QCOMPARE(edge, QColor(0xFF, 0x00, 0x00));
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(50, 50));
        QVERIFY(!frame->isVisible());

        // Sliding off while pressed takes the frame away as well.
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(50, 50));
        QVERIFY(frame->isVisible());
        // The point is relative to the button and far outside its 100 x 100 pixels. The mouse
        // button is still held, so the frame must vanish without a release.
        QTest::mouseMove(&button, QPoint(250, 250));
        QVERIFY(!frame->isVisible());
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(250, 250));
    }

    void aDisabledButtonTakesNoTaps()
    {
        ImageButton button(m_window.get());
        button.setSource(pictureOf(100, 100));
        button.setGeometry(0, 0, 100, 100);
        m_window->show();
        QSignalSpy clicks(&button, &ImageButton::clicked);
        button.setEnabled(false);
        QCOMPARE(button.skinState(), u"disabled"_s);
        // The disabled look is an effect laid on the picture; it must be gone again once the
        // button is enabled.
        QVERIFY(button.imageDisplay()->graphicsEffect());
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(clicks.count(), 0);
        button.setEnabled(true);
        QVERIFY(!button.imageDisplay()->graphicsEffect());
        // The same click as before now counts, which shows that the first one was refused for the
        // disabled state and not because it missed.
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(clicks.count(), 1);
    }

    void cornerRadiusSendsANoticeOnlyOnAChange()
    {
        ImageButton button;
        QSignalSpy changes(&button, &ImageButton::propertyChange);
        button.setCornerRadius(8);
        // 8 is already the radius of a new button, so setting it changes nothing and sends
        // nothing.
        QCOMPARE(changes.count(), 0);
        button.setCornerRadius(12);
        QCOMPARE(changes.count(), 1);
        // The notice carries the property's name, the old value and the new one, in this order.
        QCOMPARE(changes.first().at(0).toString(), u"cornerRadius"_s);
        QCOMPARE(changes.first().at(1).toDouble(), 8.0);
        QCOMPARE(changes.first().at(2).toDouble(), 12.0);
    }

    void aSwappedPictureStaysUntilTheSourceChanges()
    {
        ImageButton button(m_window.get());
        button.setSource(u"icons/play_sound.png"_s);
        // Swaps the shown picture behind the button's back; the button's own source stays
        // play_sound.png.
        button.imageDisplay()->setSource(u"icons/stop_sound.png"_s);
        button.resize(100, 100);
        QCOMPARE(button.imageDisplay()->source(), u"icons/stop_sound.png"_s);
        // The same path the button already holds. A setter that returned early on an equal value
        // would leave stop_sound.png on show.
        button.setSource(u"icons/play_sound.png"_s);
        QCOMPARE(button.imageDisplay()->source(), u"icons/play_sound.png"_s);
    }

private:
    std::unique_ptr<QWidget> m_window;
};

QTEST_MAIN(TestImageButton)
#include "tst_imagebutton.moc"
