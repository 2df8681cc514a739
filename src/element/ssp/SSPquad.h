#pragma once

#include "element/continuum/ContinuumElement.h"
#include "element/ssp/SinglePointElement.h"

namespace velmora {

/// The stiffness against the hourglass modes of a quadrilateral of volume `volume` on `nodes`, in
/// the order of its eight displacements, from the plane tangent D.
void formHourglassStiffness(Kinematics::Nodes nodes, double volume, const Matrix& D,
                            Matrix& stiffness);

/// A quadrilateral with one material point, at its centre, and an elastic stiffness against the
/// hourglass modes from an assumed strain field (Flanagan and Belytschko, 1981; Belytschko and
/// Bachrach, 1986). That stiffness comes from the material's initial tangent and never changes.
class SSPquad final : public SinglePointElement<ContinuumElement> {
public:
    static constexpr int classTag = 119;
    using NodeTags = std::array<int, 4>;

    SSPquad() : SSPquad(0, {}, 0, {}) {}
    SSPquad(int tag, const NodeTags& nodeTags, const NDMaterial& material, std::string_view type,
            double thickness, const Vec3& bodyForce);

    const char* getClassType() const override { return "SSPquad"; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    SSPquad(int tag, const NodeTags& nodeTags, double thickness, const Vec3& bodyForce);

    int connect() override;
    /// Keeps the geometry of the last `setDomain`, wherever the nodes are now.
    bool followNodes() const override { return true; }
    void addStiffness(Stiffness which, Matrix& K) const override;
    void addOwnForces(Vector& P) const override;
    double getThickness() const override { return thickness; }

    double thickness;
    Matrix stabStiffness = Matrix(8, 8);
};

} // namespace velmora
