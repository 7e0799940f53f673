/*
 * Builds the header field by field in memory and puts the samples behind it unchanged. An empty
 * array is the sign of a length that was refused, and the whole-file function passes it on.
 */
#include "WavWriter.h"

#include <QtEndian>

namespace {

void appendU16(QByteArray &to, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    to.append(bytes, 2);
}

void appendU32(QByteArray &to, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    to.append(bytes, 4);
}

} // namespace

QByteArray WavWriter::header(qint64 dataLength, SoundFormat format)
{
    // Keeps dataLength + 36 within 32 bits, so neither cast of the length below loses anything.
    if (dataLength < 0 || dataLength > maxDataLength)
        return QByteArray();
    const quint16 blockAlign = quint16(format.channels * 2);
    QByteArray header;
    header.reserve(headerSize);
    header.append("RIFF");
    // Counts what follows this field: 36 more header bytes and the data, so 1000 bytes of samples
    // give 1036.
    appendU32(header, quint32(dataLength + 36));
    header.append("WAVE");
    header.append("fmt ");
    appendU32(header, 16);
    appendU16(header, 1);
    appendU16(header, quint16(format.channels));
    appendU32(header, quint32(format.rate));
    appendU32(header, quint32(format.rate) * blockAlign);
    appendU16(header, blockAlign);
    appendU16(header, 16);
    header.append("data");
    appendU32(header, quint32(dataLength));
    return header;
}

QByteArray WavWriter::wav(const QByteArray &pcm, SoundFormat format)
{
    QByteArray file = header(pcm.size(), format);
    if (file.isEmpty())
        return file;
    file.reserve(headerSize + pcm.size());
    file.append(pcm);
    return file;
}

void WavWriter::padToEvenLength(QByteArray &data)
{
    if (data.size() % 2 != 0)
        data.append('\0');
}
