/*
 * Evaluates one-dimensional plasticity with linear kinematic and isotropic hardening, and the
 * derivatives of its stress and internal variables. returnMap computes a complete state from the
 * committed one and a strain without modifying the object, and differentiate calls it again to
 * recover the plastic increment and flow direction of the step. When the strain has not moved,
 * unmoved takes over and uses the trial tangent. getStressSensitivity evaluates these derivatives
 * at fixed strain, while commitSensitivity stores them for the actual strain gradient as the start
 * of the next step.
 */
#include "material/uniaxial/steel/plasticity/UniaxialJ2Plasticity.h"

#include "core/stream/VLM_Stream.h"

#include <cmath>

namespace velmora {

UniaxialJ2Plasticity::UniaxialJ2Plasticity(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, parameters) {
    revertToStart();
}

int UniaxialJ2Plasticity::revertToStart() {
    // The derivatives belong to the state being dropped, so they have to go with it.
    sensitivityHistory.zero();
    return UniaxialLaw::revertToStart();
}

ParameterTable<UniaxialJ2Plasticity::Parameters> UniaxialJ2Plasticity::namedParameters() {
    static constexpr NamedParameter<Parameters> table[] = {
        {1, &Parameters::sigmaY, {"sigmaY", "fy"}},
        {2, &Parameters::E, {"E"}},
        {3, &Parameters::Hkin, {"H_kin", "Hkin"}},
        {4, &Parameters::Hiso, {"H_iso", "Hiso"}},
    };
    return table;
}

// A state exactly on the yield surface flows with a zero increment.
UniaxialJ2Plasticity::Return UniaxialJ2Plasticity::returnMap(double strain) const {
    const Parameters& p = parameters;
    Return r;
    r.state = committed;
    r.state.strain = strain;
    // Elastic predictor: plastic strain and back stress are frozen at their committed values, so
    // repeated trials within a step do not accumulate flow.
    const double elastic = p.E * (strain - committed.plasticStrain);
    r.relativeStress = elastic - committed.backStress;
    r.yieldFunction =
        std::abs(r.relativeStress) - (p.sigmaY + p.Hiso * committed.accumPlasticStrain);
    r.state.stress = elastic;
    // The threshold lies a round-off below zero, so a state on the yield surface gets the plastic
    // tangent even if its yield function comes out slightly negative.
    if (r.yieldFunction <= -p.E * machineEpsilon) {
        r.state.tangent = p.E;
        return r;
    }
    const double B = p.E + p.Hkin + p.Hiso;
    r.plastic = true;
    // With E = 200000, sigmaY = 400 and both hardening moduli 1000, a first strain of 0.004
    // predicts 800, so the yield function is 400 and the increment 400 / 202000 = 0.00198. The
    // stress returns to 403.96, which equals the grown yield stress 401.98 plus the back stress
    // 1.98.
    r.increment = r.yieldFunction / B;
    r.direction = r.relativeStress >= 0 ? 1 : -1;
    r.state.accumPlasticStrain = committed.accumPlasticStrain + r.increment;
    r.state.plasticStrain = committed.plasticStrain + r.direction * r.increment;
    r.state.backStress = committed.backStress + r.direction * p.Hkin * r.increment;
    r.state.stress = p.E * (strain - r.state.plasticStrain);
    // The slope of this same mapping with respect to strain, about 1980 for those numbers and zero
    // without hardening.
    r.state.tangent = p.E * (p.Hkin + p.Hiso) / B;
    return r;
}

UniaxialJ2Plasticity::Sensitivities
UniaxialJ2Plasticity::differentiate(double strainGradient, const Sensitivities& h) const {
    const Parameters& p = parameters;
    if (strainIncrement() == 0)
        return unmoved(strainGradient, h);
    const Parameters d = derivatives();
    const double strain = trial.strain;
    const Return r = returnMap(strain);
    // An elastic step returns with the plastic derivatives of the history unchanged; only strain
    // and stress are new.
    Sensitivities result = h;
    result.strain = strainGradient;
    const double elasticPart =
        p.E * (strainGradient - h.plasticStrain) + d.E * (strain - committed.plasticStrain);
    if (!r.plastic) {
        result.stress = elasticPart;
        return result;
    }
    const double B = p.E + p.Hkin + p.Hiso;
    const double dRelative = elasticPart - h.backStress;
    // Quotient rule on yieldFunction / B. The direction acts as a constant, since the derivative
    // of the absolute relative stress is its sign times dRelative.
    const double dIncrement =
        (r.direction * dRelative -
         (d.sigmaY + committed.accumPlasticStrain * d.Hiso + p.Hiso * h.accumPlasticStrain)) /
            B -
        r.yieldFunction * (d.E + d.Hkin + d.Hiso) / (B * B);
    result.plasticStrain = h.plasticStrain + r.direction * dIncrement;
    result.backStress = h.backStress + r.direction * (d.Hkin * r.increment + p.Hkin * dIncrement);
    result.accumPlasticStrain = h.accumPlasticStrain + dIncrement;
    // Differentiates E * (strain - plasticStrain) with the updated plastic strain and its updated
    // derivative, so this has to follow the lines above.
    result.stress =
        p.E * (strainGradient - result.plasticStrain) + d.E * (strain - r.state.plasticStrain);
    return result;
}

/// At a strain that has not moved since the state that the gradient starts from, the return
/// mapping would judge the yield function anew by its round-off: the sensitivities move along the
/// trial tangent, the one that the gradient is solved with, plastically where that tangent is.
UniaxialJ2Plasticity::Sensitivities UniaxialJ2Plasticity::unmoved(double strainGradient,
                                                                  const Sensitivities& h) const {
    Sensitivities result = h;
    result.strain = strainGradient;
    result.stress = unmovedStressSensitivity(h.stress, h.strain, strainGradient);
    // Share of the change in strain gradient that goes into plastic strain. An elastic trial
    // tangent gives zero; a tangent of 1980 against E = 200000 gives about 0.99 of it.
    const double plastic = (strainGradient - h.strain) * (1 - trial.tangent / parameters.E);
    const double direction = committed.stress - committed.backStress >= 0 ? 1 : -1;
    result.plasticStrain += plastic;
    result.backStress += parameters.Hkin * plastic;
    // The plastic part is signed, whereas the accumulated strain grows by its magnitude, hence the
    // factor here and none on the back stress.
    result.accumPlasticStrain += direction * plastic;
    return result;
}

double UniaxialJ2Plasticity::getStressSensitivity(int gradIndex, bool conditional) {
    return fromGradientStart(gradIndex, [&]() -> double {
        // The unconditional value is the stored one. The conditional one holds the strain fixed,
        // so it passes a zero strain gradient and leaves the history untouched.
        if (!conditional)
            return sensitivityHistory[gradIndex].stress;
        return differentiate(0.0, sensitivityHistory[gradIndex]).stress;
    });
}

double UniaxialJ2Plasticity::getStrainSensitivity(int gradIndex) {
    return sensitivityHistory[gradIndex].strain;
}

int UniaxialJ2Plasticity::commitSensitivity(double strainGradient, int gradIndex,
                                            int numGradients) {
    return commitFromGradientStart(gradIndex, [&]() -> int {
        // The new derivatives are computed in full from the old entry before store replaces it.
        sensitivityHistory.store(gradIndex, numGradients,
                                 differentiate(strainGradient, sensitivityHistory[gradIndex]));
        return 0;
    });
}

void UniaxialJ2Plasticity::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "UniaxialJ2Plasticity, tag: " << getTag() << "\n";
    stream << "  E: " << p.E << "\n";
    stream << "  sigmaY: " << p.sigmaY << "\n";
    stream << "  Hiso: " << p.Hiso << "\n";
    stream << "  Hkin: " << p.Hkin << "\n";
}

int UniaxialJ2Plasticity::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // Plastic strain, back stress and accumulated strain are taken from the committed state; the
    // trial adds just its point. A failed record returns before the history is transferred.
    if (const int result = transferRecord(io, {}, tagField(), p.E, p.sigmaY, p.Hiso, p.Hkin,
                                          c.plasticStrain, c.backStress, c.accumPlasticStrain,
                                          trial.point(), c.point(), sensitivityHistory.key(io));
        result < 0)
        return result;
    // A trial at the committed strain on the yield surface flows by the round-off of the yield
    // function: the record holds the state that it committed.
    if (io.receiving())
        receipt.received();
    return sensitivityHistory.transfer(io, classType);
}

LimitTable<UniaxialJ2Plasticity::Parameters> UniaxialJ2Plasticity::parameterLimits() {
    // E divides in unmoved and is part of the divisor B. The hardening moduli are not limited
    // here, but E + Hkin + Hiso must not be zero for returnMap to divide by it.
    static constexpr ParameterLimit<Parameters> limits[] = {
        {&Parameters::E, "E", "the modulus", Sign::Positive},
        {&Parameters::sigmaY, "sigmaY", "the yield stress", Sign::Positive},
    };
    return limits;
}

} // namespace velmora
