/*
 * Models a spring that is linear until its limit curve reports failure, and then follows a
 * degrading, pinched hysteresis with damage. Each trial step goes through determineState:
 * nextState picks a numbered branch from the committed state and the strain direction, and act
 * computes stress and tangent on it. commitState does the work that must happen once per step: it
 * fits the backbone, stores reversal points, updates reloading stiffness and asks the curve about
 * failure. Negative state numbers mirror the positive ones for the other loading direction. Trial
 * and committed states are kept apart, so a step can be tried repeatedly from the same committed
 * point.
 */
#include "material/uniaxial/limitcurve/PinchingLimitStateMaterial.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"
#include "domain/Domain.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

/// The tangent of the residual plateau.
constexpr double plateauTangent = 1e-4;

bool isReloading(int state) {
    return state == 6 || state == -6 || state == 10 || state == -10;
}

/// The intercept of the reloading line of a reloading state.
double& reloadIntercept(PinchingLimitState& t, int state) {
    // A reference is returned so that act and commitState can overwrite the intercept in place.
    // The default stands for -10, since callers pass just the four states that isReloading
    // accepts.
    switch (state) {
    case 6: return t.bReload6;
    case -6: return t.bReloadN6;
    case 10: return t.bReload10;
    default: return t.bReloadN10;
    }
}

double signOf(double value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

// A zero on either side counts as no shared sign, so commitState then aims at the mirrored
// reversal point.
bool sameStrictSign(double a, double b) {
    return (a > 0 && b > 0) || (a < 0 && b < 0);
}

/// The slope between two points, or `fallback` where they share a strain.
double slopeBetween(double stress1, double strain1, double stress2, double strain2,
                    double fallback) {
    return strain1 == strain2 ? fallback : (stress1 - stress2) / (strain1 - strain2);
}

} // namespace

PinchingLimitStateMaterial::PinchingLimitStateMaterial(int tag, const Parameters& p, Domain& domain,
                                                       const LimitCurve* curve)
    : UniaxialLaw(tag, p), domain(&domain), curve(p.crvTyp != 0 ? curve : nullptr),
      element(p.eleTag) {
    // The shear stiffness 5/6 G Ag over the column length a or 2a, doubled for springs at both
    // ends.
    const double G = 57 * std::sqrt(1000 * p.fc) / 2.4;
    const double Ag = p.b * p.h;
    const double shear = 5 * G * Ag;
    const int form = static_cast<int>(p.Kelas);
    // Whole numbers from -1 to -4 are codes that select a computed stiffness; any other value,
    // such as -2.5, is taken as the stiffness itself. With fc = 4, G is about 1502; for b = h = 10
    // and a = 50, code -1 gives 5 * 1502 * 100 / 300, about 2503, -2 gives twice that, -3 half of
    // it, and -4 the same as -1.
    if (p.Kelas == form && form >= -4 && form <= -1) {
        const double perLength[] = {1 / (6 * p.a), 2 / (6 * p.a), 1 / (12 * p.a), 2 / (12 * p.a)};
        parameters.Kelas = shear * perLength[-form - 1];
    }
    // This must follow the replacement of the code, because initialState takes the tangent and
    // both stiffnesses from parameters.Kelas.
    revertToStart();
}

PinchingLimitStateMaterial::State PinchingLimitStateMaterial::initialState() const {
    const Parameters& p = parameters;
    State state;
    state.tangent = p.Kelas;
    state.Kunload = state.Kreload = p.Kelas;
    // The ratios live in the state because calibrate may replace them at failure; starting again
    // from here brings back the values given as parameters.
    state.ratios = {p.YpinchUPN, p.YpinchRPN, p.XpinchRPN, p.YpinchUNP,
                    p.YpinchRNP, p.XpinchRNP, p.dmgSCyc};
    return state;
}

int PinchingLimitStateMaterial::revertToStart() {
    // The curve keeps a failure state of its own, so it has to be reset together with the spring.
    if (curve)
        curve->revertToStart();
    return UniaxialLaw::revertToStart();
}

