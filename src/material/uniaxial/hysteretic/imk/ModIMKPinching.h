#pragma once

#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/hysteretic/imk/ImkBackbone.h"

namespace velmora {

struct ModIMKPinchingParameters {
    double Ke = 0;                   ///< elastic stiffness of the member
    double AlfaPos = 0, AlfaNeg = 0; ///< strain-hardening ratios
    double My_pos = 0, My_neg = 0;   ///< yield strengths; the negative one negative
    double FprPos = 0, FprNeg = 0;   ///< pinching force over peak force
    double A_pinch = 0;              ///< places the pinching break deformation
    double Ls = 0, Ld = 0, La = 0, Lk = 0;
    double Cs = 0, Cd = 0, Ca = 0, Ck = 0;
    double ThetaPpos = 0, ThetaPneg = 0, ThetaPCpos = 0, ThetaPCneg = 0;
    double ResfacPos = 0, ResfacNeg = 0;
    double FracDispPos = 0, FracDispNeg = 0;
    double DPos = 0, DNeg = 0;
    double nFactor = 0; ///< the elastic member in series is nFactor times stiffer

    auto commandFields() {
        return std::tie(Ke, AlfaPos, AlfaNeg, My_pos, My_neg, FprPos, FprNeg, A_pinch, Ls, Ld, La,
                        Lk, Cs, Cd, Ca, Ck, ThetaPpos, ThetaPneg, ThetaPCpos, ThetaPCneg, ResfacPos,
                        ResfacNeg, FracDispPos, FracDispNeg, DPos, DNeg);
    }
};

struct ModIMKPinchingState : UniaxialState {
    double tangentWork = 0, tangentLast = 0;
    int direction = 0; ///< 0 before the first step, 1 loading positive, 2 negative
    int failed = 0;
    int halfCycle = 0;
    double dmax_pos = 0, Fmax_pos = 0, dmin_neg = 0, Fmin_neg = 0;
    double Fy_pos = 0, Fy_neg = 0;
    double dReload_pos = 0, dReload_neg = 0;
    double Eexc = 0, Etotal = 0;
    double EtS = 0, EtD = 0, EtK = 0, EtA = 0;
    double alphaCap_pos = 0, alphaCap_neg = 0;
    double FcapAt0_pos = 0, FcapAt0_neg = 0, Fcap_pos = 0, Fcap_neg = 0;
    double Fpinch_pos = 0, Fpinch_neg = 0;
    double Kunload = 0;
    double dcap_pos = 0, dcap_neg = 0, Ks_pos = 0, Ks_neg = 0;
    double KunloadPrev = 0, KeMod = 0;
    double alpha_pos = 0, alpha_neg = 0;
    double kFactor = 1;
};

/// The modified Ibarra-Medina-Krawinkler deterioration model with pinched hysteresis: the
/// backbone of the bilinear model on each side, elastic unloading, and peak-oriented reloading
/// that first aims at a share of the peak force and, past a break deformation, at the peak.
/// Two classes carry it; they differ in class tag, type word and when a repeated trial returns.
template <class Law>
class ModIMKPinchingModel : public UniaxialLaw<Law, ModIMKPinchingParameters, ModIMKPinchingState> {
    using Base = UniaxialLaw<Law, ModIMKPinchingParameters, ModIMKPinchingState>;

public:
    using typename Base::Parameters;
    using typename Base::State;

    ModIMKPinchingModel() { revertToStart(); }
    ModIMKPinchingModel(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return (1 + parameters.nFactor) * parameters.Ke; }
    double getDampTangent() const override { return trial.tangentLast; }

    int commitState() override;
    int revertToStart() override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

protected:
    using Base::committed;
    using Base::parameters;
    using Base::trial;

private:
    friend Base;
    using Base::getTag;
    using Base::setTag;
    using Base::tagField;
    using Base::transferRecord;

    void determineState();
    void initialise();
    void reverseTo(double sign);
    /// Unloading-stiffness deterioration of a reversal; `opposite` is the hardening stiffness
    /// that it may not reach.
    void degradeUnloading(double cap, double opposite);
    double pinchedStress(double sign, double x);
    void deteriorate(double increment, double stress);

    ImkBackbone backbone(double sign) const;
    double envelope(const ImkBackbone& backbone, double& def);

    StiffnessAmplification amplification() const { return {parameters.nFactor}; }

    ImkLastCommit lastCommit;
};

class ModIMKPinching02 final : public ModIMKPinchingModel<ModIMKPinching02> {
public:
    static constexpr int classTag = 86;
    static constexpr const char* classType = "ModIMKPinching02";

    using ModIMKPinchingModel::ModIMKPinchingModel;

    /// Whether a trial returns at once with the committed response.
    static bool unmoved(double increment, double) { return std::abs(increment) < machineEpsilon; }
};

class ModIMKPinching final : public ModIMKPinchingModel<ModIMKPinching> {
public:
    static constexpr int classTag = 66;
    static constexpr const char* classType = "ModIMKPinching";

    using ModIMKPinchingModel::ModIMKPinchingModel;

    static bool unmoved(double increment, double x) {
        return std::abs(increment) < 1e-18 && x != 0;
    }
};

} // namespace velmora
