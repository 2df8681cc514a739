/*
 * Turns a few weights or a spectral radius into the full set of alpha and Newmark parameters, and
 * prints them. The conversions are plain arithmetic that accepts whatever it is given, so
 * `isFinite` is the test for input at which a formula breaks down.
 */
#include "analysis/integrator/stepping/AlphaParameters.h"

#include "core/stream/VLM_Stream.h"

#include <cmath>

namespace velmora {

// `alphaI` is not named and so keeps its default of 1: inertia is taken at the end of the step. An
// alpha of 1 gives beta 0.25 and gamma 0.5, the average acceleration method.
AlphaParameters AlphaParameters::fromAlpha(double alpha) {
    return {.alphaF = alpha, .beta = (2.0 - alpha) * (2.0 - alpha) / 4.0, .gamma = 1.5 - alpha};
}

// Only the difference of the weights enters beta and gamma. Equal weights give 0.25 and 0.5,
// whatever their value.
AlphaParameters AlphaParameters::fromWeights(double alphaI, double alphaF) {
    const double shift = 1.0 + alphaI - alphaF;
    return {alphaI, alphaF, 0.25 * shift * shift, 0.5 + alphaI - alphaF};
}

// This agrees with `fromWeights`, since 1 + alphaI - alphaF is 2 / (1 + rhoInf). A rhoInf of 1
// gives the midpoint rule; 0 gives alphaI 2, alphaF 1, beta 1 and gamma 1.5.
AlphaParameters AlphaParameters::fromRhoInf(double rhoInf) {
    const double sum = 1.0 + rhoInf;
    return {(2.0 - rhoInf) / sum, 1.0 / sum, 1.0 / (sum * sum), 0.5 * (3.0 - rhoInf) / sum};
}

// For example, rhoB 1 with alphaF 0 gives alphaI 0.5, beta 2 / 4 = 0.5 and gamma 1. An alphaF of 1
// makes the denominator 0, so that beta is not finite.
AlphaParameters AlphaParameters::fromRhoB(double rhoB, double alphaF) {
    const double alphaI = (2.0 - rhoB) / (1.0 + rhoB);
    const double numerator = 3.0 * alphaF * (rhoB * rhoB - rhoB - 2.0) + (5.0 - 3.0 * rhoB) +
                             alphaF * alphaF * (2.0 + 3.0 * rhoB - rhoB * rhoB * rhoB);
    const double denominator = (rhoB - 2.0) * (alphaF - 1.0) * (1.0 + rhoB) * (1.0 + rhoB);
    return {alphaI, alphaF, numerator / denominator, 0.5 + alphaI - alphaF};
}

bool AlphaParameters::isFinite() const {
    return std::isfinite(alphaI) && std::isfinite(alphaF) && std::isfinite(beta) &&
           std::isfinite(gamma);
}

void AlphaParameters::print(VLM_Stream& stream, const char* inertiaLabel) const {
    stream << "  " << inertiaLabel << ": " << alphaI << "  alphaF: " << alphaF << "  beta: " << beta
           << "  gamma: " << gamma << "\n";
}

void AlphaParameters::printWithOneAlpha(VLM_Stream& stream) const {
    stream << "  alpha: " << alphaF << "  beta: " << beta << "  gamma: " << gamma << "\n";
}

void AlphaParameters::printGammaAndBeta(VLM_Stream& stream) const {
    stream << "  gamma: " << gamma << "  beta: " << beta << "\n";
}

} // namespace velmora
