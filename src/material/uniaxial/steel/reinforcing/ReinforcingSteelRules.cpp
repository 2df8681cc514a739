// The branches of the bar's hysteresis. Strains and stresses are natural; e is the trial strain,
// ec and sc the committed strain and stress, and each rule either stays on its branch or builds
// the next one and hands over to it.

#include "material/uniaxial/steel/reinforcing/ReinforcingSteel.h"

#include "core/Error.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

/// The zero of strain comparisons.
constexpr double tol = 1e-14;
/// The deepest branch.
constexpr int deepestBranch = 20;

} // namespace

void ReinforcingSteel::onBackbone(double relativeStrain) {
    trial.natural.stress = backbone(relativeStrain);
    trial.natural.tangent = backboneTangent(relativeStrain);
}

void ReinforcingSteel::onCurve() {
    trial.natural.stress = trial.curve.stress(trial.natural.strain);
    trial.natural.tangent = trial.curve.tangent(trial.natural.strain);
}

double ReinforcingSteel::unloadingModulus() const {
    const auto& s = trial.shifts;
    const double reached = s.eAbsMax > -s.eAbsMin ? s.eAbsMax : -s.eAbsMin;
    return parameters.anchors.Es * (0.82 + 1 / (5.55 + 1000 * reached));
}

double ReinforcingSteel::startSharpness() const {
    const Parameters& p = parameters;
    return p.RC2 * std::pow(p.anchors.fy / p.anchors.Es, p.RC1) *
           (1 - p.RC3 * std::abs(trial.curve.eb - trial.curve.eo));
}

void ReinforcingSteel::adjustEnds() {
    FittedCurve& curve = trial.curve;
    if (curve.Eb > curve.Esec)
        curve.Eb = 0.999 * curve.Esec;
    if (curve.Esec > curve.Eo)
        curve.Eo = 1.001 * curve.Esec;
}

int ReinforcingSteel::aimAt(double strain, double stress, double tangent) {
    FittedCurve& curve = trial.curve;
    curve.eo = committed.natural.strain;
    curve.fo = committed.natural.stress;
    curve.Eo = unloadingModulus();
    curve.eb = strain;
    curve.fb = stress;
    curve.Eb = tangent;
    curve.Esec = (stress - curve.fo) / (strain - curve.eo);
    curve.R = startSharpness();
    adjustEnds();
    return curve.fit();
}

void ReinforcingSteel::restore(int branch) {
    trial.curve = trial.memory[branch == 1 ? 0 : slotOf(branch)];
}

// The start of a branch 3 or 4 rebuilt from a point of the branch that left it.
double ReinforcingSteel::virtualStart(double strain) const {
    const FittedCurve& second = trial.memory[2];
    const FittedCurve& third = trial.memory[3];
    return ((third.eb - strain) * second.eo + (strain - third.eo) * third.eb) /
           (third.eb - third.eo);
}

void ReinforcingSteel::addHalfCycle(int slot, double plastic) {
    State& t = trial;
    const double oldShare = std::pow(t.halfCycles[slot] / parameters.Cf, parameters.inverseAlpha);
    const double newShare = std::pow(plastic / parameters.Cf, parameters.inverseAlpha);
    t.eCum += plastic - t.halfCycles[slot];
    t.damage += newShare - oldShare;
}

void ReinforcingSteel::halfCycle(int slot, double reversalStrain, double reversalStress) {
    State& t = trial;
    const double plastic =
        std::max(0.0, std::abs(t.natural.strain - reversalStrain) -
                          std::abs((t.natural.stress - reversalStress) / parameters.anchors.Es));
    addHalfCycle(slot, plastic);
    t.halfCycles[slot] = plastic;
}

// A branch run to its end counts in full; its entry stays for the next closing.
void ReinforcingSteel::closeCycle(int slot) {
    const FittedCurve& curve = trial.curve;
    addHalfCycle(slot, std::max(0.0, std::abs(curve.eb - curve.eo) -
                                         std::abs((curve.fb - curve.fo) / parameters.anchors.Es)));
}

