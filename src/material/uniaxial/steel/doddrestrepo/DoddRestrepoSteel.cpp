/*
 * Turns an engineering strain into stress and tangent by way of natural strain and true stress. A
 * call takes its direction from the last committed strain, returns zeros for a fractured bar,
 * records a reversal at the last committed point, then picks a path and evaluates it. The curved
 * paths share one solver, Newton steps with false position to fall back on. Reversals, fracture
 * and the capping of end slopes change the history in place, so a repeated trial has to start
 * again from the committed copy.
 */
#include "material/uniaxial/steel/doddrestrepo/DoddRestrepoSteel.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

/// The single-precision constants of the published routine, widened.
constexpr double single(float value) {
    return static_cast<double>(value);
}

double shapeFunction(double u, double t, double o, double P) {
    return std::pow(1 - (1 - u) * (1 - u), P) - o - t * u;
}

double falsePosition(double upper, double atUpper, double t, double o, double P) {
    constexpr int estimates = 10;
    double lo = 0;
    double hi = upper;
    double atLo = -o;
    double atHi = atUpper;
    double x = 0;
    for (int i = 1; i <= estimates; ++i) {
        // An empty bracket with o = 0, as at the start of a curve, gives 0 / 0; std::max then
        // keeps its first argument and x is 0.
        x = std::max(0.0, lo - (hi - lo) * atLo / (atHi - atLo));
        // The last estimate is returned as it stands, without an evaluation.
        if (i == estimates)
            break;
        const double atX = shapeFunction(x, t, o, P);
        if (atX > 0) {
            hi = x;
            atHi = atX;
        } else {
            lo = x;
            atLo = atX;
        }
    }
    return x;
}

} // namespace

double FalsePositionRoot(double u, double t, double o, double P) {
    return falsePosition(u, shapeFunction(u, t, o, P), t, o, P);
}

// The unknown v runs from 0 at the start of the curve to 1 at its end. At e = eb, o + t is (h - Eb
// * d) / m = 1, so v = 1 is a root and the stress comes to sa + h = sb.
BauschingerPoint BauschingerCurve(double e, double ea, double sa, double eb, double sb, double Ea,
                                  double& Eb, double P) {
    constexpr int iterations = 10;
    const double h = sb - sa;
    const double d = eb - ea;
    // The cap keeps m away from zero: with h = 100 and d = 0.01 the secant is 10000, Eb is at most
    // 8000 and m is at least 20.
    Eb = std::min(Eb, single(0.8f) * h / d);
    const double m = h - Eb * d;
    const double hElastic = h - Ea * d;
    const double o = (e - ea) * (Ea - Eb) / m;
    const double t = hElastic / m;

    double u = (e - ea) / d;
    double v = u;
    for (int iteration = 1; iteration <= iterations; ++iteration) {
        const double F = shapeFunction(u, t, o, P);
        const double slope = 2 * P * (1 - u) * std::pow(1 - (1 - u) * (1 - u), P - 1) - t;
        v = u - F / slope;
        // Negated so that a NaN goes to false position as well.
        if (!(v > single(0.02f))) {
            v = falsePosition(u, F, t, o, P);
            break;
        }
        if (std::abs(F) <= single(0.001f))
            break;
        u = v;
    }

    BauschingerPoint point{sa + (e - ea) * Ea + v * hElastic, Ea};
    // Near v = 0 a power below 1 has an unbounded slope, and with Eb close to Ea the division by
    // Ea - Eb breaks down; both cases keep the tangent Ea. At v = 1, K is 0 and the tangent is Eb.
    if (!(v < single(0.0001f) || (Ea - Eb) / Ea < single(0.01f))) {
        const double K =
            m * 2 * P * (1 - v) * std::pow(1 - (1 - v) * (1 - v), P - 1) / (-hElastic / (Ea - Eb));
        point.tangent = Eb + Ea * K / (Ea + K);
    }
    return point;
}

