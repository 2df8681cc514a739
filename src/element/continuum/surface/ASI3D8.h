#pragma once

#include "element/FixedNodeElement.h"

#include <array>

namespace velmora {

/// The interface of a solid and an acoustic fluid across a quadrilateral: nodes 1-4 are solid
/// nodes of three DOFs, nodes 5-8 fluid nodes of one pressure each, node a + 4 paired with node
/// a. One coupling matrix L = ∫N n N dA (12 x 4) makes the pressure push on the solid, as L in
/// the stiffness, and the solid's acceleration drive the fluid, as -Lᵀ in the mass; the normal
/// is the right-hand rule's over nodes 1-2-3-4.
class ASI3D8QuadWithSensitivity final : public FixedNodeElement {
public:
    static constexpr int classTag = 100002;
    using NodeTags = std::array<int, 8>;

    ASI3D8QuadWithSensitivity(int tag, const NodeTags& nodeTags);

    int getNumDOF() const override { return 16; }
    int revertToLastCommit() override { return 0; }
    int commitState() override;

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override { return getTangentStiff(); }
    const Matrix& getMass() const override;
    const Vector& getResistingForce() const override;
    const Vector& getResistingForceIncInertia() const override;

    using Element::addLoad;
    int addLoad(ElementalLoad&, double) override { return 0; }
    int addLoad(ElementalLoad&, const Vector&) override { return 0; }
    int addInertiaLoadToUnbalance(const Vector&) override { return 0; }

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    int activateParameter(int id) override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    using Coupling = std::array<double, 48>; ///< L, column by column

    int connect() override;
    Coupling coupling() const;

    int activeParameter = 0;
};

} // namespace velmora
