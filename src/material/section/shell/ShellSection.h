#pragma once

#include "material/section/SectionForceDeformation.h"

namespace velmora {

/// Base of the plate and shell sections. The deformations are (ε11, ε22, γ12, κ11, κ22, κ12, γ13,
/// γ23) and the resultants (N11, N22, N12, M11, M22, M12, Q1, Q2), per unit width; a plate has the
/// last five. A point at z has the strain ε − z κ and M = ∫ z σ dz, so an elastic plate has
/// M = −D κ. All section codes are 0.
class ShellSection : public SectionForceDeformation {
public:
    static constexpr int plateOrder = 5;
    static constexpr int shellOrder = 8;
    /// The shear correction factor of a homogeneous plate.
    static constexpr double shearFactor = 5.0 / 6.0;

    const Vector& getSectionDeformation() const override { return deformation; }
    const Matrix& getInitialTangent() const override { return getSectionTangent(); }
    const ID& getType() const override;
    int getOrder() const override { return deformation.Size(); }

protected:
    ShellSection(int tag, int classTag, int order)
        : SectionForceDeformation(tag, classTag), deformation(order) {}

    /// Zeroed work objects of this section's order, shared by all plate and shell sections.
    Vector& workForce() const;
    Matrix& workTangent() const;

    Vector deformation;
};

} // namespace velmora
