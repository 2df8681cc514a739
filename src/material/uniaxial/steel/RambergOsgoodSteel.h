#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct RambergOsgoodSteelParameters {
    double fy = 0;
    double E0 = 0;
    double a = 0; ///< plastic strain at the stress scale
    double n = 0; ///< hardening exponent
};

struct RambergOsgoodSteelState : UniaxialState {
    enum class Branch { Virgin, Increasing, Decreasing, Unmoved };

    double minReversalStrain = 0;
    double maxReversalStrain = 0;
    double firstYieldStrain = 0; ///< recorded with the first step; the law does not use them
    double firstYieldStrainAgain = 0;
    double stressScale = 0; ///< fy on the first loading, 2 fy on every branch after a reversal
    double reversalStrain = 0;
    double reversalStress = 0;
    Branch branch = Branch::Virgin;
};

/// Ramberg-Osgood steel, strain = stress / E0 + a (stress / scale)^n, on the first loading and,
/// measured from the last reversal with the stress scale doubled, on every later branch (Masing).
class RambergOsgoodSteel final
    : public UniaxialLaw<RambergOsgoodSteel, RambergOsgoodSteelParameters,
                         RambergOsgoodSteelState> {
public:
    static constexpr int classTag = 68;
    static constexpr const char* classType = "RambergOsgoodSteel";

    RambergOsgoodSteel() = default;
    RambergOsgoodSteel(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.E0; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    State initialState() const;
    int determineState();

    static constexpr bool copiesStartAnew = true;
};

} // namespace velmora
