#include "analysis/integrator/explicit/ExplicitScheme.h"

#include "analysis/model/AnalysisModel.h"
#include "analysis/model/DOF_Group.h"
#include "analysis/model/FE_Element.h"
#include "core/stream/VLM_Stream.h"
#include "domain/Node.h"

namespace velmora {

ExplicitScheme::ExplicitScheme(const SchemeIdentity& identity, const AlphaParameters& parameters,
                               bool updateElemDisp)
    : AlphaScheme(identity, parameters), updateElemDisp(updateElemDisp) {
    allowOneUpdate();
}

int ExplicitScheme::restart() {
    const int status = AlphaScheme::restart();
    Utm1 = committed.U;
    return status;
}

int ExplicitScheme::checkParameters() const {
    if (parameters.gamma != 0.0)
        return 0;
    parameterError() << "gamma = " << parameters.gamma << "\n";
    return -1;
}

SteppingScheme::TangentFactors ExplicitScheme::tangentFactors() const {
    TangentFactors factors = AlphaScheme::tangentFactors();
    factors.K = 0.0;
    return factors;
}

// The nodes hold `trial`'s accelerations, so the inertia of the DOFs without an equation is that of
// all the nodes' less that of the equations.
int ExplicitScheme::formEleResidual(FE_Element& element) {
    const int status = AlphaScheme::formEleResidual(element);
    if (addsKnownInertia()) {
        element.addM_ForceOfNodes(-knownInertiaWeight());
        element.addM_Force(trial.Udotdot, knownInertiaWeight());
    }
    return status;
}

int ExplicitScheme::formNodUnbalance(DOF_Group& group) {
    const int status = AlphaScheme::formNodUnbalance(group);
    if (addsKnownInertia()) {
        group.addM_Force(trial.Udotdot, -knownInertiaWeight(), &Node::getTrialAccel);
        group.addM_Force(trial.Udotdot, knownInertiaWeight());
    }
    return status;
}

int ExplicitScheme::predict() {
    c1 = parameters.beta * deltaT * deltaT;
    c2 = parameters.gamma * deltaT;
    c3 = 1.0;
    extrapolate();
    return enterPrediction();
}

int ExplicitScheme::enterPrediction() {
    if (weightsForces()) {
        theAnalysisModel->setDisp(trial.U);
        theAnalysisModel->setVel(trial.Udot);
    } else {
        trial.Udotdot.Zero();
        domainResponse().handTo(*theAnalysisModel);
    }
    return enterStep(domainFraction());
}

// The unknown is the acceleration itself, where c1 is not zero too. Where it is, the displacement
// is all predicted: the DOF takes the rates that central differences report, the velocity a
// backward difference of second order over the last two steps and the acceleration its change in
// the step.
void ExplicitScheme::followImposed(int entry, double displacement) {
    trial.Udotdot(entry) = 0.0;
    if (c1 != 0.0) {
        AlphaScheme::followImposed(entry, displacement);
        return;
    }
    trial.U(entry) = displacement;
    trial.Udot(entry) =
        (3.0 * displacement - 4.0 * committed.U(entry) + Utm1(entry)) / (2.0 * deltaT);
    trial.Udotdot(entry) = (trial.Udot(entry) - committed.Udot(entry)) / deltaT;
}

void ExplicitScheme::advanceHistory() {
    if (movesSupports())
        Utm1 = committed.U;
    AlphaScheme::advanceHistory();
}

int ExplicitScheme::correct(const Vector& deltaU) {
    for (int i = 0; i < deltaU.Size(); ++i)
        trial.Udotdot(i) = 0.0;
    addIncrement(deltaU);
    reachEndTime();
    if (elementsSeeCorrection) {
        trial.handTo(*theAnalysisModel);
        return updateElements();
    }

    theAnalysisModel->setVel(trial.Udot);
    theAnalysisModel->setAccel(trial.Udotdot);
    if (const int status = updateElements(); status < 0)
        return status;
    theAnalysisModel->setDisp(trial.U);
    return 0;
}

int ExplicitScheme::beforeDomainCommit() {
    if (const int status = weightsForces() ? storeUnbalanceOfStep() : reachEndOfStep(); status < 0)
        return status;
    return updateElemDisp ? updateElementsAtCommit() : 0;
}

void ExplicitScheme::printUpdateElemDisp(VLM_Stream& stream) const {
    stream << "  updateElemDisp: " << (updateElemDisp ? "yes\n" : "no\n");
}

} // namespace velmora
