#pragma once

#include "material/yieldsurface/PlasticHardeningMaterial.h"
#include "material/yieldsurface/YS_Evolution.h"

namespace velmora {

/// A two-dimensional evolution model whose plastic stiffnesses come from four hardening laws, one
/// for each direction and sign of the plastic deformation; each law accumulates the deformation of
/// its own side. The same stiffness serves isotropic and kinematic hardening.
///
/// The surface translates towards the point (0, direction y) of a force (x, y): radially for 0,
/// at constant y for 1; a negative direction aims at a point set by the initial translation.
class PlasticHardening2D : public YS_Evolution2D {
public:
    /// The laws for positive and negative plastic deformation in x and in y.
    struct Laws {
        const PlasticHardeningMaterial& xPos;
        const PlasticHardeningMaterial& xNeg;
        const PlasticHardeningMaterial& yPos;
        const PlasticHardeningMaterial& yNeg;
    };

    PlasticHardening2D(int tag, int classTag, double minIsoFactor, double isoRatio, double kinRatio,
                       const Laws& laws, double dir);

    void Print(VLM_Stream& stream, int flag) override;

    void setTrialPlasticStrains(double magPlasticDefo, ForcePoint f, ForcePoint g) override;
    double getIsoPlasticStiffness(int dir) override;
    double getKinPlasticStiffness(int dir) override { return getIsoPlasticStiffness(dir); }
    ForcePoint getEquiPlasticStiffness() override;
    double getTrialPlasticStrains(int dof) override;
    double getCommitPlasticStrains(int dof) override;
    ForcePoint getEvolDirection(ForcePoint f) override { return directionTowards(direction, f); }

protected:
    virtual const char* printedName() const { return "PlasticHardening2D"; }
    Laws laws() const { return {*kpxPos, *kpxNeg, *kpyPos, *kpyNeg}; }
    /// The law that the last plastic deformation of the direction used.
    PlasticHardeningMaterial& currentLaw(int dir) const;
    template <class Variant>
    std::unique_ptr<YS_Evolution> copyOrReport(std::unique_ptr<Variant> copy,
                                               const char* failure) const;

    std::unique_ptr<PlasticHardeningMaterial> kpxPos, kpyPos, kpxNeg, kpyNeg;
    double direction;
};

/// Pure translation.
class Kinematic2D01 final : public PlasticHardening2D {
public:
    Kinematic2D01(int tag, double minIsoFactor, const PlasticHardeningMaterial& kpx,
                  const PlasticHardeningMaterial& kpy, double dir);
    std::unique_ptr<YS_Evolution> getCopy() const override;

private:
    const char* printedName() const override { return "Kinematic2D01"; }
};

/// Pure growth.
class Isotropic2D01 final : public PlasticHardening2D {
public:
    Isotropic2D01(int tag, double minIsoFactor, const PlasticHardeningMaterial& kpx,
                  const PlasticHardeningMaterial& kpy);
    std::unique_ptr<YS_Evolution> getCopy() const override;

private:
    const char* printedName() const override { return "Isotropic2D01"; }
};

/// Half translation, half growth.
class PeakOriented2D01 final : public PlasticHardening2D {
public:
    PeakOriented2D01(int tag, double minIsoFactor, const PlasticHardeningMaterial& kpx,
                     const PlasticHardeningMaterial& kpy);
    std::unique_ptr<YS_Evolution> getCopy() const override;

private:
    const char* printedName() const override { return "PeakOriented2D"; }
};

/// Every ratio given.
class CombinedIsoKin2D01 final : public PlasticHardening2D {
public:
    struct Ratios {
        double isoRatio, kinRatio, shrinkIsoRatio, shrinkKinRatio;
    };

    CombinedIsoKin2D01(int tag, const Ratios& ratios, double minIsoFactor, const Laws& laws,
                       bool deformable, double dir);
    std::unique_ptr<YS_Evolution> getCopy() const override;

private:
    const char* printedName() const override { return "CombinedIsoKin2D01"; }
};

} // namespace velmora
