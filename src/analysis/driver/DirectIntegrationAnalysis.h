#pragma once

#include "analysis/driver/TransientAnalysis.h"

namespace velmora {

class TransientIntegrator;

/// Integrates the equations of motion in steps of one size.
class DirectIntegrationAnalysis : public TransientAnalysis {
public:
    DirectIntegrationAnalysis(Domain& domain, const AnalysisComponents& components,
                              TransientIntegrator& integrator);

    int analyze(int numSteps, double dT) override;
    int setIntegrator(TransientIntegrator& integrator);

protected:
    /// Tells the domain of a new step; `where` goes into the message when that fails.
    bool newStepDomain(double dT, const char* where);
    /// The end of a message that names the time.
    void reportTime() const;

private:
    int newStep(double dT) override;

    TransientIntegrator* transientIntegrator;
};

} // namespace velmora
