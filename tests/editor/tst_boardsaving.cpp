/*
 * Follows a board from the save button to its results: the image in memory, the JPEG file, the
 * copy handed to the gallery and the screen that opens next. Most tests open an editor with one
 * symbol, tap save and wait for the outcome, because the save finishes after the tap has returned.
 * The failures are made real by withholding the gallery, by a file standing in the folder's place
 * or by a tiny file system, and each must give its own message. Only a missing gallery still lets
 * the save go through.
 */
#include "EditorFixture.h"
#include "editor/BoardPicture.h"
#include "editor/DesignScene.h"
#include "editor/MyAudio.h"
#include "editor/MyImage.h"
#include "platform/navigation/View.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/popups/PopUpContainer.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"
#include "support/TmpfsMount.h"
#include "widgets/ImageButton.h"
#include "widgets/OneButtonAlert.h"
#include "widgets/WaitAlert.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestBoardSaving final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    void init() { m_fixture = std::make_unique<EditorFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void thePictureIsOnePixelNarrowerThanTheArea()
    {
        DesignScene scene;
        scene.setSceneRect(0, 0, 800, 600);
        scene.setBackgroundColor(0x336699);
        const QImage picture = BoardPicture::render(scene, 800, 600);
        QCOMPARE(picture.size(), QSize(799, 600));
        // The last pixel of the 799 x 600 picture carries the background colour, so the fill
        // reaches the corner. Fractions are cut before the one pixel is taken off: 800.9 becomes
        // 800 and then 799.
        QCOMPARE(picture.pixelColor(798, 599), QColor(0x33, 0x66, 0x99));
        QCOMPARE(BoardPicture::render(scene, 800.9, 600.7).size(), QSize(799, 600));
    }

    void savingWritesTheBoardAndOpensTheAfterSaveScreen()
    {
        Main &app = m_fixture->app();
        QVERIFY(TestSupport::setOptions(app, { { u"bgcolor"_s, u"0xff0000"_s } }));
        m_fixture->openEditor(EditorFixture::symbolRequest());
        // The second request adds to the same board, which the app holds and not the screen. The
        // symbol is therefore object 0 and the voice object 1, and the casts below rely on that
        // order.
        TransformView *editor = m_fixture->openEditor(
            QVariantMap { { u"audio"_s, u"app-storage:/records/myVoice1.mp3"_s }, { u"name"_s, u"Hi"_s } });
        auto *picture = static_cast<MyImage *>(app.objects.at(0));
        auto *voice = static_cast<MyAudio *>(app.objects.at(1));
        picture->setPos(0, 0);
        picture->setSize(QSizeF(200, 200));
        // Puts the voice in the far corner, away from the picture, so that only background lies
        // behind it.
        voice->setPos(editor->areaSize().width() - voice->width() - 10,
            editor->areaSize().height() - voice->height() - 10);
        // Selected, so the handles would show if they were drawn.
        m_fixture->tap(QPointF(100, 100));

        TestSupport::tap(editor->saveButton());
        // The wait alert must be up as soon as the tap returns, while the editor is still on top;
        // the next screen comes later.
        QVERIFY(qobject_cast<WaitAlert *>(PopUpContainer::topOpen()));
        QCOMPARE(m_fixture->topName(), u"TransformView"_s);
        QTRY_COMPARE(m_fixture->topName(), u"SaveTemplateView"_s);
        QVERIFY(!qobject_cast<WaitAlert *>(PopUpContainer::topOpen()));

        const QVariantMap saved = app.navigator()->activeView()->request();
        const QString fileName = saved.value(u"fileName"_s).toString();
        QVERIFY(fileName.endsWith(u".jpg"_s));
        // The request names one file in three ways: by its bare name, by its storage URL and by
        // its full path on disk.
        QCOMPARE(saved.value(u"url"_s).toString(), StorageUrl::fromRelativePath(u"boards/"_s + fileName));
        const QString path = saved.value(u"nativePath"_s).toString();
        QCOMPARE(path, Storage::storageDir() + u"/boards/"_s + fileName);
        QImageReader reader(path);
        QCOMPARE(QString::fromLatin1(reader.format()), u"jpeg"_s);
        const QImage written = reader.read();
        const QSize expected(int(editor->areaSize().width()) - 1, int(editor->areaSize().height()));
        QCOMPARE(written.size(), expected);
        QCOMPARE(app.bd.size(), expected);

        // The voice element is left out of the picture (only the red background shows where it
        // was) and is back on the board afterwards.
        const QPoint voiceCentre = centreOf(voice).toPoint();
        // The file is a JPEG, which does not keep colours exactly, so red is tested within limits.
        const QColor there = written.pixelColor(voiceCentre);
        QVERIFY2(there.red() > 230 && there.green() < 30 && there.blue() < 30, qPrintable(there.name()));
        QVERIFY(voice->isVisible());
        // The picture is there; the handles and their frame are not (the frame would cross here).
        QVERIFY(written.pixelColor(100, 100) != there);
        // The image in memory has not been through JPEG, so red is compared exactly. The picture
        // covers x from 0 to 199, so column 200 is just past its right edge, where a selection
        // frame would leave a mark.
        QCOMPARE(app.bd.pixelColor(200, 100), QColor(255, 0, 0));
        QVERIFY(!editor->selected());

        QCOMPARE(m_fixture->device().galleryNames(), QStringList { fileName });
        // The gallery is handed the saved file's bytes, to write rather than encode again.
        QFile savedFile(path);
        QVERIFY(savedFile.open(QIODevice::ReadOnly));
        QCOMPARE(m_fixture->device().galleryFiles(), QList<QByteArray> { savedFile.readAll() });
    }

    void aSecondSaveMakesASecondFile()
    {
        TransformView *editor = m_fixture->openEditor(EditorFixture::symbolRequest());
        TestSupport::tap(editor->saveButton());
        QTRY_COMPARE(m_fixture->topName(), u"SaveTemplateView"_s);
        // Back on the same editor the board can be saved again; the second file must get a new
        // name, or the folder would hold one file.
        m_fixture->app().navigator()->popView();
        TestSupport::tap(editor->saveButton());
        QTRY_COMPARE(m_fixture->topName(), u"SaveTemplateView"_s);
        QCOMPARE(QDir(Storage::storageDir() + u"/boards"_s).entryList(QDir::Files).size(), 2);
        QCOMPARE(m_fixture->app().objects.size(), 1);
    }

    void withoutAGalleryTheUserIsTold()
    {
        m_fixture->device().galleryAvailable = false;
        TransformView *editor = m_fixture->openEditor(EditorFixture::symbolRequest());
        TestSupport::tap(editor->saveButton());
        QTRY_COMPARE(m_fixture->topName(), u"SaveTemplateView"_s);
        // No waiting is needed here: the notice must already be there when the next screen has
        // opened.
        auto *notice = qobject_cast<OneButtonAlert *>(PopUpContainer::topOpen());
        QVERIFY(notice);
        QCOMPARE(notice->labelText(), Main::text(u"SAVE_BOARD_ERROR"_s));
        // The notice belongs to the new screen and not to the editor. The saved image is kept as
        // well, since only the gallery copy is missing.
        QCOMPARE(notice->owner(), m_fixture->app().navigator()->activeView());
        QVERIFY(!m_fixture->app().bd.isNull());
        QVERIFY(m_fixture->device().galleryNames().isEmpty());
    }

    void aStorageThatCannotBeWrittenIsReportedAndNothingOpens()
    {
        // Where the folder of boards should be, a file stands: nothing can be written there.
        QFile blocker(Storage::storageDir() + u"/boards"_s);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        TransformView *editor = m_fixture->openEditor(EditorFixture::symbolRequest());
        TestSupport::tap(editor->saveButton());
        // The wait alert may be on top first; the cast stays null for it, so this waits until the
        // failure notice has taken its place.
        QTRY_VERIFY(qobject_cast<OneButtonAlert *>(PopUpContainer::topOpen()));
        auto *failure = qobject_cast<OneButtonAlert *>(PopUpContainer::topOpen());
        QCOMPARE(failure->labelText(), Main::text(u"SAVE_FILE_ERROR"_s));
        QCOMPARE(m_fixture->topName(), u"TransformView"_s);
        // A failed save leaves no image in memory, the board with its one object and an empty
        // gallery, so the user can try again from the same editor.
        QVERIFY(m_fixture->app().bd.isNull());
        QCOMPARE(m_fixture->app().objects.size(), 1);
        QVERIFY(m_fixture->device().galleryNames().isEmpty());
    }

    // On a real file system with too little room, the save fails as a whole and says so; with
    // room enough, the picture is whole. No file that is cut short or empty is ever left behind.
    void aFullStorageIsReportedAndLeavesNoBrokenPicture_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("fits");
        QTest::newRow("picture bigger than the free space") << qint64(8 * 1024) << false;
        QTest::newRow("picture that fits") << qint64(4 * 1024 * 1024) << true;
    }
    void aFullStorageIsReportedAndLeavesNoBrokenPicture()
    {
        QFETCH(qint64, room);
        QFETCH(bool, fits);
        if (!TmpfsMount::runningAsRoot())
            QSKIP("mounting a small file system for the boards needs root (CI runs the tests as root)");
        const QString folder = Storage::storageDir() + u"/boards"_s;
        // The small file system has to be in place before the save, so that the picture is written
        // into the limited room: 8192 bytes in the first row, 4194304 in the second.
        const TmpfsMount boards(folder, room);
        QVERIFY2(boards.isMounted(), qPrintable(boards.errorString()));

        TransformView *editor = m_fixture->openEditor(EditorFixture::symbolRequest());
        TestSupport::tap(editor->saveButton());
        QTRY_VERIFY(!qobject_cast<WaitAlert *>(PopUpContainer::topOpen()));
        // Looks through all the open pop-ups, since a wait alert could also be left beneath the
        // one on top.
        for (PopUpContainer *popUp : PopUpContainer::openPopUps())
            QVERIFY(!qobject_cast<WaitAlert *>(popUp));
        // Hidden and system files are listed too, so a leftover temporary file would be found even
        // if its name starts with a dot.
        const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        const QSize expected(int(editor->areaSize().width()) - 1, int(editor->areaSize().height()));
        if (!fits) {
            auto *failure = qobject_cast<OneButtonAlert *>(PopUpContainer::topOpen());
            QVERIFY(failure);
            QCOMPARE(failure->labelText(), Main::text(u"SAVE_FILE_ERROR"_s));
            QCOMPARE(m_fixture->topName(), u"TransformView"_s);
            QVERIFY(m_fixture->app().bd.isNull());
            QVERIFY(m_fixture->device().galleryNames().isEmpty());
            QCOMPARE(files, QStringList());
            // The checks below are for a save that succeeded.
            return;
        }
        QTRY_COMPARE(m_fixture->topName(), u"SaveTemplateView"_s);
        QCOMPARE(files.size(), 1);
        QImageReader reader(folder + u'/' + files.first());
        const QImage written = reader.read();
        // An empty or unreadable file gives a null image, so the file has to decode and not merely
        // exist.
        QVERIFY2(!written.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(written.size(), expected);
        QCOMPARE(m_fixture->device().galleryNames(), files);
    }

private:
    std::unique_ptr<EditorFixture> m_fixture;
};

QTEST_MAIN(TestBoardSaving)
#include "tst_boardsaving.moc"
