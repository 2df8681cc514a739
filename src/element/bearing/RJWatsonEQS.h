#pragma once

#include "element/bearing/SlidingBearing.h"

namespace velmora {

/// A sliding bearing with post-slip springs: the friction slider's spring of stiffness
/// `k0` = `kInit` - `k2`, and in parallel on each shear deformation u a linear spring `k2` and a
/// power-law spring `k3` sign(u) |u|^`mu` (`mu` is its exponent, not a friction coefficient).
/// The axial force's moments on the drift stand at node J, and the normal force turns with the
/// rotations of node J.
class RJWatsonEQS : public SlidingBearing {
public:
    static constexpr Variant inSpace =
        slidingVariant("RJWatsonEQS3d", 3, Variant::PDelta::AtNodeJ, Variant::Drawing::BendAtSum);
    static constexpr Variant inThePlane =
        slidingVariant("RJWatsonEQS2d", 2, Variant::PDelta::AtNodeJ, Variant::Drawing::BendAtSum);

    struct Parameters {
        double kInit = 0, k2 = 0, k3 = 0, mu = 2;
        double kFactUplift = 1e-6;
    };

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

protected:
    /// The materials in the order P, T, My, Mz in space, P, Mz in the plane.
    RJWatsonEQS(int tag, int classTag, const Variant& variant, Geometry geometry,
                const FrictionModel& frictionModel, const Parameters& parameters,
                std::span<const UniaxialMaterial* const> materials, Iteration iteration);
    RJWatsonEQS(int classTag, const Variant& variant);

private:
    double slidingSpeed() const override;
    int springsOf(int k, double normalForce, Springs& springs) const override;
    void setInitialLawStiffness(Matrix& stiffness) const override;

    double k0 = 0, k2 = 0, k3 = 0, mu = 2;
};

using RJWatsonEQS3d = SlidingBearingOf<RJWatsonEQS, 150, RJWatsonEQS::inSpace>;
using RJWatsonEQS2d = SlidingBearingOf<RJWatsonEQS, 149, RJWatsonEQS::inThePlane>;

} // namespace velmora
