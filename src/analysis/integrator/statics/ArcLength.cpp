/*
 * Finds the load factor change s that keeps a step to its arc length. The predictor scales the
 * reference solution deltaUhat to the full length; the correctors combine it with deltaUbar,
 * either by solving a quadratic for the sphere or by a linear orthogonality condition.
 */
#include "analysis/integrator/statics/ArcLength.h"

#include "core/Error.h"
#include "core/channel/Transfer.h"

#include <cmath>
#include <limits>

namespace velmora {

int ArcLengthScheme::predictLoadFactor(double& s) {
    // With an arc length of 1, deltaUhat . deltaUhat = 3 and alpha2 and lambdaHat both 1, the size
    // of s is sqrt(1 / 4) = 0.5.
    s = predictorSign(1.0, alpha2) *
        std::sqrt(arcLength2 / (deltaUhat.dot(deltaUhat) + alpha2 * lambdaHat * lambdaHat));
    return 0;
}

int ArcLengthScheme::transfer(Transfer& io) {
    // The record holds the squares of arc length and alpha, as the members do.
    return checkTransfer(io, io.vector(getDbTag(), arcLength2, alpha2, deltaLambdaStep,
                                       currentLambda, signLastDeltaLambdaStep));
}

void ArcLengthScheme::print(VLM_Stream& stream, const char* lengthLabel) const {
    if (printHeading(stream))
        stream << "  " << lengthLabel << ": " << std::sqrt(arcLength2)
               << "  alpha: " << std::sqrt(alpha2) << "\n";
}

int ArcLength::correctLoadFactor(double& s) {
    const double stepDotHat = deltaUstep.dot(deltaUhat);
    const double stepDotBar = deltaUstep.dot(deltaUbar);
    // Coefficients of a s^2 + b s + c = 0, from requiring that the step keep its length after
    // deltaUbar + s deltaUhat is added. The squared length of the step so far cancels, so
    // arcLength2 does not appear and the predictor must have set the length.
    const double a = deltaUhat.dot(deltaUhat) + alpha2 * lambdaHat * lambdaHat;
    const double b = 2.0 * (deltaUhat.dot(deltaUbar) + stepDotHat +
                            alpha2 * lambdaHat * (deltaLambdaStep + lambdaBar));
    const double c = deltaUbar.dot(deltaUbar) + 2.0 * stepDotBar +
                     alpha2 * lambdaBar * (lambdaBar + 2.0 * deltaLambdaStep);

    // A discriminant below zero by no more than the round-off of its terms is a double root.
    const double exact = b * b - 4.0 * a * c;
    // For a = 1, b = 2, c = 1 the tolerance is 64 epsilon, about 1.4e-14, so a discriminant of
    // -1e-15 counts as zero and both roots are -1.
    const double roundOff =
        8.0 * std::numeric_limits<double>::epsilon() * (b * b + 4.0 * std::abs(a * c));
    const double b24ac = exact < 0.0 && exact >= -roundOff ? 0.0 : exact;
    if (b24ac < 0.0)
        return fail(-1, "ArcLength::update() - imaginary roots due to multiple instability",
                    " directions - initial load increment was too large\n", "a: ", a, " b: ", b,
                    " c: ", c, " b24ac: ", b24ac, "\n");
    // Checked before the roots are formed, since both divide by 2a.
    if (a == 0.0)
        return fail(-2, "ArcLength::update() - zero denominator",
                    " alpha was set to 0.0 and zero reference load\n");

    // The first root, unless it turns the step back on itself.
    const double first = (-b + std::sqrt(b24ac)) / (2.0 * a);
    const double second = (-b - std::sqrt(b24ac)) / (2.0 * a);
    // The product of the old step and the one the first root would give; its sign alone matters.
    const double cosine = deltaUstep.dot(deltaUstep) + stepDotBar + first * stepDotHat;
    s = cosine > 0.0 ? first : second;
    return 0;
}

double ArcLength::constraintGap() const {
    // Compares squared lengths: 1.02 measured against 1 is a gap of 0.02.
    const double measured = deltaUstep.dot(deltaUstep) + alpha2 * deltaLambdaStep * deltaLambdaStep;
    return std::abs(measured - arcLength2) / arcLength2;
}

bool ArcLength1::constraintHolds(bool predicting) const {
    constexpr double smallestShare = 1e-8;
    // The sizes bound the denominator from above, so the test is relative and independent of
    // units. The predictor does not divide by it and passes.
    const double sizes =
        deltaUstep.Norm() * deltaUhat.Norm() + alpha2 * std::abs(deltaLambdaStep * lambdaHat);
    return predicting || std::abs(denominator()) >= smallestShare * sizes;
}

double ArcLength1::denominator() const {
    return deltaUstep.dot(deltaUhat) + alpha2 * deltaLambdaStep * lambdaHat;
}

int ArcLength1::correctLoadFactor(double& s) {
    if (denominator() == 0.0)
        return fail(-1, "ArcLength1::update() - zero denominator,",
                    " alpha was set to 0.0 and zero reference load\n");
    // Solves for a correction whose product with the step so far is zero, load term included.
    s = -(deltaUstep.dot(deltaUbar) + alpha2 * deltaLambdaStep * lambdaBar) / denominator();
    return 0;
}

} // namespace velmora
