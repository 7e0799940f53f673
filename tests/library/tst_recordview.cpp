/*
 * Drives the voice recorder screen through its real buttons, from the first tap to the row in the
 * records table. Each test calls start(), which scripts the microphone and puts the records list
 * on the navigator, then open() to show the recorder, and mostly record() and save() to work it.
 * The takes are computed samples, so savedWav() can render the same samples apart from the screen
 * and the two WAVs can be compared byte for byte. The tests share m_fixture, which is built anew
 * for each test function and data row.
 */
#include "library/voice/OnOffSwitch.h"
#include "library/voice/RecordNameAlert.h"
#include "library/voice/RecordView.h"
#include "library/voice/RecordsList.h"
#include "library/voice/SingleVU.h"
#include "platform/device/Clock.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/pictures/BitmapImage.h"
#include "platform/popups/PopUpContainer.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/PcmPlayer.h"
#include "platform/sound/PcmRender.h"
#include "platform/sound/WavWriter.h"
#include "platform/storage/AsyncConnection.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageUrl.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "support/AppFixture.h"
#include "support/ScriptedMicrophone.h"
#include "support/TestSupport.h"
#include "support/TmpfsMount.h"
#include "widgets/AlertPanel.h"
#include "widgets/BackButton.h"
#include "widgets/ImageButton.h"
#include "widgets/OneButtonAlert.h"
#include "widgets/WaitAlert.h"

#include <QAudioDevice>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMediaDevices>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QtEndian>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Stands still at the time it was given, so a file name made from the clock is known in advance
// and two saves in one test get the same stamp.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(qint64 now) : m_now(now) { }
    qint64 nowMs() const override { return m_now; }

private:
    // Milliseconds since the epoch, the unit wednesdayInMarch() returns.
    qint64 m_now;
};

// 16-bit mono samples: frames of a quiet tone, with a loud impulse at the first frame so that an
// echo shows as a return of it a period later.
QByteArray takeSamples(qint64 frames)
{
    // The bytes can stay uninitialized because the loop writes both bytes of each frame; for 0
    // frames the array is empty and the loop does not run.
    QByteArray samples(qsizetype(frames) * 2, Qt::Uninitialized);
    for (qint64 i = 0; i < frames; ++i) {
        // Only frame 0 is loud: 16384 / 32768 is 0.5 of full scale. The others lie between -100
        // and 99, about 0.003, so the 0.05 threshold in the echo test tells a returned impulse
        // from the tone. Frame 1, for example, is 37 - 100 = -63.
        const qint16 value = i == 0 ? 16384 : qint16(((i * 37) % 200) - 100);
        qToLittleEndian(value, samples.data() + 2 * i);
    }
    return samples;
}

// The WAV a save makes of a take, by the chain the recorder's rule names.
QByteArray savedWav(const QByteArray &samples, bool echo)
{
    // The samples are wrapped as a WAV and parsed again because saveChain() takes a Sound. The
    // samples must form a WAV that fromWav() accepts, as the optional is dereferenced directly.
    const std::optional<Sound> take = Sound::fromWav(Microphone::takeWav(samples));
    std::unique_ptr<Mixer> mix = RecordView::saveChain(*take, echo);
    QByteArray pcm = PcmRender::renderAll(*mix);
    // Padding comes before the header is made, so that the size in the header counts the padded
    // data.
    WavWriter::padToEvenLength(pcm);
    return WavWriter::wav(pcm);
}

// The left sample of a frame of a stereo WAV, as a share of full scale.
double leftAt(const QByteArray &wav, qint64 frame)
{
    // A stereo frame takes 4 bytes, the left sample first: frame 61740 starts 246960 bytes after
    // the header.
    return qFromLittleEndian<qint16>(wav.constData() + WavWriter::headerSize + 4 * frame) / 32768.0;
}

// Every frame of a sound, read from its start.
std::vector<float> readAll(SoundSource &sound)
{
    // A source keeps its read position, so one that has been played would otherwise give only the
    // part that is left.
    sound.rewind();
    // read() counts frames while the buffer counts samples: 70000 stereo frames need 140000
    // floats.
    std::vector<float> samples(size_t(sound.frameCount() * sound.format().channels));
    sound.read(samples.data(), sound.frameCount());
    return samples;
}

