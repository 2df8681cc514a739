#pragma once

#include <vector>

namespace velmora {

/// The section types of the confinement model, with the codes by which they are echoed.
enum class ConfinedSection { S1 = 1, S2 = 2, S3 = 3, S4a = 41, S4b = 42, S5 = 5, C = 6, R = 7 };

enum class UltimateStrainRule { Given = 0, Scott = 1, Gamma = 2 };
enum class PoissonRule { Constant = 0, Bounded = 1, Unbounded = 2 };

/// The stirrups, hoops or jacket that confine the core in one direction.
struct ConfiningDirection {
    double Lh = 0;      ///< half-length of the core along it
    double phis = 0;    ///< bar diameter, 0 for a jacket
    double S = 0;       ///< spacing
    double fyh = 0;     ///< yield stress
    double Es0 = 0;     ///< modulus
    double haRatio = 0; ///< hardening ratio
    double mu = 0;      ///< ductility factor
    double As = 0;      ///< bar area
    double I = 0;       ///< bar second moment
};

struct ConfinementParameters {
    ConfinedSection section = ConfinedSection::S1;
    std::vector<ConfiningDirection> directions;
    double rhoS = 0; ///< volumetric ratio of transverse reinforcement
    double fpc = 0;  ///< concrete strength, positive
    double stRatio = 1;
    double Ec = 0;
    UltimateStrainRule ultimateRule = UltimateStrainRule::Given;
    double ultimateValue = 0; ///< the ultimate strain, or gamma
    double epscuLimit = 0.05;
    PoissonRule poissonRule = PoissonRule::Constant;
    double nu = 0;
    double phiLon = 0; ///< diameter of the longitudinal bars
    bool silica = false;
    bool gravel = false;
    double tol = 1e-6;
    int maxNumIter = 500;
};

/// The confined compression envelope in positive compression: points at steps of 0.0005 from
/// zero strain, their peak, the ultimate strain and the initial modulus.
struct ConfinedEnvelope {
    std::vector<double> strain, stress;
    double peakStress = 0, peakStrain = 0;
    double ultimateStrain = 0;
    double Eci = 0;

    bool isFinite() const;
};

/// Attard and Setunge's confined concrete: at each point of the envelope, the secant modulus for
/// which the lateral pressure of the stirrups, loaded by the concrete's dilation through their
/// bilinear law, agrees with the confined stress. With `echo` it writes the input and the results
/// on the error stream, as `tag` identifies them.
ConfinedEnvelope computeConfinedEnvelope(int tag, const ConfinementParameters& parameters,
                                         bool echo = true);

} // namespace velmora
