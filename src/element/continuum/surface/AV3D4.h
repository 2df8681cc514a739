#pragma once

#include "element/FixedNodeElement.h"
#include "material/nd/NDMaterial.h"

#include <array>
#include <memory>

namespace velmora {

/// The absorbing boundary of an acoustic fluid region: a quadrilateral on its outer surface,
/// one DOF a node (the pressure), whose damping C = (1/sqrt(rho Kf)) ∫N Nᵀ dA radiates plane
/// waves; no stiffness, no mass.
class AV3D4QuadWithSensitivity final : public FixedNodeElement {
public:
    static constexpr int classTag = 100009;
    using NodeTags = std::array<int, 4>;

    /// Abandons the command unless `material` is an acoustic medium.
    AV3D4QuadWithSensitivity(int tag, const NodeTags& nodeTags, const NDMaterial& material);

    int getNumDOF() const override { return 4; }
    int revertToLastCommit() override { return 0; }
    int commitState() override;

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override { return getTangentStiff(); }
    const Matrix& getDamp() const override;
    const Vector& getResistingForce() const override;

    using Element::addLoad;
    int addLoad(ElementalLoad&, double) override { return 0; }
    int addLoad(ElementalLoad&, const Vector&) override { return 0; }
    int addInertiaLoadToUnbalance(const Vector&) override { return 0; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    int activateParameter(int id) override;
    const Vector& getResistingForceSensitivity(int gradIndex) override;
    const Matrix& getDampSensitivity(int gradIndex) override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    int connect() override;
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
    int activeParameter = 0;
};

} // namespace velmora