// On the tension backbone.
int ReinforcingSteel::rule1() {
    State& t = trial;
    auto& s = t.shifts;
    FittedCurve& curve = t.curve;
    const auto& a = parameters.anchors;
    const double e = t.natural.strain;
    const double ec = committed.natural.strain;
    const double sc = committed.natural.stress;
    const double delta = e - ec;
    if (delta >= 0) {
        onBackbone(e - s.tension);
        halfCycle(0, s.eAbsMin, t.memory[1].fo);
        return 0;
    }
    // Where the bar reverses is where it stood, the committed point; the trial strain only says
    // how far it has gone.
    if (ec - s.tension - t.backbone.eshN > -tol) {
        // A reversal in the hardening range aims at the compression backbone.
        curve.eo = ec;
        s.emax = ec - s.tension;
        s.eAbsMax = std::max(s.eAbsMax, ec);
        double target = s.emin > -t.backbone.eshN ? -t.backbone.eshN - 1e-14 : s.emin;
        const double w = std::exp(-(ec - s.tension) / (5000 * a.ey * a.ey));
        const double shift =
            (ec - sc / a.Es) * (1 - w) + (s.tension + t.backbone.eshN - t.backbone.fshN / a.Es) * w;
        if (shift > s.compression) {
            target -= shift - s.compression;
            s.compression = shift;
        }
        curve.fo = sc;
        t.memory[0].fo = sc;
        curve.eb = target + s.compression;
        curve.Eo = unloadingModulus();
        harden(ec + t.eCum - target - (sc - backbone(target)) / a.Es);
        curve.fb = backbone(target);
        curve.Eb = backboneTangent(target);
        curve.Esec = (curve.fb - curve.fo) / (curve.eb - curve.eo);
        if (curve.Eb > curve.Esec) {
            s.compression = (curve.fb - curve.fo) / curve.Eb + curve.eo - target;
            curve.eb = s.compression + target;
            curve.Esec = (curve.fb - curve.fo) / (curve.eb - curve.eo);
            report("Adjusted Compressive Curve anchor in ReinforcingSteel::Rule1()\n");
        }
        curve.R = startSharpness();
    } else if (ec - s.tension - a.ey <= -tol) {
        if (e - s.tension > -tol) {
            onBackbone(e - s.tension);
            return 0;
        }
        t.branch = 2;
        return rule2();
    } else {
        // A reversal on the yield plateau aims at the mirrored point of the other plateau.
        curve.eo = ec;
        s.emax = ec - s.tension;
        s.eAbsMax = std::max(s.eAbsMax, ec);
        curve.fo = sc;
        t.memory[0].fo = sc;
        curve.Eo = unloadingModulus();
        s.compression = ec - sc / a.Es;
        const double g = ((ec - s.tension) - a.ey) / (t.backbone.eshN - a.ey);
        const double target = -a.ey - g * (t.backbone.eshN - a.ey);
        curve.eb = s.compression + target;
        harden(ec + t.eCum - target - (sc - backbone(target)) / a.Es);
        curve.fb = backbone(target);
        curve.Eb = 1 / ((1 / t.backbone.K - 1 / a.Es) * g + 1 / a.Es);
        curve.Esec = (curve.fb - curve.fo) / (curve.eb - curve.eo);
        curve.R = startSharpness();
        adjustEnds();
    }
    const int result = curve.fit();
    t.halfCycles[2] = 0;
    t.branch = 3;
    return result + rule3();
}

