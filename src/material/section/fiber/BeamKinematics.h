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
    /// Adds to dB the derivative of the warping part of B, where the fiber's y, the section's
    /// height h and r move by dy, dh and dr.
    void addWarpingDerivative(Operator&, double /*y*/, double /*r*/, double /*dy*/, double /*dh*/,
                              double /*dr*/) const {}
    /// How the height that shapes the warping moves, given how the fibers do.
    double heightDerivative(std::span<const double> /*dy*/) const { return 0; }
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
        for (std::size_t i = 0; const auto& fiber : fibers.all()) {
            if (fiber.y - fibers.yBar > h) {
                h = fiber.y - fibers.yBar;
                top = i;
            }
            ++i;
        }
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

    /// With η = y/h: dφ = (3η² − 0.6) dη and d(r φ') = dr φ' + r (6η dη − φ' dh)/h, where
    /// dη = (dy − η dh)/h and φ' = (3η² − 0.6)/h.
    void addWarpingDerivative(Operator& dB, double y, double r, double dy, double dh,
                              double dr) const {
        if (h == 0)
            return;
        constexpr double linearTerm = 0.6;
        const double eta = y / h;
        const double dEta = (dy - eta * dh) / h;
        const double slope = (3 * eta * eta - linearTerm) / h;
        dB(0, 4) += (3 * eta * eta - linearTerm) * dEta;
        dB(1, 3) += dr * slope + r * (6 * eta * dEta - slope * dh) / h;
    }

    double heightDerivative(std::span<const double> dy) const {
        return top < dy.size() ? dy[top] : 0;
    }

    double h = 0;
    /// The fiber at the height h.
    std::size_t top = 0;
};

} // namespace velmora
