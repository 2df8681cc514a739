#pragma once

#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/hysteretic/imk/ImkBackbone.h"

namespace velmora {

struct ModIMKPeakOriented02Parameters {
    double Ke = 0;                   ///< elastic stiffness of the member
    double alfaPos = 0, alfaNeg = 0; ///< strain-hardening ratios
    double My_pos = 0, My_neg = 0;   ///< yield strengths; the negative one negative
    double Ls = 0, Ld = 0, La = 0, Lk = 0;
    double Cs = 0, Cd = 0, Ca = 0, Ck = 0;
    double thetaPpos = 0, thetaPneg = 0, thetaPCpos = 0, thetaPCneg = 0;
    double ResfacPos = 0, ResfacNeg = 0; ///< residual strength ratios
    double fracDispPos = 0, fracDispNeg = 0;
    double DPos = 0, DNeg = 0; ///< rates of cyclic deterioration toward each side
    double C_Fp = 0, C_Fn = 0; ///< reloading starts at this fraction of the peak force
    double nFactor = 0;        ///< the elastic member in series is nFactor times stiffer

    auto commandFields() {
        return std::tie(Ke, alfaPos, alfaNeg, My_pos, My_neg, Ls, Ld, La, Lk, Cs, Cd, Ca, Ck,
                        thetaPpos, thetaPneg, thetaPCpos, thetaPCneg, ResfacPos, ResfacNeg,
                        fracDispPos, fracDispNeg, DPos, DNeg);
    }
};

struct ModIMKPeakOriented02State : UniaxialState {
    double tangentLast = 0, tangentWork = 0;
    int direction = 0; ///< 0 before the first step, 1 loading positive, 2 negative
    int noReversal = 1;
    int failed = 0;
    int halfCycle = 0;
    double KeMod = 0;
    double alpha_pos = 0, alpha_neg = 0, Ks_pos = 0, Ks_neg = 0;
    double alphaCap_pos = 0, alphaCap_neg = 0;
    double Fy_pos = 0, Fy_neg = 0;
    double dcap_pos = 0, dcap_neg = 0, Fcap0_pos = 0, Fcap0_neg = 0;
    double FcapAt0_pos = 0, FcapAt0_neg = 0;
    double dmax_pos = 0, Fmax_pos = 0, dmin_neg = 0, Fmin_neg = 0;
    double dLocal_pos = 0, FLocal_pos = 0, dLocal_neg = 0, FLocal_neg = 0;
    double dReload_pos = 0, dReload_neg = 0;
    double Kunload = 0, KunloadPrev = 0, kFactor = 1;
    double Etotal = 0, Eexc = 0, Eel = 0;
    double EtS = 0, EtD = 0, EtA = 0, EtK = 0;
};

/// The modified Ibarra-Medina-Krawinkler deterioration model with peak-oriented hysteresis whose
/// reloading starts at a fraction of the peak force: the bilinear model's backbone and
/// deterioration rules, with reloading aimed at the previous peak of the other side (or at a local
/// peak left by an incomplete reloading), and an accelerated-reloading rule that moves the peaks.
class ModIMKPeakOriented02 final
    : public UniaxialLaw<ModIMKPeakOriented02, ModIMKPeakOriented02Parameters,
                         ModIMKPeakOriented02State> {
public:
    static constexpr int classTag = 85;
    static constexpr const char* classType = "ModIMKPeakOriented02";

    ModIMKPeakOriented02() { revertToStart(); }
    ModIMKPeakOriented02(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return (1 + parameters.nFactor) * parameters.Ke; }
    double getDampTangent() const override { return trial.tangentLast; }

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
    void start(State& state) const;
    void reverseTo(double sign);
    /// The stress of a step toward side `sign`; fracture may move `x`.
    double loadingStress(double sign, double& x);
    /// Reloading toward the peak (dP, FP) of side `sign` from (R0, FR), through a local peak
    /// (dL, FL) left short of it.
    double reload(double sign, double x, double R0, double FR, double dP, double FP, double dL,
                  double FL, double fraction);
    void deteriorate(double increment, double stress);
    void moveMemberPeak(double sign, double betaA);

    ImkBackbone backbone(double sign) const;
    double envelope(const ImkBackbone& backbone, double& def);

    StiffnessAmplification amplification() const { return {parameters.nFactor}; }

    ImkLastCommit lastCommit;
    double dres = 0; ///< where the residual plateau of the backbone last evaluated begins
};

} // namespace velmora
