/*
 * Integrates a hardening plasticity law over one strain step and differentiates the same step with
 * respect to its parameters. An elastic predictor, measured from the committed state, decides
 * between elastic response and plastic flow; the stress update and the sensitivities share it, so
 * a change to one must be matched in the other. The sensitivity history carries the derivatives of
 * the plastic strain and of alpha from step to step. A strain that has not moved is treated apart
 * in both paths.
 */
#include "material/uniaxial/plastic/HardeningMaterial.h"

#include "core/stream/VLM_Stream.h"
#include "domain/CurrentState.h"

#include <cmath>

namespace velmora {

HardeningMaterial::HardeningMaterial(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, parameters) {
    revertToStart();
}

HardeningMaterial::Predictor HardeningMaterial::predict() const {
    const Parameters& p = parameters;
    const double stress = p.E * (trial.strain - committed.plasticStrain);
    // The back stress is Hkin times the plastic strain, so it needs no state variable of its own.
    const double relativeStress = stress - p.Hkin * committed.plasticStrain;
    const double excess = std::abs(relativeStress) - (p.sigmaY + p.Hiso * committed.alpha);
    return {stress, excess, relativeStress < 0 ? -1.0 : 1.0, excess > -p.E * machineEpsilon};
}

void HardeningMaterial::determineState() {
    // With viscosity the committed stress may lie outside the yield surface. Predicting again at
    // an unchanged strain would let it flow further, so the step ends here.
    if (restoreIfUnmoved())
        return;
    const Parameters& p = parameters;
    const Predictor predictor = predict();
    if (!predictor.isPlastic)
        return respond(predictor.stress, p.E);

    // The update is linear in the multiplier, so one division solves it without iteration. With E
    // = 200, sigmaY = 2, Hkin = 50 and neither Hiso nor eta, a first strain of 0.02 gives a stress
    // of 4 and an excess of 2. The multiplier is 2 / 250 = 0.008, the stress 4 - 1.6 = 2.4 and the
    // tangent 40.
    const double hardening = p.Hiso + p.Hkin + viscousModulus();
    const double multiplier = predictor.excess / (p.E + hardening);
    trial.alpha += multiplier;
    trial.plasticStrain += predictor.sign * multiplier;
    respond(predictor.stress - p.E * multiplier * predictor.sign,
            p.E * hardening / (p.E + hardening));
}

/// The viscosity's share of the plastic modulus; it does not depend on the parameters.
double HardeningMaterial::viscousModulus() const {
    const double dt = currentTimeStep;
    // An eta of 10 over a step of 0.1 adds 100 to the plastic modulus; without a time step there
    // is no overstress.
    return dt > 0 ? parameters.eta / dt : 0;
}

int HardeningMaterial::revertToStart() {
    sensitivityHistory.zero();
    return UniaxialLaw::revertToStart();
}

// The viscosity has no entry, in keeping with `differentiate`, which takes the viscous modulus as
// constant.
ParameterTable<HardeningMaterial::Parameters> HardeningMaterial::namedParameters() {
    static constexpr NamedParameter<Parameters> table[] = {
        {1, &Parameters::sigmaY, {"sigmaY", "fy"}},
        {2, &Parameters::E, {"E"}},
        {3, &Parameters::Hkin, {"H_kin", "Hkin"}},
        {4, &Parameters::Hiso, {"H_iso", "Hiso"}},
    };
    return table;
}

HardeningMaterial::StepSensitivity HardeningMaterial::differentiate(double strainGradient,
                                                                    int gradIndex) const {
    const Parameters& p = parameters;
    const Parameters d = derivatives();
    const Sensitivities history = sensitivityHistory[gradIndex];
    // The product rule on E * (strain - plastic strain), where the plastic strain brings its
    // derivative from earlier steps.
    const double dElasticStress = d.E * (trial.strain - committed.plasticStrain) +
                                  p.E * (strainGradient - history.plasticStrain);
    const Predictor predictor = predict();
    if (!predictor.isPlastic)
        return {dElasticStress, 0};

    const double dBackStress = p.Hkin * history.plasticStrain + d.Hkin * committed.plasticStrain;
    const double dYieldStress = d.sigmaY + d.Hiso * committed.alpha + p.Hiso * history.alpha;
    const double dExcess = (dElasticStress - dBackStress) * predictor.sign - dYieldStress;
    const double stiffness = p.E + p.Hkin + p.Hiso + viscousModulus();
    const double multiplier = predictor.excess / stiffness;
    // The quotient rule on excess / stiffness. The sign of the flow counts as constant.
    const double dMultiplier = (dExcess - multiplier * (d.E + d.Hkin + d.Hiso)) / stiffness;
    return {dElasticStress - predictor.sign * (p.E * dMultiplier + d.E * multiplier), dMultiplier};
}

double HardeningMaterial::getStressSensitivity(int gradIndex, bool) {
    return fromGradientStart(gradIndex, [&]() -> double {
        // The step formula would differentiate a flow that a held strain does not make, so the
        // value stored at the last moving step answers instead.
        if (isHeld())
            return sensitivityHistory[gradIndex].heldStress;
        return differentiate(0.0, gradIndex).stress;
    });
}

double HardeningMaterial::getTangentSensitivity(int) {
    const Parameters d = derivatives();
    if (!predict().isPlastic)
        return d.E;
    const double E = parameters.E;
    const double H = parameters.Hiso + parameters.Hkin + viscousModulus();
    // The derivative of E * H / (E + H). With E = 200, H = 50 and a unit derivative of E alone it
    // is 2500 / 62500 = 0.04.
    return (d.E * H * H + (d.Hiso + d.Hkin) * E * E) / ((E + H) * (E + H));
}

// A held strain takes no step, so it leaves the history as it is; a viscous overstress that the
// predictor would let flow on stays where the stress keeps it.
int HardeningMaterial::commitSensitivity(double strainGradient, int gradIndex, int numGradients) {
    return commitFromGradientStart(gradIndex, [&]() -> int {
        Sensitivities history = sensitivityHistory[gradIndex];
        if (!isHeld()) {
            const double dMultiplier = differentiate(strainGradient, gradIndex).multiplier;
            // The zero gradient leaves out the strain's own share. `differentiate` reads the
            // stored history, not this local copy, so the store must come last.
            history.heldStress = differentiate(0.0, gradIndex).stress;
            history.plasticStrain += predict().sign * dMultiplier;
            history.alpha += dMultiplier;
        }
        sensitivityHistory.store(gradIndex, numGradients, history);
        return 0;
    });
}

void HardeningMaterial::Print(VLM_Stream& stream, int) {
    stream << "HardeningMaterial, tag: " << getTag() << "\n";
    stream << "  E: " << parameters.E << "\n";
    stream << "  sigmaY: " << parameters.sigmaY << "\n";
    stream << "  Hiso: " << parameters.Hiso << "\n";
    stream << "  Hkin: " << parameters.Hkin << "\n";
    stream << "  eta: " << parameters.eta << "\n";
}

int HardeningMaterial::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // The record carries the key of the sensitivity history, so it goes first, and a failure there
    // leaves the history untransferred.
    if (const int result =
            transferRecord(io, {}, tagField(), p.E, p.sigmaY, p.Hiso, p.Hkin, p.eta,
                           c.plasticStrain, c.alpha, c.point(), sensitivityHistory.key(io));
        result < 0)
        return result;
    return sensitivityHistory.transfer(io, classType);
}

LimitTable<HardeningMaterial::Parameters> HardeningMaterial::parameterLimits() {
    static constexpr ParameterLimit<Parameters> limits[] = {
        {&Parameters::E, "E", "the modulus", Sign::Positive},
        {&Parameters::sigmaY, "sigmaY", "the yield stress", Sign::Positive},
    };
    return limits;
}

} // namespace velmora