// Adds an energy term and a deformation term and caps the sum at the smaller of limit and 1, so
// that (1 - delta) cannot turn a stiffness negative. With c1 = 0.1, c2 = 0, c3 = 1 and a
// deformation of 2 the sum is 0.2; a limit of 0.15 brings it down to 0.15.
double PinchingLimitStateMaterial::damage(double c1, double c2, double c3, double c4, double limit,
                                          double energyRatio, double deformation) {
    // A term whose coefficient is 0 adds nothing, whatever its base.
    const auto term = [](double coefficient, double base, double exponent) {
        // The zero test also avoids 0 times infinity, which is NaN and could come from a zero base
        // with a negative exponent.
        return coefficient == 0 ? 0.0 : coefficient * std::pow(base, exponent);
    };
    const double delta = term(c2, energyRatio, c4) + term(c1, deformation, c3);
    return std::min({delta, limit, 1.0});
}

void PinchingLimitStateMaterial::line(double slope, double intercept) {
    respond(slope * trial.strain + intercept, slope);
}

void PinchingLimitStateMaterial::determineState() {
    const Parameters& p = parameters;
    State& t = trial;
    const State& c = committed;
    double drift = 0;
    // driftAxis counts from 1 and the helper from 0. If the nodes give no difference, the
    // committed drift is used again.
    t.drift =
        trialDispDifference(*domain, p.nodeT, p.nodeB, p.driftAxis - 1, drift) ? drift : c.drift;
    // total is what backboneCheck and the backbone fit in commitState work with, whereas the
    // branch tests in nextState use the strain alone.
    t.total = t.strain + t.drift;
    t.dstrain = t.strain - c.strain;
    // No move, or a step too large to follow: stress and tangent stay the committed ones.
    if (t.dstrain == 0 || std::abs(t.dstrain) > 1.0)
        return;
    if (t.strain > t.maxStrain)
        t.maxStrain = t.strain;
    else if (t.strain < t.minStrain)
        t.minStrain = t.strain;
    // Before failure the response is a line through the origin at the damaged stiffness. The state
    // leaves 0 in commitState, not here, so iterations within a step cannot trigger failure.
    if (c.state == 0) {
        elasticDamage();
        line(t.Kunload, 0);
        return;
    }
    t.state = nextState();
    // act may replace the state it is given: 8 becomes -7, 9 becomes 10, 11 becomes -5, and a
    // reloading state that meets the backbone becomes 2 or 3. Read t.state after this call, not
    // the value nextState returned.
    act(t.state);
    if (t.state == 2 || t.state == 3 || t.state == -2 || t.state == -3 || t.state == -10)
        t.energy = c.energy + 0.5 * (c.stress + t.stress) * t.dstrain;
}

void PinchingLimitStateMaterial::elasticDamage() {
    const Parameters& p = parameters;
    State& t = trial;
    const State& c = committed;
    const double e0 = p.dmgStrsLimE / t.Kunload;
    // e0 is the strain at which the stiffness reaches dmgStrsLimE, and dn is the largest excursion
    // in multiples of it. With a limit of 50 and a stiffness of 100, e0 is 0.5, so a peak strain
    // of 1 gives dn = 2. A limit of 0 gives dn = 0 instead of a division by zero.
    const double dn = e0 > 0 ? std::max(std::abs(t.maxStrain / e0), std::abs(t.minStrain / e0)) : 0;
    // The floor keeps the energy ratio below finite when dmgStrsLimE is 0.
    const double E0 = std::max(std::abs(0.5 * e0 * p.dmgStrsLimE), 1e-4);
    if ((t.dstrain > 0 && t.strain > 0) || (t.dstrain < 0 && t.strain < 0))
        t.energyE =
            c.energyE + 0.5 * (std::abs(c.stress) + std::abs(t.stress)) * std::abs(t.dstrain);
    const double delta = damage(p.dmgE1, p.dmgE2, p.dmgE3, p.dmgE4, p.dmgELim, t.energyE / E0, dn);
    // The minimum makes the loss permanent: with Kelas 100 and delta 0.1 the stiffness drops to
    // 90, and a later, smaller delta cannot raise it.
    t.Kunload = std::min(t.Kunload, (1 - delta) * p.Kelas);
}

