#include "material/uniaxial/external/FromOne.h"
#include "material/uniaxial/external/MorvekRoutines.h"

#include <algorithm>

namespace velmora {

namespace {

struct StressAndSlope {
    double stress;
    double slope;
};

/// The envelope of one side, in the positive sense: a side in compression is given negated.
/// With two segments (`points` 2) a falling segment ends at zero stress with slope 1e-9; with
/// three the second keeps its slope there and the third has slope 0.
struct SideEnvelope {
    double s1, e1, s2, e2, s3, e3;
    bool threeSegments;

    double E1() const { return s1 / e1; }
    double E2() const { return (s2 - s1) / (e2 - e1); }
    double E3() const { return (s3 - s2) / (e3 - e2); }
    /// The stress at the end of the second segment.
    double secondEnd() const { return s1 + E2() * (e2 - e1); }

    StressAndSlope at(double x) const {
        const double yieldStrain = s1 / E1();
        if (x < 0)
            return {0, 1e-9};
        if (x <= yieldStrain)
            return {E1() * x, E1()};
        if (!threeSegments) {
            if (E2() < 0 && x >= yieldStrain - s1 / E2())
                return {0, 1e-9};
            return {s1 + E2() * (x - yieldStrain), E2()};
        }
        if (x <= e2) {
            if (E2() < 0 && x > yieldStrain - s1 / E2())
                return {0, E2()};
            return {s1 + E2() * (x - yieldStrain), E2()};
        }
        if (E3() < 0 && x > e2 - secondEnd() / E3())
            return {0, 0};
        return {secondEnd() + E3() * (x - e2), E3()};
    }

