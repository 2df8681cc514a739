#pragma once

#include "element/continuum/ContinuumElement.h"
#include "element/ssp/SinglePointElement.h"

namespace velmora {

/// An eight-node brick with one material point, at its centre, and an elastic stiffness against
/// the hourglass modes in closed form from the material's initial tangent (Puso, 2000), which stays
/// as the last `setDomain` formed it. Its body force is a force per unit volume, and its mass is
/// lumped by the weights of `makeStabilizedBrick`.
class SSPbrick final : public SinglePointElement<ContinuumElement> {
public:
    static constexpr int classTag = 121;
    using NodeTags = std::array<int, 8>;

    SSPbrick() : SSPbrick(0, {}, {}) {}
    SSPbrick(int tag, const NodeTags& nodeTags, const NDMaterial& material, const Vec3& bodyForce);

    const char* getClassType() const override { return "SSPbrick"; }

    /// Takes `SelfWeight` with three factors.
    int addLoad(ElementalLoad& load, double loadFactor) override;
    using ContinuumElement::addLoad;

    /// Writes nothing.
    void Print(VLM_Stream&, int) override {}
    int transfer(Transfer& io) override;

private:
    SSPbrick(int tag, const NodeTags& nodeTags, const Vec3& bodyForce);

    int connect() override;
    /// Keeps the geometry of the last `setDomain`, wherever the nodes are now.
    bool followNodes() const override { return true; }
    void addStiffness(Stiffness which, Matrix& K) const override;
    void addOwnForces(Vector& P) const override;
    void addOwnForceSensitivity(int gradIndex, Vector& P) override;
    void formStabilization() override;
    bool addStabilizationProduct(std::span<const long double> u,
                                 std::span<long double> f) const override;

    Matrix stabStiffness = Matrix(24, 24);
};

} // namespace velmora
