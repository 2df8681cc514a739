#pragma once

#include "core/Notice.h"
#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct SAWSParameters {
    double F0 = 0;    ///< force at which the asymptote of the envelope meets zero displacement
    double FI = 0;    ///< force at which the pinching lines meet zero displacement
    double dU = 0;    ///< displacement at the peak of the envelope
    double S0 = 0;    ///< initial stiffness
    double R1 = 0;    ///< asymptote stiffness over S0
    double R2 = 0;    ///< descending branch stiffness over S0
    double R3 = 0;    ///< unloading stiffness over S0
    double R4 = 0;    ///< pinching stiffness over S0
    double alpha = 0; ///< power of the degradation of the reloading stiffness
    double beta = 0;  ///< pinch point displacement over the largest displacement

    auto fields() { return std::tie(F0, FI, dU, S0, R1, R2, R3, R4, alpha, beta); }
};

struct SAWSState : UniaxialState {
    int state = 1; ///< the path, 1 to 14; 0 once failed
    int prevState = 1;
    int posReached = 0, negReached = 0;
    double uLast = 0; ///< the displacement of the last result on a main path
    double uMaxPos = 0, fMaxPos = 0, uMaxNeg = 0, fMaxNeg = 0;
    double uPinchPos = 0, fPinchPos = 0, uPinchNeg = 0, fPinchNeg = 0;
    double kReload = 0;

    auto block() {
        return std::tie(uLast, uMaxPos, fMaxPos, uMaxNeg, fMaxNeg, uPinchPos, fPinchPos, uPinchNeg,
                        fPinchNeg, kReload);
    }
};

/// The pinched load-displacement law of a wood shear wall: the envelope
/// (F0 + R1 S0 u)(1 - exp(-S0 u / F0)) up to a peak, a straight descending branch beyond,
/// unloading at a fixed slope, reloading along two pinching lines and towards the pinch points
/// with a stiffness that degrades with the largest displacement, and small inner cycles, as a
/// machine of fourteen paths and a failed one.
class SAWSMaterial final : public UniaxialLaw<SAWSMaterial, SAWSParameters, SAWSState> {
public:
    static constexpr int classTag = 41;
    static constexpr const char* classType = "UnknownMovableObject";

    /// Blank, for a material that is restored: what is saved comes back.
    SAWSMaterial() = default;
    /// Fails the command when the pinching line does not meet the envelope within twice the
    /// peak displacement.
    SAWSMaterial(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.S0; }
    int revertToStart() override;

    using UniaxialLaw::getCopy;
    std::unique_ptr<UniaxialMaterial> getCopy() const override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;
    struct Step;

    State initialState() const;
    void derive();
    void determineState();
    double envForce(double u) const;
    double envSlope(double u) const;

    // Derived from the parameters.
    double peakForce = 0;
    double uLimit = 0;
    double uEnvPinch = 0; ///< where the envelope meets the positive pinching line
    /// The result of the last trial, which a trial whose paths do not settle keeps.
    double lastStress = 0, lastTangent = 0;
    /// A failed spring stays failed: every later trial would say so again.
    Notice tooLarge;
};

} // namespace velmora
