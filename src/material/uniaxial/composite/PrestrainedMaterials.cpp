/*
 * Shifts every strain by an initial strain before the wrapped material sees it, and commits that
 * initial strain as the start of the wrapped material's history. The same shifted strains, commits
 * and reverts go to the sensitivity object's followers, to keep them in step. One derived type is
 * given the initial strain; the other searches for the strain that gives a wanted stress, and
 * searches again on each return to the start.
 */
#include "material/uniaxial/composite/PrestrainedMaterials.h"

#include "core/Error.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"
#include "domain/parameter/HistoryOmissions.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void PrestrainedMaterial::noteUnsavedGradients(const Transfer& io) const {
    if (io.receiving())
        HistoryOmissions::note(HistoryOmissions::Family::Uniaxial, typeid(*this), getClassTag(),
                               getClassType());
}

PrestrainedMaterial::PrestrainedMaterial(const PrestrainedMaterial& other)
    : ForwardingMaterial(other), initialStrain(other.initialStrain),
      sensitivity(other.sensitivity) {
    // Whatever state the copied material was in, the copy is committed at the initial strain and
    // not at the strain of `other`.
    commitInitialStrain();
}

// Drives the wrapped material to the initial strain and commits it there. The sensitivity object
// goes back to its start first, so that both begin the history together. The two result codes are
// added.
int PrestrainedMaterial::commitInitialStrain() {
    sensitivity.returnToStart();
    const int result = wrapped->setTrialStrain(initialStrain);
    return result + wrapped->commitState();
}

int PrestrainedMaterial::setTrialStrain(double strain, double strainRate) {
    // With an initial strain of 0.002, an imposed 0.001 drives the wrapped material to 0.003,
    // which is also what `getStrain` then reports.
    const double shifted = strain + initialStrain;
    sensitivity.forEachFollower(
        [&](UniaxialMaterial& follower) { return follower.setTrialStrain(shifted, strainRate); });
    return wrapped->setTrialStrain(shifted, strainRate);
}

int PrestrainedMaterial::commitState() {
    // Runs ahead of both commits, so the strain and rate it can ask for are those of the trial
    // about to be committed.
    sensitivity.leaveStart([&]() -> Sensitivity::Step {
        return {wrapped->getStrain(), wrapped->getStrainRate()};
    });
    sensitivity.forEachFollower([](UniaxialMaterial& follower) { return follower.commitState(); });
    return wrapped->commitState();
}

int PrestrainedMaterial::revertToLastCommit() {
    sensitivity.forEachFollower(
        [](UniaxialMaterial& follower) { return follower.revertToLastCommit(); });
    return wrapped->revertToLastCommit();
}

int PrestrainedMaterial::revertToStart() {
    // The wrapped material's start has no initial strain in it, so that strain has to be committed
    // again afterwards.
    const int result = wrapped->revertToStart();
    return result + commitInitialStrain();
}

int PrestrainedMaterial::setParameter(Words words, Parameter& parameter) {
    return Sensitivity::setParameter(*this, *wrapped, words, parameter);
}

int PrestrainedMaterial::updateParameter(int parameterID, Information& info) {
    return sensitivity.updateParameter(*this, *wrapped, parameterID, info);
}

int PrestrainedMaterial::activateParameter(int parameterID) {
    return sensitivity.activateParameter(*wrapped, parameterID);
}

// The strain passed on is the wrapped material's, which includes the shift. The last argument
// tells whether the initial strain itself changes with the parameters.
double PrestrainedMaterial::getStressSensitivity(int gradIndex, bool conditional) {
    return sensitivity.stressSensitivity(*this, *wrapped, initialStrain, wrapped->getStrain(),
                                         gradIndex, conditional, initialStrainMoves());
}

double PrestrainedMaterial::getInitialTangentSensitivity(int gradIndex) {
    return wrapped->getInitialTangentSensitivity(gradIndex);
}