// On the compression backbone.
int ReinforcingSteel::rule2() {
    State& t = trial;
    auto& s = t.shifts;
    FittedCurve& curve = t.curve;
    const auto& a = parameters.anchors;
    const double e = t.natural.strain;
    const double ec = committed.natural.strain;
    const double sc = committed.natural.stress;
    const double delta = e - ec;
    if (delta <= 0) {
        onBackbone(e - s.compression);
        halfCycle(1, s.eAbsMax, t.memory[0].fo);
        return 0;
    }
    if (ec - s.compression < tol - t.backbone.eshN) {
        curve.eo = ec;
        s.emin = ec - s.compression;
        s.eAbsMin = std::min(s.eAbsMin, ec);
        double target = t.backbone.eshN > s.emax ? t.backbone.eshN + 1e-14 : s.emax;
        const double w = std::exp((ec - s.compression) / (5000 * a.ey * a.ey));
        const double shift = (ec - sc / a.Es) * (1 - w) +
                             (t.backbone.fshN / a.Es + s.compression - t.backbone.eshN) * w;
        if (shift < s.tension) {
            target += s.tension - shift;
            s.tension = shift;
        }
        curve.fo = sc;
        t.memory[1].fo = sc;
        curve.eb = target + s.tension;
        curve.Eo = unloadingModulus();
        harden(target + t.eCum - ec - (backbone(target) - sc) / a.Es);
        curve.fb = backbone(target);
        curve.Eb = backboneTangent(target);
        curve.Esec = (curve.fb - curve.fo) / (curve.eb - curve.eo);
        curve.R = startSharpness();
    } else if (ec - s.compression >= tol - a.ey) {
        if (e - s.compression < tol) {
            onBackbone(e - s.compression);
            return 0;
        }
        t.branch = 1;
        return rule1();
    } else {
        curve.eo = ec;
        s.emin = ec - s.compression;
        s.eAbsMin = std::min(s.eAbsMin, ec);
        curve.fo = sc;
        t.memory[1].fo = sc;
        curve.Eo = unloadingModulus();
        s.tension = ec - sc / a.Es;
        const double g = ((ec - s.compression) + a.ey) / (a.ey - t.backbone.eshN);
        const double target = a.ey + g * (t.backbone.eshN - a.ey);
        curve.eb = s.tension + target;
        harden(target + t.eCum - ec - (backbone(target) - sc) / a.Es);
        curve.fb = backbone(target);
        curve.Eb = 1 / ((1 / t.backbone.K - 1 / a.Es) * g + 1 / a.Es);
        curve.Esec = (curve.fb - curve.fo) / (curve.eb - curve.eo);
        curve.R = startSharpness();
        adjustEnds();
    }
    const int result = curve.fit();
    t.halfCycles[2] = 0;
    t.branch = 4;
    return result + rule4();
}

// From the tension backbone towards the compression backbone.
int ReinforcingSteel::rule3() {
    State& t = trial;
    auto& s = t.shifts;
    const auto& a = parameters.anchors;
    const double e = t.natural.strain;
    const double ec = committed.natural.strain;
    const double sc = committed.natural.stress;
    if (e - ec > 0) {
        s.emin = std::min(s.emin, ec - s.compression);
        double h = t.memory[2].eo - ec - a.fy / (1.2 * a.Es);
        h = h < 0 ? 0 : std::min(h, a.fy / (3 * a.Es));
        const double target = s.tension + s.emax + h;
        harden(target + t.eCum - ec - (backbone(target - s.tension) - sc) / a.Es);
        const int result =
            aimAt(target, backbone(target - s.tension), backboneTangent(target - s.tension));
        if (!std::isfinite(t.natural.stress) || !std::isfinite(t.natural.tangent))
            return fail(-1, "bad stress or tangent\n");
        t.halfCycles[3] = 0;
        t.branch = 5;
        return result + rule5();
    }
    if (e - t.curve.eb <= tol) {
        t.halfCycles[1] = t.halfCycles[2];
        t.branch = 2;
        return rule2();
    }
    onCurve();
    halfCycle(2, s.eAbsMax, t.curve.fo);
    return 0;
}

