/*
 * Turns a trial displacement of the panel into a force, a tangent and updated damage. The
 * constructor builds two mirrored envelopes, the energy capacity and a table of spline samples,
 * which the const methods then only read. trialStep scales envelopes and reload targets from the
 * committed state, lets determineState choose a branch and its bounds, then takes the force from
 * the samples (states 1 and 2) or from a four-point path built by reloadPath and smoothed by
 * onPath (states 3 and 4). Damage is updated last, so it acts in the next step at the earliest.
 */
#include "material/uniaxial/hysteretic/coldformed/PanelHysteresis.h"

#include "core/Error.h"
#include "material/uniaxial/hysteretic/PinchedPath.h"
#include "material/uniaxial/hysteretic/coldformed/SplineCurve.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace velmora {

namespace {

constexpr double unmoved = 1e-12;
constexpr double reloadDisplacementRatio = 0.488;
constexpr double reloadForceRatioPos = 0.183;
constexpr double reloadForceRatioNeg = 0.244;
// Negative, so the unloading point has the opposite force sign to the envelope the path heads for.
constexpr double unloadForceRatio = -0.08;
constexpr double energyCapacityFactor = 10.0;
constexpr double residualForce = 0.10000000149011612; // 0.1 in single precision
constexpr double lastSample = 10000;
constexpr double knotOffset = 20;

} // namespace

// Values of one trial step. Both sides share D: it holds the value of the latest damage call,
// which envelope() then applies, while each damaged envelope keeps the scale it was last given.
struct PanelHysteresis::Working {
    double D = 0;
    Envelope posDamaged{}, negDamaged{};
    double Rp = 0, Rn = 0;

    void damage(const PanelHysteresis& h, bool positive, double value) {
        D = value;
        for (int i = 0; i < 7; ++i)
            (positive ? posDamaged : negDamaged)[i] =
                (1 - D) * (positive ? h.posStress : h.negStress)[i];
    }
};

PanelHysteresis::PanelHysteresis(const PanelBackbone& p, double cap) : cap(cap) {
    const double d1n = -p.d[0];
    const double kmax = std::max(p.f[0] / p.d[0], -p.f[0] / d1n);
    const double e = p.d[0] > -d1n ? 1e-20 * p.d[0] : -1e-20 * d1n;
    const auto side = [&](Envelope& strain, Envelope& stress, double sign) {
        // Point 0 lies at 1e-20 of the first displacement: nearly zero, yet not zero, so that
        // initialTangent can divide by it.
        strain[0] = sign * e;
        stress[0] = sign * e * kmax;
        for (int i = 0; i < 4; ++i) {
            strain[i + 1] = sign * p.d[i];
            stress[i + 1] = sign * p.f[i];
        }
        // Two points are added beyond the backbone. With its last displacements at 30 and 40,
        // point 5 lies at 40 + 3.75 * 10 = 77.5 with 5% of the third force, and point 6 at 40
        // million.
        stress[5] = 0.05 * stress[3];
        strain[5] = strain[4] + 3.75 * (strain[4] - strain[3]);
        strain[6] = 1e6 * strain[4];
        const double slope = (stress[4] - stress[3]) / (strain[4] - strain[3]);
        stress[6] = slope > 0 ? stress[5] + slope * (strain[6] - strain[5]) : 1.1 * stress[5];
    };
    side(posStrain, posStress, 1);
    side(negStrain, negStress, -1);
    kP = p.f[0] / p.d[0];
    kN = kP;
    const auto area = [](const Envelope& strain, const Envelope& stress) {
        double sum = 0.5 * strain[0] * stress[0];
        for (int i = 0; i < 4; ++i)
            sum += 0.5 * (stress[i] + stress[i + 1]) * (strain[i + 1] - strain[i]);
        return sum;
    };
    Ecap = energyCapacityFactor * std::max(area(posStrain, posStress), area(negStrain, negStress));

    // The uniform cubic B-spline of the positive envelope with its ends held three times.
    std::array<double, 9> px{}, py{};
    for (int i = 0; i < 9; ++i) {
        // The control points take envelope entries 0, 0, 0, 1, 2, 3, 4, 4, 4, so the curve starts
        // at point 0 and heads for point 4 at the end of the sixth segment.
        const int entry = std::clamp(i - 2, 0, 4);
        px[i] = posStrain[entry];
        py[i] = posStress[entry];
    }
    for (int i = 0; i < 6; ++i) {
        const auto coefficients = [i](const std::array<double, 9>& P) {
            return std::array<double, 4>{(-P[i] + 3 * P[i + 1] - 3 * P[i + 2] + P[i + 3]) / 6,
                                         (3 * P[i] - 6 * P[i + 1] + 3 * P[i + 2]) / 6,
                                         (3 * P[i + 2] - 3 * P[i]) / 6,
                                         (P[i] + 4 * P[i + 1] + P[i + 2]) / 6};
        };
        const auto cx = coefficients(px);
        const auto cy = coefficients(py);
        for (int j = 0; j < samplesPerSegment; ++j) {
            // t stops at 0.99, so sample 599 falls just short of point 4. The quotient is formed
            // in single precision before it is widened.
            const double t = static_cast<float>(j) / static_cast<float>(samplesPerSegment);
            xs[samplesPerSegment * i + j] = ((cx[0] * t + cx[1]) * t + cx[2]) * t + cx[3];
            ys[samplesPerSegment * i + j] = ((cy[0] * t + cy[1]) * t + cy[2]) * t + cy[3];
        }
    }
    ys[600] = residualForce;
    // The line through the last two samples is carried on to the residual force: from 500 with a
    // slope of -10 that is 49.99 further on. From there the table runs flat to the last sample.
    xs[600] = xs[599] + (residualForce - ys[599]) / ((ys[599] - ys[598]) / (xs[599] - xs[598]));
    xs[601] = lastSample;
    ys[601] = residualForce;
}

