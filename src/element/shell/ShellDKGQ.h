#pragma once

#include "element/shell/ShellElement.h"

#include <vector>

namespace velmora {

/// The flat four-node shell of the discrete Kirchhoff quadrilateral (Batoz and Tabarrok, 1980)
/// with a membrane whose edge modes are driven by the drilling rotations, so that the drilling
/// rotation has a stiffness of its own. It forms no transverse shear strain. The element works on
/// its undeformed geometry and the total displacements.
///
/// Equal drilling rotations at all nodes strain nothing, and in a curved mesh such modes of its
/// elements join into a mechanism that softens as the mesh is refined. A penalty, the smallest
/// membrane modulus of the first section, ties the drilling rotation to the rotation of the
/// membrane field, drilling modes included, so that it holds back those modes alone.
class ShellDKGQ final : public ShellElement {
public:
    static constexpr int classTag = 156;
    using NodeTags = std::array<int, 4>;

    ShellDKGQ() : ShellElement(0, classTag, NodeTags{}, quadrature::gauss2x2) {}
    ShellDKGQ(int tag, const NodeTags& nodeTags, const SectionForceDeformation& section);

    const char* getClassType() const override { return "ShellDKGQ"; }

    int update() override;
    const Matrix& getMass() const override;
    const Vector& getResistingForce() const override;

private:
    int connect() override;
    void addStiffness(Stiffness which, Matrix& K) const override;
    const char* title() const override { return "DKGQ Non-Locking Four Node Shell "; }
    int transferValues(Transfer& io, bool& hasInitialStiffness) override;
    bool formExtendedStrains(std::vector<ExtendedStrains>& points) const override;

    /// Per point, formed once in `connect`: the strain matrix, the drilling row, and the shape
    /// functions with, last, the point's area.
    std::vector<Matrix> strainMatrices;
    std::vector<Vector> drillings;
    std::vector<Vector> shapes;
};

} // namespace velmora
