#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What the fuzz targets share. A target defines LLVMFuzzerTestOneInput and nothing else; this support
// starts, once per process, a GUI application on the offscreen platform with an install folder and
// a private storage folder of its own, and keeps the app's warnings off the fuzzer's output.
//
// The storage holds traps for paths: symbolic links that lead out of it ("mysymbols/out" leads to a
// folder beside it that holds "secret.png"), one that leads nowhere ("records/gone"), one that leads
// back up ("boards/up") and one that leads to itself ("mysymbols/self").
namespace Fuzz {

// The input as bytes, without a copy: valid during the call only.
QByteArray bytes(const uint8_t *data, size_t size);

// Ends the run with a report that the fuzzer keeps as a finding: check is what did not hold, detail
// the value that broke it.
[[noreturn]] void fail(const char *check, const QString &detail);

QString installDir();
QString storageDir();

// Whether path lies inside the folder root once every symbolic link on the way is followed and every
// "." and ".." resolved, judged by the C++ library's file system rather than by the app's own rule.
// A path through a link that leads nowhere lies nowhere, so not inside.
bool liesInside(const QString &root, const QString &path);

// What a picture source from outside (a server's reply) may name: a web address, or a file that the
// loader finds inside the install folder; never a file of the storage or of anywhere else.
void checkOutsideSource(const QString &source);

} // namespace Fuzz

// What must hold for every input; a finding when it does not.
#define FUZZ_CHECK(condition, detail)                                                                        \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            Fuzz::fail(#condition, detail);                                                                  \
    } while (false)