    /// Where the falling segment that holds the extreme strain `x` reaches zero stress, or `none`.
    double zeroCrossing(double x, double none) const {
        if (!(x >= 0 && x > s1 / E1()))
            return none;
        if (x > e2 && E3() < 0)
            return e2 - secondEnd() / E3();
        if (x <= e2 && E2() < 0)
            return s1 / E1() - s1 / E2();
        return none;
    }
};

/// The slope of a line of the pinched loop; a line of no length (the pinching point on the extreme
/// or on the zero-stress point) is flat.
double slopeOf(double rise, double run) {
    return run == 0 ? 0 : rise / run;
}

/// The parameters after the envelope points: px py d1 d2.
void peakOriented(const SideEnvelope& positive, const SideEnvelope& negated, const double* tail,
                  const double* committedHistory, double* trialHistory, double epsP, double sigP,
                  double deps, double* stress, double* tangent) {
    const bool trilinear = positive.threeSegments;
    const double px = tail[0], py = tail[1], d1 = tail[2], d2 = tail[3];
    const FromOne H{committedHistory};
    const FromOneOut T{trialHistory};
    const double E1p = positive.E1();
    const double E1n = negated.E1();
    const double e1p = positive.s1 / E1p;
    const double e1n = -negated.s1 / E1n;
    const auto envelopeP = [&](double x) { return positive.at(x); };
    const auto envelopeN = [&](double x) {
        const StressAndSlope mirrored = negated.at(-x);
        return StressAndSlope{-mirrored.stress, mirrored.slope};
    };
    const auto sideEnergy = [](const SideEnvelope& side) {
        double sum = (side.s1 / side.E1()) * side.s1 + (side.s1 + side.s2) * (side.e2 - side.e1);
        if (side.threeSegments)
            sum += (side.s2 + side.s3) * (side.e3 - side.e2);
        return sum;
    };
    // A side given negated has each product of two negatives, which is the same.
    const double Ecap = 0.5 * (sideEnergy(positive) + sideEnergy(negated));

    double emax = H(1), emin = H(2), e0p = H(3), e0n = H(4), energy = H(5);
    int index = static_cast<int>(H(6));
    const double eps = epsP + deps;
    if (index == 0) {
        energy = 0;
        index = deps >= 0 ? 1 : 2;
    }

    StressAndSlope result{0, 0};
    if (trilinear ? eps >= emax : eps > emax) {
        result = envelopeP(eps);
        emax = eps;
    } else if (trilinear ? eps <= emin : eps < emin) {
        result = envelopeN(eps);
        emin = eps;
    } else if (deps < 0) {
        if (index == 1) {
            index = 2;
            if (trilinear ? sigP >= 0 : sigP > 0) {
                e0p = epsP - sigP / E1p;
                double dam = 0;
                if (emax > e1p) {
                    dam = d2 * (energy - sigP * sigP / (2 * E1p)) / Ecap;
                    if (epsP == emax)
                        dam += d1 * (emin - e1n) / e1n;
                }
                emin *= 1 + dam;
            }
        }
        emin = std::min(emin, e1n);
        const double smin = envelopeN(emin).stress;
        const double c = trilinear ? std::min(positive.zeroCrossing(emax, 1e15), e0p) : e0p;
        const double R0 = c + py * (emin - c);
        const double R = R0 + px * (emin - (1 - py) * smin / E1n - R0);
        const double Q = E1p * deps + sigP;
        StressAndSlope line{0, 0};
        bool onLine = true;
        if (eps > e0p) {
            const double s = std::max(0.0, Q);
            result = {s, s == 0 ? 1e-9 : E1p};
            onLine = false;
        } else if (trilinear ? eps <= R : !(eps > R)) {
            const double k = slopeOf((1 - py) * smin, emin - R);
            line = {py * smin + (eps - R) * k, k};
        } else if (!trilinear || eps < c) {
            const double k = slopeOf(py * smin, R - c);
            line = {(eps - c) * k, k};
        } else {
            result = {0, 0};
            onLine = false;
        }
        if (onLine)
            result = Q > line.stress ? StressAndSlope{Q, E1p} : line;
    } else {
        if (index == 2) {
            index = 1;
            if (sigP <= 0) {
                e0n = epsP - sigP / E1n;
                double dam = 0;
                if (emin < e1n) {
                    dam = d2 * (energy - sigP * sigP / (2 * E1p)) / Ecap;
                    if (epsP == emin)
                        dam += d1 * (emax - e1p) / e1p;
                }
                emax *= 1 + dam;
            }
        }
        emax = std::max(emax, e1p);
        const double smax = envelopeP(emax).stress;
        const double c = trilinear ? std::max(-negated.zeroCrossing(-emin, 1e15), e0n) : e0n;
        const double R0 = c + py * (emax - c);
        const double R = R0 + px * (emax - (1 - py) * smax / E1p - R0);
        const double Q = E1p * deps + sigP;
        StressAndSlope line{0, 0};
        bool onLine = true;
        if (eps < e0n) {
            const double s = std::min(0.0, E1n * deps + sigP);
            result = {s, s == 0 ? 1e-9 : E1n};
            onLine = false;
        } else if (trilinear ? eps >= R : !(eps < R)) {
            const double k = slopeOf((1 - py) * smax, emax - R);
            line = {py * smax + (eps - R) * k, k};
        } else if (!trilinear || eps > c) {
            const double k = slopeOf(py * smax, R - c);
            line = {(eps - c) * k, k};
        } else {
            result = {0, 0};
            onLine = false;
        }
        if (onLine)
            result = Q < line.stress ? StressAndSlope{Q, E1p} : line;
    }
    *stress = result.stress;
    *tangent = result.slope;
    energy += 0.5 * (sigP + result.stress) * deps;
    T(1) = emax;
    T(2) = emin;
    T(3) = e0p;
    T(4) = e0n;
    T(5) = energy;
    T(6) = index;
}

} // namespace

void hyster1Update(const double* parameters, const double* committedHistory, double* trialHistory,
                   const double* committedStrain, const double* committedStress,
                   const double* strainIncrement, double* stress, double* tangent, const int*) {
    const FromOne P{parameters};
    const SideEnvelope positive{P(1), P(2), P(3), P(4), 0, 0, false};
    const SideEnvelope negated{-P(5), -P(6), -P(7), -P(8), 0, 0, false};
    peakOriented(positive, negated, parameters + 8, committedHistory, trialHistory,
                 *committedStrain, *committedStress, *strainIncrement, stress, tangent);
}

void hyster2Update(const double* parameters, const double* committedHistory, double* trialHistory,
                   const double* committedStrain, const double* committedStress,
                   const double* strainIncrement, double* stress, double* tangent, const int*) {
    const FromOne P{parameters};
    const SideEnvelope positive{P(1), P(2), P(3), P(4), P(5), P(6), true};
    const SideEnvelope negated{-P(7), -P(8), -P(9), -P(10), -P(11), -P(12), true};
    peakOriented(positive, negated, parameters + 12, committedHistory, trialHistory,
                 *committedStrain, *committedStress, *strainIncrement, stress, tangent);
}

} // namespace velmora
