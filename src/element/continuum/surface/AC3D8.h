#pragma once

#include "element/continuum/surface/WaveFieldElement.h"

#include <array>
#include <memory>
#include <vector>

namespace velmora {

/// The eight-node trilinear hexahedron of linear acoustics in the pressure: one DOF a node, the
/// pressure, with K = (1/rho) ∫∇Nᵀ∇N and the row-summed M of (1/Kf) ∫NᵀN, rho and Kf of an
/// acoustic medium, one copy at each of its 2 x 2 x 2 Gauss points, which answers the pressure
/// gradient over rho as its stress. It has no damping of its own.
class AC3D8HexWithSensitivity final : public WaveFieldElement {
public:
    static constexpr int classTag = 100001;
    using NodeTags = std::array<int, 8>;

    /// Abandons the command unless `material` is an acoustic medium.
    AC3D8HexWithSensitivity(int tag, const NodeTags& nodeTags, const NDMaterial& material);

    int getNumDOF() const override { return 8; }
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

    const Matrix& getTangentStiff() const override;
    const Matrix& getDamp() const override;
    const Matrix& getMass() const override;
    const Vector& getResistingForce() const override;
    const Vector& getResistingForceIncInertia() const override;

    const Vector& getResistingForceSensitivity(int gradIndex) override;
    bool formsForceSensitivity() const override { return true; }
    /// By Kf, of which the mass is the inverse.
    const Matrix& getMassSensitivity(int gradIndex) override;
    int commitSensitivity(int gradIndex, int numGrads) override;

private:
    static constexpr int numPoints = 8;
    /// The gradients of the shapes at a point, row by coordinate, column by node.
    using Gradients = std::array<double, 24>;

    int connect() override;
    int setMaterialParameter(Words words, Parameter& parameter) override;
    int activateMaterialParameter(int id) override;
    bool takesRayleighDamping() const override { return false; }
    /// The gradient at point `i` of the nodal values that `nodal` gives of each node.
    template <class Nodal>
    const Vector& gradientAt(int i, Nodal nodal) const;
    /// P = Σ dV Bᵀ values(i), for three-entry values at each point.
    template <class Values>
    const Vector& integrateGradients(Values values) const;
    /// The lumped mass of a medium of this compressibility, 1 / Kf.
    const Matrix& lumpedMass(double compressibility) const;

    std::vector<std::unique_ptr<NDMaterial>> materials;
    std::array<Gradients, numPoints> B{};
    std::array<double, numPoints> volumes{};
};

} // namespace velmora
