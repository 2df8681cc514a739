#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct SelfCenteringParameters {
    double k1 = 0;
    double k2 = 0;
    double ActF = 0;
    double beta = 0;    ///< the force drop on unloading, as a fraction of ActF
    double SlipDef = 0; ///< zero for no slip
    double BearDef = 0; ///< zero for no bearing
    double rBear = 0;   ///< the bearing stiffness over k1
};

/// A point of a loading or return branch.
struct BranchPoint {
    double strain = 0;
    double stress = 0;
};

struct SelfCenteringState : UniaxialState {
    double zeroStrainPos = 0; ///< where the k1 line through the last positive point has no force
    double zeroStrainNeg = 0;
    double slipStrain = 0;
    BranchPoint actPos;
    BranchPoint retPos;
    BranchPoint actNeg;
    BranchPoint retNeg;
};

/// A flag-shaped hysteresis: k1 up to the activation force, k2 beyond; unloading drops by beta
/// ActF onto a parallel return branch, so the loop closes at the origin. Slip at a constant force
/// and a stiff bearing branch may follow.
class SelfCenteringMaterial final
    : public UniaxialLaw<SelfCenteringMaterial, SelfCenteringParameters, SelfCenteringState> {
public:
    static constexpr int classTag = 55;
    static constexpr const char* classType = "SelfCenteringMaterial";

    SelfCenteringMaterial() = default;
    SelfCenteringMaterial(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.k1; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    State initialState() const;
    void determineState();
    void loadPositive(double c);
    void loadNegative(double c);

    double uAct = 0;  ///< the activation strain
    double fSlip = 0; ///< the force of the slip plateau
    double fBear = 0; ///< the force where bearing starts; zero without bearing
};

} // namespace velmora
