#pragma once

#include <map>
#include <string>

// The meter is preloaded into an unchanged `velmora-script`, where it stands between the program
// and its libraries. It expects one thread.

namespace velmora::meter {

/// The processor time of the process so far, user and system.
double cpuSeconds();

/// The calls of `malloc` and its kin so far, from any library. `new` is one of them.
long allocations();

/// The processor time spent inside UMFPACK so far.
double solverSeconds();
/// UMFPACK's numeric factorisations so far.
long factorisations();

/// Begins to note the call stack at every few milliseconds of processor time.
void startSampling();
/// How often each stack was met. A stack is the mangled names of its exported functions.
std::map<std::string, int> stopSampling();

} // namespace velmora::meter
