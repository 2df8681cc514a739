#pragma once

#include "core/Notice.h"
#include "element/contact/MultiplierContact.h"

namespace velmora {

/// A slave node on a bilinear master patch, on the side from which its four nodes run
/// anticlockwise. The slave is projected anew onto the deformed patch at every commit. A new
/// element starts out of contact.
class SimpleContact3D final : public MultiplierContact {
public:
    static constexpr int classTag = 114;
    static constexpr int numNodes = 6;

    SimpleContact3D();
    SimpleContact3D(int tag, std::span<const int, numNodes> nodeTags, const NDMaterial& original,
                    const Tolerances& tolerances);

    const Matrix& getTangentStiff() const override;
    int transfer(Transfer& io) override;

private:
    static constexpr int numMasters = 4;
    /// The line of a sliding tangent, which every iteration of a sliding step would give.
    Notice sliding;
    /// The master nodes, then the slave.
    using Positions = std::array<Vec3, numMasters + 1>;

    /// A point of the patch.
    struct Projection {
        Vec3 xi;     ///< natural coordinates
        Vec3 g1, g2; ///< covariant tangents
    };

    static const Kind kind;

    std::optional<double> measureSurface() override;
    int startProjection() override;
    void measure() override;
    std::optional<bool> commitProjection() override;
    int resumeProjection() override {
        settleAt(committed);
        return 0;
    }
    double openResidual() const override { return material->getStress()(0); }

    Positions initialPositions() const;
    Positions currentPositions() const;
    /// The foot of the perpendicular from the slave, by Newton's method from `xi`.
    std::optional<Projection> project(const Positions& x, Vec3 xi) const;
    /// Makes the point the committed projection, about which the kinematics are linear.
    void settleAt(const Projection& projection);

    Projection committed;
};

} // namespace velmora
