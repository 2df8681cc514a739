#pragma once

#include "analysis/driver/IncrementalAnalysis.h"

namespace velmora {

class StaticIntegrator;

/// Takes steps of the load factor, which a static integrator chooses.
class StaticAnalysis : public IncrementalAnalysis {
public:
    StaticAnalysis(Domain& domain, const AnalysisComponents& components,
                   StaticIntegrator& integrator);

    /// Stops at the first step that fails.
    int analyze(int numSteps);
    int setIntegrator(StaticIntegrator& integrator);

private:
    int newStep(double dT) override;

    StaticIntegrator* staticIntegrator;
};

} // namespace velmora
