#pragma once

#include "element/truss/MaterialBar.h"

namespace velmora {

/// The large-displacement bar of a uniaxial material, with the engineering strain (Ln - L0) / L0
/// and the geometric stiffness of its axial force. Its response can be differentiated by its area
/// and the material's parameters, and by whatever loads it, but not by its nodes' coordinates.
class CorotTruss : public MaterialBar {
public:
    static constexpr int classTag = 14;

    CorotTruss();
    CorotTruss(int tag, const Parameters& parameters, double A, const UniaxialMaterial& material);

    const Vector& getResistingForceSensitivity(int gradIndex) override;
    bool formsForceSensitivity() const override { return true; }
    bool givesSensitivity(int parameterID) const override { return parameterID == Area; }
    int commitSensitivity(int gradIndex, int numGrads) override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    static const Kind kind;

    void reportUnsupportedDOF() const override;
};

} // namespace velmora
