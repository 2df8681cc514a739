/*
 * Shifts the strains a caller sets by an initial strain, which a Newton search finds when the
 * object is built and again on a return to the start. Full strains are shifted on their way to the
 * wrapped material, while increments go through as they are, since they count from a committed
 * strain that already holds the shift. The wrapped material answers for stress and tangent; this
 * class keeps its own trial and committed strains, shift included, for the sensitivity calls. The
 * sensitivity member's followers get the same strains, commits and reverts to the last commit,
 * each time ahead of the wrapped material.
 */
#include "material/nd/adapter/InitStressNDMaterial.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/channel/Transfer.h"
#include "core/numeric/EigenViews.h"
#include "core/numeric/WorkArea.h"
#include "core/stream/VLM_Stream.h"
#include "domain/parameter/HistoryOmissions.h"

#include <Eigen/LU>

namespace velmora {

namespace {

constexpr int solidOrder = 6;
constexpr int maxPasses = 101;
// This floor decides when the wanted stress is small: a norm of 5 would give 5e-13 by the relative
// rule, so 1e-12 holds, while a norm of 100 gives 1e-11. The two rules meet at a norm of 10.
constexpr double absoluteTolerance = 1e-12;
/// A residual at this fraction of the wanted stress is round-off.
constexpr double roundOff = 1e-13;

// A wrapper is three-dimensional, so none is inside another of its class.
WorkArea<Vector> shiftedStrain;

Vector asVector(const SolidComponents& components) {
    Vector result(solidOrder);
    for (int i = 0; i < solidOrder; ++i)
        result(i) = components[i];
    return result;
}

} // namespace

// Takes two three-dimensional copies, one to carry the state and one for the sensitivity member.
// The target stress has to be in place before the body runs, because the search reads it.
InitStressNDMaterial::InitStressNDMaterial(int tag, const NDMaterial& material,
                                           const SolidComponents& sigInit)
    : NDMaterial(tag, classTag), wrappedMaterial(material.getCopy("ThreeDimensional")),
      sigInit(sigInit), sensitivity(material.getCopy("ThreeDimensional")) {
    if (!wrappedMaterial || wrappedMaterial->getOrder() != solidOrder)
        fatalError(
            "InitStressNDMaterial::InitStressNDMaterial -- failed to get copy of material\n");
    findInitialStrain();
}

// Each pass solves tangent times correction = residual and adds the correction to the strain. The
// sum starts from zero, so the wrapped material must be at its start on entry. A linear material
// gets there in the first pass, up to round-off.
int InitStressNDMaterial::findInitialStrain() {
    using Vector6 = FixedVector<solidOrder>;
    const Vector6 wanted = view<solidOrder>(sigInit);
    const double tolerance = std::max(absoluteTolerance, roundOff * wanted.norm());
    // At zero strain the stress is taken as zero, so the first residual is the whole wanted
    // stress.
    Vector6 residual = wanted;
    Vector strain(solidOrder);
    double misfit = 0;
    for (int pass = 1; pass <= maxPasses; ++pass) {
        const auto tangent = view<solidOrder, solidOrder>(wrappedMaterial->getTangent());
        // The tangent is that of the strain tried in the previous pass, so it has to be used
        // before the next strain is set.
        view<solidOrder>(strain) += tangent.fullPivLu().solve(residual);
        wrappedMaterial->setTrialStrain(strain);
        const Vector6 stress = view<solidOrder>(wrappedMaterial->getStress());
        residual = wanted - stress;
        misfit = residual.norm();
        if (misfit <= tolerance)
            break;
    }
    // The last strain tried is kept even when the passes run out; the warning below is then the
    // only sign, as the return value is just that of the commit.
    view<solidOrder>(initStrain) = view<solidOrder>(strain);
    if (misfit > tolerance)
        report("WARNING: InitStressNDMaterial - could not find initStrain to within tol for "
               "material: ",
               getTag(), " wanted sigInit: ", asVector(sigInit),
               " using tStress: ", wrappedMaterial->getStress(), "\n");
    sensitivity.returnToStart();
    // Zero strain from the caller now corresponds to `initStrain` here, so both records start from
    // it and not from zero.
    trialStrain = committedStrain = initStrain;
    return wrappedMaterial->commitState();
}

// Entries past the end of a shorter strain count as zero, leaving just the shift there. The result
// lies in the shared work area, so it must be used before the next call overwrites it.
const Vector& InitStressNDMaterial::shifted(const Vector& strain) const {
    Vector& result = shiftedStrain.get(solidOrder);
    for (int i = 0; i < solidOrder; ++i)
        result(i) = (i < strain.Size() ? strain(i) : 0) + initStrain[i];
    return result;
}

// A strain of the wrong size is refused before anything changes. Otherwise the shifted strain is
// recorded and given to the followers and the wrapped material, whose result alone is returned.
int InitStressNDMaterial::setTrialStrain(const Vector& strain) {
    if (strain.Size() != solidOrder)
        return -1;
    const Vector& total = shifted(strain);
    view<solidOrder>(trialStrain) = view<solidOrder>(total);
    sensitivity.forEachFollower(
        [&](NDMaterial& follower) { return follower.setTrialStrain(total); });
    return wrappedMaterial->setTrialStrain(total);
}

// The rate goes through unshifted, because a constant initial strain adds nothing to it.
int InitStressNDMaterial::setTrialStrain(const Vector& strain, const Vector& strainRate) {
    if (strain.Size() != solidOrder)
        return -1;
    const Vector& total = shifted(strain);
    view<solidOrder>(trialStrain) = view<solidOrder>(total);
    sensitivity.forEachFollower(
        [&](NDMaterial& follower) { return follower.setTrialStrain(total, strainRate); });
    return wrappedMaterial->setTrialStrain(total, strainRate);
}

// Counts from the committed strain, so a second increment in the same step replaces the first:
// from 0.002 committed, increments of 0.001 and then 0.0015 leave 0.0035, not 0.0045. The shift is
// already in the committed strain and must not be added again.
void InitStressNDMaterial::incrementStrain(const Vector& increment) {
    trialStrain = committedStrain;
    for (int i = 0; i < solidOrder && i < increment.Size(); ++i)
        trialStrain[i] += increment(i);
}

int InitStressNDMaterial::setTrialStrainIncr(const Vector& increment) {
    incrementStrain(increment);
    sensitivity.forEachFollower(
        [&](NDMaterial& follower) { return follower.setTrialStrainIncr(increment); });
    return wrappedMaterial->setTrialStrainIncr(increment);
}

int InitStressNDMaterial::setTrialStrainIncr(const Vector& increment, const Vector& strainRate) {
    incrementStrain(increment);
    sensitivity.forEachFollower(
        [&](NDMaterial& follower) { return follower.setTrialStrainIncr(increment, strainRate); });
    return wrappedMaterial->setTrialStrainIncr(increment, strainRate);
}

int InitStressNDMaterial::commitState() {
    committedStrain = trialStrain;
    // The strain is handed over as a callable, so its Vector is built only if `leaveStart` asks
    // for it. This comes before the followers commit.
    sensitivity.leaveStart([&]() -> Sensitivity::Step { return {asVector(trialStrain)}; });
    sensitivity.forEachFollower([](NDMaterial& follower) { return follower.commitState(); });
    return wrappedMaterial->commitState();
}

int InitStressNDMaterial::revertToLastCommit() {
    trialStrain = committedStrain;
    sensitivity.forEachFollower([](NDMaterial& follower) { return follower.revertToLastCommit(); });
    return wrappedMaterial->revertToLastCommit();
}

/// The initial stress stays: the strain that gives it is found again for the parameters of now.
int InitStressNDMaterial::revertToStart() {
    // The wrapped material goes back first, since the search below begins at zero strain and reads
    // its tangent at once.
    const int result = wrappedMaterial->revertToStart();
    return result + findInitialStrain();
}

int InitStressNDMaterial::setParameter(Words words, Parameter& parameter) {
    return Sensitivity::setParameter(*this, *wrappedMaterial, words, parameter);
}

int InitStressNDMaterial::updateParameter(int parameterID, Information& info) {
    return sensitivity.updateParameter(*this, *wrappedMaterial, parameterID, info);
}

int InitStressNDMaterial::activateParameter(int parameterID) {
    return sensitivity.activateParameter(*wrappedMaterial, parameterID);
}

const Vector& InitStressNDMaterial::getStressSensitivity(int gradIndex, bool conditional) {
    return sensitivity.stressSensitivity(*this, *wrappedMaterial, asVector(initStrain),
                                         asVector(trialStrain), gradIndex, conditional, true);
}

int InitStressNDMaterial::commitSensitivity(const Vector& strainGradient, int gradIndex,
                                            int numGradients) {
    return sensitivity.commit(*this, *wrappedMaterial, asVector(initStrain), asVector(trialStrain),
                              strainGradient, gradIndex, numGradients, true);
}

// The copy runs the search again on its own copy of the wrapped material, so its trial and
// committed strains begin at the initial strain and not at this object's current ones.
std::unique_ptr<NDMaterial> InitStressNDMaterial::getCopy() const {
    return std::make_unique<InitStressNDMaterial>(getTag(), *wrappedMaterial, sigInit);
}

std::unique_ptr<NDMaterial> InitStressNDMaterial::getCopy(std::string_view type) const {
    if (type == forms::threeDimensional.type)
        return getCopy();
    return NDMaterial::getCopy(type);
}

void InitStressNDMaterial::Print(VLM_Stream& stream, int) {
    stream << "InitStressNDMaterial tag: " << getTag() << "\n"
           << "\tMaterial: " << wrappedMaterial->getTag() << "\n"
           << "\tinitital strain: " << asVector(initStrain) << "\n";
}

int InitStressNDMaterial::transfer(Transfer& io) {
    const auto failed = [&](int code, const char* sent, const char* received) {
        return fail(code, "InitStressNDMaterial::",
                    io.pick("sendSelf() - failed to send the ", "recvSelf() - failed to get the "),
                    io.pick(sent, received), "\n");
    };

    // The followers of its gradients, copies of the wrapped material, are not in its record.
    if (io.receiving())
        HistoryOmissions::note(HistoryOmissions::Family::ND, typeid(*this), getClassTag(),
                               getClassType());
    MemberKey key = io.keyOf(wrappedMaterial);
    if (io.id(getDbTag(), tagField(), key) < 0)
        return failed(-1, "ID", "ID");
    // A default-built receiver has no wrapped material, so one must be made from the key before
    // its own record can be read below.
    if (!io.recreate(wrappedMaterial, key))
        return fail(-2,
                    "InitStressNDMaterial::recvSelf() - failed to create Material with classTag ",
                    key.classTag, "\n");

    // The strain that gives the initial stress, and that stress, follow an entry kept at 0.
    double unused = 0;
    if (io.vector(getDbTag(), unused, initStrain, sigInit) < 0)
        return failed(io.sending() ? -2 : -3, "Vector", "Vector");
    if (wrappedMaterial->transfer(io) < 0)
        return failed(io.sending() ? -3 : -4, "Material", "Material");
    return 0;
}

} // namespace velmora
