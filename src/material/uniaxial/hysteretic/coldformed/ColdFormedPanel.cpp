/*
 * Turns the geometry, materials and fasteners of a sheathed wall panel into the peak force and
 * displacement that define its hysteresis. A constructor calls build, which asks the panel for its
 * peak, spreads that into a four-point backbone through panelBackbone and hands it to the
 * hysteresis engine with a damage cap. The strength formulas thus run once at construction, and
 * later strain steps use the engine alone. The steel-sheathed panel takes its strength from a
 * diagonal strip of sheathing, the wood-sheathed one from the fastener group turning about a
 * shifted centre.
 */
#include "material/uniaxial/hysteretic/coldformed/ColdFormedPanel.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

/// H / (2 W) (s / 152) 0.1, the largest reload and strength damage.
double damageCap(double H, int W, double s) {
    // H = 2440, W = 1220 and s = 152 give 1 * 1 * 0.1 = 0.1.
    return H / (2.0 * W) * (s / 152) * 0.1;
}

/// 1 without an opening, less as the opening takes more of the wall.
double openingFactor(double A0, double L0, int W, double H) {
    // With W = 1000, L0 = 500, H = 2000 and A0 = 500000 the area ratio is 0.5, r is 2/3 and the
    // factor 0.4.
    const double r = 1 / (A0 / ((W - L0) * H) + 1);
    return r / (3 - 2 * r);
}

/// More fasteners than any wall has would keep the sums over them running for ever.
void checkFastenerCount(double count, double spacing) {
    constexpr double maxFasteners = 1e6;
    // The negated comparison also stops a count that is not a number. The magnitude is tested
    // because nz in CFSWSWP::peak can be negative.
    if (!(std::abs(count) < maxFasteners))
        fatalError("WARNING uniaxialMaterial CFSWSWP: ", count, " fasteners at the spacing ",
                   spacing, " - the fastener layout has no end\n");
}

} // namespace

PanelBackbone panelBackbone(const PanelPeak& peak) {
    const double Fp = peak.Fp;
    PanelBackbone b;
    b.f = {0.4 * Fp, 0.85 * Fp, Fp, 0.8 * Fp};
    b.d[0] = peak.deltaP / 9.25;
    b.d[2] = peak.deltaP;
    b.d[3] = 1.4 * peak.deltaP;
    const double k0 = b.f[0] / b.d[0];
    const double de = b.f[1] / k0;
    // Chosen so that the area under the four-point curve up to d[3] equals that of an
    // elastic-plastic curve with stiffness k0 and plateau 0.85 Fp. With Fp = 1 and deltaP = 9.25,
    // de is 2.125 and d[1] about 4.52, and both areas are about 10.10.
    b.d[1] =
        ((de + b.d[2] - 2 * b.d[3] - b.d[0]) * b.f[1] + Fp * b.d[3] + (b.d[3] - b.d[2]) * b.f[3]) /
        (0.6 * Fp);
    return b;
}

CFSSSWP::CFSSSWP(int tag, const Parameters& parameters) : ColdFormedPanel(tag, parameters) {
    build(damageCap(parameters.H, parameters.W, parameters.s));
}

