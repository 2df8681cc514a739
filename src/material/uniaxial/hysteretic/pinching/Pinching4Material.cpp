#include "material/uniaxial/hysteretic/pinching/Pinching4Material.h"

#include "core/stream/VLM_Stream.h"

#include <algorithm>
#include <cmath>

namespace velmora {

Pinching4Material::Pinching4Material(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, parameters) {
    checkFourPointBackbones(parameters.definition,
                            "ERROR: -- input backbone is not unique (one-to-one) , "
                            "Pinching4Material::Pinching4Material\a");
    machine = FourPointPinching(parameters.definition, false);
    revertToStart();
}

// Each damage is gamma1 (uPeak / uLimit)^gamma3 + gamma2 h^gamma4, with h the energy beyond the
// recoverable part over the capacity, or the number of cycles; all at their limits once the
// energy reaches the capacity, and unchanged beyond uLimit.
void Pinching4Material::determineState() {
    const FourPointPinching::Working w = machine.trialStep(committed, trial);
    const FourPointDefinition& d = parameters.definition;
    const double u = trial.strain;
    const double du = u - committed.strain;
    const double uPeak = std::max(trial.maxReversalStrain, -trial.minReversalStrain);
    const double uLimit = machine.uLimit();
    trial.cycleCount = committed.cycleCount + std::abs(du) / (4 * uPeak);
    if (u >= uLimit || u <= -uLimit)
        return;
    const double envelopeLimit = machine.envelopeLimit(trial, w);
    const double capacity = machine.dissipationCapacity;
    if (trial.energy >= capacity) {
        trial.damageK = std::min(envelopeLimit, d.stiffness.limit);
        trial.damageD = d.reloadTarget.limit;
        trial.damageF = d.strength.limit;
        return;
    }
    const double r = uPeak / uLimit;
    double damageK = d.stiffness.gamma1 * std::pow(r, d.stiffness.gamma3);
    double damageD = d.reloadTarget.gamma1 * std::pow(r, d.reloadTarget.gamma3);
    double damageF = d.strength.gamma1 * std::pow(r, d.strength.gamma3);
    const bool byEnergy = parameters.damageType == Parameters::DamageType::Energy;
    if (!byEnergy || trial.energy > w.recoverableEnergy) {
        const double h =
            byEnergy ? (trial.energy - w.recoverableEnergy) / capacity : trial.cycleCount;
        damageK += d.stiffness.gamma2 * std::pow(h, d.stiffness.gamma4);
        damageD += d.reloadTarget.gamma2 * std::pow(h, d.reloadTarget.gamma4);
        damageF += d.strength.gamma2 * std::pow(h, d.strength.gamma4);
    }
    trial.damageK = std::min({damageK, d.stiffness.limit, envelopeLimit});
    trial.damageD = std::min(damageD, d.reloadTarget.limit);
    trial.damageF = std::min(damageF, d.strength.limit);
}

void Pinching4Material::Print(VLM_Stream& stream, int) {
    stream << "Pinching4Material, tag: " << getTag() << "\n";
    stream << "strain: " << trial.strain << "\n";
    stream << "stress: " << trial.stress << "\n";
    stream << "state: " << trial.branch << "\n";
}

} // namespace velmora
