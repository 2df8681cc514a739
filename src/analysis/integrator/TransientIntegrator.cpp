#include "analysis/integrator/TransientIntegrator.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/model/DOF_Group.h"
#include "analysis/model/FE_Element.h"
#include "core/Error.h"

namespace velmora {

int TransientIntegrator::domainChanged() {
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
    partialTangent = wantsModalMatrix && !theAnalysisModel->inclModalDampingMatrix();
    if (theAnalysisModel->inclModalDampingMatrix()) {
        result = addModalDampingMatrix();
        partialTangent = wantsModalMatrix && !modalDamping.matrixWasWhole();
    }
    for (DOF_Group& group : theAnalysisModel->getDOFs())
        if (theSOE->addA(group.getTangent(this), group.getID()) < 0)
            result = fail(-1, "TransientIntegrator::formTangent() - failed to addA:dof\n");
    for (FE_Element& element : theAnalysisModel->getFEs())
        if (theSOE->addA(element.withoutCancelledEntries(element.getTangent(this)),
                         element.getID()) < 0)
            result = fail(-2, "TransientIntegrator::formTangent() - failed to addA:ele\n");
    reportLostCoupling();
    return result;
}

int TransientIntegrator::formUnbalance() {
    if (!isLinked())
        return fail(-1, "WARNING TransientIntegrator::formUnbalance -",
                    " no AnalysisModel or LinearSOE has been set\n");

    theSOE->zeroB();
    if (addModalDampingForce() < 0)
        return -1;
    return assembleUnbalance("TransientIntegrator::formUnbalance");
}

int TransientIntegrator::addModalDampingMatrix() {
    return modalDamping.addMatrix(*theAnalysisModel, *theSOE, getStepCoefficient());
}

int TransientIntegrator::addModalDampingForce() {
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
