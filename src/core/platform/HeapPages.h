#pragma once

#include <cstddef>

namespace velmora {

/// Lays the heap in huge pages where the system offers them, once for the process, and keeps
/// every thread on the one heap; called before the process starts its first thread. A model is
/// mostly small objects (nodes, elements, a material for each point), which the allocator takes
/// from the heap as they come; touched first a small page at a time, they cost about as much to
/// map as to make. The heap grows in stretches of a quarter of a gigabyte, of which only what is
/// touched is resident, and keeps a stretch free when objects are freed, for the next model.
/// Arrays up to 32 MB, which the allocator would take from the heap too after the first such
/// array had been freed, come from the heap from the start.
void placeHeapInHugePages();

/// Gives the system back the pages of the heap that hold nothing, which the allocator would
/// otherwise keep for the objects to come; with `keepStretch`, all but a stretch at its top.
void releaseFreeHeap(bool keepStretch);

/// A reserve of memory that the process keeps while it can, and lets go of when an allocation
/// has failed: under a limit on its memory, what reports the failure and repaints the window
/// finds memory still, until what the failing command had made is freed.
void keepMemoryReserve();
void spendMemoryReserve();

/// Memory for one large array, laid in whole huge pages where the system offers them: arrays
/// beyond the heap's would otherwise be touched first a small page at a time. Requests smaller
/// than a huge page come from the heap.
void* allocateInHugePages(std::size_t bytes);
void releaseFromHugePages(void* p, std::size_t bytes);

/// Memory for one large array that is written whole as soon as it is made, mapped resident at
/// once in small pages. Memory the process has not touched before costs far more when it is
/// touched a page at a time, and most in huge pages: on a virtual machine about 1 ms a megabyte,
/// where the mapping takes under half of that. Requests smaller than the heap's largest array
/// come from the heap, which may hold them already.
void* allocateResident(std::size_t bytes);
void releaseResident(void* p, std::size_t bytes);
/// Whether `allocateResident` maps a request of so many bytes afresh, so that it holds zeros.
bool isMappedAfresh(std::size_t bytes);

/// Allocates the arrays of a container by `allocateInHugePages`.
template <class T>
struct HugePageAllocator {
    using value_type = T;

    HugePageAllocator() = default;
    template <class U>
    HugePageAllocator(const HugePageAllocator<U>&) {}

    T* allocate(std::size_t n) { return static_cast<T*>(allocateInHugePages(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { releaseFromHugePages(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const HugePageAllocator<U>&) const {
        return true;
    }
};

} // namespace velmora