/// The state the step leads to from the committed one; 999 where no rule applies.
int PinchingLimitStateMaterial::nextState() const {
    // The first matching rule wins, so the order of the tests is part of the logic. On the
    // positive side, 1 is the failure point, 2 the degrading branch, 3 the residual plateau, 4 and
    // 5 unloading, 6 reloading before the pinch point, 7 the pinching segment and 10 reloading on
    // the other side. 8, 9 and 11 mark transitions that act turns into a lasting state within the
    // same step.
    const State& t = trial;
    const State& c = committed;
    const int s = c.state;
    const double e = t.strain;
    const bool up = t.dstrain > 0, down = t.dstrain < 0;
    const auto in = [s](std::initializer_list<int> states) {
        return std::find(states.begin(), states.end(), s) != states.end();
    };
    const bool onResidual = t.resFlag == 1;
    if (in({1, 2}) && up && t.strainRes > e)
        return 2;
    if (in({2, 3}) && up && (e >= t.strainRes || (onResidual && t.stress >= t.Fres)))
        return 3;
    if (in({1, 2, 3}) && down)
        return 4;
    if (in({4, 5, 6}) && down && e >= t.strainUPN)
        return 5;
    // Turning back before the unloading pinch point has been passed leads to reloading on the same
    // side, not into the pinching segment.
    if (in({4, 5, 6}) && up)
        return 6;
    // The pinching segment runs from the unloading point at strainUPN down to the reloading point
    // at strainRPN; beyond that, state 9 starts reloading on the negative side.
    if (in({5, 7}) && down && t.strainUPN > e && e >= t.strainRPN)
        return 7;
    if (s == 7 && up && t.strainUPN > e && e >= t.strainRPN)
        return 8;
    if (s == 7 && down && t.strainRPN > e)
        return 9;
    if (s == 10 && down && t.strainRPN > e)
        return 10;
    // The test looks at the committed strain: the turn has to start beyond the reloading point,
    // wherever the new strain lies.
    if (s == 10 && up && t.strainRPN > c.strain)
        return 11;
    if (in({-1, -2}) && down && e > -t.strainRes)
        return -2;
    // The residual test compares with Fres itself.
    if (in({-2, -3}) && down && (-t.strainRes >= e || (onResidual && t.Fres >= t.stress)))
        return -3;
    if (in({-1, -2, -3}) && up)
        return -4;
    if (in({-4, -5, -6}) && up && t.strainUNP >= e)
        return -5;
    if (in({-4, -5, -6}) && down)
        return -6;
    if (in({-5, -7}) && up && t.strainUNP < e && e <= t.strainRNP)
        return -7;
    if (s == -7 && down && t.strainUNP < e && e <= t.strainRNP)
        return -8;
    if (s == -7 && up && e > t.strainRNP)
        return -9;
    if (s == -10 && up && e > t.strainRNP)
        return -10;
    if (s == -10 && down && c.strain > t.strainRNP)
        return -11;
    return 999;
}

