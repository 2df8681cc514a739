/*
 * Assembles the linear system of a step from the model's elements and DOF groups. setLinks must
 * come first; formTangent then fills the matrix and formUnbalance the right-hand side, each
 * clearing its target before adding. Elements call back into the integrator while they form their
 * contributions, so the chosen tangent option and the gradient flag reach them through its state.
 * After the solve, getLastResponse reads the solution by equation number and commit passes on to
 * the model.
 */
#include "analysis/integrator/IncrementalIntegrator.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/model/DOF_Group.h"
#include "analysis/model/FE_Element.h"
#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/Node.h"

#include <cmath>
#include <limits>

namespace velmora {

void IncrementalIntegrator::setLinks(AnalysisModel& model, LinearSOE& system,
                                     ConvergenceTest* test) {
    theAnalysisModel = &model;
    theSOE = &system;
    theTest = test;
    // New links may bring another system, so the warning may be given once more.
    toldOfLostCoupling = false;
}

void IncrementalIntegrator::reportLostCoupling() {
    // A stiffness factor of 0 means that no stiffness enters the tangent, so none is lost. The
    // flag stays unset then, and a later tangent with stiffness can still warn.
    if (toldOfLostCoupling || !theSOE->leftOutCoupling() || getTangentFactors().K == 0.0)
        return;
    toldOfLostCoupling = true;
    report("WARNING system Diagonal keeps only the diagonal of the tangent and leaves out the "
           "stiffness that couples the equations: a static or implicit step with it is wrong "
           "under algorithm Linear, and converges slowly if at all under an iterating one (the "
           "system serves explicit schemes, whose tangent is a lumped mass); choose a system "
           "that keeps the whole matrix\n");
}

int IncrementalIntegrator::formTangent(TangentOption option) {
    // Set before the loop because addStiffness reads it while the elements form their tangents.
    statusFlag = option;
    if (!isLinked())
        return fail(-1, "WARNING IncrementalIntegrator::formTangent() -",
                    " no AnalysisModel or LinearSOE have been set\n");

    theSOE->zeroA();
    int result = 0;
    // A failed addition does not end the loop: each failure is reported, the other elements are
    // still added, and the result is -3.
    for (FE_Element& element : theAnalysisModel->getFEs())
        if (theSOE->addA(element.withoutCancelledEntries(element.getTangent(this)),
                         element.getID()) < 0)
            result = fail(-3, "WARNING IncrementalIntegrator::formTangent -",
                          " failed in addA for ID ", element.getID());
    // Asked only after the loop, when the system has been given the matrices of the elements.
    reportLostCoupling();
    return result;
}

int IncrementalIntegrator::formUnbalance() {
    if (!isLinked())
        return fail(-1, "WARNING IncrementalIntegrator::formUnbalance -",
                    " no AnalysisModel or LinearSOE has been set\n");

    theSOE->zeroB();
    return assembleUnbalance("IncrementalIntegrator::formUnbalance");
}

// Called back from ConstraintFE::getTangent. The shared matrix is cleared first because addKToTang
// accumulates. The tangent option has no effect here, as a ConstraintFE gives the same stiffness
// for both.
void IncrementalIntegrator::formConstraintTangent(FE_Element& constraint) {
    constraint.zeroTangent();
    constraint.addKToTang(constraintFactor());
}

void IncrementalIntegrator::formConstraintResidual(FE_Element& constraint) {
    constraint.zeroResidual();
    // The force enters with factor 1 whatever constraintFactor gives the tangent.
    constraint.addRtoResidual(1.0);
}

// Adds to the right-hand side without clearing it, which is left to the caller. The code tells the
// stage that failed: -1 for the elements, in which case the nodes are not visited, and -2 for the
// nodes.
int IncrementalIntegrator::assembleUnbalance(std::string_view caller) {
    if (formElementResidual() < 0)
        return fail(-1, "WARNING ", caller, "  - this->formElementResidual failed\n");
    if (formNodalUnbalance() < 0)
        return fail(-2, "WARNING ", caller, "  - this->formNodalUnbalance failed\n");
    return 0;
}

int IncrementalIntegrator::formElementResidual() {
    int result = 0;
    for (FE_Element& element : theAnalysisModel->getFEs()) {
        // Whatever the handler, a constraint's weight and value depend on no parameter: at the
        // converged response the derivative of its force is zero, in the displacement rows and in
        // those of its multipliers alike. The tangent keeps its share, as in the solve of the
        // state.
        if (formingGradient && element.isConstraint())
            continue;
        if (theSOE->addB(element.getResidual(this), element.getID()) < 0)
            result = fail(-2, "WARNING IncrementalIntegrator::formElementResidual -",
                          " failed in addB for ID ", element.getID());
    }
    return result;
}

int IncrementalIntegrator::formNodalUnbalance() {
    int result = 0;
    for (DOF_Group& group : theAnalysisModel->getDOFs())
        if (theSOE->addB(group.getUnbalance(this), group.getID()) < 0)
            result = fail(-2, "WARNING IncrementalIntegrator::formNodalUnbalance -",
                          " failed in addB for ID ", group.getID());
    return result;
}

// Gives the round-off to expect in the trial displacements: machine epsilon times their norm over
// the DOFs that have an equation. Without links or a domain it is 0.
double IncrementalIntegrator::displacementResolution() const {
    if (!isLinked() || !theAnalysisModel->getDomain())
        return 0.0;
    const Domain& domain = *theAnalysisModel->getDomain();
    // The 2-norm, summed as largest · sqrt(sum of squares of the shares of it) lest it overflow.
    double largest = 0.0, sum = 0.0;
    for (DOF_Group& group : theAnalysisModel->getDOFs()) {
        // Groups with a negative node tag, or whose node is not in the domain, are left out of the
        // norm.
        const Node* node = group.getNodeTag() >= 0 ? domain.getNode(group.getNodeTag()) : nullptr;
        if (!node)
            continue;
        const Vector& u = node->getTrialDisp();
        for (int dof = 0; dof < u.Size(); ++dof) {
            const double size = std::abs(u(dof));
            // Written as a negation so that NaN is skipped along with 0, which also keeps the
            // divisions below from dividing by zero.
            if (group.getEquationOf(dof) < 0 || !(size > 0.0))
                continue;
            if (size > largest) {
                // Rescales the sum to the new largest value. For 3 and then 4 the sum goes from 1
                // to 1 + (3/4)² = 1.5625, and 4 · sqrt(1.5625) = 5.
                sum = 1.0 + sum * (largest / size) * (largest / size);
                largest = size;
            } else {
                sum += (size / largest) * (size / largest);
            }
        }
    }
    return std::numeric_limits<double>::epsilon() * largest * std::sqrt(sum);
}

int IncrementalIntegrator::commit() {
    if (!isLinked())
        return fail(-1, "WARNING IncrementalIntegrator::commit() -",
                    "no AnalysisModel object associated with this object\n");
    return theAnalysisModel->commitDomain();
}

// The result needs at least as many entries as id. With 5 equations and id (0, -1, 7) it gets X(0)
// and 0, while its third entry keeps its old value and the status is -2.
int IncrementalIntegrator::getLastResponse(Vector& result, const ID& id) {
    constexpr auto warning = "WARNING IncrementalIntegrator::getLastResponse() -";
    if (!isLinked())
        return fail(-1, warning, "no LineaerSOE object associated with this object\n");

    const int lastEquation = theSOE->getNumEqn() - 1;
    const Vector& X = theSOE->getX();
    int status = 0;
    for (int i = 0; i < id.Size(); ++i) {
        if (id(i) > lastEquation)
            status =
                fail(-2, warning, "location ", id(i), "in ID ouside bounds ", lastEquation, "\n");
        else
            result(i) = id(i) < 0 ? 0.0 : X(id(i));
    }
    return status;
}

// Picks the initial or the current stiffness by the option that the last formTangent stored.
void IncrementalIntegrator::addStiffness(FE_Element& element, double factor) const {
    if (statusFlag == TangentOption::Initial)
        element.addKiToTang(factor);
    else
        element.addKToTang(factor);
}

// Every element is asked even after one fails, and a failure shows only as -1. It does not check
// the links, so setLinks must have run.
int IncrementalIntegrator::commitElementSensitivities(int gradNumber, int numGrads) {
    int result = 0;
    for (FE_Element& element : theAnalysisModel->getFEs())
        if (element.commitSensitivity(gradNumber, numGrads) < 0)
            result = -1;
    return result;
}

} // namespace velmora
