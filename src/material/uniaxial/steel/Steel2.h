#pragma once

#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/steel/MenegottoPinto.h"
#include "material/uniaxial/steel/Steel02.h"

namespace velmora {

struct Steel2State : UniaxialState {
    using Branch = Steel02State::Branch;

    double minStrain = 0; ///< the smallest strain at a reversal
    double maxStrain = 0; ///< the largest strain at a reversal
    CurvedBranch current;
    CurvedBranch tensionMemory;     ///< the last full branch of increasing strain
    CurvedBranch compressionMemory; ///< the last full branch of decreasing strain
    Branch branch = Branch::Virgin;
};

/// The Menegotto-Pinto steel of `Steel02` with a memory of the last full branch each way: a short
/// elastic reversal followed by reloading resumes the remembered branch. The isotropic shift grows
/// linearly with the largest strain amplitude, and no secant from the committed point is steeper
/// than E0. The reported strain includes the offset that gives the initial stress.
class Steel2 final : public UniaxialLaw<Steel2, Steel02Parameters, Steel2State> {
public:
    static constexpr int classTag = 77;
    static constexpr const char* classType = "Steel2";
    static LimitTable<Parameters> parameterLimits() { return Steel02::parameterLimits(); }

    Steel2() = default;
    Steel2(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.E0; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
    State initialState() const;
    void startFirstBranch(bool increasing);
    void reverse(bool increasing);
    void startBranchFromCommitted(bool increasing);
    double shift(bool increasing) const;
    MenegottoPintoShape shape() const;
    double yieldStrain() const { return parameters.fy / parameters.E0; }
    double initialStrain() const;

    static constexpr bool copiesStartAnew = true;
};

} // namespace velmora
