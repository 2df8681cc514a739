#pragma once

#include "material/yieldsurface/PlasticHardeningMaterial.h"
#include "material/yieldsurface/YieldSurface_BC.h"

namespace velmora {

/// A two-dimensional evolution model whose translation (the back force) is bounded by a second
/// yield surface. The kinematic laws are driven by a residual, a measure of how far the committed
/// back force lies from the bound, with a stiffness factor while it lies on or beyond it; the
/// isotropic laws accumulate plastic deformation per direction and sign.
///
/// A direction below -1 makes the direction of translation follow the back force's y.
class BkStressLimSurface2D : public YS_Evolution2D {
public:
    struct Laws {
        const PlasticHardeningMaterial& kinX;
        const PlasticHardeningMaterial& kinY;
        const PlasticHardeningMaterial& isoXPos;
        const PlasticHardeningMaterial& isoXNeg;
        const PlasticHardeningMaterial& isoYPos;
        const PlasticHardeningMaterial& isoYNeg;
    };
    /// How the residual is found, and the stiffness factors while the back force is outside.
    struct Residual {
        int resAlgo = 1;
        double resFactor = 0, appFactor = 0;
    };

    BkStressLimSurface2D(int tag, int classTag, double minIsoFactor, double isoRatio,
                         double kinRatio, const YieldSurface_BC& limSurface, const Laws& laws,
                         const Residual& residual, double dir);

    void Print(VLM_Stream& stream, int flag) override;
    int displaySelf(Renderer& viewer, int displayMode, float fact) override;

    void setTrialPlasticStrains(double magPlasticDefo, ForcePoint f, ForcePoint g) override;
    double getIsoPlasticStiffness(int dir) override;
    double getKinPlasticStiffness(int dir) override;
    ForcePoint getEquiPlasticStiffness() override;
    double getTrialPlasticStrains(int dof) override;
    double getCommitPlasticStrains(int dof) override;
    void setResidual(double res) override;
    ForcePoint getEvolDirection(ForcePoint f) override {
        return directionTowards(trial.direction, f);
    }

protected:
    /// The direction that marks the variable mode.
    static constexpr double variableDirection = 10;

    virtual const char* printedName() const { return "BkStressLimSurface2D"; }
    Laws laws() const { return {*kinX, *kinY, *isoXPos, *isoXNeg, *isoYPos, *isoYNeg}; }
    Residual residualRule() const { return {resAlgo, resFactor, appFactor}; }
    PlasticHardeningMaterial& isoLaw(int dir) const;
    double residualAt(double d, bool same, double by);

    std::unique_ptr<PlasticHardeningMaterial> kinX, kinY, isoXPos, isoXNeg, isoYPos, isoYNeg;
    std::unique_ptr<YieldSurface_BC> limitSurface;
    int resAlgo;
    double resFactor, appFactor;
    double direction_orig;
};

class Kinematic2D02 final : public BkStressLimSurface2D {
public:
    Kinematic2D02(int tag, double minIsoFactor, const YieldSurface_BC& limSurface,
                  const PlasticHardeningMaterial& kinX, const PlasticHardeningMaterial& kinY,
                  const Residual& residual, double dir);
    std::unique_ptr<YS_Evolution> getCopy() const override;

private:
    const char* printedName() const override { return "Kinematic2D02"; }
};

class PeakOriented2D02 final : public BkStressLimSurface2D {
public:
    PeakOriented2D02(int tag, double minIsoFactor, const YieldSurface_BC& limSurface,
                     const PlasticHardeningMaterial& kinX, const PlasticHardeningMaterial& kinY,
                     const PlasticHardeningMaterial& isoX, const PlasticHardeningMaterial& isoY,
                     int resAlgo);
    std::unique_ptr<YS_Evolution> getCopy() const override;

private:
    const char* printedName() const override { return "PeakOriented2D02"; }
};

class CombinedIsoKin2D02 final : public BkStressLimSurface2D {
public:
    CombinedIsoKin2D02(int tag, double minIsoFactor, double isoRatio, double kinRatio,
                       const YieldSurface_BC& limSurface, const Laws& laws, bool deformable,
                       const Residual& residual, double dir);
    std::unique_ptr<YS_Evolution> getCopy() const override;

private:
    const char* printedName() const override { return "CombinedIsoKin2D02"; }
};

} // namespace velmora
