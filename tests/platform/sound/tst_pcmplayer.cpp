#include "platform/sound/PcmPlayer.h"
#include "platform/sound/Sound.h"
#include "platform/sound/WavWriter.h"
#include "support/MicrophoneRig.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// The preview player: it plays a sound of the voice chain from its start to the rig's null output,
// at the output's pace, and tells of the end only when the sound has been played whole.
class TestPcmPlayer final : public QObject
{
    Q_OBJECT

private:
    static std::unique_ptr<SoundSource> tone(double seconds, int channels = 2)
    {
        QByteArray mono = TestSupport::toneSamples(seconds, 440, 0.3);
        QByteArray samples;
        for (qsizetype i = 0; i < mono.size(); i += 2) {
            for (int channel = 0; channel < channels; ++channel)
                samples.append(mono.mid(i, 2));
        }
        std::optional<Sound> sound = Sound::fromWav(WavWriter::wav(samples, SoundFormat { 44100, channels }));
        return sound ? std::make_unique<Sound>(*sound) : nullptr;
    }

    static bool hasOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }

private slots:
    void init()
    {
        if (!hasOutput())
            QSKIP("No audio output device: start the PulseAudio test rig (scripts/test) to play sounds.");
    }

    void aSoundPlaysWholeToItsEnd_data()
    {
        QTest::addColumn<int>("channels");
        QTest::newRow("stereo") << 2;
        QTest::newRow("mono") << 1;
    }
    void aSoundPlaysWholeToItsEnd()
    {
        QFETCH(int, channels);
        PcmPlayer player(nullptr);
        QSignalSpy ended(&player, &PcmPlayer::ended);
        std::unique_ptr<SoundSource> sound = tone(0.6, channels);
        SoundSource *played = sound.get();
        // Read to its end before: the player starts it from its first frame.
        std::vector<float> skip(size_t(played->frameCount() * channels));
        played->read(skip.data(), played->frameCount());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(player.play(std::move(sound)));
        QVERIFY(player.isPlaying());
        QCOMPARE(player.source(), played);
        QVERIFY(ended.wait(10000));
        // Played at the output's pace, not poured out at once.
        QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(ended.count(), 1);
        QVERIFY(!player.isPlaying());
        QCOMPARE(played->position(), played->frameCount());
        // The sound stays with the player until the next playback.
        QCOMPARE(player.source(), played);
    }

    void aStoppedPlaybackTellsNoEnd()
    {
        PcmPlayer player(nullptr);
        QSignalSpy ended(&player, &PcmPlayer::ended);
        QVERIFY(player.play(tone(5)));
        QTest::qWait(100);
        player.stop();
        QVERIFY(!player.isPlaying());
        QVERIFY(player.source()->position() < player.source()->frameCount());
        QTest::qWait(300);
        QCOMPARE(ended.count(), 0);
    }

    void aNewPlaybackStopsTheOneBefore()
    {
        PcmPlayer player(nullptr);
        QSignalSpy ended(&player, &PcmPlayer::ended);
        QVERIFY(player.play(tone(5)));
        std::unique_ptr<SoundSource> shorter = tone(0.2);
        SoundSource *second = shorter.get();
        QVERIFY(player.play(std::move(shorter)));
        QCOMPARE(player.source(), second);
        QVERIFY(ended.wait(10000));
        QCOMPARE(second->position(), second->frameCount());
        QTest::qWait(300);
        QCOMPARE(ended.count(), 1);
        QVERIFY(!player.isPlaying());
    }
};

QTEST_GUILESS_MAIN(TestPcmPlayer)
#include "tst_pcmplayer.moc"
