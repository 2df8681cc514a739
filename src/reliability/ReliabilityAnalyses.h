#pragma once

#include "analysis/driver/IncrementalAnalysis.h"

namespace velmora {

class GFunEachStepEvaluator;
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
/// steps. A per-step limit-state evaluator that it carries records every step, converged or
/// not.
class ReliabilityDirectIntegrationAnalysis final : public IncrementalAnalysis {
public:
    ReliabilityDirectIntegrationAnalysis(Domain& domain, const AnalysisComponents& components,
                                         TransientIntegrator& integrator);

    int analyze(int numSteps, double dT);
    int setIntegrator(TransientIntegrator& integrator);
    /// Borrowed; null for none.
    void setGFunEachStepEvaluator(GFunEachStepEvaluator* evaluator) { eachStep = evaluator; }
    GFunEachStepEvaluator* getGFunEachStepEvaluator() const { return eachStep; }

private:
    int newStep(double dT) override;
    void reportTime() const;
    void recordStep(int step, bool converged);

    TransientIntegrator* transientIntegrator;
    GFunEachStepEvaluator* eachStep = nullptr;
};

} // namespace velmora
