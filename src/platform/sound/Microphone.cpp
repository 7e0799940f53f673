#include "Microphone.h"

#include "WavWriter.h"

#include <QtEndian>

#include <algorithm>
#include <cstdlib>

Microphone::Microphone(QObject *parent) : QObject(parent)
{ }

Microphone::~Microphone() = default;

int Microphone::levelOf(const QByteArray &samples)
{
    int peak = 0;
    const qsizetype count = samples.size() / 2;
    for (qsizetype i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(samples.constData() + 2 * i))));
    // 32768 for the lowest sample, which is one step louder than the highest.
    return std::min(100, (peak * 100 + 16384) / 32768);
}

QByteArray Microphone::takeWav(const QByteArray &samples)
{
    QByteArray whole = samples;
    // A sample cut in half at the end of the capture is no sample.
    whole.truncate(whole.size() - whole.size() % 2);
    return WavWriter::wav(whole, SoundFormat { rate, 1 });
}
