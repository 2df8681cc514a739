#include "analysis/algorithm/EquiSolnAlgo.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/handler/weighted/LagrangeDOF_Group.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/model/DOF_Group.h"
#include "analysis/test/ConvergenceTest.h"
#include "core/Error.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"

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

bool EquiSolnAlgo::solve() {
    if (theSOE->solve() >= 0)
        return true;
    tangentLost();
    reportSingularEquation();
    return failStage(solutionFailed, wording.solveFailure);
}

bool EquiSolnAlgo::update(const Vector& correction) {
    if (!correction.isFinite())
        return failStage(solutionFailed, "the correction is not finite\n");
    return theIntegrator->update(correction) >= 0 ||
           failStage(updateFailed, "the Integrator failed in update()\n");
}

namespace {

/// The element, if any, of which a DOF of a node is a pore pressure.
const Element* porePressureElement(const Domain& domain, int nodeTag, int dof) {
    for (const Element& element : domain.getElements()) {
        const ID& nodes = element.getExternalNodes();
        for (int i = 0; i < nodes.Size(); ++i)
            if (nodes(i) == nodeTag && element.isPorePressure(i, dof))
                return &element;
    }
    return nullptr;
}

} // namespace

namespace {

/// What the solver met at the unknown that it names.
void reportWhatWasMet(const LinearSOESolver& solver) {
    switch (solver.getSingularity()) {
    case Singularity::RoundOffPivot:
        report("WARNING the factorisation met a pivot of round-off, not zero,");
        break;
    case Singularity::Growth:
        report("WARNING the solution grew ", solver.getGrowth(),
               " times the load, as only a matrix singular to round-off makes it grow,");
        break;
    default: report("WARNING the factorisation met a zero pivot"); break;
    }
}

bool hasMultipliers(AnalysisModel& model) {
    for (const DOF_Group& group : model.getDOFs())
        if (dynamic_cast<const LagrangeDOF_Group*>(&group))
            return true;
    return false;
}

} // namespace

void EquiSolnAlgo::reportSingularEquation() const {
    const LinearSOESolver* solver = theSOE->getSolver();
    const int equation = solver ? solver->getSingularEquation() : -1;
    if (equation < 0 || !theModel || !theModel->getDomain())
        return;
    // Without pivoting, a symmetric factorisation cannot take the zero diagonal of a multiplier,
    // wherever the singular unknown falls.
    if (solver->getSingularity() == Singularity::ZeroPivot && theSOE->isSymmetric() &&
        hasMultipliers(*theModel)) {
        report(
            "WARNING the factorisation met a zero pivot: the Lagrange multipliers make the system "
            "indefinite, which ",
            theSOE->getClassType(),
            " factors without pivoting; they need a general system (BandGeneral, FullGeneral, "
            "SparseGeneral or UmfPack)\n");
        return;
    }
    const Domain& domain = *theModel->getDomain();
    for (const DOF_Group& group : theModel->getDOFs()) {
        const Node* node = domain.getNode(group.getNodeTag());
        for (int dof = 0; node && dof < node->getNumberDOF(); ++dof) {
            if (group.getEquationOf(dof) != equation)
                continue;
            reportWhatWasMet(*solver);
            report(" at node ", node->getTag(), " DOF ", dof + 1);
            if (const Element* element = porePressureElement(domain, node->getTag(), dof))
                report(", a pore pressure of ", element->getClassType(), " ", element->getTag(),
                       ": a static analysis needs the pressures fixed, and a transient one whose "
                       "pressures are all free one pressure held (fix the last DOF of a node, or "
                       "tie the pressures with equalDOF)\n");
            else
                report(": nothing holds the model there, or what held it has no stiffness left "
                       "(it has yielded or buckled, or the load is beyond its capacity)",
                       solver->getSingularity() != Singularity::ZeroPivot
                           ? ", or a stiffness or penalty there is so much larger than the rest "
                             "that round-off has eaten them\n"
                           : "\n");
            return;
        }
    }
}

bool EquiSolnAlgo::failStage(int code, const char* reason) {
    failure = fail(code, "WARNING ", wording.name, "::solveCurrentStep() -", reason);
    return false;
}

int EquiSolnAlgo::conclude(int testResult) const {
    if (testResult != ConvergenceTest::failed)
        return testResult;
    return fail(solutionFailed, wording.nameInTestMessages, "::solveCurrentStep() -",
                wording.testFailure);
}

int EquiSolnAlgo::iterationsOfStep() const {
    // A test that gave up at its limit already counts the test that would have come next.
    return theTest ? std::min(theTest->getNumTests(), theTest->getMaxNumTests()) : 0;
}

} // namespace velmora
