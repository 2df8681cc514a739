#include "analysis/integrator/explicit/ExplicitScheme.h"

#include "analysis/model/AnalysisModel.h"
#include "analysis/model/DOF_Group.h"
#include "analysis/model/FE_Element.h"
#include "core/stream/VLM_Stream.h"

namespace velmora {

ExplicitScheme::ExplicitScheme(const SchemeIdentity& identity, const AlphaParameters& parameters,
                               bool updateElemDisp)
    : AlphaScheme(identity, parameters), updateElemDisp(updateElemDisp) {
    allowOneUpdate();
}

int ExplicitScheme::restart() {
    const int status = AlphaScheme::restart();
    Utm1 = committed.U;
    Utm2 = committed.U;
    movedAccel.resize(committed.U.Size());
    movedAccel.Zero();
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

int ExplicitScheme::formEleResidual(FE_Element& element) {
    const int status = AlphaScheme::formEleResidual(element);
    if (addsMovedInertia())
        element.addM_Force(movedAccelerations(), -movedInertiaWeight());
    return status;
}

int ExplicitScheme::formNodUnbalance(DOF_Group& group) {
    const int status = AlphaScheme::formNodUnbalance(group);
    if (addsMovedInertia())
        group.addM_Force(movedAccelerations(), -movedInertiaWeight());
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
// is all predicted, and the DOF takes backward differences of second order over the last steps.
void ExplicitScheme::followImposed(int entry, double displacement) {
    trial.Udotdot(entry) = 0.0;
    if (c1 != 0.0) {
        AlphaScheme::followImposed(entry, displacement);
        return;
    }
    const double Ut = committed.U(entry);
    trial.U(entry) = displacement;
    trial.Udot(entry) = (3.0 * displacement - 4.0 * Ut + Utm1(entry)) / (2.0 * deltaT);
    trial.Udotdot(entry) =
        (2.0 * displacement - 5.0 * Ut + 4.0 * Utm1(entry) - Utm2(entry)) / (deltaT * deltaT);
}

const Vector& ExplicitScheme::movedAccelerations() {
    for (int i = numEquations(); i < movedAccel.Size(); ++i)
        movedAccel(i) = trial.Udotdot(i);
    return movedAccel;
}

void ExplicitScheme::advanceHistory() {
    if (movesSupports()) {
        Utm2 = Utm1;
        Utm1 = committed.U;
    }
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