void PinchingLimitStateMaterial::act(int state) {
    State& t = trial;
    const State& c = committed;
    const double K = t.Kunload;
    const double e = t.strain;
    switch (state) {
    // The backbone is a line in the magnitude of the strain, so both sides share Kdeg and bDeg. On
    // the negative side the magnitude and the leading minus both flip the slope, which leaves Kdeg
    // as the tangent there too.
    case 2: respond(std::abs(e) * t.Kdeg + t.bDeg, t.Kdeg); break;
    case -2: respond(-(std::abs(e) * t.Kdeg + t.bDeg), t.Kdeg); break;
    case 3: respond(t.Fres, plateauTangent); break;
    case -3: respond(-t.Fres, plateauTangent); break;
    case 4:
        // The pinch points come first because they also set bUnloadPN, the intercept that takes
        // the unloading line through the committed point.
        pinchPointsPN();
        line(K, t.bUnloadPN);
        break;
    case -4:
        pinchPointsNP();
        line(K, t.bUnloadNP);
        break;
    case 5:
        // Coming from reloading, the turn happens at a new committed point, so the path is laid
        // out afresh. When unloading merely continues from 4 or 5, the existing line has to stay.
        if (c.state == 6)
            pinchPointsPN();
        line(K, t.bUnloadPN);
        break;
    case -5:
        if (c.state == -6)
            pinchPointsNP();
        line(K, t.bUnloadNP);
        break;
    case 6:
    case -6: {
        double& intercept = reloadIntercept(t, state);
        // Damage and intercept are set just once, on entry; repeating this in each step would
        // soften the spring again although no new reloading had begun. The intercept makes the
        // line start at the committed point.
        if (c.state != state) {
            reloadingDamage(state);
            intercept = c.stress - t.Kreload * c.strain;
        }
        line(t.Kreload, intercept);
        backboneCheck();
        break;
    }
    case 7: line(t.kPinchPN, t.bPinchPN); break;
    case -7: line(t.kPinchNP, t.bPinchNP); break;
    // A reversal inside a pinching segment heads back to the last unloading pinch point, along
    // the new segment's line.
    case 8:
        t.state = -7;
        t.kPinchNP = slopeBetween(t.stressUPN, t.strainUPN, c.stress, c.strain, K);
        t.bPinchNP = c.stress - t.kPinchNP * c.strain;
        line(t.kPinchNP, t.bPinchNP);
        break;
    case -8:
        t.state = 7;
        t.kPinchPN = slopeBetween(t.stressUNP, t.strainUNP, c.stress, c.strain, K);
        t.bPinchPN = c.stress - t.kPinchPN * c.strain;
        line(t.kPinchPN, t.bPinchPN);
        break;
    case 9:
    case -9: {
        // Kreload must be reduced before the intercept is computed from it, or the line would miss
        // the committed point.
        reloadingDamage(state);
        t.state = state > 0 ? 10 : -10;
        double& intercept = reloadIntercept(t, t.state);
        intercept = c.stress - t.Kreload * c.strain;
        line(t.Kreload, intercept);
        break;
    }
    case 10:
    case -10:
        line(t.Kreload, reloadIntercept(t, state));
        backboneCheck();
        break;
    case 11:
        // Reversing out of reloading on the negative side starts a new negative-to-positive path,
        // whose pinch points are measured from the committed point. From the next step on it is
        // ordinary unloading, state -5.
        pinchPointsNP();
        t.state = -5;
        line(K, t.bUnloadNP);
        break;
    case -11:
        pinchPointsPN();
        t.state = 5;
        line(K, t.bUnloadPN);
        break;
    // Where no rule applied, the response lies on a line through the origin at the unloading
    // stiffness.
    default: line(K, 0); break;
    }
}

/// The pinch points of one path, from the committed point: `sign` is +1 for the path from
/// positive to negative, whose reloading point lies no higher and no further than its unloading
/// point, and -1 for the mirror path.
void PinchingLimitStateMaterial::pinchPoints(PinchPath path, double sign) {
    State& t = trial;
    const State& c = committed;
    const double K = t.Kunload;
    // For a committed stress of 100 at strain 0.02, K = 10000, Yunload = 0.3, Yreload = 0.2 and
    // Xreload = 0.5, unloading ends at stress 30 and strain 0.013. Reloading starts at -20 and
    // -0.01, and the segment between them has a slope of 50 / 0.023, about 2174.
    path.stressU = c.stress * path.Yunload;
    path.bUnload = c.stress - c.strain * K;
    path.strainU = (path.stressU - c.stress) / K + c.strain;
    path.stressR = -c.stress * path.Yreload;
    if (sign * (path.stressR - path.stressU) > 0)
        path.stressR = path.stressU;
    path.strainR = -c.strain * path.Xreload;
    // Soft unloading can carry strainU past the reloading strain: with K = 1000 in the same
    // example strainU is -0.05, beyond -0.01. The reloading point then moves one committed strain
    // step further on, which keeps the two strains apart as long as that step was not zero.
    if (sign * (path.strainR - path.strainU) > 0)
        path.strainR = path.strainU - sign * std::abs(c.dstrain);
    path.kPinch = slopeBetween(path.stressR, path.strainR, path.stressU, path.strainU, K);
    path.bPinch = path.stressU - path.kPinch * path.strainU;
}

// Works from the committed point, so it belongs in the step that turns back; calling it later
// along the path would shift the pinch points.
void PinchingLimitStateMaterial::pinchPointsPN() {
    State& t = trial;
    const PinchingRatios& r = t.ratios;
    pinchPoints({t.stressUPN, t.strainUPN, t.stressRPN, t.strainRPN, t.bUnloadPN, t.kPinchPN,
                 t.bPinchPN, r.YpinchUPN, r.YpinchRPN, r.XpinchRPN},
                1);
}

