#include "editor/BackGroundImage.h"
#include "editor/EditorFixture.h"
#include "editor/FontView.h"
#include "editor/TransformView.h"
#include "library/imagecrop/CropImage.h"
#include "library/voice/RecordNameAlert.h"
#include "library/voice/RecordView.h"
#include "platform/device/DeviceServices.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/popups/PopUpContainer.h"
#include "platform/storage/AsyncConnection.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"
#include "shell/FirstView.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "shell/OptionsView.h"
#include "shell/ScreenNames.h"
#include "shell/TextStyleRecord.h"
#include "support/AppFixture.h"
#include "support/ReadOnlyMount.h"
#include "support/TestSupport.h"
#include "support/TmpfsMount.h"
#include "support/ToneMp3.h"
#include "templates/TemplateTesting.h"
#include "templates/screens/SaveFieldView.h"
#include "templates/screens/SaveTemplateView.h"
#include "widgets/AlertPanel.h"
#include "widgets/ImageButton.h"
#include "widgets/OneButtonAlert.h"
#include "widgets/WaitAlert.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThreadPool>
#include <QtEndian>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 storageRoom = 16 * 1024 * 1024;
constexpr qint64 picturesRoom = 4 * 1024 * 1024;
// What a full file system still has: less than a page, so that nothing new fits anywhere.
constexpr qint64 fewBytes = 100;
// The file that fills a file system up; no part of what the app keeps.
const QString fillerName = u"filler"_s;
// The own template that the user stored before, and the id of its header row.
const QString earlierTemplate = u"Earl01"_s;
constexpr int earlierTemplateId = 900;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray pictureFile(const QColor &colour, const char *format)
{
    QImage picture(48, 48, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// A second of a quiet tone from the microphone, as 16-bit mono samples.
QByteArray takeSamples()
{
    constexpr int frames = 44100;
    QByteArray samples(frames * 2, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i)
        qToLittleEndian(qint16(((i * 37) % 400) - 200), samples.data() + 2 * i);
    return samples;
}

// One line for every file under root (its path below prefix and a hash of its bytes), the filler
// left out, the databases read by rows instead.
void addFiles(QStringList &lines, const QString &root, const QString &prefix)
{
    QDirIterator files(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = prefix + QDir(root).relativeFilePath(path);
        if (relative == prefix + fillerName || relative.endsWith(u".db"_s))
            continue;
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
        lines.append(
            u"file %1 %2 bytes %3"_s.arg(relative)
                .arg(bytes.size())
                .arg(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex())));
    }
}

// One line for every row of every table of db, and whether SQLite finds the file whole.
void addRows(QStringList &lines, const QSqlDatabase &db, const QString &name)
{
    QSqlQuery check(db);
    const bool checked = check.exec(u"PRAGMA integrity_check"_s) && check.next();
    lines.append(u"check %1 %2"_s.arg(name, checked ? check.value(0).toString() : db.lastError().text()));
    QStringList tables;
    QSqlQuery list(u"SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"_s, db);
    while (list.next())
        tables.append(list.value(0).toString());
    for (const QString &table : std::as_const(tables)) {
        QSqlQuery rows(u"SELECT * FROM `%1` ORDER BY rowid"_s.arg(table), db);
        while (rows.next()) {
            QStringList values;
            for (int column = 0; column < rows.record().count(); ++column)
                values.append(rows.value(column).toString());
            lines.append(u"row %1.%2 %3"_s.arg(name, table, values.join(u" | "_s)));
        }
    }
}

QStringList missingFrom(const QStringList &lines, const QStringList &from)
{
    QStringList missing;
    for (const QString &line : lines) {
        if (!from.contains(line))
            missing.append(line);
    }
    return missing;
}

bool anyWaitOpen()
{
    for (PopUpContainer *popUp : PopUpContainer::openPopUps()) {
        if (qobject_cast<WaitAlert *>(popUp))
            return true;
    }
    return false;
}

} // namespace

