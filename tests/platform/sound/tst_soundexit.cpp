#include "platform/sound/SoundSystem.h"
#include "support/MicrophoneRig.h"
#include "support/TestSupport.h"
#include "support/ToneMp3.h"

#include <QApplication>
#include <QAudioDevice>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The status the child ends with, so that a program that reached its own end is told from one ended
// by a crash, an abort or the leak checker.
constexpr int ChildStatus = 3;
constexpr int PlaybacksPerChild = 5;

// The child's part: starts three playbacks of samples and one of an MP3 file, stops them after a
// moment and ends at once, while the sound server is still answering the stops and a fifth sound
// still plays. Writes how many it started to its output without a line end, so that only a flushed
// output reaches the parent.
int playAndEnd(const QString &mp3)
{
    SoundSystem *system = SoundSystem::instance();
    if (!system) {
        std::fputs("no sound module", stderr);
        return 1;
    }
    QObject owner;
    const QByteArray tone = TestSupport::toneSamples(1.0, 440, 0.2);
    std::vector<SoundPlayback *> playbacks;
    for (int i = 0; i < 3; ++i) {
        auto *samples = new QBuffer(&owner);
        samples->setData(tone);
        samples->open(QIODevice::ReadOnly);
        if (SoundPlayback *playback = system->playSamples(samples, 44100, 1, &owner, [](SoundPlayback *) {}))
            playbacks.push_back(playback);
    }
    if (SoundPlayback *playback = system->play(
            mp3, &owner, [](SoundPlayback *) {}, [](SoundPlayback *) {}))
        playbacks.push_back(playback);
    // One sound plays on as the program ends: it is held to the very end, never stopped.
    static QBuffer longTone;
    longTone.setData(TestSupport::toneSamples(10.0, 330, 0.2));
    longTone.open(QIODevice::ReadOnly);
    static SoundPlayback *playingOn
        = system->playSamples(&longTone, 44100, 1, nullptr, [](SoundPlayback *) {});
    QTimer::singleShot(40, QCoreApplication::instance(), [&playbacks] {
        for (SoundPlayback *playback : playbacks)
            playback->stop();
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    std::printf("played %d", int(playbacks.size()) + (playingOn ? 1 : 0));
    return ChildStatus;
}

} // namespace

// A program that has played sounds ends with its own status, its output written whole, however busy
// the sound system still is as it ends.
class TestSoundExit final : public QObject
{
    Q_OBJECT

private slots:
    void aProgramThatPlayedSoundsEndsWithItsOwnStatus()
    {
        if (QMediaDevices::audioOutputs().isEmpty())
            QSKIP("No audio output device: start the PulseAudio test rig (scripts/test) to play sounds.");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString mp3 = folder.filePath(u"tone.mp3"_s);
        QFile file(mp3);
        const QByteArray encoded = TestSupport::toneMp3(1.0, 440);
        QVERIFY(!encoded.isEmpty());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(encoded) == encoded.size() && file.flush());
        file.close();

        // Qt's audio library raced its own sound thread at a program's end now and then, more often
        // when several programs end at once, and more on a busy machine. Unmended, one run of this test
        // in ten (one in three under load) saw one of its 320 programs abort or crash.
        constexpr int Rounds = 40;
        constexpr int AtOnce = 8;
        for (int round = 0; round < Rounds; ++round) {
            std::vector<std::unique_ptr<QProcess>> children;
            for (int i = 0; i < AtOnce; ++i) {
                children.push_back(std::make_unique<QProcess>());
                children.back()->start(QCoreApplication::applicationFilePath(), { u"--play-and-end"_s, mp3 });
                // The sound server takes only a few connections at the very same moment.
                QTest::qSleep(15);
            }
            for (const std::unique_ptr<QProcess> &child : children) {
                QVERIFY(child->waitForFinished(60000));
                const QString errors = QString::fromLocal8Bit(child->readAllStandardError());
                QVERIFY2(child->exitStatus() == QProcess::NormalExit,
                    qPrintable(u"a program of round %1 crashed: "_s.arg(round) + errors));
                QVERIFY2(child->exitCode() == ChildStatus,
                    qPrintable(u"a program of round %1 ended with %2: "_s.arg(round).arg(child->exitCode())
                        + errors));
                const QByteArray output = child->readAllStandardOutput();
                QVERIFY2(output == "played " + QByteArray::number(PlaybacksPerChild),
                    qPrintable(u"a program of round %1 wrote \"%2\": "_s.arg(round).arg(
                                   QString::fromLocal8Bit(output))
                        + errors));
            }
        }
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--play-and-end") == 0) {
        QCoreApplication app(argc, argv);
        return playAndEnd(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    TestSoundExit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_soundexit.moc"
