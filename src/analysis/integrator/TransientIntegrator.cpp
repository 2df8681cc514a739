/*
 * Assembles the linear system of a time step. The tangent collects the modal damping matrix, the
 * DOF groups and the elements; the right-hand side collects the modal damping force and then the
 * elements' and nodes' unbalance with inertia and damping. The factors come from the derived
 * scheme through `getTangentFactors`, `getStepCoefficient` and `modalForceWeight`.
 */
#include "analysis/integrator/TransientIntegrator.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/model/DOF_Group.h"
#include "analysis/model/FE_Element.h"
#include "analysis/model/SharedWork.h"
#include "core/Error.h"

namespace velmora {

int TransientIntegrator::domainChanged() {
    // The kept M phi vectors are laid out by equation number, so a new numbering makes them
    // useless even if the eigenvalues are the same.
    modalDamping.invalidate();
    return 0;
}

int TransientIntegrator::formTangent(TangentOption option) {
    statusFlag = option;
    if (!isLinked())
        return fail(-1, "WARNING TransientIntegrator::formTangent() ",
                    "no LinearSOE or AnalysisModel has been set\n");

    theSOE->zeroA();
    int result = 0;
    const bool wantsModalMatrix =
        getStepCoefficient() != 0.0 && theAnalysisModel->getModalDampingFactors() != nullptr;
    // If the scheme wants the matrix but the model excludes it, the tangent is partial. If it is
    // included, the answer has to wait for `addModalDampingMatrix`, which finds out whether every
    // entry had a place.
    partialTangent = wantsModalMatrix && !theAnalysisModel->inclModalDampingMatrix();
    if (theAnalysisModel->inclModalDampingMatrix()) {
        result = addModalDampingMatrix();
        partialTangent = wantsModalMatrix && !modalDamping.matrixWasWhole();
    }
    // A failure does not stop the assembly; the last one sets the result, so an element's -2
    // replaces a group's -1.
    for (DOF_Group& group : theAnalysisModel->getDOFs())
        if (theSOE->addA(group.getTangent(this), group.getID()) < 0)
            result = fail(-1, "TransientIntegrator::formTangent() - failed to addA:dof\n");
    for (FE_Element& element : theAnalysisModel->getFEs())
        if (theSOE->addA(tangentOf(element), element.getID()) < 0)
            result = fail(-2, "TransientIntegrator::formTangent() - failed to addA:ele\n");
    reportLostCoupling();
    return result;
}

const Matrix& TransientIntegrator::tangentOf(FE_Element& element) {
    const Matrix& tangent = element.getTangent(this);
    if (!element.repeatsAnEquation())
        return tangent;
    // Formed as one, c1·K + c3·M of a bar of 1e30 with a mass of 1 keeps only the stiffness, which
    // the tie then leaves out: the bar's own mass was lost. Where the stiffness or the damping
    // leaves entries out, the parts are summed after it, each without its own such entries.
    const TangentFactors factors = getTangentFactors();
    // The sum lives in a pool shared by all elements, which is why the returned reference holds
    // only until the next call.
    static SharedWorkPool pool;
    Matrix& sum = pool.ofSize(tangent.noRows()).matrix;
    element.zeroTangent();
    addStiffness(element, factors.K);
    const Matrix& stiffness = element.getTangent(nullptr);
    const Matrix& keptStiffness = element.withoutCancelledEntries(stiffness);
    // `withoutCancelledEntries` hands back its argument itself when it drops nothing, so comparing
    // addresses tells whether it did.
    const bool stiffnessLeftOut = &keptStiffness != &stiffness;
    // Copied because the element's tangent is cleared again below to form the mass.
    sum = keptStiffness;
    bool dampingLeftOut = false;
    sum.addMatrix(1.0, element.dampingWithoutCancelledEntries(factors.C, dampingLeftOut), 1.0);
    // Nothing was dropped, so the usual tangent serves. It is formed again because the element's
    // own now holds the stiffness alone.
    if (!stiffnessLeftOut && !dampingLeftOut)
        return element.getTangent(this);
    element.zeroTangent();
    element.addMToTang(factors.M);
    sum.addMatrix(1.0, element.getTangent(nullptr), 1.0);
    return sum;
}

int TransientIntegrator::formUnbalance() {
    if (!isLinked())
        return fail(-1, "WARNING TransientIntegrator::formUnbalance -",
                    " no AnalysisModel or LinearSOE has been set\n");

    theSOE->zeroB();
    // Has to come between `zeroB` and `assembleUnbalance`, which adds to the right-hand side
    // without clearing it.
    if (addModalDampingForce() < 0)
        return -1;
    return assembleUnbalance("TransientIntegrator::formUnbalance");
}

int TransientIntegrator::addModalDampingMatrix() {
    return modalDamping.addMatrix(*theAnalysisModel, *theSOE, getStepCoefficient());
}

int TransientIntegrator::addModalDampingForce() {
    // `addForce` applies the minus sign itself, so a positive weight makes the force oppose the
    // velocity.
    return modalDamping.addForce(*theAnalysisModel, *theSOE, getVel(), modalForceWeight());
}

int TransientIntegrator::formEleResidual(FE_Element& element) {
    element.zeroResidual();
    element.addRIncInertiaToResidual(1.0);
    return 0;
}

int TransientIntegrator::formNodUnbalance(DOF_Group& group) {
    group.zeroUnbalance();
    group.addPIncInertiaToUnbalance(1.0);
    return 0;
}

} // namespace velmora
