#pragma once

#include "core/Notice.h"
#include "domain/random/RandomProcess.h"

#include <memory>
#include <vector>

namespace velmora {

using ModulatingFunctions = std::vector<std::shared_ptr<ModulatingFunction>>;

/// The pulses of a discretized random process: pulse j starts at kickInTimes[j] with the
/// amplitude randomVariables[j]. The pulses are in the order of their kick-in times.
struct PulseTrain {
    std::vector<double> randomVariables, kickInTimes;

    /// False unless there are pulses and each has its amplitude. The message, which names the
    /// series' operation, is given once in a run: the factors are asked at every step.
    bool check(const char* operation) const;

    /// sum_i A_i(t) sum_j h_i(t - tau_j) x_j. The first pulse for which `notStarted` holds of the
    /// time since its kick-in is the last one summed.
    double filteredSum(const ModulatingFunctions& functions, double time,
                       bool (*notStarted)(double elapsed)) const;

    Notice incomplete;
};

/// sum_i A_i(t) h_i(t - tau): the filtered response at t to a unit pulse at tau.
double pulseResponse(const ModulatingFunctions& functions, double t, double tau);

} // namespace velmora
