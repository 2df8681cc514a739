#pragma once

#include "element/shell/FlatShell.h"

namespace velmora {

/// The flat four-node shell whose transverse shear strains are interpolated from the middles of its
/// sides (Dvorkin and Bathe, 1984). A penalty ties the drilling rotation to the rotation of the
/// membrane field.
///
/// The local axes are those of the undeformed element. Axes that followed the trial positions of
/// the nodes, with the strains still taken from the total displacements, would strain the element
/// under a rigid rotation by about half the square of its angle, a stiffening that in a thin shell
/// can outweigh the true membrane strains.
class ShellMITC4 final : public FlatShell<Quad4> {
public:
    static constexpr int classTag = 53;
    using NodeTags = std::array<int, 4>;

    ShellMITC4() : FlatShell(0, classTag, NodeTags{}, quadrature::gauss2x2) {}
    ShellMITC4(int tag, const NodeTags& nodeTags, const SectionForceDeformation& section);

    const char* getClassType() const override { return "ShellMITC4"; }

private:
    const char* title() const override { return "MITC4 Non-Locking Four Node Shell "; }
    void setShearRows(const Projection& projection, int point, const MappedPoint<Quad4>& mapped,
                      StrainMatrix& B) const override;
    void setShearRows(const ExtendedProjection& projection, int point,
                      const ExtendedMappedPoint& mapped, ExtendedStrainMatrix& B) const override;
};

} // namespace velmora
