#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct EPPGapParameters {
    double E = 0;
    double fy = 0;
    double gap = 0;
    double eta = 0;      ///< hardening ratio
    bool damage = false; ///< the gap keeps its growth
};

struct EPPGapState : UniaxialState {
    double yieldStrain = 0;
    double closingStrain = 0; ///< where the gap closes
};

/// A gap that closes onto a bilinear spring: in tension when `fy` is zero or more, else in
/// compression. Yielding widens the gap; without damage it narrows again as the strain comes back.
class EPPGapMaterial final : public UniaxialLaw<EPPGapMaterial, EPPGapParameters, EPPGapState> {
public:
    static constexpr int classTag = 8;
    static constexpr const char* classType = "EPPGapMaterial";

    EPPGapMaterial() = default;
    EPPGapMaterial(int tag, const Parameters& parameters);

    double getInitialTangent() const override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
    State initialState() const;
    void narrowGap();
    void takeReceivedState();
    double direction() const { return parameters.fy >= 0 ? 1 : -1; }
};

} // namespace velmora
