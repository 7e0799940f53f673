/*
 * Builds small WAV files and takes in memory and checks the sound chain on them, from parsing
 * through echo and stereo conversion to 16-bit PCM rendered in chunks, then the WAV header and the
 * record's name. The stages wrap each other: a Sound is owned by an Echo, that by a
 * StereoConverter, that by a Mixer, and PcmRender pulls bytes out of the Mixer. Sources have a
 * read position that moves with each read, so the order of read, rewind and reset matters in the
 * tests. Sample values are mostly fractions over powers of two, which floats hold exactly.
 */
#include "platform/sound/Echo.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/PcmRender.h"
#include "platform/sound/Sound.h"
#include "platform/sound/StereoConverter.h"
#include "platform/sound/VoiceRecordName.h"
#include "platform/sound/WavWriter.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>
#include <QtEndian>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr SoundFormat mono44 { 44100, 1 };
constexpr SoundFormat stereo44 { 44100, 2 };

// Writes each sample low byte first whatever the byte order of the machine, as WAV data has it.
// Copying the vector's memory would give that only on a little-endian host.
QByteArray pcmOf(const std::vector<qint16> &samples)
{
    QByteArray pcm(qsizetype(samples.size()) * 2, Qt::Uninitialized);
    for (size_t i = 0; i < samples.size(); ++i)
        qToLittleEndian(samples[i], pcm.data() + 2 * i);
    return pcm;
}

// The inverse of pcmOf. An odd last byte is dropped by the division: 5 bytes give 2 samples.
std::vector<qint16> samplesOf(const QByteArray &pcm)
{
    std::vector<qint16> samples(size_t(pcm.size() / 2));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(pcm.constData() + 2 * i);
    return samples;
}

// Goes through a whole WAV, so takes made here pass the parser too. The optional is dereferenced
// without a check, so samples and format must make a file that fromWav accepts. For stereo the
// samples are interleaved, left first: four of them are two frames.
Sound soundOf(const std::vector<qint16> &samples, SoundFormat format = mono44)
{
    return *Sound::fromWav(WavWriter::wav(pcmOf(samples), format));
}

// A mono take of frames frames, silent but for the samples at the given frames.
std::unique_ptr<Sound> impulses(qint64 frames, const QList<qint64> &at, const QList<int> &values)
{
    std::vector<qint16> samples(size_t(frames), 0);
    // Positions and values are paired by index, so values must be at least as long as at, and each
    // position must lie below frames.
    for (qsizetype i = 0; i < at.size(); ++i)
        samples[size_t(at[i])] = qint16(values[i]);
    return std::make_unique<Sound>(soundOf(samples));
}

// Reads from the source's present position and does not rewind, so after a partial read it gives
// only the rest. Callers that want the whole sound again must rewind first.
std::vector<float> readAll(SoundSource &source)
{
    std::vector<float> all;
    std::vector<float> block(size_t(1000 * source.format().channels));
    // read() counts frames, while the vectors count samples, hence the factor of channels. The
    // last block is usually short, and only the part just filled is appended; a return of 0 ends
    // the loop.
    while (const qint64 got = source.read(block.data(), 1000))
        all.insert(all.end(), block.begin(), block.begin() + got * source.format().channels);
    return all;
}

// The take a microphone might give: a wavering tone, mono, of frames frames.
Sound voiceLike(qint64 frames)
{
    std::vector<qint16> samples(static_cast<size_t>(frames));
    for (qint64 i = 0; i < frames; ++i) {
        const double t = double(i) / 44100;
        // The second factor swings between 0.2 and 1, so the peak stays between 2400 and 12000 and
        // fits a qint16. The samples depend on the frame number alone, so each run gets the same
        // take.
        samples[size_t(i)]
            = qint16(12000 * std::sin(2 * std::numbers::pi * 220 * t) * (0.6 + 0.4 * std::sin(7 * t)));
    }
    return soundOf(samples);
}

// The length is given to QByteArray because small values contain zero bytes: 1 is stored as 01 00,
// and a copy that stopped at a zero would lose the second byte.
QByteArray u16(quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 2);
}