// The elastic range spans only the two points 0, so practically any movement leaves state 0. The
// demands start at the first backbone points, which places both reload targets before either side
// has been loaded.
PanelState PanelHysteresis::initialState() const {
    PanelState start;
    start.low = negStrain[0];
    start.lowForce = negStress[0];
    start.high = posStrain[0];
    start.highForce = posStress[0];
    start.Tmin = negStrain[1];
    start.Tmax = posStrain[1];
    start.tangent = initialTangent();
    return start;
}

// The samples grow with the displacement. Below the first one, and at an exact hit on either end,
// the nearest segment serves.
double PanelHysteresis::sampledValue(double x) const {
    const double m = std::abs(x);
    const auto at = std::lower_bound(xs.begin(), xs.end(), m);
    if (at == xs.end())
        return x > 0 ? -1 : 1;
    const auto j = std::max<std::ptrdiff_t>(at - xs.begin(), 1);
    const double value =
        xs[j] == m ? ys[j]
                   : ys[j - 1] + (ys[j] - ys[j - 1]) / (xs[j] - xs[j - 1]) * (m - xs[j - 1]);
    return x < 0 ? -value : value;
}

double PanelHysteresis::sampledSlope(double x) const {
    const double m = std::abs(x);
    const auto at = std::lower_bound(xs.begin(), xs.end(), m);
    if (at == xs.end())
        return 1.0;
    const auto j = at - xs.begin();
    if (xs[j] == m && j > 0 && j < numSamples - 1)
        return (ys[j + 1] - ys[j - 1]) / (xs[j + 1] - xs[j - 1]);
    const auto k = std::max<std::ptrdiff_t>(j, 1);
    return (ys[k] - ys[k - 1]) / (xs[k] - xs[k - 1]);
}

double PanelHysteresis::envelope(const Working& w, double x) const {
    return (1 - w.D) * sampledValue(x);
}

