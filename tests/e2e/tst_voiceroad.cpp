/*
 * Runs one long Qt Test case that drives the app by taps and key clicks, each step starting from
 * the screen the last one left open. The same speech bytes are fed to the microphone rig, counted
 * to check the length of the take, and scaled to compare with the decoded MP3. Two helpers reduce
 * both sounds to coarse loudness curves and measure how closely they follow each other, since
 * lossy coding rules out comparing sample by sample. The URL read after saving must turn up again
 * in the list entry and in the board's object.
 */
#include "editor/MyAudio.h"
#include "editor/TransformView.h"
#include "library/SecondView.h"
#include "library/voice/RecordNameAlert.h"
#include "library/voice/RecordView.h"
#include "library/voice/RecordsList.h"
#include "library/voice/SingleVU.h"
#include "platform/navigation/ViewNavigator.h"
#include "platform/sound/DeviceMicrophone.h"
#include "platform/sound/SoundPlayer.h"
#include "platform/sound/SoundSource.h"
#include "platform/storage/StorageUrl.h"
#include "shell/FirstView.h"
#include "shell/Main.h"
#include "shell/MainWindow.h"
#include "support/AppFixture.h"
#include "support/MicrophoneRig.h"
#include "support/Mp3Decoding.h"
#include "support/TestSupport.h"
#include "widgets/ImageButton.h"
#include "widgets/TwoButtonAlert.h"

#include <QFile>
#include <QGraphicsView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The loudness of a sound over windows of 50 ms: the root mean square of each, 1 for full scale.
std::vector<double> envelope(const std::vector<double> &samples)
{
    // 50 ms at 44100 samples a second is 2205 samples, so both sounds must have that rate for
    // their windows to line up.
    constexpr size_t window = 2205;
    std::vector<double> levels;
    // Only whole windows count: 5000 samples give windows at 0 and 2205, and the last 590 are
    // dropped.
    for (size_t start = 0; start + window <= samples.size(); start += window) {
        double sum = 0;
        for (size_t i = start; i < start + window; ++i)
            sum += samples[i] * samples[i];
        levels.push_back(std::sqrt(sum / window));
    }
    return levels;
}

// Pearson's coefficient, which ignores level and offset: {1, 2, 3} against {2, 4, 6} gives 4 /
// sqrt(2 * 8) = 1. Values are paired by index, so a delay in one sound lowers the result.
double correlation(const std::vector<double> &a, const std::vector<double> &b)
{
    // The decoded file can be longer than the speech because it holds whole chunks; the surplus
    // windows are left out.
    const size_t n = std::min(a.size(), b.size());
    double meanA = 0;
    double meanB = 0;
    for (size_t i = 0; i < n; ++i) {
        meanA += a[i] / n;
        meanB += b[i] / n;
    }
    double ab = 0;
    double aa = 0;
    double bb = 0;
    for (size_t i = 0; i < n; ++i) {
        ab += (a[i] - meanA) * (b[i] - meanB);
        aa += (a[i] - meanA) * (a[i] - meanA);
        bb += (b[i] - meanB) * (b[i] - meanB);
    }
    // A flat or empty curve has no spread, and dividing by it would give NaN; 0 fails the caller's
    // threshold instead.
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

} // namespace

