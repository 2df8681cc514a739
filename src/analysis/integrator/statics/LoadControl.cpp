#include "analysis/integrator/statics/LoadControl.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/integrator/ScopedFlag.h"
#include "analysis/model/AnalysisModel.h"
#include "core/Error.h"
#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/loads/pattern/LoadPattern.h"

#include <utility>

namespace velmora {

LoadControl::LoadControl(const AdaptiveIncrement& increment)
    : StaticIntegrator(classTag), deltaLambda(increment) {
    deltaLambda.checkJd("LoadControl");
}

int LoadControl::domainChanged() {
    if (deltaLambda.adapts())
        reportRestoredStart("the size of the next step does not come from the saved analysis");
    return StaticIntegrator::domainChanged();
}

int LoadControl::newStep() {
    if (!isLinked())
        return fail(-1, "LoadControl::newStep() - no associated AnalysisModel\n");

    stepIncrement = deltaLambda.next();
    stepStarts = true;
    const double lambda = theAnalysisModel->getCurrentDomainTime() + stepIncrement;
    if (theAnalysisModel->applyLoadDomain(lambda) < 0)
        return fail(-1, "LoadControl::newStep() - failed to apply the loads\n");
    return 0;
}

int LoadControl::update(const Vector& deltaU) {
    if (!isLinked())
        return fail(-1,
                    "WARNING LoadControl::update() No AnalysisModel or LinearSOE has been set\n");

    if (std::exchange(stepStarts, false)) {
        stepLoad = theSOE->getB();
        stepMotion = deltaU;
        predictedWork = stepLoad.dot(stepMotion);
    } else if (stepMotion.Size() == deltaU.Size()) {
        stepMotion += deltaU;
    }
    theAnalysisModel->incrDisp(deltaU);
    if (theAnalysisModel->updateDomain() < 0)
        return fail(-1, "LoadControl::update - model failed to update for new dU\n");
    theSOE->setX(deltaU);
    deltaLambda.countIteration();
    return 0;
}

/// The increment of a load does work on the first correction that it causes where the tangent
/// resists it. A step that ends where that increment does negative work on the step's motion has
/// found an equilibrium behind a peak that the load has passed within it, as a column pushed
/// beyond its strength that the iterations carry to lean the other way: none exists on the loaded
/// side. A model whose tangent gives way to the load from the start, as a spring of negative
/// stiffness does, moves against it as it should. Imposed displacements do work that the unknowns
/// do not see, and let part of a softening model move back as it should, so steps that impose them
/// are taken as they come.
int LoadControl::judgeConvergedStep() {
    constexpr double againstTheLoad = -1e-6; // the cosine between the load and the motion
    if (stepIncrement == 0 || stepStarts || stepLoad.Size() != stepMotion.Size() ||
        !(predictedWork > 0))
        return 0;
    for (LoadPattern& pattern : theAnalysisModel->getDomain()->getLoadPatterns())
        if (pattern.getSPs().getNumComponents() > 0)
            return 0;
    const double work = stepLoad.dot(stepMotion);
    if (!(work < againstTheLoad * stepLoad.Norm() * stepMotion.Norm()))
        return 0;
    return fail(-1, "WARNING LoadControl::update() - the step has moved against its load: ",
                "no equilibrium lies on its loaded side, and the one found lies behind a peak ",
                "that the load has passed\n");
}

int LoadControl::formEleResidual(FE_Element& element) {
    if (!formingGradient)
        return StaticIntegrator::formEleResidual(element);

    element.zeroResidual();
    element.addResistingForceSensitivity(gradNumber, 1.0);
    return 0;
}

int LoadControl::formGradientRHS(int gradient) {
    gradNumber = gradient;
    const ScopedFlag forming(formingGradient);
    const int status = formElementResidual();
    for (LoadPattern& pattern : theAnalysisModel->getDomain()->getLoadPatterns())
        addLoadSensitivity(pattern);
    return status;
}

void LoadControl::addLoadSensitivity(LoadPattern& pattern) {
    // The pattern lists a node tag and a DOF, counted from 1, for each load that is the parameter.
    const Vector& places = pattern.getExternalForceSensitivity(gradNumber);
    for (int i = 0; i + 1 < places.Size(); i += 2) {
        Node* node = theAnalysisModel->getDomain()->getNode(static_cast<int>(places(i)));
        DOF_Group* group = node ? node->getDOF_GroupPtr() : nullptr;
        const int dof = static_cast<int>(places(i + 1)) - 1;
        if (!group || dof < 0 || dof >= node->getNumberDOF())
            continue;

        Vector load(node->getNumberDOF());
        load(dof) = pattern.getLoadFactor();
        const Matrix* T = group->getT();
        theSOE->addB(T ? T->transposeTimes(load) : load, group->getID());
    }
}

int LoadControl::saveGradient(const Vector& v, int gradient, int numGrads) {
    int result = 0;
    for (DOF_Group& group : theAnalysisModel->getDOFs())
        if (group.saveDispSensitivity(v, gradient, numGrads) < 0)
            result = -1;
    return result;
}

int LoadControl::commitGradient(int gradient, int numGrads) {
    return commitElementSensitivities(gradient, numGrads);
}

int LoadControl::transfer(Transfer& io) {
    auto& [increment, Jd, min, max, numIncrLastStep] = deltaLambda;
    if (io.vector(getDbTag(), increment, Jd, numIncrLastStep, min, max) >= 0)
        return 0;
    if (io.sending())
        return fail(-1, "LoadControl::sendSelf() - failed to send the Vector\n");
    increment = 0.0;
    return fail(-1, "LoadControl::recvSelf() - failed to receive the Vector\n");
}

void LoadControl::Print(VLM_Stream& stream, int) const {
    if (printHeading(stream))
        stream << "  deltaLambda: " << deltaLambda.increment << "\n";
}

} // namespace velmora
