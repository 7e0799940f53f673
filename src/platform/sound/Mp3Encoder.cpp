/*
 * Turns WAV bytes into MP3 bytes in short slices run by a timer. start() parses the WAV and sets
 * up LAME, but leaves a refusal for step() to report. step() calls encodeBlock() until its time is
 * up and, after the last frame, finish(), which flushes LAME and puts the tag in. m_mp3 is kept
 * larger than its content while encoding: m_mp3Size marks where the encoded bytes end, and m_frame
 * is the next PCM frame to read. start() and cancel() change m_run, so that step() can tell after
 * an emit whether its encoding is still the current one.
 */
#include "Mp3Encoder.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <lame/lame.h>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// What one call of the library may write at most for samples frames, as its documentation gives it.
qsizetype worstOutput(qint64 frames)
{
    // A full block of 1152 frames gives 1152 + 288 + 7200 = 8640 bytes; 0 frames, as finish()
    // passes, leave 7200 for the flush.
    return qsizetype(frames + frames / 4 + 7200);
}

} // namespace

void Mp3Encoder::LameClose::operator()(lame_global_struct *lame) const
{
    lame_close(lame);
}

Mp3Encoder::Mp3Encoder(QObject *parent) : QObject(parent), m_timer(new QTimer(this))
{
    // A zero interval runs a step whenever the event loop has handled what was waiting.
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, &Mp3Encoder::step);
}

Mp3Encoder::~Mp3Encoder() = default;

bool Mp3Encoder::configure(lame_global_struct *lame, SoundFormat format, qint64 frameCount)
{
    if (format.channels != 1 && format.channels != 2)
        return false;
    lame_set_num_channels(lame, format.channels);
    lame_set_in_samplerate(lame, format.rate);
    lame_set_out_samplerate(lame, format.rate);
    // A count outside 1 to 0xfffffffe is passed as 0, so the cast cuts nothing off where unsigned
    // long has 32 bits.
    lame_set_num_samples(
        lame, frameCount > 0 && frameCount < 0xffffffffLL ? static_cast<unsigned long>(frameCount) : 0);
    lame_set_mode(lame, format.channels == 2 ? JOINT_STEREO : MONO);
    lame_set_VBR(lame, vbr_off);
    lame_set_brate(lame, bitRateKbps);
    lame_set_quality(lame, quality);
    lame_set_bWriteVbrTag(lame, 1);
    // Keeps LAME from adding ID3 data by itself, so the output begins with the reserved frame that
    // finish() overwrites at offset 0.
    lame_set_write_id3tag_automatic(lame, 0);
    // The library would resample a rate that no MP3 has to one that it has; the sound would then not
    // be the one that was given.
    return lame_init_params(lame) >= 0 && lame_get_out_samplerate(lame) == format.rate;
}

void Mp3Encoder::start(const QByteArray &wav)
{
    stop();
    ++m_run;
    m_wav = wav;
    m_frame = 0;
    // Below zero means that progress(0) is still to be emitted by the first step.
    m_percent = -1;
    m_mp3.clear();
    m_mp3Size = 0;
    m_refusal.clear();
    if (const std::optional<WavLayout> layout = WavReader::read(wav, &m_refusal)) {
        m_layout = *layout;
        m_lame.reset(lame_init());
        if (!m_lame || !configure(m_lame.get(), m_layout.format, m_layout.frameCount)) {
            m_refusal = u"The MP3 encoder does not take a sound of %1 Hz with %2 channels."_s
                            .arg(m_layout.format.rate)
                            .arg(m_layout.format.channels);
            m_lame.reset();
        } else {
            // The + 1 makes up for the cut-off division: 10.5 seconds count as 11, so 11 * 128000
            // / 8 = 176000 bytes are reserved, plus the worst case of one block.
            const qint64 seconds = m_layout.frameCount / std::max(m_layout.format.rate, 1) + 1;
            m_mp3.reserve(qsizetype(seconds * bitRateKbps * 1000 / 8) + worstOutput(framesPerBlock));
            m_block.resize(size_t(framesPerBlock) * size_t(m_layout.format.channels));
        }
    }
    // Started after a refusal too, since it is step() that emits failed().
    m_timer->start();
}

void Mp3Encoder::cancel()
{
    stop();
    ++m_run;
}

