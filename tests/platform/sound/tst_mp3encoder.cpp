#include "platform/sound/Mp3Encoder.h"
#include "platform/sound/WavWriter.h"
#include "support/Mp3Decoding.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <cmath>
#include <ctime>
#include <numbers>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int rate = 44100;
constexpr int mp3FrameLength = 1152;

// A stereo WAV of a tone at 0.3 of full scale, 440 Hz on the left and 660 Hz on the right.
// The processor time this thread has used, in nanoseconds.
qint64 threadCpuNs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

QByteArray toneWav(qint64 frames)
{
    QByteArray pcm(qsizetype(frames) * 4, Qt::Uninitialized);
    for (qint64 i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        qToLittleEndian(qint16(9830 * std::sin(2 * std::numbers::pi * 440 * t)), pcm.data() + 4 * i);
        qToLittleEndian(qint16(9830 * std::sin(2 * std::numbers::pi * 660 * t)), pcm.data() + 4 * i + 2);
    }
    return WavWriter::wav(pcm);
}

struct Decoded
{
    QString error;
    long rate = 0;
    int channels = 0;
    qint64 frames = 0;
    // Root mean square of all samples, 1 for full scale.
    double rms = 0;
};

// Decodes a whole MP3; gapless, so that the encoder's delay and padding are taken off again.
Decoded decode(const QByteArray &mp3)
{
    const TestSupport::DecodedMp3 decoded = TestSupport::decodeMp3(mp3);
    Decoded result { decoded.error, decoded.rate, decoded.channels, decoded.frames(), 0 };
    double sumOfSquares = 0;
    for (qint16 sample : decoded.samples)
        sumOfSquares += double(sample) * sample;
    if (!decoded.samples.empty())
        result.rms = std::sqrt(sumOfSquares / double(decoded.samples.size())) / 32768;
    return result;
}

} // namespace

class TestMp3Encoder final : public QObject
{
    Q_OBJECT

private slots:
    void aToneGoesThroughWhole_data()
    {
        QTest::addColumn<qint64>("frames");
        QTest::newRow("2.5 s") << qint64(2.5 * rate);
        QTest::newRow("one rendered chunk") << qint64(8192);
        QTest::newRow("under one MP3 frame") << qint64(1000);
        QTest::newRow("none") << qint64(0);
    }

    void aToneGoesThroughWhole()
    {
        QFETCH(qint64, frames);
        Mp3Encoder encoder(this);
        QSignalSpy progress(&encoder, &Mp3Encoder::progress);
        QSignalSpy completed(&encoder, &Mp3Encoder::completed);
        QSignalSpy failed(&encoder, &Mp3Encoder::failed);
        encoder.start(toneWav(frames));
        QVERIFY(encoder.isRunning());
        QCOMPARE(progress.count(), 0); // nothing comes from within start()
        QVERIFY(completed.wait(20000));
        QCOMPARE(completed.count(), 1);
        QCOMPARE(failed.count(), 0);
        QVERIFY(!encoder.isRunning());

        QVERIFY(progress.count() >= 2);
        QCOMPARE(progress.first().at(0).toInt(), 0);
        QCOMPARE(progress.last().at(0).toInt(), 100);
        for (qsizetype i = 1; i < progress.count(); ++i)
            QVERIFY(progress.at(i).at(0).toInt() > progress.at(i - 1).at(0).toInt());

        const QByteArray mp3 = completed.first().at(0).toByteArray();
        const Decoded sound = decode(mp3);
        QVERIFY2(sound.error.isEmpty(), qPrintable(sound.error));
        QCOMPARE(sound.rate, 44100);
        QCOMPARE(sound.channels, 2);
        QVERIFY2(std::abs(sound.frames - frames) <= mp3FrameLength,
            qPrintable(u"%1 frames decoded from %2"_s.arg(sound.frames).arg(frames)));
        // The tone at 0.3 of full scale has a root mean square of 0.3 / sqrt(2), about 0.212.
        if (frames > 0)
            QVERIFY2(sound.rms > 0.18 && sound.rms < 0.24, qPrintable(QString::number(sound.rms)));
        // 128 kbit/s at a constant rate: 16,000 bytes a second, and the tag frame.
        const double seconds = double(sound.frames) / rate;
        QVERIFY2(mp3.size() < 16000 * seconds + 4 * 418, qPrintable(QString::number(mp3.size())));
    }

    // The app plays records through Qt Multimedia; its decoder reads what the encoder writes, and
    // takes the encoder's delay and padding off as the tag says.
    void qtMultimediaDecodesIt()
    {
        Mp3Encoder encoder(this);
        QSignalSpy completed(&encoder, &Mp3Encoder::completed);
        encoder.start(toneWav(3 * rate));
        QVERIFY(completed.wait(20000));
        QTemporaryDir dir;
        QFile file(dir.filePath(u"record.mp3"_s));
        const QByteArray mp3 = completed.first().at(0).toByteArray();
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(mp3) == mp3.size());
        file.close();

