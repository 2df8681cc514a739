#pragma once

#include "element/continuum/surface/WaveFieldElement.h"

#include <array>

namespace velmora {

/// The interface of a solid and an acoustic fluid across a quadrilateral: nodes 1-4 are solid
/// nodes of three DOFs, nodes 5-8 fluid nodes of one pressure each, node a + 4 paired with node
/// a. One coupling matrix L = ∫N n N dA (12 x 4) makes the pressure push on the solid, as L in
/// the stiffness, and the solid's acceleration drive the fluid, as -Lᵀ in the mass; the normal
/// is the right-hand rule's over nodes 1-2-3-4.
class ASI3D8QuadWithSensitivity final : public WaveFieldElement {
public:
    static constexpr int classTag = 100002;
    using NodeTags = std::array<int, 8>;

    ASI3D8QuadWithSensitivity(int tag, const NodeTags& nodeTags);

    int getNumDOF() const override { return 16; }

    const Matrix& getTangentStiff() const override;
    const Matrix& getMass() const override;
    const Vector& getResistingForce() const override;
    const Vector& getResistingForceIncInertia() const override;

private:
    using Coupling = std::array<double, 48>; ///< L, column by column

    int connect() override;
    Coupling coupling() const;
};

} // namespace velmora