void PinchingLimitStateMaterial::pinchPointsNP() {
    State& t = trial;
    const PinchingRatios& r = t.ratios;
    pinchPoints({t.stressUNP, t.strainUNP, t.stressRNP, t.strainRNP, t.bUnloadNP, t.kPinchNP,
                 t.bPinchNP, r.YpinchUNP, r.YpinchRNP, r.XpinchRNP},
                -1);
}

/// How far the extremes went beyond the strain at failure, over the displacement that
/// normalises post-failure damage.
double PinchingLimitStateMaterial::deformationDamageBase() const {
    const State& t = trial;
    const double dispMax = parameters.dmgDispMax;
    // The base is 0 at the failure strain and 1 once an extreme has passed it by dmgDispMax. With
    // a failure strain of 0.01, dmgDispMax = 0.05 and a maximum of 0.035 it is 0.5. The larger of
    // the two sides counts.
    return std::max((std::abs(t.maxStrain) - t.strainFail) / dispMax,
                    (std::abs(t.minStrain) - t.strainFail) / dispMax);
}

void PinchingLimitStateMaterial::reloadingDamage(int state) {
    const Parameters& p = parameters;
    State& t = trial;
    const State& c = committed;
    const double delta = damage(p.dmgR1, p.dmgR2, p.dmgR3, p.dmgR4, p.dmgRLim,
                                t.energy / t.energyRef, deformationDamageBase());
    const double reduced = (1 - delta) * t.Kreload;
    if (state == 9 || state == -9) {
        // Toward the reversal point mirrored.
        const double kT =
            std::abs(slopeBetween(-t.rvStress, -t.rvStrain, c.stress, c.strain, t.Kreload));
        // With the reversal at stress 100 and strain 0.03 and reloading from -20 at -0.01, the
        // slope to the mirrored point is 80 / 0.02 = 4000. Taking the minimum means reloading is
        // never stiffer than before, nor steeper than this slope.
        t.Kreload = std::min({t.Kreload, kT, reduced});
        return;
    }
    const double kT = std::abs(slopeBetween(t.rvStress, t.rvStrain, c.stress, c.strain, t.Kreload));
    t.Kreload = std::min({t.Kreload, kT, reduced});
    t.Kreload = std::min(t.Kreload, (1 - delta) * t.Kreload);
}

/// Reloading meets the backbone in drift-plus-strain terms, or the residual plateau.
void PinchingLimitStateMaterial::backboneCheck() {
    State& t = trial;
    // With kBB = -1000, bBB = 110 and a total of 0.03 the backbone lies at 80, so a reloading
    // stress of 85 is cut to 80 and the state becomes 2. At or beyond limBB the residual plateau
    // takes over.
    const double vBB = std::abs(t.total) * t.kBB + t.bBB;
    if (t.stress >= 0 && t.strain >= 0) {
        if (t.stress >= vBB && t.limBB > t.total && t.resFlag == 0) {
            t.state = 2;
            respond(vBB, t.Kdeg);
        } else if (t.stress >= t.Fres && t.total >= t.limBB) {
            t.state = 3;
            respond(t.Fres, plateauTangent);
        }
    } else if (t.stress < 0 && t.strain < 0) {
        // Once resFlag is set the degrading branch is closed on both sides, and reloading can end
        // just on the plateau.
        if (t.stress <= -vBB && t.total > -t.limBB && t.resFlag == 0) {
            t.state = -2;
            respond(-vBB, t.Kdeg);
        } else if (t.stress <= -t.Fres && t.total <= -t.limBB) {
            t.state = -3;
            respond(-t.Fres, plateauTangent);
        }
    }
}

