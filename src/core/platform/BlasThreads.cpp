#include "core/platform/BlasThreads.h"

#include <cstdlib>

extern "C" void openblas_set_num_threads(int count);

namespace velmora {

void useOneBlasThreadByDefault() {
    if (!std::getenv("OPENBLAS_NUM_THREADS"))
        openblas_set_num_threads(1);
}

} // namespace velmora
