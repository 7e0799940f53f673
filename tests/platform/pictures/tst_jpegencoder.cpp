/*
 * Compares JpegEncoder with Qt's own JPEG writer, which supplies the expected result through
 * savedByQt(). On one thread the two files must be equal byte for byte. On several threads the
 * file is coded in bands and its bytes differ, so only the decoded pixels are compared. A picture
 * that cannot be encoded must give an empty array either way.
 */
#include "platform/pictures/JpegEncoder.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray savedByQt(const QImage &picture, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", quality);
    return bytes;
}

// Gradients, text and noise, with a see-through corner: what a board picture holds.
QImage board(const QSize &size, QImage::Format format)
{
    QImage picture(size, format);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QLinearGradient fill(0, 0, size.width(), size.height());
    fill.setColorAt(0, QColor(0x14, 0xB8, 0xA6));
    fill.setColorAt(1, QColor(0xF5, 0x9E, 0x0B, 200));
    // Starts a quarter of the width in, so the left part keeps its see-through ground except where
    // ellipse, text and noise cross it. What runs over the right edge is clipped.
    painter.fillRect(QRect(QPoint(size.width() / 4, 0), size), fill);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawEllipse(QRect(QPoint(0, 0), size).adjusted(4, 4, -4, -4));
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, u"I grow a little every day"_s);
    // The painter has to let go of the picture before setPixelColor() writes to it directly.
    painter.end();
    // A fixed seed gives the same noise in each run, so a failing row can be repeated.
    QRandomGenerator random(7);
    // At most one pixel in twenty is changed. For the picture of a single pixel the division gives
    // 0 and no noise is added.
    for (int i = 0; i < size.width() * size.height() / 20; ++i)
        picture.setPixelColor(int(random.bounded(size.width())), int(random.bounded(size.height())),
            QColor::fromRgb(random.generate()));
    return picture;
}

} // namespace

class TestJpegEncoder final : public QObject
{
    Q_OBJECT

private slots:
    // On one thread the file is the one Qt's own writer makes, byte for byte.
    void onOneThreadTheFileIsTheOneQtWrites_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("quality");
        QTest::newRow("board, premultiplied")
            << QSize(1023, 768) << int(QImage::Format_ARGB32_Premultiplied) << 85;
        QTest::newRow("not premultiplied") << QSize(200, 150) << int(QImage::Format_ARGB32) << 85;
        QTest::newRow("without alpha") << QSize(200, 150) << int(QImage::Format_RGB32) << 85;
        // Neither 37 nor 29 is a multiple of 8, so the blocks at the right and lower edges are
        // only partly filled by the picture.
        QTest::newRow("odd size") << QSize(37, 29) << int(QImage::Format_ARGB32_Premultiplied) << 85;
        QTest::newRow("one pixel") << QSize(1, 1) << int(QImage::Format_ARGB32_Premultiplied) << 85;
        QTest::newRow("quality 90") << QSize(300, 200) << int(QImage::Format_ARGB32_Premultiplied) << 90;
    }
    void onOneThreadTheFileIsTheOneQtWrites()
    {
        QFETCH(QSize, size);
        QFETCH(int, format);
        QFETCH(int, quality);
        const QImage picture = board(size, QImage::Format(format));
        const QByteArray expected = savedByQt(picture, quality);
        // Two empty arrays would compare as equal, so a failed save() must not get past here.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(JpegEncoder::encode(picture, quality), expected);
    }

    // In bands on several threads, the file restarts its coding at each band and decodes to the
    // very pixels of Qt's file.
    void inBandsTheFileDecodesAsQtsFile_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("threads");
        QTest::newRow("board, four bands") << QSize(1023, 768) << 4;
        QTest::newRow("board, two bands") << QSize(1023, 768) << 2;
        QTest::newRow("a last band shorter than the others") << QSize(640, 500) << 3;
        // 77 rows are four units of 16 and 13 rows more, so the last unit has to be filled up.
        QTest::newRow("height not a whole number of units") << QSize(301, 77) << 4;
        // 40 rows give three bands at most, of 16, 16 and 8 rows, so some of the eight threads
        // have nothing to do.
        QTest::newRow("more threads than bands of 16 rows") << QSize(50, 40) << 8;
        // JPEG numbers its restart markers from 0 to 7 and then begins at 0 again. 320 rows hold
        // 20 units of 16, enough for the numbers to wrap.
        QTest::newRow("more bands than restart numbers") << QSize(120, 320) << 12;
    }
    void inBandsTheFileDecodesAsQtsFile()
    {
        QFETCH(QSize, size);
        QFETCH(int, threads);
        const QImage picture = board(size, QImage::Format_ARGB32_Premultiplied);
        const QByteArray file = JpegEncoder::encode(picture, 85, threads);
        // The markers FF D8 and FF D9 open and close a JPEG file; joining the bands must leave
        // both in place.
        QVERIFY(file.startsWith("\xFF\xD8") && file.endsWith("\xFF\xD9"));
        QVERIFY(file.contains("\xFF\xDD\x00\x04"));
        // JPEG loses detail, so the decoded pixels cannot be held against the painted picture, but
        // they can against Qt's file, which loses the same.
        const QImage decoded = QImage::fromData(file, "JPEG");
        QCOMPARE(decoded.size(), size);
        QVERIFY(decoded == QImage::fromData(savedByQt(picture, 85), "JPEG"));
    }

    void aPictureItCannotEncodeGivesNoFile_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::newRow("null") << QImage();
        // Not null, but of a format the encoder refuses. The pixels are never set, as the format
        // alone decides.
        QTest::newRow("another pixel format") << QImage(20, 20, QImage::Format_RGB16);
    }
    void aPictureItCannotEncodeGivesNoFile()
    {
        QFETCH(QImage, picture);
        QVERIFY(JpegEncoder::encode(picture, 85).isEmpty());
        // The way through several threads has to refuse the picture as well.
        QVERIFY(JpegEncoder::encode(picture, 85, 4).isEmpty());
    }
};

QTEST_MAIN(TestJpegEncoder)
#include "tst_jpegencoder.moc"