int PrestrainedMaterial::commitSensitivity(double strainGradient, int gradIndex, int numGradients) {
    return sensitivity.commit(*this, *wrapped, initialStrain, wrapped->getStrain(), strainGradient,
                              gradIndex, numGradients, initialStrainMoves());
}

void PrestrainedMaterial::Print(VLM_Stream& stream, int) {
    stream << getClassType() << " tag: " << getTag() << "\n";
    stream << "\tMaterial: " << wrapped->getTag() << "\n";
    stream << "\tinitital strain: " << initialStrain << "\n";
}

InitStrainMaterial::InitStrainMaterial(int tag, const UniaxialMaterial& material, double eps0)
    : PrestrainedMaterial(tag, classTag, material) {
    // The base constructor leaves the initial strain at zero, so it is set here before it is
    // committed.
    initialStrain = eps0;
    commitInitialStrain();
}

std::unique_ptr<UniaxialMaterial> InitStrainMaterial::getCopy() const {
    return std::make_unique<InitStrainMaterial>(*this);
}

int InitStrainMaterial::transfer(Transfer& io) {
    noteUnsavedGradients(io);
    return transferWith(io, initialStrain);
}

InitStressMaterial::InitStressMaterial(int tag, const UniaxialMaterial& material, double sig0)
    : PrestrainedMaterial(tag, classTag, material), sig0(sig0) {
    // The search leaves the wrapped material at an uncommitted trial; the next call sets the
    // strain found and commits it.
    initialStrain = findInitialStrain();
    commitInitialStrain();
}

/// Newton iteration. A material that finds its own stress by iteration may never meet the tight
/// tolerance, so the loose one decides about failure.
double InitStressMaterial::findInitialStrain() {
    constexpr int maxPasses = 101;
    constexpr double tightTolerance = 1e-12;
    constexpr double looseTolerance = 1e-6;

    double strain = 0;
    wrapped->setTrialStrain(strain);
    double unbalance = sig0 - wrapped->getStress();
    // The scale is fixed before the first step. Including the starting unbalance gives a usable
    // scale when `sig0` is zero but the material starts with a stress. If both are zero, no pass
    // is made and the strain stays zero.
    const double scale = std::max(std::abs(sig0), std::abs(unbalance));
    for (int pass = 0; pass < maxPasses && std::abs(unbalance) > tightTolerance * scale; ++pass) {
        // For a linear material of stiffness 200000 and a `sig0` of 100, the first step is 100 /
        // 200000 = 0.0005 and the unbalance is then zero.
        const double step = unbalance / wrapped->getTangent();
        // A zero tangent gives an infinite step, which would spoil the strain; the test after the
        // loop then judges the last finite state.
        if (!std::isfinite(step))
            break;
        strain += step;
        wrapped->setTrialStrain(strain);
        unbalance = sig0 - wrapped->getStress();
    }
    // Written as a negated comparison so that a NaN unbalance counts as failure. An infinite scale
    // would accept any unbalance and is ruled out on its own.
    if (!(std::abs(unbalance) / looseTolerance <= scale) || std::isinf(scale))
        fatalError(
            "WARNING: InitStressMaterial - could not find initStrain to within tol for material: ",
            getTag(), " wanted sigInit: ", sig0, " using tStress: ", wrapped->getStress(), "\n");
    return strain;
}

/// The initial stress stays: the strain that gives it is found again for the parameters of now.
int InitStressMaterial::revertToStart() {
    // The search starts from zero strain and needs the wrapped material without its committed
    // history, so this comes first.
    const int result = wrapped->revertToStart();
    initialStrain = findInitialStrain();
    return result + commitInitialStrain();
}

std::unique_ptr<UniaxialMaterial> InitStressMaterial::getCopy() const {
    return std::make_unique<InitStressMaterial>(*this);
}

int InitStressMaterial::transfer(Transfer& io) {
    noteUnsavedGradients(io);
    // `sig0` travels too, since a later `revertToStart` searches for its strain again.
    return transferWith(io, initialStrain, sig0);
}

} // namespace velmora
