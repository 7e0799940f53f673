/*
 * Drives the crop editor by taps and drags in the running app and checks the screen, the written
 * files, the usersymbols rows and the element put on the board. Tests that need a screen call
 * start() first, then open() or openWithPicture(), and those that save use save() to get the
 * storage URL of the cut. One picture is shared by the tests, while the app is built anew for each
 * of them. At the default settings the window is 1024 x 768, so the 600 x 400 picture begins at
 * (212, 184) and changes colour at x = 512.
 */
#include "editor/MyImage.h"
#include "library/imagecrop/BrushCallout.h"
#include "library/imagecrop/CropBox.h"
#include "library/imagecrop/CropImage.h"
#include "library/imagecrop/CropPaintLayer.h"
#include "library/imagecrop/CropPicture.h"
#include "library/imagecrop/OwnSymbolFile.h"
#include "platform/navigation/ActionBar.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/popups/PopUpContainer.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "shell/ScreenNames.h"
#include "support/AppFixture.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"
#include "support/TmpfsMount.h"
#include "widgets/AlertPanel.h"
#include "widgets/BackButton.h"
#include "widgets/ImageButton.h"
#include "widgets/OneButtonAlert.h"
#include "widgets/WaitAlert.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QSlider>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The two colours of the test picture: its left half and its right half.
const QColor leftColour(0x14, 0xB8, 0xA6);
const QColor rightColour(0xF5, 0x9E, 0x0B);

// Compares channel by channel and ignores alpha, so transparency needs its own check. The
// tolerance takes up JPEG loss and rounding: with the default 12, a red of 0x14 = 20 matches
// anything from 8 to 32.
bool near(const QColor &a, const QColor &b, int tolerance = 12)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Written with alpha, #AARRGGBB, so that a failure message also shows a pixel that is clear
// instead of wrongly coloured.
QString describe(const QColor &colour)
{
    return colour.name(QColor::HexArgb);
}

// The rows of usersymbols as another program reads them, oldest first.
QStringList tableSources()
{
    QStringList sources;
    // The constructor runs the statement at once. A query that fails yields no rows, and so the
    // same empty list as an empty table.
    QSqlQuery query(u"SELECT source FROM usersymbols ORDER BY id"_s, AppFixture::mainDatabase());
    while (query.next())
        sources.append(query.value(0).toString());
    return sources;
}

// A press, moves in steps and a release, delivered as a finger's are: to the control under the
// press, which keeps the pointer until the release.
void drag(QWidget *window, const QPoint &from, const QPoint &to, int steps = 10)
{
    // Looked up once, at the press: the later events go to this widget even when the path leaves
    // it. Where no child lies under the point, the window itself takes them.
    QWidget *target = window->childAt(from);
    if (!target)
        target = window;
    // Points are given in window coordinates and mapped for each event, so a target that moves
    // along during the drag still gets the right position. From x = 512 to 762 in 10 steps the
    // moves come 25 pixels apart, and the last one falls exactly on the end point.
    QTest::mousePress(target, Qt::LeftButton, {}, target->mapFrom(window, from));
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(target, target->mapFrom(window, from + (to - from) * step / steps));
    QTest::mouseRelease(target, Qt::LeftButton, {}, target->mapFrom(window, to));
}

} // namespace