int PinchingLimitStateMaterial::commitState() {
    const Parameters& p = parameters;
    State& t = trial;
    const State& c = committed;
    const int Tstate = t.state, Cstate = c.state;
    // The magnitudes of the two totals must differ, as their difference is the divisor of the
    // slope.
    if ((Tstate == 2 || Tstate == -2) && t.bbCount < 2 && std::abs(t.total) != std::abs(c.total)) {
        // The backbone is fitted on the first two committed steps of the degrading branch.
        ++t.bbCount;
        // From a stress of 100 at total 0.03 to 90 at 0.035 the slope is -2000 and the intercept
        // 160. With Fres = 20 the line reaches the residual force at limBB = 0.07.
        t.kBB = (std::abs(t.stress) - std::abs(c.stress)) / (std::abs(t.total) - std::abs(c.total));
        t.bBB = std::abs(c.stress) - t.kBB * std::abs(c.total);
        t.limBB = (t.Fres - t.bBB) / t.kBB;
    }
    if (Tstate == 4 || Tstate == -4)
        t.bbCount = 2;
    if (Tstate == 3 || Tstate == -3)
        t.resFlag = 1;
    if (Tstate == 4 || Tstate == -4) {
        // The committed point is the last one before the turn; the trial point already lies on the
        // unloading line.
        t.rvStrain = c.strain;
        t.rvStress = c.stress;
        t.rvDrift = c.drift;
    } else if ((Tstate == 5 && Cstate == -10) || (Tstate == -5 && Cstate == 10)) {
        // Turning back from reloading on one side starts a path from that side, so the stored
        // reversal point is mirrored: 0.03 becomes -0.03.
        t.rvStrain = -t.rvStrain;
        t.rvStress = -t.rvStress;
        t.rvDrift = -t.rvDrift;
    }
    if (isReloading(Tstate) && Tstate != Cstate) {
        // The stress and stiffness at the start of reloading are frozen here, because the update
        // further down measures its secant from them at each reloading commit.
        t.stressRL0 = c.stress;
        t.KreloadRL0 = t.Kreload;
        // Where the reversal and the committed stress share a sign, reloading heads for the
        // reversal point itself, otherwise for its mirror image.
        const double side = sameStrictSign(t.rvStress, c.stress) ? 1 : -1;
        const double targetStress = side * t.rvStress, targetDrift = side * t.rvDrift;
        if (targetDrift != c.drift)
            t.kRL = (targetStress - c.stress) / (targetDrift - c.drift);
        if (t.resFlag == 0 && signOf(t.rvStress) * signOf(c.stress) < 0) {
            // Crossing to the other side costs strength. With bBB = 160, a reversal stress of 80,
            // dmgSCyc = 0.1 and delta = 0.05, the intercept falls to 152 and then 144.4. For kBB =
            // -2000 and Fres = 20, limBB moves in to 0.0622.
            t.bBB -= std::abs(t.rvStress) * t.ratios.dmgSCyc;
            const double delta = damage(p.dmgS1, p.dmgS2, p.dmgS3, p.dmgS4, p.dmgSLim,
                                        t.energy / t.energyRef, deformationDamageBase());
            t.bBB *= 1 - delta;
            t.limBB = (t.Fres - t.bBB) / t.kBB;
        }
        t.bRL = c.stress - t.kRL * c.drift;
    }
    if (isReloading(Tstate) && t.kRL != 0) {
        const double sign = signOf(t.stress);
        // The target line is linear in drift, so its drift at the present stress less the actual
        // drift is the strain left for the spring. The floor keeps the secant ks finite.
        const double span = std::max(sign * ((t.stress - t.bRL) / t.kRL - t.drift), 1e-4);
        const double ks = sign * (t.stress - t.stressRL0) / span;
        // The secant and the initial reloading stiffness combine like springs in series: 3000 and
        // 6000 give 2000 when dmgRCyc is 0.
        const double reload = (1 - p.dmgRCyc) / (1 / ks + 1 / t.KreloadRL0);
        // If the two reciprocals cancel, the result is infinite and the previous stiffness stays.
        if (std::isfinite(reload))
            t.Kreload = reload;
        // The intercept is moved along with the slope so that the new line still passes through
        // the present stress and strain.
        reloadIntercept(t, Tstate) = t.stress - t.Kreload * t.strain;
    }
    const bool backboneFromReloading =
        (Cstate == 6 && Tstate == 2) || (Cstate == -6 && Tstate == -2) ||
        (Cstate == 10 && Tstate == -2) || (Cstate == -10 && Tstate == 2);
    if (backboneFromReloading && t.resFlag == 0) {
        // The meeting point was found in terms of total deformation, so the strain backbone is
        // shifted to pass through it. With Kdeg = -2000, a stress of 60 at strain 0.02 gives bDeg
        // = 100, and Fres = 20 then puts strainRes at 0.04.
        t.bDeg = std::abs(t.stress) - std::abs(t.strain) * t.Kdeg;
        t.strainRes = (t.Fres - t.bDeg) / t.Kdeg;
    }
    if (p.crvTyp != 0 && curve && Tstate == 0) {
        // The curve is asked once per committed step and while the spring is still elastic; an
        // answer of 0 or -1 leaves it so.
        const int found = curve->checkElementState(t.stress);
        if (found == 1) {
            t.state = t.stress < 0 ? -1 : 1;
            if (p.b != 0 && p.d != 0 && p.h != 0)
                calibrate();
            defineBackbone();
        } else if (found > 1) {
            t.state = found;
        }
    }
    // This has to come last: c refers to committed, and everything above compares the previous
    // step with the new one.
    committed = trial;
    return 0;
}

