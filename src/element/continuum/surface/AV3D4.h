#pragma once

#include "element/continuum/surface/WaveFieldElement.h"

#include <array>
#include <memory>

namespace velmora {

/// The absorbing boundary of an acoustic fluid region: a quadrilateral on its outer surface,
/// one DOF a node (the pressure), whose damping C = (1/sqrt(rho Kf)) ∫N Nᵀ dA radiates plane
/// waves; no stiffness, no mass.
class AV3D4QuadWithSensitivity final : public WaveFieldElement {
public:
    static constexpr int classTag = 100009;
    using NodeTags = std::array<int, 4>;

    /// Abandons the command unless `material` is an acoustic medium.
    AV3D4QuadWithSensitivity(int tag, const NodeTags& nodeTags, const NDMaterial& material);

    int getNumDOF() const override { return 4; }

    const Matrix& getTangentStiff() const override;
    const Matrix& getDamp() const override;
    const Vector& getResistingForce() const override;

    const Vector& getResistingForceSensitivity(int gradIndex) override;
    bool formsForceSensitivity() const override { return true; }
    const Matrix& getDampSensitivity(int gradIndex) override;

private:
    int connect() override;
    int setMaterialParameter(Words words, Parameter& parameter) override;
    int activateMaterialParameter(int id) override;
    bool hasMass() const override { return false; }
    bool takesRayleighDamping() const override { return false; }
    /// factor ∫N Nᵀ dA.
    const Matrix& surfaceIntegral(double factor) const;
    /// The matrix times the pressure rates.
    const Vector& onPressureRates(const Matrix& C) const;

    /// A copy of its own, so that nothing a script does to the model's materials can leave the
    /// element without one.
    std::unique_ptr<NDMaterial> material;
    std::array<double, 4> detJ{};
};

} // namespace velmora