// The crop editor through the running app: the picker, loading, both modes, the brush, and saving
// both cuts into the storage, the own symbols and the board.
class TestCropImage final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. The picture it leaves in m_pictures is only read
    // afterwards, so the tests can share it.
    void initTestCase()
    {
        QCoreApplication::setApplicationName(u"quentaro"_s);
        QVERIFY(m_pictures.isValid());
        // A 600 x 400 picture, its left half one colour and its right half another.
        QImage picture(600, 400, QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.fillRect(0, 0, 300, 400, leftColour);
        painter.fillRect(300, 0, 300, 400, rightColour);
        // Ended by hand, since the painter would otherwise stay active on the image while it is
        // being saved.
        painter.end();
        m_picture = m_pictures.filePath(u"halves.jpg"_s);
        QVERIFY(picture.save(m_picture, "JPEG", 95));
    }
    // Called before each test and each data row. It only creates the fixture; the app runs from
    // start() on, which lets a test choose its settings first.
    void init() { m_fixture = std::make_unique<AppFixture>(); }
    void cleanup()
    {
        // The app has to go before the check: what is looked for is a pop-up that outlives its app
        // and would be on top in the next test.
        m_fixture.reset();
        QCOMPARE(PopUpContainer::openPopUps().size(), 0);
    }

    // The brush has two sizes, 20 in class 160 and 35 in both higher ones, whereas the gap grows
    // with each class: 16, 24 and 32.
    void sizesFollowTheDpiClass_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<qreal>("brush");
        QTest::addColumn<int>("gap");
        QTest::newRow("160") << 160 << qreal(20) << 16;
        QTest::newRow("240") << 240 << qreal(35) << 24;
        QTest::newRow("320") << 320 << qreal(35) << 32;
    }
    void sizesFollowTheDpiClass()
    {
        QFETCH(int, dpi);
        QFETCH(qreal, brush);
        QFETCH(int, gap);
        QCOMPARE(CropImage::startingBrushSize(dpi), brush);
        QCOMPARE(CropImage::vertGap(dpi), gap);
    }

    // One coordinate with the special value is enough to make a position count as none. The sign
    // does not matter and the fraction is dropped: -107374182.7 still counts, though rounding
    // would turn it into -107374183. The neighbour 107374183 is an ordinary position again, so the
    // test is for one value and not for a limit, and points off the screen stay valid.
    void aMoveWithoutAPointerPositionIsIgnored_data()
    {
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<bool>("reported");
        QTest::newRow("on the screen") << QPointF(512, 384) << true;
        QTest::newRow("none across") << QPointF(107374182, 40) << false;
        QTest::newRow("none down") << QPointF(40, 107374182) << false;
        QTest::newRow("none, negative, with a fraction") << QPointF(-107374182.7, 40) << false;
        QTest::newRow("one past it") << QPointF(107374183, 40) << true;
        QTest::newRow("off the screen") << QPointF(-30, 5000) << true;
    }
    void aMoveWithoutAPointerPositionIsIgnored()
    {
        QFETCH(QPointF, position);
        QFETCH(bool, reported);
        QCOMPARE(CropImage::hasPointer(position), reported);
    }

    // With both folders present, Pictures wins. An empty start stands for the home folder itself,
    // the fallback when neither exists.
    void theFileDialogStartsInThePicturesFolder_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("start");
        QTest::newRow("both") << QStringList { u"Pictures"_s, u"My Pictures"_s } << u"Pictures"_s;
        QTest::newRow("only My Pictures") << QStringList { u"My Pictures"_s } << u"My Pictures"_s;
        QTest::newRow("neither") << QStringList { u"Music"_s } << QString();
    }
    void theFileDialogStartsInThePicturesFolder()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, start);
        // A home folder made for this row, so that the folders of the machine running the test
        // have no say in the result.
        QTemporaryDir home;
        for (const QString &folder : folders)
            QVERIFY(QDir(home.path()).mkpath(folder));
        const DeviceServices::FileChoice choice = CropImage::fileChoice(home.path());
        QCOMPARE(choice.folder, start.isEmpty() ? home.path() : home.filePath(start));
        QCOMPARE(choice.title, u"Choose a picture"_s);
        QCOMPARE(choice.filterLabel, u"JPEGs"_s);
        QCOMPARE(choice.patterns, u"*.jpg;*.jpeg"_s);
    }

    // The first picker of a screen is the gallery, every later one the file dialog; a picked
    // picture shows with a 160 x 160 rectangle in the middle and the save button 5 pixels below it.
    void theGalleryComesFirstThenTheFileDialog()
    {
        start();
        CropImage *crop = open(CropImage::cameraRoll);
        QVERIFY(crop);
        // The recording device shows no real picker: it notes each request in pickers, and pick()
        // plays the user's answer.
        RecordingDeviceServices &device = m_fixture->device();
        QCOMPARE(device.pickers.size(), 1);
        QVERIFY(device.pickers.last().gallery);
        QCOMPARE(device.pickers.last().title, Main::text(u"GALLERY_PICK"_s));
        QVERIFY(crop->roll());
        // Nothing has been picked yet, and without a picture there is no rectangle to drag either.
        QVERIFY(!crop->img()->hasPicture());
        QVERIFY(!crop->cropBox());

        // Has to exist before the pick, because the signal is sent during pick(): the count is
        // read right after it, without waiting.
        QSignalSpy loaded(crop, &CropImage::cropLoaded);
        QVERIFY(device.pick(m_picture));
        QVERIFY(crop->img()->hasPicture());
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(crop->mode(), u"sq"_s);
        QVERIFY(crop->cropBox());
        // Half the screen less half the rectangle on each axis: 512 - 80 = 432 and 384 - 80 = 304.
        QCOMPARE(crop->cropBox()->cropRect(), QRectF(1024 / 2 - 80, 768 / 2 - 80, 160, 160));
        // The box covers the whole screen and not just the rectangle it shows, which cropRect()
        // tells.
        QCOMPARE(crop->cropBox()->size(), QSize(1024, 768));
        QCOMPARE(crop->cropBox()->cropMinWidth(), 60);
        QCOMPARE(crop->cropBox()->cropMaxHeight(), 768);
        // The rectangle's lower edge is at 384 + 80 = 464, so the button starts at 469, centred
        // below it.
        QCOMPARE(crop->saveButton()->geometry().top(), 768 / 2 + 80 + 5);
        QCOMPARE(crop->saveButton()->x() + crop->saveButton()->width() / 2, 1024 / 2);
        QVERIFY(crop->saveButton()->isVisible());
        QVERIFY(!crop->optButton()->isVisible());
        // Shown at its natural size in the middle: (1024 - 600) / 2 = 212 and (768 - 400) / 2 =
        // 184.
        QCOMPARE(crop->img()->pictureRect(), QRect(212, 184, 600, 400));

        // Later presses of the open button: the file dialog, as the Part words it.
        TestSupport::tap(crop->openButton());
        QCOMPARE(device.pickers.size(), 2);
        QVERIFY(!device.pickers.last().gallery);
        QCOMPARE(device.pickers.last().choice.title, u"Choose a picture"_s);
        QCOMPARE(device.pickers.last().choice.filterLabel, u"JPEGs"_s);
        QCOMPARE(device.pickers.last().choice.patterns, u"*.jpg;*.jpeg"_s);
        QCOMPARE(device.pickers.last().choice.folder, CropImage::pickerFolder(QDir::homePath()));
        // The dialog before this one was never answered; an open request must not keep the button
        // from asking again.
        TestSupport::tap(crop->openButton());
        QCOMPARE(device.pickers.size(), 3);
        QVERIFY(!device.pickers.last().gallery);
    }

    // On Android the gallery is offered once per screen. An address or a missing request opens no
    // picker at the start, so there the first press still gets the gallery: "gf" has two letters
    // and "gff" three. On iOS each picker is the gallery. Where the device offers none, the file
    // dialog takes its place from the start.
    void eachEditionOpensItsPicker_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<bool>("galleryOffered");
        QTest::addColumn<QVariant>("request");
        // Which pickers open at the start and at two presses of the open button: g for the gallery,
        // f for the file dialog.
        QTest::addColumn<QString>("pickers");
        const QVariant none;
        const QVariant roll = CropImage::cropRequest(CropImage::cameraRoll);
        const QVariant address = CropImage::cropRequest(u"http://127.0.0.1:9/none.jpg"_s);
        QTest::newRow("android, camera roll") << u"android"_s << true << roll << u"gff"_s;
        QTest::newRow("android, an address") << u"android"_s << true << address << u"gf"_s;
        QTest::newRow("android, no request") << u"android"_s << true << none << u"gf"_s;
        QTest::newRow("android, no gallery") << u"android"_s << false << roll << u"fff"_s;
        QTest::newRow("ios, camera roll") << u"ios"_s << true << roll << u"ggg"_s;
        QTest::newRow("ios, no gallery") << u"ios"_s << false << roll << u"fff"_s;
    }
    void eachEditionOpensItsPicker()
    {
        QFETCH(QString, os);
        QFETCH(bool, galleryOffered);
        QFETCH(QVariant, request);
        QFETCH(QString, pickers);
        start(TestSupport::editionSettings(os));
        // Set between start and opening, because the screen may ask for its first picker while it
        // opens.
        m_fixture->device().galleryPickerOffered = galleryOffered;
        // Opened without the open() helper, which would wrap a string into a request; the rows
        // with no request need the empty QVariant passed on as it is.
        auto *crop = m_fixture->open<CropImage>(ScreenNames::cropImage, request);
        QVERIFY(crop);
        TestSupport::tap(crop->openButton());
        TestSupport::tap(crop->openButton());
        // Turns the recorded pickers into one letter each, in the order they opened, so one
        // comparison covers both their number and their kind.
        QString opened;
        for (const RecordingDeviceServices::Picker &picker : std::as_const(m_fixture->device().pickers))
            opened += picker.gallery ? u'g' : u'f';
        QCOMPARE(opened, pickers);
    }

    void aCancelledOrEmptyPickChangesNothing()
    {
        start();
        CropImage *crop = openWithPicture();
        QVERIFY(crop);
        // Taken as a copy, to compare with after both picks.
        const QRectF before = crop->cropBox()->cropRect();
        TestSupport::tap(crop->openButton());
        // An item without a file is ignored; a cancelled dialog never answers.
        QVERIFY(m_fixture->device().pick(QString()));
        TestSupport::tap(crop->openButton());
        // A name in the test folder for which no file was made. The pick is delivered, loading
        // fails, and the earlier picture and rectangle have to survive it.
        QVERIFY(m_fixture->device().pick(m_pictures.filePath(u"missing.jpg"_s)));
        QVERIFY(crop->img()->hasPicture());
        QCOMPARE(crop->cropBox()->cropRect(), before);
    }

    // Only web and file addresses load: a path, a storage URL or another scheme is a picture that
    // cannot be loaded, and the file it names is never read.
    void onlyWebAndFileAddressesLoad_data()
    {
        // The words in capitals are placeholders for addresses known only once the app runs; the
        // test body fills them in. The last two rows do not name the watched file, so for them the
        // missing picture is what counts.
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("loads");
        QTest::newRow("file url") << u"FILE"_s << true;
        QTest::newRow("plain path") << u"PATH"_s << false;
        QTest::newRow("another scheme") << u"SCHEME"_s << false;
        QTest::newRow("storage url") << u"STORAGE"_s << false;
        QTest::newRow("install path") << u"en/bg/1.jpg"_s << false;
        QTest::newRow("only blanks") << u"   "_s << false;
    }
    void onlyWebAndFileAddressesLoad()
    {
        QFETCH(QString, address);
        QFETCH(bool, loads);
        start();
        // The folder has to be there before the watched picture can be written into it.
        QDir().mkpath(Storage::storageDir() + u"/mysymbols"_s);
        // For the storage row the picture really lies at the place its URL names, so that row
        // fails if the URL is resolved and read. The comparison must come before the replacements
        // below, which overwrite the placeholder.
        TestSupport::WatchedPicture watched(
            address == u"STORAGE" ? Storage::storageDir() + u"/mysymbols/watched.png"_s : QString());
        QVERIFY(watched.isReady());
        address.replace(u"FILE"_s, QUrl::fromLocalFile(watched.path()).toString());
        address.replace(u"PATH"_s, watched.path());
        address.replace(u"SCHEME"_s, u"smb:"_s + watched.path());
        address.replace(u"STORAGE"_s, StorageUrl::fromRelativePath(u"mysymbols/watched.png"_s));
        CropImage *crop = open(address);
        QVERIFY(crop);
        // Checked without waiting: a file address is loaded by the time open() returns.
        QCOMPARE(crop->img()->hasPicture(), loads);
        QCOMPARE(watched.wasOpened(), loads);
        // An address that is refused does not fall back to a picker, not even one made of blanks.
        QCOMPARE(m_fixture->device().pickers.size(), 0);
    }

    void aWebPictureLoadsFromTheServer()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        QFile file(m_picture);
        QVERIFY(file.open(QIODevice::ReadOnly));
        server.reply(
            "GET", "/photos/halves.jpg", FakeHttpResponse { 200, "image/jpeg", file.readAll(), false });
        // Status and content type claim a good JPEG, so the failure can only show when the body is
        // decoded.
        server.reply(
            "GET", "/photos/broken.jpg", FakeHttpResponse { 200, "image/jpeg", "no picture", false });
        start();
        CropImage *crop = open(server.baseUrl() + u"/photos/halves.jpg"_s);
        QVERIFY(crop);
        // Unlike a file address, a web address loads in the background: right after opening there
        // is only the loading hint.
        QVERIFY(!crop->img()->hasPicture());
        QVERIFY(crop->hint()->isVisible());
        QCOMPARE(crop->hint()->text(), Main::text(u"CROP_LOADING"_s));
        QTRY_VERIFY(crop->img()->hasPicture());
        QVERIFY(!crop->hint()->isVisible());
        QVERIFY(crop->cropBox());
        // One load makes one request; a second would mean that the picture was fetched twice.
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests.first().path(), QByteArray("/photos/halves.jpg"));
        TestSupport::saveScreen(m_fixture->app().window(), u"crop-web-240"_s);

        // A broken picture leaves the screen as it was: empty, and saying so.
        m_fixture->navigator()->popView();
        crop = open(server.baseUrl() + u"/photos/broken.jpg"_s);
        // The hint first reads as loading, so the change of its text marks the end of the attempt.
        // Only then do the two checks below mean anything.
        QTRY_COMPARE(crop->hint()->text(), Main::text(u"CROP_HINT"_s));
        QVERIFY(!crop->img()->hasPicture());
        QVERIFY(!crop->cropBox());
    }

    // The untouched rectangle cuts its inside, 158 x 158; moved past the picture, it cuts white
    // where the picture is missing. Each save writes a new file and a new row.
    void theRectangleCutsAJpegOfItsInside()
    {
        start();
        CropImage *crop = openWithPicture();
        QVERIFY(crop);
        const QString first = save(crop);
        QVERIFY(!first.isEmpty());
        QImageReader reader(*StorageUrl::toFilePath(first));
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage cut = reader.read();
        // The one pixel wide border on each side is left out: 160 - 2 = 158. The cut runs from x =
        // 433 to 590 on the screen, and the colours meet at 512 - 433 = 79, so the samples at 20
        // and 140 lie well clear of the edge where JPEG mixes them.
        QCOMPARE(cut.size(), QSize(158, 158));
        // The rectangle's inside from x = 433: the left half up to the middle of the screen.
        QVERIFY2(near(cut.pixelColor(20, 80), leftColour), qPrintable(describe(cut.pixelColor(20, 80))));
        QVERIFY2(near(cut.pixelColor(140, 80), rightColour), qPrintable(describe(cut.pixelColor(140, 80))));
        // The part of the URL before the file name is 23 characters long, up to and including the
        // last slash.
        QCOMPARE(first.mid(23), first.section(u'/', -1));
        QVERIFY(first.mid(23).startsWith(u"my"_s) && first.endsWith(u".jpg"_s));

        // Back from the editor to a screen built anew, which opens the gallery again.
        m_fixture->navigator()->popView();
        // The pointer has to be fetched again, as the screen now on top is a new object without
        // the earlier picture or rectangle.
        crop = qobject_cast<CropImage *>(m_fixture->top());
        QVERIFY(crop);
        QVERIFY(!crop->img()->hasPicture());
        QVERIFY(!crop->cropBox());
        // One picker from the first screen and one from the new one: the count of pickers already
        // shown starts over with the screen.
        QCOMPARE(m_fixture->device().pickers.size(), 2);
        QVERIFY(m_fixture->device().pickers.last().gallery);
        QVERIFY(m_fixture->device().pick(m_picture));

        // Dragged right by 250 pixels with a finger: its right part lies past the picture's edge at 812.
        QWidget *window = m_fixture->app().window();
        // The press is at the rectangle's centre, which moves it without resizing: 432 + 250 =
        // 682. The save button goes along, its middle from 512 to 762.
        drag(window, QPoint(512, 384), QPoint(762, 384));
        QCOMPARE(crop->cropBox()->cropRect(), QRectF(682, 304, 160, 160));
        QCOMPARE(crop->saveButton()->x() + crop->saveButton()->width() / 2, 762);
        const QString second = save(crop);
        QVERIFY(!second.isEmpty());
        // The names must differ, or the second save would overwrite the file that the first row
        // refers to.
        QVERIFY(second != first);
        const QImage moved = QImageReader(*StorageUrl::toFilePath(second)).read();
        QCOMPARE(moved.size(), QSize(158, 158));
        QVERIFY(near(moved.pixelColor(60, 80), rightColour));
        // x = 683 + 140 lies 11 pixels past the picture.
        QVERIFY2(
            near(moved.pixelColor(140, 80), Qt::white, 4), qPrintable(describe(moved.pixelColor(140, 80))));
        QCOMPARE(second.mid(23), second.section(u'/', -1));
        // Waits, since the editor can be on top before the second row is in the table. The order
        // also shows that rows are added at the end.
        QTRY_COMPARE(tableSources(), (QStringList { first, second }));
    }

    // One stroke with a finger: a PNG no larger than the stroke's rectangle, the picture under the
    // blurred stroke, clear beside it; it lands on the board.
    void aPaintStrokeCutsAPngOfThePictureUnderIt()
    {
        start();
        CropImage *crop = openWithPicture();
        QVERIFY(crop);
        TestSupport::tap(crop->modeButton());
        QCOMPARE(crop->mode(), u"cl"_s);
        QVERIFY(!crop->cropBox());
        QVERIFY(crop->optButton()->isVisible());
        // The starting size of class 240, before the slider has been touched.
        QCOMPARE(crop->brushSize(), qreal(35));
        QWidget *window = m_fixture->app().window();
        // Crosses the line between the colours at x = 512, so that the cut must show both halves.
        drag(window, QPoint(420, 300), QPoint(620, 300), 20);
        // Kept as a copy because save() leaves this screen.
        const QRect bounds = crop->con()->paintBounds();
        // The brush reaches 17.5 pixels around the path: from 402.5 to 637.5 across and from 282.5
        // to 317.5 down. Widened to whole pixels that gives 236 x 36.
        QVERIFY2(
            bounds.width() <= 200 + 36 && bounds.height() <= 36, qPrintable(QString::number(bounds.width())));
        // What the stroke shows: its colour at half opacity over the picture.
        const QImage shown = window->grab().toImage();
        // x = 520 lies 8 pixels into the right half, hence rightColour. Half of it and half of the
        // brush colour make (51 + 245) / 2 = 148 for red, (204 + 158) / 2 = 181 for green and 5
        // for blue.
        const QColor over = shown.pixelColor(520, 300);
        QVERIFY2(near(over,
                     QColor((0x33 + rightColour.red()) / 2, (0xCC + rightColour.green()) / 2,
                         (0x00 + rightColour.blue()) / 2)),
            qPrintable(describe(over)));
        TestSupport::saveScreen(window, u"crop-painted-stroke-240"_s);

        const QString url = save(crop);
        QVERIFY(!url.isEmpty());
        QVERIFY(url.endsWith(u".png"_s));
        QImageReader reader(*StorageUrl::toFilePath(url));
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage cut = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(cut.hasAlphaChannel());
        QVERIFY2(cut.width() <= bounds.width() && cut.height() <= bounds.height(),
            qPrintable(u"%1 x %2"_s.arg(cut.width()).arg(cut.height())));
        // The lower limits guard against a cut trimmed too far: the path alone is 200 pixels long,
        // and the blur may take only a few rows from the brush's height.
        QVERIFY(cut.width() >= 200 && cut.height() >= 30);
        // The middle of the stroke: the picture, opaque; its left part and its right part.
        const QPoint middle = QPoint(cut.width() / 2, cut.height() / 2);
        QCOMPARE(cut.pixelColor(middle).alpha(), 255);
        QVERIFY(near(cut.pixelColor(20, middle.y()), leftColour));
        QVERIFY(near(cut.pixelColor(cut.width() - 20, middle.y()), rightColour));
        // Its edge: softened by the blur. Its corners lie outside the round ends: clear.
        int softest = 255;
        for (int y = 0; y < middle.y(); ++y) {
            const int alpha = cut.pixelColor(middle.x(), y).alpha();
            if (alpha > 0)
                softest = qMin(softest, alpha);
        }
        QVERIFY2(softest < 200, qPrintable(QString::number(softest)));
        QCOMPARE(cut.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(cut.pixelColor(cut.width() - 1, cut.height() - 1).alpha(), 0);

        // On the board: the editor has the new picture at its natural size.
        QCOMPARE(m_fixture->topName(), ScreenNames::transformView);
        // The new element is the last in the app's list of objects.
        auto *element = qobject_cast<MyImage *>(m_fixture->app().objects.last());
        QVERIFY(element);
        QCOMPARE(element->source(), url);
        QCOMPARE(element->typeSymbol, u"my"_s);
        // The element loads its picture on its own time, and its natural size can only be compared
        // after that.
        QTRY_VERIFY(element->isLoaded());
        QCOMPARE(element->naturalSize(), cut.size());
        QTRY_COMPARE(tableSources(), QStringList { url });
    }

    void anEraseStrokeTakesPaintAwayFromTheScreenAndTheCut()
    {
        start();
        CropImage *crop = openWithPicture();
        QVERIFY(crop);
        TestSupport::tap(crop->modeButton());
        QWidget *window = m_fixture->app().window();
        drag(window, QPoint(350, 300), QPoint(650, 300), 20);
        // A copy of the rectangle before erasing, for the comparison further down.
        const QRect painted = crop->con()->paintBounds();

        // The brush callout: a smaller brush that erases, for the strokes begun from now on.
        TestSupport::tap(crop->optButton());
        BrushCallout *brush = crop->brushCallout();
        QVERIFY(brush->isOpen());
        // The callout opens with the values in force: the size of the stroke just drawn, and
        // drawing switched on.
        QCOMPARE(brush->sizeSlider()->value(), 35);
        QVERIFY(brush->switch1()->isChecked());
        QCOMPARE(brush->toggleText()->text(), Main::text(u"DRAW"_s));
        TestSupport::saveScreen(window, u"crop-brush-240"_s);
        // Wider than the paint: the eraser reaches 30 pixels above and below y = 300 and the paint
        // only 17.5, so one stroke along the same line clears its full height.
        brush->sizeSlider()->setValue(60);
        QCOMPARE(crop->brushSize(), qreal(60));
        TestSupport::tap(brush->switch1());
        QVERIFY(!crop->brushMode());
        QCOMPARE(brush->toggleText()->text(), Main::text(u"ERASE"_s));
        TestSupport::tap(brush->closeButton());
        // Closing takes a moment, and a drag begun too early could land on the callout instead of
        // the picture.
        QTRY_VERIFY(!brush->isOpen());

        // Erased from x = 500 on, across the whole width of the paint.
        drag(window, QPoint(500, 300), QPoint(700, 300), 20);
        // The mask uses screen coordinates: x = 400 lies before the eraser's reach, which begins
        // at 500 - 30 = 470, and x = 560 lies within it.
        const QImage &mask = crop->con()->mask();
        QCOMPARE(qAlpha(mask.pixel(400, 300)), 255);
        QCOMPARE(qAlpha(mask.pixel(560, 300)), 0);
        const QImage shown = window->grab().toImage();
        // Where paint was erased, the bare picture shows again. At x = 400 the brush colour still
        // lies over the left half, so the pixel must differ from it.
        QVERIFY2(
            near(shown.pixelColor(600, 300), rightColour), qPrintable(describe(shown.pixelColor(600, 300))));
        QVERIFY(!near(shown.pixelColor(400, 300), leftColour));
        // Erasing does not take the painted rectangle further.
        QCOMPARE(crop->con()->paintBounds(), painted);

        const QString url = save(crop);
        QVERIFY(!url.isEmpty());
        const QImage cut = QImageReader(*StorageUrl::toFilePath(url)).read();
        // What is left of the paint: from 350 less the brush's half to where the eraser's round end
        // begins, 470 in the middle of the stroke and 476 at its top and foot, the blur included.
        QVERIFY2(cut.width() >= 470 - 333 && cut.width() <= 476 - 332 + 2,
            qPrintable(QString::number(cut.width())));
        // The last columns hold paint only near the top and the foot, because the eraser's round
        // end bites deepest at half height. There the edge must be mostly clear.
        QCOMPARE(cut.pixelColor(cut.width() - 1, cut.height() / 2).alpha() < 128, true);
    }

    void aSliderChangeTakesOnlyTheStrokesBegunAfterIt()
    {
        start();
        CropImage *crop = openWithPicture();
        QVERIFY(crop);
        TestSupport::tap(crop->modeButton());
        QWidget *window = m_fixture->app().window();
        QWidget *target = window->childAt(QPoint(400, 250));
        // While painting, the screen itself takes the pointer and no child lies over the picture.
        // The positions below are passed unmapped, which relies on the screen starting at the
        // window's corner.
        QCOMPARE(target, crop);
        QTest::mousePress(target, Qt::LeftButton, {}, QPoint(400, 250));
        QTest::mouseMove(target, QPoint(450, 250));
        // Changed in the middle of a stroke, between two of its moves.
        crop->brushCallout()->sizeSlider()->setValue(80);
        QTest::mouseMove(target, QPoint(500, 250));
        QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(500, 250));
        // Still the 35 pixel brush, widened to whole pixels. Had the slider reached the running
        // stroke, the height would be about 80.
        QCOMPARE(crop->con()->paintBounds().height(), 36);
        drag(window, QPoint(400, 500), QPoint(500, 500));
        // The new stroke has a radius of 40 and covers rows up to 539; QRect::bottom() names the
        // last row inside, hence the 1 taken off.
        QCOMPARE(crop->con()->paintBounds().bottom(), 500 + 40 - 1);
    }

    void aMoveWithoutAPositionDrawsNothing()
    {
        start();
        CropImage *crop = openWithPicture();
        QVERIFY(crop);
        TestSupport::tap(crop->modeButton());
        QWidget *window = m_fixture->app().window();
        // The press alone already paints a round dot, whose rectangle is the measure for what
        // follows.
        QTest::mousePress(crop, Qt::LeftButton, {}, QPoint(400, 300));
        const QRect dot = crop->con()->paintBounds();
        // The platform's "no position" across, then down: both moves are ignored.
        for (const QPointF &nowhere : { QPointF(107374182, 300), QPointF(400, -107374182.5) }) {
            // Built by hand because QTest::mouseMove takes whole pixels only and could not carry
            // the fraction. The left button is given as held, so the event counts as part of the
            // stroke.
            QMouseEvent move(QEvent::MouseMove, nowhere, nowhere, window->mapToGlobal(nowhere), Qt::NoButton,
                Qt::LeftButton, {});
            QApplication::sendEvent(crop, &move);
        }
        QCOMPARE(crop->con()->paintBounds(), dot);
        QTest::mouseMove(crop, QPoint(450, 300));
        QTest::mouseRelease(crop, Qt::LeftButton, {}, QPoint(450, 300));
        // The stroke goes on from the dot to the next real position: the rectangle is the dot's
        // own joined with the same one 50 pixels to the right. An ignored move therefore neither
        // ends the stroke nor becomes its last point.
        QCOMPARE(crop->con()->paintBounds(), dot.united(dot.translated(50, 0)));
    }

    // A switch never brings back the earlier rectangle or painting; a picture shown while painting
    // brings back the rectangle mode with a fresh rectangle.
    void modeSwitchesStartAfresh()
    {
        start();
        CropImage *crop = openWithPicture();
        QVERIFY(crop);
        QWidget *window = m_fixture->app().window();
        // Moves the rectangle by (-100, -100), from (432, 304) to (332, 204), to have a position
        // that a switch could wrongly bring back.
        drag(window, QPoint(512, 384), QPoint(412, 284));
        QCOMPARE(crop->cropBox()->cropRect(), QRectF(332, 204, 160, 160));

        TestSupport::tap(crop->modeButton());
        QCOMPARE(crop->mode(), u"cl"_s);
        // The button's icon changes with the mode, so it is checked after each switch.
        QCOMPARE(crop->modeButton()->source().toString(), u"icons/220-rect_cyan.png"_s);
        QVERIFY(!crop->con()->hasPaint());
        drag(window, QPoint(300, 300), QPoint(500, 320));
        QVERIFY(crop->con()->hasPaint());

        TestSupport::tap(crop->modeButton());
        QCOMPARE(crop->mode(), u"sq"_s);
        QCOMPARE(crop->modeButton()->source().toString(), u"icons/221-ball_cyan.png"_s);
        QVERIFY(!crop->optButton()->isVisible());
        // Back in the middle and not at (332, 204), where it was left.
        QCOMPARE(crop->cropBox()->cropRect(), QRectF(432, 304, 160, 160));
        // Leaving the painting mode ends the paint layer altogether, which is more than clearing
        // it.
        QVERIFY(!crop->con()->isStarted());

        TestSupport::tap(crop->modeButton());
        QVERIFY(!crop->con()->hasPaint());
        drag(window, QPoint(300, 300), QPoint(500, 320));
        // The new picture arrives with a stroke on the screen: mode, rectangle and paint layer all
        // have to be reset by the pick.
        TestSupport::tap(crop->openButton());
        QVERIFY(m_fixture->device().pick(m_picture));
        QCOMPARE(crop->mode(), u"sq"_s);
        QCOMPARE(crop->cropBox()->cropRect(), QRectF(432, 304, 160, 160));
        QVERIFY(!crop->con()->isStarted());
    }

    // The crop area chosen in the options is the mode a picture starts in.
    void aPictureStartsInTheModeOfTheOptions_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("mode");
        QTest::newRow("rectangle") << u"sq"_s << u"sq"_s;
        QTest::newRow("painted") << u"cl"_s << u"cl"_s;
        // A value that names neither mode falls back to the rectangle.
        QTest::newRow("anything else") << u"round"_s << u"sq"_s;
    }
    void aPictureStartsInTheModeOfTheOptions()
    {
        QFETCH(QString, option);
        QFETCH(QString, mode);
        start();
        // Stored before the screen opens, because the mode is already in force there with no
        // picture picked.
        QVERIFY(TestSupport::setOptions(m_fixture->app(), { { u"crop"_s, option } }));
        CropImage *crop = open(CropImage::cameraRoll);
        QVERIFY(crop);
        QCOMPARE(crop->mode(), mode);
        QCOMPARE(crop->optButton()->isVisible(), mode == u"cl");
        QVERIFY(m_fixture->device().pick(m_picture));
        QCOMPARE(crop->mode(), mode);
        // The rectangle exists only in its own mode and with a picture; following the pointer
        // belongs to painting alone.
        QCOMPARE(bool(crop->cropBox()), mode == u"sq");
        QCOMPARE(crop->followsPointer(), mode == u"cl");
    }

    // Saving with nothing to cut says so and writes nothing.
    void nothingToCutIsSaidAndNothingWritten_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("stroke");
        QTest::addColumn<QString>("message");
        // "switched" means two taps on the mode button, so the rectangle mode is entered again
        // without a picture. The last row does have paint, but none of it over the picture, and
        // gets the same message as no paint at all.
        QTest::newRow("no picture yet") << false << u"sq"_s << false << u"CROP_NO_PICTURE"_s;
        QTest::newRow("a rectangle over no picture")
            << false << u"switched"_s << false << u"CROP_NO_PICTURE"_s;
        QTest::newRow("no paint") << true << u"cl"_s << false << u"CROP_NO_PAINT"_s;
        QTest::newRow("paint beside the picture") << true << u"cl"_s << true << u"CROP_NO_PAINT"_s;
    }
    void nothingToCutIsSaidAndNothingWritten()
    {
        QFETCH(bool, picture);
        QFETCH(QString, mode);
        QFETCH(bool, stroke);
        QFETCH(QString, message);
        start();
        CropImage *crop = picture ? openWithPicture() : open(CropImage::cameraRoll);
        QVERIFY(crop);
        if (mode != u"sq")
            TestSupport::tap(crop->modeButton());
        if (mode == u"switched")
            TestSupport::tap(crop->modeButton());
        QWidget *window = m_fixture->app().window();
        // The picture ends at y = 184 + 400 = 584 and starts at x = 212, so this stroke lies
        // wholly outside it.
        if (stroke)
            drag(window, QPoint(60, 700), QPoint(160, 700));
        TestSupport::tap(crop->saveButton());
        auto *alert = qobject_cast<OneButtonAlert *>(PopUpContainer::topOpen());
        // The assignment sits inside the waiting check and is repeated until the alert is on top;
        // alert can be used from then on.
        QTRY_VERIFY((alert = qobject_cast<OneButtonAlert *>(PopUpContainer::topOpen())));
        QCOMPARE(alert->labelText(), Main::text(message));
        QVERIFY(!qobject_cast<WaitAlert *>(PopUpContainer::topOpen()));
        TestSupport::tap(alert->panelBox());
        QTRY_VERIFY(!PopUpContainer::topOpen());
        QCOMPARE(m_fixture->top(), crop);
        // A folder that was never created counts as empty as well, so this holds whether or not
        // the attempt made one.
        QVERIFY(QDir(Storage::storageDir() + u"/mysymbols"_s).isEmpty());
        QCOMPARE(tableSources(), QStringList());
    }

    // A storage that cannot take the file: the wait pop-up closes, the user is told, and no file
    // and no row are left; the screen stays and saving again works once there is room.
    void aFullStorageClosesTheWaitAndKeepsNothing()
    {
        if (!TmpfsMount::runningAsRoot())
            QSKIP("mounting the small storage needs root");
        start();
        CropImage *crop = openWithPicture();
        QVERIFY(crop);
        TestSupport::tap(crop->modeButton());
        QWidget *window = m_fixture->app().window();
        drag(window, QPoint(300, 300), QPoint(700, 400), 20);
        const QString folder = Storage::storageDir() + u"/mysymbols"_s;
        QVERIFY(QDir().mkpath(folder));
        // Mounted over the symbol folder alone, which leaves the rest of the storage, the database
        // included, with room. It is held by pointer so that it can be unmounted before the test
        // ends.
        auto full = std::make_unique<TmpfsMount>(folder, 64 * 1024);
        QVERIFY2(full->isMounted(), qPrintable(full->errorString()));
        // Filled up but for a few bytes.
        {
            // The block closes the file, which writes out what is still buffered; until then the
            // storage would not be full.
            QFile filler(folder + u"/filler"_s);
            QVERIFY(filler.open(QIODevice::WriteOnly));
            // The 100 bytes left are too few for the PNG, so writing starts with some room and
            // then fails.
            filler.write(QByteArray(full->freeBytes() - 100, 'x'));
        }
        TestSupport::tap(crop->saveButton());
        // The wait pop-up is up as soon as the tap returns, and the failure is reported later.
        QVERIFY(qobject_cast<WaitAlert *>(PopUpContainer::topOpen()));
        OneButtonAlert *alert = nullptr;
        QTRY_VERIFY((alert = qobject_cast<OneButtonAlert *>(PopUpContainer::topOpen())));
        QCOMPARE(alert->titleText(), Main::text(u"ERROR"_s));
        QCOMPARE(alert->labelText(), Main::text(u"CROP_SAVE_ERROR"_s));
        // Only the alert is left, so the wait pop-up has closed and is not waiting underneath.
        QCOMPARE(PopUpContainer::openPopUps().size(), 1);
        // Hidden and system files are listed too, so that a half written temporary file would be
        // noticed. Only the filler may be there.
        QCOMPARE(
            QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList { u"filler"_s });
        TestSupport::tap(alert->panelBox());
        QTRY_VERIFY(!PopUpContainer::topOpen());
        QCOMPARE(m_fixture->top(), crop);
        QCOMPARE(tableSources(), QStringList());
        // The painting mode is still on, and its stroke is used again below.
        QVERIFY(crop->followsPointer());

        // Unmounting uncovers the folder beneath with its normal room. The second save draws
        // nothing new, so it succeeds only if the failed one kept the paint.
        full.reset();
        const QString url = save(crop);
        QVERIFY(!url.isEmpty());
        QTRY_COMPARE(tableSources(), QStringList { url });
    }

    void theBackButtonGoesBackInBothEditions_data()
    {
        QTest::addColumn<QString>("os");
        QTest::newRow("android") << u"android"_s;
        QTest::newRow("ios") << u"ios"_s;
    }
    void theBackButtonGoesBackInBothEditions()
    {
        QFETCH(QString, os);
        start(TestSupport::editionSettings(os));
        CropImage *crop = open(CropImage::cameraRoll);
        QVERIFY(crop);
        // The app's action bar stays hidden here, which makes the screen's own button the visible
        // way back.
        QVERIFY(!m_fixture->navigator()->actionBar()->isVisible());
        QCOMPARE(crop->backButton()->text(), TestSupport::backLabel(os));
        TestSupport::tap(crop->backButton());
        // Only the first view is left, so the crop screen was removed and not just covered.
        QCOMPARE(m_fixture->navigator()->viewNames(), QStringList { ScreenNames::firstView });
    }

    // The screens to look at, at DPI classes 160 and 240, in both modes with a picture.
    void theScreensShowWell_data() { TestSupport::addDpiClassRows(240); }
    // Mainly a source of pictures to look at: few values are checked, and the file names end in
    // the DPI class so the rows do not overwrite each other. Drags are given from the centre, as
    // the screen size differs by row.
    void theScreensShowWell()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        start(TestSupport::testSettings(screen, density));
        QCOMPARE(m_fixture->app().applicationDPI(), dpi);
        const QString suffix = u"-"_s + QString::number(dpi);
        QWidget *window = m_fixture->app().window();
        CropImage *crop = open(CropImage::cameraRoll);
        QVERIFY(crop);
        TestSupport::saveScreen(window, u"crop-empty"_s + suffix);
        QVERIFY(m_fixture->device().pick(photo()));
        QCOMPARE(crop->cropBox()->handleSize(), dpi == 240 ? 30.0 : 25.0);
        TestSupport::saveScreen(window, u"crop-rectangle"_s + suffix);
        const QPoint centre(screen.width() / 2, screen.height() / 2);
        // The rectangle ends 80 pixels from the centre, so the press lands 15 pixels outside its
        // lower right corner, to resize it instead of moving it.
        drag(window, centre + QPoint(95, 95), centre + QPoint(160, 130));
        TestSupport::saveScreen(window, u"crop-rectangle-resized"_s + suffix);
        TestSupport::tap(crop->modeButton());
        drag(window, centre + QPoint(-120, -40), centre + QPoint(60, 30), 20);
        drag(window, centre + QPoint(-100, 40), centre + QPoint(80, -20), 20);
        TestSupport::saveScreen(window, u"crop-painted"_s + suffix);
        TestSupport::tap(crop->optButton());
        TestSupport::saveScreen(window, u"crop-brush"_s + suffix);
        TestSupport::tap(crop->brushCallout()->closeButton());
        QTRY_VERIFY(!crop->brushCallout()->isOpen());
        TestSupport::tap(crop->saveButton());
        // The picture has to be taken straight after the tap, before the saving ends and the
        // pop-up is gone.
        QVERIFY(qobject_cast<WaitAlert *>(PopUpContainer::topOpen()));
        TestSupport::saveScreen(window, u"crop-saving"_s + suffix);
        // Lets the save finish before cleanup() takes the app down.
        QTRY_COMPARE(m_fixture->topName(), ScreenNames::transformView);
    }

