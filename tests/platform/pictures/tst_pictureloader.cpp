/*
 * Follows a picture from its address to its pixels: PictureLoader decodes, BitmapImage takes a
 * source and reports ready or ioError, and two caches keep whole and scaled pictures. A local
 * picture that loads is reported before setSource() returns, while a web picture arrives later
 * through the event loop, so the tests either count signals at once or wait for them. One fake
 * server serves the shared web pictures, and each test row has its own temporary storage for
 * files. Much of the checking is about refusals, after which a BitmapImage must hold no picture.
 */
#include "platform/network/HttpClient.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/pictures/PictureCache.h"
#include "platform/pictures/PictureLoader.h"
#include "platform/pictures/ScaledPictureCache.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <cmath>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray pngOf(const QSize &size, const QColor &colour)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // PNG keeps colours exactly, so a test can compare the decoded colour without a tolerance.
    picture.save(&buffer, "PNG");
    return bytes;
}

// Makes the folders on the way first, since QFile does not create them. Returns false if the file
// cannot be opened or takes fewer bytes than given.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray encoded(const QImage &picture, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // At a quality of 60 JPEG may shift a colour slightly, which the check on the decoded pixel
    // allows for.
    picture.save(&buffer, format, 60);
    return bytes;
}

// A PNG whose header claims a size its few bytes of data never fill.
QByteArray pngClaiming(const QSize &size)
{
    // The checksum that ends each PNG chunk. With a wrong one a decoder may reject the header for
    // that alone, and its claimed size would never be put to the test.
    const auto crc32 = [](const QByteArray &bytes) {
        // The PNG standard starts the CRC with all bits set and inverts it at the end; both are
        // needed for the value to match.
        quint32 crc = 0xFFFFFFFF;
        for (const char byte : bytes) {
            crc ^= quint8(byte);
            // 0 - (crc & 1) is all ones when the lowest bit is set and 0 otherwise, so the
            // polynomial is mixed in only for a set bit, without a branch.
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
        return ~crc;
    };
    // PNG stores its numbers with the highest byte first, so 30 becomes 00 00 00 1E.
    const auto bigEndian = [](quint32 value) {
        QByteArray bytes(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[i] = char(value >> (24 - 8 * i));
        return bytes;
    };
    // Builds length, type, data and checksum in that order. The length counts the data alone, but
    // the checksum covers type and data, which is why these two are joined first.
    const auto chunk = [&](const QByteArray &type, const QByteArray &data) {
        QByteArray typed = type;
        typed.append(data);
        QByteArray bytes = bigEndian(quint32(data.size()));
        bytes.append(typed);
        bytes.append(bigEndian(crc32(typed)));
        return bytes;
    };
    QByteArray header = bigEndian(quint32(size.width()));
    header.append(bigEndian(quint32(size.height())));
    // Bit depth 8 and colour type 6, which is RGBA, followed by zeros for compression, filter and
    // interlacing. The count of 5 is needed because the text holds zero bytes, at which it would
    // otherwise end.
    header.append(QByteArray("\x08\x06\x00\x00\x00", 5));
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png.append(chunk("IHDR", header));
    // Sixteen zero bytes are no valid compressed data, so the claimed size is all that a decoder
    // gets from this file.
    png.append(chunk("IDAT", QByteArray(16, '\0')));
    png.append(chunk("IEND", {}));
    return png;
}

} // namespace

class TestPictureLoader final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(u"quentaro"_s);
        QVERIFY(m_server.listen());
        m_server.reply("GET", "/boards/red.png",
            FakeHttpResponse { 200, "image/png", pngOf({ 30, 20 }, Qt::red), false });
        m_server.reply("GET", "/broken.png", FakeHttpResponse { 200, "image/png", "not a picture", false });
    }
    void init()
    {
        m_storage = std::make_unique<TestSupport::TemporaryStorage>();
        m_server.requests.clear();
    }
    void cleanup() { m_storage.reset(); }

    void localSourcesOfEveryKind_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QSize>("size");
        QTest::newRow("install path") << u"icons/_114.png"_s << QSize(114, 114);
        QTest::newRow("install path with slash") << u"/icons/_114.png"_s << QSize(114, 114);
        QTest::newRow("storage url") << StorageUrl::fromRelativePath(u"mysymbols/mytest.png"_s)
                                     << QSize(12, 7);
        // The test replaces this word with the file's address, which cannot be known here: Qt Test
        // calls the data function before init() creates the storage of the row.
        QTest::newRow("file url") << u"FILE"_s << QSize(12, 7);
    }
    void localSourcesOfEveryKind()
    {
        QFETCH(QString, source);
        QFETCH(QSize, size);
        const QString ownFile = Storage::storageDir() + u"/mysymbols/mytest.png"_s;
        QDir().mkpath(Storage::storageDir() + u"/mysymbols"_s);
        QFile file(ownFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pngOf({ 12, 7 }, Qt::blue));
        file.close();
        if (source == u"FILE")
            source = QUrl::fromLocalFile(ownFile).toString();

        BitmapImage image;
        QSignalSpy ready(&image, &BitmapImage::ready);
        image.setSource(source);
        // There is no waiting here: a local picture has to be ready by the time setSource()
        // returns.
        QCOMPARE(ready.count(), 1);
        QCOMPARE(QSize(image.sourceWidth(), image.sourceHeight()), size);
    }

    // The app's icons are decoded once for the whole run and shared; other pictures are read anew.
    void theIconsAreDecodedOnce()
    {
        const QImage first = PictureLoader::shared().loadLocal(u"icons/help.png"_s);
        QVERIFY(!first.isNull());
        // Two QImages have the same cacheKey() only while they share their pixels, so equal keys
        // mean the second call decoded nothing. For the background below, differing keys show that
        // it was read again.
        QCOMPARE(PictureLoader::shared().loadLocal(u"icons/help.png"_s).cacheKey(), first.cacheKey());
        QCOMPARE(PictureLoader::shared().loadLocal(u"/icons/help.png"_s).size(), first.size());
        const QImage background = PictureLoader::shared().loadLocal(u"en/bg/1.jpg"_s);
        QVERIFY(!background.isNull());
        QVERIFY(PictureLoader::shared().loadLocal(u"en/bg/1.jpg"_s).cacheKey() != background.cacheKey());
    }

    // A file's name names its decoder, but a file whose content is of another kind still decodes.
    void theContentDecidesWhenTheNameIsWrong_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("PNG named .png") << u"right.png"_s << QByteArray("PNG");
        QTest::newRow("JPEG named .png") << u"jpeg.png"_s << QByteArray("JPEG");
        QTest::newRow("PNG named .jpg") << u"png.jpg"_s << QByteArray("PNG");
        QTest::newRow("PNG named .JPEG") << u"png.JPEG"_s << QByteArray("PNG");
        QTest::newRow("PNG without a suffix") << u"nosuffix"_s << QByteArray("PNG");
    }
    void theContentDecidesWhenTheNameIsWrong()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QImage written(16, 9, QImage::Format_RGB32);
        written.fill(Qt::red);
        const QString file = Storage::storageDir() + u'/' + name;
        // The format is given outright, because save() would otherwise choose it by the suffix and
        // the content would match the name.
        QVERIFY(written.save(file, format.constData()));
        const QImage read = PictureLoader::decodeFile(file);
        QCOMPARE(read.size(), QSize(16, 9));
        // The rows written as JPEG may come back with a slightly different red, so a small
        // distance is allowed.
        QVERIFY(qAbs(read.pixelColor(8, 4).red() - 255) < 8);
        QCOMPARE(
            PictureLoader::shared().loadLocal(QUrl::fromLocalFile(file).toString()).size(), QSize(16, 9));
    }

    void aWebPictureLoadsOnceForAllWhoShareTheCache()
    {
        PictureCache cache;
        const QString address = m_server.baseUrl() + u"/boards/red.png"_s;
        BitmapImage first;
        BitmapImage second;
        first.setCache(&cache);
        second.setCache(&cache);
        QSignalSpy firstReady(&first, &BitmapImage::ready);
        QSignalSpy secondReady(&second, &BitmapImage::ready);
        first.setSource(address);
        // The event loop has not run since the first call, so nothing is in the cache yet. The
        // second image has to join the load under way instead of sending a request of its own.
        second.setSource(address);
        QVERIFY(firstReady.wait());
        // Both images may be told in the same turn of the event loop. Polling the count also finds
        // a signal already sent, for which wait() would wait in vain.
        QTRY_COMPARE(secondReady.count(), 1);
        QCOMPARE(first.sourceWidth(), 30);
        QCOMPARE(second.sourceHeight(), 20);
        QCOMPARE(first.picture().pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(m_server.requests.size(), 1);

        BitmapImage third;
        third.setCache(&cache);
        QSignalSpy thirdReady(&third, &BitmapImage::ready);
        third.setSource(address);
        // The picture is in the cache by now, so a web address too is ready at once, and the
        // server sees no further request.
        QCOMPARE(thirdReady.count(), 1);
        QCOMPARE(m_server.requests.size(), 1);
    }

    void failuresShowNothing_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("missing file") << u"en/bg/999.jpg"_s;
        // An install path that climbs out of its folder has to be refused, whether or not the file
        // exists on this machine.
        QTest::newRow("leaves the install folder") << u"../../etc/passwd"_s;
        QTest::newRow("not found on the server") << u"WEB/missing.png"_s;
        QTest::newRow("not a picture") << u"WEB/broken.png"_s;
        QTest::newRow("no server") << u"http://127.0.0.1:9/x.png"_s;
    }
    void failuresShowNothing()
    {
        QFETCH(QString, source);
        source.replace(u"WEB"_s, m_server.baseUrl());
        BitmapImage image;
        // Gives the image something to show first, so the checks below prove that a failure also
        // takes away the earlier picture.
        image.setPicture(QImage(4, 4, QImage::Format_RGB32));
        QSignalSpy failed(&image, &BitmapImage::ioError);
        image.setSource(source);
        // A failure may already have been reported within setSource(), and wait() notices only
        // signals still to come. So the count is looked at first.
        QVERIFY(failed.count() == 1 || failed.wait());
        QVERIFY(!image.isLoaded());
        QCOMPARE(image.sourceWidth(), 0);
    }

    // Only pictures of the kinds the app takes are decoded, judged by their content: an SVG drawing,
    // whatever its name, would draw a picture file of this device into itself (and from there into a
    // board that may be published).
    void aDrawingThatNamesAFileOfTheDeviceLoadsNothing_data()
    {
        QTest::addColumn<bool>("fromTheWeb");
        QTest::newRow("from the web") << true;
        QTest::newRow("an own picture") << false;
    }
    void aDrawingThatNamesAFileOfTheDeviceLoadsNothing()
    {
        QFETCH(bool, fromTheWeb);
        const QString secret = Storage::storageDir() + u"/boards/secret.png"_s;
        // The file named by the drawing exists and decodes, so an empty result cannot come from a
        // missing picture.
        QVERIFY(writeFile(secret, pngOf({ 40, 40 }, Qt::red)));
        const QByteArray drawing = "<svg xmlns='http://www.w3.org/2000/svg' "
                                   "xmlns:xlink='http://www.w3.org/1999/xlink' width='40' height='40'>"
                                   "<image width='40' height='40' xlink:href='"
            + secret.toUtf8() + "'/></svg>";
        QString source;
        if (fromTheWeb) {
            // Both the address and the content type say PNG, so only the bytes themselves show
            // that this is a drawing.
            m_server.reply("GET", "/drawing.png", FakeHttpResponse { 200, "image/png", drawing, false });
            source = m_server.baseUrl() + u"/drawing.png"_s;
        } else {
            QVERIFY(writeFile(Storage::storageDir() + u"/mysymbols/mydrawing.png"_s, drawing));
            source = StorageUrl::fromRelativePath(u"mysymbols/mydrawing.png"_s);
        }

        BitmapImage image;
        QSignalSpy failed(&image, &BitmapImage::ioError);
        image.setSource(source);
        QVERIFY(failed.count() == 1 || failed.wait());
        QVERIFY(!image.isLoaded());
        QVERIFY(image.picture().isNull());
    }

    // A picture reply past its bound loads nothing, and is read no further than the bound.
    void aPictureReplyPastItsBoundLoadsNothing_data()
    {
        using Delivery = FakeHttpResponse::Delivery;
        QTest::addColumn<int>("delivery");
        QTest::addColumn<qint64>("claimedLength");
        QTest::addColumn<QByteArray>("body");
        const QByteArray picture = pngOf({ 30, 20 }, Qt::red);
        // A picture that decodes, followed by padding that takes the reply past the bound.
        const QByteArray padded = picture + QByteArray(HttpClient::PICTURE_REPLY.maxBytes, '\0');
        // The body of each row begins with a picture that decodes by itself, so a failure comes
        // from the bound and not from bad data.
        QTest::newRow("endless") << int(Delivery::Endless) << qint64(-1) << picture;
        QTest::newRow("a huge length") << int(Delivery::Endless) << (qint64(10) << 30) << picture;
        QTest::newRow("past the bound") << int(Delivery::Whole) << qint64(-1) << padded;
        QTest::newRow("no length, past the bound") << int(Delivery::WithoutLength) << qint64(-1) << padded;
    }
    void aPictureReplyPastItsBoundLoadsNothing()
    {
        QFETCH(int, delivery);
        QFETCH(qint64, claimedLength);
        QFETCH(QByteArray, body);
        FakeHttpServer server;
        QVERIFY(server.listen());
        FakeHttpResponse answer { 200, "image/png", body, false };
        answer.delivery = FakeHttpResponse::Delivery(delivery);
        answer.claimedLength = claimedLength;
        // The route "/" answers the longer path requested below as well.
        server.reply("GET", "/", answer);

        BitmapImage image;
        QSignalSpy failed(&image, &BitmapImage::ioError);
        image.setSource(server.baseUrl() + u"/today.png"_s);
        // Looks for the signal with a time limit of its own: the endless rows would never finish
        // if the client did not break off.
        QVERIFY(failed.wait(10000));
        QVERIFY(!image.isLoaded());
        // The server may have handed over bytes that the client never read, as they sat in network
        // buffers when it stopped. Hence the limit of twice the bound.
        QVERIFY2(server.bytesSent() < 2 * HttpClient::PICTURE_REPLY.maxBytes,
            qPrintable(QString::number(server.bytesSent())));
    }

    void onlyWebAndFileAddressesArePictureAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("picture");
        QTest::newRow("http") << u"http://example.com/a.jpg"_s << true;
        // The scheme counts without regard to capitals.
        QTest::newRow("https in capitals") << u"HTTPS://example.com/a.jpg"_s << true;
        QTest::newRow("file url") << u"file:///home/someone/Pictures/a.jpg"_s << true;
        QTest::newRow("another scheme") << u"ftp://example.com/a.jpg"_s << false;
        QTest::newRow("data url") << u"data:image/png;base64,iVBORw0KGgo="_s << false;
        // Storage addresses and install paths can be loaded as sources, yet this test is for web
        // and file addresses only and must say no to them.
        QTest::newRow("storage url") << StorageUrl::fromRelativePath(u"mysymbols/my1.png"_s) << false;
        QTest::newRow("install path") << u"en/bg/1.jpg"_s << false;
        QTest::newRow("absolute path") << u"/etc/passwd"_s << false;
        // Blanks in front are not cut off before the check, so this does not count as an address
        // with a scheme.
        QTest::newRow("blanks before it") << u"  http://example.com/a.jpg"_s << false;
        QTest::newRow("only blanks") << u"   "_s << false;
    }
    void onlyWebAndFileAddressesArePictureAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, picture);
        QCOMPARE(PictureLoader::isPictureAddress(address), picture);
    }

    // However large a picture claims or turns out to be, decoding stays within its bound: a large
    // photo is read smaller, anything else too large is refused, and nothing crashes.
    void decodingStaysWithinItsBound_data()
    {
        QTest::addColumn<bool>("fromWeb");
        QTest::addColumn<QByteArray>("bytes");
        // The size expected, or an empty one for a refusal.
        QTest::addColumn<QSize>("size");
        // A single flat colour compresses well, so the encoded files stay small next to their
        // pixel count, and the middle pixel has a known value to check.
        QImage photo(9000, 8000, QImage::Format_RGB32);
        photo.fill(QColor(0x33, 0x66, 0x99));
        const QByteArray largePhoto = encoded(photo, "JPEG");
        QImage poster(8000, 5000, QImage::Format_RGB32);
        poster.fill(QColor(0x33, 0x66, 0x99));
        const QByteArray largePng = encoded(poster, "PNG");
        // 36 bytes that unfold into 6000 x 5000 pixels, in a format that cannot be read smaller.
        const unsigned char gif[] = { 'G', 'I', 'F', '8', '9', 'a', 0x70, 0x17, 0x88, 0x13, 0x80, 0, 0, 0, 0,
            0, 255, 255, 255, 0x2C, 0, 0, 0, 0, 0x70, 0x17, 0x88, 0x13, 0, 2, 2, 0x4C, 0x01, 0, 0x3B };
        const QByteArray gifBomb(reinterpret_cast<const char *>(gif), sizeof gif);
        // 100000 x 100000 pixels are ten billion, more than a 32-bit int can count.
        const QByteArray claiming = pngClaiming(QSize(100000, 100000));
        // The width of 2 billion still fits an int, but at four bytes a pixel the 8 billion bytes
        // of the line do not.
        const QByteArray claimingWide = pngClaiming(QSize(2000000000, 1));
        // Shrinks both sides by the root of maxPixels over the picture's pixels, so the shape
        // stays and the product comes down to the bound. Cutting off the fractions keeps it from
        // going over. With a bound of 20 million, 8000 x 5000 would be scaled by 0.707 to 5656 x
        // 3535.
        const auto reduced = [](int width, int height) {
            const double scale = std::sqrt(double(PictureLoader::maxPixels) / (double(width) * height));
            return QSize(int(width * scale), int(height * scale));
        };
        // Each picture is tried as a file and as a web reply, since both ways have to keep to the
        // same bound.
        for (const bool web : { false, true }) {
            const char *from = web ? "web" : "file";
            QTest::addRow("%s: a 72-megapixel photo is read smaller", from)
                << web << largePhoto << reduced(9000, 8000);
            QTest::addRow("%s: a 40-megapixel PNG is read smaller", from)
                << web << largePng << reduced(8000, 5000);
            QTest::addRow("%s: a small GIF of 30 megapixels is refused", from) << web << gifBomb << QSize();
            QTest::addRow("%s: a header claiming 10 gigapixels", from) << web << claiming << QSize();
            QTest::addRow("%s: a header claiming a line of 2 billion pixels", from)
                << web << claimingWide << QSize();
        }
    }
    void decodingStaysWithinItsBound()
    {
        QFETCH(bool, fromWeb);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QString source;
        FakeHttpServer server;
        if (fromWeb) {
            QVERIFY(server.listen());
            // Whatever the bytes are, they go out as image/jpeg and under a name without a suffix,
            // so the decoder has to judge by the content.
            server.reply("GET", "/", FakeHttpResponse { 200, "image/jpeg", bytes, false });
            source = server.baseUrl() + u"/big"_s;
        } else {
            const QString path = Storage::storageDir() + u"/big"_s;
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            file.close();
            source = QUrl::fromLocalFile(path).toString();
        }
        BitmapImage image;
        QSignalSpy ready(&image, &BitmapImage::ready);
        QSignalSpy failed(&image, &BitmapImage::ioError);
        image.setSource(source);
        // Either signal ends the wait, as a refusal is a proper outcome here. The 20 seconds leave
        // time for decoding the large photos.
        QTRY_COMPARE_WITH_TIMEOUT(ready.count() + failed.count(), 1, 20000);
        // A default QSize is -1 x -1, while an image without a picture reports 0 x 0, so a refusal
        // needs this translation.
        QCOMPARE(QSize(image.sourceWidth(), image.sourceHeight()), size.isValid() ? size : QSize(0, 0));
        if (size.isValid()) {
            // The product is taken in 64 bits so that the check itself cannot overflow.
            QVERIFY(qint64(size.width()) * size.height() <= PictureLoader::maxPixels);
            const QColor middle = image.picture().pixelColor(size.width() / 2, size.height() / 2);
            QVERIFY2(std::abs(middle.blue() - 0x99) < 8, qPrintable(middle.name()));
        }
    }

    void aLaterSourceWinsOverALoadStillUnderWay()
    {
        BitmapImage image;
        QSignalSpy ready(&image, &BitmapImage::ready);
        image.setSource(m_server.baseUrl() + u"/boards/red.png"_s);
        // Replaces the source while the web request is still on its way. The local icon is ready
        // within this call, which accounts for the one signal counted below.
        image.setSource(u"icons/_114.png"_s);
        QCOMPARE(ready.count(), 1);
        QTRY_COMPARE(m_server.requests.size(), 1);
        // The first request still reaches the server. The wait gives its reply time to arrive, and
        // the icon must stay with no second signal.
        QTest::qWait(100);
        QCOMPARE(ready.count(), 1);
        QCOMPARE(image.sourceWidth(), 114);
    }

    void aGoneComponentGetsNothing()
    {
        auto *image = new BitmapImage;
        image->setSource(m_server.baseUrl() + u"/boards/red.png"_s);
        delete image;
        QTRY_COMPARE(m_server.requests.size(), 1);
        // There is nothing left to compare: the test passes if the reply can arrive after the
        // image is deleted without a crash.
        QTest::qWait(100);
    }

    // Pictures made ahead on worker threads are exactly those made on the spot.
    void scaledPicturesMadeAheadAreThoseMadeAtOnce_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<int>("fit");
        QTest::addColumn<QSize>("made");
        const int inside = int(ScaledPictureCache::Fit::Inside);
        const int cover = int(ScaledPictureCache::Fit::Cover);
        QTest::newRow("icon inside") << u"icons/_114.png"_s << QSize(64, 40) << inside << QSize(40, 40);
        QTest::newRow("background inside")
            << u"en/bg/3.jpg"_s << QSize(200, 200) << inside << QSize(200, 150);
        // The row above shows a shape of 4 to 3. To cover 200 x 200 the height sets the scale, and
        // the width becomes 200 x 4 / 3 = 266.7, cut to 266.
        QTest::newRow("background covering")
            << u"en/bg/3.jpg"_s << QSize(200, 200) << cover << QSize(266, 200);
    }
    void scaledPicturesMadeAheadAreThoseMadeAtOnce()
    {
        QFETCH(QString, source);
        QFETCH(QSize, pixels);
        QFETCH(int, fit);
        QFETCH(QSize, made);
        const auto how = ScaledPictureCache::Fit(fit);
        // The largest picture asked for takes 266 x 200 x 4 bytes, about 213 kB, so the budget
        // pushes nothing out during the test.
        ScaledPictureCache ahead(8 * 1024 * 1024);
        QSignalSpy ready(&ahead, &ScaledPictureCache::made);
        ahead.prepare(source, pixels, how);
        // Asked twice, it is made once.
        ahead.prepare(source, pixels, how);
        // prepare() returns before the picture exists; the signal made tells when the worker's
        // result can be used.
        QVERIFY(ready.wait());
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.first().first().toString(), source);
        QVERIFY(ahead.isMade(source, pixels, how));
        // The size belongs to what is looked up, so a picture one pixel larger does not count as
        // made.
        QVERIFY(!ahead.isMade(source, pixels + QSize(1, 1), how));

        ScaledPictureCache atOnce(8 * 1024 * 1024);
        // Nothing was prepared in this cache, so picture() has to load and scale within the call.
        const QImage expected = atOnce.picture(source, pixels, how);
        QCOMPARE(expected.size(), made);
        QCOMPARE(ahead.picture(source, pixels, how), expected);
        // Scales the loader's picture directly as a reference. The comparison covers the pixels,
        // so the caches may not take a quicker scaling with another result.
        const QImage direct = PictureLoader::shared().loadLocal(source).scaled(pixels,
            how == ScaledPictureCache::Fit::Cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio,
            Qt::SmoothTransformation);
        QCOMPARE(expected, direct);

        ahead.clear();
        QCOMPARE(ahead.count(), 0);
        // After clear() a picture counts as not made, so a caller has to prepare it again.
        QVERIFY(!ahead.isMade(source, pixels, how));
    }

    void aScaledPictureThatCannotBeMadeIsNull()
    {
        ScaledPictureCache pictures(1024 * 1024);
        QSignalSpy ready(&pictures, &ScaledPictureCache::made);
        pictures.prepare(u"en/bg/999.jpg"_s, QSize(10, 10), ScaledPictureCache::Fit::Inside);
        // The signal comes for a picture that could not be made as well, so whoever waits for it
        // is not left waiting.
        QVERIFY(ready.wait());
        QVERIFY(
            pictures.picture(u"en/bg/999.jpg"_s, QSize(10, 10), ScaledPictureCache::Fit::Inside).isNull());
        QVERIFY(
            pictures.picture(u"../../etc/passwd"_s, QSize(10, 10), ScaledPictureCache::Fit::Inside).isNull());
    }

    void theCacheKeepsWithinItsBudget()
    {
        // Room for three pictures of 100 x 100 pixels at four bytes each, 120000 bytes in all,
        // while ten are put in.
        PictureCache cache(3 * 100 * 100 * 4);
        for (int i = 0; i < 10; ++i) {
            QImage picture(100, 100, QImage::Format_ARGB32);
            picture.fill(Qt::green);
            cache.insert(QString::number(i), picture);
        }
        QVERIFY(cache.count() <= 3);
        // No picture is looked up in between, so age is simply the order of insertion: the newest
        // must be kept and the oldest must be gone.
        QVERIFY(cache.find(u"9"_s));
        QVERIFY(!cache.find(u"0"_s));
    }

    void letterboxKeepsTheShape()
    {
        BitmapImage image;
        QImage wide(100, 50, QImage::Format_RGB32);
        wide.fill(Qt::white);
        image.setPicture(wide);
        // 100 x 50 fits into 80 x 80 at a scale of 0.8, which gives 80 x 40. The 40 rows left over
        // are shared evenly, 20 above and 20 below.
        QCOMPARE(image.pictureRect(QRectF(0, 0, 80, 80)), QRectF(0, 20, 80, 40));
        // Stretching gives up the shape and fills the whole box, with the same picture still set.
        image.setScaleMode(BitmapImage::ScaleMode::Stretch);
        QCOMPARE(image.pictureRect(QRectF(0, 0, 80, 80)), QRectF(0, 0, 80, 80));
    }

private:
    // Listens from initTestCase() to the end of the run; init() clears only its list of requests,
    // so the routes remain.
    FakeHttpServer m_server;
    // Held by pointer so that init() can make a new one for each row and cleanup() can drop it.
    // Between rows it is null.
    std::unique_ptr<TestSupport::TemporaryStorage> m_storage;
};

QTEST_MAIN(TestPictureLoader)
#include "tst_pictureloader.moc"
