#pragma once

#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/hysteretic/imk/ImkBackbone.h"

namespace velmora {

struct ModIMKPeakOrientedParameters {
    double Ke = 0;                   ///< elastic stiffness
    double nFactor = 0;              ///< the elastic member in series is nFactor times stiffer
    double alfaPos = 0, alfaNeg = 0; ///< strain-hardening ratios
    double My_pos = 0, My_neg = 0;   ///< yield strengths; the negative one negative
    /// Cyclic deterioration of basic strength, post-capping strength, accelerated reloading and
    /// unloading stiffness, and their exponents.
    double Ls = 0, Ld = 0, La = 0, Lk = 0;
    double Cs = 0, Cd = 0, Ca = 0, Ck = 0;
    /// Pre-capping plastic, post-capping and fracture deformations, as magnitudes.
    double thetaPpos = 0, thetaPneg = 0, thetaPCpos = 0, thetaPCneg = 0;
    double ResfacPos = 0, ResfacNeg = 0; ///< residual strength ratios
    double fracDispPos = 0, fracDispNeg = 0;
    double DPos = 0, DNeg = 0; ///< shares of the strength deterioration that reach each side

    auto fieldsButNFactor() {
        return std::tie(Ke, alfaPos, alfaNeg, My_pos, My_neg, Ls, Ld, La, Lk, Cs, Cd, Ca, Ck,
                        thetaPpos, thetaPneg, thetaPCpos, thetaPCneg, ResfacPos, ResfacNeg,
                        fracDispPos, fracDispNeg, DPos, DNeg);
    }
};

struct ModIMKPeakOrientedState : UniaxialState {
    double workTangent = 0;
    int firstExcursion = 1;   ///< until the first reversal
    int loadingDirection = 0; ///< 0 before the first trial, 1 positive, 2 negative
    int failed = 0;
    int excursionFlag = 0;
    double peakDefPos = 0, peakDefNeg = 0, peakForceNeg = 0, peakForcePos = 0;
    double yieldStrengthPos = 0, yieldStrengthNeg = 0;
    double breakDefPos = 0, breakDefNeg = 0, breakForcePos = 0, breakForceNeg = 0;
    double reloadStartPos = 0, reloadStartNeg = 0; ///< 0 while there is none
    double energyExcursion = 0, energyTotal = 0;
    double energyRefS = 0, energyRefD = 0, energyRefK = 0, energyRefA = 0;
    double capStrengthPos = 0, capStrengthNeg = 0, capSlopeRatioPos = 0, capSlopeRatioNeg = 0,
           capInterceptPos = 0, capInterceptNeg = 0, unloadingStiffness = 0, capDefNeg = 0,
           capDefPos = 0, postYieldStiffnessPos = 0, postYieldStiffnessNeg = 0,
           savedUnloadingStiffness = 0, tangentCopy = 0, elasticEnergy = 0;
    double elasticStiffness = 0, hardeningRatioPos = 0, hardeningRatioNeg = 0;
    double stiffnessFactor = 1;
};

/// The modified Ibarra-Medina-Krawinkler deterioration model with peak-oriented hysteresis: the
/// backbone of the bilinear model, and reloading that heads for the largest deformation reached
/// on the side being loaded, by way of the break point a smaller cycle left. Basic and
/// post-capping strength, accelerated reloading and unloading stiffness deteriorate with the
/// hysteretic energy, measured against references from the positive yield strength.
///
/// Lignos and Krawinkler, "Deterioration modeling of steel components in support of collapse
/// prediction of steel moment frames under earthquake loading", J. Struct. Eng. 137(11), 2011.
class ModIMKPeakOriented final
    : public UniaxialLaw<ModIMKPeakOriented, ModIMKPeakOrientedParameters,
                         ModIMKPeakOrientedState> {
public:
    static constexpr int classTag = 67;
    static constexpr const char* classType = "ModIMKPeakOriented";

    ModIMKPeakOriented() { revertToStart(); }
    ModIMKPeakOriented(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return trial.elasticStiffness; }

    int commitState() override;
    int revertToStart() override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;
    static constexpr int residualDefResponse = 101;

    void determineState();
    /// The values at the start, with the elastic stiffness the parameters give.
    void setStartValues(State& state) const;
    void reverse(double increment);
    double loadingStress(double sign, double& x);
    void deteriorate(double increment, double stress);

    ImkBackbone positiveBackbone() const;
    ImkBackbone negativeBackbone() const;
    /// The backbone's force at `def`, which fracture may move; sets the working tangent.
    double envelope(const ImkBackbone& backbone, double& def);
    /// The same without the tangent.
    double envelopeForce(const ImkBackbone& backbone, double& def);

    StiffnessAmplification amplification() const { return {parameters.nFactor}; }

    ImkLastCommit lastCommit;
    double residualDef = 0; ///< where the residual branch of the last backbone looked at starts
};

} // namespace velmora
