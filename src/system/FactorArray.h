#pragma once

#include "core/platform/HeapPages.h"

#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

namespace velmora {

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
        const std::size_t bytes = n * sizeof(T);
        return static_cast<T*>(inHugePages ? allocateInHugePages(bytes) : ::operator new(bytes));
    }
    void deallocate(T* p, std::size_t n) {
        if (inHugePages)
            releaseFromHugePages(p, n * sizeof(T));
        else
            ::operator delete(p);
    }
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
