#include "core/platform/BlasThreads.h"

#include <cstdlib>

extern "C" void openblas_set_num_threads(int count);
// Ends the workers of a threaded build; a serial build has none and no such function.
extern "C" int blas_thread_shutdown_() __attribute__((weak));

namespace velmora {

void useOneBlasThreadByDefault() {
    if (std::getenv("OPENBLAS_NUM_THREADS"))
        return;
    openblas_set_num_threads(1);
    // The library started a worker per core when it was loaded. With one thread it no longer
    // hands them work, but they go on spinning before they sleep, taking processor time from the
    // analysis and from whatever else the machine runs.
    if (blas_thread_shutdown_)
        blas_thread_shutdown_();
}

} // namespace velmora