PanelPeak CFSSSWP::peak() const {
    const Parameters& p = parameters;
    const double H = p.H;
    const double W = p.W;
    const double w1 = p.s / 152.4;
    const double diagonal = std::sqrt(static_cast<double>(p.W) * p.W + H * H);
    const double v = p.tf / p.ts;
    const double alpha = (p.Fuf / 310.27) * (p.Fus / 310.27) * 1.736 /
                         ((p.tf / 0.4572) * (p.ts / 0.4572) * w1 * w1 * (H / W));

    // The screw strength: tilting and bearing, blended between thickness ratios 1 and 2.5.
    const double Pa = 4.2 * std::sqrt(p.d * p.tf * p.tf * p.tf) * p.Fuf;
    const double Pb = 2.7 * p.ts * p.d * p.Fus;
    const double Pc = 2.7 * p.tf * p.d * p.Fuf;
    double Pns = 0;
    // Up to equal thickness tilting (Pa) competes with bearing; from a ratio of 2.5 on it drops
    // out.
    if (v <= 1) {
        Pns = std::min({Pa, Pb, Pc});
    } else if (v >= 2.5) {
        Pns = std::min(Pb, Pc);
    } else {
        double low = Pa;
        if (Pb < 0)
            low = Pb;
        if (Pc < 0)
            low = Pc;
        const double high = Pb > Pa ? Pb : Pc;
        // The weight runs from 0 at v = 1 to 1 at v = 2.5, so v = 1.75 lies midway between low and
        // high.
        Pns = low + (high - low) * (v - 1) / 1.5;
    }
    Pns = std::min(Pns, 1.5 * p.d * p.ts * p.Fus);

    double C = W * diagonal / H;
    // The threshold keeps alpha - 0.08 positive, as a negative base under the power 0.12 is not a
    // number.
    if (alpha > 0.0819)
        C = C * (1 - 0.05 * std::pow(alpha - 0.08, 0.12)) / std::pow(alpha, 0.12);
    const double Fa = (W / diagonal) * p.Vd + W * C * Pns / (2 * p.s * H) + C * Pns / (2 * p.s);
    const double Fb = (W / diagonal) * p.ts * C * p.Fys;
    // The weaker of the screws (Fa) and the yielding strip (Fb) governs.
    const double Fp = openingFactor(p.A0, p.L0, p.W, H) * std::min(Fa, Fb) * p.n;

    // Dividing by n takes the multiplier out again: n = 2 doubles Fp but leaves deltaP as it is.
    const double q = Fp / (W * p.n);
    const double w2 = 0.838 / p.tf;
    const double w3 = std::sqrt(H / (2.0 * p.W));
    const double w4 = std::sqrt(227.53 / p.Fyf);
    const double rho = 0.075 * p.ts / 0.457;
    const double beta = 500 * p.ts / 0.457;
    const double shear = q / (0.0029 * beta);
    const double deltaP =
        (w1 * w2 * w3 * w4 * shear * shear + H * q * w1 * w2 / (rho * 78076.92307692308 * p.ts) +
         2 * q * H * H * H / (p.Ac * 609000 * W) + 2.5 * H / W) /
        1000;
    return {Fp, deltaP};
}

CFSWSWP::CFSWSWP(int tag, const Parameters& parameters) : ColdFormedPanel(tag, parameters) {
    const Parameters& p = parameters;
    // A type of 2.7 counts as 2; peak takes the same floor.
    const double type = std::floor(p.type);
    if (type != 1 && type != 2 && type != 3)
        fatalError("WARNING uniaxialMaterial CFSWSWP: sheathing type ", p.type,
                   " - the type must be 1, 2 or 3\n");
    // The fastener sums divide by these and count fasteners along the half panel.
    const std::pair<const char*, double> divisors[] = {
        {"H", p.H}, {"W", p.W}, {"s", p.s}, {"gamma", p.gamma}};
    // Tested before build, because peak divides by these values. The negated comparison refuses a
    // value that is not a number as well.
    for (const auto& [name, value] : divisors)
        if (!(value > 0))
            fatalError("WARNING uniaxialMaterial CFSWSWP: ", name, " ", value,
                       " - it must be positive\n");
    build(damageCap(parameters.H, parameters.W, parameters.s));
}

