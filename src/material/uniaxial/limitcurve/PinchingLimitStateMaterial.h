#pragma once

#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/limitcurve/LimitCurve.h"
#include "material/uniaxial/limitcurve/WatchedElement.h"

namespace velmora {

class Domain;

struct PinchingLimitStateParameters {
    int nodeT = 0, nodeB = 0;
    int driftAxis = 1; ///< 1-based displacement component of the drift uT - uB
    /// The elastic stiffness; -1 to -4 ask for the shear stiffness of the geometry (single or
    /// double curvature, a spring at the bottom or at both ends).
    double Kelas = 0;
    int crvTyp = 0; ///< 0 no limit curve, 2 a limit curve
    int crvTag = 0;
    int eleTag = 0; ///< the element whose axial force the calibration reads
    double YpinchUPN = 0, YpinchRPN = 0, XpinchRPN = 0;
    double YpinchUNP = 0, YpinchRNP = 0, XpinchRNP = 0;
    double dmgStrsLimE = 0, dmgDispMax = 0;
    double dmgE1 = 0, dmgE2 = 0, dmgE3 = 0, dmgE4 = 0, dmgELim = 0;
    double dmgU1 = 0, dmgU2 = 0, dmgU3 = 0, dmgU4 = 0, dmgULim = 0; ///< read by no rule
    double dmgR1 = 0, dmgR2 = 0, dmgR3 = 0, dmgR4 = 0, dmgRLim = 0, dmgRCyc = 0;
    double dmgS1 = 0, dmgS2 = 0, dmgS3 = 0, dmgS4 = 0, dmgSLim = 0, dmgSCyc = 0;
    double b = 0, d = 0, h = 0, a = 0, st = 0, As = 0, Acc = 0, ld = 0, db = 0, rhot = 0;
    double fc = 0, fy = 0, fyt = 0;
};

/// The pinching ratios and the cyclic strength damage, which the calibrated form sets at failure.
struct PinchingRatios {
    double YpinchUPN = 0, YpinchRPN = 0, XpinchRPN = 0;
    double YpinchUNP = 0, YpinchRNP = 0, XpinchRNP = 0;
    double dmgSCyc = 0;
};

struct PinchingLimitState : UniaxialState {
    double maxStrain = 0, minStrain = 0, dstrain = 0;
    int state = 0;
    double Kunload = 0, Kreload = 0;
    double stressUPN = 0, strainUPN = 0, stressRPN = 0, strainRPN = 0;
    double stressUNP = 0, strainUNP = 0, stressRNP = 0, strainRNP = 0;
    double bUnloadPN = 0, bUnloadNP = 0;
    double kPinchPN = 0, bPinchPN = 0, kPinchNP = 0, bPinchNP = 0;
    double bReload6 = 0, bReloadN6 = 0, bReload10 = 0, bReloadN10 = 0;
    double bDeg = 0, strainRes = 0;
    double energy = 0, energyE = 0;
    double drift = 0, total = 0; ///< the column's drift, and that plus the spring's strain
    // What failure fixes and the reversals and reloadings set.
    double Kdeg = 0, Fres = 0, strainFail = 0, energyRef = 0;
    double rvDrift = 0, rvStrain = 0, rvStress = 0;
    double stressRL0 = 0, KreloadRL0 = 0, kRL = 0, bRL = 0;
    int resFlag = 0;
    double kBB = 0, bBB = 0, limBB = 0; ///< the backbone against the drift plus the strain
    int bbCount = 0;
    PinchingRatios ratios;
};

/// The shear spring of a reinforced-concrete column, in series with the column that a limit curve
/// watches. Elastic, with its stiffness damaged by displacement and energy, until the curve
/// reports failure; then a degrading backbone down to a residual force, and pinched hysteresis
/// with unloading and reloading pinch points, reloading stiffness and backbone strength degraded
/// by displacement and energy. The calibrated form computes the stiffness from the geometry and
/// the pinching from regressions at failure. The nodes and the element are found by tag.
class PinchingLimitStateMaterial final
    : public UniaxialLaw<PinchingLimitStateMaterial, PinchingLimitStateParameters,
                         PinchingLimitState> {
public:
    static constexpr int classTag = 69;
    static constexpr const char* classType = "UnknownMovableObject";

    PinchingLimitStateMaterial(int tag, const Parameters& parameters, Domain& domain,
                               const LimitCurve* curve);

    double getInitialTangent() const override { return parameters.Kelas; }
    int commitState() override;
    int revertToStart() override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    State initialState() const;
    void determineState();

    void elasticDamage();
    int nextState() const;
    void act(int state);
    /// The fields of one pinching path and its ratios.
    struct PinchPath {
        double &stressU, &strainU, &stressR, &strainR, &bUnload, &kPinch, &bPinch;
        double Yunload, Yreload, Xreload;
    };
    void pinchPoints(PinchPath path, double sign);
    void pinchPointsPN();
    void pinchPointsNP();
    void reloadingDamage(int state);
    void backboneCheck();
    void line(double slope, double intercept);
    /// The damage of coefficients c1 to c4 and limit, at an energy ratio and a deformation.
    static double damage(double c1, double c2, double c3, double c4, double limit,
                         double energyRatio, double deformation);
    double deformationDamageBase() const;

    void calibrate();
    void defineBackbone();

    Domain* domain;
    OwnedCurve curve;
    WatchedElement element;
};

} // namespace velmora
