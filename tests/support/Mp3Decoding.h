#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace TestSupport {

// An MP3 decoded whole by libmpg123, gapless, so that the encoder's delay and padding that the LAME
// tag names are taken off again.
struct DecodedMp3
{
    QString error;
    long rate = 0;
    int channels = 0;
    // 16-bit samples, interleaved by channel.
    std::vector<qint16> samples;

    qint64 frames() const { return channels > 0 ? qint64(samples.size()) / channels : 0; }
};

DecodedMp3 decodeMp3(const QByteArray &mp3);

} // namespace TestSupport
