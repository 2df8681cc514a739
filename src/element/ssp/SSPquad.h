#pragma once

#include "element/continuum/ContinuumElement.h"
#include "element/ssp/SinglePointElement.h"

namespace velmora {

/// The stiffness against the hourglass modes of a quadrilateral of volume `volume` on `nodes`, in
/// the order of its eight displacements, from the plane tangent D.
void formHourglassStiffness(Kinematics::Nodes nodes, double volume, const Matrix& D,
                            Matrix& stiffness);
/// f += S·u for sets u of `numDOF` DOFs one after another, S the stiffness of the hourglass modes
/// that `formHourglassStiffness` formed on `nodes`, with the amplitudes of the mode formed again in
/// extended precision, so that a linear field has none to their round-off. `displacementDOFs`
/// places the eight displacements among the DOFs.
bool addHourglassProduct(Kinematics::Nodes nodes, const Matrix& S,
                         std::span<const int> displacementDOFs, int numDOF,
                         std::span<const long double> u, std::span<long double> f);
/// P += S(dD) u, the sensitivity of that stiffness's force at the nodes' displacements u where
/// the material's initial tangent changes by dD, in gradient `gradIndex`; S is linear in D.
/// `displacementDOF` places the i-th of the eight displacements among the element's DOFs. A
/// material that does not differentiate its initial tangent adds nothing.
template <class DisplacementDOF>
void addHourglassForceSensitivity(Kinematics::Nodes nodes, double volume, NDMaterial& material,
                                  int gradIndex, const Vector& u, DisplacementDOF displacementDOF,
                                  Vector& P) {
    if (!material.givesInitialTangentSensitivity())
        return;
    Matrix dS(8, 8);
    formHourglassStiffness(nodes, volume, material.getInitialTangentSensitivity(gradIndex), dS);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            P(displacementDOF(i)) += dS(i, j) * u(displacementDOF(j));
}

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
    void addOwnForceSensitivity(int gradIndex, Vector& P) override;
    void formStabilization() override;
    bool addStabilizationProduct(std::span<const long double> u,
                                 std::span<long double> f) const override;
    double getThickness() const override { return thickness; }

    double thickness;
    Matrix stabStiffness = Matrix(8, 8);
};

} // namespace velmora
