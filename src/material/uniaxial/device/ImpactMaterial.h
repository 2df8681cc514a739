#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct ImpactMaterialParameters {
    double K1 = 0;      ///< elastic contact stiffness
    double K2 = 0;      ///< post-yield stiffness
    double Delta_y = 0; ///< yield displacement from the gap, negative
    double gap = 0;     ///< initial gap, negative
};

/// A compression-only contact spring behind an initial gap: bilinear once in contact, unloading
/// with the elastic stiffness down to the post-yield line through the gap point.
class ImpactMaterial final : public UniaxialLaw<ImpactMaterial, ImpactMaterialParameters> {
public:
    static constexpr int classTag = 39;
    static constexpr const char* classType = "ImpactMaterial";

    ImpactMaterial() = default;
    ImpactMaterial(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.K1; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
};

} // namespace velmora
