/*
 * Declares a wrapper that passes trial strains on but swallows commits, so the wrapped material
 * keeps answering from its starting history.
 */
#pragma once

#include "material/uniaxial/composite/ForwardingMaterial.h"

namespace velmora {

/// A material that is never committed, so that its stress depends on the current strain alone.
class PathIndependentMaterial final : public ForwardingMaterial {
public:
    static constexpr int classTag = 11;

    PathIndependentMaterial() : ForwardingMaterial(classTag) {}
    PathIndependentMaterial(int tag, const UniaxialMaterial& material)
        : ForwardingMaterial(tag, classTag, material) {}

    int commitState() override { return 0; }
    // With nothing ever committed there is nothing to go back to; the last trial strain stays in
    // place. `revertToStart` still reaches the wrapped material.
    int revertToLastCommit() override { return 0; }

    double getStressSensitivity(int gradIndex, bool conditional) override;
    double getStrainSensitivity(int gradIndex) override;
    double getInitialTangentSensitivity(int gradIndex) override;
    double getDampTangentSensitivity(int gradIndex) override;
    double getRhoSensitivity(int gradIndex) override;
    // Gradients of the history are dropped just as the history itself is.
    int commitSensitivity(double, int, int) override { return 0; }

    using ForwardingMaterial::getCopy;
    std::unique_ptr<UniaxialMaterial> getCopy() const override;
    const char* getClassType() const override { return "PathIndependentMaterial"; }
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;
};

} // namespace velmora
