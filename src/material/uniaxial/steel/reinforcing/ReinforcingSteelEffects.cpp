// What acts on top of the bar's rules: isotropic hardening of the yield plateau, low-cycle
// fatigue, and buckling.

#include "material/uniaxial/steel/reinforcing/ReinforcingSteel.h"

#include "core/Error.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {

/// Strength lost per unit of damage beyond 1, on top of Kf.
constexpr double lossBeyondFailure = 1 / 0.04;
/// Half the strain step of the buckled curve's slope.
constexpr double slopeStep = 1e-7;

} // namespace

// x estimates the accumulated plastic strain; the plateau shrinks with it.
void ReinforcingSteel::harden(double x) {
    State& t = trial;
    const Parameters& p = parameters;
    const auto& s = t.shifts;
    // The strain left at emax once the elastic part, stress over Es, is taken off.
    const double tensionPlastic = s.emax - backbone(s.emax) / p.anchors.Es;
    const double compressionPlastic = s.emin + backbone(s.emin) / p.anchors.Es;
    const double d =
        tensionPlastic > -compressionPlastic ? x - tensionPlastic : x + compressionPlastic;
    // With a1 5 and d 0.02 the plateau keeps 0.9 of its length. The bounds below hold the share
    // between hardeningLimit and 1, the latter for a negative d.
    double h = 1 - p.a1 * d;
    if (p.hardeningLimit > h)
        h = p.hardeningLimit;
    if (h > 1)
        h = 1;
    // The factor and the backbone change together, so the constants always match the stored share.
    if (h != t.hardening) {
        t.hardening = h;
        t.backbone.shape(p.anchors, h);
    }
}

// Below 0 the bar has failed.
double ReinforcingSteel::fatigueFactor(const State& state) const {
    if (state.failed)
        return 0;
    double factor = 1 - state.damage * parameters.Kf;
    // With Kf 0.25, a damage of 1.02 gives 1 - 0.255 - 0.5 = 0.245; with Kf 0 the strength is gone
    // at 1.04.
    if (state.damage > 1)
        factor -= (state.damage - 1) * lossBeyondFailure;
    return factor;
}

void ReinforcingSteel::findFailure() {
    State& t = trial;
    if (t.failed || fatigueFactor(t) >= 0)
        return;
    t.failed = true;
    // Only the trial is marked, so the failure becomes lasting at commit, after which
    // followBranch() stays on this branch.
    t.branch = State::failedBranch;
    report("-------------------------Bar failed---------------------------\n");
}

double ReinforcingSteel::buckled(const State& state, double x, double stress,
                                 double referenceStress) const {
    const Parameters& p = parameters;
    const auto& a = p.anchors;
    if (p.lsr <= 0 || p.buckling == BarBuckling::None)
        return stress;
    // The strain at which a line of slope Es, falling from stress fsi at emax, reaches zero.
    const double ref = state.shifts.emax - state.backbone.fsi / a.Es;
    if (p.buckling == BarBuckling::GomesAppleton) {
        if (x >= ref)
            return stress;
        const double e = std::sqrt(32 / (ref - x)) / (3 * std::numbers::pi * p.lsr);
        const double off = std::abs(e - 1);
        // Softens the corner where e passes 1: k is 0.9 at e = 1 and back to 1 at a distance of
        // 0.25.
        const double k = off <= 0.25 ? 1 - 0.4 * (0.25 - off) : 1;
        const double top = p.gama * state.backbone.fsi;
        // The distance from top is scaled. With r 0, gama 0.5 and e 0.4 the share kept is 0.9 /
        // 1.5 = 0.6; with r 1 the stress comes back unchanged.
        return top -
               ((1 - p.r) * std::min(e, 1.0) * k + p.r + p.gama) * (top - stress) / (p.gama + 1);
    }
    const double y = x - ref;
    if (y >= -a.ey)
        return stress;
    const double t = std::sqrt(2000 * a.fy / a.Es);
    // With t 2 and lsr 10, n is 9, so the curve bends nine yield strains past ref, and the factor
    // on v below is 0.78 * beta.
    const double n = std::max(7.0, 55 - 2.3 * t * p.lsr);
    const double c = -n * a.ey;
    const double v = state.backbone.stress(a, c);
    const double limit = -0.2 * a.fy;
    // Compression is negative, so the minimum keeps at least a fifth of the yield stress.
    const double buckledStress = std::min((1.1 - 0.016 * t * p.lsr) * p.beta * v, limit);
    const auto onBuckledCurve = [&](double unbuckled) {
        // Up to c the reduction grows linearly from none at -ey to buckledStress / v. Beyond c the
        // stress softens at 0.02 Es, down to the limit, and the two pieces meet at c.
        if (y >= c)
            return (1 - (1 - buckledStress / v) * (a.ey + y) / (a.ey + c)) * unbuckled;
        return std::min((buckledStress - 0.02 * a.Es * (y - c)) * unbuckled / v, limit);
    };
    // These branches are mapped linearly between two stresses: fo goes to its buckled value s,
    // while referenceStress stays as it is, so the path starts on the buckled curve and rejoins
    // the unbuckled one there.
    if (state.branch % 4 <= 1) {
        const double fo = state.curve.fo;
        const double s = onBuckledCurve(fo);
        return referenceStress -
               (referenceStress - s) * (referenceStress - stress) / (referenceStress - fo);
    }
    return onBuckledCurve(stress);
}

void ReinforcingSteel::respondFromNatural(State& state, bool findReference) {
    const Parameters& p = parameters;
    const auto& a = p.anchors;
    const auto& natural = state.natural;
    if (state.failed) {
        state.stress = 0;
        state.tangent = 0;
        return;
    }
    if (findReference && p.buckling == BarBuckling::DhakalMaekawa &&
        (state.branch == 4 || state.branch == 5)) {
        const double ref = state.shifts.emax - state.backbone.fsi / a.Es;
        // Read from the current curve one yield strain below ref, where buckling sets in.
        if (natural.strain - ref < -a.ey)
            state.referenceStress = state.curve.stress(ref - a.ey);
    }
    const double factor = std::max(0.0, fatigueFactor(state));
    const double stretch = std::exp(natural.strain);
    const double reduced = buckled(state, natural.strain, natural.stress, state.referenceStress);
    // The slope of the buckled curve along the unbuckled one.
    double slope = natural.tangent;
    if (p.buckling != BarBuckling::None && p.lsr > 0) {
        // Strain and stress are shifted together along the natural tangent, since the buckled
        // stress depends on both.
        const double step = natural.tangent * slopeStep;
        slope = (buckled(state, natural.strain + slopeStep, natural.stress + step,
                         state.referenceStress) -
                 buckled(state, natural.strain - slopeStep, natural.stress - step,
                         state.referenceStress)) /
                (2 * slopeStep);
    }
    state.stress = factor * reduced / stretch;
    // The derivative of reduced / stretch by engineering strain, which brings in a second division
    // by stretch. With stretch 1.1, reduced 550, slope 1650 and factor 1, the stress is 500 and
    // the tangent about 909.
    state.tangent = (slope - reduced) * factor / (stretch * stretch);
}

} // namespace velmora