namespace {

enum class Path { Linear, Elastic, Skeleton, Major, Return, Yield };

/// A reversal at the last committed point: the unloading line, perhaps a new offset, and the
/// start of the next curve; a large enough one starts a major curve of its own.
void reverse(double N, const DoddRestrepoSteps& steps, const DoddRestrepoConstants& c,
             DoddRestrepoHistory& h) {
    // k is the direction now beginning. Points stored under other are where its curve starts,
    // points under k are where it aims.
    const std::size_t k = N > 0 ? 0 : 1;
    const std::size_t other = 1 - k;
    const double L = steps.lastNatStrain;
    const double R = steps.lastTrueStress;
    const double V = L - R / h.unloadModulus;
    bool newOffset = false;
    if (N * h.offset[k] > N * V) {
        h.offset[k] = V;
        h.ultLimit[k] = V + N * c.ultStrain;
        newOffset = true;
        if (std::abs(V) > h.maxOffset) {
            h.maxOffset = std::abs(V);
            // With an offset of 0.01 the modulus falls to 0.82 + 1 / 15.55, about 0.884 of Youngs.
            // V still used the old modulus; the curve start below uses the new one.
            h.unloadModulus = c.Youngs * (single(0.82f) + 1 / (single(5.55f) + 1000 * std::abs(V)));
        }
    }
    h.lastDirection = N > 0 ? 1 : -1;
    h.revStrain[other] = L;
    h.revStress[other] = R;
    const double X = L + N * h.Fy / h.unloadModulus;
    const double Y = R + N * h.Fy;
    h.curveStartStrain[other] = X;
    h.curveStartStress[other] = Y;

    // A major curve begins when a new offset appears while either direction lacks one, when the
    // stress has swung by more than 2 Fy from the major reversal of side k, or when the excursion
    // just ended ran past its own major reversal.
    const bool major =
        ((h.majorCurve[k] == 0 || h.majorCurve[other] == 0) && newOffset) ||
        N * (h.majorRevStress[k] - R) > 2 * h.Fy ||
        (h.majorCurve[k] == 1 &&
         (L - h.majorStartStrain[k]) / (h.majorRevStrain[other] - h.majorStartStrain[k]) > 1);
    if (!major) {
        if (N * (L - h.majorRevStrain[other]) < 0) {
            h.majorRevStrain[other] = L;
            h.majorRevStress[other] = R;
            h.majorRevTangent[other] = steps.lastTrueTangent;
        }
        h.curvePower[k] = single(0.35f);
        return;
    }
    h.majorRevStrain[other] = L;
    h.majorRevStress[other] = R;
    h.majorStartStrain[other] = X;
    h.majorStartStress[other] = Y;
    h.majorRevTangent[other] = steps.lastTrueTangent;
    // Moving the point aimed at back to L makes later strains in this direction count as beyond
    // it, so they take a Major or Yield path and not Return.
    h.revStrain[k] = L;
    h.majorRevStrain[k] = L;
    double p = single(0.35f);
    // Until the plateau is used up the curve keeps the plateau's power.
    if (!(c.shStrain - c.yieldStrain > h.offset[1] - h.offset[0])) {
        h.majorCurve[k] = 1;
        const double A = (single(0.2f) * N + h.offset[k] - X) / single(0.2f);
        const double B = ((N - h.ultLimit[k] + X) * h.ultTrueStress - Y) /
                         ((2 - h.ultLimit[0] + h.ultLimit[1]) * h.ultTrueStress);
        const double omega0 = (single(0.00108f) / (single(1.043f) - std::abs(A)) + single(0.001f)) /
                                  single(0.18f) * (std::abs(B) - single(0.69f)) +
                              single(0.085f);
        const double omega = std::max(single(0.05f), std::min(single(0.085f), omega0)) * c.OmegaFac;
        const double q = omega - single(0.077f);
        // With OmegaFac = 1, omega lies between 0.05 and 0.085, which gives powers from about
        // 0.274 down to 0.064.
        p = (single(56.689f) * q - single(4.921f)) * q + single(0.1f);
    }
    h.curvePower[k] = p;
    h.majorPower[k] = p;
}

} // namespace

