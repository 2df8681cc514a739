#include "core/platform/BlasThreads.h"

extern "C" void openblas_set_num_threads(int count);
// Ends the workers of a threaded build; a serial build has none and no such function.
extern "C" int blas_thread_shutdown_() __attribute__((weak));
// Present where a solver brought in the OpenMP runtime.
extern "C" void omp_set_num_threads(int count) __attribute__((weak));

namespace velmora {

void useOneBlasThread() {
    openblas_set_num_threads(1);
    // The library started a worker per core when it was loaded. With one thread it no longer
    // hands them work, but they go on spinning before they sleep.
    if (blas_thread_shutdown_)
        blas_thread_shutdown_();
    if (omp_set_num_threads)
        omp_set_num_threads(1);
}

} // namespace velmora
