#include "material/uniaxial/external/MorvekRoutines.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

struct FromOne {
    const double* values;
    double operator()(int i) const { return values[i - 1]; }
};

struct FromOneOut {
    double* values;
    double& operator()(int i) const { return values[i - 1]; }
};

/// 1.8 and 0.1 as the single-precision constants they are.
constexpr double frictionGrowth = static_cast<double>(1.8f);
constexpr double frictionStart = static_cast<double>(0.1f);

/// What the side functions read of the routine's state.
struct BondStep {
    const FromOne& P;
    double umax, umin, kr, qfp, qfn;
    double sigP, du;
};

} // namespace

BondPoint bondPositiveEnvelope(const double* side, double x) {
    const double u1 = side[0], q1 = side[1], u2 = side[2], u3 = side[3], q3 = side[4];
    if (x < 0)
        return {0, 0};
    if (x < u1)
        return {q1 * (x / u1) * (2 - x / u1), 2 * (1 - x / u1) * std::abs(q1 / u1)};
    if (x < u2)
        return {q1, 0};
    if (x < u3) {
        const double r = q3 / q1;
        return {q1 * (r + (1 - r) * (u3 - x) / (u3 - u2)), (q3 - q1) / (u3 - u2)};
    }
    return {q3, 0};
}

BondPoint bondNegativeEnvelope(const double* side, double x) {
    const double u1 = side[0], q1 = side[1], u2 = side[2], u3 = side[3], q3 = side[4];
    const double c = -x;
    if (c < 0)
        return {0, 0};
    if (c < -u1)
        return {q1 * (c / -u1) * (2 - c / -u1), 2 * (1 - c / -u1) * std::abs(q1 / u1)};
    if (c < -u2)
        return {q1, 0};
    if (c < -u3) {
        const double r = q3 / q1;
        return {q1 * (r + (1 - r) * (-u3 - c) / (u2 - u3)), (q3 - q1) / (u3 - u2)};
    }
    return {q3, 0};
}

namespace {

BondPoint bond1Positive(const BondStep& s, double u) {
    const double* positive = s.P.values;
    const double* negative = s.P.values + 5;
    const double u1p = s.P(1), q1p = s.P(2);
    double a = s.umax;
    if (s.umin < 0)
        a = std::max(a, u1p * (1 - std::sqrt(1 - s.qfp / q1p)));
    if (u >= a)
        return bondPositiveEnvelope(positive, u);
    const double sigA = bondPositiveEnvelope(positive, a).stress;
    const double sigM = bondNegativeEnvelope(negative, s.umin).stress;
    const double l = std::min(s.qfp, sigA);
    const double w = s.umin + (l - sigM) / s.kr;
    if (u > w) {
        const double x = (u - w) / (a - w);
        return {l + std::pow(x, 4) * (sigA - l), 4 * (sigA - l) * std::pow(x, 3) / (a - w)};
    }
    return {s.sigP + s.kr * s.du, s.kr};
}

BondPoint bond1Negative(const BondStep& s, double u) {
    const double* positive = s.P.values;
    const double* negative = s.P.values + 5;
    const double u1n = s.P(6), q1n = s.P(7);
    double a = s.umin;
    if (s.umax > 0)
        a = std::min(a, u1n * (1 - std::sqrt(1 - s.qfn / q1n)));
    if (u <= a)
        return bondNegativeEnvelope(negative, u);
    const double sigA = bondNegativeEnvelope(negative, a).stress;
    const double sigM = bondPositiveEnvelope(positive, s.umax).stress;
    const double l = std::max(s.qfn, sigA);
    const double w = s.umax - (sigM - l) / s.kr;
    if (u < w) {
        const double x = (w - u) / (w - a);
        return {l + std::pow(x, 4) * (sigA - l), -4 * (sigA - l) * std::pow(x, 3) / (w - a)};
    }
    return {s.sigP + s.kr * s.du, s.kr};
}

} // namespace

void bond1Update(const double* parameters, const double* committedHistory, double* trialHistory,
                 const double* committedStrain, const double* committedStress,
                 const double* strainIncrement, double* stress, double* tangent, const int*) {
    const FromOne P{parameters};
    const FromOne H{committedHistory};
    const FromOneOut T{trialHistory};
    const double du = *strainIncrement;
    const double u = *committedStrain + du;
    BondStep s{P, H(1), H(2), H(3), H(5), H(6), *committedStress, du};
    const double lastIncrement = H(4);
    const double s0 = P(11);
    if (s.umax == 0 && s.umin == 0)
        s.kr = s0;
    if (lastIncrement * du < 0) {
        const double f =
            std::min(1.0, frictionGrowth * (s.umax - s.umin) / (P(4) - P(9)) + frictionStart);
        s.qfp = f * P(5);
        s.qfn = f * P(10);
    }
    BondPoint result{0, 0};
    double newMax = s.umax, newMin = s.umin, newKr = s.kr;
    if (u >= s.umax) {
        result = bond1Positive(s, u);
        newMax = u;
        if (u != 0)
            newKr = std::max(s0, (result.stress - s.qfn) / u);
    } else if (u <= s.umin) {
        result = bond1Negative(s, u);
        newMin = u;
        if (u != 0)
            newKr = std::max(s0, (result.stress - s.qfp) / u);
    } else {
        const double elastic = s.sigP + s.kr * du;
        const BondPoint side = du >= 0 ? bond1Positive(s, u) : bond1Negative(s, u);
        const double chosen =
            du >= 0 ? std::min(elastic, side.stress) : std::max(elastic, side.stress);
        result = {chosen, chosen == elastic ? s.kr : side.slope};
    }
    *stress = result.stress;
    *tangent = result.slope;
    T(1) = newMax;
    T(2) = newMin;
    T(3) = newKr;
    T(4) = du;
    T(5) = s.qfp;
    T(6) = s.qfn;
}

} // namespace velmora
