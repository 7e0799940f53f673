// The leak check at a program's end must survive the thread-local storage of loaded modules, and must
// see what only that storage holds. The runtime of clang 14 takes a module's thread-local block that
// starts 16 bytes past a page boundary for one with the header of a C library older than 2.25, reads
// a range from the 16 bytes before it, and its tracer then crashes while it scans that range at the
// leak check ("Tracer caught signal 11"), for a block that the heap put there by chance. This program
// puts one there on purpose, then holds memory only through blocks of the main thread and of a thread
// still running at exit. With the options of scripts/sanitizer-options it ends with status 0: no crash
// of the tracer and no leak reported.
//
//   leakcheck_tls MODULE
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    void *module = dlopen(argv[1], RTLD_NOW);
    if (!module) {
        std::fprintf(stderr, "leakcheck_tls: %s\n", dlerror());
        return 2;
    }
    using Hold = void *(*)();
    const auto hold = reinterpret_cast<Hold>(dlsym(module, "holdInBlock"));
    if (!hold)
        return 2;

    // Heap blocks of the block's size come one after the other at a fixed step: take them until the
    // next one starts 16 bytes past a page boundary, then let the C library allocate the block there.
    std::vector<void *> probes;
    probes.reserve(4096);
    std::uintptr_t previous = 0;
    for (int i = 0; i < 4096; ++i) {
        probes.push_back(std::malloc(40));
        const auto at = reinterpret_cast<std::uintptr_t>(probes.back());
        if (previous != 0 && (2 * at - previous) % 4096 == 16)
            break;
        previous = at;
    }
    const auto block = reinterpret_cast<std::uintptr_t>(hold());
    for (void *probe : probes)
        std::free(probe);
    if (block % 4096 != 16) {
        std::fprintf(stderr, "leakcheck_tls: the block lies at %#zx, not where the runtime misreads it\n",
            std::size_t(block));
        return 3;
    }

    std::mutex mutex;
    std::condition_variable held;
    bool ready = false;
    std::thread([&] {
        hold();
        {
            const std::lock_guard lock(mutex);
            ready = true;
        }
        held.notify_one();
        for (;;)
            pause();
    }).detach();
    std::unique_lock lock(mutex);
    held.wait(lock, [&] { return ready; });
    std::puts("leakcheck_tls: blocks held; the leak check follows");
    return 0;
}
