#include "analysis/integrator/statics/PathFollower.h"

#include "analysis/algorithm/SingularEquation.h"
#include "analysis/equations/LinearSOE.h"
#include "analysis/model/AnalysisModel.h"
#include "core/Error.h"
#include "core/channel/Transfer.h"

#include <algorithm>
#include <cmath>

namespace velmora {

int PathFollower::notLinked(const char* operation) const {
    return fail(-1, "WARNING ", name, "::", operation,
                "() No AnalysisModel or LinearSOE has been set\n");
}

int PathFollower::domainChanged() {
    if (!isLinked())
        return notLinked("domainChanged");

    for (Vector* vector : {&deltaUhat, &deltaUbar, &deltaU, &deltaUstep, &unbalance, &rest}) {
        vector->resize(theAnalysisModel->getNumEqn());
        vector->Zero();
    }

    currentLambda = theAnalysisModel->getCurrentDomainTime();
    reportRestoredStart("the reference load is formed there, and the direction and size of the "
                        "next step do not come from the saved analysis");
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
    if (theSOE->setB(phat) < 0)
        return -1;
    if (theSOE->solve() < 0) {
        reportSingularEquation(theAnalysisModel, *theSOE);
        return -1;
    }
    deltaUhat = theSOE->getX();
    return 0;
}

int PathFollower::formTangent(TangentOption option) {
    const int result = StaticIntegrator::formTangent(option);
    if (result >= 0)
        theSOE->takeRoundOffPivots(true);
    return result;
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
    unbalance.Zero();
    if (!judgeIncrement(unbalance, dLambda, true, "newStep"))
        return -1;
    return advance(dLambda, "newStep");
}

int PathFollower::update(const Vector& correction) {
    if (!isLinked())
        return notLinked("update");

    deltaUbar = correction; // before the solve, which may overwrite the argument
    unbalance = theSOE->getB();
    if (solveForReferenceLoad() < 0)
        return fail(-1, name, "::update() - failed in solver\n");

    double dLambda = 0.0;
    if (const int status = correctLoadFactor(dLambda); status < 0)
        return status;
    if (!judgeIncrement(unbalance, dLambda, false, "update") || advance(dLambda, "update") < 0)
        return -1;
    theSOE->setX(deltaU); // the convergence test judges the whole change
    iterationDone();
    return 0;
}

namespace {

/// The largest entry of |D|^½·v, or of |D|^-½·v for a load.
double scaledSize(const LinearSOE& system, const Vector& v, bool isLoad) {
    double largest = 0.0;
    for (int i = 0; i < v.Size(); ++i)
        if (const double scale = system.scaleOf(i); scale > 0.0)
            largest = std::max(largest, std::abs(v(i)) * (isLoad ? 1.0 / scale : scale));
    return largest;
}

} // namespace

// With deltaUhat = a·φ + h and deltaUbar = b·φ + r, where the tangent is singular along φ, both
// grow with a and b as 1 over a pivot of round-off; the increment is sound where dLambda takes
// b + dLambda·a down to what the constraint asks, and the rest is what a regular matrix gives.
bool PathFollower::judgeIncrement(const Vector& load, double dLambda, bool predicting,
                                  const char* operation) {
    const bool singularForLoad = !theSOE->keepsDigits(theSOE->growthOf(phat, deltaUhat).times);
    if (!singularForLoad && theSOE->keepsDigits(theSOE->growthOf(load, deltaUbar).times))
        return true;

    // The part along deltaUhat, in the measure of the diagonal, and the rest.
    double along = 0.0, size = 0.0;
    for (int i = 0; i < deltaUhat.Size(); ++i) {
        const double weight = theSOE->scaleOf(i) * theSOE->scaleOf(i);
        along += weight * deltaUhat(i) * (deltaUbar(i) + dLambda * deltaUhat(i));
        size += weight * deltaUhat(i) * deltaUhat(i);
    }
    const double beta = size > 0.0 ? along / size : 0.0;
    rest = deltaUbar;
    rest.addVector(1.0, deltaUhat, dLambda - beta);
    const double loadSize =
        std::max(scaledSize(*theSOE, load, true),
                 (std::abs(dLambda) + std::abs(beta)) * scaledSize(*theSOE, phat, true));
    const double restSize = scaledSize(*theSOE, rest, false);
    constexpr double smallestShare = 1e-8;
    if ((restSize == 0.0 || (loadSize > 0.0 && theSOE->keepsDigits(restSize / loadSize))) &&
        (!singularForLoad || constraintShare(deltaUhat, predicting) >= smallestShare))
        return true;
    report("WARNING ", name, "::", operation,
           "() - the tangent is singular, and the constraint does not hold the model where "
           "it is: nothing holds the model there, or what held it has no stiffness left (it "
           "has yielded or buckled, or the load is beyond its capacity)\n");
    return false;
}

int PathFollower::advance(double dLambda, const char* operation) {
    if (!std::isfinite(dLambda))
        return fail(-1, name, "::", operation, " - the load factor is not finite\n");

    deltaU = deltaUbar;
    deltaU.addVector(1.0, deltaUhat, dLambda);
    constrain(deltaU);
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