QString pictureOf(ImageButton *button)
{
    return button->imageDisplay()->source();
}

// 2026-03-11 is a Wednesday; 2026-12-13 a Sunday.
qint64 wednesdayInMarch()
{
    // UTC gives the same value on any machine. In the expected name myVoice231479 the digits are 2
    // for March counted from 0, 3 for Wednesday, then 14, 7 and 9 without leading zeros.
    return QDateTime(QDate(2026, 3, 11), QTime(14, 7, 9), Qt::UTC).toMSecsSinceEpoch();
}

} // namespace

// Qt Test runs each private slot as a test, with init() and cleanup() around each data row. A slot
// ending in _data fills the rows for the slot of the same name, so the two must be renamed
// together.
class TestRecordView final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }
    void init()
    {
        m_fixture = std::make_unique<AppFixture>();
        // One test turns this off, so it has to be on again before the next start() reads it.
        m_microphoneAvailable = true;
    }
    // Runs after a failed check too, so a test that stops halfway still gives up its fixture.
    void cleanup() { m_fixture.reset(); }

    // Each row is a tap and the state after it: which buttons can be used and what they show.
    void theStatesTable()
    {
        if (QMediaDevices::audioOutputs().isEmpty())
            QSKIP("No audio output device: start the PulseAudio test rig (scripts/test) to preview.");
        // The first take lasts 3 s, so its preview is still running while the second is recorded.
        // The second has 44100 frames, which tells the two apart at the end.
        start({ takeSamples(3 * 44100), takeSamples(44100) });
        RecordView *view = open();
        struct Step
        {
            const char *tap;
            RecordView::State state;
            bool play;
            bool save;
            QString recordPicture;
            QString playPicture;
        };
        const QString startRec = u"icons/start_record.png"_s;
        const QString stopRec = u"icons/stop_record.png"_s;
        const QString play = u"icons/play_sound.png"_s;
        const QString stopPlay = u"icons/stop_sound.png"_s;
        // Each row starts from the state the row before it left, so the order matters. The empty
        // tap checks the screen as it opens.
        const QList<Step> steps {
            { "", RecordView::State::Empty, false, false, startRec, play },
            { "record", RecordView::State::Recording, false, false, stopRec, play },
            { "record", RecordView::State::Recorded, true, true, startRec, play },
            { "play", RecordView::State::Previewing, true, true, startRec, stopPlay },
            { "play", RecordView::State::Recorded, true, true, startRec, play },
            { "play", RecordView::State::Previewing, true, true, startRec, stopPlay },
            // A recording started during a preview leaves the preview playing.
            { "record", RecordView::State::Recording, false, false, stopRec, stopPlay },
            { "record", RecordView::State::Previewing, true, true, startRec, stopPlay },
        };
        for (const Step &step : steps) {
            const QByteArray tap = step.tap;
            if (tap == "record")
                TestSupport::tap(view->recordButton());
            else if (tap == "play")
                TestSupport::tap(view->playButton());
            // The same checks run for each row, so a failure has to print the tap and the number
            // of the expected state.
            const QByteArray where = tap + " to " + QByteArray::number(int(step.state));
            QVERIFY2(view->state() == step.state, where.constData());
            // Record and the echo switch stay usable in each state of the table; only Play and
            // Save depend on the row.
            QVERIFY2(view->recordButton()->isEnabled(), where.constData());
            QVERIFY2(view->playButton()->isEnabled() == step.play, where.constData());
            QVERIFY2(view->saveButton()->isEnabled() == step.save, where.constData());
            QVERIFY2(view->echoSwitch()->isEnabled(), where.constData());
            QCOMPARE(pictureOf(view->recordButton()), step.recordPicture);
            QCOMPARE(pictureOf(view->playButton()), step.playPicture);
        }
        // The preview of the first take plays on to its end; the new take replaced it for the rest.
        QCOMPARE(view->take()->frameCount(), 44100);
        // The preview ends by itself, so the state is polled, with far more time than the 3 s the
        // take lasts.
        QTRY_VERIFY_WITH_TIMEOUT(view->state() == RecordView::State::Recorded, 15000);
        QCOMPARE(pictureOf(view->playButton()), play);
        QVERIFY(!view->isPlaying());
        // Save covers the screen with the wait layer until the naming pop-up takes its place.
        TestSupport::tap(view->saveButton());
        // Read straight after the tap: Saving has to be in force before the event loop moves on.
        // Naming comes later and is therefore polled.
        QCOMPARE(view->state(), RecordView::State::Saving);
        QVERIFY(view->waitAlert() && view->waitAlert()->isOpen() && view->waitAlert()->isModal());
        QTRY_COMPARE(view->state(), RecordView::State::Naming);
        QVERIFY(!view->waitAlert());
        // The naming pop-up covers the screen by its size, not by being modal.
        QVERIFY(!view->namingPopUp()->isModal());
        QCOMPARE(view->namingPopUp()->size(), m_fixture->app().window()->size());
        // Cancel leads back to the take, which can be saved again.
        TestSupport::tap(view->namingPopUp()->cancelButton());
        QCOMPARE(view->state(), RecordView::State::Recorded);
        QVERIFY(view->saveButton()->isEnabled());
    }

    void theNeedleFollowsTheLevel()
    {
        start({ takeSamples(100) });
        RecordView *view = open();
        SingleVU::Pointer *needle = view->meter()->pointer();
        QCOMPARE(needle->objectName(), u"pointer"_s);
        QCOMPARE(needle->rotation(), 0.0);
        TestSupport::tap(view->recordButton());
        // start() asks the device for a scripted microphone, so the cast holds; arrive() then
        // stands in for a level reported during capture.
        auto *microphone = qobject_cast<ScriptedMicrophone *>(view->recorder());
        QVERIFY(microphone);
        // The levels rise, fall to 0 and rise again, so a needle that only climbs or adds levels
        // up would fail. One level step is one degree: 37 gives 37.0.
        for (int level : { 37, 100, 0, 64 }) {
            microphone->arrive(level);
            QCOMPARE(needle->rotation(), double(level));
        }
        TestSupport::tap(view->recordButton());
        // Stopping leaves the needle at the last level, 64, instead of sending it back to 0.
        QCOMPARE(needle->rotation(), 64.0);
        // A fresh screen starts at 0.
        m_fixture->navigator()->popView();
        view = open();
        QCOMPARE(view->meter()->pointer()->rotation(), 0.0);
    }

    void withoutAMicrophoneRecordSaysSoAndDoesNothing()
    {
        // Has to come before start(), which copies the flag to the device.
        m_microphoneAvailable = false;
        start({});
        RecordView *view = open();
        TestSupport::tap(view->recordButton());
        auto *message = qobject_cast<OneButtonAlert *>(PopUpContainer::topOpen());
        QVERIFY(message);
        QCOMPARE(message->titleText(), Main::text(u"ALERT"_s));
        QCOMPARE(message->labelText(), Main::text(u"RECORD_NO_MICROPHONE"_s));
        // The refused tap must leave the screen as it opened: same state, same picture, and
        // nothing to play or save.
        QCOMPARE(view->state(), RecordView::State::Empty);
        QVERIFY(!view->isRecording());
        QCOMPARE(pictureOf(view->recordButton()), u"icons/start_record.png"_s);
        QVERIFY(!view->playButton()->isEnabled());
        QVERIFY(!view->saveButton()->isEnabled());
    }

    void aSaveRendersWholeChunks_data()
    {
        // chunks is frames / 8192 rounded up, but at least 1. For 20001 frames two chunks hold
        // only 16384, so a third is needed, which makes 24576.
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<int>("chunks");
        QTest::newRow("no sound") << qint64(0) << 1;
        QTest::newRow("one chunk exactly") << qint64(8192) << 1;
        QTest::newRow("one frame more") << qint64(8193) << 2;
        QTest::newRow("odd") << qint64(20001) << 3;
    }
    void aSaveRendersWholeChunks()
    {
        QFETCH(qint64, frames);
        QFETCH(int, chunks);
        start({ takeSamples(frames) });
        // The file name checked below comes from this time, so the clock is replaced before
        // anything is saved.
        m_fixture->app().setClock(std::make_unique<FixedClock>(wednesdayInMarch()));
        RecordView *view = open();
        record(view);
        QCOMPARE(view->take()->frameCount(), frames);
        save(view);
        const QByteArray &data = view->wavData();
        // A stereo 16-bit frame is 4 bytes, so 20001 frames give 3 * 8192 * 4 = 98304 bytes.
        QCOMPARE(data.size(), qsizetype(chunks) * 8192 * 4);
        QCOMPARE(view->wavFile(), WavWriter::header(data.size()) + data);
        QCOMPARE(view->wavFile(), savedWav(takeSamples(frames), false));
        // After the take's end the last chunk holds silence.
        const QByteArray silence(data.size() - qsizetype(frames) * 4, '\0');
        // For 20001 frames the sound fills 80004 bytes and 18300 zero bytes follow. For exactly
        // 8192 frames no bytes are left and two empty arrays are compared.
        QCOMPARE(data.mid(qsizetype(frames) * 4), silence);
        QCOMPARE(view->recordURL(), StorageUrl::fromRelativePath(u"records/myVoice231479.mp3"_s));
        // The sound itself is compared above as WAV data; of the stored file the test asks only
        // that it exists under the stamped name and is not empty.
        QFile file(Storage::storageDir() + u"/records/myVoice231479.mp3"_s);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.size() > 0);
        QCOMPARE(view->namingPopUp()->recordName()->objectName(), u"recordName"_s);
    }

    void theStampNamesTheFileAndATakenNameGetsASuffix_data()
    {
        QTest::addColumn<qint64>("now");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("written");
        // Midnight on a Sunday makes each part after the month 0: 11, 0, 0, 0 and 0 join to
        // 110000.
        const qint64 december = QDateTime(QDate(2026, 12, 13), QTime(0, 0, 0), Qt::UTC).toMSecsSinceEpoch();
        QTest::newRow("Wednesday in March")
            << wednesdayInMarch() << QStringList() << QStringList() << u"records/myVoice231479.mp3"_s;
        QTest::newRow("Sunday in December")
            << december << QStringList() << QStringList() << u"records/myVoice110000.mp3"_s;
        QTest::newRow("a row names it") << december << QStringList { u"records/myVoice110000.mp3"_s }
                                        << QStringList() << u"records/myVoice110000-2.mp3"_s;
        QTest::newRow("a file has it") << december << QStringList() << QStringList { u"myVoice110000.mp3"_s }
                                       << u"records/myVoice110000-2.mp3"_s;
        // The plain name is taken by a file and the -2 name by a row, so both places have to be
        // asked for each candidate before -3 is found free.
        QTest::newRow("both and the next")
            << december << QStringList { u"records/myVoice110000-2.mp3"_s }
            << QStringList { u"myVoice110000.mp3"_s } << u"records/myVoice110000-3.mp3"_s;
    }
    void theStampNamesTheFileAndATakenNameGetsASuffix()
    {
        QFETCH(qint64, now);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, files);
        QFETCH(QString, written);
        start({ takeSamples(5000) });
        m_fixture->app().setClock(std::make_unique<FixedClock>(now));
        for (const QString &row : rows) {
            // The row has no file behind it, so the name is taken by the table alone.
            QVERIFY(m_fixture->executeOnUser(u"INSERT INTO records (name, url) VALUES (?, ?)"_s,
                { u"older"_s, StorageUrl::fromRelativePath(row) }));
        }
        // QFile does not create folders, and nothing has been saved yet that would have made this
        // one.
        QDir().mkpath(Storage::storageDir() + u"/records"_s);
        for (const QString &name : files) {
            QFile older(Storage::storageDir() + u"/records/"_s + name);
            // The five known bytes are read back after the save to show whether the file was
            // overwritten.
            QVERIFY(older.open(QIODevice::WriteOnly) && older.write("older") == 5);
        }
        RecordView *view = open();
        record(view);
        save(view);
        QCOMPARE(view->recordURL(), StorageUrl::fromRelativePath(written));
        // No other file was replaced.
        for (const QString &name : files) {
            QFile older(Storage::storageDir() + u"/records/"_s + name);
            QVERIFY(older.open(QIODevice::ReadOnly));
            QCOMPARE(older.readAll(), QByteArray("older"));
        }
    }

    void aSaveAfterCancelRendersTheSameSoundAgain()
    {
        start({ takeSamples(70000) });
        // With the clock standing still both saves get the same stamp, so the second has to find
        // another name.
        m_fixture->app().setClock(std::make_unique<FixedClock>(wednesdayInMarch()));
        RecordView *view = open();
        // Set before the take ends, because that is when the save's echo is decided.
        view->echoSwitch()->setChecked(true);
        record(view);
        save(view);
        // Both values are copied, since the next save gives the view a new WAV and URL to compare
        // with them.
        const QByteArray first = view->wavFile();
        const QString firstUrl = view->recordURL();
        TestSupport::tap(view->namingPopUp()->cancelButton());
        save(view);
        QCOMPARE(view->wavFile(), first);
        QCOMPARE(first, savedWav(takeSamples(70000), true));
        // Two files, neither replacing the other; no row for the cancelled one.
        QVERIFY(view->recordURL() != firstUrl);
        QCOMPARE(QDir(Storage::storageDir() + u"/records"_s).entryList(QDir::Files).size(), 2);
        // The row is written on OK, not on Save, so a cancelled naming leaves its file but no row.
        QVERIFY(table().isEmpty());
    }

    void aSaveAfterSeveralTakesRendersTheLatestOnly()
    {
        // A different sound from takeSamples(), whose shorter takes are the beginnings of its
        // longer ones. Here a mix-up with an earlier take changes the samples and not just the
        // length.
        const QByteArray third = toneTake(9000);
        start({ takeSamples(30000), takeSamples(12000), third });
        RecordView *view = open();
        record(view);
        record(view);
        record(view);
        save(view);
        QCOMPARE(view->wavFile(), savedWav(third, false));
        // 9000 frames need two chunks, 65536 bytes; the 30000 frames of the first take would need
        // four.
        QCOMPARE(view->wavData().size(), 2 * 8192 * 4);
    }

    // The save takes the echo as the switch stood when the take ended; the preview as it stands at
    // Play. The echo returns the take's first frame 1.4 s later in the save, 1.5 s in the preview.
    void theEchoIsReadAtTheEndOfTheTakeForTheSaveAndAtPlayForThePreview_data()
    {
        QTest::addColumn<bool>("atTakeEnd");
        QTest::addColumn<bool>("atPlay");
        QTest::newRow("switched on after the take") << false << true;
        QTest::newRow("switched off after the take") << true << false;
        QTest::newRow("on throughout") << true << true;
        QTest::newRow("off throughout") << false << false;
    }
    void theEchoIsReadAtTheEndOfTheTakeForTheSaveAndAtPlayForThePreview()
    {
        if (QMediaDevices::audioOutputs().isEmpty())
            QSKIP("No audio output device: start the PulseAudio test rig (scripts/test) to preview.");
        QFETCH(bool, atTakeEnd);
        QFETCH(bool, atPlay);
        // 70000 frames reach past frame 66150, where the later of the two echoes falls, so both
        // can be measured inside the take.
        const QByteArray samples = takeSamples(70000);
        start({ samples });
        RecordView *view = open();
        TestSupport::tap(view->recordButton());
        // Moved while recording, so the position at Stop counts and not the one at Record.
        view->echoSwitch()->setChecked(atTakeEnd);
        TestSupport::tap(view->recordButton());
        view->echoSwitch()->setChecked(atPlay);
        TestSupport::tap(view->playButton());
        QVERIFY(view->isPlaying());
        // Playback is stopped first because readAll() rewinds and reads the very source the player
        // was using.
        TestSupport::tap(view->playButton());
        QVERIFY(!view->isPlaying());
        // What the preview played, read again from its start.
        SoundSource *preview = view->player()->source();
        QVERIFY(preview);
        // The take is mono, but its preview is stereo, which is why the index below is doubled.
        QCOMPARE(preview->format(), (SoundFormat { 44100, 2 }));
        const std::vector<float> played = readAll(*preview);
        const std::optional<Sound> take = Sound::fromWav(Microphone::takeWav(samples));
        std::unique_ptr<SoundSource> expected = RecordView::previewChain(*take, atPlay);
        QVERIFY(played == readAll(*expected));
        // 1.5 s at 44100 frames a second is frame 66150, and twice that is its left sample.
        // Without echo only the quiet tone is found there.
        QCOMPARE(std::abs(played[2 * 66150]) > 0.05, atPlay);

        // Turned to the opposite just before Save, so a save that read the switch now would give
        // the wrong WAV.
        view->echoSwitch()->setChecked(!atTakeEnd);
        save(view);
        QCOMPARE(view->wavFile(), savedWav(samples, atTakeEnd));
        // 1.4 s is frame 61740; the impulse returns there only if the echo was on when the take
        // ended.
        QCOMPARE(std::abs(leftAt(view->wavFile(), 61740)) > 0.05, atTakeEnd);
    }

    void okStoresTheNameAsTypedAndOpensTheList_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("words") << u"Morning calm"_s;
        // Pasted into the SQL text, this name would close the string and start a second statement;
        // it has to come back letter for letter.
        QTest::newRow("quotes and a statement") << u"It's \"mine\"'); DROP TABLE records; --"_s;
        QTest::newRow("empty") << QString();
    }
    void okStoresTheNameAsTypedAndOpensTheList()
    {
        QFETCH(QString, name);
        start({ takeSamples(4000) });
        RecordView *view = open();
        record(view);
        save(view);
        // Read while the recorder is still open, as OK leads away from it.
        const QString url = view->recordURL();
        // keyClicks() sends its keys to the given widget, so the typing below would not show
        // whether the field had the focus.
        QVERIFY(view->namingPopUp()->recordName()->hasFocus());
        QTest::keyClicks(view->namingPopUp()->recordName(), name);
        TestSupport::tap(view->namingPopUp()->okButton());
        // The list opens some time after the tap, once the row is stored, so the top screen is
        // polled.
        QTRY_COMPARE(m_fixture->topName(), u"RecordsList"_s);
        QCOMPARE(table(), (QList<QStringList> { { name, url } }));
        auto *list = qobject_cast<RecordsList *>(m_fixture->top());
        // The list loads its rows after it opens, hence another wait before the first one is read.
        QTRY_COMPARE(list->listDP().size(), 1);
        QCOMPARE(list->listDP().first().value(u"name"_s).toString(), name);
    }

    void aFailedInsertKeepsTheNamingPopUpAndTheFile()
    {
        start({ takeSamples(4000) });
        RecordView *view = open();
        record(view);
        save(view);
        const QString file = StorageUrl::toFilePath(view->recordURL()).value();
        // Dropped only after the save, so the file is written as usual and just the insert fails.
        QVERIFY(m_fixture->executeOnUser(u"DROP TABLE records"_s));
        TestSupport::tap(view->namingPopUp()->okButton());
        QTRY_VERIFY(qobject_cast<OneButtonAlert *>(PopUpContainer::topOpen()));
        auto *message = qobject_cast<OneButtonAlert *>(PopUpContainer::topOpen());
        QCOMPARE(message->labelText(), Main::text(u"RECORD_SAVE_ERROR"_s));
        QCOMPARE(view->state(), RecordView::State::Naming);
        // OK has to be usable again after the failure, so the same name can be tried once more.
        QVERIFY(view->namingPopUp()->okButton()->isEnabled());
        QCOMPARE(m_fixture->top(), view);
        QVERIFY(QFile::exists(file));
    }

    void aFullStorageSaysSoAndStoresNothing()
    {
        if (!TmpfsMount::runningAsRoot())
            QSKIP("Mounting a full file system needs root, as the tests have in CI.");
        start({ takeSamples(3 * 44100) });
        const QString records = Storage::storageDir() + u"/records"_s;
        // Covers the records folder with a file system of 8192 bytes, which three seconds of sound
        // are meant to outgrow.
        TmpfsMount full(records, 8192);
        QVERIFY2(full.isMounted(), qPrintable(full.errorString()));
        RecordView *view = open();
        record(view);
        TestSupport::tap(view->saveButton());
        QTRY_VERIFY(qobject_cast<OneButtonAlert *>(PopUpContainer::topOpen()));
        auto *message = qobject_cast<OneButtonAlert *>(PopUpContainer::topOpen());
        QCOMPARE(message->titleText(), Main::text(u"ERROR"_s));
        QCOMPARE(message->labelText(), Main::text(u"RECORD_SAVE_ERROR"_s));
        QVERIFY(!view->waitAlert());
        QCOMPARE(view->state(), RecordView::State::Recorded);
        QVERIFY(!view->namingPopUp()->isOpen());
        QVERIFY(view->recordURL().isEmpty());
        // Hidden and system entries are listed as well, so a partly written file under a dotted
        // name would also be found.
        QVERIFY(QDir(records).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
        QVERIFY(table().isEmpty());
    }

    void leavingTheScreenStopsTheMicrophoneAndThePreview_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<bool>("cover");
        QTest::newRow("back, android") << u"android"_s << false;
        QTest::newRow("back, ios") << u"ios"_s << false;
        QTest::newRow("covered") << u"android"_s << true;
    }
    void leavingTheScreenStopsTheMicrophoneAndThePreview()
    {
        QFETCH(QString, os);
        QFETCH(bool, cover);
        // Without an audio output the microphone part of the test still runs; only the preview is
        // left out.
        const bool preview = !QMediaDevices::audioOutputs().isEmpty();
        // The preview uses the first take, whose 10 s outlast the steps up to leaving. The second
        // take is the one cut short. With no preview the first take serves for that instead.
        start({ takeSamples(10 * 44100), takeSamples(100) }, TestSupport::editionSettings(os));
        RecordView *view = open();
        // A QPointer turns null when its object is deleted, so it can be asked after the screen
        // has gone; a plain pointer would dangle.
        QPointer<PcmPlayer> player = view->player();
        if (preview) {
            record(view);
            TestSupport::tap(view->playButton());
            QVERIFY(view->isPlaying());
        }
        TestSupport::tap(view->recordButton());
        auto *microphone = qobject_cast<ScriptedMicrophone *>(view->recorder());
        QVERIFY(microphone && microphone->isCapturing());
        // The spy is connected before the screen is left, because the take may be delivered during
        // the tap or the push itself.
        QSignalSpy stopped(microphone, &Microphone::takeDelivered);
        QPointer<Microphone> heard = microphone;
        if (cover)
            m_fixture->navigator()->pushView(u"InfornationView1"_s, QVariantMap { { u"page"_s, 1 } });
        else
            TestSupport::tap(view->backButton());
        // The back button leads to different screens: on iOS to the list just below the recorder,
        // on Android to the first view.
        QCOMPARE(m_fixture->topName(),
            cover              ? u"InfornationView1"_s
                : os == u"ios" ? u"RecordsList"_s
                               : u"FirstView"_s);
        // Capture ended with the screen, and the preview's player went with it.
        QVERIFY(!heard || stopped.count() == 1);
        // Objects may be deleted only when the event loop runs, so both are polled. This holds for
        // the covered row too: neither object lives on under another screen.
        QTRY_VERIFY(!heard);
        QTRY_VERIFY(!player);
    }

    void screens_data() { TestSupport::addDpiClassRows(240); }
    void screens()
    {
        QFETCH(QSize, screen);
        QFETCH(double, density);
        QFETCH(int, dpi);
        start({ takeSamples(60000) }, TestSupport::testSettings(screen, density));
        const QString suffix = u"-"_s + QString::number(dpi);
        QWidget *window = m_fixture->app().window();
        RecordView *view = open();
        for (QWidget *control : std::initializer_list<QWidget *> { view->recordButton(), view->playButton(),
                 view->saveButton(), view->echoSwitch(), view->meter(), view->backButton() }) {
            // A control's position is relative to its parent, so it is mapped to the window before
            // the two rectangles are compared.
            const QRect onScreen(control->mapTo(window, QPoint(0, 0)), control->size());
            QVERIFY2(window->rect().contains(onScreen), qPrintable(control->objectName()));
        }
        TestSupport::saveScreen(window, u"recorder-empty"_s + suffix);
        TestSupport::tap(view->recordButton());
        // Moves the needle off 0 so that the picture shows a level.
        qobject_cast<ScriptedMicrophone *>(view->recorder())->arrive(58);
        TestSupport::saveScreen(window, u"recorder-recording"_s + suffix);
        TestSupport::tap(view->recordButton());
        TestSupport::tap(view->echoSwitch());
        QVERIFY(view->echoSwitch()->isChecked());
        TestSupport::saveScreen(window, u"recorder-recorded"_s + suffix);
        if (!QMediaDevices::audioOutputs().isEmpty()) {
            TestSupport::tap(view->playButton());
            TestSupport::saveScreen(window, u"recorder-previewing"_s + suffix);
            TestSupport::tap(view->playButton());
        }
        TestSupport::tap(view->saveButton());
        // Taken without waiting after the tap, while the wait layer is up and before the naming
        // pop-up replaces it.
        TestSupport::saveScreen(window, u"recorder-saving"_s + suffix);
        QTRY_COMPARE(view->state(), RecordView::State::Naming);
        QTest::keyClicks(view->namingPopUp()->recordName(), u"Morning calm"_s);
        TestSupport::saveScreen(window, u"recorder-naming"_s + suffix);
    }

