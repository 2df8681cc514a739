// Linked into every program, so that its linear algebra computes on one thread whatever the
// environment. OpenBLAS starts a worker for each core as it is loaded, and the workers spin
// between calls, taking processor time from the analysis and from whatever else the machine runs.
// A program's own initialisers run once every library it loads has started, before anything else
// of the program: the workers are ended there. The environment is left as it was, for the scripts
// and what they run.

#include "core/platform/BlasThreads.h"

namespace {

[[gnu::constructor]] void computeOnOneThread() {
    velmora::useOneBlasThread();
}

} // namespace
