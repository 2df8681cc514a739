/*
 * Drives the shared four-point state machine as a uniaxial material. Each trial gets its branch,
 * stress and tangent from the machine, then its cycle count, then its damage. The constructor
 * checks the backbones before it builds the machine, and builds it before the reset, because the
 * initial state comes from it.
 */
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

// The damage of the four-point law, its second terms driven by the energy or by the cycles.
void Pinching4Material::determineState() {
    const FourPointPinching::Working w = machine.trialStep(committed, trial);
    const double du = trial.strain - committed.strain;
    const double uPeak = std::max(trial.maxReversalStrain, -trial.minReversalStrain);
    // Travel over four peak amplitudes: at uPeak 0.02, the path 0, 0.02, -0.02, 0 covers 0.08 and
    // adds one cycle. The damage rule reads this count, so it comes first.
    trial.cycleCount = committed.cycleCount + std::abs(du) / (4 * uPeak);
    machine.damage(trial, w, {.byCycles = parameters.damageType == Parameters::DamageType::Cycle});
}

void Pinching4Material::Print(VLM_Stream& stream, int) {
    stream << "Pinching4Material, tag: " << getTag() << "\n";
    stream << "strain: " << trial.strain << "\n";
    stream << "stress: " << trial.stress << "\n";
    stream << "state: " << trial.branch << "\n";
}

} // namespace velmora