// Every write of the app on a storage that cannot take it: a full file system and one turned
// read-only, under the running app. Whatever the write, the app goes on, no wait pop-up stays open,
// nothing stored before is lost or damaged, nothing half-written is left, and the user reads what
// happened; once there is room again, the same taps store it.
class TestStorageFaults final : public QObject
{
    Q_OBJECT

public:
    explicit TestStorageFaults(const QString &privateMounts) : m_privateMounts(privateMounts) { }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(u"quentaro"_s);
        if (!m_privateMounts.isEmpty())
            qWarning("the test's mounts are seen by the whole machine: %s", qPrintable(m_privateMounts));
    }

    void init()
    {
        if (!TmpfsMount::runningAsRoot())
            QSKIP("mounting a small file system for the storage needs root (CI runs the tests as root)");
        m_home = std::make_unique<QTemporaryDir>();
        m_fixture = std::make_unique<AppFixture>();
        m_storage = std::make_unique<TmpfsMount>(Storage::storageDir(), storageRoom);
        if (!m_storage->isMounted())
            QSKIP(
                qPrintable(u"no file system can be mounted for the storage: "_s + m_storage->errorString()));
        m_pictures = std::make_unique<TmpfsMount>(m_home->filePath(u"Pictures"_s), picturesRoom);
        if (!m_pictures->isMounted())
            QSKIP(qPrintable(
                u"no file system can be mounted for the Pictures folder: "_s + m_pictures->errorString()));
        // The desktop's gallery: the Pictures folder that the user's folder settings name.
        m_previousConfig = qgetenv("XDG_CONFIG_HOME");
        writeFile(m_home->filePath(u"config/user-dirs.dirs"_s),
            "XDG_PICTURES_DIR=\"" + QFile::encodeName(m_pictures->path()) + "\"\n");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->filePath(u"config"_s)));
        QCOMPARE(DeviceServices::galleryFolder(), m_pictures->path() + u"/Quentaro"_s);

        QVERIFY(m_fixture->start());
        m_fixture->device().desktopGallery = true;
        m_fixture->device().scriptedMicrophone = true;
        m_fixture->device().microphoneTakes = { takeSamples(), takeSamples() };
        QVERIFY(m_fixture->activateWindow());
        QTRY_VERIFY(m_fixture->app().userDatabaseReady());
        storeEarlierWork();
    }

    void cleanup()
    {
        m_readOnly.reset();
        if (m_fixture)
            m_fixture->close();
        m_storage.reset();
        m_pictures.reset();
        m_fixture.reset();
        if (m_home)
            qputenv("XDG_CONFIG_HOME", m_previousConfig);
        m_home.reset();
    }

    void everyWriteOnAFaultyStorage_data()
    {
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("fault");
        for (const QString &write :
            { u"board picture"_s, u"board copy for the Pictures folder"_s, u"cut-out"_s, u"voice record"_s,
                u"new template"_s, u"template overwrite"_s, u"own text"_s, u"options"_s, u"background"_s }) {
            for (const QString &fault : { u"full"_s, u"read-only"_s })
                QTest::newRow(qPrintable(write + u", "_s + fault)) << write << fault;
        }
    }
    void everyWriteOnAFaultyStorage()
    {
        QFETCH(QString, write);
        QFETCH(QString, fault);
        const Script script = scriptFor(write);
        script.prepare();
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(settled());
        const QStringList before = snapshot();
        TmpfsMount &disk = script.onPictures ? *m_pictures : *m_storage;
        const QString folder = script.onPictures ? DeviceServices::galleryFolder() : Storage::storageDir();
        if (fault == u"full") {
            QString error;
            QVERIFY2(disk.fill(fillerName, fewBytes, &error), qPrintable(error));
        } else {
            m_readOnly = std::make_unique<ReadOnlyMount>(folder);
            QVERIFY2(m_readOnly->isReadOnly(), qPrintable(m_readOnly->errorString()));
        }

        script.write();
        if (QTest::currentTestFailed())
            return;
        OneButtonAlert *message = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((message = failureMessage()), 20000);
        QCOMPARE(message->titleText(), Main::text(script.title));
        QCOMPARE(message->labelText(), Main::text(script.text));
        QVERIFY(!anyWaitOpen());
        TestSupport::saveScreen(
            m_fixture->app().window(), u"fault-"_s + QString(write + u'-' + fault).replace(u' ', u'-'));
        QTRY_VERIFY(settled());
        // Nothing stored before is gone or changed, and nothing new is there, whole or in part; only
        // the board's own file when the Pictures folder could not take its copy.
        const QStringList after = snapshot();
        QCOMPARE(missingFrom(before, after), QStringList());
        QStringList added = missingFrom(after, before);
        if (script.onPictures) {
            QCOMPARE(added.size(), 1);
            QVERIFY2(added.first().startsWith(u"file boards/"_s), qPrintable(added.first()));
            added.clear();
        }
        QCOMPARE(added, QStringList());

        TestSupport::tap(message->panelBox());
        QTRY_VERIFY(PopUpContainer::topOpen() != message);
        closeCongratulation();
        QVERIFY(PopUpContainer::openPopUps().isEmpty());
        QCOMPARE(m_fixture->topName(), script.stays);

        // Room again: the same taps store what failed, and what was there before stays.
        m_readOnly.reset();
        QVERIFY(!QFile::exists(disk.path() + u'/' + fillerName)
            || QFile::remove(disk.path() + u'/' + fillerName));
        script.retry();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!anyWaitOpen());
        QTRY_VERIFY(settled());
        QStringList lost = missingFrom(before, snapshot());
        // The counters of the tables' keys go on, as every insert moves them.
        const QStringList replaced = script.replaces
            + QStringList { u"row main.sqlite_sequence "_s, u"row user.sqlite_sequence "_s };
        lost.removeIf([&replaced](const QString &line) {
            return std::any_of(replaced.cbegin(), replaced.cend(),
                [&line](const QString &prefix) { return line.startsWith(prefix); });
        });
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u'\n')));
    }

