#include "core/platform/HeapPages.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace velmora {

namespace {

constexpr std::uintptr_t hugePage = std::uintptr_t{2} << 20;
constexpr int stretch = 256 << 20;
constexpr int largestArrayInHeap = 32 << 20;

constexpr std::size_t reserveSize = std::size_t{24} << 20;
static_assert(reserveSize < largestArrayInHeap);

/// Memory, never touched, that the process holds while it has memory to spare.
void* reserve = nullptr;

void placeOnce() {
    // The program computes on one thread. An allocation that fails moves its thread to another
    // arena for good, whose heaps are small and cannot take what the main heap has freed: after
    // the first shortage each allocation of the next model would first try, and under a memory
    // limit fail, to map a heap of its own, and then take a page of its own. The limit holds only
    // for arenas made after it.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, largestArrayInHeap);
    mallopt(M_TOP_PAD, stretch);
    // An allocation larger than the free top of the heap grows it by a stretch now; where the
    // allocator does not take its memory from the heap at all, nothing grows.
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    void* volatile growing = std::malloc(hugePage);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    std::free(growing);
    const std::uintptr_t first = (before + hugePage - 1) / hugePage * hugePage;
    if (after >= first + stretch)
        madvise(reinterpret_cast<void*>(first), after - first, MADV_HUGEPAGE);
}

} // namespace

void placeHeapInHugePages() {
    static const bool placed = (placeOnce(), true);
    static_cast<void>(placed);
}

void* allocateInHugePages(std::size_t bytes) {
    if (bytes < hugePage)
        return ::operator new(bytes);
    bytes = (bytes + hugePage - 1) / hugePage * hugePage;
    void* p = std::aligned_alloc(hugePage, bytes);
    if (!p)
        throw std::bad_alloc();
    madvise(p, bytes, MADV_HUGEPAGE);
    return p;
}

void releaseFromHugePages(void* p, std::size_t bytes) {
    if (bytes < hugePage)
        ::operator delete(p);
    else
        std::free(p);
}

void releaseFreeHeap(bool keepStretch) {
    malloc_trim(keepStretch ? stretch : 0);
}

void keepMemoryReserve() {
    // From the heap, where what is freed serves any request: a heap that has filled its limit grows
    // no more, not even by a page.
    if (reserve == nullptr)
        reserve = std::malloc(reserveSize);
}

void spendMemoryReserve() {
    std::free(std::exchange(reserve, nullptr));
}

bool isMappedAfresh(std::size_t bytes) {
    return bytes >= std::size_t{largestArrayInHeap};
}

void* allocateResident(std::size_t bytes) {
    if (!isMappedAfresh(bytes))
        return allocateInHugePages(bytes);
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    return p;
}

void releaseResident(void* p, std::size_t bytes) {
    if (!isMappedAfresh(bytes))
        releaseFromHugePages(p, bytes);
    else
        munmap(p, bytes);
}

} // namespace velmora