DoddRestrepoResult doddRestrepoSteel(double strain, const DoddRestrepoSteps& steps,
                                     const DoddRestrepoConstants& c, DoddRestrepoHistory& h) {
    DoddRestrepoResult r;
    const double eps = std::log(1 + strain);
    r.natStrain = eps;
    const double L = steps.lastNatStrain;
    double increment = eps - L;
    // A zero increment keeps the direction of the last step; if that was zero too, N is -1.
    if (increment == 0)
        increment = L - steps.prevNatStrain;
    const double N = increment > 0 ? 1 : -1;
    const std::size_t k = N > 0 ? 0 : 1;
    const std::size_t other = 1 - k;

    // A fractured bar carries nothing from then on. Its curves would aim at an ultimate stress
    // of 0 along spans and slopes of 0, which gave stresses that are no number.
    r.beyondLimit = N * eps > N * h.ultLimit[k];
    if (r.beyondLimit || h.ultTrueStress == 0) {
        // The zero also marks the fracture: once this history is committed, later calls return
        // here even for strains back within the limit.
        h.ultTrueStress = 0;
        r.fractured = true;
        return r;
    }

    const bool turned = (L - steps.prevNatStrain) * (eps - L) < 0;
    const bool beyondElastic = h.offset[0] != 0 || h.offset[1] != 0 || std::abs(L) >= c.yieldStrain;
    if (turned && beyondElastic) {
        // A reversal within the elastic range of the previous one changes nothing.
        const double turn = h.lastDirection * N;
        // With turn = -1 the bar is still on the straight part before the curve start; with turn =
        // 1 it has not gone back past the last reversal point.
        const bool within = (turn == -1 && N * (L - h.curveStartStrain[k]) >= 0) ||
                            (turn == 1 && N * (L - h.revStrain[other]) >= 0);
        if (!within)
            reverse(N, steps, c, h);
    }

    const double Z = h.lastDirection;
    // Until the strain has passed the old reversal point, or the curve start if loading still runs
    // in the direction of the last reversal, the response stays on the unloading line through
    // point j.
    bool passed = false;
    if (N * Z == -1)
        passed = N * eps > N * h.revStrain[k];
    else if (N * Z == 1)
        passed = N * eps > N * h.curveStartStrain[other];
    const std::size_t j = N * Z == -1 ? k : other;
    const double Eu = h.unloadModulus;

    Path path = Path::Linear;
    if (h.majorCurve[k] == 1) {
        if (passed)
            path = N * (eps - h.majorRevStrain[k]) > 0 ? Path::Major : Path::Return;
    } else if (h.offset[0] == 0 && h.offset[1] == 0 && std::abs(eps) <= c.yieldStrain) {
        path = Path::Elastic;
    } else if (N * (eps - h.offset[other] - N * h.Fy / Eu) >= single(-1e-5f)) {
        path = Path::Skeleton;
    } else if (N * (h.majorRevStrain[k] - h.offset[k]) >= c.shStrain) {
        if (passed)
            path = Path::Return;
    } else if (passed) {
        path = N * (eps - h.majorRevStrain[k]) > 0 ? Path::Yield : Path::Return;
    }

    const auto take = [&r](BauschingerPoint point) {
        r.trueStress = point.stress;
        r.trueTangent = point.tangent;
    };
    switch (path) {
    case Path::Linear:
        r.trueStress = h.revStress[j] + Eu * (eps - h.revStrain[j]);
        r.trueTangent = Eu;
        break;
    case Path::Elastic:
        r.trueStress = c.Youngs * eps;
        r.trueTangent = c.Youngs;
        break;
    case Path::Major:
        // The end slope equals the ultimate true stress, for which the engineering tangent is
        // zero. The target stress is passed by value, before the slope is capped.
        take(BauschingerCurve(eps, h.majorStartStrain[other], h.majorStartStress[other],
                              h.ultLimit[k], N * h.ultTrueStress, Eu, h.ultTrueStress,
                              h.majorPower[k]));
        break;
    case Path::Return:
        take(BauschingerCurve(eps, h.curveStartStrain[other], h.curveStartStress[other],
                              h.majorRevStrain[k], h.majorRevStress[k], Eu, h.majorRevTangent[k],
                              h.curvePower[k]));
        break;
    case Path::Yield: {
        const double endStrain = h.offset[other] + N * h.Fy / Eu;
        const double endStress = N * (1 + strain) * h.Fy;
        take(BauschingerCurve(eps, h.majorStartStrain[other], h.majorStartStress[other], endStrain,
                              endStress, Eu, h.Fy, h.curvePower[k]));
        break;
    }
    case Path::Skeleton: {
        // In natural coordinates the compression plateau is -Fy / (1 + strain).
        const double e = N * (eps - h.offset[k]);
        if (c.shStrain - c.yieldStrain >= (eps - h.offset[k] - N * c.yieldStrain) * N) {
            r.trueStress = N > 0 ? h.Fy * (1 + strain) : -h.Fy / (1 + strain);
            r.trueTangent = h.Fy * std::exp(N * eps);
        } else {
            const double W = c.ultStrain - c.shStrain;
            const double ratio = (c.ultStrain - e) / W;
            const double fsu = h.ultTrueStress;
            // At the onset of hardening ratio is 1 and the terms in fsu cancel, leaving Fy *
            // exp(shStrain), the plateau stress there for a zero offset. At the ultimate strain
            // ratio is 0 and fsu remains.
            const double S = h.Fy * std::exp(c.shStrain) - fsu + W * fsu;
            r.trueStress = N * (fsu + S * std::pow(ratio, c.shPower)) -
                           fsu * (N * c.ultStrain - eps + h.offset[k]);
            r.trueTangent = fsu - c.shPower * std::pow(ratio, c.shPower - 1) * S / W;
        }
        break;
    }
    }
    r.stress = r.trueStress / (1 + strain);
    // The chain rule on trueStress * exp(-eps), with d eps / d strain = exp(-eps).
    r.tangent = std::exp(-2 * eps) * (r.trueTangent - r.trueStress);
    return r;
}

} // namespace velmora