private:
    // How one write is reached, made and made again.
    struct Script
    {
        // Leads to the moment before the write: the screen shown, the user's entries made.
        std::function<void()> prepare;
        // The taps that write.
        std::function<void()> write;
        // The message that follows a failure.
        QString title;
        QString text;
        // The screen shown once the message is closed.
        QString stays;
        // The write again once there is room, and what it stored.
        std::function<void()> retry;
        // Rows that the write replaces when it succeeds (the beginnings of their snapshot lines).
        QStringList replaces;
        // The write goes to the Pictures folder's file system rather than the storage's.
        bool onPictures = false;
    };

    Script scriptFor(const QString &write)
    {
        if (write == u"board picture")
            return { [this] { openEditor(); }, [this] { tapSave(); }, u"ERROR"_s, u"SAVE_FILE_ERROR"_s,
                ScreenNames::transformView, [this] { saveBoard(); }, {}, false };
        if (write == u"board copy for the Pictures folder")
            return { [this] { openEditor(); }, [this] { tapSave(); }, u"ALERT"_s, u"SAVE_BOARD_ERROR"_s,
                ScreenNames::saveTemplateView,
                [this] {
                    m_fixture->navigator()->popView();
                    saveBoard();
                },
                {}, true };
        if (write == u"cut-out")
            return { [this] { openCropEditor(); },
                [this] { TestSupport::tap(top<CropImage>()->saveButton()); }, u"ERROR"_s,
                u"CROP_SAVE_ERROR"_s, ScreenNames::cropImage, [this] { saveCutOut(); }, {}, false };
        if (write == u"voice record")
            return { [this] { recordTake(); }, [this] { TestSupport::tap(top<RecordView>()->saveButton()); },
                u"ERROR"_s, u"RECORD_SAVE_ERROR"_s, ScreenNames::recordView, [this] { saveRecord(); }, {},
                false };
        if (write == u"new template")
            return { [this] { fillTemplateForm(); },
                [this] { TestSupport::tap(top<SaveFieldView>()->saveButton()); }, u"ERROR"_s,
                u"TEMPLATE_SAVE_ERROR"_s, ScreenNames::saveFieldView, [this] { saveTemplate(); }, {}, false };
        if (write == u"template overwrite")
            return { [this] { saveBoardOfEarlierTemplate(); },
                [this] { TestSupport::tap(top<SaveTemplateView>()->oldButton()); }, u"ERROR"_s,
                u"TEMPLATE_OVERWRITE_ERROR"_s, ScreenNames::saveFieldView, [this] { overwriteAgain(); },
                { u"row main.globalmaps %1 |"_s.arg(earlierTemplateId),
                    u"row main.%1 "_s.arg(earlierTemplate) },
                false };
        if (write == u"own text")
            return { [this] { openTextStyle(); }, [this] { TestSupport::tap(top<FontView>()->saveButton()); },
                u"ERROR"_s, u"FONT_SAVE_ERROR"_s, ScreenNames::fontView, [this] { saveText(); }, {}, false };
        if (write == u"options")
            return { [this] { chooseOptions(); },
                [this] { TestSupport::tap(top<OptionsView>()->saveButton()); }, u"ERROR"_s,
                u"OPTIONS_SAVE_FAILED"_s, ScreenNames::optionsView, [this] { saveOptions(); },
                { u"row main.options "_s }, false };
        if (write == u"background")
            return { [this] { openBackgrounds(); },
                [this] { TestSupport::tapRow(top<BackGroundImage>()->bgList(), 1); }, u"ERROR"_s,
                u"BG_SAVE_ERROR"_s, ScreenNames::backGroundImage, [this] { chooseBackgroundAgain(); },
                { u"row main.options "_s }, false };
        qFatal("no script for %s", qPrintable(write));
    }

    // Nothing of the app is still on its way to a disk: no statement, no copy for the Pictures folder.
    bool settled() const
    {
        QThreadPool::globalInstance()->waitForDone();
        return !m_fixture->app().conn->isRunning() && !m_fixture->app().connUser->isRunning();
    }

    template<typename Screen> Screen *top() const { return qobject_cast<Screen *>(m_fixture->top()); }

    // What the user had stored before: an own text, an own symbol, a voice record, an own template
    // with its board picture, the options, and a board in the Pictures folder.
    void storeEarlierWork()
    {
        const QString storage = Storage::storageDir();
        QVERIFY(m_fixture->execute(u"INSERT INTO myaffirm (text) VALUES ('I am calm')"_s));
        writeFile(storage + u"/mysymbols/mySeed.png"_s, pictureFile(Qt::darkCyan, "PNG"));
        QVERIFY(m_fixture->execute(u"INSERT INTO usersymbols (source) VALUES ('%1')"_s.arg(
            StorageUrl::fromRelativePath(u"mysymbols/mySeed.png"_s))));
        writeFile(storage + u"/records/myVoice010101.mp3"_s, TestSupport::toneMp3(0.5));
        QVERIFY(m_fixture->executeOnUser(u"INSERT INTO records (name, url) VALUES (?, ?)"_s,
            { u"Morning"_s, StorageUrl::fromRelativePath(u"records/myVoice010101.mp3"_s) }));
        writeFile(storage + u"/boards/seed.jpg"_s, pictureFile(Qt::darkYellow, "JPEG"));
        const QVariantMap text { { u"type"_s, u"MyTextArea"_s }, { u"source"_s, u"Calm sea"_s },
            { u"xpos"_s, 10 }, { u"ypos"_s, 20 }, { u"width"_s, 300 }, { u"height"_s, 60 }, { u"depth"_s, 1 },
            { u"name"_s, u"text-1"_s } };
        const QVariantMap picture { { u"type"_s, u"MyImage"_s }, { u"typeSymbol"_s, u"my"_s },
            { u"source"_s, StorageUrl::fromRelativePath(u"mysymbols/mySeed.png"_s) }, { u"xpos"_s, 40 },
            { u"ypos"_s, 90 }, { u"width"_s, 48 }, { u"height"_s, 48 }, { u"depth"_s, 2 },
            { u"name"_s, u"picture-1"_s } };
        TemplateTesting::insertTemplate(earlierTemplateId, 0, earlierTemplate, u"Sea"_s, { text, picture },
            StorageUrl::fromRelativePath(u"boards/seed.jpg"_s));
        QVERIFY(TestSupport::setOptions(m_fixture->app(),
            { { u"gardline"_s, u"yes"_s }, { u"crop"_s, u"sq"_s }, { u"bgcolor"_s, u"0xfef3c7"_s },
                { u"bgimage"_s, u""_s } }));
        writeFile(DeviceServices::galleryFolder() + u"/seed.jpg"_s, pictureFile(Qt::darkMagenta, "JPEG"));
    }

    // Every file of the storage and of the app's Pictures folder, and every row of its databases.
    QStringList snapshot() const
    {
        QStringList lines;
        addFiles(lines, Storage::storageDir(), QString());
        addFiles(lines, DeviceServices::galleryFolder(), u"Pictures/"_s);
        addRows(lines, AppFixture::mainDatabase(), u"main"_s);
        addRows(lines, AppFixture::userDatabase(), u"user"_s);
        return lines;
    }

    // The message on top, unless it is the congratulation of the after-save screen.
    OneButtonAlert *failureMessage() const
    {
        auto *message = qobject_cast<OneButtonAlert *>(PopUpContainer::topOpen());
        const auto *afterSave = top<SaveTemplateView>();
        return afterSave && message == afterSave->congratulation() ? nullptr : message;
    }

    // The congratulation that the after-save screen opens with, closed as the user would.
    void closeCongratulation()
    {
        auto *afterSave = top<SaveTemplateView>();
        if (afterSave && afterSave->congratulation()->isOpen()) {
            TestSupport::tap(afterSave->congratulation()->panelBox());
            QTRY_VERIFY(!afterSave->congratulation()->isOpen());
        }
    }

    void openEditor()
    {
        auto *editor
            = m_fixture->open<TransformView>(ScreenNames::transformView, EditorFixture::symbolRequest());
        QVERIFY(editor);
        QTRY_VERIFY(TestSupport::boardShown(*editor));
    }

    void tapSave()
    {
        auto *editor = top<TransformView>();
        QVERIFY(editor);
        TestSupport::tap(editor->saveButton());
    }

    // Saves the board and checks its file and its copy in the Pictures folder.
    void saveBoard()
    {
        tapSave();
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->topName(), ScreenNames::saveTemplateView, 15000);
        const QString fileName = m_fixture->top()->request().value(u"fileName"_s).toString();
        QVERIFY(!QImageReader(Storage::storageDir() + u"/boards/"_s + fileName).read().isNull());
        QThreadPool::globalInstance()->waitForDone();
        QTRY_VERIFY(!QImageReader(DeviceServices::galleryFolder() + u'/' + fileName).read().isNull());
        QVERIFY(PopUpContainer::topOpen() == top<SaveTemplateView>()->congratulation());
        closeCongratulation();
    }

    void openCropEditor()
    {
        const QString photo = m_home->filePath(u"photo.jpg"_s);
        QImage picture(500, 400, QImage::Format_RGB32);
        picture.fill(QColor(0x7C, 0x3A, 0xED));
        QVERIFY(picture.save(photo, "JPEG", 95));
        auto *crop = m_fixture->open<CropImage>(
            ScreenNames::cropImage, CropImage::cropRequest(CropImage::cameraRoll));
        QVERIFY(crop);
        QVERIFY(m_fixture->device().pick(photo));
        QVERIFY(crop->cropBox());
    }

    void saveCutOut()
    {
        const int rows = int(TemplateTesting::rows(u"SELECT * FROM usersymbols"_s).size());
        TestSupport::tap(top<CropImage>()->saveButton());
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->topName(), ScreenNames::transformView, 15000);
        QTRY_COMPARE(TemplateTesting::rows(u"SELECT * FROM usersymbols"_s).size(), rows + 1);
        const QString url = TemplateTesting::rows(u"SELECT source FROM usersymbols ORDER BY id DESC"_s)
                                .first()
                                .value(u"source"_s)
                                .toString();
        QCOMPARE(QImageReader(*StorageUrl::toFilePath(url)).read().size(), QSize(158, 158));
    }

    void recordTake()
    {
        auto *view = m_fixture->open<RecordView>(ScreenNames::recordView);
        QVERIFY(view);
        TestSupport::tap(view->recordButton());
        QCOMPARE(view->state(), RecordView::State::Recording);
        TestSupport::tap(view->recordButton());
        QVERIFY(view->take().has_value());
    }

    void saveRecord()
    {
        auto *view = top<RecordView>();
        QCOMPARE(view->state(), RecordView::State::Recorded);
        TestSupport::tap(view->saveButton());
        QTRY_VERIFY_WITH_TIMEOUT(view->state() == RecordView::State::Naming, 20000);
        QTest::keyClicks(view->namingPopUp()->recordName(), u"Evening"_s);
        TestSupport::tap(view->namingPopUp()->okButton());
        QTRY_COMPARE(m_fixture->topName(), ScreenNames::recordsList);
        QSqlQuery query(u"SELECT url FROM records WHERE name = 'Evening'"_s, AppFixture::userDatabase());
        QVERIFY(query.next());
        QVERIFY(QFileInfo(*StorageUrl::toFilePath(query.value(0).toString())).size() > 1000);
    }

    // The board saved as a picture, then the form of a new template with its name typed.
    void fillTemplateForm()
    {
        openEditor();
        saveBoard();
        if (QTest::currentTestFailed())
            return;
        auto *afterSave = top<SaveTemplateView>();
        QVERIFY(afterSave->oldButton()->isVisible());
        TestSupport::tap(afterSave->oldButton());
        auto *form = top<SaveFieldView>();
        QVERIFY(form);
        QCOMPARE(form->state(), SaveFieldView::newInfo);
        TestSupport::tap(form->nameMap());
        QTest::keyClicks(form->nameMap(), u"Lighthouse"_s);
        QCOMPARE(form->nameMap()->text(), u"Lighthouse"_s);
    }

    void saveTemplate()
    {
        auto *form = top<SaveFieldView>();
        QCOMPARE(form->nameMap()->text(), u"Lighthouse"_s);
        TestSupport::tap(form->saveButton());
        QTRY_VERIFY(form->message()->isOpen());
        QCOMPARE(form->message()->labelText(), Main::text(u"WND_CONGRAT_SAVED"_s));
        const QList<QVariantMap> headers
            = TemplateTesting::rows(u"SELECT uid FROM globalmaps WHERE name = 'Lighthouse'"_s);
        QCOMPARE(headers.size(), 1);
        QCOMPARE(
            TemplateTesting::rows(u"SELECT * FROM `%1`"_s.arg(headers.first().value(u"uid"_s).toString()))
                .size(),
            1);
    }

    // A board opened from the earlier own template, saved as a picture: the after-save screen offers
    // to save over the template.
    void saveBoardOfEarlierTemplate()
    {
        m_fixture->app().currTemplate = earlierTemplate;
        openEditor();
        saveBoard();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(top<SaveTemplateView>()->oldButton()->isVisible());
    }

    void overwriteAgain()
    {
        m_fixture->navigator()->popView();
        QCOMPARE(m_fixture->topName(), ScreenNames::saveTemplateView);
        closeCongratulation();
        TestSupport::tap(top<SaveTemplateView>()->oldButton());
        auto *form = top<SaveFieldView>();
        QVERIFY(form);
        QTRY_VERIFY(!form->isWriting());
        QCOMPARE(form->oldLabel()->text(), Main::text(u"TEMPLATE_OVERWRITTEN"_s));
        const QList<QVariantMap> rows = TemplateTesting::rows(u"SELECT * FROM `%1`"_s.arg(earlierTemplate));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value(u"source"_s).toString(),
            EditorFixture::symbolRequest().value(u"symbol"_s).toString());
    }

    void openTextStyle()
    {
        auto *view = m_fixture->open<FontView>(
            ScreenNames::fontView, TextStyleRecord::forNewText(u"I sleep well"_s));
        QVERIFY(view);
        QCOMPARE(view->textExample()->toPlainText(), u"I sleep well"_s);
    }

    void saveText()
    {
        TestSupport::tap(top<FontView>()->saveButton());
        QTRY_COMPARE(m_fixture->topName(), ScreenNames::transformView);
        QCOMPARE(TemplateTesting::rows(u"SELECT * FROM myaffirm WHERE text = 'I sleep well'"_s).size(), 1);
    }

    void chooseOptions()
    {
        TestSupport::tap(top<FirstView>()->optionsButton());
        auto *options = top<OptionsView>();
        QVERIFY(options);
        TestSupport::tap(options->arbAreaButton());
        QCOMPARE(options->cropValue(), u"cl"_s);
    }

    void saveOptions()
    {
        TestSupport::tap(top<OptionsView>()->saveButton());
        QTRY_COMPARE(m_fixture->topName(), ScreenNames::firstView);
        QCOMPARE(TemplateTesting::rows(u"SELECT crop FROM options"_s).value(0).value(u"crop"_s).toString(),
            u"cl"_s);
    }

    void openBackgrounds() { QVERIFY(m_fixture->open<BackGroundImage>(ScreenNames::backGroundImage)); }

    void chooseBackgroundAgain()
    {
        TestSupport::tapRow(top<BackGroundImage>()->bgList(), 1);
        QTRY_COMPARE(m_fixture->topName(), ScreenNames::transformView);
        QCOMPARE(
            TemplateTesting::rows(u"SELECT bgimage FROM options"_s).value(0).value(u"bgimage"_s).toString(),
            u"en/bg/2.jpg"_s);
    }

    // Why the test's mounts could not be its own, or nothing when they are.
    QString m_privateMounts;
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<AppFixture> m_fixture;
    std::unique_ptr<TmpfsMount> m_storage;
    std::unique_ptr<TmpfsMount> m_pictures;
    std::unique_ptr<ReadOnlyMount> m_readOnly;
    QByteArray m_previousConfig;
};

int main(int argc, char **argv)
{
    // Before any thread starts, so that every thread of the app sees the test's mounts.
    QString privateMounts;
    if (TmpfsMount::runningAsRoot())
        TmpfsMount::usePrivateMounts(&privateMounts);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestStorageFaults test(privateMounts);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_storagefaults.moc"
