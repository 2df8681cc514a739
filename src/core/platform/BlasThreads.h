#pragma once

namespace velmora {

/// Keeps OpenBLAS to one thread, and ends the workers it started, unless the environment names a
/// number. Its threads wait for each other by spinning, so on a busy machine they slow our many
/// small products down tenfold.
void useOneBlasThreadByDefault();

} // namespace velmora
