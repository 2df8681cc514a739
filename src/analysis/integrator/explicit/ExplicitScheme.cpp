#include "analysis/integrator/explicit/ExplicitScheme.h"

#include "analysis/model/AnalysisModel.h"
#include "core/stream/VLM_Stream.h"

namespace velmora {

ExplicitScheme::ExplicitScheme(const SchemeIdentity& identity, const AlphaParameters& parameters,
                               bool updateElemDisp)
    : AlphaScheme(identity, parameters), updateElemDisp(updateElemDisp) {
    allowOneUpdate();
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

int ExplicitScheme::correct(const Vector& deltaU) {
    trial.Udotdot.Zero();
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
