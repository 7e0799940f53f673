// Measures the MP3 encoding of a voice record: 60 seconds of 44.1 kHz stereo PCM, rendered by the
// app's own chain from a voice-like take with the save's echo, encoded by the app's encoder in its
// timed steps on a running event loop (with a 1 ms timer beside it, as an interface would have
// events), against the least the same encoding can cost: libmp3lame alone, with the same settings
// and blocks, in a bare loop over the same samples. The goal is the stepped encoder within 1.1 times
// the bare loop, and no gap over 50 ms between two ticks of the timer.
#include "BareLame.h"
#include "platform/sound/Echo.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/Mp3Encoder.h"
#include "platform/sound/PcmRender.h"
#include "platform/sound/Sound.h"
#include "platform/sound/StereoConverter.h"
#include "platform/sound/WavWriter.h"
#include "support/BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr int rate = 44100;
constexpr int seconds = 60;

// The WAV that a save hands to the encoder: a wavering tone as the take, with the 1.4 s echo.
QByteArray recordWav()
{
    const qint64 frames = qint64(seconds) * rate;
    QByteArray pcm(qsizetype(frames) * 2, Qt::Uninitialized);
    for (qint64 i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        const double voice = std::sin(2 * std::numbers::pi * 180 * t) * (0.5 + 0.5 * std::sin(5 * t))
            + 0.3 * std::sin(2 * std::numbers::pi * 1270 * t) * std::sin(3 * t);
        qToLittleEndian(qint16(9000 * voice), pcm.data() + 2 * i);
    }
    std::optional<Sound> take = Sound::fromWav(WavWriter::wav(pcm, SoundFormat { rate, 1 }));
    Mixer mixer(
        std::make_unique<StereoConverter>(std::make_unique<Echo>(std::make_unique<Sound>(*take), 1.4)));
    QByteArray rendered = PcmRender::renderAll(mixer);
    WavWriter::padToEvenLength(rendered);
    return WavWriter::wav(rendered);
}

struct Stepped
{
    double ms = 0;
    double longestGapMs = 0;
    qsizetype bytes = 0;
};

Stepped stepped(const QByteArray &wav)
{
    Mp3Encoder encoder(nullptr);
    QEventLoop loop;
    QObject::connect(&encoder, &Mp3Encoder::completed, &loop, &QEventLoop::quit);
    QObject::connect(&encoder, &Mp3Encoder::failed, &loop, &QEventLoop::quit);
    QByteArray mp3;
    QObject::connect(&encoder, &Mp3Encoder::completed, &loop, [&](const QByteArray &bytes) { mp3 = bytes; });
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    ticker.start();
    encoder.start(wav);
    loop.exec();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    return Stepped { ms, double(longest) / 1e6, mp3.size() };
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 7;
    const QByteArray wav = recordWav();
    std::printf("%d s of 44.1 kHz stereo (%lld bytes of WAV), %d rounds, median\n\n", seconds,
        qlonglong(wav.size()), rounds);

    QList<double> steppedTimes;
    QList<double> bareTimes;
    QList<double> gaps;
    qsizetype steppedBytes = 0;
    qsizetype bareBytes = 0;
    for (int round = 0; round < rounds; ++round) {
        const Stepped run = stepped(wav);
        steppedTimes.append(run.ms);
        gaps.append(run.longestGapMs);
        steppedBytes = run.bytes;
        bareTimes.append(Bench::bareLame(wav, bareBytes));
    }
    if (steppedBytes != bareBytes) {
        std::printf(
            "The two encodings differ: %lld and %lld bytes\n", qlonglong(steppedBytes), qlonglong(bareBytes));
        return 1;
    }
    const double floor = Bench::median(bareTimes);
    const double time = Bench::median(steppedTimes);
    const double ratio = time / floor;
    const double longestGap = *std::max_element(gaps.begin(), gaps.end());
    std::printf("| encoding | median |\n| --- | --- |\n");
    std::printf("| libmp3lame alone, bare loop | %.0f ms |\n", floor);
    std::printf("| app's encoder in steps | %.0f ms (%.2f x) |\n\n", time, ratio);
    std::printf("MP3 of %lld bytes; the longest gap between two 1 ms ticks while encoding: %.1f ms\n\n",
        qlonglong(steppedBytes), longestGap);
    std::printf("Goal: the stepped encoder within 1.1 times the bare loop: %s; no gap over 50 ms: %s\n",
        ratio <= 1.1 ? "met" : "NOT met", longestGap <= 50 ? "met" : "NOT met");
    return 0;
}
