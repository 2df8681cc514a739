#pragma once

#include "core/Notice.h"
#include "core/Vector.h"
#include "material/DamageModel.h"
#include "material/OwnedCopy.h"
#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

/// The force and tangent of a capped tri-linear backbone at a deformation.
struct CappedEnvelopePoint {
    double force = 0;
    double tangent = 0;
};

/// The capped tri-linear backbone of each side, of elastic stiffness `Ke` and residual strength
/// `residual` times the initial yield force `fyInitial` of that side, for the yield strength `Fy`,
/// hardening ratio `a`, capping ratio `ac` and capping deformation `dCap`, at deformation `d`.
CappedEnvelopePoint positiveCappedEnvelope(double Ke, double residual, double fyInitial, double Fy,
                                           double a, double ac, double dCap, double d);
CappedEnvelopePoint negativeCappedEnvelope(double Ke, double residual, double fyInitial, double Fy,
                                           double a, double ac, double dCap, double d);

/// The sixteen numbers of a peak-oriented law, in the order of its parameter vector.
struct CloughParameters {
    static constexpr int count = 16;

    double Ke = 0;
    double fyPos = 0, fyNeg = 0; ///< the negative one negative
    double alpha = 0;            ///< hardening stiffness over Ke
    double Residual = 0;         ///< residual strength over the yield strength
    double CapSlope = 0;         ///< capping stiffness over Ke; negative
    double capDispPos = 0, capDispNeg = 0;
    /// Deterioration of strength, unloading stiffness, accelerated reloading and capping.
    double gammaS = 0, gammaK = 0, gammaA = 0, gammaD = 0;
    double cS = 0, cK = 0, cA = 0, cD = 0;

    auto fields() {
        return std::tie(Ke, fyPos, fyNeg, alpha, Residual, CapSlope, capDispPos, capDispNeg, gammaS,
                        gammaK, gammaA, gammaD, cS, cK, cA, cD);
    }
};

struct CloughState : UniaxialState {
    double unloadingStiffness = 0;
    double savedUnloadingStiffness = 0;
    double energyTotal = 0;
    double energyExcursion = 0;
    double reloadStartNeg = 0; ///< 0 while there is none
    double reloadStartPos = 0;
    int loadingDirection = 0; ///< 0 before the first trial, 1 positive, 2 negative
    double peakDefPos = 0, peakDefNeg = 0;
    double yieldStrengthPos = 0, yieldStrengthNeg = 0;
    double capDefPos = 0, capDefNeg = 0;
    double breakDefPos = 0, breakForcePos = 0, breakDefNeg = 0, breakForceNeg = 0;
    double hardeningRatioPos = 0, hardeningRatioNeg = 0;
    double capInterceptPos = 0, capInterceptNeg = 0;

    auto fields() {
        return std::tie(strain, stress, tangent, unloadingStiffness, savedUnloadingStiffness,
                        energyTotal, energyExcursion, reloadStartNeg, reloadStartPos,
                        loadingDirection, peakDefPos, peakDefNeg, yieldStrengthPos,
                        yieldStrengthNeg, capDefPos, capDefNeg, breakDefPos, breakForcePos,
                        breakDefNeg, breakForceNeg, hardeningRatioPos, hardeningRatioNeg,
                        capInterceptPos, capInterceptNeg);
    }
};

/// The factor, from 0 to 1, by which a mode of the peak-oriented and pinching laws deteriorates.
double energyDeteriorationFactor(double excursion, double left, double exponent);

/// A peak-oriented (Clough) law: a trilinear backbone on each side of elastic, hardening and
/// capping branches down to a residual strength, reloading that heads for the largest deformation
/// reached on the side being loaded, and deterioration of strength, unloading stiffness,
/// accelerated reloading stiffness and capping driven by the hysteretic energy.
///
/// Ibarra, Medina and Krawinkler, "Hysteretic models that incorporate strength and stiffness
/// deterioration", Earthquake Eng. Struct. Dyn. 34(12), 2005.
///
/// Two classes carry the law: `Clough`, and `CloughHenry`, which passes on only negative force.
template <class Law>
class CloughModel : public UniaxialLaw<Law, CloughParameters, CloughState> {
    using Base = UniaxialLaw<Law, CloughParameters, CloughState>;

public:
    using typename Base::Parameters;
    using typename Base::State;

    /// The force and tangent of a backbone at a deformation.
    using EnvelopePoint = CappedEnvelopePoint;

    CloughModel() = default;
    /// `parameters` holds at least the sixteen numbers; values out of range fail the command.
    CloughModel(int tag, const Vector& parameters);

    double getInitialTangent() const override { return parameters.Ke; }
    /// Derives the constants from the parameters and returns to the start.
    int revertToStart() override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

