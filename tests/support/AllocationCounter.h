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

} // namespace velmora
