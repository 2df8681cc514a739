/*
 * Replaces the global `operator new` and `operator delete` to count allocations and to make them
 * fail from a chosen count on. The counters are shared by the whole program, so allocations of
 * other threads count too. Under the address sanitizer a hook counts, and nothing is made to fail.
 */
#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

std::atomic<long> allocations = 0;
/// The count at which allocations begin to fail.
std::atomic<long> firstFailing = std::numeric_limits<long>::max();
std::atomic<bool> failed = false;

} // namespace

long velmora::allocationCount() {
    return allocations;
}

velmora::AllocationFailure::AllocationFailure(long after) {
    failed = false;
    // With 10 allocations counted and `after` 2, those that find the count at 10 and 11 succeed,
    // and the one that finds 12 fails.
    firstFailing = allocations + after;
}

velmora::AllocationFailure::~AllocationFailure() {
    firstFailing = std::numeric_limits<long>::max();
}

bool velmora::AllocationFailure::hasFailed() const {
    return failed;
}

#ifdef __SANITIZE_ADDRESS__

// The sanitizer keeps its own operators, and calls this at each allocation.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}

bool velmora::AllocationFailure::works() {
    return false;
}

#else

bool velmora::AllocationFailure::works() {
    return true;
}

void* operator new(std::size_t size) {
    if (allocations++ >= firstFailing) {
        failed = true;
        throw std::bad_alloc();
    }
    // `malloc(0)` may return null, which would look like exhausted memory.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
