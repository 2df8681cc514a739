#pragma once

#include "core/Vector.h"
#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

/// The nineteen numbers of the pinching peak-oriented law, in the order of its parameter vector.
struct PinchingParameters {
    static constexpr int count = 19;

    double elstk = 0;
    double fyieldPos = 0, fyieldNeg = 0; ///< the negative one negative
    double alfa = 0;                     ///< hardening stiffness over elstk
    double Resfac = 0;                   ///< residual strength over the yield strength
    double alfaCap = 0;                  ///< capping stiffness over elstk; negative
    double capDispPos = 0, capDispNeg = 0;
    double fpPos = 0, fpNeg = 0; ///< force of the pinching point over the peak force
    double kappad = 0;           ///< deformation of the pinching point over the peak's plastic one
    double gammaS = 0, gammaK = 0, gammaA = 0, gammaD = 0;
    double cS = 0, cK = 0, cA = 0, cD = 0;

    auto fields() {
        return std::tie(elstk, fyieldPos, fyieldNeg, alfa, Resfac, alfaCap, capDispPos, capDispNeg,
                        fpPos, fpNeg, kappad, gammaS, gammaK, gammaA, gammaD, cS, cK, cA, cD);
    }
};

struct PinchingState : UniaxialState {
    double kUnload = 0;
    double kUnloadRef = 0;
    double energyTotal = 0;
    double energyExcursion = 0;
    double zeroNeg = 0; ///< where reloading towards the negative side starts; 0 while there is none
    double zeroPos = 0;
    int loadDir = 0; ///< 0 before the first trial, 1 positive, 2 negative
    double dMax = 0, dMin = 0;
    double fyPos = 0, fyNeg = 0;
    double capPos = 0, capNeg = 0;
    double fMax = 0, fMin = 0; ///< the backbone force at dMax and dMin
    double alfaPos = 0, alfaNeg = 0;
    double capRefPos = 0, capRefNeg = 0;
};

/// A peak-oriented law on the capped tri-linear backbone that reloads through a pinching point:
/// after unloading to zero force it heads first for a fraction of the peak force at a fraction of
/// the peak's plastic deformation, then for the peak. Strength, unloading stiffness, accelerated
/// reloading and capping deteriorate with the hysteretic energy, and the unloading stiffness never
/// falls below the stiffness from one peak to the other.
class Pinching final : public UniaxialLaw<Pinching, PinchingParameters, PinchingState> {
    using Base = UniaxialLaw<Pinching, PinchingParameters, PinchingState>;

public:
    static constexpr int classTag = 60;
    static constexpr const char* classType = "Pinching";

    /// `parameters` holds at least the nineteen numbers; values out of range are reported.
    Pinching(int tag, const Vector& parameters);

    double getInitialTangent() const override { return parameters.elstk; }
    int revertToStart() override;
    void Print(VLM_Stream& stream, int flag) override;
    /// Its state is not transmitted.
    int transfer(Transfer& io) override;

private:
    friend Base;

    int determineState();
    void derive();
    /// The unloading stiffness and the start of reloading at a reversal.
    void degradeUnloadingStiffness();
    void loadPositive(double x);
    void loadNegative(double x);
    void deteriorate(double increment);
    double positiveEnvelope(double d, double* tangent = nullptr) const;
    double negativeEnvelope(double d, double* tangent = nullptr) const;

    double dyPos = 0, dyNeg = 0;
    double EtS = 0, EtK = 0, EtA = 0, EtD = 0;
    double betaK = 0; ///< of a reversal in the current trial
};

} // namespace velmora
