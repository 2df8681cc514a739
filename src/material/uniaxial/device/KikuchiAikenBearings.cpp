/*
 * Supplies what sets the lead-rubber and the high-damping rubber bearing apart within the shared
 * KikuchiAiken scheme. For both, derive fixes the initial slope at gammaMin, and amplitude turns a
 * peak strain into stiffness, damping and hysteretic share, then into the loop shape.
 * branchCoefficient works out damping and share once more, at the committed strain. The functions
 * keep no state; their input comes from the arguments and constant tables.
 */
#include "material/uniaxial/device/KikuchiAikenBearings.h"

#include "core/stream/VLM_Stream.h"

#include <cmath>
#include <numbers>

namespace velmora {

namespace {

// The coefficient functions of the lead-rubber bearing's type 1, of a strain amplitude.
double cQd(double g) {
    // The pieces meet at their limits: at 0.1 both powers give about 0.792, and at 0.5 the second
    // is about 1. Changing one coefficient alone would put a jump in the strength.
    return g < 0.1 ? 2.036 * std::pow(g, 0.41) : g < 0.5 ? 1.106 * std::pow(g, 0.145) : 1;
}

double cKd(double g) {
    // This power grows without bound as g nears zero, so the strain must be positive; derive and
    // amplitude floor it at gammaMin, and branchCoefficient gets here only from 2 up.
    if (g < 0.25)
        return 0.779 * std::pow(g, -0.43);
    if (g < 1)
        return std::pow(g, -0.25);
    if (g < 2)
        return std::pow(g, -0.12);
    return 0.0482025 * (g - 2) * (g - 2) + 0.92019;
}

double cHeq(double g) {
    return g < 2 ? 1 : 0.036375 * (g - 2) * (g - 2) + 1;
}

/// The equivalent damping of a bilinear loop.
double bilinearDamping(double u, double Qd, double Kd, double Ku) {
    // Loop area 4 Qd (u - uy), with yield displacement uy = Qd / (Ku - Kd), over 2 pi times peak
    // force times u. With Qd = 1, Kd = 1, Ku = 11 and u = 1, uy is 0.1 and the damping 0.637 * 0.9
    // / 2, about 0.29. Ku must differ from Kd, and u from zero.
    return (2 * Qd / std::numbers::pi) * (1 - Qd / ((Ku - Kd) * u)) / (Kd * u + Qd);
}

/// The lead-rubber bearing's strength, stiffness and damping at a strain amplitude and
/// displacement.
struct BilinearAmplitude {
    double Keq, heq, s;
};

BilinearAmplitude bilinearAt(const LeadRubberBearing::Constants& k, double gamma, double u) {
    const double Qd = cQd(gamma) * k.Qd0;
    const double Kd = cKd(gamma) * k.Kd0;
    // Ku takes the same factor as Kd, so their ratio stays beta at every strain.
    const double Ku = cKd(gamma) * k.Ku0;
    const double Keq = (u * Kd + Qd) / u;
    return {Keq, bilinearDamping(u, Qd, Kd, Ku) * cHeq(gamma), Qd / (Keq * u)};
}

/// A compound of the high-damping rubber: its equivalent modulus, damping and hysteretic share,
/// the strains beyond which n grows and the loop gets its branch coefficient, and its shape cap.
struct Compound {
    double geqBelow, geqPower, geqLimit;
    double geq[4];
    double heq[3], su[3], n[3];
    double branchFrom, cap;
    double b;

