/*
 * Evolves a yield surface in two force directions, with a limit surface bounding its back force.
 * setTrialPlasticStrains feeds the plastic strain increments to four isotropic laws and passes a
 * residual, found from the drift of the back force from the limit surface, to two kinematic laws.
 * The stiffness queries then read those laws, choosing the isotropic ones by the signs stored in
 * that call, so they depend on it having run first. The three derived classes differ in the laws,
 * ratios and residual rule they hand to the shared base.
 */
#include "material/yieldsurface/BkStressLimSurface2D.h"

#include "core/Error.h"

#include <cmath>

namespace velmora {

BkStressLimSurface2D::BkStressLimSurface2D(int tag, int classTag, double minIsoFactor,
                                           double isoRatio, double kinRatio,
                                           const YieldSurface_BC& limSurface, const Laws& laws,
                                           const Residual& residual, double dir)
    : YS_Evolution2D(tag, classTag, minIsoFactor, isoRatio, kinRatio), kinX(laws.kinX.getCopy()),
      kinY(laws.kinY.getCopy()), isoXPos(laws.isoXPos.getCopy()), isoXNeg(laws.isoXNeg.getCopy()),
      isoYPos(laws.isoYPos.getCopy()), isoYNeg(laws.isoYNeg.getCopy()),
      limitSurface(limSurface.getCopy()), resAlgo(residual.resAlgo), resFactor(residual.resFactor),
      appFactor(residual.appFactor), direction_orig(dir) {
    if (dir < -1) {
        report("WARNING: BkStressLimSurface2D() - Dir should be between -1 and +1\n",
               "Set to variable \n");
        direction_orig = variableDirection;
    }
    // A direction_orig above 1 marks a variable direction, which starts at 0 and is updated with
    // the plastic strains. A given 0.5 is used as it stands.
    trial.direction = direction_orig > 1 ? 0 : dir;
    committed.direction = trial.direction;
    limitSurface->setTransformation(0, 1, 1, 1);
    // These pointers do not own the laws; they stay valid only while the members that hold the
    // laws are not replaced.
    drivenLaws = {kinX.get(),    kinY.get(),    isoXPos.get(),
                  isoXNeg.get(), isoYPos.get(), isoYNeg.get()};
}

void BkStressLimSurface2D::Print(VLM_Stream& stream, int) {
    stream << printedName() << " \n";
    printHardening(stream);
}

int BkStressLimSurface2D::displaySelf(Renderer& viewer, int, float fact) {
    limitSurface->displaySelf(viewer, YieldSurface_BC::DisplaySurfaceOnly, fact);
    return 0;
}

// Only the kinematic laws receive the residual; the isotropic ones are left as they are.
void BkStressLimSurface2D::setResidual(double res) {
    kinX->setResidual(res);
    kinY->setResidual(res);
}

// Any dir other than 0 selects y, so the public queries check the range before they call this.
PlasticHardeningMaterial& BkStressLimSurface2D::isoLaw(int dir) const {
    if (dir == 0)
        return trial.posX ? *isoXPos : *isoXNeg;
    return trial.posY ? *isoYPos : *isoYNeg;
}

double BkStressLimSurface2D::getIsoPlasticStiffness(int dir) {
    if (dir != 0 && dir != 1) {
        report("BkStressLimSurface2D::getIsoPlasticStiffness(double dir) - incorrect "
               "dir/condition \n");
        return 0;
    }
    return isoLaw(dir).getTrialPlasticStiffness();
}

double BkStressLimSurface2D::getKinPlasticStiffness(int dir) {
    if (dir != 0 && dir != 1) {
        report("BkStressLimSurface2D::getKinPlasticStiffness(double dir) - incorrect dir\n");
        return 0;
    }
    return (dir == 0 ? *kinX : *kinY).getTrialPlasticStiffness();
}

ForcePoint BkStressLimSurface2D::getEquiPlasticStiffness() {
    ForcePoint kp;
    for (int d = 0; d < 2; ++d) {
        // A direction whose isotropic factor has come down to the minimum adds no stiffness, and
        // its component keeps its starting value.
        if (minIsotropicFactor >= trial.isotropicFactor[d])
            continue;
        // The stiffnesses are weighted by their ratios: 100 isotropic and 300 kinematic at 0.5
        // each give 200.
        kp[d] = isoLaw(d).getTrialPlasticStiffness() * isotropicRatio +
                getKinPlasticStiffness(d) * kinematicRatio;
    }
    return kp;
}

double BkStressLimSurface2D::getTrialPlasticStrains(int dof) {
    if (dof != 0 && dof != 1) {
        report("BkStressLimSurface2D::getTrialPlasticStrains(double dir) - incorrect "
               "dir||condition \n");
        return 0;
    }
    return isoLaw(dof).getTrialValue();
}

double BkStressLimSurface2D::getCommitPlasticStrains(int dof) {
    report("WARNING: BkStressLimSurface2D::getCommitPlasticStrains(.) ", " not yet implemented",
           "\n");
    return getTrialPlasticStrains(dof);
}

double BkStressLimSurface2D::residualAt(double d, bool same, double by) {
    const auto inside = [&] {
        // With a drift of -0.3, flow in the same sense has 0.3 left to the limit. In the opposite
        // sense, with a drift of -1 at (0, by), the distance is taken across the surface: 2 - 0.3
        // = 1.7.
        return same ? std::fabs(d) : 2 * std::fabs(limitSurface->getDrift(0, by)) - std::fabs(d);
    };
    switch (resAlgo) {
    // A drift of 0.1 gives 0 in the same sense and 1.6 in the opposite one.
    case 1: return d >= 0 ? (same ? 0 : d + 1.5) : inside();
    case 2: return d >= 0 ? 0 : inside();
    case 3: break;
    // Differs from rule 3 only for a drift of zero or more with opposite flow, where the distance
    // is returned instead of zero.
    case 4: return d < 0 || !same ? std::fabs(d) : 0;
    default:
        report("WARNING - Unknown residual algo\n");
        Print(theErrorStream, 0);
        // An unknown rule is reported and then treated like rule 3.
        break;
    }
    return d >= 0 ? 0 : std::fabs(d);
}

void BkStressLimSurface2D::setTrialPlasticStrains(double lambda, ForcePoint, ForcePoint g) {
    const double ex = lambda * g.x, ey = lambda * g.y;
    // The signs select the active law, and the paired laws get opposite increments. For ex =
    // -0.002, isoXNeg receives 0.002 and is the one that isoLaw returns for x.
    trial.posX = ex > 0;
    trial.posY = ey > 0;
    isoXPos->setTrialIncrValue(ex);
    isoXNeg->setTrialIncrValue(-ex);
    isoYPos->setTrialIncrValue(ey);
    isoYNeg->setTrialIncrValue(-ey);

    // The committed back force, in the bounding surface's reference frame.
    const ForcePoint b = limitSurface->evolution().toReferenceCoord(
        {committed.translate[0], committed.translate[1]});
    // The drift comes from the committed back force, so it does not shift between trials of one
    // step.
    const double d = limitSurface->getDrift(b);
    if (direction_orig > 1)
        trial.direction = std::fabs(b.y);
    // Comes after the variable case because it overrides both that value and a fixed direction.
    if (std::fabs(b.y) >= 0.8)
        trial.direction = 1;

    // The sense of flow is judged on x alone; the y components play no part.
    const bool same = signOf(g.x) == signOf(committed.translate[0]);
    const double r = residualAt(d, same, b.y);
    double s = 1;
    // The scale departs from 1 only at a drift of zero or more, and rule 1 never changes it.
    if (d >= 0 && resAlgo > 1)
        s = same ? resFactor : appFactor;
    kinX->setTrialValue(r, s);
    kinY->setTrialValue(r, s);
}

// Purely kinematic, with ratios 0 and 1. Null laws fill the four isotropic places, so isoLaw still
// has an object to return.
Kinematic2D02::Kinematic2D02(int tag, double minIsoFactor, const YieldSurface_BC& limSurface,
                             const PlasticHardeningMaterial& kinX,
                             const PlasticHardeningMaterial& kinY, const Residual& residual,
                             double dir)
    : BkStressLimSurface2D(tag, -1, minIsoFactor, 0, 1, limSurface,
                           {kinX, kinY, sharedNullPlasticMaterial(), sharedNullPlasticMaterial(),
                            sharedNullPlasticMaterial(), sharedNullPlasticMaterial()},
                           residual, dir) {}

// The copy goes through the constructor, which copies the laws again and points drivenLaws at the
// new ones. The trial and committed states of this object are not passed on.
std::unique_ptr<YS_Evolution> Kinematic2D02::getCopy() const {
    return std::make_unique<Kinematic2D02>(getTag(), minIsotropicFactor, *limitSurface, *kinX,
                                           *kinY, residualRule(), direction_orig);
}

// The ratios are fixed at one half each, and one law per axis serves both signs. Both residual
// factors are 0, so rules above 1 scale the kinematic residual to zero once the drift is no longer
// negative.
PeakOriented2D02::PeakOriented2D02(int tag, double minIsoFactor, const YieldSurface_BC& limSurface,
                                   const PlasticHardeningMaterial& kinX,
                                   const PlasticHardeningMaterial& kinY,
                                   const PlasticHardeningMaterial& isoX,
                                   const PlasticHardeningMaterial& isoY, int resAlgo)
    : BkStressLimSurface2D(tag, -1, minIsoFactor, 0.5, 0.5, limSurface,
                           {kinX, kinY, isoX, isoX, isoY, isoY}, {resAlgo, 0, 0}, 0) {}

std::unique_ptr<YS_Evolution> PeakOriented2D02::getCopy() const {
    // The positive laws are enough here, as the negative ones were made from the same arguments.
    return std::make_unique<PeakOriented2D02>(getTag(), minIsotropicFactor, *limitSurface, *kinX,
                                              *kinY, *isoXPos, *isoYPos, resAlgo);
}

CombinedIsoKin2D02::CombinedIsoKin2D02(int tag, double minIsoFactor, double isoRatio,
                                       double kinRatio, const YieldSurface_BC& limSurface,
                                       const Laws& laws, bool deformable, const Residual& residual,
                                       double dir)
    : BkStressLimSurface2D(tag, -1, minIsoFactor, isoRatio, kinRatio, limSurface, laws, residual,
                           dir) {
    this->deformable = deformable;
}

std::unique_ptr<YS_Evolution> CombinedIsoKin2D02::getCopy() const {
    // Passes the original ratios rather than the current ones, so the copy starts from the split
    // that was first given.
    return std::make_unique<CombinedIsoKin2D02>(getTag(), minIsotropicFactor, isotropicRatio_orig,
                                                kinematicRatio_orig, *limitSurface, laws(),
                                                deformable, residualRule(), direction_orig);
}

} // namespace velmora
