#pragma once

#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/hysteretic/ShearPanelMaterial.h"

#include <array>

namespace velmora {

/// The backbones, pinching and damage coefficients of a four-point pinching law.
struct FourPointDefinition {
    using Backbone = ShearPanelParameters::Backbone;
    using Pinching = ShearPanelParameters::Pinching;
    using Damage = ShearPanelParameters::Damage;

    Backbone positive, negative;
    Pinching towardsPositive, towardsNegative;
    Damage stiffness;    ///< of the unloading stiffness
    Damage reloadTarget; ///< pushes the reloading target beyond the largest reversal
    Damage strength;     ///< of the backbones
    double gammaE = 0;   ///< energy capacity over the larger backbone area
};

struct FourPointState : UniaxialState {
    /// 0 elastic start, 1 positive backbone, 2 negative backbone, 3 path toward the negative
    /// backbone, 4 path toward the positive backbone.
    int branch = 0;
    double lowerEndStrain = 0, lowerEndStress = 0, upperEndStrain = 0, upperEndStress = 0;
    double minReversalStrain = 0, maxReversalStrain = 0;
    double energy = 0;
    double damageK = 0, damageD = 0, damageF = 0;
    double cycleCount = 0;
    double lastIncrement = 0; ///< of the last step that moved
    /// The stiffness and strength damage taken at the last change of branch, which degrade the
    /// unloading stiffnesses and the backbones.
    double branchDamageK = 0, branchDamageF = 0;
};

/// The state machine of the four-point pinching laws: a backbone of six points on each side
/// (a small elastic point, the four given ones and a far one), paths of four points between them
/// whose middle points pinch, and the reloading targets and degraded stiffnesses and strengths
/// that the damage of the last commit sets.
class FourPointPinching {
public:
    using Points = std::array<double, 6>;
    using PathPoints = std::array<double, 4>;

    /// What a trial works with; it starts from the committed state at every trial.
    struct Working {
        Points posReducedStress{}, negReducedStress{};
        double unloadPosStiffness = 0, unloadNegStiffness = 0;
        double reachPosStrain = 0, reachNegStrain = 0;
        double recoverableEnergy = 0;
    };

    FourPointPinching() = default;
    /// `nudgesPaths`: the pinched middle points are kept apart by 2 % when they cross.
    FourPointPinching(const FourPointDefinition& definition, bool nudgesPaths);

    FourPointState initialState() const;
    double initialTangent() const { return posBackboneStress[0] / posBackboneStrain[0]; }

    /// Finds the branch, the stress and the tangent, and the energy, of `trial`, which holds the
    /// committed state but for the strain.
    Working trialStep(const FourPointState& committed, FourPointState& trial) const;

    /// The strain at which damage stops growing.
    double uLimit() const;
    /// 1 less the larger ratio of the reversal secants to the initial ones.
    double envelopeLimit(const FourPointState& trial, const Working& working) const;

    /// What drives the damage of a law.
    struct DamageRule {
        /// The second terms take the number of cycles, not the energy beyond the recoverable part
        /// over the capacity.
        bool byCycles = false;
        /// The first strength term grows from the third positive backbone strain to the fourth,
        /// where it reaches the limit, in place of the power of the peak.
        bool strengthFromThirdPoint = false;
    };
    /// Each damage of `trial` is gamma1 (uPeak / uLimit)^gamma3 + gamma2 h^gamma4, with h the
    /// energy beyond the recoverable part over the capacity, or the number of cycles; all at
    /// their limits once the energy reaches the capacity, and unchanged beyond uLimit.
    void damage(FourPointState& trial, const Working& working, DamageRule rule) const;

    double posBackboneStressAt(const Working& w, double u) const;
    double negBackboneStressAt(const Working& w, double u) const;

    const FourPointDefinition& definition() const { return defined; }

    Points posBackboneStrain{}, posBackboneStress{}, negBackboneStrain{}, negBackboneStress{};
    double secantPosStiffness = 0, secantNegStiffness = 0;
    double dissipationCapacity = 0;

private:
    struct Segment {
        double stress, tangent;
    };
    struct Path {
        PathPoints strain{}, stress{};
    };

    Working working(const FourPointState& committed) const;
    Segment posBackboneAt(const Points& reduced, double u) const;
    Segment negBackboneAt(const Points& reduced, double u) const;
    void determineBranch(const FourPointState& committed, FourPointState& trial, Working& w,
                         double du) const;
    void renewNegativeSide(const FourPointState& committed, FourPointState& trial,
                           Working& w) const;
    void renewPositiveSide(const FourPointState& committed, FourPointState& trial,
                           Working& w) const;
    /// The side a path unloads toward.
    enum class Side { Negative, Positive };

    Path buildPath(Side side, const FourPointState& trial, const Working& w, double kU) const;

    FourPointDefinition defined;
    bool nudgesPaths = false;
};

/// Fails the command with `message` when a backbone strain lies on the wrong side of zero or
/// equals the one before it, or a point is not a number.
void checkFourPointBackbones(const FourPointDefinition& definition, const char* message);

} // namespace velmora
