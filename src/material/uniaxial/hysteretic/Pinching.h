#pragma once

#include "core/Vector.h"
#include "material/DamageModel.h"
#include "material/OwnedCopy.h"
#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/hysteretic/Clough.h"

namespace velmora {

/// The nineteen numbers of the pinching peak-oriented laws, in the order of their parameter vector.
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
    double fMax = 0, fMin = 0; ///< the backbone force at the reloading targets
    double alfaPos = 0, alfaNeg = 0;
    double capRefPos = 0, capRefNeg = 0;
    /// The peaks that reloading heads for: dMax and dMin enlarged by the accelerated
    /// deterioration. The energy-driven law enlarges dMax and dMin themselves.
    double dMaxTarget = 0, dMinTarget = 0;
};

/// A peak-oriented law on the capped tri-linear backbone that reloads through a pinching point:
/// after unloading to zero force it heads first for a fraction of the peak force at a fraction of
/// the peak's plastic deformation, then for the peak. Strength, unloading stiffness, accelerated
/// reloading and capping deteriorate, and the unloading stiffness never falls below the stiffness
/// from one peak to the other.
///
/// Two classes carry the law: `Pinching`, driven by the hysteretic energy, and `PinchingDamage`,
/// driven by damage models.
template <class Law>
class PinchingModel : public UniaxialLaw<Law, PinchingParameters, PinchingState> {
    using Base = UniaxialLaw<Law, PinchingParameters, PinchingState>;

public:
    using typename Base::Parameters;
    using typename Base::State;

    PinchingModel(int tag, PinchingParameters parameters);

    double getInitialTangent() const override { return parameters.elstk; }
    int revertToStart() override;
    void Print(VLM_Stream& stream, int flag) override;
    /// Its state is not transmitted.
    int transfer(Transfer& io) override;

    /// Whether damage models, not the hysteretic energy, drive the deterioration.
    static constexpr bool damageDriven = false;

protected:
    using Base::committed;
    using Base::parameters;
    using Base::trial;

private:
    friend Base;
    using Base::getTag;
    using Base::respond;

    int determineState();
    void derive();
    /// The unloading stiffness and the start of reloading at a reversal.
    void degradeUnloadingStiffness();
    void loadToward(double sign, double x);
    void deteriorate(double increment);
    void energyDamage(double& betaS, double& betaA, double& betaD);
    double positiveEnvelope(double d, double* tangent = nullptr) const;
    double negativeEnvelope(double d, double* tangent = nullptr) const;

    double dyPos = 0, dyNeg = 0;
    double EtS = 0, EtK = 0, EtA = 0, EtD = 0;
    double capRefPos0 = 0, capRefNeg0 = 0;
    double betaK = 0; ///< of a reversal in the current trial
    /// An exhausted capacity stays so for every later event.
    Notice energyCapacity, betaOverOne;
};

class Pinching final : public PinchingModel<Pinching> {
public:
    static constexpr int classTag = 60;
    static constexpr const char* classType = "Pinching";

    /// `parameters` holds at least the nineteen numbers; values out of range are reported.
    Pinching(int tag, const Vector& parameters);
};

/// The pinching law driven by damage models: at a reversal the unloading stiffness, and at each
/// deterioration event the strength, reloading target and cap of the side loaded, keep the share
/// of their initial values that the stiffness, strength, accelerated-stiffness and capping models
/// leave.
class PinchingDamage final : public PinchingModel<PinchingDamage> {
public:
    static constexpr int classTag = 3005;
    static constexpr const char* classType = "PinchingDamage";
    static constexpr bool damageDriven = true;

    using Models = DegradingDamageModels;

    /// `parameters` holds at least the first eleven numbers of the law.
    PinchingDamage(int tag, const Vector& parameters, Models models);

    int commitState() override;
    int revertToStart() override;

    /// The stiffness model's damage, at most 1, or a negative value without one.
    double stiffnessDamage();
    /// The damage of the strength, accelerated-stiffness and capping models on the side that
    /// `positive` picks, each at most 1.
    void eventDamage(bool positive, double& strength, double& accelerated, double& capping);

private:
    Models models;
    Vector damageData = Vector(DamageModel::trialSize); ///< what a commit hands the models
};

} // namespace velmora