// From the compression backbone towards the tension backbone.
int ReinforcingSteel::rule4() {
    State& t = trial;
    auto& s = t.shifts;
    const auto& a = parameters.anchors;
    const double e = t.natural.strain;
    const double ec = committed.natural.strain;
    const double sc = committed.natural.stress;
    if (e - ec < 0) {
        s.emax = std::max(s.emax, ec - s.tension);
        double h = a.fy / (1.2 * a.Es) + (t.memory[2].eo - ec);
        h = h > 0 ? 0 : std::max(h, -a.fy / (3 * a.Es));
        const double target = s.compression + s.emin + h;
        harden(ec + t.eCum - target - (sc - backbone(target - s.compression)) / a.Es);
        const int result = aimAt(target, backbone(target - s.compression),
                                 backboneTangent(target - s.compression));
        t.halfCycles[3] = 0;
        t.branch = 6;
        return result + rule6();
    }
    if (e - t.curve.eb >= -tol) {
        t.halfCycles[0] = t.halfCycles[2];
        t.branch = 1;
        return rule1();
    }
    onCurve();
    halfCycle(2, s.eAbsMin, t.curve.fo);
    return 0;
}

// Branch 3 (side +1, towards the compression backbone) or branch 4 (side -1), rebuilt from the
// virtual start of `start` after the point (strain, stress) that interrupted it.
int ReinforcingSteel::rebuildTransition(double side, double strain, double stress, double start) {
    State& t = trial;
    const auto& s = t.shifts;
    FittedCurve& curve = t.curve;
    const double Es = parameters.anchors.Es;
    const double& fromShift = side > 0 ? s.tension : s.compression;
    const double& toShift = side > 0 ? s.compression : s.tension;
    // Differences in the sense the branch runs, each side rounding them as it always has.
    const auto drop = [side](double a, double b) { return side > 0 ? a - b : b - a; };
    const auto span = [side, &t](double from, double to) {
        return side > 0 ? to + t.eCum - from : from + t.eCum - to;
    };
    curve.eb = t.memory[2].eb;
    curve.eo = virtualStart(start);
    harden(drop(backbone(curve.eo - fromShift), stress) / Es + span(curve.eo, strain));
    curve.fo = backbone(curve.eo - fromShift);
    curve.Eo = t.memory[2].Eo;
    harden(span(curve.eb, strain) - drop(stress, backbone(curve.eb - toShift)) / Es);
    curve.fb = backbone(curve.eb - toShift);
    curve.Eb = backboneTangent(curve.eb - toShift);
    curve.Esec = (curve.fb - curve.fo) / (curve.eb - curve.eo);
    curve.R = startSharpness();
    return curve.fit();
}

// After a reversal on branch 3 towards the tension backbone (rule 5, side -1) or on branch 4
// towards the compression backbone (rule 6, side +1).
int ReinforcingSteel::reversedTransition(double side) {
    State& t = trial;
    FittedCurve& curve = t.curve;
    const double e = t.natural.strain;
    const double ec = committed.natural.strain;
    const double sc = committed.natural.stress;
    if (side * (e - ec) > 0) {
        // First the curve from the interrupted branch to the backbone it was heading for, ...
        t.reserved = {};
        int result = rebuildTransition(-side, ec, sc, ec);
        // ... then the branch that rejoins it where this one began.
        const double target = t.memory[3].eo;
        result += aimAt(target, curve.stress(target), curve.tangent(target));
        t.halfCycles[4] = 0;
        t.branch = side < 0 ? 7 : 8;
        return result + followBranch();
    }
    if (side * (e - curve.eb) <= tol) {
        closeCycle(3);
        t.branch = side < 0 ? 1 : 2;
        return followBranch();
    }
    onCurve();
    halfCycle(3, curve.eo, curve.fo);
    return 0;
}

int ReinforcingSteel::rule5() {
    return reversedTransition(-1.0);
}

