#pragma once

#include <array>

namespace velmora {

/// A value for each direction of loading: index 0 tension, index 1 compression.
using DirectionPair = std::array<double, 2>;

/// The history of the Dodd-Restrepo steel, in natural strains and true stresses. Its caller keeps
/// a trial and a committed copy and hands the routine the trial one, reset from the committed.
struct DoddRestrepoHistory {
    DirectionPair revStrain{}; ///< the point that ended the last excursion each way
    DirectionPair revStress{};
    DirectionPair curveStartStrain{}; ///< where the curve after that point starts
    DirectionPair curveStartStress{};
    DirectionPair offset{}; ///< the extreme zero-stress strains of the unloading lines
    double maxOffset = 0;
    DirectionPair ultLimit{}; ///< the offset plus or minus the ultimate strain
    double unloadModulus = 0;
    DirectionPair curvePower{};
    std::array<int, 2> majorCurve{}; ///< 1 once a major curve of its own exists
    int lastDirection = 0;           ///< of the last reversal: 1, -1, or 0 before any
    DirectionPair majorRevStrain{};
    DirectionPair majorRevStress{};
    DirectionPair majorStartStrain{};
    DirectionPair majorStartStress{};
    DirectionPair majorRevTangent{}; ///< used, and lowered, as an end slope
    DirectionPair majorPower{};
    double Fy = 0;            ///< the yield stress, lowered as an end slope of a yield curve
    double ultTrueStress = 0; ///< lowered as an end slope of a major curve, zero at fracture
};

/// The last two committed states.
struct DoddRestrepoSteps {
    double lastNatStrain = 0;
    double lastTrueStress = 0;
    double lastTrueTangent = 0;
    double prevNatStrain = 0;
};

/// What the routine takes as given.
struct DoddRestrepoConstants {
    double yieldStrain = 0;
    double shStrain = 0;  ///< natural strain at the onset of hardening
    double ultStrain = 0; ///< natural strain at the ultimate stress
    double Youngs = 0;
    double shPower = 0;  ///< of the hardening curve
    double OmegaFac = 1; ///< on the Bauschinger shape parameter
};

struct DoddRestrepoResult {
    double natStrain = 0;
    double trueStress = 0;
    double stress = 0;
    double trueTangent = 0;
    double tangent = 0;
    bool fractured = false;   ///< now or before: the stress and the tangent are 0
    bool beyondLimit = false; ///< the strain lies beyond the fracture strain of its direction
};

/// The Dodd-Restrepo law at an engineering strain: a skeleton of elastic line, yield plateau and
/// power-law hardening up to fracture, and Bauschinger curves between reversals, with an
/// unloading modulus that falls with the plastic offset. After fracture the stress and tangent
/// are zero.
DoddRestrepoResult doddRestrepoSteel(double strain, const DoddRestrepoSteps& steps,
                                     const DoddRestrepoConstants& constants,
                                     DoddRestrepoHistory& history);

/// The stress and tangent at e of the Bauschinger curve from (ea, sa) with slope Ea to (eb, sb)
/// with slope Eb, of exponent P. The end slope is limited to 0.8 times the secant, in place.
struct BauschingerPoint {
    double stress;
    double tangent;
};
BauschingerPoint BauschingerCurve(double e, double ea, double sa, double eb, double sb, double Ea,
                                  double& Eb, double P);

/// The root in [0, u] of (1 - (1 - x)^2)^P - o - t x, by ten steps of false position.
double FalsePositionRoot(double u, double t, double o, double P);

} // namespace velmora
