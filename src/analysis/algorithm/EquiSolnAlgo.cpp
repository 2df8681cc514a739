#include "analysis/algorithm/EquiSolnAlgo.h"

#include "analysis/algorithm/SingularEquation.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/test/ConvergenceTest.h"
#include "core/Error.h"
#include "core/Vector.h"

#include <algorithm>

namespace velmora {

int EquiSolnAlgo::setLinks(AnalysisModel& model, IncrementalIntegrator& integrator,
                           LinearSOE& system, ConvergenceTest* test) {
    theModel = &model;
    theIntegrator = &integrator;
    theSOE = &system;
    tangentLost();
    return setConvergenceTest(test);
}

int EquiSolnAlgo::setConvergenceTest(ConvergenceTest* test) {
    theTest = test;
    return 0;
}

int EquiSolnAlgo::domainChanged() {
    tangentLost();
    return 0;
}

bool EquiSolnAlgo::checkLinks() {
    return (theSOE && theTest) ||
           failStage(notLinked,
                     " setLinks() has not been called - or no ConvergenceTest has been set\n");
}

bool EquiSolnAlgo::startTest() {
    theTest->setEquiSolnAlgo(*this);
    if (theTest->start() >= 0)
        return true;
    failure = fail(solutionFailed, wording.nameInTestMessages,
                   "::solveCurrentStep() -the ConvergenceTest object failed in start()\n");
    return false;
}

bool EquiSolnAlgo::formTangent(TangentOption option) {
    const bool initial = option == TangentOption::Initial;
    return theIntegrator->formTangent(initial ? option : TangentOption::Current) >= 0 ||
           failStage(tangentFailed, "the Integrator failed in formTangent()\n");
}

bool EquiSolnAlgo::formUnbalance() {
    return theIntegrator->formUnbalance() >= 0 ||
           failStage(unbalanceFailed, "the Integrator failed in formUnbalance()\n");
}

bool EquiSolnAlgo::solve(bool asItStands) {
    if (theSOE->solve() >= 0 && (!asItStands || theSOE->judgeLostStiffness() >= 0))
        return true;
    tangentLost();
    reportSingularEquation();
    return failStage(solutionFailed, wording.solveFailure);
}

bool EquiSolnAlgo::update(const Vector& correction) {
    if (!correction.isFinite()) {
        // Grown beyond the range of a double, as on a tangent singular to round-off.
        if (theIntegrator)
            theIntegrator->explainUnconvergedStep();
        return failStage(solutionFailed, "the correction is not finite\n");
    }
    return theIntegrator->update(correction) >= 0 ||
           failStage(updateFailed, "the Integrator failed in update()\n");
}

void EquiSolnAlgo::reportSingularEquation() const {
    if (theSOE)
        velmora::reportSingularEquation(theModel, *theSOE);
}

bool EquiSolnAlgo::failStage(int code, const char* reason) {
    failure = fail(code, "WARNING ", wording.name, "::solveCurrentStep() -", reason);
    return false;
}

int EquiSolnAlgo::conclude(int testResult) const {
    if (testResult == ConvergenceTest::failed) {
        if (theIntegrator)
            theIntegrator->explainUnconvergedStep();
        return fail(solutionFailed, wording.nameInTestMessages, "::solveCurrentStep() -",
                    wording.testFailure);
    }
    if (testResult >= 0 && theIntegrator && theIntegrator->judgeConvergedStep() < 0)
        return fail(solutionFailed, "WARNING ", wording.name, "::solveCurrentStep() -",
                    "the Integrator refused the step that the ConvergenceTest accepted\n");
    return testResult;
}

int EquiSolnAlgo::iterationsOfStep() const {
    // A test that gave up at its limit already counts the test that would have come next.
    return theTest ? std::min(theTest->getNumTests(), theTest->getMaxNumTests()) : 0;
}

} // namespace velmora
