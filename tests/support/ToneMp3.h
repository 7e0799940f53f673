#pragma once

#include <QByteArray>

namespace TestSupport {

// An MP3 of a sine tone, mono at 44.1 kHz, encoded with the library the app records with; empty when
// encoding failed.
QByteArray toneMp3(double seconds, double frequency = 440);

} // namespace TestSupport
