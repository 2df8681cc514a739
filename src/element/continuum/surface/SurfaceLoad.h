#pragma once

#include "element/FixedNodeElement.h"

#include <array>

namespace velmora {

/// A uniform pressure on a quadrilateral face of a model in space. It adds a load only: its
/// matrices are zero, and the face is where its nodes first stood, so the load does not follow
/// the deformation. For nodes numbered counter-clockwise as seen from one side, the pressure
/// pulls towards that side. A surface-load pattern scales it; without one it acts in full.
class SurfaceLoad final : public FixedNodeElement {
public:
    static constexpr int classTag = 116;
    using NodeTags = std::array<int, 4>;

    SurfaceLoad() : SurfaceLoad(0, {}, 0) {}
    SurfaceLoad(int tag, const NodeTags& nodeTags, double pressure);

    const char* getClassType() const override { return "SurfaceLoad"; }
    int getNumDOF() const override { return 12; }

    int revertToLastCommit() override { return 0; }

    const Matrix& getTangentStiff() const override;
    const Matrix& getInitialStiff() const override { return getTangentStiff(); }
    const Vector& getResistingForce() const override;

    void zeroLoad() override;
    using Element::addLoad;
    int addLoad(ElementalLoad& load, double loadFactor) override;
    int addLoad(ElementalLoad&, const Vector&) override { return 0; }
    int addInertiaLoadToUnbalance(const Vector&) override { return 0; }

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

    double currentLoadFactor() const { return loadFactor; }

private:
    int connect() override;
    bool hasMass() const override { return false; }
    bool takesRayleighDamping() const override { return false; }

    double pressure = 0;
    double loadFactor = 1.0;
    /// Whether the next surface load of a step sets the factor; later ones add to it.
    bool factorPending = false;
    /// The integral of N n over the face, per node and direction: the loads of a unit pressure.
    std::array<double, 12> unitLoads{};
};

} // namespace velmora