QByteArray u32(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

// The body is 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes, the length written up front. Block align is a
// parameter and not worked out from channels and bits, so that a row can make them disagree. The
// byte rate is unsigned 32-bit arithmetic and wraps for huge rates.
QByteArray fmtChunk(quint16 tag, quint16 channels, quint32 rate, quint16 blockAlign, quint16 bits)
{
    return "fmt " + u32(16) + u16(tag) + u16(channels) + u32(rate) + u32(rate * blockAlign) + u16(blockAlign)
        + u16(bits);
}

// The length field counts the four bytes of "WAVE" and the chunks, but not "RIFF" or the field
// itself. A 24-byte fmt chunk and the 12 bytes of twoFrames give 36 + 4 = 40.
QByteArray riff(const QByteArray &chunks)
{
    return "RIFF" + u32(quint32(chunks.size() + 4)) + "WAVE" + chunks;
}

// Two frames only when read as 16-bit mono; the same four bytes are a single stereo frame.
const QByteArray twoFrames = "data" + u32(4) + u16(100) + u16(quint16(-100));

} // namespace

// QTest runs the private slots as tests. A slot whose name ends in _data is not a test itself but
// fills the rows for the slot it is named after, which then runs once for each row and gets the
// columns by name through QFETCH.
class TestSoundChain final : public QObject
{
    Q_OBJECT

private slots:
    void wavIsRead_data()
    {
        QTest::addColumn<QByteArray>("wav");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QList<double>>("samples");
        // Samples are divided by 32768, so -32768 reads as exactly -1 while 32767 stays just below
        // 1.
        QTest::newRow("mono") << WavWriter::wav(pcmOf({ 16384, -32768, 32767 }), mono44) << 1 << 44100
                              << QList<double> { 0.5, -1.0, 32767.0 / 32768 };
        QTest::newRow("stereo") << WavWriter::wav(pcmOf({ 8192, -8192, 0, 1 }), SoundFormat { 22050, 2 }) << 2
                                << 22050 << QList<double> { 0.25, -0.25, 0, 1.0 / 32768 };
        // The LIST chunk states a length of 3 but takes 4 bytes, as chunks start at even offsets
        // and the pad byte is not counted. A reader that skipped only 3 would miss "fmt ". The
        // junk chunk is empty, and the id3 chunk at the end is odd without a pad byte.
        QTest::newRow("chunks before, between and after, an odd one padded") << riff("LIST" + u32(3) + "abc"
            + '\0' + fmtChunk(1, 1, 44100, 2, 16) + "junk" + u32(0) + twoFrames + "id3 " + u32(1)
            + "x") << 1 << 44100 << QList<double> { 100.0 / 32768, -100.0 / 32768 };
        // Five data bytes hold two 2-byte frames and one byte over. The odd byte must not become a
        // third frame.
        QTest::newRow("the last chunk's pad byte missing, a pad byte in the data")
            << riff(fmtChunk(1, 1, 44100, 2, 16) + "data" + u32(5) + u16(100) + u16(quint16(-100)) + "z") << 1
            << 44100 << QList<double> { 100.0 / 32768, -100.0 / 32768 };
        // mid(8) takes off the id and the length of the ready-made chunk, leaving its 16-byte
        // body; two more bytes make the stated 18.
        QTest::newRow("a longer fmt chunk")
            << riff("fmt " + u32(18) + fmtChunk(1, 1, 8000, 2, 16).mid(8) + u16(0) + twoFrames) << 1 << 8000
            << QList<double> { 100.0 / 32768, -100.0 / 32768 };
        QTest::newRow("no frames") << WavWriter::wav(QByteArray(), mono44) << 1 << 44100 << QList<double> {};
    }

    void wavIsRead()
    {
        QFETCH(QByteArray, wav);
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(QList<double>, samples);
        QString error;
        std::optional<Sound> sound = Sound::fromWav(wav, &error);
        QVERIFY2(sound, qPrintable(error));
        QCOMPARE(sound->format(), (SoundFormat { rate, channels }));
        // The column lists samples, interleaved for stereo, and frameCount counts frames: the
        // stereo row has 4 samples and 2 frames.
        QCOMPARE(sound->frameCount(), samples.size() / channels);
        QCOMPARE(sound->position(), 0);
        const std::vector<float> read = readAll(*sound);
        QCOMPARE(QList<double>(read.begin(), read.end()), samples);
        QCOMPARE(sound->position(), sound->frameCount());
        // Room for one frame of either channel count. Reading at the end has to give 0 and not
        // fail, since readAll ends its loop on that.
        std::vector<float> more(2);
        QCOMPARE(sound->read(more.data(), 1), 0);
        sound->rewind();
        QCOMPARE(sound->position(), 0);
        QCOMPARE(readAll(*sound), read);
    }