/// The pinching ratios and the cyclic strength damage from regressions, at failure.
void PinchingLimitStateMaterial::calibrate() {
    const Parameters& p = parameters;
    State& t = trial;
    // The axial force enters the regressions, so without the element there is nothing to calibrate
    // from.
    if (!element.find(*domain))
        fatalError("PinchingLimitStateMaterial -- Element with tag ", p.eleTag,
                   " does not exist for uniaxialMaterial tag ", getTag(), "\n");
    const Vector* f = element.localForce(1);
    if (!f)
        fatalError("FATAL ERROR RotationShearCurve -- unable to assign force vector\n\n");
    const double Ag = p.b * p.h;
    const double v = std::abs(t.stress) / (p.b * p.d);
    const double n = std::abs((*f)(0)) / (Ag * p.fc);
    const double rhoL = p.fy * p.As / (Ag * p.fc);
    PinchingRatios& r = t.ratios;
    // The floor at 0 keeps cyclic damage from adding strength. With rhoL = 0.2, Acc / Ag = 0.7 and
    // a / d = 3 the sum is about 0.0086; with a / d = 2 it is about -0.048, so 0 is used.
    r.dmgSCyc =
        std::max(0.0, 0.251204 * rhoL + 0.037133 - 0.354989 * p.Acc / Ag + 0.056569 * p.a / p.d);
    const double y = 0.08882 * v * 1000 / std::sqrt(1000 * p.fc) - 0.169113 - 44.375649 * p.rhot +
                     0.189494 * p.st / p.d;
    // Negative ratios would put the unloading pinch point on the far side of zero force, hence the
    // floor. Both directions get the same value, which replaces the ratios given as parameters.
    r.YpinchUPN = r.YpinchUNP = std::max(y, 0.0);
    r.XpinchRPN = r.XpinchRNP = 0.685461 * n - 0.589984 + 0.008966 * p.ld / p.db - 0.209699 * rhoL;
    const double reload = 0.76122 * n + 0.262867 - 1.066009 * rhoL + 0.005967 * p.ld / p.db;
    r.YpinchRPN = r.YpinchRNP = std::max(reload, 0.0);
}

/// The degrading backbone from the failure point down to the residual force.
void PinchingLimitStateMaterial::defineBackbone() {
    State& t = trial;
    const double strain = t.strain, stress = t.stress;
    t.Kdeg = curve->getDegSlope();
    t.Fres = curve->getResForce();
    // A residual force above the failure stress would leave nothing to descend to. With a failure
    // stress of 50 and Fres = 60, the residual becomes 10.
    if (t.Fres > std::abs(stress)) {
        report("WARNING PinchingLimitStateMaterial::defineBackbone() - Fres must be less than "
               "shear load at failure\n");
        t.Fres = 0.2 * std::abs(stress);
        report("Setting Fres to 0.2*Vmax = ", t.Fres, "\n");
    }
    // A failure at stress 100 and strain 0.01 with a slope of -2000 gives an intercept of 120, and
    // Fres = 20 then puts strainRes at 0.05. Failure at -100 and -0.01 gives the same two values,
    // since the backbone works in magnitudes.
    t.bDeg = std::abs(stress - strain * t.Kdeg);
    // Kept as a magnitude because deformationDamageBase subtracts it from the magnitude of either
    // extreme.
    t.strainFail = std::abs(strain);
    t.strainRes = (t.Fres - t.bDeg) / t.Kdeg;
    t.energyRef = 0.5 * (t.strainRes - strain) * (stress - t.Fres) +
                  (parameters.dmgDispMax - strain) * t.Fres;
}