    /// The backbone of each side for the yield strength `Fy`, hardening ratio `a`, capping ratio
    /// `ac` and capping deformation `dCap`, at deformation `d`.
    EnvelopePoint positiveCappedEnvelope(double Fy, double a, double ac, double dCap,
                                         double d) const;
    EnvelopePoint negativeCappedEnvelope(double Fy, double a, double ac, double dCap,
                                         double d) const;

protected:
    /// Whether damage models, not the hysteretic energy, drive the deterioration.
    static constexpr bool damageDriven = false;

    using Base::committed;
    using Base::parameters;
    using Base::receipt;
    using Base::trial;

private:
    friend Base;
    using Base::getDbTag;
    using Base::getTag;
    using Base::respond;
    using Base::tagField;

    struct Derived {
        double yieldDefPos0 = 0, yieldDefNeg0 = 0;
        double energyRefS = 0, energyRefK = 0, energyRefA = 0, energyRefD = 0;
    };

    void determineState();
    void derive();
    void degradeUnloadingStiffness(bool warn);
    void loadToward(double sign, double x, bool reversal);
    void deteriorate(double increment);
    void energyDamage(double& betaS, double& betaA, double& betaD);
    void applyDamage(double increment, double betaS, double betaA, double betaD);
    EnvelopePoint envelopeAt(double x) const;

    void reportStiffnessCapacity() const;

    Derived derived;
    /// A reloading branch steeper than the unloading one is met again at every trial along it.
    Notice reloadingStiffer;
    /// Exhausted capacities and total losses stay so for every later reversal and event.
    struct {
        Notice stiffnessCapacity, stiffnessLoss, energyCapacity, strengthLoss, acceleratedLoss,
            cappingLoss;
    } notices;
};

class Clough final : public CloughModel<Clough> {
public:
    static constexpr int classTag = 3002;
    static constexpr const char* classType = "Clough";
    static constexpr const char* printLabel = "BondSlipMaterial Tag: ";
    /// Whether a value out of range fails the command, or is only reported.
    static constexpr bool refusesBadValues = true;

    using CloughModel::CloughModel;
};

/// The peak-oriented law as a compression-only member of the degrading group: it answers the
/// force and tangent only while the force is negative, and it is not transmitted.
class CloughHenry final : public CloughModel<CloughHenry> {
public:
    static constexpr int classTag = 0;
    static constexpr const char* classType = "CloughHenry";
    static constexpr const char* printLabel = "CloughHenry Tag: ";
    static constexpr bool refusesBadValues = false;
    static constexpr bool answersThroughGetters = true;

    using CloughModel::CloughModel;

    double getStress() const override { return trial.stress < 0 ? trial.stress : 0; }
    double getTangent() const override { return trial.stress < 0 ? trial.tangent : 0; }
    int transfer(Transfer& io) override;
};

/// The damage models of the degrading laws driven by damage: at each commit the stiffness model
/// sees the unloading stiffness, the strength, accelerated-stiffness and capping models a zero one.
struct DegradingDamageModels {
    OwnedCopy<DamageModel> strength, stiffness, accelerated, capping;
    /// A total loss stays so for every later reversal and event.
    Notice stiffnessLost, strengthLost, acceleratedLost, cappingLost;

    void revertToStart();
    /// Hands the committed strain, stress and unloading stiffness to the models, through `data`.
    void commit(Vector& data, double strain, double stress, double unloadingStiffness);
    /// The stiffness model's damage, at most 1, or a negative value without one.
    double stiffnessDamage();
    /// The damage that `damageOf` reads from the strength, accelerated-stiffness and capping
    /// models, each at most 1, or 0 without one.
    void eventDamage(double (DamageModel::*damageOf)(), double& strength, double& accelerated,
                     double& capping);
};

/// The peak-oriented law of the degrading group driven by damage models: at a reversal the
/// unloading stiffness, and at each deterioration event the strength, reloading target and cap,
/// lose the share that the stiffness, strength, accelerated-stiffness and capping models give.
class CloughDamage final : public CloughModel<CloughDamage> {
public:
    static constexpr int classTag = 3004;
    static constexpr const char* classType = "CloughDamage";
    static constexpr const char* printLabel = "CloughDamage Tag: ";
    static constexpr bool refusesBadValues = false;
    static constexpr bool damageDriven = true;

    using Models = DegradingDamageModels;

    /// `parameters` holds at least the first eight numbers of the law.
    CloughDamage(int tag, const Vector& parameters, Models models);

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    /// The damage models it holds transmit nothing, so neither does it.
    int transfer(Transfer& io) override;

    /// The stiffness model's damage, at most 1, or a negative value without one.
    double stiffnessDamage();
    /// The damage of the strength, accelerated-stiffness and capping models, each at most 1.
    void eventDamage(double& strength, double& accelerated, double& capping);

private:
    Models models;
    Vector damageData = Vector(DamageModel::trialSize); ///< what a commit hands the models
};

} // namespace velmora
