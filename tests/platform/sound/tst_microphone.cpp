/*
 * Checks the level calculation on small hand-made blocks, then whole takes recorded from tones
 * that a rig feeds in. A take is started before its samples are fed, awaited until all its frames
 * have arrived, and then stopped; the WAV it delivers is read back and compared byte for byte with
 * the tone. Tests that need the rig skip themselves with its reason when it is unavailable, while
 * the level table and the missing device test run without it.
 */
#include "platform/sound/DeviceMicrophone.h"
#include "platform/sound/WavReader.h"
#include "support/MicrophoneRig.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The device's microphone, through the audio rig's pipe source: a take holds exactly what came in,
// as mono 16-bit samples at 44.1 kHz, and is delivered before stop() returns.
class TestMicrophone final : public QObject
{
    Q_OBJECT

private:
    // Starts a take, feeds samples and waits until all of them have come in.
    static bool capture(DeviceMicrophone &microphone, const QByteArray &samples)
    {
        if (!microphone.start())
            return false;
        TestSupport::MicrophoneRig rig;
        rig.feed(samples);
        if (!rig.finish())
            return false;
        // Two bytes make one mono frame, so a second of tone, 88200 bytes, is complete at 44100
        // frames. Gives up with false after 10 seconds. On success the take is still running, and
        // the caller has to stop it.
        return QTest::qWaitFor([&] { return microphone.capturedFrames() >= samples.size() / 2; }, 10000);
    }

    // Cuts the sample bytes out of a WAV, counting two bytes per frame, so it holds for mono
    // 16-bit takes only. Unreadable input gives an empty array, which cannot equal a tone.
    static QByteArray samplesOf(const QByteArray &wav)
    {
        const std::optional<WavLayout> layout = WavReader::read(wav);
        if (!layout)
            return QByteArray();
        return wav.mid(layout->dataOffset, qsizetype(layout->frameCount) * 2);
    }

private slots:
    void levelsOfBlocks_data()
    {
        QTest::addColumn<QList<int>>("samples");
        QTest::addColumn<int>("level");
        QTest::newRow("nothing") << QList<int>() << 0;
        QTest::newRow("silence") << QList<int> { 0, 0, 0 } << 0;
        // The level is the largest magnitude as a percentage of full scale, not an average: 16384
        // of 32768 is 50, whatever the smaller neighbours are.
        QTest::newRow("half scale") << QList<int> { 100, -16384, 3 } << 50;
        QTest::newRow("full scale up") << QList<int> { 32767 } << 100;
        // The magnitude 32768 does not fit in a signed 16-bit value, so this row covers the one
        // sample that cannot be negated in that type.
        QTest::newRow("full scale down") << QList<int> { -32768, 0 } << 100;
        // 300 of 32768 is about 0.9 percent and must give 1, so the fraction is not simply cut
        // off.
        QTest::newRow("quiet") << QList<int> { 300, -200 } << 1;
    }
    void levelsOfBlocks()
    {
        QFETCH(QList<int>, samples);
        QFETCH(int, level);
        QByteArray block;
        for (int sample : samples) {
            const qint16 value = qint16(sample);
            block.append(reinterpret_cast<const char *>(&value), 2);
        }
        QCOMPARE(Microphone::levelOf(block), level);
    }

    void aTakeHoldsWhatCameIn()
    {
        if (const QString why = TestSupport::MicrophoneRig::unavailable(); !why.isEmpty())
            QSKIP(qPrintable(why));
        DeviceMicrophone microphone(nullptr);
        QSignalSpy arrived(&microphone, &Microphone::dataArrived);
        QSignalSpy delivered(&microphone, &Microphone::takeDelivered);
        const QByteArray tone = TestSupport::toneSamples(1.0, 440, 0.5);
        QVERIFY(capture(microphone, tone));
        QVERIFY(microphone.isCapturing());
        QVERIFY(arrived.count() > 0);
        // The tone was made with amplitude 0.5, which is level 50.
        QCOMPARE(microphone.activityLevel(), 50);
        QCOMPARE(delivered.count(), 0);

        microphone.stop();
        QCOMPARE(delivered.count(), 1);
        QVERIFY(!microphone.isCapturing());
        const QByteArray wav = delivered.first().first().toByteArray();
        const std::optional<WavLayout> layout = WavReader::read(wav);
        QVERIFY(layout);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(layout->format, (SoundFormat { 44100, 1 }));
        QCOMPARE(layout->frameCount, 44100);
        QCOMPARE(samplesOf(wav), tone);
        // A stop with nothing running delivers nothing more.
        microphone.stop();
        QCOMPARE(delivered.count(), 1);
    }

    void aNewTakeForgetsTheLastOne()
    {
        if (const QString why = TestSupport::MicrophoneRig::unavailable(); !why.isEmpty())
            QSKIP(qPrintable(why));
        DeviceMicrophone microphone(nullptr);
        QSignalSpy delivered(&microphone, &Microphone::takeDelivered);
        QVERIFY(capture(microphone, TestSupport::toneSamples(0.5, 300, 0.8)));
        microphone.stop();
        const QByteArray second = TestSupport::toneSamples(0.25, 900, 0.2);
        // The frame count has to start again from zero with the new take. If the 22050 frames of
        // the first one still counted, capture() would return before the 11025 new ones had come
        // in.
        QVERIFY(capture(microphone, second));
        // Amplitude 0.2 gives 20; a level left over from the first take would be 80.
        QCOMPARE(microphone.activityLevel(), 20);
        microphone.stop();
        QCOMPARE(delivered.count(), 2);
        QCOMPARE(samplesOf(delivered.last().first().toByteArray()), second);
    }

    void aTakeStoppedBeforeAnySoundIsEmpty()
    {
        if (const QString why = TestSupport::MicrophoneRig::unavailable(); !why.isEmpty())
            QSKIP(qPrintable(why));
        DeviceMicrophone microphone(nullptr);
        QSignalSpy delivered(&microphone, &Microphone::takeDelivered);
        QVERIFY(microphone.start());
        microphone.stop();
        // A take that was started is delivered even when it holds no sound, as a readable WAV with
        // 0 frames.
        QCOMPARE(delivered.count(), 1);
        const std::optional<WavLayout> layout = WavReader::read(delivered.first().first().toByteArray());
        QVERIFY(layout);
        QCOMPARE(layout->frameCount, 0);
        QCOMPARE(microphone.activityLevel(), 0);
    }

    void withoutAMicrophoneNothingStarts()
    {
        DeviceMicrophone microphone(QByteArrayLiteral("no-such-microphone"), nullptr);
        QSignalSpy delivered(&microphone, &Microphone::takeDelivered);
        QVERIFY(!microphone.start());
        QVERIFY(!microphone.isCapturing());
        // Stopping after a failed start must not deliver an empty take, unlike stopping one that
        // did start.
        microphone.stop();
        QCOMPARE(delivered.count(), 0);
    }
};

// No widgets are used, so a QCoreApplication is enough; it still provides the event loop that the
// waiting in capture() needs.
QTEST_GUILESS_MAIN(TestMicrophone)
#include "tst_microphone.moc"
