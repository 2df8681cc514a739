#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct OriginCenteredParameters {
    double f1 = 0; ///< the backbone points (e1, f1), (e2, f2), (e3, f3), mirrored below zero
    double e1 = 0;
    double f2 = 0;
    double e2 = 0;
    double f3 = 0;
    double e3 = 0;
};

struct OriginCenteredState : UniaxialState {
    double maxStrain = 0; ///< the largest strain reached
    double minStrain = 0; ///< the smallest
    double maxStress = 0; ///< the stress there
    double minStress = 0;
};

/// Origin-oriented hysteresis on a symmetric tri-linear backbone: beyond the extreme strain of a
/// side it follows the backbone, elsewhere the secant to the origin through that extreme, so that
/// it leaves no residual strain.
class OriginCentered final
    : public UniaxialLaw<OriginCentered, OriginCenteredParameters, OriginCenteredState> {
public:
    static constexpr int classTag = 76;
    static constexpr const char* classType = "OriginCentered";

    OriginCentered() = default;
    OriginCentered(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.f1 / parameters.e1; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
    void followBackbone(double strain);

    static constexpr bool copiesStartAnew = true;
};

} // namespace velmora
