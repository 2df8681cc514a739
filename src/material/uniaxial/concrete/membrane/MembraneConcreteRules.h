#pragma once

#include "material/uniaxial/UniaxialLaw.h"

#include <optional>

namespace velmora {

struct MembraneConcreteParameters {
    double fpc = 0;   ///< compressive strength, negative
    double epsc0 = 0; ///< strain at the strength, negative
};

/// What the membrane that owns the law hands it before every trial.
struct MembraneWallVariables {
    double descendingExponent = 2;
    double zetaFactor = 1;
    double D = 1; ///< damage factor on the compression envelope
    /// The divisor of the perpendicular strain, or the deviation angle in degrees.
    double softeningVariable = 1;
    double perpendicularStrain = 0;
};

/// The softening for which an approach strain was found; a zero `zeta` marks none.
struct ApproachKey {
    double zeta = 0;
    double D = 0;
    double exponent = 0;
    bool operator==(const ApproachKey&) const = default;
    auto fields() { return std::tie(zeta, D, exponent); }
};

struct MembraneConcreteState : UniaxialState {
    enum Loading : int {
        None,
        AscendingEnvelope,
        DescendingEnvelope,
        Uncracked,
        Cracked,
        PathFive, ///< unloading or reloading line from a compressive reversal
        PathSix,  ///< from a tensile reversal back toward compression
        PathSeven ///< tensile reloading from the zero-stress point of path five
    };

    int loadingState = None;
    int reloadPath = 0; ///< 1 after a reversal on the ascending branch, 2 on the descending one
    double reverseFromOneStrain = 0, reverseFromOneStress = 0;
    double reverseFromTwoStrain = 0, reverseFromTwoStress = 0;
    double reverseFromFourStrain = 0, reverseFromFourStress = 0;
    double interceptStrain = 0;
    double approachFiveToComStrain = 0;
    double approachSixToComStrain = 0;
    ApproachKey fiveKey, sixKey;
    double zeta = 1;
    double perpendicularDerivative = 0; ///< of the stress, with respect to the perpendicular strain
};

/// How the two membrane concretes differ.
struct MembraneConcreteVariant {
    const char* name;
    double hysteresisFactor; ///< of fpc/epsc0 in the unloading and reloading slope
    bool softenedByAngle;    ///< the fourth wall variable is a deviation angle, not a divisor
    bool linearStart;        ///< the ascending branch is straight up to 84 % of the peak
    bool checksPeak;         ///< an ascending reversal above the peak rejoins at its own strain
};

/// One trial of the cyclic membrane concrete after Hsu and Zhu, from the committed state.
class MembraneConcreteRules {
public:
    using State = MembraneConcreteState;

    MembraneConcreteRules(const MembraneConcreteVariant& variant,
                          const MembraneConcreteParameters& parameters,
                          const MembraneWallVariables& wall, const State& committed, State& trial);

    /// Softens the envelope, then finds the trial state of the trial strain.
    void run();

private:
    void soften();
    void determineTrialState(double delta);
    void envelope();
    void leaveCompressionEnvelope(int path);
    void tensionCheck();
    void pathFive();
    void pathSix();
    void pathSeven();
    void findApproachFive();
    void findApproachSix();
    void approachFive();
    void approachSix();
    /// Newton's method for where the line k x + b meets the descending branch; nothing when it
    /// reaches its limit.
    std::optional<double> descendingIntersection(double k, double b, const char* disjoint) const;
    void computePerpendicularDerivative();
    ApproachKey currentKey() const { return {trial.zeta, wall.D, wall.descendingExponent}; }
    double peak() const { return wall.D * trial.zeta * parameters.fpc; }
    double peakStrain() const { return trial.zeta * parameters.epsc0; }
    /// Of the parabola's equation for the strain where a line meets it.
    double parabolaScale() const {
        return trial.zeta * parameters.epsc0 * parameters.epsc0 / (wall.D * parameters.fpc);
    }
    /// Whether an ascending reversal short of the peak rejoins the envelope at its own strain.
    bool reversedBelowPeak() const {
        return variant.checksPeak && trial.reloadPath == 1 && trial.reverseFromOneStress > peak();
    }

    const MembraneConcreteVariant& variant;
    const MembraneConcreteParameters& parameters;
    const MembraneWallVariables& wall;
    const State& committed;
    State& trial;
    double Ec;                   ///< of the parabola
    double E1;                   ///< of unloading and reloading
    double ft;                   ///< cracking stress
    double dZeta = 0;            ///< of zeta with respect to the perpendicular strain
    bool onStraightPart = false; ///< of the ascending branch, where zeta does not enter
};

} // namespace velmora
