/*
 * Starts a step with a load factor change of prescribed size, then lets each correction pick the s
 * that makes its displacement increment shortest. PathFollower supplies the line and applies the s
 * returned here, so neither method moves the model.
 */
#include "analysis/integrator/statics/MinUnbalDispNorm.h"

#include "analysis/equations/LinearSOE.h"
#include "core/Error.h"
#include "core/channel/Transfer.h"

#include <cmath>

namespace velmora {

MinUnbalDispNorm::MinUnbalDispNorm(const AdaptiveIncrement& firstIncrement, SignMethod signMethod)
    : PathFollower("MinUnbalDispNorm", classTag), dLambda1(firstIncrement),
      signFirstStepMethod(signMethod) {
    dLambda1.checkJd(name);
}

int MinUnbalDispNorm::predictLoadFactor(double& s) {
    // Turning at every change of sign, from +1, is following the sign itself. The sign bit outlasts
    // the underflow of a large system's determinant.
    const bool goesDown = signFirstStepMethod == SignMethod::Determinant
                              ? std::signbit(tangentDeterminant())
                              : lastDirection() < 0;
    // Inverts dLambda = lambdaBar + s * lambdaHat from advance: with lambdaBar 0, lambdaHat 0.25
    // and a change of -0.5, s is -2. On a singular tangent, constraintHolds has already ruled out
    // a zero lambdaHat.
    s = ((goesDown ? -1.0 : 1.0) * dLambda1.next() - lambdaBar) / lambdaHat;
    return 0;
}

bool MinUnbalDispNorm::constraintHolds(bool predicting) const {
    return !predicting || loadHoldsLine();
}

int MinUnbalDispNorm::correctLoadFactor(double& s) {
    const double denominator = deltaUhat.dot(deltaUhat);
    if (denominator == 0.0)
        return fail(-1, "MinUnbalDispNorm::update() - zero denominator\n");
    // The s where the squared length of deltaUbar + s * deltaUhat is least: (1, 3) and (2, 0) give
    // -0.5, leaving (0, 3).
    s = -deltaUhat.dot(deltaUbar) / denominator;
    return 0;
}

int MinUnbalDispNorm::transfer(Transfer& io) {
    auto& [increment, Jd, min, max, numIncrLastStep] = dLambda1;
    bool wentUp = signLastDeltaLambdaStep == 1;
    const int status = io.vector(getDbTag(), increment, Jd, numIncrLastStep, deltaLambdaStep,
                                 currentLambda, wentUp, min, max, signFirstStepMethod);
    // The flag carries the direction both ways, so it returns as exactly 1 or -1.
    signLastDeltaLambdaStep = wentUp ? 1 : -1;
    return checkTransfer(io, status);
}

} // namespace velmora