private:
    static QByteArray toneTake(qint64 frames)
    {
        QByteArray samples(qsizetype(frames) * 2, Qt::Uninitialized);
        // A sine of amplitude 8000 with a period of 2 * pi * 9, about 56.5 frames, or roughly 780
        // Hz at 44100 frames a second.
        for (qint64 i = 0; i < frames; ++i)
            qToLittleEndian(qint16(8000 * std::sin(double(i) / 9)), samples.data() + 2 * i);
        return samples;
    }

    // Brings the app to the point where the recorder can be opened. The microphone flags and takes
    // are set before that, and the user database has to be ready before the records list is
    // pushed.
    void start(const QList<QByteArray> &takes, const Settings &settings = TestSupport::testSettings())
    {
        QVERIFY(m_fixture->start(settings));
        m_fixture->device().scriptedMicrophone = true;
        m_fixture->device().microphoneAvailable = m_microphoneAvailable;
        m_fixture->device().microphoneTakes = takes;
        // Keyboard focus needs an active window, and the naming field is later checked for focus.
        QVERIFY(m_fixture->activateWindow());
        QTRY_VERIFY(m_fixture->app().userDatabaseReady());
        // The list below the recorder, as the app opens it.
        QVERIFY(m_fixture->executeOnUser(u"SELECT 1"_s));
        m_fixture->navigator()->pushView(u"RecordsList"_s);
        // Waits until the list's own database work is over, so it does not mix with what the test
        // does next.
        QTRY_VERIFY(!m_fixture->app().connUser->isRunning());
        QTest::qWait(10);
        // A pop-up left open here would be the one topOpen() returns when a test looks for its own
        // message.
        if (PopUpContainer *question = PopUpContainer::topOpen())
            question->close();
    }

    // Returns null if the screen on top is not a recorder, so callers rely on the push having
    // worked.
    RecordView *open()
    {
        m_fixture->navigator()->pushView(u"RecordView"_s);
        return qobject_cast<RecordView *>(m_fixture->top());
    }

    // A take: Record, then Stop.
    void record(RecordView *view)
    {
        // Each call uses up the next of the takes given to start(), in list order.
        TestSupport::tap(view->recordButton());
        QCOMPARE(view->state(), RecordView::State::Recording);
        TestSupport::tap(view->recordButton());
        QVERIFY(view->take().has_value());
    }

    void save(RecordView *view)
    {
        TestSupport::tap(view->saveButton());
        // Returns once the naming pop-up is up, so callers can read the WAV, the URL and the name
        // field at once.
        QTRY_VERIFY_WITH_TIMEOUT(view->state() == RecordView::State::Naming, 15000);
    }

    static QList<QStringList> table()
    {
        // Ordered by id so that the result does not depend on how the database happens to return
        // the rows.
        QSqlQuery query(u"SELECT name, url FROM records ORDER BY id"_s, AppFixture::userDatabase());
        QList<QStringList> rows;
        while (query.next())
            rows.append({ query.value(0).toString(), query.value(1).toString() });
        return rows;
    }

    // Owns the running app; views and widgets taken from it must not be used after cleanup().
    std::unique_ptr<AppFixture> m_fixture;
    // What start() tells the device; a test changes it before calling start().
    bool m_microphoneAvailable = true;
};

// The class with Q_OBJECT is declared in this .cpp, so its .moc has to be included below, or the
// program does not link.
QTEST_MAIN(TestRecordView)
#include "tst_recordview.moc"
