#pragma once

namespace velmora {

/// Calls a package's `setGlobalPointers` with the current interpreter's objects and the table of
/// the framework's routines.
void handOverGlobalPointers(void* setGlobalPointers);

} // namespace velmora
