#pragma once

#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/hysteretic/imk/ImkBackbone.h"

namespace velmora {

struct BilinParameters {
    double Ke = 0;                 ///< elastic stiffness
    double nFactor = 0;            ///< the elastic member in series is nFactor times stiffer
    double AsPos = 0, AsNeg = 0;   ///< strain-hardening ratios
    double My_pos = 0, My_neg = 0; ///< yield strengths; the negative one negative
    /// Cyclic deterioration of basic strength, unloading stiffness, accelerated reloading (stored
    /// only) and post-capping strength, and their exponents.
    double LamdaS = 0, LamdaK = 0, LamdaA = 0, LamdaD = 0;
    double Cs = 0, Ck = 0, Ca = 0, Cd = 0;
    /// Pre-capping plastic, post-capping and ultimate deformations, as magnitudes.
    double Thetap_pos = 0, Thetap_neg = 0, Thetapc_pos = 0, Thetapc_neg = 0;
    double KPos = 0, KNeg = 0; ///< residual strength ratios
    double Thetau_pos = 0, Thetau_neg = 0;
    double PDPlus = 0, PDNeg = 0; ///< shares of the strength deterioration that reach each side

    auto fieldsButNFactor() {
        return std::tie(Ke, AsPos, AsNeg, My_pos, My_neg, LamdaS, LamdaK, LamdaA, LamdaD, Cs, Ck,
                        Ca, Cd, Thetap_pos, Thetap_neg, Thetapc_pos, Thetapc_neg, KPos, KNeg,
                        Thetau_pos, Thetau_neg, PDPlus, PDNeg);
    }
};

struct BilinState : UniaxialState {
    double postYieldZeroDefNeg = 0, postYieldZeroDefPos = 0;
    int signChangeFlag = 0, deteriorationStopped = 0, signChangeCounted = 0;
    int loadingDirection = 0; ///< 0 before the first trial, 1 positive, 2 negative
    int limitFlagNeg = 0, limitFlagPos = 0, flatFlagPos = 0, flatFlagNeg = 0;
    int failed = 0;
    double capSlopeRatioPos = 0, peakDefPos = 0, peakDefNeg = 0, energyTotal = 0,
           energyExcursion = 0, yieldStrengthPos = 0, reversalForceNeg = 0, yieldStrengthNeg = 0,
           prevTangent = 0, unloadingStiffness = 0;
    double targetDefNeg = 0;
    double targetDefPos = 0, prevDef = 0, workTangent = 0, reversalDefPos = 0, reversalDefNeg = 0,
           capDefPos = 0, capDefNeg = 0, reversalForcePos = 0, savedUnloadingStiffness = 0,
           elasticEnergy = 0, capStrengthPos0 = 0, capStrengthNeg0 = 0, hardeningRatioNeg = 0,
           hardeningRatioPos = 0, postYieldStiffnessNeg = 0, postYieldStiffnessPos = 0,
           capInterceptPos = 0, capInterceptNeg = 0, energyRefS = 0, energyRefK = 0, energyRefD = 0,
           yieldDefPos = 0, yieldDefNeg = 0, zeroCrossForcePos = 0, peakForcePos = 0,
           peakForceNeg = 0, targetForceNeg = 0, targetForcePos = 0, capStrengthPos = 0,
           capStrengthNeg = 0, zeroCrossDefPos = 0, zeroCrossDefNeg = 0, zeroCrossForceNeg = 0,
           targetDefPos0 = 0, targetForcePos0 = 0, targetDefNeg0 = 0, targetForceNeg0 = 0,
           capSlopeRatioPos0 = 0, capSlopeRatioNeg = 0;
    double capSlopeRatioNeg0 = 0;
    double elasticStiffness = 0;
    double capSlopeRatioPosRaw = 0, capSlopeRatioNegRaw = 0;
    double stiffnessFactor = 1;
};

/// The modified Ibarra-Medina-Krawinkler deterioration model with bilinear hysteresis: on each
/// side a backbone of elastic, hardening, post-capping and residual branches with fracture at an
/// ultimate deformation, one elastic line between them, and cyclic deterioration of basic and
/// post-capping strength and of the unloading stiffness driven by the hysteretic energy, measured
/// against references that all come from the positive yield strength.
///
/// Lignos and Krawinkler, "Deterioration modeling of steel components in support of collapse
/// prediction of steel moment frames under earthquake loading", J. Struct. Eng. 137(11), 2011.
///
/// Two classes carry the model under their own class tags and type words; both share this body.
template <class Law>
class BilinModel : public UniaxialLaw<Law, BilinParameters, BilinState> {
    using Base = UniaxialLaw<Law, BilinParameters, BilinState>;

public:
    using typename Base::Parameters;
    using typename Base::State;

    BilinModel() { revertToStart(); }
    BilinModel(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return (1 + parameters.nFactor) * parameters.Ke; }

    int commitState() override;
    int revertToStart() override;

    void Print(VLM_Stream&, int) override {}
    int transfer(Transfer& io) override;

    /// The backbones with the current values of the trial state; shared with the second
    /// implementation of the model.
    ImkBackbone positiveBackbone() const;
    ImkBackbone negativeBackbone() const;

protected:
    using Base::committed;
    using Base::parameters;
    using Base::trial;

private:
    friend Base;
    using Base::setTag;
    using Base::tagField;
    using Base::transferRecord;

    void determineState();
    void initialise();
    void reverseTo(double sign, double x);
    /// The stress of a step toward side `sign`; may move `x` to a fracture or target deformation.
    double loadingStress(double sign, double& x);
    void deteriorate(double increment, double& x, double& stress);
    void endStep(double x, double stress);

    double envelope(const ImkBackbone& backbone, double& def);
    void updateTarget(bool positive);
    void updatePositiveTarget();
    void updateNegativeTarget();
    double positiveLimitDef();
    double negativeLimitDef();
    void zeroCrossingGuard(double& force);
    /// Raises the unloading stiffness deterioration of a reversal.
    void degradeUnloadingStiffness(double cap);

    StiffnessAmplification amplification() const { return {parameters.nFactor}; }
    /// Sends a trial value and its committed twin, in that order.
    template <class Field, class Owner>
    auto both(Field Owner::*field) {
        return std::tie(trial.*field, committed.*field);
    }

    int committedOnce = 0;
    double betaK = 0; ///< the unloading-stiffness deterioration of this step
};

class Bilin final : public BilinModel<Bilin> {
public:
    static constexpr int classTag = 2007;
    static constexpr const char* classType = "Bilin";

    using BilinModel::BilinModel;
};

} // namespace velmora