// A voice record on its way through the real app and the audio rig: spoken words come in through
// the microphone, are recorded, saved as MP3 and named, show in the list, go on the board and play.
class TestVoiceRoad final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(u"quentaro"_s); }

    void aSpokenRecordFromTheMicrophoneToTheBoard()
    {
        if (const QString why = TestSupport::MicrophoneRig::unavailable(); !why.isEmpty())
            QSKIP(qPrintable(why));
        const QByteArray speech
            = TestSupport::speechSamples(u"I am calm and grateful. Every day I grow stronger."_s);
        if (speech.isEmpty())
            QSKIP("espeak-ng and sox speak the words the microphone hears; one of them is missing.");
        // The speech is 16-bit mono, so a frame is two bytes.
        const qint64 spokenFrames = speech.size() / 2;

        AppFixture fixture;
        QVERIFY(fixture.start());
        QVERIFY(fixture.activateWindow());
        QTRY_VERIFY(fixture.app().userDatabaseReady());
        ViewNavigator *stack = fixture.navigator();
        // Asks the navigator anew on each call, because a tap can change the active view.
        const auto top = [stack] { return stack->activeView(); };

        // The main menu, the add menu, the records list: empty, it offers the recorder.
        TestSupport::tap(static_cast<FirstView *>(top())->newBoardButton());
        TestSupport::tap(static_cast<SecondView *>(top())->menuButtons().at(4));
        QCOMPARE(top()->viewName(), u"RecordsList"_s);
        auto *list = static_cast<RecordsList *>(top());
        // The question may not exist yet, so the pointer is tested first on each retry.
        QTRY_VERIFY(list->question() && list->question()->isOpen());
        TestSupport::tap(list->question()->secondButton());
        auto *recorder = qobject_cast<RecordView *>(top());
        QVERIFY(recorder);
        auto *microphone = qobject_cast<DeviceMicrophone *>(recorder->recorder());
        QVERIFY(microphone);

        // Three seconds of speech, and the needle follows it.
        TestSupport::tap(recorder->recordButton());
        QCOMPARE(recorder->state(), RecordView::State::Recording);
        TestSupport::MicrophoneRig rig;
        rig.feed(speech);
        QVERIFY(rig.finish());
        // Stopping before the rig's last frames have arrived would cut the take short and break
        // the exact frame count checked below.
        QTRY_VERIFY_WITH_TIMEOUT(microphone->capturedFrames() >= spokenFrames, 15000);
        QVERIFY(recorder->meter()->pointer()->rotation() >= 0);
        TestSupport::saveScreen(fixture.app().window(), u"voice-road-recording"_s);
        TestSupport::tap(recorder->recordButton());
        QCOMPARE(recorder->state(), RecordView::State::Recorded);
        QCOMPARE(recorder->take()->frameCount(), spokenFrames);
        QVERIFY(recorder->meter()->pointer()->rotation() > 0);

        // Saved and named.
        TestSupport::tap(recorder->saveButton());
        // The URL is read only once the recorder has reached Naming, which follows the save.
        QTRY_VERIFY_WITH_TIMEOUT(recorder->state() == RecordView::State::Naming, 30000);
        const QString url = recorder->recordURL();
        QVERIFY(url.startsWith(StorageUrl::prefix() + u"records/myVoice"_s));
        QTest::keyClicks(recorder->namingPopUp()->recordName(), u"Calm and grateful"_s);
        TestSupport::tap(recorder->namingPopUp()->okButton());
        QTRY_COMPARE(top()->viewName(), u"RecordsList"_s);
        list = static_cast<RecordsList *>(top());
        QTRY_COMPARE(list->listDP().size(), 1);
        QCOMPARE(list->listDP().first().value(u"name"_s).toString(), u"Calm and grateful"_s);
        QCOMPARE(list->listDP().first().value(u"url"_s).toString(), url);
        TestSupport::saveScreen(fixture.app().window(), u"voice-road-list"_s);

        // The file: 44.1 kHz stereo as long as the take's whole chunks, within an MP3 frame; it is
        // speech, not silence, and it is loud where the words were loud.
        QFile file(StorageUrl::toFilePath(url).value());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const TestSupport::DecodedMp3 decoded = TestSupport::decodeMp3(file.readAll());
        QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
        QCOMPARE(decoded.rate, 44100L);
        QCOMPARE(decoded.channels, 2);
        // Rounds up to a whole chunk of 8192 frames: 100000 becomes 13 * 8192 = 106496, while
        // 16384 stays as it is.
        const qint64 chunked = (spokenFrames + 8191) / 8192 * 8192;
        QVERIFY2(std::abs(decoded.frames() - chunked) <= 1152,
            qPrintable(u"%1 frames for %2"_s.arg(decoded.frames()).arg(chunked)));
        std::vector<double> left;
        // Stereo samples are interleaved, so the left channel sits at the even indexes.
        for (qint64 i = 0; i < decoded.frames(); ++i)
            left.push_back(decoded.samples[size_t(2 * i)] / 32768.0);
        std::vector<double> spoken;
        for (qint64 i = 0; i < spokenFrames; ++i)
            spoken.push_back(qFromLittleEndian<qint16>(speech.constData() + 2 * i) / 32768.0
                * SoundSource::centreFactor());
        const std::vector<double> heard = envelope(left);
        const std::vector<double> said = envelope(spoken);
        // The length check above leaves at least 8192 - 1152 = 7040 frames, enough for three
        // windows, so there is a maximum to read.
        QVERIFY(*std::max_element(heard.begin(), heard.end()) > 0.02);
        const double follows = correlation(heard, said);
        QVERIFY2(follows > 0.9, qPrintable(QString::number(follows)));

        // On the board, where it plays to its end.
        TestSupport::tapRow(list->recordsList(), 0);
        QCOMPARE(top()->viewName(), u"TransformView"_s);
        auto *editor = static_cast<TransformView *>(top());
        QCOMPARE(fixture.app().objects.size(), 1);
        auto *voice = qobject_cast<MyAudio *>(fixture.app().objects.first());
        QVERIFY(voice);
        QCOMPARE(voice->pathToSound, url);
        // Both spies are attached before the press, so a signal sent as soon as playback starts is
        // still counted.
        QSignalSpy ended(editor->player(), &SoundPlayer::ended);
        QSignalSpy failed(editor->player(), &SoundPlayer::failed);
        // The middle of the play button goes from item to scene to viewport coordinates, because a
        // QGraphicsView takes its mouse events through the viewport.
        const QPointF button = voice->mapToScene(
            QPointF(MyAudio::innerSpace + voice->playBtn()->width() / 2.0, voice->height() / 2));
        const QPoint onArea = editor->designArea()->mapFromScene(button);
        QTest::mousePress(editor->designArea()->viewport(), Qt::LeftButton, {}, onArea);
        QTest::mouseRelease(editor->designArea()->viewport(), Qt::LeftButton, {}, onArea);
        QVERIFY(editor->player()->isPlaying());
        TestSupport::saveScreen(fixture.app().window(), u"voice-road-board"_s);
        // Waiting runs the event loop, which playback signals need, and returns false if the end
        // has not come within 20 seconds.
        QVERIFY(ended.wait(20000));
        QCOMPARE(failed.count(), 0);
        QVERIFY(!voice->isPlaying);
    }
};

QTEST_MAIN(TestVoiceRoad)
#include "tst_voiceroad.moc"