    double Geq(double g) const {
        // geqPower is negative in both compounds, so the modulus has no finite value at zero
        // strain; callers pass at least gammaMin.
        if (g < geqLimit)
            return geqBelow * std::pow(g, geqPower) * 1e6;
        return (geq[0] + geq[1] * g + geq[2] * g * g + geq[3] * g * g * g) * 1e6;
    }
    static double quadratic(const double (&c)[3], double g) {
        return c[0] + c[1] * g + c[2] * g * g;
    }
};

// Filled by position in the order of Compound's members, so a member moved there needs its value
// moved in both entries here.
const Compound compounds[] = {
    {0.68385,
     -0.39964,
     1.15,
     {1.1015, -0.61971, 0.22056, -0.0222},
     {0.23834, -0.028108, -0.000087664},
     {0.44236, -0.062943, -0.0037571},
     {0.91173, -0.59184, 0.43379},
     1.4,
     10.19171,
     5},
    {0.67148,
     -0.41264,
     1.1,
     {0.99225, -0.4582, 0.14236, -0.011238},
     {0.21907, -0.021302, -0.0013313},
     {0.44226, -0.091218, 0.0030028},
     {2.10973, -1.6166, 0.58452},
     1.3,
     10.38035,
     6},
};

const Compound& compoundOf(const HighDampingRubberBearing::Parameters& p) {
    // A tp other than 2 selects the first compound.
    return compounds[p.tp == 2 ? 1 : 0];
}

} // namespace

LeadRubberBearing::Constants LeadRubberBearing::derive(const Parameters& p) {
    Constants k;
    // Both temperature factors are 1 at 15 and fall with warmth: at 35 the strength keeps about 84
    // percent and the stiffness about 95.
    k.Qd0 = p.ap * p.tp * p.rq * std::exp(-0.00879 * (p.temp - 15));
    k.Kd0 = (p.ar * p.gr / p.hr + p.ap * p.alph / p.hr) * p.rk * std::exp(-0.00271 * (p.temp - 15));
    k.Ku0 = k.Kd0 * p.beta;
    const double ua = std::abs(gammaMin * p.hr);
    // The secant to the point at gammaMin, since cKd has no finite value at zero strain.
    k.K0 = k.initialSlope = (ua * cKd(gammaMin) * k.Kd0 + cQd(gammaMin) * k.Qd0) / ua;
    return k;
}

KikuchiAikenAmplitude LeadRubberBearing::amplitude(const Parameters& p, const Constants& k,
                                                   double gamma, double u) {
    // The floor serves stiffness, damping and share; xm, fm and the tests on gamma below use the
    // actual amplitude.
    const double gammaA = std::max(gamma, gammaMin);
    const BilinearAmplitude bilinear = bilinearAt(k, gammaA, gammaA * p.hr);
    KikuchiAikenAmplitude A;
    A.Keq = bilinear.Keq;
    A.heq = bilinear.heq;
    A.s = bilinear.s;
    A.xm = std::abs(u);
    A.fm = std::abs(u) * A.Keq;
    A.n = 8;
    // Starts from zero at gamma 2, where 0.15113 * 2 = 0.30226, so p has no jump there.
    A.p = gamma < 2 ? 0 : 0.15113 * gamma - 0.30226;
    A.b = 6;
    A.a = gamma < 2 ? kikuchiAikenShape(A.heq, A.s, 50, 26.501472) : 26.501472;
    return A;
}

/// The coefficient of the committed point, with no floor on its amplitude.
double LeadRubberBearing::branchCoefficient(const Parameters&, const Constants& k, double gammaC,
                                            double uC, double a, double b) {
    // The same limit as in amplitude: from 2 up, a is a constant no longer computed from the
    // damping, and only there does a branch get a coefficient.
    if (gammaC < 2)
        return 0;
    const BilinearAmplitude committed = bilinearAt(k, gammaC, uC);
    return kikuchiAikenBranchCoefficient(a, b, committed.heq, committed.s);
}

void LeadRubberBearing::print(VLM_Stream& stream, int tag, const Parameters& p) {
    stream << "KikuchiAikenLRB : " << tag << "\n";
    stream << "  Type: " << p.type << "\n";
    const std::pair<const char*, double> values[] = {
        {"Ar", p.ar}, {"Hr", p.hr},     {"Gr", p.gr},     {"Ap", p.ap},
        {"Tp", p.tp}, {"Alph", p.alph}, {"Beta", p.beta}, {"Temp", p.temp},
        {"Rk", p.rk}, {"Rq", p.rq},     {"Rs", p.rs},     {"Rf", p.rf}};
    for (const auto& [label, value] : values)
        stream << "  " << label << ": " << value << "\n";
}

HighDampingRubberBearing::Constants HighDampingRubberBearing::derive(const Parameters& p) {
    Constants k;
    k.K0 = compoundOf(p).Geq(gammaMin) * p.cg * p.ar / p.hr;
    // Takes the area and height out again to leave a modulus, as this bearing runs on strain and
    // stress.
    k.initialSlope = k.K0 * p.hr / p.ar;
    return k;
}

KikuchiAikenAmplitude HighDampingRubberBearing::amplitude(const Parameters& p, const Constants&,
                                                          double gamma, double) {
    const Compound& rubber = compoundOf(p);
    const double gammaA = std::max(gamma, gammaMin);
    KikuchiAikenAmplitude A;
    A.Keq = rubber.Geq(gammaA) * p.cg;
    A.heq = Compound::quadratic(rubber.heq, gammaA) * p.ch;
    A.s = Compound::quadratic(rubber.su, gammaA) * p.cu;
    // Both quadratics come to 1 at 1.5, so n is continuous.
    A.n = gamma < 1.5 ? 1 : Compound::quadratic(rubber.n, gamma);
    A.p = 0.5;
    A.b = rubber.b;
    A.a = gamma < rubber.branchFrom ? kikuchiAikenShape(A.heq, A.s, 20, rubber.cap) : rubber.cap;
    A.xm = gamma;
    A.fm = gamma * A.Keq;
    return A;
}

double HighDampingRubberBearing::branchCoefficient(const Parameters& p, const Constants&,
                                                   double gammaC, double, double a, double b) {
    const Compound& rubber = compoundOf(p);
    if (gammaC < rubber.branchFrom)
        return 0;
    return kikuchiAikenBranchCoefficient(a, b, Compound::quadratic(rubber.heq, gammaC) * p.ch,
                                         Compound::quadratic(rubber.su, gammaC) * p.cu);
}

void HighDampingRubberBearing::print(VLM_Stream& stream, int tag, const Parameters& p) {
    stream << "KikuchiAikenHDR : " << tag << "\n";
    stream << "  Tp: " << p.tp << "\n";
    const std::pair<const char*, double> values[] = {{"Ar", p.ar}, {"Hr", p.hr}, {"Cg", p.cg},
                                                     {"Ch", p.ch}, {"Cu", p.cu}, {"Rs", p.rs},
                                                     {"Rf", p.rf}};
    for (const auto& [label, value] : values)
        stream << "  " << label << ": " << value << "\n";
}

} // namespace velmora
