#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct ViscousDamperParameters {
    double K = 0;
    double C = 0;
    double Alpha = 0;
    double LGap = 0; ///< gap width; zero for none
    double NM = 1;   ///< 1 Dormand-Prince, 2 Adams-Bashforth-Moulton, 3 Rosenbrock
    double RelTol = 1e-6;
    double AbsTol = 1e-10;
    double MaxHalf = 15; ///< the most halvings of the step
};

struct ViscousDamperState : ViscousState {
    double positiveGap = 0; ///< where the force last turned positive; zero for no gap
    double negativeGap = 0; ///< where the force last turned negative; zero for no gap
};

/// A Maxwell element, a linear spring in series with a nonlinear dashpot, with an optional gap at
/// each change of sign of the force. The force is integrated over the time step, the velocity
/// varying linearly, in sub-steps that are halved until the error is small. All its tangents are
/// zero.
class ViscousDamper final
    : public UniaxialLaw<ViscousDamper, ViscousDamperParameters, ViscousDamperState> {
public:
    static constexpr int classTag = 71;
    static constexpr const char* classType = "ViscousDamper";

    ViscousDamper() = default;
    ViscousDamper(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return 0; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    int determineState();
    int integrate(double dt);
    void applyGap();
};

} // namespace velmora
