/*
 * Checks each trial strain against two limits before the wrapped material sees it, and cuts that
 * material off once a limit is met. The check sets a trial flag; committing makes the flag
 * permanent, and reverting to the last commit sets it back to the committed value. While the trial
 * flag is set, strains and commits no longer reach the wrapped material.
 */
#include "material/uniaxial/composite/MinMaxMaterial.h"

#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"

namespace velmora {

MinMaxMaterial::MinMaxMaterial(int tag, const UniaxialMaterial& material, double minStrain,
                               double maxStrain)
    : ForwardingMaterial(tag, classTag, material), minStrain(minStrain), maxStrain(maxStrain) {}

// Both limits count as failure: with limits -0.01 and 0.02, a strain of 0.02 fails and 0.0199 does
// not. After a committed failure every strain fails, even one between the limits.
bool MinMaxMaterial::failsAt(double strain) {
    trialFailed = commitFailed || strain >= maxStrain || strain <= minStrain;
    return trialFailed;
}

int MinMaxMaterial::setTrialStrain(double strain, double strainRate) {
    return failsAt(strain) ? 0 : wrapped->setTrialStrain(strain, strainRate);
}

int MinMaxMaterial::setTrialStrain(double strain, double temperature, double strainRate) {
    return failsAt(strain) ? 0 : wrapped->setTrialStrain(strain, temperature, strainRate);
}

// A failed material keeps 1e-8 of its initial stiffness, so that its tangent does not drop to zero
// with its stress.
double MinMaxMaterial::getTangent() const {
    constexpr double residualStiffnessRatio = 1e-8;
    return trialFailed ? residualStiffnessRatio * getInitialTangent() : wrapped->getTangent();
}

int MinMaxMaterial::commitState() {
    commitFailed = trialFailed;
    return commitFailed ? 0 : wrapped->commitState();
}

int MinMaxMaterial::revertToLastCommit() {
    trialFailed = commitFailed;
    return commitFailed ? 0 : wrapped->revertToLastCommit();
}

// Both flags are cleared, so this is the one way back from a committed failure.
int MinMaxMaterial::revertToStart() {
    trialFailed = false;
    commitFailed = false;
    return wrapped->revertToStart();
}

std::unique_ptr<UniaxialMaterial> MinMaxMaterial::getCopy() const {
    return std::make_unique<MinMaxMaterial>(*this);
}

void MinMaxMaterial::Print(VLM_Stream& stream, int) {
    stream << "MinMaxMaterial tag: " << getTag() << "\n";
    stream << "\tMaterial: " << wrapped->getTag() << "\n";
    stream << "\tMin strain: " << minStrain << "\n";
    stream << "\tMax strain: " << maxStrain << "\n";
}

int MinMaxMaterial::transfer(Transfer& io) {
    const int result = transferWith(io, minStrain, maxStrain, commitFailed);
    // The trial flag is not in the record, so the receiver takes it from the committed one.
    if (io.receiving())
        trialFailed = commitFailed;
    return result;
}

} // namespace velmora
