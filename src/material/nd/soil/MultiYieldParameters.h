#pragma once

#include "material/nd/NDMaterial.h"

#include <memory>
#include <vector>

namespace velmora {

// The parameters of the multi-yield soils and the routines that make them. The materials keep
// their state in fixed-size algebra; who only makes them, or makes them blank, includes this.

/// The arguments of a multi-yield material whose shear strength is given by a cohesion and an
/// optional friction angle.
struct MultiYieldParameters {
    int nd = 0; ///< 2 plane strain, 3 three-dimensional
    double rho = 0;
    double refShearModul = 0;
    double refBulkModul = 0;
    double cohesi = 0;
    double peakShearStra = 0;
    double frictionAng = 0; ///< degrees
    double refPress = 100;
    double pressDependCoe = 0;
    int numberOfYieldSurf = 20;
    /// Pairs of shear strain and G/Gmax, one a surface from the innermost; empty for the
    /// hyperbolic backbone.
    std::vector<double> modulusCurve = {};
};

/// What the two pressure-dependent sands share: their moduli, strength, phase transformation,
/// surfaces, void ratio and volumetric limits.
struct PressureDependSandParameters {
    int nd = 0; ///< 2 plane strain, 3 three-dimensional
    double rho = 0;
    double refShearModul = 0;
    double refBulkModul = 0;
    double frictionAng = 0; ///< degrees
    double peakShearStra = 0;
    double refPress = 0;
    double pressDependCoe = 0;
    double phaseTransformAngle = 0; ///< degrees
    double contractionParam1 = 0;
    double dilationParam1 = 0;
    int numberOfYieldSurf = 20;
    /// Pairs of shear strain and G/Gmax, one a surface from the innermost; empty for the
    /// hyperbolic backbone.
    std::vector<double> modulusCurve = {};
    double e = 0.6; ///< initial void ratio
    double volLimit1 = 0.9, volLimit2 = 0.02, volLimit3 = 0.7;
    double atm = 101;
    double Hv = 0; ///< volumetric hardening modulus; 0 for none
    double Pv = 1;
};

struct PressureDependMultiYieldParameters : PressureDependSandParameters {
    double dilationParam2 = 0;
    double liquefactionParam1 = 0; ///< confinement below which the phase-transformation zone opens
    double liquefactionParam2 = 0; ///< shear strain of the zone at zero confinement
    double liquefactionParam4 = 0;
    double cohesi = 0.3;
};

struct PressureDependMultiYield02Parameters : PressureDependSandParameters {
    double contractionParam3 = 0;    ///< power of the confinement in the contraction rate
    double dilationParam3 = 0;       ///< power of the confinement in the dilation rate
    double contractionParam2 = 5.0;  ///< growth of contraction with earlier dilation
    double dilationParam2 = 3.0;     ///< power of the accumulated dilation strain
    double liquefactionParam1 = 1.0; ///< damage factor of the zone; 0 for none
    double liquefactionParam2 = 0.0; ///< damage factor of its translation
    double cohesi = 0.1;
};

/// The class tags of the four materials.
inline constexpr int pressureDependMultiYieldTag = 101;
inline constexpr int pressureIndependMultiYieldTag = 102;
inline constexpr int pressureDependMultiYield02Tag = 103;
inline constexpr int multiYieldSurfaceClayTag = 10284765;

std::unique_ptr<NDMaterial> makePressureIndependMultiYield(int tag, const MultiYieldParameters& p);
std::unique_ptr<NDMaterial> makeMultiYieldSurfaceClay(int tag, const MultiYieldParameters& p);
std::unique_ptr<NDMaterial>
makePressureDependMultiYield(int tag, const PressureDependMultiYieldParameters& p);
std::unique_ptr<NDMaterial>
makePressureDependMultiYield02(int tag, const PressureDependMultiYield02Parameters& p);

/// A blank object of the multi-yield soil of class tag `classTag`, to be received; null for a tag
/// that is none of theirs.
std::unique_ptr<NDMaterial> makeBlankMultiYield(int classTag);

} // namespace velmora
