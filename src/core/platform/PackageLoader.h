#pragma once

#include <string_view>

namespace velmora {

/// Loads the shared library `libName`.so, from the system's search path or else the current
/// directory, and looks `funcName` up in it. `handOver` is given the library's `setGlobalPointers`
/// entry to call, after which the library's `localInit`, if any, is run.
///
/// Returns 0, with the routine in `funcHandle` and the library loaded for good; -1 when there is
/// no such library; -2 when it lacks the routine or `setGlobalPointers`.
int getLibraryFunction(std::string_view libName, std::string_view funcName,
                       void (*handOver)(void* setGlobalPointers), void*& funcHandle);

} // namespace velmora
