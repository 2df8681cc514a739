#pragma once

#include "core/channel/RefusedTransfer.h"
#include "material/uniaxial/UniaxialLaw.h"

#include <array>

namespace velmora {

struct ShearPanelParameters {
    /// One side's four backbone points; the negative side's values are negative.
    struct Backbone {
        std::array<double, 4> stress{};
        std::array<double, 4> strain{};
    };
    /// The shape of the pinched paths towards a side.
    struct Pinching {
        double rDisp = 0;  ///< reload strain over the target strain
        double rForce = 0; ///< reload stress over the target stress
        double uForce = 0; ///< unload stress over the envelope stress
    };
    /// A damage rule: gamma1 (demand/ultimate)^gamma3 + gamma2 (energy share)^gamma4, at most
    /// the limit.
    struct Damage {
        double gamma1 = 0, gamma2 = 0, gamma3 = 0, gamma4 = 0, limit = 0;
    };

    Backbone positive, negative;
    Pinching towardsPositive, towardsNegative;
    Damage stiffness;    ///< of the unloading stiffness
    Damage reloadTarget; ///< pushes the reload target beyond the peak
    Damage strength;     ///< of the envelope; its gamma1 and gamma3 take no part
    double gammaE = 0;   ///< energy capacity over the larger envelope area
    double YieldStress = 0;
};

struct ShearPanelState : UniaxialState {
    /// 0 elastic start, 1 positive envelope, 2 negative envelope, 3 path towards the negative
    /// side, 4 path towards the positive side.
    int branch = 0;
    double increment = 0; ///< committed: of the last commit that moved
    double lowStrain = 0, lowStress = 0, highStrain = 0, highStress = 0; ///< ends of the branch
    double minDemand = 0, maxDemand = 0;
    double dissEnergy = 0;
    double damageK = 0, damageD = 0, damageF = 0;
    /// The damage in force in the damaged stiffnesses and envelopes.
    double damageKInUse = 0, damageFInUse = 0;
    double kPosDamaged = 0, kNegDamaged = 0;
    std::array<double, 6> posEnvStressDmg{}, negEnvStressDmg{};
    double reloadTargetMax = 0, reloadTargetMin = 0;
};

/// The shear stress-strain law of a panel zone: a four-point backbone on each side, pinched
/// four-point paths between them, and damage of the unloading stiffness, the reload target and
/// the strength that grows with the strain demand and the dissipated energy. The strength damage
/// from the demand starts at the strain where the positive backbone reaches the yield stress.
class ShearPanelMaterial final
    : public UniaxialLaw<ShearPanelMaterial, ShearPanelParameters, ShearPanelState> {
public:
    static constexpr int classTag = 40;
    static constexpr const char* classType = "UnknownMovableObject";

    /// Fails the command when a backbone strain lies on the wrong side of zero.
    ShearPanelMaterial(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return posEnvStress[0] / posEnvStrain[0]; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    void Print(VLM_Stream& stream, int flag) override;
    /// The material cannot be sent.
    int transfer(Transfer& io) override { return refuseTransfer(io, "ShearPanelMaterial"); }

private:
    friend UniaxialLaw;
    using Path = std::array<double, 4>;
    struct PathPoints {
        Path strain{}, stress{};
    };

    void buildEnvelope();
    void determineState();
    void selectBranch(double x, double d);
    void setEnvelopeBranch(int branch, const std::array<double, 6>& stresses);
    void refreshPositive();
    void refreshNegative();
    void towardsNegativePath();
    void towardsPositivePath();

    struct EnvelopeValue {
        double stress, tangent;
    };
    /// The damaged envelope of either side at `x`.
    EnvelopeValue envelopeP(double x) const;
    EnvelopeValue envelopeN(double x) const;
    void shapePath(bool towardsNegative, PathPoints& path, double k) const;
    void updateDamage(double x);

    std::array<double, 6> posEnvStress{}, posEnvStrain{}, negEnvStress{}, negEnvStrain{};
    double kPos = 0, kNeg = 0;
    double energyLimit = 0;
    double yieldStrain = 0;
    double keptIncrement = 0; ///< the committed increment as of the last revert
    double elasticEnergy = 0;
};

} // namespace velmora
