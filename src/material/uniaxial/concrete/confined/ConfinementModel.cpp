/*
 * Builds the stress-strain curve of concrete squeezed by its reinforcement, one strain point at a
 * time. computeConfinedEnvelope derives the properties of the unconfined mix, then
 * EnvelopeBuilder::build steps the strain and iterates at each point on the concrete's secant
 * modulus. One pass goes from Poisson's ratio to the stirrup forces, to a single lateral pressure,
 * to the confined stress, whose secant feeds the next pass. The secants of concrete and stirrups
 * carry over from point to point, so the points must be computed in order of rising strain.
 */
#include "material/uniaxial/concrete/confined/ConfinementModel.h"

#include "core/Error.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <span>

namespace velmora {

namespace {

constexpr double strainStep = 0.0005;
/// How far past the ultimate strain a point may lie.
constexpr double ultimateAllowance = 5e-5;

/// The unconfined concrete of the mix.
struct Unconfined {
    double fc = 0, f045 = 0, h = 0, Eci = 0;
    double e0 = 0;         ///< strain at the peak fc
    double ei = 0, fi = 0; ///< the inflection point of the descending branch
    double ft = 0;         ///< tensile strength
};

// The strength ratio enters through fc, while h and e0 are taken from the unreduced fpc.
Unconfined unconfinedConcrete(const ConfinementParameters& p) {
    Unconfined u;
    u.fc = p.fpc * p.stRatio;
    u.f045 = 0.45 * u.fc;
    // Linear between the two limits: fpc = 60 gives 1.17 - 0.17 * 40 / 80 = 1.085.
    u.h = p.fpc >= 100 ? 1 : p.fpc <= 20 ? 1.17 : 1.17 - 0.17 * (p.fpc - 20) / 80;
    u.Eci = p.Ec * u.h;
    u.e0 = p.fpc / p.Ec * (p.gravel ? 3.78 : 4.26) / std::pow(p.fpc, 0.25);
    u.ei = u.e0 * (2.5 - 0.3 * std::log(u.fc));
    u.fi = (1.41 - 0.17 * std::log(u.fc)) * u.fc;
    u.ft = p.silica ? 0.9 * 0.62 * std::pow(u.fc, 0.5) : 0.9 * 0.32 * std::pow(u.fc, 0.67);
    return u;
}

double confinementEfficiency(const ConfiningDirection& d, double phiLon) {
    // A jacket has no gaps between bars, so its pressure counts in full.
    if (d.phis == 0)
        return 1;
    // S = Lh gives 0.75 squared, about 0.56. The square grows again once S passes 4 Lh, hence the
    // cap at 1.
    const double arching = std::min(std::pow(1 - d.S / (4 * d.Lh), 2), 1.0);
    const double m = 45 * std::pow(phiLon / d.S, 3);
    // The better of two estimates, arching between stirrups or the stiffness of the longitudinal
    // bars. With phiLon = 20, S = 100, phis = 10 and Lh = 200, arching is 0.77, m is 0.36 and the
    // second term 0.36 / 0.385 = 0.94, which wins.
    return std::max(arching, m / ((d.phis / d.Lh) * (d.phis / phiLon) + m));
}

enum class Kind { Leg, Hoop, Idle };

/// How each direction confines: legs in the rectangular sections, hoops in the circular one,
/// and in S5 a leg and a hoop, with a leg for a jacket only when there is exactly one.
std::vector<Kind> directionKinds(ConfinedSection section, std::size_t count) {
    std::vector<Kind> kinds(count, section == ConfinedSection::C ? Kind::Hoop : Kind::Leg);
    if (section == ConfinedSection::S5) {
        // Directions beyond the ones set below stay idle and contribute zero pressure.
        std::fill(kinds.begin(), kinds.end(), Kind::Idle);
        kinds[0] = Kind::Leg;
        if (count > 1)
            kinds[1] = Kind::Hoop;
        if (count == 3)
            kinds[2] = Kind::Leg;
    }
    return kinds;
}

/// Where one direction's stirrups stand at the current point.
struct Stirrup {
    double F = 0, q = 0; ///< interaction terms of a leg (q alone for a hoop)
    double strain = 0, stress = 0;
    // Divides in the strain updates, so it must be set to the steel's modulus before the first
    // pass.
    double secant = 0;
    double pressure = 0;
};

// Turns the strain into a stress and a new secant. With fyh = 400, Es0 = 200000 and haRatio =
// 0.01, yield is at 0.002; a strain of 0.004 gives 400 + 2000 * 0.002 = 404 and a secant of
// 101000.
void bilinearStirrup(const ConfiningDirection& d, Stirrup& s) {
    const double yieldStrain = d.fyh / d.Es0;
    // Beyond the ductility limit stress and secant keep their last values.
    if (s.strain > d.mu * yieldStrain)
        return;
    if (s.strain >= yieldStrain) {
        s.stress = d.fyh + d.Es0 * d.haRatio * (s.strain - yieldStrain);
        s.secant = s.stress / s.strain;
    } else {
        // The secant is not reset here, so softening from an earlier pass or point persists.
        s.stress = s.secant * s.strain;
    }
}

// Uses the F and q that the previous pass left, so the strain is zero on the first pass of each
// point.
void updateStirrupLeg(const ConfiningDirection& d, Stirrup& s) {
    s.strain = (3 * s.q + s.F) * std::pow(d.Lh, 3) * d.S / (3 * s.secant * d.As);
    bilinearStirrup(d, s);
}

void updateHoop(const ConfiningDirection& d, Stirrup& s) {
    s.strain = d.Lh * s.q / (d.As * s.secant);
    bilinearStirrup(d, s);
}

void legInteractionTerms(const ConfiningDirection& d, double E, double nu, double strain,
                         Stirrup& s) {
    const double Lh = d.Lh, As = d.As, I = d.I, Es = s.secant, spacing = d.S;
    const double H =
        25 * spacing * spacing * E * E * std::pow(Lh, 4) +
        6 * spacing * E * Es * Lh * (2 * Lh * Lh * As * (2 * nu + 5) + 315 * I * (nu + 1)) -
        1890 * E * E * I * As * (nu * nu - 1);
    // Both terms are proportional to strain and nu, so the pressure vanishes at zero strain. H is
    // their common denominator.
    s.F = 21 * spacing * E * E * Es * As * nu * Lh * strain / H;
    s.q = 18 * E * Es * As * nu * (105 * Es * I * (nu + 1) + E * spacing * std::pow(Lh, 3)) *
          strain / (Lh * Lh * H);
}

void hoopInteractionTerm(const ConfiningDirection& d, double E, double nu, double strain,
                         Stirrup& s) {
    const double Es = s.secant;
    // Compatibility of hoop and core in closed form; the caller divides q by the spacing to get a
    // pressure.
    s.q = E * Es * d.As * nu * d.S * strain /
          (d.As * Es * (1 - nu) * (1 + nu * strain) + d.Lh * E * d.S);
}

/// The effective lateral pressure of a section from its directions' pressures: the first form
/// for the section's own directions, the second with a jacket.
struct PressureRule {
    ConfinedSection section;
    // The number of directions without a jacket. Any other number selects the jacketed form, which
    // reads the jacket's entries right after the section's own.
    std::size_t count;
    double (*own)(std::span<const double> p, std::span<const double> L);
    double (*jacketed)(std::span<const double> p, std::span<const double> L);
};

// A mean of two pressures weighted by half-lengths, which reduces to ((L0 - L1) p0 + L1 p1) / L0.
// With L = 300, 200 and p = 3, 6 it gives (300 + 1200) / 300 = 5; equal pressures return
// themselves.
double P01(std::span<const double> p, std::span<const double> L) {
    return ((L[0] - L[1]) * L[1] * p[0] + L[1] * L[1] * p[1]) / (L[0] * L[1]);
}
double P23(std::span<const double> p, std::span<const double> L) {
    return ((L[2] - L[3]) * L[3] * p[2] + L[3] * L[3] * p[3]) / (L[2] * L[3]);
}
double K12(std::span<const double> p, std::span<const double> L) {
    return ((L[1] - L[2]) * L[2] * p[1] + L[2] * L[2] * p[2]) / (L[1] * L[2]);
}
double squared(double x) {
    return x * x;
}

double singleOwn(std::span<const double> p, std::span<const double>) {
    return p[0];
}
double singleJacketed(std::span<const double> p, std::span<const double> L) {
    // The inner pressure is spread over the larger jacketed area, hence the squared ratio of
    // half-lengths, and the jacket adds its own in full.
    return squared(L[0] / L[1]) * p[0] + p[1];
}

double diagonalOwn(std::span<const double> p, std::span<const double>) {
    return p[1] / 2 + p[0];
}
double diagonalJacketed(std::span<const double> p, std::span<const double> L) {
    return (p[1] / 2 + p[0]) * squared(L[0] / L[2]) + p[2];
}

constexpr double quarterPi = std::numbers::pi / 4;

// The lambdas must stay free of captures, since they are stored as plain function pointers. The
// jacket of R takes two entries, 2 and 3; the other jacketed forms read one.
const PressureRule pressureRules[] = {
    {ConfinedSection::S1, 1, singleOwn, singleJacketed},
    {ConfinedSection::C, 1, singleOwn, singleJacketed},
    {ConfinedSection::S2, 2, diagonalOwn, diagonalJacketed},
    {ConfinedSection::S3, 2, diagonalOwn, diagonalJacketed},
    {ConfinedSection::S5, 2, [](auto p, auto) { return p[1] * quarterPi + p[0]; },
     [](auto p, auto L) {
         return squared(L[0] / L[2]) * p[0] + p[1] * quarterPi * squared(L[0] / L[2]) + p[2];
     }},
    {ConfinedSection::R, 2, [](auto p, auto L) { return P01(p, L); },
     [](auto p, auto L) { return P23(p, L) + (L[0] * L[1]) / (L[2] * L[3]) * P01(p, L); }},
    {ConfinedSection::S4a, 4,
     [](auto p, auto L) { return (1 + L[3] / L[0]) * P01(p, L) + (L[3] / L[0]) * P23(p, L); },
     [](auto p, auto L) {
         return ((L[0] + L[3]) * L[0] * P01(p, L) + L[0] * L[3] * P23(p, L)) / squared(L[4]) + p[4];
     }},
    {ConfinedSection::S4b, 3, [](auto p, auto L) { return 2 * (L[2] / L[0]) * K12(p, L) + p[0]; },
     [](auto p, auto L) {
         return 2 * L[0] * L[2] / squared(L[3]) * K12(p, L) + squared(L[0] / L[3]) * p[0] + p[3];
     }},
};

double combineLateralPressure(ConfinedSection section, std::span<const double> pressures,
                              std::span<const double> halfLengths) {
    for (const PressureRule& rule : pressureRules)
        if (rule.section == section)
            return pressures.size() == rule.count ? rule.own(pressures, halfLengths)
                                                  : rule.jacketed(pressures, halfLengths);
    return 0;
}

/// A point of the confined stress-strain relation and its secant.
struct ConfinedPoint {
    double stress = 0;
    double secant = 0;
};

class EnvelopeBuilder {
public:
    // Keeps references to both arguments, which must outlive the builder.
    EnvelopeBuilder(const ConfinementParameters& p, const Unconfined& u)
        : p(p), u(u), kinds(directionKinds(p.section, p.directions.size())) {
        for (const ConfiningDirection& d : p.directions)
            efficiency.push_back(confinementEfficiency(d, p.phiLon));
        // Under the Gamma rule ultimateValue is a fraction of the peak, not a strain, so the limit
        // stands in until confinedStress finds the real end.
        const bool gamma = p.ultimateRule == UltimateStrainRule::Gamma;
        ultimate = gamma ? p.epscuLimit : p.ultimateValue;
    }