    void copiesReadOnTheirOwn()
    {
        Sound take = soundOf({ 1, 2, 3, 4, 5 });
        float first[2];
        QCOMPARE(take.read(first, 2), 2);
        // Copied in mid-read, at frame 2. Rewinding and reading the copy must leave the original's
        // position alone, so the original goes on with its third sample.
        Sound copy = take;
        copy.rewind();
        QCOMPARE(readAll(copy).size(), size_t(5));
        QCOMPARE(take.position(), 2);
        QCOMPARE(readAll(take), (std::vector<float> { 3.0f / 32768, 4.0f / 32768, 5.0f / 32768 }));
    }

    void malformedWavIsRefused_data()
    {
        QTest::addColumn<QByteArray>("wav");
        QTest::addColumn<QString>("reason");
        // A valid chunk, so that in the rows using it the fault lies in what follows or is left
        // out.
        const QByteArray fmt = fmtChunk(1, 1, 44100, 2, 16);
        QTest::newRow("nothing") << QByteArray() << u"RIFF WAVE"_s;
        QTest::newRow("another RIFF kind") << QByteArray("RIFF" + u32(4) + "AVI ") << u"RIFF WAVE"_s;
        QTest::newRow("text") << QByteArray("hello, this is not a sound at all") << u"RIFF WAVE"_s;
        QTest::newRow("no fmt chunk") << riff(twoFrames) << u"no \"fmt \""_s;
        QTest::newRow("no data chunk") << riff(fmt) << u"no \"data\""_s;
        QTest::newRow("data cut short") << riff(fmt + "data" + u32(400) + u16(1)) << u"cut short"_s;
        // In 32-bit arithmetic this odd length plus its pad byte wraps to 0. A reader adding them
        // so would step straight on to the data chunk and accept the file.
        QTest::newRow("a chunk length past the end")
            << riff(fmt + "LIST" + u32(0xffffffff) + twoFrames) << u"cut short"_s;
        QTest::newRow("fmt cut short") << riff("fmt " + u32(16) + u16(1) + u16(1)) << u"cut short"_s;
        // Unlike the row before, the chunk is complete, with all 4 bytes it states, but the fields
        // after the channel count have no room in it.
        QTest::newRow("fmt too short")
            << riff("fmt " + u32(4) + u16(1) + u16(1) + twoFrames) << u"too short"_s;
        QTest::newRow("float samples")
            << riff(fmtChunk(3, 1, 44100, 4, 32) + twoFrames) << u"not plain PCM"_s;
        QTest::newRow("8-bit") << riff(fmtChunk(1, 1, 44100, 1, 8) + twoFrames) << u"8 bits"_s;
        QTest::newRow("24-bit") << riff(fmtChunk(1, 1, 44100, 3, 24) + twoFrames) << u"24 bits"_s;
        QTest::newRow("no channels") << riff(fmtChunk(1, 0, 44100, 0, 16) + twoFrames) << u"0 channels"_s;
        QTest::newRow("three channels") << riff(fmtChunk(1, 3, 44100, 6, 16) + twoFrames) << u"3 channels"_s;
        QTest::newRow("rate 0") << riff(fmtChunk(1, 1, 0, 2, 16) + twoFrames) << u"sample rate"_s;
        // The value does not fit a signed 32-bit int, where it would turn into -1.
        QTest::newRow("a rate beyond range")
            << riff(fmtChunk(1, 1, 0xffffffff, 2, 16) + twoFrames) << u"sample rate"_s;
        // Two channels of 2 bytes need 4-byte frames, but the chunk states 2.
        QTest::newRow("wrong block align")
            << riff(fmtChunk(1, 2, 44100, 2, 16) + twoFrames) << u"frames are 2 bytes"_s;
    }

