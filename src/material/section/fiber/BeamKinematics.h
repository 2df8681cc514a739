#pragma once

#include "core/ID.h"
#include "core/numeric/EigenViews.h"
#include "material/section/SectionForceDeformation.h"
#include "material/section/fiber/FiberSet.h"

namespace velmora {

// The strain operators B of the sections with multi-dimensional fibers. A fiber lies at (y, z) from
// the centroid, and r is the square root of the shape factor. `beamOperator` is the part of B that
// has sensitivities; it is affine in y, z and r.

template <int NumStrains, int Order>
struct BeamKinematics {
    using Operator = FixedMatrix<NumStrains, Order>;
    using Strain = FixedVector<NumStrains>;
    using Force = FixedVector<Order>;
    using Tangent = FixedMatrix<Order>;

    static constexpr int numStrains = NumStrains;
    static constexpr int order = Order;
    static constexpr SectionSpace space =
        NumStrains == 2 ? SectionSpace::Planar : SectionSpace::Spatial;
    static constexpr const char* materialForm = NumStrains == 2 ? "BeamFiber2d" : "BeamFiber";

    explicit BeamKinematics(const FiberSet<NDMaterial>&) {}
    void addWarping(Operator&, double /*y*/, double /*r*/) const {}
};

struct PlanarKinematics : BeamKinematics<2, 3> {
    using BeamKinematics::BeamKinematics;

    static const ID& codes() {
        static const ID planar{SectionCode::P, SectionCode::Mz, SectionCode::Vy};
        return planar;
    }

    static Operator beamOperator(double y, double /*z*/, double r) {
        return Operator{{1, -y, 0}, {0, 0, r}};
    }
};

struct SpatialKinematics : BeamKinematics<3, 6> {
    using BeamKinematics::BeamKinematics;

    static const ID& codes() {
        static const ID spatial{SectionCode::P,  SectionCode::Mz, SectionCode::My,
                                SectionCode::Vy, SectionCode::Vz, SectionCode::T};
        return spatial;
    }

    static Operator beamOperator(double y, double z, double r) {
        return Operator{{1, -y, z, 0, 0, 0}, {0, 0, 0, r, 0, -z}, {0, 0, 0, 0, r, y}};
    }
};

/// The section warps in the shape φ = (y/h)³ − 0.6 y/h, with h the height of its top fiber.
struct WarpingKinematics : BeamKinematics<2, 5> {
    explicit WarpingKinematics(const FiberSet<NDMaterial>& fibers) : BeamKinematics(fibers) {
        for (const auto& fiber : fibers.all())
            h = std::max(h, fiber.y - fibers.yBar);
    }

    static const ID& codes() {
        static const ID warping{SectionCode::P, SectionCode::Mz, SectionCode::Vy, SectionCode::Vw,
                                SectionCode::Bw};
        return warping;
    }

    static Operator beamOperator(double y, double /*z*/, double r) {
        return Operator{{1, -y, 0, 0, 0}, {0, 0, r, 0, 0}};
    }

    /// A section without depth does not warp.
    void addWarping(Operator& B, double y, double r) const {
        if (h == 0)
            return;
        // Over a rectangle this linear term leaves the shape without a bending moment.
        constexpr double linearTerm = 0.6;
        const double eta = y / h;
        B(0, 4) = (eta * eta - linearTerm) * eta;
        B(1, 3) = r * (3 * eta * eta - linearTerm) / h;
    }

    double h = 0;
};

} // namespace velmora
