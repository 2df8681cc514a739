#include "analysis/algorithm/EquiSolnAlgo.h"

#include "analysis/algorithm/SingularEquation.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/test/ConvergenceTest.h"
#include "core/Error.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace velmora {

namespace {

int firstNonFinite(const Vector& values) {
    // Zero times a number is zero, and NaN times an infinity or NaN: one sum tells, unbranched.
    double zeros = 0.0;
    for (const double value : values)
        zeros += value * 0.0;
    if (zeros == 0.0)
        return -1;
    for (int i = 0; i < values.Size(); ++i)
        if (!std::isfinite(values(i)))
            return i;
    return -1;
}

/// Where a state holds a value that is not a number: an element's resisting force, or else a
/// node's load, or else a node's trial displacement, or else the domain's time.
struct NonFinite {
    const Element* element = nullptr;
    const Node* node = nullptr;
    int dof = -1;
    double value = 0.0;
    bool isLoad = false;
};

/// The nodes' displacements, which only finite corrections have changed, are read only
/// `withNodes`, to say why a state failed: one beyond the range of doubles shows in the forces of
/// the elements on its node.
std::optional<NonFinite> findNonFinite(const Domain& domain, bool withNodes) {
    for (const Element& element : domain.getElements()) {
        const Vector& force = element.getResistingForce();
        int index = firstNonFinite(force);
        if (index < 0)
            continue;
        NonFinite found{.element = &element, .value = force(index)};
        // The forces follow the element's nodes, each with its DOFs.
        for (const Node* node : element.getNodePtrs()) {
            if (node && index < node->getNumberDOF()) {
                found.node = node;
                found.dof = index;
                break;
            }
            index -= node ? node->getNumberDOF() : 0;
        }
        return found;
    }
    for (const Node& node : domain.getNodes())
        if (node.hasUnbalancedLoad())
            if (const int dof = firstNonFinite(node.getunbalLoad()); dof >= 0)
                return NonFinite{
                    .node = &node, .dof = dof, .value = node.getunbalLoad()(dof), .isLoad = true};
    if (withNodes)
        for (const Node& node : domain.getNodes()) {
            const Vector& displacement = node.getTrialDisp();
            if (const int dof = firstNonFinite(displacement); dof >= 0)
                return NonFinite{.node = &node, .dof = dof, .value = displacement(dof)};
        }
    if (const double time = domain.getCurrentTime(); !std::isfinite(time))
        return NonFinite{.value = time};
    return std::nullopt;
}

void reportNonFinite(const NonFinite& found) {
    if (found.element)
        report("the resisting force of ", found.element->getClassType(), " ",
               found.element->getTag(), " is ", found.value);
    else if (found.isLoad)
        report("the load is ", found.value);
    else if (found.node)
        report("the trial displacement is ", found.value);
    else
        report("the domain's time or load factor is ", found.value);
    if (found.node)
        report(" at node ", found.node->getTag(), " DOF ", found.dof + 1);
}

} // namespace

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
    unbalanceFormed = theIntegrator->formUnbalance() >= 0;
    return unbalanceFormed ||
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
        beginMessage();
        report("the correction is not finite");
        if (theModel && theModel->getDomain())
            reportNonFiniteState(*theModel->getDomain(), ", where ");
        report("\n");
        failure = solutionFailed;
        return false;
    }
    unbalanceFormed = false;
    return theIntegrator->update(correction) >= 0 ||
           failStage(updateFailed, "the Integrator failed in update()\n");
}

void EquiSolnAlgo::reportSingularEquation() const {
    if (theSOE)
        velmora::reportSingularEquation(theModel, *theSOE);
}

bool EquiSolnAlgo::failStage(int code, const char* reason) {
    beginMessage();
    failure = fail(code, reason);
    return false;
}

int EquiSolnAlgo::conclude(int testResult) const {
    if (testResult == ConvergenceTest::failed) {
        if (theIntegrator)
            theIntegrator->explainUnconvergedStep();
        return fail(solutionFailed, wording.nameInTestMessages, "::solveCurrentStep() -",
                    wording.testFailure);
    }
    if (testResult >= 0 && !stateIsFinite())
        return solutionFailed;
    if (testResult >= 0 && theIntegrator && theIntegrator->judgeConvergedStep() < 0) {
        beginMessage();
        return fail(solutionFailed,
                    "the Integrator refused the step that the ConvergenceTest accepted\n");
    }
    return testResult;
}

// A test of the corrections alone passes where the last one was small, whatever state it led to,
// and one that stops at its count passes wherever the iterations went: a law that overflowed to
// an infinite or NaN stress at the last trial was committed, and only the next step failed.
bool EquiSolnAlgo::stateIsFinite() const {
    const Domain* domain = theModel ? theModel->getDomain() : nullptr;
    if (!domain)
        return true;
    if (unbalanceFormed) {
        const Vector& unbalance = theSOE->getB();
        if (const int equation = firstNonFinite(unbalance); equation >= 0) {
            beginMessage();
            report("the unbalance of the state that the ConvergenceTest accepted is ",
                   unbalance(equation));
            reportPlaceOf(*theModel, equation);
            reportNonFiniteState(*domain, ", and ");
            report("\n");
            return false;
        }
    }
    // The unbalance holds the free DOFs alone: a force or a load on a support enters no equation,
    // and goes only to the reaction.
    const std::optional<NonFinite> found = findNonFinite(*domain, false);
    if (!found)
        return true;
    beginMessage();
    report("the state that the step reached is not finite: ");
    reportNonFinite(*found);
    report("\n");
    return false;
}

void EquiSolnAlgo::reportNonFiniteState(const Domain& domain, const char* link) {
    if (const std::optional<NonFinite> found = findNonFinite(domain, true)) {
        report(link);
        reportNonFinite(*found);
    }
}

void EquiSolnAlgo::beginMessage() const {
    report("WARNING ", wording.name, "::solveCurrentStep() -");
}

int EquiSolnAlgo::iterationsOfStep() const {
    // A test that gave up at its limit already counts the test that would have come next.
    return theTest ? std::min(theTest->getNumTests(), theTest->getMaxNumTests()) : 0;
}

} // namespace velmora