    void malformedWavIsRefused()
    {
        QFETCH(QByteArray, wav);
        QFETCH(QString, reason);
        QString error;
        QVERIFY(!Sound::fromWav(wav, &error));
        // Checking the reason as well makes sure that a row is refused for its own fault and not
        // for some other slip in the bytes. Only a part of the message is compared, so the words
        // around it may change.
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    void everyCutOfAWavIsRefused()
    {
        const QByteArray wav = WavWriter::wav(pcmOf({ 1, 2, 3, 4, 5, 6 }), stereo44);
        // The whole file must be accepted first, or the loop would pass for a file that was bad at
        // any length. It has 44 + 12 = 56 bytes, so cuts of 0 to 55 are tried, the bare header
        // among them.
        QVERIFY(Sound::fromWav(wav));
        for (qsizetype length = 0; length < wav.size(); ++length) {
            // A copy, so a read past the cut would run into memory that is not the file's.
            const QByteArray cut(wav.constData(), length);
            QVERIFY2(!Sound::fromWav(cut), qPrintable(QString::number(length)));
        }
    }

    void echoDelay_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<qint64>("frames");
        // In double arithmetic 1.4 x 44100 comes out a hair below 61740, so plain truncation would
        // give 61739. Rounding to the nearest frame is no way out, as 0.99 of a frame has to give
        // 0 below.
        QTest::newRow("save chain") << 1.4 << qint64(61740);
        QTest::newRow("preview chain") << 1.5 << qint64(66150);
        QTest::newRow("one frame") << 1.0 / 44100 << qint64(1);
        QTest::newRow("under one frame") << 0.99 / 44100 << qint64(0);
        QTest::newRow("none") << 0.0 << qint64(0);
        QTest::newRow("negative") << -1.0 << qint64(0);
    }

    void echoDelay()
    {
        QFETCH(double, seconds);
        QFETCH(qint64, frames);
        QCOMPARE(Echo::delayFramesFor(seconds), frames);
        Echo echo(impulses(10, {}, {}), seconds);
        QCOMPARE(echo.delayFrames(), frames);
        // The period is handed back as it was given, even where no delay comes of it: -1 stays -1
        // with 0 delay frames.
        QCOMPARE(echo.period(), seconds);
    }