// Chooses the branch for the new displacement and sets its bounds. Inside the bounds with the
// direction kept, the branch and its strength loss stay frozen. A zero du counts as a reversal
// too, but the cases below then change nothing unless a bound is crossed.
void PanelHysteresis::determineState(const PanelState& c, PanelState& t, Working& w,
                                     double du) const {
    const double u = t.strain;
    const bool reversal = du * c.lastIncrement <= 0;
    if (t.low <= u && u <= t.high && !reversal)
        return;
    const auto bounds = [&t](double low, double lowForce, double high, double highForce) {
        t.low = low;
        t.lowForce = lowForce;
        t.high = high;
        t.highForce = highForce;
    };
    const auto toPositiveEnvelope = [&](const Envelope& stress) {
        t.state = 1;
        bounds(posStrain[0], stress[0], posStrain[5], stress[5]);
    };
    const auto toNegativeEnvelope = [&](const Envelope& stress, int far) {
        t.state = 2;
        bounds(negStrain[far], stress[far], negStrain[0], stress[0]);
    };
    // The new path starts at the committed point, not the trial one, and ends on the envelope at
    // Rn. The damage call must come first because envelope() reads the D it sets.
    const auto towardNegative = [&] {
        w.damage(*this, false, c.Bneg);
        t.state = 3;
        bounds(w.Rn, envelope(w, w.Rn), c.strain, c.stress);
    };
    const auto towardPositive = [&] {
        w.damage(*this, true, c.Bpos);
        t.state = 4;
        bounds(c.strain, c.stress, w.Rp, envelope(w, w.Rp));
    };
    switch (t.state) {
    case 0:
        if (u > t.high)
            toPositiveEnvelope(posStress);
        else if (u < t.low)
            toNegativeEnvelope(negStress, 5);
        break;
    case 1:
        if (du < 0) {
            // Leaving the envelope raises the demand to at least the reload target, so the growth
            // compounds: a demand of 20 with Apos at 0.1 gives a target and new demand of 22, and
            // the next target is at least 24.2.
            t.Tmax = std::max({t.Tmax, c.strain, w.Rp});
            w.damage(*this, false, c.Bneg);
            if (u < w.Rn) {
                toNegativeEnvelope(negStress, 6);
            } else {
                t.state = 3;
                bounds(w.Rn, envelope(w, w.Rn), c.strain, c.stress);
            }
        }
        break;
    case 2:
        if (du > 0) {
            t.Tmin = std::min({t.Tmin, c.strain, w.Rn});
            w.damage(*this, true, c.Bpos);
            if (u > w.Rp) {
                toPositiveEnvelope(posStress);
            } else {
                t.state = 4;
                bounds(c.strain, c.stress, w.Rp, envelope(w, w.Rp));
            }
        }
        break;
    case 3:
        // The path has passed its target: the envelope goes on with the loss already in use, so
        // the force continues from the end of the path.
        if (u < t.low)
            toNegativeEnvelope(w.negDamaged, 5);
        else if (u > w.Rp && du > 0)
            toPositiveEnvelope(posStress);
        else if (du > 0)
            towardPositive();
        break;
    default: // 4
        if (u > t.high)
            toPositiveEnvelope(w.posDamaged);
        else if (u < w.Rn && du < 0)
            toNegativeEnvelope(w.negDamaged, 5);
        else if (du < 0)
            towardNegative();
        break;
    }
    // Stored so that the next trial starts from the same loss until the branch changes again.
    t.D = w.D;
}

// A path runs from the low end (point 0) to the high one (point 3). Toward the negative side it
// reloads near its low end and unloads near its high one; toward the positive side it is the
// mirror, with the two ends exchanged.
PanelHysteresis::Path PanelHysteresis::reloadPath(bool towardNegative, const PanelState& t,
                                                  const Working& w, double k) const {
    const bool negative = towardNegative;
    // The end the path reloads from, its reloading point, its unloading point and the other end.
    const int from = negative ? 0 : 3, reload = negative ? 1 : 2, unload = negative ? 2 : 1,
              to = negative ? 3 : 0;
    // Whether displacement a lies beyond b, away from the end the path reloads from.
    const auto beyond = [negative](double a, double b) { return negative ? a > b : b > a; };
    const double kSide = negative ? kN : kP;
    const auto& damaged = negative ? w.negDamaged : w.posDamaged;
    const bool pastThird = negative ? t.Tmin < negStrain[3] : t.Tmax > posStrain[3];
    Path path;
    auto& s = path.s;
    auto& f = path.f;
    s = {t.low, 0, 0, t.high};
    f = {t.lowForce, 0, 0, t.highForce};
    const double kmax = std::max(k, kSide);
    // The lambda lets each special case return early while guardPath below still runs on the
    // result.
    [&] {
        if (s[0] * s[3] >= 0)
            return splitPath(s, f);
        s[reload] = reloadDisplacementRatio * s[from];
        f[reload] = (negative ? reloadForceRatioNeg : reloadForceRatioPos) * f[from];
        // The reloading leg may not be steeper than kSide. From -40 at -1000 on the negative side
        // the point starts at -19.52 and -244, a slope of about 36.9; with kSide at 20 it moves to
        // -40 + 756 / 20 = -2.2.
        if ((f[reload] - f[from]) / (s[reload] - s[from]) > kSide)
            s[reload] = s[from] + (f[reload] - f[from]) / kSide;
        if (beyond(s[reload], s[to]))
            return splitPath(s, f);
        f[unload] = unloadForceRatio * (pastThird ? damaged[4] : damaged[3]);
        // Goes back from the far end along stiffness k: from 30 at 900 down to 80 with k at 100
        // gives 30 - 8.2 = 21.8.
        s[unload] = s[to] - (f[to] - f[unload]) / k;
        if (beyond(s[unload], s[to]))
            return negative ? halvePathToEnd(s, f) : halvePathFromStart(s, f);
        separatePathMiddle(s, f, kmax, negative);
    }();
    guardPath(s, f);
    return path;
}

