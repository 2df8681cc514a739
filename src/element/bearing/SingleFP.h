#pragma once

#include "element/bearing/SlidingBearing.h"

namespace velmora {

/// A friction pendulum: a slider on one concave spherical surface of radius `Reff`. The friction
/// slider's spring has the stiffness `kInit` - N/R, and the pendulum's N/R acts in parallel on the
/// whole shear deformation, so that the bearing is as stiff as `kInit` before it slips. In space
/// each shear direction sees the radius formed with the other's deformation. The slope of the
/// surface adds the shears to the normal force; with `inclVertDisp` the rise of the slider comes
/// off the axial deformation.
class SingleFP : public SlidingBearing {
public:
    static constexpr Variant inSpace = slidingVariant(
        "SingleFPSimple3d", 3, Variant::PDelta::AtNodeI, Variant::Drawing::BendWithJ);
    static constexpr Variant inThePlane = slidingVariant(
        "SingleFPSimple2d", 2, Variant::PDelta::AtNodeI, Variant::Drawing::BendWithJ);

    struct Parameters {
        double Reff = 0, kInit = 0;
        bool inclVertDisp = false;
        double kFactUplift = 1e-6;
    };

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

protected:
    /// The materials in the order P, T, My, Mz in space, P, Mz in the plane.
    SingleFP(int tag, int classTag, const Variant& variant, Geometry geometry,
             const FrictionModel& frictionModel, const Parameters& parameters,
             std::span<const UniaxialMaterial* const> materials, Iteration iteration);
    SingleFP(int classTag, const Variant& variant);

private:
    /// The radius that shear direction `k` sees.
    double radius(int k) const;
    double slidingSpeed() const override;
    double axialDeformation() const override;
    double curvatureNormalForce() const override;
    int springsOf(int k, double normalForce, Springs& springs) const override;

    double Reff = 0;
    bool inclVertDisp = false;
};

using SingleFPSimple3d = SlidingBearingOf<SingleFP, 97, SingleFP::inSpace>;
using SingleFPSimple2d = SlidingBearingOf<SingleFP, 96, SingleFP::inThePlane>;

} // namespace velmora
