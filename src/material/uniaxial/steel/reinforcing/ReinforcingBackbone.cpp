/*
 * Turns the anchors of a bar into the constants of its monotonic curve, then reads stress and
 * slope from them piece by piece. shape() must run first and again whenever the hardening factor
 * changes, and the readers must be given the same anchors. Negative strains are mirrored, so the
 * pieces are written for positive strain alone.
 */
#include "material/uniaxial/steel/reinforcing/ReinforcingBackbone.h"

#include <cmath>

namespace velmora {

namespace {

/// Length of the transition from the plateau into hardening.
constexpr double transition = 0.0002;

} // namespace

void ReinforcingBackbone::shape(const Anchors& a, double h) {
    const double ey = std::exp(a.ey) - 1;
    // The factor scales the plateau length: yield at 0.002, esh 0.01 and h 0.5 put the onset at
    // 0.006.
    const double onset = ey + (a.esh - ey) * h;
    eshN = std::log(1 + onset);
    fshN = a.fy * (1 + onset) / (1 + ey);
    fsi = a.fsu - (a.esu - eshN) * a.fsu;
    Eyp = (fshN - a.fy) / (eshN - a.ey);
    fint = a.fy - Eyp * a.ey;
    // The engineering modulus becomes a natural slope by (1 + onset)^2 * Esh + fshN; fsu is taken
    // off because the hardening curve adds a line of that slope.
    K = (1 + onset) * (1 + onset) * a.Esh + fshN - a.fsu;
    // Makes the power term start with slope K at the onset.
    p = K * (a.esu - eshN) / (fsi - fshN);
    // The transition's own values are found from a point on the hardening curve just past it.
    const double x2 = eshN + transition;
    const double s2 = stressBeyondZero(a, x2);
    Ea = K * std::pow((fsi - s2) / (fsi - fshN), 1 - 1 / p);
    // A slope growing evenly from zero to Ea needs this length to gain s2 - fshN.
    ea = x2 - 2 * (s2 - fshN) / Ea;
}

double ReinforcingBackbone::stress(const Anchors& a, double strain) const {
    return strain < 0 ? -stressBeyondZero(a, -strain) : stressBeyondZero(a, strain);
}

double ReinforcingBackbone::stressBeyondZero(const Anchors& a, double x) const {
    if (x <= ea) {
        const double drop = a.Es - Eyp;
        return x * (Eyp + drop / std::pow(1 + std::pow(drop * x / fint, 10), 0.1));
    }
    if (x > a.esu)
        return fsi + a.fsu * (x - eshN);
    if (x < eshN + transition)
        return (x - ea) * (x - ea) * (Ea - Eyp) / (2 * (eshN + transition - ea)) + Eyp * x + fint;
    return fshN + a.fsu * (x - eshN) +
           (fsi - fshN) * (1 - std::pow((a.esu - x) / (a.esu - eshN), p));
}

double ReinforcingBackbone::tangent(const Anchors& a, double strain) const {
    const double x = std::abs(strain);
    if (x <= ea) {
        const double drop = a.Es - Eyp;
        // The exponent 1.1 comes from differentiating the stress term, whose exponent is 0.1.
        return Eyp + drop / std::pow(1 + std::pow(drop * x / fint, 10), 1.1);
    }
    if (x > a.esu)
        return a.fsu;
    if (x < eshN + transition)
        return Eyp + (Ea - Eyp) * (x - ea) / (eshN + transition - ea);
    return a.fsu + K * std::pow((a.esu - x) / (a.esu - eshN), p - 1);
}

} // namespace velmora
