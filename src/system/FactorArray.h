#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

namespace velmora {

void* allocateFactorBytes(std::size_t bytes, bool inHugePages);
void releaseFactorBytes(void* p, std::size_t bytes, bool inHugePages);

/// For the arrays of a factorisation, left uninitialised, as they are written before they are
/// read. Large arrays of values lie in whole huge pages where the system offers them, which makes
/// streaming through them cheaper; an index, read once, is cheaper to touch in small pages.
template <class T>
struct FactorAllocator {
    using value_type = T;
    static constexpr bool inHugePages = std::is_floating_point_v<T>;

    FactorAllocator() = default;
    template <class U>
    FactorAllocator(const FactorAllocator<U>&) {}

    T* allocate(std::size_t n) {
        return static_cast<T*>(allocateFactorBytes(n * sizeof(T), inHugePages));
    }
    void deallocate(T* p, std::size_t n) { releaseFactorBytes(p, n * sizeof(T), inHugePages); }
    template <class U>
    void construct(U* p) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U>
    bool operator==(const FactorAllocator<U>&) const {
        return true;
    }
};

template <class T>
using FactorArray = std::vector<T, FactorAllocator<T>>;

} // namespace velmora
