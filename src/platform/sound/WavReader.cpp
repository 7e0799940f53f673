/*
 * Walks the chunks of a WAV file held in memory and works out where its samples lie, copying none
 * of them. The walk notes the first "fmt " and the first "data" chunk and steps over the others.
 * Once it ends with both found, the format's fields are decoded and checked one by one, and the
 * layout is filled in last. Every refusal leaves through one helper, so a caller gets either a
 * layout that passed all the checks or a reason.
 */
#include "WavReader.h"

#include <QByteArray>
#include <QtEndian>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype riffHeaderSize = 12;
constexpr qsizetype chunkHeaderSize = 8;
constexpr qsizetype pcmFormatSize = 16;

std::optional<WavLayout> refuse(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return std::nullopt;
}

// Reads byte by byte from any address, so the field needs no alignment, and gives the same number
// on a big-endian machine.
quint16 u16At(const char *bytes)
{
    return qFromLittleEndian<quint16>(bytes);
}

quint32 u32At(const char *bytes)
{
    return qFromLittleEndian<quint32>(bytes);
}

} // namespace

std::optional<WavLayout> WavReader::read(const QByteArray &wav, QString *error)
{
    const qsizetype size = wav.size();
    const char *bytes = wav.constData();
    // The size is tested first, because the view of bytes 8 to 11 needs them to exist.
    if (size < riffHeaderSize || !wav.startsWith("RIFF") || QByteArrayView(bytes + 8, 4) != "WAVE")
        return refuse(error, u"Not a WAV file: it does not begin with a RIFF WAVE header."_s);

    const char *format = nullptr;
    qsizetype formatSize = 0;
    qsizetype dataOffset = -1;
    qsizetype dataSize = 0;
    qsizetype at = riffHeaderSize;
    // Bytes after the last chunk too few for a chunk header are ignored, as is a missing pad byte.
    while (size - at >= chunkHeaderSize && (!format || dataOffset < 0)) {
        const QByteArrayView id(bytes + at, 4);
        // Held in 64 signed bits, so a length above 2^31 does not turn negative and slip through
        // the test below.
        const qint64 length = u32At(bytes + at + 4);
        const qsizetype body = at + chunkHeaderSize;
        // Compared with what is left, not by adding length to body, so that no sum can overflow.
        if (length > size - body) {
            return refuse(error,
                u"The WAV file is cut short: its chunk \"%1\" holds %2 bytes, but only %3 follow."_s.arg(
                    QString::fromLatin1(id), QString::number(length), QString::number(size - body)));
        }
        if (id == "fmt " && !format) {
            format = bytes + body;
            formatSize = qsizetype(length);
        } else if (id == "data" && dataOffset < 0) {
            dataOffset = body;
            dataSize = qsizetype(length);
        }
        // Chunks begin at even offsets: a body of 5 bytes at 20 puts the next header at 26. When
        // the last pad byte is missing, this lands one past the end, and the loop stops on a
        // negative remainder.
        at = body + qsizetype(length) + qsizetype(length & 1);
    }
    if (!format)
        return refuse(error, u"The WAV file has no \"fmt \" chunk."_s);
    if (dataOffset < 0)
        return refuse(error, u"The WAV file has no \"data\" chunk."_s);
    if (formatSize < pcmFormatSize)
        return refuse(error, u"The WAV file's \"fmt \" chunk is too short (%1 bytes)."_s.arg(formatSize));

    const quint16 tag = u16At(format);
    const quint16 channels = u16At(format + 2);
    const quint32 rate = u32At(format + 4);
    const quint16 blockAlign = u16At(format + 12);
    const quint16 bits = u16At(format + 14);
    if (tag != 1)
        return refuse(error, u"The WAV sound is not plain PCM (format %1)."_s.arg(tag));
    if (bits != 16)
        return refuse(error, u"The WAV sound has %1 bits a sample; only 16 are read."_s.arg(bits));
    if (channels != 1 && channels != 2)
        return refuse(
            error, u"The WAV sound has %1 channels; only mono and stereo are read."_s.arg(channels));
    if (rate == 0 || rate > quint32(std::numeric_limits<int>::max()))
        return refuse(error, u"The WAV sound has an unusable sample rate (%1 Hz)."_s.arg(rate));
    // This also keeps the divisor below from being zero: past here it is 2 or 4.
    if (blockAlign != channels * 2)
        return refuse(error,
            u"The WAV sound's frames are %1 bytes; %2 were expected."_s.arg(blockAlign).arg(channels * 2));

    WavLayout layout;
    layout.format = SoundFormat { int(rate), int(channels) };
    layout.dataOffset = dataOffset;
    // Rounds down: 10 bytes of stereo data give 2 frames.
    layout.frameCount = dataSize / blockAlign;
    return layout;
}