PanelPeak CFSWSWP::peak() const {
    const Parameters& p = parameters;
    const double H = p.H;
    const double W = p.W;
    const double s = p.s;
    // Other widths keep both counts at 0, so Kf is 0 and the studs add neither strength nor
    // stiffness.
    int na = 0, nb = 0;
    if (p.W == 610) {
        na = 2;
    } else if (p.W == 1220) {
        na = 2;
        nb = 1;
    } else if (p.W == 2440) {
        na = 3;
        nb = 2;
    }
    struct Sheathing {
        double Ew, Gw, c;
    };
    const double type = std::floor(p.type);
    const Sheathing sheathing = type == 1   ? Sheathing{10445, 825, 4.5}
                                : type == 2 ? Sheathing{9917, 925, 4.2}
                                            : Sheathing{7376, 497, 4.5};

    // The fasteners on a quarter of the panel about its centre, the group's centre of rotation
    // moved by a.
    const double hw = p.W / 2;
    const double hh = H / 2;
    const double e = 12.7;
    const double X = hw - e;
    const double Y = hh - e;
    const double nx = std::floor(hw / s);
    const double ny = std::floor(hh / s);
    // What is left beyond the last whole spacing, less the edge distance e. For hw = 610 and s =
    // 140, nx is 4 and rx is 50 - 12.7 = 37.3; a value of 0 or more means that a further fastener
    // fits at X.
    const double rx = (hw / s - nx) * s - e;
    const double ry = (hh / s - ny) * s - e;
    const auto square = [](double x) { return x * x; };
    checkFastenerCount(nx, s);
    checkFastenerCount(ny, s);

    // Sums squared distances from the panel's centre; the factor 4 covers the mirrored positions.
    double S = 0;
    for (double i = 1; i <= nx; ++i)
        S += 4 * (square(i * s) + Y * Y);
    if (rx >= 0)
        S += 4 * X * X + Y * Y;
    S += Y * Y;
    // Stops short of ny, because that row counts only if it clears the edge, which ry tells.
    for (double j = 1; j < ny; ++j)
        S += 4 * (X * X + square(j * s));
    if (ry >= 0)
        S += 4 * (X * X + square(ny * s));
    S += X * X;
    const double a = S / (hh * p.gamma);
    // a sets the length of the loop over m below, so it is checked before that loop runs.
    checkFastenerCount(a / s, s);

    const auto distance = [](double x, double y) { return std::sqrt(x * x + y * y); };
    double T = 0;
    for (double i = 1; i <= nx; ++i)
        T += 2 * distance(i * s, Y + a);
    if (rx >= 0)
        T += 2 * distance(X, Y);
    T += Y + a;
    for (double j = 1; j < ny; ++j)
        T += 2 * distance(X, j * s + a);
    T += 2 * distance(X, a);
    if (ry >= 0)
        T += 2 * distance(X, ny * s);
    // Splits a into whole spacings and a rest: a = 400 and s = 150 give m = 2, r1 = 100 and r2 =
    // 50, with r2 completing the spacing that r1 began.
    const double m = std::floor(a / s);
    for (double k = 1; k <= m; ++k)
        T += 2 * distance(X, k * s);
    const double r1 = (a / s - m) * s;
    T += 2 * distance(r1, X);
    const double r2 = s - r1;
    T += 2 * distance(r2, X);
    // The whole spacings left between r2 + a and the half height. It is negative when a is large,
    // and the loop over k then adds nothing.
    const double nz = std::floor((hh - (r2 + a)) / s);
    checkFastenerCount(nz, s);
    for (double i = 1; i <= nx; ++i)
        T += 2 * distance(i * s, nz * s + r2);
    if (rx >= 0)
        T += 2 * distance(X, (r2 + nz) * s);
    for (double k = 1; k < nz; ++k)
        T += 2 * distance(X, k * s + r2);
    if (ry >= 0)
        T += 2 * distance(X, nz * s);
    const double kappa = 0.93 * T / (hh + a);

    const double P = std::min({3 * p.tf * p.d * p.Fuf, 3 * p.tw * p.d * sheathing.c, p.Pmax});
    // H / W = 2 gives a factor of about 1. Beyond 8 the root is not a number, and build then
    // refuses the backbone.
    const double F0 = (std::sqrt(8 - H / W) - 1.45) * kappa * P * p.n;
    const double g = 6 / (s / 25.4);
    double cm = std::pow(kappa / (3.3 * p.gamma), 1.8) * g;
    double cl = square(6 / kappa) * std::pow(g, 1.3 * p.gamma / kappa);
    // Strictly between these limits both fitted coefficients are replaced by a constant.
    if (30 < kappa && kappa < 50)
        cm = cl = 0.06;
    // The sheathing's shear stiffness plus its bending stiffness as a cantilever, with tw W^3 / 12
    // as the moment of inertia.
    const double Ks = cm * sheathing.Gw * p.tw * W / (1.2 * H) +
                      cl * 3 * sheathing.Ew * (p.tw * W * W * W / 12) / (H * H * H);
    const double Kf = 3 * na * 203000 * p.I1 / (H * H * H) + 3 * nb * 203000 * p.I2 / (H * H * H);
    // The studs carry load in proportion to their stiffness: Ks = 4 and Kf = 1 raise F0 by 1.25.
    // Dividing by Kf + Ks = 5 below gives F0 / 4 again, so the studs raise the peak force but not
    // its displacement.
    const double Fp = openingFactor(p.A0, p.L0, p.W, H) * (Kf / Ks + 1) * F0;
    return {Fp, Fp / (Kf + Ks) / (p.n * 1000)};
}

} // namespace velmora
