/*
 * Takes an elastic step from the committed point and bounds it by two parallel hardening lines,
 * one for tension and one for compression. A change of direction then records the strain it
 * started from as an extreme and recomputes the shift of the line ahead. The sensitivity methods
 * differentiate the same step: they pick its branch again from the committed shifts and keep, for
 * each gradient, the derivatives of the committed state. They depend on the trial and committed
 * states as determineState left them.
 */
#include "material/uniaxial/steel/Steel01.h"

#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/steel/BilinearBranch.h"
#include "material/uniaxial/steel/IsotropicShift.h"

#include <algorithm>
#include <cmath>

namespace velmora {

Steel01::Steel01(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    revertToStart();
}

void Steel01::determineState() {
    // Leaving here keeps an unmoved strain from detectReversal, which takes any increment that is
    // not positive as loading downwards.
    if (restoreIfUnmoved())
        return;
    const Parameters& p = parameters;
    const double Esh = p.b * p.E0;
    // Makes an unshifted line pass through the yield point. With fy = 60, E0 = 30000 and b = 0.01
    // the offset is 59.4 and Esh is 300, so at the yield strain 0.002 the upper line gives 0.6 +
    // 59.4 = 60.
    const double offset = p.fy * (1 - p.b);
    const double upper = Esh * trial.strain + trial.shiftP * offset;
    const double lower = Esh * trial.strain - trial.shiftN * offset;
    const double elastic = committed.stress + p.E0 * strainIncrement();
    const BilinearTrial found = bilinearTrial(elastic, upper, lower);
    respond(found.stress, found.branch == BilinearBranch::Elastic ? p.E0 : Esh);
    detectReversal();
}

/// The new shift acts from the next step on.
void Steel01::detectReversal() {
    const Parameters& p = parameters;
    trial.loading = strainIncrement() > 0 ? 1 : -1;
    if (!reverses())
        return;
    // A move downwards started at a peak, so the committed strain is a candidate for the maximum;
    // a move upwards started at a trough.
    if (trial.loading < 0)
        trial.maxStrain = std::max(trial.maxStrain, committed.strain);
    else
        trial.minStrain = std::min(trial.minStrain, committed.strain);
    // Needs the extremes updated above. With a2 = 55 and a yield strain of 0.002, a range of 0.22
    // is exactly 2 a2 yield strains, and the factor is 1 + a1.
    const double range = trial.maxStrain - trial.minStrain;
    (trial.loading < 0 ? trial.shiftN : trial.shiftP) =
        shiftAhead(p, trial.loading, range, p.fy / p.E0).factor();
}

bool Steel01::reverses() const {
    // The committed direction is 0 before the first loading, so the first step, with 1 or -1, is
    // no reversal.
    return trial.loading == -committed.loading;
}

int Steel01::revertToStart() {
    // Derivatives of the old path must go with the state, or the next gradient would build on
    // them.
    sensitivityHistory.zero();
    return UniaxialLaw::revertToStart();
}

ParameterTable<Steel01::Parameters> Steel01::namedParameters() {
    static constexpr NamedParameter<Parameters> table[] = {
        {1, &Parameters::fy, {"sigmaY", "fy", "Fy"}},
        {2, &Parameters::E0, {"E"}},
        {3, &Parameters::b, {"b"}},
        {4, &Parameters::a1, {"a1"}},
        {5, &Parameters::a2, {"a2"}},
        {6, &Parameters::a3, {"a3"}},
        {7, &Parameters::a4, {"a4"}},
    };
    return table;
}

/// The step's stress came from the committed shifts, on the branch that gave the tangent. A strain
/// that has not moved leaves the committed state, asymptote or not, and the committed tangent that
/// the element was given.
double Steel01::stressSensitivity(double strainGradient, const Sensitivities& history) const {
    if (strainIncrement() == 0)
        return unmovedStressSensitivity(history.stress, history.strain, strainGradient);
    const Parameters& p = parameters;
    const Parameters& d = derivatives();
    const double hardening = p.b * p.E0 * trial.strain;
    // The product rule on b E0 strain, where the strain itself may depend on the parameter.
    const double dHardening =
        (d.E0 * p.b + p.E0 * d.b) * trial.strain + p.E0 * p.b * strainGradient;
    const double offset = p.fy * (1 - p.b);
    const double dOffset = d.fy * (1 - p.b) - p.fy * d.b;
    const double elastic = committed.stress + p.E0 * strainIncrement();
    // Uses the committed shifts because after a reversal the trial already holds the new one,
    // which had no part in this stress.
    const BilinearBranch branch = bilinearTrial(elastic, hardening + committed.shiftP * offset,
                                                hardening - committed.shiftN * offset)
                                      .branch;
    // On a hardening line the stress does not depend on the committed stress, so only the
    // derivative of the shift comes from the history.
    if (branch == BilinearBranch::Upper)
        return dHardening + committed.shiftP * dOffset + history.shiftP * offset;
    if (branch == BilinearBranch::Lower)
        return dHardening - committed.shiftN * dOffset - history.shiftN * offset;
    // On the elastic branch the committed stress and strain both carry their derivatives over.
    return history.stress + d.E0 * strainIncrement() + p.E0 * (strainGradient - history.strain);
}

double Steel01::getStressSensitivity(int gradIndex, bool) {
    // A strain gradient of 0 gives the derivative at fixed strain; commitSensitivity passes the
    // actual gradient.
    return fromGradientStart(gradIndex, [&]() -> double {
        return stressSensitivity(0.0, sensitivityHistory[gradIndex]);
    });
}

/// A reversal records the committed strain as an extreme, and moves the asymptote ahead by the
/// range between the extremes.
int Steel01::commitSensitivity(double strainGradient, int gradIndex, int numGradients) {
    return commitFromGradientStart(gradIndex, [&]() -> int {
        const Sensitivities& last = sensitivityHistory[gradIndex];
        // Starting from a copy keeps the derivatives of extremes and shifts that this step leaves
        // alone.
        Sensitivities current = last;
        current.strain = strainGradient;
        current.stress = stressSensitivity(strainGradient, last);
        // Finds the reversal by comparing trial with committed, so it must run while the two still
        // differ.
        followExtremes(trial, committed, reverses(), parameters, derivatives(), parameters.fy,
                       parameters.E0, last.strain, current);
        sensitivityHistory.store(gradIndex, numGradients, current);
        return 0;
    });
}

void Steel01::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "Steel01 tag: " << getTag() << "\n";
    stream << "  fy: " << p.fy << "   E0: " << p.E0 << "   b:  " << p.b << " ";
    stream << "  a1: " << p.a1 << "   a2: " << p.a2 << "   a3: " << p.a3 << "   a4: " << p.a4
           << " ";
}

int Steel01::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // The record carries the key of the sensitivity history, so it goes first, and a failure ends
    // the transfer before the history.
    if (const int result = transferRecord(io, {}, tagField(), p.fy, p.E0, p.b, p.a1, p.a2, p.a3,
                                          p.a4, c.minStrain, c.maxStrain, c.shiftP, c.shiftN,
                                          c.loading, c.point(), sensitivityHistory.key(io));
        result < 0)
        return result;
    return sensitivityHistory.transfer(io, classType);
}

LimitTable<Steel01::Parameters> Steel01::parameterLimits() {
    // Both must be nonzero for the shift, which divides by E0 and then by the yield strain fy /
    // E0.
    static constexpr ParameterLimit<Parameters> limits[] = {
        {&Parameters::fy, "fy", "the yield stress", Sign::Positive},
        {&Parameters::E0, "E", "the modulus", Sign::Positive},
    };
    return limits;
}

} // namespace velmora