private:
    // Comes before anything else that touches the app. What the screen reads on opening, such as
    // options or the pickers on offer, is set between this call and open().
    void start(const Settings &settings = TestSupport::testSettings())
    {
        QVERIFY(m_fixture->start(settings));
        QVERIFY(m_fixture->activateWindow());
    }

    // Takes a picture's address or CropImage::cameraRoll. The first picker, or the loading, is
    // started while the screen opens.
    CropImage *open(const QString &info)
    {
        return m_fixture->open<CropImage>(ScreenNames::cropImage, CropImage::cropRequest(info));
    }

    // The crop editor entered from the gallery, with the test picture picked there.
    CropImage *openWithPicture()
    {
        CropImage *crop = open(CropImage::cameraRoll);
        // Gives null if a step fails, including a pick that leaves no rectangle. It therefore fits
        // only the rectangle mode as the starting mode; a test with other options has to open and
        // pick by itself.
        if (!crop || !m_fixture->device().pick(m_picture) || !crop->cropBox())
            return nullptr;
        return crop;
    }

    // Saves and waits for the editor; the storage URL it was given, or nothing.
    QString save(CropImage *crop)
    {
        // Counted before the tap, so that the save can be held to adding exactly one element to
        // the board.
        const int objects = int(m_fixture->app().objects.size());
        TestSupport::tap(crop->saveButton());
        // The pop-up must be there at once. Nothing to cut brings a different alert, and the save
        // then counts as failed.
        if (!qobject_cast<WaitAlert *>(PopUpContainer::topOpen()))
            return {};
        if (!QTest::qWaitFor([this] { return m_fixture->topName() == ScreenNames::transformView; }))
            return {};
        // By the time the editor is on top the wait pop-up must be gone, or it would cover the
        // board.
        if (PopUpContainer::topOpen() || m_fixture->app().objects.size() != objects + 1)
            return {};
        const auto *element = qobject_cast<const MyImage *>(m_fixture->app().objects.last());
        return element ? element->source() : QString();
    }

    // A picture a phone user might cut from: a sunset sky over the sea, with a sun and a boat.
    QString photo()
    {
        const QString file = m_pictures.filePath(u"sunset.jpg"_s);
        // The folder lasts for the whole run, so the row for the second DPI class finds the
        // picture drawn for the first.
        if (QFile::exists(file))
            return file;
        QImage picture(900, 600, QImage::Format_RGB32);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, 380);
        sky.setColorAt(0, QColor(0x1E, 0x3A, 0x8A));
        sky.setColorAt(0.6, QColor(0xF4, 0x72, 0xB6));
        sky.setColorAt(1, QColor(0xFD, 0xBA, 0x74));
        painter.fillRect(0, 0, 900, 380, sky);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xFD, 0xE0, 0x47));
        painter.drawEllipse(QPointF(450, 360), 90, 90);
        QLinearGradient sea(0, 380, 0, 600);
        sea.setColorAt(0, QColor(0x0E, 0x74, 0x90));
        sea.setColorAt(1, QColor(0x08, 0x2F, 0x49));
        // Painted after the sun, which spans y = 270 to 450, so the sea hides its part below the
        // horizon at 380. The boat comes later still, to lie over both.
        painter.fillRect(0, 380, 900, 220, sea);
        painter.setBrush(QColor(0x1F, 0x29, 0x37));
        painter.drawPolygon(
            QPolygonF({ QPointF(560, 440), QPointF(700, 440), QPointF(680, 470), QPointF(580, 470) }));
        painter.setBrush(Qt::white);
        painter.drawPolygon(QPolygonF({ QPointF(630, 330), QPointF(630, 435), QPointF(575, 435) }));
        painter.end();
        picture.save(file, "JPEG", 92);
        return file;
    }

    // Lives as long as the test object and removes its files at the end, so the pictures outlast
    // the single app fixtures.
    QTemporaryDir m_pictures;
    QString m_picture;
    // Replaced for each test and data row; pointers to screens and widgets are valid only until
    // cleanup().
    std::unique_ptr<AppFixture> m_fixture;
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestCropImage)
#include "tst_cropimage.moc"
