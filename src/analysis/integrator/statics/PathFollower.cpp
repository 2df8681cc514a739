#include "analysis/integrator/statics/PathFollower.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/model/AnalysisModel.h"
#include "core/Error.h"
#include "core/channel/Transfer.h"

#include <cmath>

namespace velmora {

int PathFollower::notLinked(const char* operation) const {
    return fail(-1, "WARNING ", name, "::", operation,
                "() No AnalysisModel or LinearSOE has been set\n");
}

int PathFollower::domainChanged() {
    if (!isLinked())
        return notLinked("domainChanged");

    for (Vector* vector : {&deltaUhat, &deltaUbar, &deltaU, &deltaUstep}) {
        vector->resize(theAnalysisModel->getNumEqn());
        vector->Zero();
    }

    currentLambda = theAnalysisModel->getCurrentDomainTime();
    if (!formReferenceLoad())
        return fail(-1, "WARNING ", name,
                    "::domainChanged() - failed to form the reference load\n");

    if (needsReferenceLoad() && phat == 0.0)
        return fail(-1, "WARNING ", name, "::domainChanged() - zero reference load\n");
    return 0;
}

// The reference load is what one unit of load factor adds to the unbalance, which need not be zero
// now: an element may just have been removed. Where it adds nothing, the unbalance itself serves.
bool PathFollower::formReferenceLoad() {
    const auto formUnbalanceAt = [this](double lambda) {
        return theAnalysisModel->applyLoadDomain(lambda) >= 0 && formUnbalance() >= 0;
    };
    const bool isFormed = formUnbalanceAt(currentLambda + 1.0);
    phat = theSOE->getB();
    if (!formUnbalanceAt(currentLambda) || !isFormed)
        return false;
    phat -= theSOE->getB();
    if (phat == 0.0)
        phat = theSOE->getB();
    return true;
}

int PathFollower::solveForReferenceLoad() {
    if (theSOE->setB(phat) < 0 || theSOE->solve() < 0)
        return -1;
    deltaUhat = theSOE->getX();
    return 0;
}

int PathFollower::newStep() {
    if (!isLinked())
        return notLinked("newStep");

    currentLambda = theAnalysisModel->getCurrentDomainTime();
    if (formTangent() < 0 || solveForReferenceLoad() < 0)
        return fail(-1, nameInSolverMessage(), "::newStep(void) - failed in solver\n");

    double dLambda = 0.0;
    if (const int status = predictLoadFactor(dLambda); status < 0)
        return status;
    deltaUbar.Zero();
    deltaUstep.Zero();
    deltaLambdaStep = 0.0;
    return advance(dLambda, "newStep");
}

int PathFollower::update(const Vector& correction) {
    if (!isLinked())
        return notLinked("update");

    deltaUbar = correction; // before the solve, which may overwrite the argument
    if (solveForReferenceLoad() < 0)
        return fail(-1, name, "::update() - failed in solver\n");

    double dLambda = 0.0;
    if (const int status = correctLoadFactor(dLambda); status < 0)
        return status;
    if (advance(dLambda, "update") < 0)
        return -1;
    theSOE->setX(deltaU); // the convergence test judges the whole change
    iterationDone();
    return 0;
}

int PathFollower::advance(double dLambda, const char* operation) {
    if (!std::isfinite(dLambda))
        return fail(-1, name, "::", operation, " - the load factor is not finite\n");

    deltaU = deltaUbar;
    deltaU.addVector(1.0, deltaUhat, dLambda);
    deltaUstep += deltaU;
    deltaLambdaStep += dLambda;
    currentLambda += dLambda;

    theAnalysisModel->incrDisp(deltaU);
    if (theAnalysisModel->applyLoadDomain(currentLambda) < 0 ||
        theAnalysisModel->updateDomain() < 0)
        return fail(-1, name, "::", operation, " - model failed to update for new dU\n");
    return 0;
}

int PathFollower::commit() {
    const int status = StaticIntegrator::commit();
    if (status >= 0)
        committedDeltaLambdaStep = deltaLambdaStep;
    return status;
}

int PathFollower::revertToLastStep() {
    deltaLambdaStep = committedDeltaLambdaStep;
    return 0;
}

int PathFollower::revertToStart() {
    committedDeltaLambdaStep = 0.0;
    return revertToLastStep();
}

int PathFollower::lastDirection() {
    signLastDeltaLambdaStep = committedDeltaLambdaStep < 0.0 ? -1 : 1;
    return signLastDeltaLambdaStep;
}

int PathFollower::checkTransfer(const Transfer& io, int status) {
    if (status < 0)
        return fail(-1, name,
                    io.pick("::sendSelf() - failed to send the data\n",
                            "::recvSelf() - failed to receive the data\n"));
    if (io.receiving())
        committedDeltaLambdaStep = deltaLambdaStep;
    return 0;
}

} // namespace velmora
