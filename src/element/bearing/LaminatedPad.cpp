/*
 * Turns the dimensions of a rubber pad into elastic constants and limit forces, then gives its
 * axial force and tangent, with cavitation in tension and buckling in compression. The response
 * only reads the damage record, so it can be evaluated for as many trial deformations as a step
 * needs. The record starts undamaged and changes at commit, where softening, cavitation and
 * buckling are applied in that order.
 */
#include "element/bearing/LaminatedPad.h"

#include <cmath>
#include <limits>

namespace velmora {

namespace {

constexpr double epsilon = std::numeric_limits<double>::epsilon();
constexpr double quarterPi = 0.7853975;         // 3.14159 / 4
constexpr double pi64th = 0.04908734375;        // 3.14159 / 64
constexpr double piSquared = 9.869587728099999; // 3.14159^2
constexpr double threeOverPiSquared = 0.30396406442171947;
constexpr double reducedTangent = 1.0 / 10000; // of Kv0, once buckled

} // namespace

LaminatedPad LaminatedPad::from(const Dimensions& d, ShapeFactor rule) {
    LaminatedPad pad;
    const double outer = d.D2 + d.tc;
    pad.A = quarterPi * (outer * outer - d.D1 * d.D1);
    pad.S = rule == ShapeFactor::OuterPerimeter ? (d.D2 * d.D2 - d.D1 * d.D1) / (4 * d.D2 * d.tr)
                                                : (d.D2 - d.D1) / (4 * d.tr);
    pad.Tr = d.n * d.tr;
    pad.h = (d.n - 1) * d.ts + pad.Tr;

    // The correction of the compression modulus for a central hole.
    double F = 1;
    // A solid pad has no ratio to form and keeps F at 1. For D2 / D1 = 2, F is 3 / (-0.693) + 5 =
    // 0.67.
    if (d.D1 >= epsilon) {
        const double r = d.D2 / d.D1;
        F = (r + 1) / ((1 - r) * std::log(r)) + (r * r + 1) / ((r - 1) * (r - 1));
    }
    pad.Ec = 1 / (1 / (6 * d.G * pad.S * pad.S * F) + 1.3333333333333333 / d.K);
    pad.I = pi64th * (std::pow(outer, 4) - std::pow(d.D1, 4));
    pad.rg = std::sqrt(pad.I / pad.A);
    pad.Kv0 = pad.A * pad.Ec / pad.Tr;

    // The buckling load of the shear-flexible column of rubber and shims.
    const double As = pad.A * pad.h / pad.Tr, Is = pad.I * pad.h / pad.Tr;
    const double Pe = piSquared * (pad.Ec / 3) * Is / (pad.h * pad.h);
    pad.Fcr = -std::sqrt(Pe * d.G * As);
    pad.Fc = 3 * d.G * pad.A;
    pad.kt = 2 * d.G * Is / pad.h;
    pad.kr = Is * (pad.Ec / 3) / pad.h;
    return pad;
}

AxialDamage AxialDamage::initial(const LaminatedPad& pad) {
    AxialDamage damage;
    damage.Kv = pad.Kv0;
    damage.Fcn = pad.Fc;
    damage.uc = damage.umax = pad.Fc / pad.Kv0;
    damage.Fcrn = damage.Fcrmin = pad.Fcr;
    damage.ucrn = pad.Fcr / pad.Kv0;
    return damage;
}

AxialResponse axialResponse(const LaminatedPad& pad, const AxialDamage& damage, double kc,
                            AxialSwitches switches, double u) {
    const double ucn = damage.Fcn / damage.Kv;
    // The force on the exponential curve after cavitation.
    const auto postCavitation = [&](double at) {
        // At uc this equals Fc, and far beyond it levels off at Fc * (1 + 1 / (kc * Tr)), so kc
        // must not be zero.
        return pad.Fc * (1 + (1 - std::exp(-kc * (at - damage.uc))) / (kc * pad.Tr));
    };
    if (damage.ucrn >= u) {
        if (!switches.buckling)
            return {damage.Kv * u, damage.Kv};
        const double tangent = pad.Kv0 * reducedTangent;
        return {(u - damage.ucrn) * tangent + damage.Fcrmin, tangent};
    }
    const bool cavitated = switches.cavitatesAtOnset ? u >= ucn : u > ucn;
    if (!switches.cavitation || !cavitated)
        return {damage.Kv * u, damage.Kv};
    if (u < damage.umax) {
        // Reloading follows the straight line from Fcn at ucn to the curve at umax, so it meets
        // the curve without a jump. Here ucn <= u < umax, which keeps the divisor positive.
        const double tangent = (postCavitation(damage.umax) - damage.Fcn) / (damage.umax - ucn);
        return {tangent * (u - ucn) + damage.Fcn, tangent};
    }
    return {postCavitation(u), pad.Fc / pad.Tr * std::exp(-kc * (u - damage.uc))};
}

void commitAxialDamage(const LaminatedPad& pad, AxialDamage& damage, AxialSwitches switches,
                       double PhiM, double ac, double D2, double u, double drift) {
    if (switches.axialVaries) {
        const double ratio = drift / pad.rg;
        damage.Kv = pad.Kv0 / (1 + threeOverPiSquared * ratio * ratio);
        if (drift > epsilon)
            damage.uc = pad.Fc / damage.Kv;
    }
    if (switches.cavitation && u > damage.umax) {
        damage.umax = u;
        // The loss is taken from the undamaged Fc, so it does not compound. With PhiM = 0.5, ac =
        // 1 and u = 2 uc, Fcn is 0.68 Fc.
        damage.Fcn = pad.Fc * (1 - PhiM * (1 - std::exp(-ac * (u - damage.uc) / damage.uc)));
    }
    if (switches.buckling) {
        // The plates overlap on two segments of a circle of diameter D2.
        const double r = drift / D2;
        if (r < 1) {
            const double theta = 2 * std::acos(r);
            damage.Ar = (theta - std::sin(theta)) * D2 * D2 * 0.25;
        } else {
            damage.Ar = 0;
        }
        damage.Fcrn =
            damage.Ar / pad.A < 0.2 || r >= 1 ? 0.2 * pad.Fcr : damage.Ar * pad.Fcr / pad.A;
        // Buckling forces are negative, so the greater one is the weaker. After -100 and -60, a
        // return to -80 leaves Fcrmin at -60.
        if (damage.Fcrn > damage.Fcrmin)
            damage.Fcrmin = damage.Fcrn;
        // Uses the Kv softened above, so this must come after that update.
        damage.ucrn = damage.Fcrn / damage.Kv;
    }
}

} // namespace velmora