int ReinforcingSteel::rule6() {
    return reversedTransition(1.0);
}

// After a reversal on branch 5 (rule 7, side +1) or 6 (rule 8, side -1): back to where that
// branch began, then on along branch 3 or 4.
int ReinforcingSteel::returnToTransition(double side) {
    State& t = trial;
    FittedCurve& curve = t.curve;
    const double e = t.natural.strain;
    const double ec = committed.natural.strain;
    if (side * (e - ec) > 0) {
        restore(side > 0 ? 5 : 6);
        const double target = t.memory[4].eo;
        const int result = aimAt(target, curve.stress(target), curve.tangent(target));
        t.halfCycles[5] = 0;
        t.branch = side > 0 ? 9 : 10;
        t.savedStart = curve.eo;
        return result + followBranch();
    }
    if (side * (e - curve.eb) <= tol) {
        closeCycle(4);
        const int result = rebuildTransition(side, curve.eb, curve.fb, curve.eo);
        t.branch = side > 0 ? 3 : 4;
        return result + followBranch();
    }
    onCurve();
    halfCycle(4, curve.eo, curve.fo);
    return 0;
}

int ReinforcingSteel::rule7() {
    return returnToTransition(1.0);
}

int ReinforcingSteel::rule8() {
    return returnToTransition(-1.0);
}

// Branches 9, 13 and 17 head for tension (side -1), 10, 14 and 18 for compression (side +1):
// each runs back to where the branch it left began, on the curve of the branch before that.
int ReinforcingSteel::middleRule(double side) {
    State& t = trial;
    FittedCurve& curve = t.curve;
    if (side * (t.natural.strain - committed.natural.strain) > 0) {
        if (t.branch + 4 <= deepestBranch)
            t.savedStart = curve.eo;
        restore(t.branch - 2);
        const double target = t.savedStart;
        const int result = aimAt(target, curve.stress(target), curve.tangent(target));
        t.branch += 2;
        t.slot = slotOf(t.branch);
        t.halfCycles[t.slot] = 0;
        return result + followBranch();
    }
    return followNested(side);
}

int ReinforcingSteel::rule9() {
    return middleRule(-1.0);
}

int ReinforcingSteel::rule10() {
    return middleRule(1.0);
}

// Branches 11, 15 and 19 head for compression (side +1), 12, 16 and 20 for tension. A reversal on
// the deepest level drops the two innermost levels.
int ReinforcingSteel::deepRule(double side) {
    State& t = trial;
    FittedCurve& curve = t.curve;
    if (side * (t.natural.strain - committed.natural.strain) > 0) {
        const bool full = t.branch + 2 > deepestBranch;
        const int restored = full ? t.branch - 6 : t.branch - 2;
        const double target = full ? t.memory[slotOf(t.branch) - 2].eo : curve.eo;
        restore(restored);
        const int result = aimAt(target, curve.stress(target), curve.tangent(target));
        t.branch = full ? t.branch - 2 : t.branch + 2;
        t.slot = slotOf(t.branch);
        t.halfCycles[t.slot] = 0;
        return result + followBranch();
    }
    return followNested(side);
}

int ReinforcingSteel::rule11() {
    return deepRule(1.0);
}

int ReinforcingSteel::rule12() {
    return deepRule(-1.0);
}

// A nested branch that reaches its end closes its cycle and drops back four levels, to the branch
// it interrupted; short of its end it follows its curve.
int ReinforcingSteel::followNested(double side) {
    State& t = trial;
    FittedCurve& curve = t.curve;
    t.slot = slotOf(t.branch);
    if (side * (t.natural.strain - curve.eb) <= tol) {
        closeCycle(t.slot);
        t.branch -= 4;
        restore(t.branch);
        return followBranch();
    }
    onCurve();
    halfCycle(t.slot, curve.eo, curve.fo);
    return 0;
}

} // namespace velmora
