/*
 * Computes stress, tangent and, for some curves, energy of several backbones as closed-form
 * functions of strain. Evaluations keep no state: they read the parameters in values, which the
 * constructors fill and transfer can restore. The Raynor and Reese curves work on the absolute
 * strain and put the sign back on the stress, while the Mander and trilinear curves treat the two
 * directions differently. In the piecewise curves, stress, tangent and energy repeat the same
 * branch limits, so a limit changed in one must be changed in the others.
 */
#include "material/uniaxial/backbone/Backbones.h"

#include "core/Error.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"

#include <cmath>

namespace velmora {

namespace {

/// +1 for a positive strain, -1 otherwise, which only turns the sign of a zero result.
double signOf(double strain) {
    return strain > 0 ? 1 : -1;
}

} // namespace

template <class Curve, class Values>
void BackboneOf<Curve, Values>::Print(VLM_Stream& stream, int) {
    stream << Curve::className << ", tag: " << getTag() << "\n";
    // A curve with its own printValues prints itself. The other branch is then discarded at
    // compile time, so such a curve needs no labels.
    if constexpr (requires(const Curve& curve) { curve.printValues(stream); }) {
        static_cast<const Curve&>(*this).printValues(stream);
    } else {
        // Runs over the labels and not the values, so the labels must not outnumber the values,
        // and a value without a label is not printed.
        for (std::size_t i = 0; i < Curve::labels.size(); ++i)
            stream << "\t" << Curve::labels[i] << values[i] << "\n";
    }
}

template <class Curve, class Values>
int BackboneOf<Curve, Values>::transfer(Transfer& io) {
    // The same call serves sending and receiving, and only a negative result counts as failure.
    // Entries derived in a constructor travel with the rest; nothing is recomputed or checked
    // again here.
    if (const int result = io.vector(getDbTag(), tagField(), values); result < 0)
        return fail(result, Curve::className,
                    io.pick("::sendSelf -- could not send Vector\n",
                            "::recvSelf -- could not receive Vector\n"));
    return 0;
}

// Raynor

RaynorBackbone::RaynorBackbone(int tag, const Values& values) : BackboneOf(tag, values) {
    const auto& [Es, fy, fsu, Epsilonsh, Epsilonsm, C1, Ey] = values;
    // Without a hardening length the curve divides by zero.
    if (Epsilonsh >= Epsilonsm)
        fatalError("RaynorBackbone::RaynorBackbone -- Esilonsm-Epsilonsh <= 0", "\n");
    // Only reported: construction goes on.
    if (fy / Es > Epsilonsh)
        report("RaynorBackbone::RaynorBackbone -- Esilony > Epsilonsh", "\n");
}

double RaynorBackbone::getYieldStrain() const {
    return values[1] / values[0];
}

// Elastic up to ey, then a line of slope Ey, then a power curve that rises to fsu, then constant.
// With fsh = 400, fsu = 600, Epsilonsh = 0.01, Epsilonsm = 0.09 and C1 = 2, a strain of 0.05 gives
// a ratio of 0.5 and a stress of 600 - 200 * 0.25 = 550.
double RaynorBackbone::getStress(double strain) const {
    const auto& [Es, fy, fsu, Epsilonsh, Epsilonsm, C1, Ey] = values;
    const double ey = fy / Es;
    // The stress where the sloped line ends. At Epsilonsh the power term is 1, so hardening starts
    // from exactly this value and the curve has no jump.
    const double fsh = fy + Ey * (Epsilonsh - ey);
    const double a = std::abs(strain);
    const double s = signOf(strain);
    if (a <= ey)
        return Es * strain;
    if (a <= Epsilonsh)
        return s * (fy + Ey * (a - ey));
    if (a <= Epsilonsm)
        return s * (fsu - (fsu - fsh) * std::pow((Epsilonsm - a) / (Epsilonsm - Epsilonsh), C1));
    return s * fsu;
}

double RaynorBackbone::getTangent(double strain) const {
    const auto& [Es, fy, fsu, Epsilonsh, Epsilonsm, C1, Ey] = values;
    const double ey = fy / Es;
    const double fsh = fy + Ey * (Epsilonsh - ey);
    const double L = Epsilonsm - Epsilonsh;
    const double a = std::abs(strain);
    if (a <= ey)
        return Es;
    if (a <= Epsilonsh)
        return Ey;
    // With C1 = 0 the branch is flat. The power would be infinite at a = Epsilonsm, and zero times
    // infinity is not a number, hence the separate case.
    if (a <= Epsilonsm)
        return C1 == 0 ? 0 : C1 * (fsu - fsh) / L * std::pow((Epsilonsm - a) / L, C1 - 1);
    // The stress is constant here, yet the tangent stays a small fraction of Es instead of zero.
    return 0.0001 * Es;
}

// The area under getStress from zero to the strain, the same for both signs.
double RaynorBackbone::getEnergy(double strain) const {
    const auto& [Es, fy, fsu, Epsilonsh, Epsilonsm, C1, Ey] = values;
    const double ey = fy / Es;
    const double fsh = fy + Ey * (Epsilonsh - ey);
    const double L = Epsilonsm - Epsilonsh;
    const double a = std::abs(strain);
    if (a <= ey)
        return 0.5 * Es * strain * strain;
    if (a <= Epsilonsh)
        return 0.5 * Es * ey * ey + fy * (a - ey) + 0.5 * Ey * (a - ey) * (a - ey);
    if (a <= Epsilonsm) {
        // The area up to the start of hardening, which the hardening branch adds to.
        const double Wsh = 0.5 * Es * ey * ey + fy * (Epsilonsh - ey) +
                           0.5 * Ey * (Epsilonsh - ey) * (Epsilonsh - ey);
        if (C1 == 0)
            return Wsh + fsh * (a - Epsilonsh);
        const double r = (Epsilonsm - a) / L;
        // The exact integral of the power curve. At a = Epsilonsh, r is 1 and both added terms
        // vanish, so the energy is continuous there.
        return Wsh + fsu * (a - Epsilonsh) + (fsu - fsh) * L / (C1 + 1) * (std::pow(r, C1 + 1) - 1);
    }
    // Past Epsilonsm the energy is reported as out of range and given as 0, though stress and
    // tangent still have values.
    report("RaynorBackbone::RaynorBackbone -- fabs(strain) > Epsilonsm", "\n");
    return 0;
}

// Mander

ManderBackbone::ManderBackbone(int tag, const Values& given)
    : BackboneOf(tag, {std::abs(given[0]), std::abs(given[1]), std::abs(given[2])}) {}

// Zero in tension. In compression the curve peaks at -fpc when the strain is -epsc: with fpc = 30,
// epsc = 0.002 and Ec = 30000, r is 2, x is 1 and the stress is -30 * 2 / (1 + 1) = -30.
double ManderBackbone::getStress(double strain) const {
    if (strain > 0)
        return 0;
    const auto& [fpc, epsc, Ec] = values;
    const double r = Ec / (Ec - fpc / epsc);
    // Not negative, as the constructor made epsc positive and the strain is at most zero here; the
    // fractional power below needs that.
    const double x = -strain / epsc;
    return -fpc * x * r / (r - 1 + std::pow(x, r));
}

double ManderBackbone::getTangent(double strain) const {
    // Strict, so that zero strain takes the compression formula, which gives Ec there.
    // BackboneMaterial reads its initial tangent at zero.
    if (strain > 0)
        return 0;
    const auto& [fpc, epsc, Ec] = values;
    const double Esec = fpc / epsc;
    const double r = Ec / (Ec - Esec);
    const double xr = std::pow(-strain / epsc, r);
    const double denominator = r - 1 + xr;
    // The derivative of the stress. It is zero at the peak, where xr is 1, and negative beyond it.
    return Esec * r * (r - 1) * (1 - xr) / (denominator * denominator);
}

// Reese, stiff clay below the water surface

ReeseStiffClayBelowWS::ReeseStiffClayBelowWS(int tag, const Values& values)
    : BackboneOf(tag, values) {
    const auto& [Esi, y50, As, Pc] = values;
    constexpr const char* name = "ReeseStiffClayBelowWS::ReeseStiffClayBelowWS -- ";
    // A negative Esi or Pc is reported but accepted: both enter the curve only as factors or
    // squared, never under a root.
    if (Esi < 0)
        report(name, "Esi < 0", "\n");
    // A negative y50 or As gives roots of negative numbers.
    if (y50 < 0)
        fatalError(name, "y50 < 0", "\n");
    if (As < 0)
        fatalError(name, "As < 0", "\n");
    if (Pc < 0)
        report(name, "Pc < 0", "\n");
}

// Five pieces: a line, a parabola, the parabola less a correction, a falling line and a constant
// residual.
double ReeseStiffClayBelowWS::getStress(double strain) const {
    const auto& [Esi, y50, As, Pc] = values;
    const double y = std::abs(strain);
    // Where the line Esi * y meets the parabola 0.5 * Pc * sqrt(y / y50), so the first two pieces
    // join without a jump.
    const double y1 = 0.25 * Pc * Pc / (Esi * Esi * y50);
    const double yA = As * y50;
    double p;
    if (y <= y1)
        p = Esi * y;
    else if (y <= yA)
        p = 0.5 * Pc * std::pow(y / y50, 0.5);
    else if (y <= 6 * yA)
        p = 0.5 * Pc * std::pow(y / y50, 0.5) - 0.055 * Pc * std::pow((y - yA) / yA, 1.25);
    else if (y <= 18 * yA)
        p = 0.5 * Pc * std::pow(6 * As, 0.5) - 0.411 * Pc - 0.0625 * Pc * (y - 6 * yA) / y50;
    else
        p = Pc * (1.225 * std::sqrt(As) - 0.75 * As - 0.411);
    // The constants tie the pieces together: 0.411 is 0.055 * 5^1.25, the correction reached at 6
    // * yA, and 0.75 * As is the drop of the falling line over its length of 12 * yA. Changing one
    // coefficient opens a jump in the curve.
    return signOf(strain) * p;
}

double ReeseStiffClayBelowWS::getTangent(double strain) const {
    const auto& [Esi, y50, As, Pc] = values;
    const double y = std::abs(strain);
    const double y1 = 0.25 * Pc * Pc / (Esi * Esi * y50);
    const double yA = As * y50;
    if (y <= y1)
        return Esi;
    const double parabola = 0.25 * Pc / y50 * std::pow(y / y50, -0.5);
    if (y <= yA)
        return parabola;
    // 0.06875 is 0.055 * 1.25, from differentiating the correction in getStress.
    if (y <= 6 * yA)
        return parabola - 0.06875 * Pc / yA * std::pow((y - yA) / yA, 0.25);
    if (y <= 18 * yA)
        return -0.0625 * Pc / y50;
    // A small positive slope, although the stress is constant here.
    return 0.001 * Esi;
}

// Reese, sand

double ReeseSandBackbone::getStress(double strain) const {
    // The line from (ym, pm) to (yu, pu) sets the slope m. The exponent and C then make the power
    // curve pass through (ym, pm) with that same slope. For ym = 1, pm = 2, yu = 3 and pu = 4: m =
    // 1, n = 2 and C = 2.
    const auto& [kx, ym, pm, yu, pu] = values;
    const double y = std::abs(strain);
    const double m = (pu - pm) / (yu - ym);
    const double n = pm / (m * ym);
    const double C = pm / std::pow(ym, 1 / n);
    // Where the line kx * y meets the power curve. With C = 2, n = 2 and kx = 4 it is 0.5^2 =
    // 0.25, and both give 1 there.
    const double yk = std::pow(C / kx, n / (n - 1));
    double p;
    if (y <= yk)
        p = kx * y;
    else if (y <= ym)
        p = C * std::pow(y, 1 / n);
    else if (y <= yu)
        p = pm + m * (y - ym);
    else
        p = pu;
    return signOf(strain) * p;
}

// Derives the same constants as getStress, so both switch pieces at the same strains.
double ReeseSandBackbone::getTangent(double strain) const {
    const auto& [kx, ym, pm, yu, pu] = values;
    const double y = std::abs(strain);
    const double m = (pu - pm) / (yu - ym);
    const double n = pm / (m * ym);
    const double C = pm / std::pow(ym, 1 / n);
    const double yk = std::pow(C / kx, n / (n - 1));
    if (y <= yk)
        return kx;
    if (y <= ym)
        return C / n * std::pow(y, 1 / n - 1);
    if (y <= yu)
        return m;
    return 0.001 * kx;
}

// Reese, soft clay

double ReeseSoftClayBackbone::getStress(double strain) const {
    const auto& [pu, y50, n] = values;
    const double y = std::abs(strain);
    // Below this strain a straight line replaces the power curve, whose slope grows without bound
    // towards zero when n is above 1.
    const double y0 = 0.001 * y50;
    double p;
    // The power curve reaches pu exactly here: for n = 3 the limit is 8 * y50, and 0.5 * pu *
    // 8^(1/3) = pu.
    if (y > std::pow(2, n) * y50)
        p = pu;
    else if (y > y0)
        p = 0.5 * pu * std::pow(y / y50, 1 / n);
    else
        p = 0.5 * pu * std::pow(0.001, 1 / n) * y / y0;
    return signOf(strain) * p;
}

double ReeseSoftClayBackbone::getTangent(double strain) const {
    const auto& [pu, y50, n] = values;
    const double y = std::abs(strain);
    const double y0 = 0.001 * y50;
    if (y > std::pow(2, n) * y50)
        return 0.001 * pu / y50;
    if (y > y0)
        return pu / (2 * n * y50) * std::pow(y50 / y, 1 - 1 / n);
    // The slope of the straight line from zero to the power curve at y0, finite at zero strain
    // too.
    return 0.5 * pu * std::pow(0.001, 1 / n) / y0;
}

// Arctangent

ArctangentBackbone::ArctangentBackbone(int tag, double K1, double gammaY, double alpha)
    : BackboneOf(tag, {K1, std::abs(gammaY), std::abs(alpha),
                       std::tan(std::abs(alpha)) / std::abs(gammaY)}) {
    // The strain's scale would not be finite.
    if (gammaY == 0)
        fatalError("ArctangentBackbone::ArctangentBackbone -- gammaY is zero", "\n");
}

// The stored ratio tan(alpha) / gammaY scales the strain so that, for alpha below a quarter turn,
// the stress at gammaY is K1 * alpha.
double ArctangentBackbone::getStress(double strain) const {
    return values[0] * std::atan(values[3] * strain);
}

double ArctangentBackbone::getTangent(double strain) const {
    const double z = values[3] * strain;
    return values[0] * values[3] / (1 + z * z);
}

// The exact integral of the stress from zero, which is even in the strain.
double ArctangentBackbone::getEnergy(double strain) const {
    const double z = values[3] * strain;
    return values[0] / values[3] * (z * std::atan(z) - 0.5 * std::log(1 + z * z));
}

// Trilinear

namespace {

[[noreturn]] void refuseTrilinear() {
    fatalError("TrilinearBackbone::TrilinearBackbone -- input backbone is not unique "
               "(one-to-one)",
               "\n");
}

} // namespace

TrilinearBackbone::TrilinearBackbone(int tag, double e1, double s1, double e2, double s2, double e3,
                                     double s3)
    : BackboneOf(tag, {e1, e2, e3, s1, s2, s3}) {
    // Strictly rising strains from above zero keep the three slope divisions below from dividing
    // by zero.
    if (e1 <= 0 || e1 >= e2 || e2 >= e3)
        refuseTrilinear();
    values.E1 = s1 / e1;
    values.E2 = (s2 - s1) / (e2 - e1);
    values.E3 = (s3 - s2) / (e3 - e2);
}

// Two lines stored as three: the midpoint of the second line becomes the middle point. From (1,
// 10) to (3, 14) it is (2, 12), so E1 is 10 and both E2 and E3 are 2.
TrilinearBackbone::TrilinearBackbone(int tag, double e1, double s1, double e, double s)
    : BackboneOf(tag, {e1, (e1 + e) / 2, e, s1, (s1 + s) / 2, s}) {
    if (e1 <= 0 || e1 >= e)
        refuseTrilinear();
    values.E1 = s1 / e1;
    values.E2 = values.E3 = (s - s1) / (e - e1);
}

double TrilinearBackbone::getStress(double strain) const {
    const auto& [e1, e2, e3, s1, s2, s3, E1, E2, E3] = values;
    // Takes every negative strain as well, so the first line continues into compression without
    // limit.
    if (strain < e1)
        return E1 * strain;
    if (strain < e2)
        return s1 + E2 * (strain - e1);
    if (strain < e3)
        return s2 + E3 * (strain - e2);
    return s3;
}

double TrilinearBackbone::getTangent(double strain) const {
    const auto& [e1, e2, e3, s1, s2, s3, E1, E2, E3] = values;
    if (strain < e1)
        return E1;
    if (strain < e2)
        return E2;
    if (strain < e3)
        return E3;
    // A tiny share of E1 instead of zero, though the stress stays at s3.
    return E1 * 1.0e-9;
}

// Adds up the area piece by piece: a triangle up to e1, then trapezoids. With points (1, 10) and
// (2, 12), strain 2 gives 5 + 0.5 * (12 + 10) * 1 = 16.
double TrilinearBackbone::getEnergy(double strain) const {
    const auto& [e1, e2, e3, s1, s2, s3, E1, E2, E3] = values;
    const double stress = getStress(strain);
    const double first = 0.5 * E1 * e1 * e1;
    if (strain < e1)
        return 0.5 * E1 * strain * strain;
    if (strain < e2)
        return first + 0.5 * (stress + s1) * (strain - e1);
    const double second = first + 0.5 * (s1 + s2) * (e2 - e1);
    if (strain < e3)
        return second + 0.5 * (stress + s2) * (strain - e2);
    return second + 0.5 * (s2 + s3) * (e3 - e2) + s3 * (strain - e3);
}

// Gives the id that getVariable expects. Success is 1 in both methods, not 0, and anything unknown
// gives -1.
int TrilinearBackbone::setVariable(std::string_view name) {
    return name == "yieldStrain" ? 1 : -1;
}

int TrilinearBackbone::getVariable(int id, double& value) const {
    if (id != 1)
        return -1;
    value = values.e1;
    return 1;
}

void TrilinearBackbone::printValues(VLM_Stream& stream) const {
    const auto& [e1, e2, e3, s1, s2, s3, E1, E2, E3] = values;
    stream << "\te1: " << e1 << ", s1: " << s1 << "\n"
           << "\te2: " << e2 << ", s2: " << s2 << "\n"
           << "\te3: " << e3 << ", s3: " << s3 << "\n"
           << "\t\tE1: " << E1 << "\n"
           << "\t\tE2: " << E2 << "\n"
           << "\t\tE3: " << E3 << "\n";
}

// Print and transfer of the template are defined in this source file, so a new curve built on
// BackboneOf needs its own line here or its uses fail to link.
template class BackboneOf<RaynorBackbone, std::array<double, 7>>;
template class BackboneOf<ManderBackbone, std::array<double, 3>>;
template class BackboneOf<ReeseStiffClayBelowWS, std::array<double, 4>>;
template class BackboneOf<ReeseSandBackbone, std::array<double, 5>>;
template class BackboneOf<ReeseSoftClayBackbone, std::array<double, 3>>;
template class BackboneOf<ArctangentBackbone, std::array<double, 4>>;
template class BackboneOf<TrilinearBackbone, TrilinearPoints>;

} // namespace velmora
