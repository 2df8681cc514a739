#pragma once

#include "analysis/driver/DirectIntegrationAnalysis.h"

namespace velmora {

/// Sizes each time step by the iterations that the last one needed, and tries a failed step again
/// with a smaller size.
class VariableTimeStepDirectIntegrationAnalysis : public DirectIntegrationAnalysis {
public:
    using DirectIntegrationAnalysis::analyze;
    using DirectIntegrationAnalysis::DirectIntegrationAnalysis;

    /// Covers the time numSteps dT, starting with dT; the last step may pass its end. `Jd` is the
    /// number of iterations aimed at. No sensitivities are computed.
    int analyze(int numSteps, double dT, double dtMin, double dtMax, int Jd);

protected:
    virtual double determineDt(double dT, double dtMin, double dtMax, int Jd,
                               const ConvergenceTest* test);
};

} // namespace velmora