void PinchingLimitStateMaterial::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "PinchingLimitStateMaterial tag: " << getTag() << "\n";
    // Kelas is printed as the stiffness in use, so a code from -1 to -4 appears here as the value
    // computed from it.
    const std::pair<const char*, double> values[] = {{"nodeT", p.nodeT},
                                                     {"nodeB", p.nodeB},
                                                     {"driftAxis", p.driftAxis},
                                                     {"Kelas", p.Kelas},
                                                     {"crvTyp", p.crvTyp},
                                                     {"crvTag", p.crvTag},
                                                     {"eleTag", p.eleTag},
                                                     {"YpinchUPN", p.YpinchUPN},
                                                     {"YpinchRPN", p.YpinchRPN},
                                                     {"XpinchRPN", p.XpinchRPN},
                                                     {"YpinchUNP", p.YpinchUNP},
                                                     {"YpinchRNP", p.YpinchRNP},
                                                     {"XpinchRNP", p.XpinchRNP},
                                                     {"dmgStrsLimE", p.dmgStrsLimE},
                                                     {"dmgDispMax", p.dmgDispMax},
                                                     {"dmgE1", p.dmgE1},
                                                     {"dmgE2", p.dmgE2},
                                                     {"dmgE3", p.dmgE3},
                                                     {"dmgE4", p.dmgE4},
                                                     {"dmgELim", p.dmgELim},
                                                     {"dmgU1", p.dmgU1},
                                                     {"dmgU2", p.dmgU2},
                                                     {"dmgU3", p.dmgU3},
                                                     {"dmgU4", p.dmgU4},
                                                     {"dmgULim", p.dmgULim},
                                                     {"dmgR1", p.dmgR1},
                                                     {"dmgR2", p.dmgR2},
                                                     {"dmgR3", p.dmgR3},
                                                     {"dmgR4", p.dmgR4},
                                                     {"dmgRLim", p.dmgRLim},
                                                     {"dmgRCyc", p.dmgRCyc},
                                                     {"dmgS1", p.dmgS1},
                                                     {"dmgS2", p.dmgS2},
                                                     {"dmgS3", p.dmgS3},
                                                     {"dmgS4", p.dmgS4},
                                                     {"dmgSLim", p.dmgSLim},
                                                     {"dmgSCyc", p.dmgSCyc},
                                                     {"b", p.b},
                                                     {"d", p.d},
                                                     {"h", p.h},
                                                     {"a", p.a},
                                                     {"st", p.st},
                                                     {"As", p.As},
                                                     {"Acc", p.Acc},
                                                     {"ld", p.ld},
                                                     {"db", p.db},
                                                     {"rhot", p.rhot},
                                                     {"f'c", p.fc},
                                                     {"fy", p.fy},
                                                     {"fyt", p.fyt}};
    for (const auto& [label, value] : values)
        stream << label << ": " << value << "\n";
}

int PinchingLimitStateMaterial::transfer(Transfer& io) {
    // The record holds the parameters only: a saved spring could not be restored.
    if (io.sending())
        return fail(-1, "PinchingLimitStateMaterial::sendSelf() - its state and its limit curve "
                        "cannot be sent\n");
    auto& p = parameters;
    // The order of the fields is the layout of the record, so moving or inserting one changes what
    // a receiver reads into each parameter.
    return transferRecord(io, {"send data", "recv data", "PinchingLimitStateMaterial"}, tagField(),
                          p.Kelas, p.dmgE1, p.dmgE2, p.dmgE3, p.dmgE4, p.dmgELim, p.dmgU1, p.dmgU2,
                          p.dmgU3, p.dmgU4, p.dmgULim, p.dmgR1, p.dmgR2, p.dmgR3, p.dmgR4,
                          p.dmgRLim, p.dmgS1, p.dmgS2, p.dmgS3, p.dmgS4, p.dmgSLim, p.dmgStrsLimE);
}

} // namespace velmora
