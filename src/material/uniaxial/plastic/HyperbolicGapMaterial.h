#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct HyperbolicGapParameters {
    double Kmax = 0; ///< initial stiffness of the backbone
    double Kur = 0;  ///< unloading and reloading stiffness
    double Rf = 0;   ///< failure ratio of the hyperbola
    double Fult = 0; ///< ultimate force, negative
    double gap = 0;  ///< initial gap, negative
};

struct HyperbolicGapState : UniaxialState {
    double minStrain = 0;
    double unloadingStrain = 0; ///< where the last unloading left the backbone
    double zeroForceStrain = 0; ///< where the unloading line reaches zero force
};

/// A compression-only gap that closes onto a hyperbolic backbone and unloads linearly, as a bridge
/// abutment does against its backfill.
class HyperbolicGapMaterial final
    : public UniaxialLaw<HyperbolicGapMaterial, HyperbolicGapParameters, HyperbolicGapState> {
public:
    static constexpr int classTag = 38;
    static constexpr const char* classType = "HyperbolicGapMaterial";

    HyperbolicGapMaterial() = default;
    HyperbolicGapMaterial(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.Kmax; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
    void followBackbone();
    void reload();
    void unload();
};

} // namespace velmora