    ConfinedEnvelope build();

private:
    bool pastTheEnd(double strain) const {
        // The end can move while the curve is being built, because the Gamma rule rewrites
        // ultimate on every pass.
        return strain > ultimate + ultimateAllowance ||
               (p.ultimateRule == UltimateStrainRule::Gamma &&
                strain > p.epscuLimit + ultimateAllowance);
    }
    double poissonRatio(double strain) const;
    double lateralPressure(double E, double nu, double strain, std::vector<Stirrup>& stirrups);
    ConfinedPoint confinedStress(double strain, double pressure);

    const ConfinementParameters& p;
    const Unconfined& u;
    std::vector<Kind> kinds;
    std::vector<double> efficiency;
    double ultimate = 0;
    double gammaTarget = 0; ///< gamma times the peak so far
};

double EnvelopeBuilder::poissonRatio(double strain) const {
    if (p.poissonRule == PoissonRule::Constant)
        return p.nu;
    const double x = strain / u.e0;
    // Dilation grows with strain: x = 0 gives 0.2, x = 1 gives 0.35 and x = 2 gives 1.96, which
    // the Bounded rule cuts to 0.5.
    const double nu = 0.2 * (1 + 0.2 * x - x * x + 1.55 * x * x * x);
    return p.poissonRule == PoissonRule::Bounded ? std::min(nu, 0.5) : nu;
}

// One pass over all directions. It changes the stirrups, whose terms and secants are the memory of
// the iteration.
double EnvelopeBuilder::lateralPressure(double E, double nu, double strain,
                                        std::vector<Stirrup>& stirrups) {
    const std::size_t count = p.directions.size();
    std::vector<double> pressures(count, 0), halfLengths(count);
    for (std::size_t i = 0; i < count; ++i) {
        const ConfiningDirection& d = p.directions[i];
        Stirrup& s = stirrups[i];
        halfLengths[i] = d.Lh;
        if (kinds[i] == Kind::Leg) {
            // The order matters: the steel is updated from the last pass's terms, then the new
            // secant gives the terms for this one.
            updateStirrupLeg(d, s);
            legInteractionTerms(d, E, nu, strain, s);
            s.pressure = d.Lh * d.Lh * s.q * efficiency[i];
        } else if (kinds[i] == Kind::Hoop) {
            updateHoop(d, s);
            hoopInteractionTerm(d, E, nu, strain, s);
            s.pressure = s.q / d.S * efficiency[i];
        }
        pressures[i] = s.pressure;
    }
    return combineLateralPressure(p.section, pressures, halfLengths);
}

ConfinedPoint EnvelopeBuilder::confinedStress(double strain, double fl) {
    double peakStress = u.fc, peakStrain = u.e0, C = 0, D = 0;
    // The coefficient that shapes the rising branch. With h = 1 the second term drops out and the
    // branch meets the elastic line of slope Eci at f045: for r = 0.45 and A = 2, B is 0.818, and
    // x = 0.225 returns 0.45 of the peak.
    const auto ascending = [&](double strength, double A) {
        const double r = u.f045 / strength;
        return (A - 1) * (A - 1) / ((1 - r) * u.h) + A * A * (1 - u.h) / (u.h * u.h * r * (1 - r)) -
               1;
    };
    double A = u.Eci * u.e0 / u.fc;
    double B = ascending(u.fc, A);
    if (fl == 0) {
        // With D = 0 this C leads the falling branch through (ei, fi). For ei = 1.5 e0 and fi =
        // 0.75 fc, C is 0.5, and x = 1.5 returns 0.75.
        C = u.fi * (u.ei - u.e0) * (u.ei - u.e0) / (u.e0 * u.ei * (u.fc - u.fi));
    } else {
        // As the pressure ratio w tends to zero, the confined peak and inflection point below tend
        // to the unconfined ones.
        const double w = fl / u.fc;
        const double k = 1.25 * (1 + 0.062 * w) * std::pow(u.fc, -0.21);
        const double fcc = u.fc * std::pow(fl / u.ft + 1, k);
        const double ecc = u.e0 * (1 + (17 - 0.06 * u.fc) * w);
        const double fic = fcc * (1 + (u.fi / u.fc - 1) / (1 + 5.06 * std::pow(w, 0.57)));
        const double eic = ecc * (2 + (u.ei / u.e0 - 2) / (1 + 1.12 * std::pow(w, 0.26)));
        const double f2ic =
            fcc * (1 + ((1.45 - 0.25 * std::log(u.fc)) - 1) / (1 + 6.35 * std::pow(w, 0.62)));
        // A second point as far beyond the inflection as that is beyond the peak. C and D are
        // solved so that the falling branch passes through both points.
        const double e2ic = 2 * eic - ecc;
        peakStress = fcc;
        peakStrain = ecc;
        A = u.Eci * ecc / fcc;
        // The floor keeps B + 1, the factor of x squared in the denominator, from turning
        // negative.
        B = std::max(ascending(fcc, A), -1.0);
        C = ((fic / eic) * e2ic / (fcc - fic) - 4 * eic * (f2ic / e2ic) / (fcc - f2ic)) *
            (e2ic - eic) / ecc;
        D = ((fic / eic) / (fcc - fic) - 4 * (f2ic / e2ic) / (fcc - f2ic)) * (eic - e2ic);
    }
    const double x = strain / peakStrain;
    const auto rational = [x](double a, double b) {
        // Equals 1 at x = 1 whatever the coefficients, so the two branches join at the peak.
        return (a * x + b * x * x) / (1 + (a - 2) * x + (b + 1) * x * x);
    };
    const double stress = peakStress * (strain <= peakStrain ? rational(A, B) : rational(C, D));
    if (p.ultimateRule == UltimateStrainRule::Gamma) {
        // Where the descending branch falls to gamma times the peak so far.
        const double g = gammaTarget / peakStress;
        const double b = (1 - g) * C + 2 * g;
        const double c = (1 - g) * D - g;
        // Setting the falling branch equal to g gives c x² + b x - g = 0; for negative c this is
        // the larger root, past the peak. C = 1, D = 0 and g = 0.5 give b = 1.5, c = -0.5 and xu =
        // 2.618.
        const double xu = (-b - std::sqrt(b * b + 4 * c * g)) / (2 * c);
        // At zero strain g and D are 0, so for a positive C the division yields minus infinity and
        // the limit is used.
        ultimate = xu <= 0 ? p.epscuLimit : xu * peakStrain;
    }
    // At zero strain the quotient would be 0 / 0, so the initial modulus is returned.
    return {stress, stress != 0 ? stress / strain : u.Eci};
}

ConfinedEnvelope EnvelopeBuilder::build() {
    ConfinedEnvelope envelope;
    envelope.Eci = u.Eci;
    std::vector<Stirrup> stirrups(p.directions.size());
    for (std::size_t i = 0; i < stirrups.size(); ++i)
        stirrups[i].secant = p.directions[i].Es0;
    double strain = 0;
    double E = u.Eci;
    double peak = 0;
    while (!pastTheEnd(strain)) {
        double stress = 0;
        double previousChange = 0;
        bool oscillating = false;
        int iterations = 0;
        // Fixed-point iteration: the modulus assumed for the pressure must match the secant of the
        // resulting stress.
        for (bool again = true; again;) {
            const double nu = poissonRatio(strain);
            const double pressure = lateralPressure(E, nu, strain, stirrups);
            const double Eold = E;
            const ConfinedPoint point = confinedStress(strain, pressure);
            stress = point.stress;
            E = point.secant;
            const double change = E - Eold;
            if (iterations > 0 &&
                ((change < 0 && previousChange > 0) || (change > 0 && previousChange < 0)))
                oscillating = true;
            // Once the change has flipped sign, every later pass at this point is averaged. From
            // 30000 to 28000 and then to 29000, E becomes 28500. The convergence test still uses
            // the full change.
            if (oscillating)
                E = (E + Eold) / 2;
            previousChange = change;
            ++iterations;
            again = std::abs(change / Eold) > p.tol && p.maxNumIter > iterations;
        }
        if (iterations == p.maxNumIter)
            std::fputs("WARNING: Does not converge with specified maximum number of iterations.\n",
                       stdout);
        envelope.strain.push_back(strain);
        envelope.stress.push_back(stress);
        // The strict comparison keeps the first of equal peaks. The peak is the highest computed
        // point, not the formula's fcc between grid points.
        if (stress > peak) {
            peak = stress;
            envelope.peakStress = stress;
            envelope.peakStrain = strain;
            if (p.ultimateRule == UltimateStrainRule::Gamma)
                gammaTarget = p.ultimateValue * stress;
        }
        // With an end of 0.00097, the step from 0.0005 to 0.001 is within the allowance and is
        // clipped to 0.00097. With 0.00107 the point 0.001 is followed by 0.0015, which is past
        // the end, and the curve stops there.
        if (pastTheEnd(strain + strainStep))
            break;
        strain = std::min(strain + strainStep, ultimate);
        // A new point starts from the secant moduli of the last; its interaction terms from zero.
        for (Stirrup& s : stirrups)
            s = {.secant = s.secant};
    }
    envelope.ultimateStrain = ultimate;
    return envelope;
}

template <class Values>
void echoList(const char* label, const std::vector<ConfiningDirection>& directions, Values value) {
    report(label);
    for (const ConfiningDirection& d : directions)
        report(value(d), " ");
    report("\n");
}

} // namespace

// A single NaN or infinity in the points or the summary values makes the whole envelope unusable
// to the caller.
bool ConfinedEnvelope::isFinite() const {
    for (const std::vector<double>* values : {&strain, &stress})
        for (const double value : *values)
            if (!std::isfinite(value))
                return false;
    return std::isfinite(peakStress) && std::isfinite(peakStrain) &&
           std::isfinite(ultimateStrain) && std::isfinite(Eci);
}

ConfinedEnvelope computeConfinedEnvelope(int tag, const ConfinementParameters& p, bool echo) {
    // The temporary lives until the end of this statement, long enough for the builder that refers
    // to it.
    if (!echo)
        return EnvelopeBuilder(p, unconfinedConcrete(p)).build();
    const int count = static_cast<int>(p.directions.size());
    const int section = static_cast<int>(p.section);
    const int ultimateRule = static_cast<int>(p.ultimateRule);
    const int poissonRule = static_cast<int>(p.poissonRule);
    report(tag, " ", section, " ", count, " ", p.rhoS, " ", p.fpc, " ", p.stRatio, " ", p.Ec, "\n");
    report(ultimateRule, " ", p.ultimateValue, " ", p.epscuLimit, " ", poissonRule, " ", p.nu, " ",
           p.phiLon, " ", int(p.silica), " ", int(p.gravel), " ", p.tol, " ", p.maxNumIter, "\n");
    echoList("1: ", p.directions, [](const auto& d) { return d.Lh; });
    echoList("2: ", p.directions, [](const auto& d) { return d.phis; });
    echoList("3: ", p.directions, [](const auto& d) { return d.S; });
    echoList("4: ", p.directions, [](const auto& d) { return d.fyh; });
    echoList("5: ", p.directions, [](const auto& d) { return d.Es0; });
    echoList("6: ", p.directions, [](const auto& d) { return d.haRatio; });
    echoList("7: ", p.directions, [](const auto& d) { return d.mu; });
    echoList("8: ", p.directions, [](const auto& d) { return d.As; });
    echoList("9: ", p.directions, [](const auto& d) { return d.I; });
    const Unconfined u = unconfinedConcrete(p);
    report(p.fpc, " ", p.stRatio, " ", p.Ec, " ", int(p.gravel), " ", int(p.silica), " ", u.e0, " ",
           u.fc, " ", u.ei, " ", u.fi, " ", u.ft, " ", u.f045, " ", u.h, " ", u.Eci, "\n");
    // The same calculation as without echo; the mix is held in a variable because the report needs
    // it too.
    ConfinedEnvelope envelope = EnvelopeBuilder(p, u).build();
    report(envelope.ultimateStrain, " ", ultimateRule, " ", p.epscuLimit, " ", poissonRule, " ",
           p.nu, " ", u.e0, " ", u.fc, " ", u.ei, " ", u.fi, " ", u.ft, " ", p.phiLon, " ", section,
           " ", count, " ", p.tol, " ", p.maxNumIter, "\n");
    return envelope;
}

} // namespace velmora
