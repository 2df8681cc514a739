/*
 * Splits a trial plastic deformation into x and y parts, feeds them to a pair of hardening laws
 * per direction, and answers stiffness and strain queries from the law of the side last moved to.
 * setTrialPlasticStrains records that side in the trial state, so it has to come before the
 * queries. The derived classes differ in the ratios, laws and direction they hand to the shared
 * constructor, and copy themselves by calling their own constructor again.
 */
#include "material/yieldsurface/PlasticHardening2D.h"

#include "core/Error.h"

namespace velmora {

// Each law is copied, so a law passed for both signs still becomes two objects that accumulate
// separately, and the caller's law is not touched. An unusable direction is reported and replaced,
// so 1.5 becomes 0, and construction goes on.
PlasticHardening2D::PlasticHardening2D(int tag, int classTag, double minIsoFactor, double isoRatio,
                                       double kinRatio, const Laws& laws, double dir)
    : YS_Evolution2D(tag, classTag, minIsoFactor, isoRatio, kinRatio), kpxPos(laws.xPos.getCopy()),
      kpyPos(laws.yPos.getCopy()), kpxNeg(laws.xNeg.getCopy()), kpyNeg(laws.yNeg.getCopy()),
      direction(dir) {
    if (dir < -1 || dir > 1) {
        report("WARNING: PlasticHardening2D() - Dir should be between -1 and +1\n", "Set to 0 \n");
        direction = 0;
    }
    // These pointers do not own the laws. Code that replaces one of the four laws must refresh
    // this list as well.
    drivenLaws = {kpxPos.get(), kpxNeg.get(), kpyPos.get(), kpyNeg.get()};
}

void PlasticHardening2D::Print(VLM_Stream& stream, int) {
    stream << printedName() << " \n";
    printHardening(stream);
}

void PlasticHardening2D::setTrialPlasticStrains(double lambda, ForcePoint, ForcePoint g) {
    const double ex = lambda * g.x, ey = lambda * g.y;
    // A zero component counts as the positive side.
    trial.posX = ex >= 0;
    trial.posY = ey >= 0;
    // Both laws of a pair receive the step with opposite signs. With lambda 0.01 and g.x = -2, ex
    // is -0.02: the negative law gains 0.02 and becomes current, while a positive law committed at
    // 0.05 drops to 0.03.
    kpxPos->setTrialIncrValue(ex);
    kpxNeg->setTrialIncrValue(-ex);
    kpyPos->setTrialIncrValue(ey);
    kpyNeg->setTrialIncrValue(-ey);
}

// Treats every dir other than 0 as y, so callers check the range first.
PlasticHardeningMaterial& PlasticHardening2D::currentLaw(int dir) const {
    if (dir == 0)
        return trial.posX ? *kpxPos : *kpxNeg;
    return trial.posY ? *kpyPos : *kpyNeg;
}

double PlasticHardening2D::getIsoPlasticStiffness(int dir) {
    if (dir != 0 && dir != 1) {
        report("WARNING: PlasticHardening2D::getPlasticStiffness(int dir) - incorrect dir\n");
        return 0;
    }
    return currentLaw(dir).getTrialPlasticStiffness();
}

ForcePoint PlasticHardening2D::getEquiPlasticStiffness() {
    // A frozen surface answers with a default point without asking the laws;
    // getIsoPlasticStiffness has no such test.
    if (trial.frozen)
        return {};
    return {currentLaw(0).getTrialPlasticStiffness(), currentLaw(1).getTrialPlasticStiffness()};
}

double PlasticHardening2D::getTrialPlasticStrains(int dof) {
    if (dof != 0 && dof != 1) {
        report("PlasticHardening2D::getTrialPlasticStrains(double dir) - incorrect "
               "dir||condition \n");
        return 0;
    }
    // This is the amount gathered by the current side's law, so the sign of the deformation has to
    // be taken from the trial state.
    return currentLaw(dof).getTrialValue();
}

double PlasticHardening2D::getCommitPlasticStrains(int dof) {
    report("PlasticHardening2D::getCommitPlasticStrains(double dir) - not yet implemented \n");
    return getTrialPlasticStrains(dof);
}

// Converts the variant to the base pointer; a null copy is reported and passed on to the caller.
// The template is defined in this source file, so using it from another one would need the
// definition in the header.
template <class Variant>
std::unique_ptr<YS_Evolution> PlasticHardening2D::copyOrReport(std::unique_ptr<Variant> copy,
                                                               const char* failure) const {
    if (!copy)
        report(failure);
    return copy;
}

Kinematic2D01::Kinematic2D01(int tag, double minIsoFactor, const PlasticHardeningMaterial& kpx,
                             const PlasticHardeningMaterial& kpy, double dir)
    : PlasticHardening2D(tag, -1, minIsoFactor, 0, 1, {kpx, kpx, kpy, kpy}, dir) {}

// One law per direction is enough, because the constructor duplicates it for both signs.
std::unique_ptr<YS_Evolution> Kinematic2D01::getCopy() const {
    return copyOrReport(
        std::make_unique<Kinematic2D01>(getTag(), minIsotropicFactor, *kpxPos, *kpyPos, direction),
        "WARNING - Kinematic2D01, unable to get copy\n");
}

Isotropic2D01::Isotropic2D01(int tag, double minIsoFactor, const PlasticHardeningMaterial& kpx,
                             const PlasticHardeningMaterial& kpy)
    : PlasticHardening2D(tag, 1, minIsoFactor, 1, 0, {kpx, kpx, kpy, kpy}, 0) {}

std::unique_ptr<YS_Evolution> Isotropic2D01::getCopy() const {
    return copyOrReport(
        std::make_unique<Isotropic2D01>(getTag(), minIsotropicFactor, *kpxPos, *kpyPos),
        "WARNING - Isotropic2D01, unable to get copy\n");
}

PeakOriented2D01::PeakOriented2D01(int tag, double minIsoFactor,
                                   const PlasticHardeningMaterial& kpx,
                                   const PlasticHardeningMaterial& kpy)
    : PlasticHardening2D(tag, -1, minIsoFactor, 0.5, 0.5, {kpx, kpx, kpy, kpy}, 0) {}

std::unique_ptr<YS_Evolution> PeakOriented2D01::getCopy() const {
    return copyOrReport(
        std::make_unique<PeakOriented2D01>(getTag(), minIsotropicFactor, *kpxPos, *kpyPos),
        "WARNING - PeakOriented2D, unable to get copy\n");
}

CombinedIsoKin2D01::CombinedIsoKin2D01(int tag, const Ratios& ratios, double minIsoFactor,
                                       const Laws& laws, bool deformable, double dir)
    : PlasticHardening2D(tag, -1, minIsoFactor, ratios.isoRatio, ratios.kinRatio, laws, dir) {
    // These members belong to a base class whose constructor does not receive them, so they are
    // assigned in the body.
    isotropicRatio_shrink = ratios.shrinkIsoRatio;
    kinematicRatio_shrink = ratios.shrinkKinRatio;
    this->deformable = deformable;
}

std::unique_ptr<YS_Evolution> CombinedIsoKin2D01::getCopy() const {
    // The values follow the declaration order of Ratios; swapping two would compile without
    // complaint.
    const Ratios ratios{isotropicRatio, kinematicRatio, isotropicRatio_shrink,
                        kinematicRatio_shrink};
    // All four laws go along because the signs may differ. laws() holds references only, which is
    // enough as the new object copies them during construction.
    return copyOrReport(std::make_unique<CombinedIsoKin2D01>(getTag(), ratios, minIsotropicFactor,
                                                             laws(), deformable, direction),
                        "WARNING - CombinedIsoKin2D01, unable to get copy\n");
}

} // namespace velmora
