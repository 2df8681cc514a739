#pragma once

namespace velmora {

/// Keeps OpenBLAS and OpenMP to one thread whatever the environment, and ends the workers that
/// OpenBLAS started. Its threads wait for each other by spinning, so on a busy machine they slow
/// our many small products down tenfold. Every program does this before its `main` by linking
/// `velmora_one_thread`; an interpreter does it again for a host that did not.
void useOneBlasThread();

} // namespace velmora