bool Mp3Encoder::isRunning() const
{
    return m_timer->isActive();
}

void Mp3Encoder::stop()
{
    // m_mp3 is left alone, because finish() comes through here before step() hands the result out.
    m_timer->stop();
    m_lame.reset();
    m_wav.clear();
    m_block.clear();
}

bool Mp3Encoder::fail(const QString &reason)
{
    // Stopped before the signal, so that a receiver may call start() and keep what it started.
    stop();
    m_mp3.clear();
    emit failed(reason);
    return false;
}

void Mp3Encoder::step()
{
    // A receiver of a signal may start another encoding, drop this one or delete the encoder.
    const QPointer<Mp3Encoder> self(this);
    const quint64 run = m_run;
    // self is tested first, since m_run cannot be read once the encoder is deleted.
    const auto goesOn = [&] { return self && m_run == run; };
    if (!m_refusal.isEmpty()) {
        fail(m_refusal);
        return;
    }
    if (m_percent < 0) {
        m_percent = 0;
        emit progress(0);
        if (!goesOn())
            return;
    }
    QElapsedTimer clock;
    clock.start();
    const qint64 total = m_layout.frameCount;
    // The clock is read after a block, so a step encodes at least one; a sound without frames goes
    // straight to finish().
    while (m_frame < total) {
        if (!encodeBlock())
            return;
        if (clock.elapsed() >= stepMs)
            break;
    }
    if (m_frame < total) {
        // With 115200 of 441000 frames done this is 26; 100 is kept for the time after finish().
        const int percent = int(std::min<qint64>(99, m_frame * 100 / total));
        if (percent != m_percent) {
            m_percent = percent;
            emit progress(percent);
        }
        return;
    }
    if (!finish())
        return;
    // Taken out before the signal, because a receiver that calls start() clears m_mp3.
    const QByteArray mp3 = std::exchange(m_mp3, QByteArray());
    emit progress(100);
    if (!goesOn())
        return;
    emit completed(mp3);
}

bool Mp3Encoder::encodeBlock()
{
    const int channels = m_layout.format.channels;
    // The last block may be short: 3000 frames go in as 1152, 1152 and 696.
    const int frames = int(std::min<qint64>(framesPerBlock, m_layout.frameCount - m_frame));
    const char *from = m_wav.constData() + m_layout.dataOffset + qsizetype(m_frame) * channels * 2;
    qFromLittleEndian<qint16>(from, qsizetype(frames) * channels, m_block.data());

    // Resizing can move the bytes, so the output pointer is taken afterwards.
    m_mp3.resize(m_mp3Size + worstOutput(frames));
    auto *out = reinterpret_cast<unsigned char *>(m_mp3.data() + m_mp3Size);
    const int room = int(m_mp3.size() - m_mp3Size);
    const int written = channels == 2
        ? lame_encode_buffer_interleaved(m_lame.get(), m_block.data(), frames, out, room)
        : lame_encode_buffer(m_lame.get(), m_block.data(), m_block.data(), frames, out, room);
    if (written < 0)
        return fail(u"The MP3 encoder failed (error %1)."_s.arg(written));
    // LAME buffers input, so written may be 0; what lies beyond m_mp3Size is overwritten by the
    // next call.
    m_mp3Size += written;
    m_frame += frames;
    return true;
}

bool Mp3Encoder::finish()
{
    m_mp3.resize(m_mp3Size + worstOutput(0));
    const int written = lame_encode_flush(m_lame.get(),
        reinterpret_cast<unsigned char *>(m_mp3.data() + m_mp3Size), int(m_mp3.size() - m_mp3Size));
    if (written < 0)
        return fail(u"The MP3 encoder failed at the end (error %1)."_s.arg(written));
    m_mp3Size += written;
    m_mp3.resize(m_mp3Size);
    // The library kept the first frame free for the tag, which it can only write now.
    unsigned char tag[2880];
    const size_t tagSize = lame_get_lametag_frame(m_lame.get(), tag, sizeof tag);
    if (tagSize > 0 && tagSize <= size_t(m_mp3Size))
        std::copy(tag, tag + tagSize, m_mp3.data());
    // LAME has to live until the tag has been read from it, so it is closed here and no earlier.
    stop();
    return true;
}