// The force and tangent on the smoothed path; only the curve of the path in use is built.
bool PanelHysteresis::onPath(const PanelState& t, const Path& path, bool towardNegative,
                             double& stress, double& tangent) const {
    const auto& s = path.s;
    const auto& f = path.f;
    const double u = t.strain;
    std::array<double, 5> x{}, y{};
    if (towardNegative) {
        if (std::none_of(negStrain.begin(), negStrain.end(), [&](double e) { return e < s[0]; })) {
            std::cout << "erreur fifth" << std::flush;
            fatalError("");
        }
        // The curve needs five knots, so one is added 20 beyond the reloading end with a force
        // only 1 further out. The end thus becomes an inner knot, whose slope blends the path with
        // a nearly flat piece.
        x = {s[0] - knotOffset, s[0], s[1], s[2], s[3]};
        y = {f[0] - 1, f[0], f[1], f[2], f[3]};
        if (x[3] < x[0])
            std::cout << "erreur1\n" << std::flush;
    } else {
        if (std::none_of(posStrain.begin(), posStrain.end(), [&](double e) { return e > s[3]; })) {
            std::cout << "erreur fifth1" << std::flush;
            fatalError("");
        }
        x = {s[0], s[1], s[2], s[3], s[3] + knotOffset};
        y = {f[0], f[1], f[2], f[3], f[3] + 1};
        if (s[3] < s[0])
            std::cout << "erreur2\n" << std::flush;
    }
    const SplineCurve curve(x, y);
    stress = curve.value(u);
    // A curve with its first four knots at 0 gives no value; the four-point path itself answers
    // instead.
    if (stress == SplineCurve::missing) {
        stress = pathValue(s, f, u).stress;
        std::printf("Strain = %f\tStress = %f\tMin = %f, Max = %f\n", u, stress, s[0], s[3]);
    }
    tangent = curve.slope(u);
    if (tangent == SplineCurve::missing) {
        tangent = pathValue(s, f, u).tangent;
        std::printf("Tangente = %f\n", tangent);
    }
    if (std::isnan(stress)) {
        std::cout << (towardNegative ? "erreur3" : "erreur4") << std::flush;
        return false;
    }
    return true;
}

bool PanelHysteresis::trialStep(const PanelState& c, PanelState& t) const {
    Working w;
    w.damage(*this, true, c.D);
    w.damage(*this, false, c.D);
    w.Rp = (1 + c.Apos) * c.Tmax;
    w.Rn = (1 + c.Aneg) * c.Tmin;
    const double u = t.strain;
    double du = u - c.strain;
    if (-unmoved < du && du < unmoved)
        du = 0;
    determineState(c, t, w, du);
    // A zero step keeps the last direction, so holding the displacement does not hide a later
    // reversal.
    if (du != 0)
        t.lastIncrement = du;

    switch (t.state) {
    case 0:
        t.tangent = initialTangent();
        t.stress = t.tangent * u;
        break;
    case 1:
    case 2:
        t.stress = envelope(w, u);
        t.tangent = sampledSlope(u);
        break;
    case 3: {
        const double k = t.high < 0 ? kN : kP;
        if (!onPath(t, reloadPath(true, t, w, k), true, t.stress, t.tangent))
            return false;
        break;
    }
    default: {
        const double k = t.low < 0 ? kN : kP;
        if (!onPath(t, reloadPath(false, t, w, k), false, t.stress, t.tangent))
            return false;
        break;
    }
    }
    const double Eel = t.stress * t.stress / (2 * (u > 0 ? kP : kN));
    t.energy = c.energy + 0.5 * (t.stress + c.stress) * du;
    // The damage grows at every step by the energy beyond the elastic part over the capacity;
    // the negative side takes the capped values.
    if (t.energy > Eel) {
        // The energy is the running total, not the share of this step: with 500 in total, 100 of
        // it elastic and a capacity of 40000, the step adds 0.01.
        const double inc = (t.energy - Eel) / Ecap;
        t.Apos += inc;
        t.Bpos += inc;
    }
    t.Apos = std::min(t.Apos, cap);
    t.Aneg = t.Apos;
    t.Bpos = std::min(t.Bpos, cap);
    t.Bneg = t.Bpos;
    return true;
}

} // namespace velmora
