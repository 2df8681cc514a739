/*
 * Takes arrays of a huge page or more in whole huge pages and smaller ones from operator new; the
 * release repeats that test, so it needs the size and flag of the allocation.
 */
#include "system/FactorArray.h"

#include <cstdlib>
#include <sys/mman.h>

namespace velmora {
namespace {

constexpr std::size_t hugePage = std::size_t{2} << 20;

} // namespace

void* allocateFactorBytes(std::size_t bytes, bool inHugePages) {
    if (!inHugePages || bytes < hugePage)
        return ::operator new(bytes);
    // aligned_alloc takes whole multiples of the alignment: 3 MiB becomes 4 MiB.
    bytes = (bytes + hugePage - 1) / hugePage * hugePage;
    void* p = std::aligned_alloc(hugePage, bytes);
    if (!p)
        throw std::bad_alloc();
    madvise(p, bytes, MADV_HUGEPAGE);
    return p;
}

void releaseFactorBytes(void* p, std::size_t bytes, bool inHugePages) {
    if (!inHugePages || bytes < hugePage)
        ::operator delete(p);
    else
        std::free(p);
}

} // namespace velmora
