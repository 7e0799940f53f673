/*
 * Writes samples into the rig's pipe from a second thread, and makes such samples from speech or a
 * sine. feed starts the writer and finish joins it; m_ok is set by the writer and read after the
 * join, which is what makes the plain bool enough.
 */
#include "MicrophoneRig.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QProcess>
#include <QtEndian>

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <numbers>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace TestSupport {

MicrophoneRig::~MicrophoneRig()
{
    finish();
}

QString MicrophoneRig::unavailable()
{
    if (qEnvironmentVariableIsEmpty("QUENTARO_MIC_FIFO"))
        return u"No microphone pipe: run the tests with scripts/test, which starts the audio rig."_s;
    if (QMediaDevices::audioInputs().isEmpty())
        return u"No audio input: the PulseAudio test rig did not start."_s;
    return QString();
}

void MicrophoneRig::feed(const QByteArray &samples)
{
    // Assigning to a std::thread that is still joinable would end the program, so the previous
    // feed is waited for first.
    finish();
    m_ok = true;
    const QByteArray pipe = qgetenv("QUENTARO_MIC_FIFO");
    m_writer = std::thread([this, pipe, samples] {
        // Opening a pipe for writing blocks until a reader has it open, hence the separate thread.
        const int fd = ::open(pipe.constData(), O_WRONLY);
        if (fd < 0) {
            m_ok = false;
            return;
        }
        qsizetype written = 0;
        // A write may take only part of the data, so the rest is offered again from where it
        // stopped.
        while (written < samples.size()) {
            const ssize_t step = ::write(fd, samples.constData() + written, size_t(samples.size() - written));
            if (step < 0 && errno == EINTR)
                continue;
            if (step <= 0) {
                m_ok = false;
                break;
            }
            written += step;
        }
        ::close(fd);
    });
}

bool MicrophoneRig::finish()
{
    if (m_writer.joinable())
        m_writer.join();
    return m_ok;
}

QByteArray speechSamples(const QString &words)
{
    QProcess speech;
    // The words are passed as "$1" ("speech" fills $0), so the shell does not interpret quotes or
    // signs in them.
    speech.start(u"sh"_s,
        { u"-c"_s, u"espeak-ng --stdout \"$1\" | sox -t wav - -r 44100 -c 1 -b 16 -e signed -t raw -"_s,
            u"speech"_s, words });
    if (!speech.waitForFinished(30000) || speech.exitCode() != 0)
        return QByteArray();
    const QByteArray samples = speech.readAllStandardOutput();
    // A sample is two bytes; an odd last byte would be half of one.
    return samples.size() % 2 ? samples.chopped(1) : samples;
}

QByteArray toneSamples(double seconds, double frequency, double loudness)
{
    const qsizetype frames = qsizetype(seconds * 44100);
    QByteArray samples(frames * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < frames; ++i) {
        const double value = loudness * std::sin(2 * std::numbers::pi * frequency * double(i) / 44100);
        // Loudness above 1 would exceed the 16-bit range: 1 already peaks at 32767.
        qToLittleEndian(qint16(std::lrint(value * 32767)), samples.data() + 2 * i);
    }
    return samples;
}

} // namespace TestSupport
