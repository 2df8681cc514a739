#pragma once

#include "element/shell/ShellElement.h"

namespace velmora {

/// The flat four-node shell whose transverse shear strains are interpolated from the middles of its
/// sides (Dvorkin and Bathe, 1984). A penalty ties the drilling rotation to the rotation of the
/// membrane field.
///
/// The local axes follow the trial positions of the nodes and the tangent has no term for that, so
/// an iterated solution is mildly nonlinear even with an elastic section.
class ShellMITC4 final : public ShellElement {
public:
    static constexpr int classTag = 53;
    using NodeTags = std::array<int, 4>;

    ShellMITC4() : ShellElement(0, classTag, NodeTags{}, quadrature::gauss2x2) {}
    ShellMITC4(int tag, const NodeTags& nodeTags, const SectionForceDeformation& section);

    const char* getClassType() const override { return "ShellMITC4"; }

    int update() override;
    const Matrix& getMass() const override;
    const Vector& getResistingForce() const override;

private:
    int connect() override;
    void addStiffness(Stiffness which, Matrix& K) const override;
    const char* title() const override { return "MITC4 Non-Locking Four Node Shell "; }
    int transferValues(Transfer& io, bool& hasInitialStiffness) override;

    double drillStiffness = 0;
};

} // namespace velmora
