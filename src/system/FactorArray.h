#pragma once

#include "core/platform/HeapPages.h"

#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

namespace velmora {

/// Where the large arrays of values of a factorisation lie: in whole huge pages where the system
/// offers them, which makes streaming through them cheaper, or, for arrays that are filled whole
/// as soon as they are made, mapped resident at once, which makes them cheaper to make.
enum class Pages { huge, resident };

/// For the arrays of a factorisation, left uninitialised, as they are written before they are
/// read. Large arrays of values lie as `pages` says; an index, read once, is cheaper to touch in
/// small pages.
template <class T, Pages pages = Pages::huge>
struct FactorAllocator {
    using value_type = T;
    static constexpr bool ofValues = std::is_floating_point_v<T>;
    template <class U>
    struct rebind {
        using other = FactorAllocator<U, pages>;
    };

    FactorAllocator() = default;
    template <class U>
    FactorAllocator(const FactorAllocator<U, pages>&) {}

    T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
        if (!ofValues)
            return static_cast<T*>(::operator new(bytes));
        return static_cast<T*>(pages == Pages::huge ? allocateInHugePages(bytes)
                                                    : allocateResident(bytes));
    }
    void deallocate(T* p, std::size_t n) {
        if (!ofValues)
            ::operator delete(p);
        else if (pages == Pages::huge)
            releaseFromHugePages(p, n * sizeof(T));
        else
            releaseResident(p, n * sizeof(T));
    }
    template <class U>
    void construct(U* p) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U>
    bool operator==(const FactorAllocator<U, pages>&) const {
        return true;
    }
};

template <class T>
using FactorArray = std::vector<T, FactorAllocator<T>>;
/// For arrays that are zeroed or filled whole once they are made.
template <class T>
using ResidentFactorArray = std::vector<T, FactorAllocator<T, Pages::resident>>;

} // namespace velmora
