#pragma once

#include "analysis/algorithm/SolutionAlgorithm.h"
#include "analysis/integrator/TangentOption.h"

namespace velmora {

class AnalysisModel;
class ConvergenceTest;
class Domain;
class IncrementalIntegrator;
class LinearSOE;
class Vector;
class VLM_Stream;

/// Base of the algorithms that bring one step to equilibrium. They work through the integrator,
/// the linear system and the convergence test, all borrowed, and never on the model itself.
class EquiSolnAlgo : public SolutionAlgorithm {
public:
    static constexpr ClassFamily family = ClassFamily::EquiSolnAlgo;

    // The failures of `solveCurrentStep`.
    static constexpr int tangentFailed = -1;
    static constexpr int unbalanceFailed = -2;
    static constexpr int solutionFailed = -3;
    static constexpr int updateFailed = -4;
    static constexpr int notLinked = -5;

    int setLinks(AnalysisModel& model, IncrementalIntegrator& integrator, LinearSOE& system,
                 ConvergenceTest* test);
    virtual int setConvergenceTest(ConvergenceTest* test);

    AnalysisModel* getAnalysisModel() const { return theModel; }
    IncrementalIntegrator* getIncrementalIntegrator() const { return theIntegrator; }
    LinearSOE* getLinearSOE() const { return theSOE; }
    ConvergenceTest* getConvergenceTest() const { return theTest; }

    /// Returns the test's iteration count (0 where there is no test), or one of the failures.
    virtual int solveCurrentStep() = 0;

    /// The system no longer holds the tangent that this algorithm formed last.
    virtual void tangentLost() {}
    int domainChanged() override;

    virtual void Print(VLM_Stream& stream, int flag) = 0;

    virtual int getNumFactorizations() const { return 0; }
    virtual int getNumIterations() const { return 0; }
    /// The iterations of the last step, the one under way included when the step failed: those
    /// that the convergence test has seen.
    virtual int iterationsOfStep() const;
    virtual double getTotalCPU() const { return 0.0; }
    virtual double getTotalClock() const { return 0.0; }
    virtual double getSolveCPU() const { return 0.0; }
    virtual double getSolveClock() const { return 0.0; }
    virtual double getAccelCPU() const { return 0.0; }
    virtual double getAccelClock() const { return 0.0; }

protected:
    /// How an algorithm words its messages.
    struct Wording {
        const char* name;
        const char* nameInTestMessages = name;
        const char* solveFailure = "the LinearSysOfEqn failed in solve()\n";
        const char* testFailure = "the ConvergenceTest object failed in test()\n";
    };

    EquiSolnAlgo(int classTag, const Wording& wording)
        : SolutionAlgorithm(classTag), wording(wording) {}

    // The stages of a step. One that fails says so, sets `failure` and returns false.
    bool checkLinks();
    bool startTest();
    bool formTangent(TangentOption option);
    bool formUnbalance();
    /// With `asItStands`, for a solution that no unbalance formed from the elements' forces will
    /// correct, it is judged as well by the stiffness that round-off ate in the tangent.
    bool solve(bool asItStands = false);
    bool update(const Vector& correction);
    /// The update, and the unbalance that follows from it.
    bool correct(const Vector& correction) { return update(correction) && formUnbalance(); }
    bool failStage(int code, const char* reason);
    /// Names the node and DOF of the unknown at which the last factorisation met a zero pivot.
    void reportSingularEquation() const;

    /// The result of the step, from the last result of the test, where the state that the test
    /// has accepted holds numbers alone and the integrator takes it.
    int conclude(int testResult) const;

    ConvergenceTest* theTest = nullptr;
    AnalysisModel* theModel = nullptr;
    IncrementalIntegrator* theIntegrator = nullptr;
    LinearSOE* theSOE = nullptr;
    int failure = 0;

private:
    /// Refuses, naming where, a state that holds infinities or NaN, once a step: where the last
    /// stage formed the unbalance there, the unbalance, which sums all that the free DOFs hold, is
    /// read; then the elements' resisting forces and the nodes' loads, the supports' among them.
    bool stateIsFinite() const;
    /// Writes `link` and the first value that is not a number in the domain's state, if any.
    static void reportNonFiniteState(const Domain& domain, const char* link);
    /// "WARNING name::solveCurrentStep() -", which begins the messages of a stage.
    void beginMessage() const;

    Wording wording;
    /// Whether the system's right-hand side is the unbalance at the state as it stands.
    bool unbalanceFormed = false;
};

} // namespace velmora
