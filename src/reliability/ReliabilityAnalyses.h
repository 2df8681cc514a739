#pragma once

#include "analysis/driver/IncrementalAnalysis.h"

namespace velmora {

class StaticIntegrator;
class TransientIntegrator;

/// The static driver of the reliability analyses. It steps as the plain static analysis does,
/// computes the sensitivities inside the step, and borrows its components and its sensitivity
/// algorithm from whoever made it.
class ReliabilityStaticAnalysis final : public IncrementalAnalysis {
public:
    ReliabilityStaticAnalysis(Domain& domain, const AnalysisComponents& components,
                              StaticIntegrator& integrator);

    /// 0, or the failure of the first step that fails; the domain is then back at its last
    /// commit.
    int analyze(int numSteps);
    int setIntegrator(StaticIntegrator& integrator);

private:
    int newStep(double dT) override;

    StaticIntegrator* staticIntegrator;
};

/// The transient driver of the reliability analyses, which reports its progress every 100
/// steps.
class ReliabilityDirectIntegrationAnalysis final : public IncrementalAnalysis {
public:
    ReliabilityDirectIntegrationAnalysis(Domain& domain, const AnalysisComponents& components,
                                         TransientIntegrator& integrator);

    int analyze(int numSteps, double dT);
    int setIntegrator(TransientIntegrator& integrator);

private:
    int newStep(double dT) override;
    void reportTime() const;

    TransientIntegrator* transientIntegrator;
};

} // namespace velmora
