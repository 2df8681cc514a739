#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct HookGapParameters {
    double E = 0;
    double gapN = 0; ///< the lower end of the gap
    double gapP = 0; ///< the upper end of the gap
};

/// An elastic spring with an open gap: no force between the two ends of the gap, and beyond
/// either end a spring measured from that end.
class HookGap final : public UniaxialLaw<HookGap, HookGapParameters> {
public:
    static constexpr int classTag = 61;
    static constexpr const char* classType = "HookGap";

    HookGap() = default;
    HookGap(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return 0; }
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
    void evaluate(State& state) const;
};

} // namespace velmora
