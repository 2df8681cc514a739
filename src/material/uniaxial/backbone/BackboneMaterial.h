#pragma once

#include "core/channel/RefusedTransfer.h"
#include "material/OwnedCopy.h"
#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/backbone/HystereticBackbone.h"

namespace velmora {

struct BackboneParameters {
    OwnedCopy<HystereticBackbone> backbone;
};

/// Follows a hysteretic backbone both ways: the stress and tangent at a strain are the curve's
/// there, whatever the path. It holds a copy of the backbone, and cannot be saved.
class BackboneMaterial final : public UniaxialLaw<BackboneMaterial, BackboneParameters> {
public:
    static constexpr int classTag = 10;
    static constexpr const char* classType = "BackboneMaterial";

    /// Abandons the command when the backbone cannot be copied.
    BackboneMaterial(int tag, const HystereticBackbone& backbone);

    double getInitialTangent() const override { return parameters.backbone->getTangent(0); }
    int commitSensitivity(double, int, int) override { return -1; }

    void Print(VLM_Stream& stream, int flag) override;
    /// Refuses: no backbone has a blank form that a restore could fill.
    int transfer(Transfer& io) override { return refuseTransfer(io, getClassType()); }

private:
    friend UniaxialLaw;

    void determineState();
};

} // namespace velmora
