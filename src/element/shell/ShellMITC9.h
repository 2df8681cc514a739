#pragma once

#include "element/shell/FlatShell.h"

namespace velmora {

/// The flat nine-node shell: a biquadratic Lagrangian quadrilateral with a section at each point of
/// the 3 x 3 Gauss rule. Its transverse shear strains come straight from the displacement field;
/// a penalty ties the drilling rotation to the rotation of the membrane field.
///
/// Nodes 1-4 are the corners, counter-clockwise; 5-8 the middles of the sides 1-2, 2-3, 3-4 and
/// 4-1; 9 the centre. The points go once around the square from the corner of node 1 towards node
/// 2 and end in the centre. The local axes are those of the four corners, taken once on the
/// undeformed element, and the element is drawn through its corners.
class ShellMITC9 final : public FlatShell<Quad9> {
public:
    static constexpr int classTag = 54;
    using NodeTags = std::array<int, 9>;

    ShellMITC9();
    ShellMITC9(int tag, const NodeTags& nodeTags, const SectionForceDeformation& section);

    const char* getClassType() const override { return "ShellMITC9"; }

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;

private:
    const char* title() const override { return "NL Nine Node Shell "; }
    void setShearRows(const Projection& projection, int point, const MappedPoint<Quad9>& mapped,
                      StrainMatrix& B) const override;
    void setShearRows(const ExtendedProjection& projection, int point,
                      const ExtendedMappedPoint& mapped, ExtendedStrainMatrix& B) const override;
};

} // namespace velmora
