// A module with a block of thread-local storage of its own, which the C library allocates on the heap
// for each thread at its first use (see leakcheck_tls.cpp).
#include <cstdlib>

namespace {

struct Block
{
    void *held;
    char rest[32];
};

thread_local Block block = { nullptr, { 1 } };

} // namespace

// Holds a new allocation only through this thread's block and returns where the block lies.
extern "C" void *holdInBlock()
{
    block.held = std::malloc(1000);
    return &block;
}