        QAudioDecoder decoder;
        // Qt 6.4's decoder does not convert the planar samples that GStreamer's MP3 decoder gives
        // unless it is asked for a format.
        QAudioFormat wanted;
        wanted.setSampleRate(44100);
        wanted.setChannelCount(2);
        wanted.setSampleFormat(QAudioFormat::Int16);
        decoder.setAudioFormat(wanted);
        qint64 frames = 0;
        connect(&decoder, &QAudioDecoder::bufferReady, this, [&] { frames += decoder.read().frameCount(); });
        QSignalSpy finished(&decoder, &QAudioDecoder::finished);
        QSignalSpy error(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error));
        decoder.setSource(QUrl::fromLocalFile(file.fileName()));
        decoder.start();
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() + error.count() > 0, 20000);
        QVERIFY2(error.isEmpty(), qPrintable(decoder.errorString()));
        QVERIFY2(std::abs(frames - 3 * rate) <= mp3FrameLength, qPrintable(QString::number(frames)));
    }

    void whatItDoesNotTakeFails_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nothing") << QByteArray() << u"Not a WAV file"_s;
        QTest::newRow("text") << QByteArray("ID3 this is an MP3 already, or is it") << u"Not a WAV file"_s;
        QByteArray cut = toneWav(1000);
        cut.chop(1);
        QTest::newRow("cut short") << cut << u"cut short"_s;
        QByteArray eightBit = toneWav(10);
        qToLittleEndian(quint16(8), eightBit.data() + 34);
        QTest::newRow("8-bit") << eightBit << u"8 bits"_s;
        QTest::newRow("a rate no MP3 has") << WavWriter::wav(QByteArray(4000, '\0'), SoundFormat { 1000, 2 })
                                           << u"does not take a sound of 1000 Hz"_s;
    }

    void whatItDoesNotTakeFails()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        Mp3Encoder encoder(this);
        QSignalSpy completed(&encoder, &Mp3Encoder::completed);
        QSignalSpy failed(&encoder, &Mp3Encoder::failed);
        encoder.start(bytes);
        QCOMPARE(failed.count(), 0);
        QVERIFY(failed.wait(5000));
        QCOMPARE(failed.count(), 1);
        const QString error = failed.first().at(0).toString();
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(completed.count(), 0);
        QVERIFY(!encoder.isRunning());
    }

    void aNewStartDropsTheRunningEncoding()
    {
        Mp3Encoder encoder(this);
        QSignalSpy completed(&encoder, &Mp3Encoder::completed);
        QSignalSpy failed(&encoder, &Mp3Encoder::failed);
        encoder.start(toneWav(30 * rate));
        QSignalSpy progress(&encoder, &Mp3Encoder::progress);
        QVERIFY(progress.wait(5000));
        encoder.start(toneWav(rate / 2));
        QVERIFY(completed.wait(20000));
        QCOMPARE(decode(completed.first().at(0).toByteArray()).frames, rate / 2);
        // Another encoding after it shows that nothing of the first one was left to report.
        encoder.start(toneWav(1000));
        QVERIFY(completed.wait(20000));
        QCOMPARE(completed.count(), 2);
        QCOMPARE(failed.count(), 0);

        encoder.start(toneWav(10 * rate));
        encoder.cancel();
        QVERIFY(!encoder.isRunning());
        encoder.start(toneWav(1000));
        QVERIFY(completed.wait(20000));
        QCOMPARE(completed.count(), 3);
        QCOMPARE(decode(completed.last().at(0).toByteArray()).frames, 1000);
    }

    // A timer of 1 ms runs while a minute of sound is encoded; the most work the thread does between
    // two of its ticks shows how long the interface would be held. It is counted in the thread's
    // own processor time, which other programs on a busy machine do not lengthen.
    void encodingNeverHoldsTheEventLoop()
    {
        const QByteArray wav = toneWav(60 * rate);
        Mp3Encoder encoder(this);
        QSignalSpy completed(&encoder, &Mp3Encoder::completed);
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.setInterval(1);
        QElapsedTimer clock;
        qint64 last = threadCpuNs();
        qint64 longest = 0;
        int ticks = 0;
        connect(&ticker, &QTimer::timeout, this, [&] {
            const qint64 now = threadCpuNs();
            longest = std::max(longest, now - last);
            last = now;
            ++ticks;
        });
        clock.start();
        ticker.start();
        encoder.start(wav);
        QVERIFY(completed.wait(60000));
        ticker.stop();
        const double longestMs = double(longest) / 1e6;
        qInfo("%d ticks in %.0f ms, the most work between two %.1f ms", ticks, double(clock.elapsed()),
            longestMs);
        QVERIFY(ticks > 20);
        QVERIFY2(longestMs < 50, qPrintable(QString::number(longestMs)));
        QCOMPARE(decode(completed.first().at(0).toByteArray()).frames, 60 * rate);
    }
};

QTEST_GUILESS_MAIN(TestMp3Encoder)
#include "tst_mp3encoder.moc"
