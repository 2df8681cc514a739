#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct BilinearOilDamperParameters {
    double K = 0;
    double C = 0;
    double Fr = 1;   ///< relief force
    double p = 1;    ///< damping after relief over that before
    double LGap = 0; ///< gap length; zero for none
    double NM = 1;   ///< 1 Dormand-Prince, 2 backward Euler with step doubling
    double RelTol = 1e-6;
    double AbsTol = 1e-10;
    double MaxHalf = 15; ///< the most halvings of the step
};

struct BilinearOilDamperState : ViscousState {
    double positiveGap = 0; ///< where the force last turned positive; zero for no gap
    double negativeGap = 0; ///< where the force last turned negative; zero for no gap
};

/// An oil damper in series with a spring, whose damping drops to p times its initial value above
/// the relief force. The force is integrated over the time step, the rate varying linearly, in
/// sub-steps that are halved until the error is small; an optional gap holds it at zero after
/// each change of sign. All its tangents are zero.
class BilinearOilDamper final
    : public UniaxialLaw<BilinearOilDamper, BilinearOilDamperParameters, BilinearOilDamperState> {
public:
    static constexpr int classTag = 89;
    static constexpr const char* classType = "UnknownMovableObject";

    BilinearOilDamper() = default;
    BilinearOilDamper(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return 0; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    int determineState();
    int integrateAdaptively(double dt, double acceleration);
    int integrateImplicitly(double dt, double acceleration);
    void applyGap();
};

} // namespace velmora
