#include "core/Error.h"
#include "material/uniaxial/external/FromOne.h"
#include "material/uniaxial/external/MorvekRoutines.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

/// 0.3 as the single-precision constant it is.
constexpr double tensileShape = static_cast<double>(0.3f);

/// The damage functions of one side: parameter a, exponent k, strength f0, energy g.
struct DamageSide {
    double a, k, f0, g;

    double r(double kappa) const { return std::sqrt(1 + a * (a + 2) * kappa); }
    double x(double kappa) const { return (1 + a - r(kappa)) / a; }
    double f(double kappa) const {
        const double rk = r(kappa);
        return f0 * ((1 + a) * rk - rk * rk) / a;
    }
    double fSlope(double kappa) const { return f0 * (a + 2) * ((1 + a) / (2 * r(kappa)) - 1); }
    double Y(double kappa) const { return f0 * r(kappa) * std::pow(x(kappa), 1 - k); }
    double YSlope(double kappa) const {
        const double xk = x(kappa);
        return 0.5 * a * (a + 2) * f0 *
               (std::pow(xk, 1 - k) / r(kappa) - (1 - k) * std::pow(xk, -k) / a);
    }
    double damage(double kappa) const { return 1 - std::pow(x(kappa), k); }
};

} // namespace

void plasticDamageUpdate(const double* parameters, const double* committedHistory,
                         double* trialHistory, const double* committedStrain, const double*,
                         const double* strainIncrement, double* stress, double* tangent,
                         const int*) {
    const FromOne P{parameters};
    const FromOne H{committedHistory};
    const FromOneOut T{trialHistory};
    const double E = P(1), Gf = P(2), Gc = P(3), ft = P(4), fcy = P(5), fc = P(6), ktcr = P(7);
    const double relax = P(8);
    const double ratio = fc / fcy;
    const double ac = 2 * ratio - 1 + 2 * std::sqrt(ratio * ratio - ratio);
    const double cc = std::log(0.5) / std::log(0.5 / ac + 0.5);
    const double c = tensileShape;
    const double at = (c - 0.5) / (c * c - c);
    const double ct = 1;
    const DamageSide tension{at, ct, ft, Gf};
    const DamageSide compression{ac, cc, fcy, Gc};

    const double eps = *committedStrain + *strainIncrement;
    const double r = relax / (relax + 1);
    const double q = 1 / (relax + 1);
    const double epsvC = H(1), dvC = H(8);
    double epsp = H(2), kt = H(3), kc = H(4), Yt = H(5), Yc = H(6);
    double crackLoss = H(9), unloadRatio = H(11);
    if (kt + kc <= 0) {
        Yt = ft;
        Yc = -fcy;
    }
    const double trialStress = E * (eps - epsp);
    const bool compressive = trialStress < 0;
    const double sign = compressive ? -1 : 1;
    double s = compressive ? 1 : 1 - crackLoss;
    const double F = compressive ? -trialStress - Yc : Yc * (trialStress / Yt - 1);

    double d = 0, dv = 0, epsv = 0;
    if (F >= 1e-11 * std::sqrt(ft * ft + fcy * fcy)) {
        double Kp = 0, dd = 0;
        const bool newton = compressive || kt <= ktcr;
        if (newton) {
            const DamageSide& side = compressive ? compression : tension;
            const double kappa0 = compressive ? kc : kt;
            const double Es = E * s;
            double kappa = kappa0, lambda = 0, f = 0, fPrime = 0, YsSlope = 0;
            for (int update = 0;; ++update) {
                f = side.f(kappa);
                fPrime = side.fSlope(kappa);
                const double Y = side.Y(kappa);
                YsSlope = compressive ? -side.YSlope(kappa) : side.YSlope(kappa);
                (compressive ? Yc : Yt) = compressive ? -Y : Y;
                lambda = compressive ? -(Yc + trialStress) / Es : (trialStress - Yt) / Es;
                const double lambdaSlope = -YsSlope / Es;
                const double R = sign * lambda * f / side.g + kappa0 - kappa;
                if (std::abs(R) <= 1e-11)
                    break;
                if (update == 10)
                    fatalError("toler = ", 1e-11, "\n error = ", std::abs(R), "\n kp = ", kappa,
                               "\nVEPD_@D: exceed the maximum iteration(iter)!\n");
                kappa -=
                    R / (sign * lambda * fPrime / side.g - 1 + (sign * f / side.g) * lambdaSlope);
                kappa = std::min(std::max(kappa, kappa0), 1 - 1e-11);
            }
            const double b = f * YsSlope / (side.g - sign * lambda * fPrime);
            Kp = E * b / (b - E);
            epsp += sign * lambda;
            (compressive ? kc : kt) = kappa;
            const double dt = tension.damage(kt), dc = compression.damage(kc);
            const double st = compressive ? 0 : 1;
            d = 1 - (1 - dc) * (1 - st * dt);
            if (compressive)
                dd = -cc * std::pow(compression.x(kc), cc - 1) * (ac + 2) /
                     (2 * compression.r(kc) * YsSlope);
            else
                dd = (1 - dc) * (1 - dc) * ct * std::pow(tension.x(kt), ct - 1) * (at + 2) /
                     (2 * tension.r(kt) * YsSlope);
        } else {
            s = Yt * s / trialStress;
            crackLoss = 1 - s;
            const double dt = tension.damage(kt), dc = compression.damage(kc);
            d = 1 - (1 - dc) * (1 - dt);
        }
        epsv = q * epsp + r * epsvC;
        dv = r * dvC + q * d;
        *stress = (1 - dv) * s * E * (eps - epsv);
        if (newton) {
            const double h = std::pow(q, s) * E * (eps - epsp) + r * s * E * (eps - epsvC);
            *tangent = ((1 - dv) - h * dd) * q * Kp + r * (1 - dv) * s * E;
        } else {
            *tangent = (1 - dv) * E;
        }
    } else {
        if (compressive && kc > 0) {
            const double step = eps - H(10);
            if (step >= 0)
                unloadRatio = -trialStress / Yc;
            else if (-trialStress / Yc < 0)
                fatalError("RELOADING: Negative phi!\n");
        }
        const double dt = tension.damage(kt), dc = compression.damage(kc);
        const double st = compressive ? 0 : 1;
        d = 1 - (1 - dc) * (1 - st * dt);
        epsv = q * epsp + r * epsvC;
        dv = r * dvC + q * d;
        *stress = (1 - dv) * s * E * (eps - epsv);
        *tangent = (1 - dv) * s * E;
    }
    T(1) = epsv;
    T(2) = epsp;
    T(3) = kt;
    T(4) = kc;
    T(5) = Yt;
    T(6) = Yc;
    T(7) = d;
    T(8) = dv;
    T(9) = crackLoss;
    T(10) = eps;
    T(11) = unloadRatio;
}

} // namespace velmora
