#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct MaxwellParameters {
    double K = 0;
    double C = 0;
    double Alpha = 0;
    double Length = 0;
    bool returnD = false; ///< whether the damping tangent is reported
};

/// A spring in series with a dashpot whose stress relaxes exponentially over each time step.
class Maxwell final : public UniaxialLaw<Maxwell, MaxwellParameters> {
public:
    static constexpr int classTag = 50;
    static constexpr const char* classType = "Maxwell";

    Maxwell() = default;
    Maxwell(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.K; }
    double getDampTangent() const override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
};

} // namespace velmora