    // Impulses in, and every frame of the output checked: the listed frames hold the values given,
    // all others are silent.
    void echoOutput_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<QList<qint64>>("inputAt");
        QTest::addColumn<QList<int>>("inputValues");
        QTest::addColumn<QList<qint64>>("outputAt");
        // Each return is half as loud as the one before and comes one delay later. In the first
        // row the returns of 0.5 fall on frames 61740, 123480 and 185220; a fourth would fall on
        // 246960, past the 185320 frames of the take, because the echo does not lengthen it.
        QTest::addColumn<QList<double>>("outputValues");
        // 16384 reads as 0.5.
        QTest::newRow("save chain, three returns, the fourth cut off")
            << 1.4 << qint64(3 * 61740 + 100) << QList<qint64> { 0 } << QList<int> { 16384 }
            << QList<qint64> { 0, 61740, 123480, 185220 } << QList<double> { 0.5, 0.25, 0.125, 0.0625 };
        QTest::newRow("preview chain, the take ends one frame before the second return")
            << 1.5 << qint64(2 * 66150) << QList<qint64> { 10 } << QList<int> { -16384 }
            << QList<qint64> { 10, 66160 } << QList<double> { -0.5, -0.25 };
        // With a delay of 4, frame 4 gets its own 0.25 and half of frame 0's 0.5, together 0.5.
        // Frame 8 then returns half of that sum, 0.25, which shows that the output and not the dry
        // input is fed back.
        QTest::newRow("a return meets new sound")
            << 4.0 / 44100 << qint64(14) << QList<qint64> { 0, 4 } << QList<int> { 16384, 8192 }
            << QList<qint64> { 0, 4, 8, 12 } << QList<double> { 0.5, 0.5, 0.25, 0.125 };
        // 0.75, then 0.75 + 0.375 = 1.125, then 0.75 + 0.5625 = 1.3125. The echo must not clip,
        // since a clipped value would also go into the later returns.
        QTest::newRow("returns add up beyond full scale")
            << 1.0 / 44100 << qint64(3) << QList<qint64> { 0, 1, 2 } << QList<int> { 24576, 24576, 24576 }
            << QList<qint64> { 0, 1, 2 } << QList<double> { 0.75, 1.125, 1.3125 };
        // This row and the next mark the boundary. A delay of 19 in 20 frames still reaches the
        // last one, 0.25 + 0.25 = 0.5; a delay of 20 reaches none, and the last frame keeps its
        // 0.25.
        QTest::newRow("a delay one frame shorter than the take")
            << 19.0 / 44100 << qint64(20) << QList<qint64> { 0, 19 } << QList<int> { 16384, 8192 }
            << QList<qint64> { 0, 19 } << QList<double> { 0.5, 0.5 };
        QTest::newRow("a delay as long as the take: dry")
            << 20.0 / 44100 << qint64(20) << QList<qint64> { 0, 19 } << QList<int> { 16384, 8192 }
            << QList<qint64> { 0, 19 } << QList<double> { 0.5, 0.25 };
        QTest::newRow("no delay: dry") << 0.0 << qint64(5) << QList<qint64> { 1 } << QList<int> { 16384 }
                                       << QList<qint64> { 1 } << QList<double> { 0.5 };
        QTest::newRow("an empty take")
            << 1.4 << qint64(0) << QList<qint64> {} << QList<int> {} << QList<qint64> {} << QList<double> {};
    }

    void echoOutput()
    {
        QFETCH(double, seconds);
        QFETCH(qint64, frames);
        QFETCH(QList<qint64>, inputAt);
        QFETCH(QList<int>, inputValues);
        QFETCH(QList<qint64>, outputAt);
        QFETCH(QList<double>, outputValues);
        Echo echo(impulses(frames, inputAt, inputValues), seconds);
        QCOMPARE(echo.format(), mono44);
        QCOMPARE(echo.frameCount(), frames);
        const std::vector<float> out = readAll(echo);
        QCOMPARE(qint64(out.size()), frames);
        QCOMPARE(echo.position(), frames);
        for (qint64 i = 0; i < frames; ++i) {
            const qsizetype listed = outputAt.indexOf(i);
            const double expected = listed < 0 ? 0.0 : outputValues[listed];
            // Compared exactly, where QCOMPARE on doubles allows a small difference. That works
            // because the inputs are fractions over powers of two and halving and adding them here
            // loses no bits. The first wrong frame ends the test with its number.
            if (double(out[size_t(i)]) != expected)
                QFAIL(qPrintable(u"frame %1: %2, expected %3"_s.arg(i).arg(out[size_t(i)]).arg(expected)));
        }
    }

    void echoStartsEmpty()
    {
        // An impulse at 0 and a delay of 4 frames: the echo at frame 4 is heard only when the line
        // still holds the impulse.
        Echo echo(impulses(10, { 0 }, { 16384 }), 4.0 / 44100);
        const std::vector<float> first = readAll(echo);
        QCOMPARE(first[4], 0.25f);
        // Rewinding has to empty the delay line as well as move the position. Were the line
        // carried over, the return due at frame 12 would sound at frame 2 of the second pass, as
        // 0.0625.
        echo.rewind();
        QCOMPARE(echo.position(), 0);
        QCOMPARE(readAll(echo), first);

        echo.rewind();
        float three[3];
        QCOMPARE(echo.read(three, 3), 3);
        // The period set is the same 4 frames on purpose: if the line were kept, the impulse would
        // still return at frame 4 as 0.25. The position stays at 3, so rest[0] is frame 3.
        echo.setPeriod(4.0 / 44100);
        QCOMPARE(echo.position(), 3);
        const std::vector<float> rest = readAll(echo);
        QCOMPARE(rest.size(), size_t(7));
        QCOMPARE(rest[1], 0.0f); // frame 4: the impulse left the line with the new period
        QCOMPARE(echo.position(), 10);
    }

    void stereoConverter()
    {
        const float centre = float(std::pow(10.0, -3.0 / 20));
        // The 22050 Hz source shows that nothing is resampled: 3 frames go in and 3 come out,
        // though the converter reports 44100 Hz stereo. Each mono sample goes to both sides,
        // scaled by 10^(-3/20), about 0.708.
        StereoConverter fromMono(
            std::make_unique<Sound>(soundOf({ 16384, -8192, 0 }, SoundFormat { 22050, 1 })));
        QCOMPARE(fromMono.format(), stereo44);
        QCOMPARE(fromMono.frameCount(), 3);
        QCOMPARE(readAll(fromMono),
            (std::vector<float> { 0.5f * centre, 0.5f * centre, -0.25f * centre, -0.25f * centre, 0, 0 }));

        // Stereo input gets no such factor; the samples come through as they are.
        StereoConverter fromStereo(std::make_unique<Sound>(soundOf({ 16384, -8192, 4096, 0 }, stereo44)));
        QCOMPARE(fromStereo.frameCount(), 2);
        QCOMPARE(readAll(fromStereo), (std::vector<float> { 0.5f, -0.25f, 0.125f, 0 }));
    }

    void mixerPutsMonoAtMinusThreeDecibels()
    {
        const float centre = float(std::pow(10.0, -3.0 / 20));
        QVERIFY(std::abs(centre - 0.708f) < 0.001f);
        QCOMPARE(SoundSource::centreFactor(), centre);
        Mixer mixer(std::make_unique<Sound>(soundOf({ 16384, -32768 })));
        QCOMPARE(mixer.render(2), (std::vector<float> { 0.5f * centre, 0.5f * centre, -centre, -centre }));
        // As 16-bit PCM: 0.5 x 0.70795 x 32768 = 11598.98, rounded to 11599.
        mixer.reset();
        QCOMPARE(samplesOf(PcmRender::renderAll(mixer)).at(0), qint16(11599));
    }

    void mixerPassesStereo()
    {
        Mixer mixer(std::make_unique<Sound>(soundOf({ 1234, -4321, 32767, -32768 }, stereo44)));
        const std::vector<qint16> pcm = samplesOf(PcmRender::renderAll(mixer));
        // The render is filled up to a whole chunk of 8192 frames, so only the first four samples
        // belong to the take. Both ends of the 16-bit range must come back unchanged, without
        // wrapping.
        QCOMPARE(std::vector<qint16>(pcm.begin(), pcm.begin() + 4),
            (std::vector<qint16> { 1234, -4321, 32767, -32768 }));
    }

    void mixerGivesExactlyTheFramesAsked()
    {
        Mixer mixer(std::make_unique<Sound>(soundOf({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }, stereo44)));
        QCOMPARE(mixer.frameCount(), 5);
        QCOMPARE(mixer.position(), 0);
        const auto value = [](int step) { return float(step) / 32768; };
        QCOMPARE(mixer.render(2), (std::vector<float> { value(1), value(2), value(3), value(4) }));
        QCOMPARE(mixer.position(), 2);
        QCOMPARE(mixer.render(0), std::vector<float> {});
        QCOMPARE(mixer.position(), 2);
        // Only 3 of the 5 frames are left, so the fourth one asked for is filled with silence. The
        // position counts frames given and not frames read, so it goes on to 6 and later 9, past
        // frameCount.
        QCOMPARE(mixer.render(4),
            (std::vector<float> { value(5), value(6), value(7), value(8), value(9), value(10), 0, 0 }));
        QCOMPARE(mixer.position(), 6);
        QCOMPARE(mixer.render(3), std::vector<float>(6, 0.0f));
        QCOMPARE(mixer.position(), 9);
        QCOMPARE(mixer.frameCount(), 5);
        mixer.reset();
        QCOMPARE(mixer.position(), 0);
        QCOMPARE(mixer.render(1), (std::vector<float> { value(1), value(2) }));
    }

    void saveRendersWholeChunks_data()
    {
        QTest::addColumn<qint64>("frames");
        QTest::addColumn<int>("chunks");
        // The count is rounded up but is at least 1, so an empty take still renders one chunk of
        // silence.
        QTest::newRow("a take without data") << qint64(0) << 1;
        QTest::newRow("one frame") << qint64(1) << 1;
        QTest::newRow("exactly one chunk") << qint64(8192) << 1;
        QTest::newRow("one frame more") << qint64(8193) << 2;
        QTest::newRow("three chunks") << qint64(3 * 8192) << 3;
    }

    void saveRendersWholeChunks()
    {
        QFETCH(qint64, frames);
        QFETCH(int, chunks);
        std::vector<qint16> take;
        for (qint64 i = 0; i < frames; ++i) {
            // No sample of the take is 0, so the silent filling cannot be mistaken for it, and the
            // opposite signs of left and right would show swapped channels.
            take.push_back(qint16(1000 + i % 1000));
            take.push_back(qint16(-1000 - i % 1000));
        }
        Mixer mixer(std::make_unique<Sound>(soundOf(take, stereo44)));
        QCOMPARE(PcmRender::chunkCount(frames), chunks);
        QByteArray pcm;
        int ticks = 0;
        bool done = false;
        // The bound ends the loop when renderChunk never reports the end, so that the test fails
        // instead of hanging.
        while (!done && ticks < chunks + 5) {
            done = PcmRender::renderChunk(mixer, pcm);
            ++ticks;
            // renderChunk appends a full chunk each time, 8192 frames of 4 bytes or 32768 bytes,
            // even when the take ends inside it.
            QCOMPARE(pcm.size(), ticks * 8192 * 4);
            QCOMPARE(mixer.position(), ticks * 8192);
        }
        QVERIFY(done);
        QCOMPARE(ticks, chunks);
        QCOMPARE(pcm.size(), PcmRender::byteLength(frames));
        const std::vector<qint16> out = samplesOf(pcm);
        QCOMPARE(std::vector<qint16>(out.begin(), out.begin() + qsizetype(take.size())), take);
        QVERIFY(
            std::all_of(out.begin() + qsizetype(take.size()), out.end(), [](qint16 s) { return s == 0; }));
        // The whole render again, from the start, gives the same bytes.
        QCOMPARE(PcmRender::renderAll(mixer), pcm);
    }

    void renderingATakeTwiceGivesTheSameBytes()
    {
        // 88217 frames: longer than the echo's 61740, so that a return is heard, and no multiple
        // of 8192, so that the last chunk is partly filling.
        const Sound take = voiceLike(2 * 44100 + 17);
        Mixer save(
            std::make_unique<StereoConverter>(std::make_unique<Echo>(std::make_unique<Sound>(take), 1.4)));
        const QByteArray first = PcmRender::renderAll(save);
        QCOMPARE(first.size(), PcmRender::byteLength(take.frameCount()));
        // A preview of the same take, played half-way, reads its own copy.
        StereoConverter preview(std::make_unique<Echo>(std::make_unique<Sound>(take), 1.5));
        // Half the frames in stereo need as many floats as the take has frames: 44108 x 2 = 88216
        // fit into 88217.
        std::vector<float> half(size_t(take.frameCount()));
        preview.read(half.data(), take.frameCount() / 2);
        // A save broken off after a chunk starts again from the beginning.
        QByteArray broken;
        // Leaves the mixer at frame 8192 with sound in the echo's line. renderAll is called
        // without a reset in between, so it has to bring the whole chain back to its start by
        // itself.
        PcmRender::renderChunk(save, broken);
        const QByteArray second = PcmRender::renderAll(save);
        QCOMPARE(second, first);

        // The echo is in it: past 1.4 s the saved sound differs from the dry take's.
        Mixer dry(std::make_unique<Sound>(take));
        const std::vector<qint16> wet = samplesOf(first);
        const std::vector<qint16> plain = samplesOf(PcmRender::renderAll(dry));
        // The first return can come at frame 61740 at the earliest, and each frame is two samples.
        // Up to there the two renders must match exactly, which also shows that the converter and
        // the mixer scale mono alike.
        QCOMPARE(std::vector<qint16>(wet.begin(), wet.begin() + 2 * 61740),
            std::vector<qint16>(plain.begin(), plain.begin() + 2 * 61740));
        QVERIFY(wet != plain);
    }

    void wavHeaderBytes()
    {
        // clang-format off
        const QByteArray golden = QByteArray::fromHex(
            "52494646" "2c000000" "57415645"         // "RIFF", 8 + 36, "WAVE"
            "666d7420" "10000000" "0100" "0200"      // "fmt ", 16, PCM, 2 channels
            "44ac0000" "10b10200" "0400" "1000"      // 44100 Hz, 176400 bytes/s, 4-byte frames, 16 bits
            "64617461" "08000000");                  // "data", 8
        // clang-format on
        QCOMPARE(WavWriter::header(8), golden);
        const QByteArray pcm = pcmOf({ 1, -2, 3, -4 });
        QCOMPARE(WavWriter::wav(pcm), golden + pcm);
        std::optional<Sound> back = Sound::fromWav(WavWriter::wav(pcm));
        QVERIFY(back);
        QCOMPARE(back->format(), stereo44);
        QCOMPARE(back->frameCount(), 2);

        const QByteArray mono = WavWriter::header(0, SoundFormat { 22050, 1 });
        QCOMPARE(mono.size(), 44);
        QCOMPARE(mono.mid(4, 4), u32(36));
        // These 14 bytes run from the channel count to the bits per sample. The byte rate is 22050
        // x 2 = 44100.
        QCOMPARE(mono.mid(22, 14), u16(1) + u32(22050) + u32(44100) + u16(2) + u16(16));
        // The RIFF length is the data length plus 36, so the largest data length is the one that
        // brings this field to 0xffffffff. One byte more would wrap it, and an empty header is
        // returned instead, as for a negative length.
        QCOMPARE(WavWriter::header(WavWriter::maxDataLength).mid(4, 4), u32(0xffffffff));
        QVERIFY(WavWriter::header(WavWriter::maxDataLength + 1).isEmpty());
        QVERIFY(WavWriter::header(-1).isEmpty());
    }

    void oddDataIsPadded_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("padded");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        // The explicit 4 keeps the pad byte in the expected value; without it the array would end
        // after "abc".
        QTest::newRow("odd") << QByteArray("abc") << QByteArray("abc\0", 4);
        QTest::newRow("even") << QByteArray("ab") << QByteArray("ab");
    }

    void oddDataIsPadded()
    {
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, padded);
        WavWriter::padToEvenLength(data);
        QCOMPARE(data, padded);
    }

    void stamps_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("stamp");
        const QTimeZone utc = QTimeZone::utc();
        // The stamp strings together month counted from 0, weekday counted from Sunday as 0, hour,
        // minute and second, without leading zeros: March is 2, Wednesday 3, then 14, 7 and 9.
        QTest::newRow("a Wednesday in March")
            << QDateTime(QDate(2023, 3, 1), QTime(14, 7, 9), utc) << u"231479"_s;
        QTest::newRow("a Sunday in December at midnight")
            << QDateTime(QDate(2023, 12, 3), QTime(0, 0, 0), utc) << u"110000"_s;
        QTest::newRow("a Monday in February")
            << QDateTime(QDate(2024, 2, 5), QTime(15, 3, 7), utc) << u"111537"_s;
        // Month 11, weekday 1 and hour 5 run together into the same digits as month 1, weekday 1
        // and hour 15 above. Stamps are therefore not unique, and names made from them need the
        // check against taken ones.
        QTest::newRow("a Monday in December, the same digits")
            << QDateTime(QDate(2024, 12, 2), QTime(5, 3, 7), utc) << u"111537"_s;
        QTest::newRow("a Saturday in January")
            << QDateTime(QDate(2022, 1, 1), QTime(23, 59, 59), utc) << u"06235959"_s;
        QTest::newRow("local time is read as UTC")
            << QDateTime(QDate(2023, 3, 1), QTime(16, 7, 9), QTimeZone(2 * 3600)) << u"231479"_s;
        // 19:00 on Saturday at five hours behind UTC is midnight on Sunday in UTC, so the weekday
        // has to be taken after the conversion.
        QTest::newRow("the day changes with the zone")
            << QDateTime(QDate(2023, 12, 2), QTime(19, 0, 0), QTimeZone(-5 * 3600)) << u"110000"_s;
    }

    void stamps()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, stamp);
        QCOMPARE(VoiceRecordName::stamp(time), stamp);
    }

    void takenNamesGetASuffix_data()
    {
        QTest::addColumn<QSet<QString>>("taken");
        QTest::addColumn<QString>("path");
        QTest::newRow("free") << QSet<QString> {} << u"records/myVoice231479.mp3"_s;
        // The second name is a shorter stamp with the same beginning. Names must be compared
        // whole, or this one would count as taken.
        QTest::newRow("other records")
            << QSet<QString> { u"records/myVoice110000.mp3"_s, u"records/myVoice23147.mp3"_s }
            << u"records/myVoice231479.mp3"_s;
        QTest::newRow("taken") << QSet<QString> { u"records/myVoice231479.mp3"_s }
                               << u"records/myVoice231479-2.mp3"_s;
        QTest::newRow("taken twice") << QSet<QString> { u"records/myVoice231479.mp3"_s,
            u"records/myVoice231479-2.mp3"_s }
                                     << u"records/myVoice231479-3.mp3"_s;
        QTest::newRow("a suffixed name left from before")
            << QSet<QString> { u"records/myVoice231479-2.mp3"_s } << u"records/myVoice231479.mp3"_s;
        // The number is the lowest free one from 2 up, not one past the highest in use. In the row
        // before, the plain name is free and is used although a -2 exists.
        QTest::newRow("a gap") << QSet<QString> { u"records/myVoice231479.mp3"_s,
            u"records/myVoice231479-3.mp3"_s }
                               << u"records/myVoice231479-2.mp3"_s;
    }

    void takenNamesGetASuffix()
    {
        QFETCH(QSet<QString>, taken);
        QFETCH(QString, path);
        QCOMPARE(VoiceRecordName::relativePath(u"231479"_s, taken), path);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a .cpp, and it must come after the class.
QTEST_GUILESS_MAIN(TestSoundChain)
#include "tst_soundchain.moc"
