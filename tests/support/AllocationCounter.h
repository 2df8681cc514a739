#pragma once

namespace velmora {

/// How often the program has called `operator new`.
long allocationCount();

/// How often `action` calls `operator new`.
template <class Action>
long countAllocations(Action&& action) {
    const long before = allocationCount();
    action();
    return allocationCount() - before;
}

/// While it lives, the allocation that comes `after` allocations from now fails, and every one
/// after it, as when memory has run out. Without effect under the address sanitizer, whose
/// allocator is its own: `works` says whether it has any.
class AllocationFailure {
public:
    explicit AllocationFailure(long after);
    ~AllocationFailure();
    AllocationFailure(const AllocationFailure&) = delete;
    AllocationFailure& operator=(const AllocationFailure&) = delete;

    /// Whether an allocation has failed.
    bool hasFailed() const;
    static bool works();
};

} // namespace velmora
