#pragma once

#include "element/bearing/SlidingBearing.h"

namespace velmora {

/// A slider on a flat surface: it sticks with the stiffness `kInit` until the shear reaches the
/// friction force, then slides; it lifts off in tension. The axial force's moments on the drift
/// stand at node I, and the normal force turns with the rotations of node I.
class FlatSlider : public SlidingBearing {
public:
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

class FlatSliderSimple3d final : public FlatSlider {
public:
    static constexpr int classTag = 93;

    FlatSliderSimple3d();
    FlatSliderSimple3d(int tag, Geometry geometry, const FrictionModel& frictionModel, double kInit,
                       std::span<const UniaxialMaterial* const> materials, Iteration iteration);
};

class FlatSliderSimple2d final : public FlatSlider {
public:
    static constexpr int classTag = 92;

    FlatSliderSimple2d();
    FlatSliderSimple2d(int tag, Geometry geometry, const FrictionModel& frictionModel, double kInit,
                       std::span<const UniaxialMaterial* const> materials, Iteration iteration);
};

} // namespace velmora
