#pragma once

#include "element/bearing/SlidingBearing.h"

namespace velmora {

/// A slider on a flat surface: it sticks with the stiffness `kInit` until the shear reaches the
/// friction force, then slides; it lifts off in tension. The axial force's moments on the drift
/// stand at node I, and the normal force turns with the rotations of node I.
class FlatSlider : public SlidingBearing {
public:
    static constexpr Variant inSpace = slidingVariant(
        "FlatSliderSimple3d", 3, Variant::PDelta::AtNodeI, Variant::Drawing::BendAtSum);
    static constexpr Variant inThePlane = slidingVariant(
        "FlatSliderSimple2d", 2, Variant::PDelta::AtNodeI, Variant::Drawing::BendAtSum);

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

protected:
    /// The materials in the order P, T, My, Mz in space, P, Mz in the plane.
    FlatSlider(int tag, int classTag, const Variant& variant, Geometry geometry,
               const FrictionModel& frictionModel, double kInit,
               std::span<const UniaxialMaterial* const> materials, Iteration iteration);
    FlatSlider(int classTag, const Variant& variant);

private:
    double slidingSpeed() const override;
    int springsOf(int k, double normalForce, Springs& springs) const override;
};

using FlatSliderSimple3d = SlidingBearingOf<FlatSlider, 93, FlatSlider::inSpace>;
using FlatSliderSimple2d = SlidingBearingOf<FlatSlider, 92, FlatSlider::inThePlane>;

} // namespace velmora
