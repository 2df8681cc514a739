/*
 * Holds the translation and isotropic factors that place a yield surface in force space, and
 * advances them by one plastic step at a time. State comes in two copies: a step changes the trial
 * one, a commit copies it to the committed one, and a revert copies it back. The coordinate maps
 * read the trial copy, so a surface sees its new place once `evolveSurface` has returned. While it
 * runs, that method asks the surface for drifts and for a translation, at points mapped with the
 * state from before the step.
 */
#include "material/yieldsurface/YS_Evolution.h"

#include "core/Error.h"
#include "core/Vector.h"
#include "material/yieldsurface/PlasticHardeningMaterial.h"
#include "material/yieldsurface/YieldSurface_BC.h"

#include <cmath>

namespace velmora {

double ForcePoint::length() const {
    return std::hypot(x, y);
}

YS_Evolution::YS_Evolution(int tag, int classTag, double isoRatio, double kinRatio, int dimension,
                           double shrinkIsoRatio, double shrinkKinRatio)
    : TaggedObject(tag), MovableObject(classTag), isotropicRatio_orig(isoRatio),
      isotropicRatio(isoRatio), isotropicRatio_shrink(shrinkIsoRatio),
      kinematicRatio_orig(kinRatio), kinematicRatio(kinRatio),
      kinematicRatio_shrink(shrinkKinRatio), dimension(dimension) {}

void YS_Evolution::Print(VLM_Stream&, int) {
    report(" YS_Evolution - tag = ", getTag(), "\n");
}

void YS_Evolution::printHardening(VLM_Stream& stream) const {
    stream << "iso_Ratio = " << isotropicRatio << "\n"
           << "isotropicFactor_hist = ";
    for (int i = 0; i < dimension; ++i)
        stream << " " << committed.isotropicFactor[i];
    stream << "\n"
           << "translateX       = " << trial.translate[0]
           << ",\ttranslateY = " << trial.translate[1] << "\n"
           << "\n";
}

int YS_Evolution::update(int) {
    return 0;
}

int YS_Evolution::commitState() {
    committed = trial;
    return 0;
}

int YS_Evolution::revertToLastCommit() {
    trial = committed;
    return 0;
}

ForcePoint YS_Evolution::toReferenceCoord(ForcePoint local) const {
    return {(local.x - trial.translate[0]) / trial.isotropicFactor[0],
            (local.y - trial.translate[1]) / trial.isotropicFactor[1]};
}

// Inverse of `toReferenceCoord`: with factor 2 and translation 1, local 5 maps to reference 2, and
// 2 * 2 + 1 gives 5 again.
ForcePoint YS_Evolution::toLocalCoord(ForcePoint reference) const {
    return {trial.isotropicFactor[0] * reference.x + trial.translate[0],
            trial.isotropicFactor[1] * reference.y + trial.translate[1]};
}

// Entries past the third stay as they are, and a shorter vector is mapped as far as it goes.
void YS_Evolution::toReferenceCoord(Vector& v) const {
    for (int i = 0; i < std::min(v.Size(), maxDimension); ++i)
        v(i) = (v(i) - trial.translate[i]) / trial.isotropicFactor[i];
}

void YS_Evolution::toLocalCoord(Vector& v) const {
    for (int i = 0; i < std::min(v.Size(), maxDimension); ++i)
        v(i) = trial.isotropicFactor[i] * v(i) + trial.translate[i];
}

// Stored in trial and committed state alike, so that a revert before the first commit keeps it. A
// vector that is too long only draws the warning; its entries up to `maxDimension` are still
// taken.
void YS_Evolution::setInitTranslation(const Vector& t) {
    if (t.Size() > dimension)
        report("WARNING -  newTranslate", t, " outside the dimensions\n");
    for (int i = 0; i < std::min(t.Size(), maxDimension); ++i)
        translate_init[i] = trial.translate[i] = committed.translate[i] = t(i);
}

YS_Evolution2D::YS_Evolution2D(int tag, int classTag, double minIsoFactor, double isoRatio,
                               double kinRatio)
    : YS_Evolution(tag, classTag, isoRatio, kinRatio, 2, 0.5, 0.5),
      minIsotropicFactor(minIsoFactor) {}

int YS_Evolution2D::update(int) {
    return revertToLastCommit();
}

int YS_Evolution2D::commitState() {
    // Freezing ends with the trial: cleared before the copy, the flag is not brought back by a
    // later revert.
    trial.frozen = false;
    committed = trial;
    int result = 0;
    for (auto* law : drivenLaws)
        result += law->commitState();
    return result;
}

int YS_Evolution2D::revertToLastCommit() {
    trial = committed;
    for (auto* law : drivenLaws)
        law->revertToLastCommit();
    return 0;
}

// `translationTo` moves along its point less its direction point. For f = (0.3, 0.8), direction 1
// gives (0, 0.8) and so a shift along x, while direction 0 gives the origin and so a radial shift.
ForcePoint YS_Evolution2D::directionTowards(double direction, ForcePoint f) const {
    if (direction >= 0)
        return {0, direction * f.y};
    return {0, direction * translate_init[1]};
}

int YS_Evolution2D::evolveSurface(YieldSurface_BC& ys, double magPlasticDefo, ForcePoint G,
                                  ForcePoint F_Surface, int flag) {
    const double lambda = magPlasticDefo;
    const ForcePoint f = F_Surface, g = G;
    // Runs before the frozen test, so the subclass is told of frozen steps too, and before the
    // stiffnesses are read below.
    setTrialPlasticStrains(lambda, f, g);
    if (trial.frozen)
        return 0;

    ForcePoint kin, iso;
    for (int d = 0; d < 2; ++d) {
        // The cap makes the step non-dimensional, as `f` is. Stiffness 50, gradient 1 and cap 100
        // give 0.5; lambda 0.02 and ratio 0.5 then make a step of 0.005.
        kin[d] = getKinPlasticStiffness(d) * g[d] / ys.getCap(d);
        iso[d] = getIsoPlasticStiffness(d) * g[d] / ys.getCap(d);
    }
    ForcePoint dk = kin * (lambda * kinematicRatio);
    ForcePoint di = iso * (lambda * isotropicRatio);

    ForcePoint pNew = toReferenceCoord(f + di + dk);
    const bool outside = ys.getDrift(pNew) >= 0;
    const bool isoOutside = ys.getDrift(toReferenceCoord(f + di)) >= 0;
    if (!outside) {
        // The combined step ended inside, so the surface is shrinking. If that would also carry
        // the point across the y axis, the surface is left alone and stays frozen for the trial.
        if (signOf(f.x) != signOf(pNew.x)) {
            report("Condition happened..\n");
            ys.Print(theErrorStream, 0);
            trial.frozen = true;
            return 0;
        }
        // The shrink ratios replace the normal ones only as a pair, so a model with either ratio
        // already at its shrink value keeps its first step.
        if (kinematicRatio != kinematicRatio_shrink && isotropicRatio != isotropicRatio_shrink) {
            dk = kin * (lambda * kinematicRatio_shrink);
            di = iso * (lambda * isotropicRatio_shrink);
            pNew = toReferenceCoord(f + di + dk);
            if (ys.getDrift(pNew) > 0)
                report("oops: YS_Evolution2D::evolveSurface() - softens->hardens\n");
        }
    }

    const double sx = getIsoPlasticStiffness(0) < 0 ? -1 : 1;
    const double sy = getIsoPlasticStiffness(1) < 0 ? -1 : 1;
    const auto& base = flag == 1 ? trial.isotropicFactor : committed.isotropicFactor;
    const std::array<double, 2> baseFactor{base[0], base[1]};

    ForcePoint delta;
    if (deformable) {
        // Each direction changes by its own amount; the sign comes from the stiffness, not from
        // the gradient.
        delta = {std::fabs(di.x) * sx, std::fabs(di.y) * sy};
    } else {
        // Both factors change equally, which keeps the shape. A step of (0.03, 0.04) gives 0.05,
        // added if the isotropic step alone reaches the surface and subtracted if not.
        double r = std::hypot(di.x, di.y);
        if (!isoOutside)
            r = -r;
        delta = {r, r};
    }
    for (int d = 0; d < 2; ++d) {
        // With a minimum of 0.1, a factor of 0.12 and a change of -0.03 stop here. A deformable
        // surface stops only this direction; any other returns with factors and translation
        // untouched.
        if (trial.isotropicFactor[d] + delta[d] <= minIsotropicFactor) {
            delta[d] = 0;
            dk[d] = 0;
            trial.frozen = true;
            if (!deformable)
                return 0;
        }
    }

    const ForcePoint t = toReferenceCoord(f + dk);
    const ForcePoint T = ys.translationTo(t, getEvolDirection(t));
    for (int d = 0; d < 2; ++d) {
        const double from = flag == 1 ? trial.translate[d] : committed.translate[d];
        // `T` is in reference units of the old factors, so this must come before the factors
        // change. Factor 1.2, `T` 0.05 and an earlier translation of 0.1 give 0.16.
        trial.translate[d] = trial.isotropicFactor[d] * T[d] + from;
    }
    for (int d = 0; d < 2; ++d)
        trial.isotropicFactor[d] = baseFactor[d] + delta[d];
    return 0;
}

NullEvolution::NullEvolution(int tag, int dimension,
                             const std::array<double, maxDimension>& factors)
    : YS_Evolution(tag, -1, 0, 0, dimension, 0, 0) {
    trial.isotropicFactor = committed.isotropicFactor = factors;
}

NullEvolution::NullEvolution(int tag, double isoX) : NullEvolution(tag, 1, {isoX, 1, 1}) {}

NullEvolution::NullEvolution(int tag, double isoX, double isoY)
    : NullEvolution(tag, 2, {isoX, isoY, 1}) {}

NullEvolution::NullEvolution(int tag, double isoX, double isoY, double isoZ)
    : NullEvolution(tag, 3, {isoX, isoY, isoZ}) {}

std::unique_ptr<YS_Evolution> NullEvolution::getCopy() const {
    return std::unique_ptr<YS_Evolution>(
        new NullEvolution(getTag(), dimension, trial.isotropicFactor));
}

const NullEvolution& sharedNullEvolution() {
    static const NullEvolution shared(0, 1e20, 1e20);
    return shared;
}

} // namespace velmora
