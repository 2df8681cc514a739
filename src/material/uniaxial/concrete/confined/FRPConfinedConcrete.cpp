/*
 * Gives the stress of a confined circular column section for a trial strain. determineState
 * chooses between tension, the straight unloading and reloading lines, and new compressive ground,
 * where findConfinement searches for the jacket pressure and updateUnloading then derives the next
 * unloading line from that solution. respondAt evaluates the section for an assumed pressure
 * without touching the state, so the search can call it freely. All of them rely on the derived
 * section values, which computeSection must refresh whenever the parameters change.
 */
#include "material/uniaxial/concrete/confined/FRPConfinedConcrete.h"

#include "core/Information.h"
#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/concrete/ConcreteCompression.h"

#include <cmath>

namespace velmora {

namespace {

constexpr double pi = 3.1415926;
/// Of the pressure residual, in MPa.
constexpr double pressureTolerance = 1e-6;
/// Steps of 0.1 MPa in search of a pressure of the other sign, and of regula falsi.
constexpr int maxBracketSteps = 10000;
constexpr int maxIterations = 1000;

/// Mander's curve at the strain e of a concrete of modulus Ec confined to fcc at ecc.
double manderStress(double e, double fcc, double ecc, double Ec) {
    const double r = Ec / (Ec - fcc / ecc);
    const double x = e / ecc;
    return fcc * x * r / (r - 1 + std::pow(x, r));
}

} // namespace

FRPConfinedConcrete::FRPConfinedConcrete(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, parameters) {
    // The section comes first because initialState reads its EcAvg.
    computeSection();
    UniaxialLaw::revertToStart();
}

ParameterTable<FRPConfinedConcrete::Parameters> FRPConfinedConcrete::namedParameters() {
    using P = Parameters;
    static constexpr NamedParameter<P> table[] = {
        {1, &P::fpc1, {"fc1"}},
        {2, &P::fpc2, {"fc2"}},
        {3, &P::epsc0, {"epsco"}},
        {4, &P::D, {"D"}},
        {5, &P::c, {"c"}},
        {6, &P::Ej, {"Ej"}},
        {7, &P::Sj, {"Sj"}},
        {8, &P::tj, {"tj"}},
        {9, &P::eju, {"eju"}},
        {10, &P::S, {"S"}},
        {11, &P::fyh, {"fyh"}},
        {12, &P::dlong, {"dlong"}},
        {13, &P::dtrans, {"dtrans"}},
        {14, &P::Es, {"Es"}},
        {15, &P::vo, {"vo"}},
        {16, &P::k, {"k"}},
    };
    return table;
}

void FRPConfinedConcrete::computeSection() {
    const Parameters& p = parameters;
    Section& s = section;
    s.Rg = p.D / 2;
    s.Ag = pi * s.Rg * s.Rg;
    s.Rcore = s.Rg - p.c;
    s.Acore = pi * s.Rcore * s.Rcore;
    s.Acover = s.Ag - s.Acore;
    // Weighted by area: D = 400 and c = 40 make the core 0.64 of the section, so strengths of 40
    // and 30 average to 36.4.
    s.fcAvg = s.Acore / s.Ag * p.fpc1 + s.Acover / s.Ag * p.fpc2;
    s.betaCore = 5700 / std::sqrt(p.fpc1) - 500;
    s.betaCover = 5700 / std::sqrt(p.fpc2) - 500;
    s.EcCore = 5700 * std::sqrt(p.fpc1);
    s.EcCover = 5700 * std::sqrt(p.fpc2);
    s.EcAvg = s.Acore / s.Ag * s.EcCore + s.Acover / s.Ag * s.EcCover;
    s.Asp = pi * p.dtrans * p.dtrans / 4;
    s.epsYh = p.fyh / p.Es;
    s.rhoS = 4 * s.Asp / (2 * p.S * s.Rcore);
}

FRPConfinedConcrete::State FRPConfinedConcrete::initialState() const {
    State state;
    state.Eun = state.tangent = section.EcAvg;
    return state;
}

/// A parameter changes the section, and the moduli start again from the average strength.
void FRPConfinedConcrete::parametersChanged() {
    computeSection();
    const double modulus = 5700 * std::sqrt(section.fcAvg);
    // Both states are changed, so that falling back to the committed one does not bring the old
    // modulus back.
    for (State* state : {&committed, &trial})
        state->Eun = state->tangent = modulus;
}

int FRPConfinedConcrete::revertToStart() {
    // The state of a new material: the moduli are the average of core and cover again.
    committed = trial = initialState();
    activeParameter.clear();
    return 0;
}

std::unique_ptr<UniaxialMaterial> FRPConfinedConcrete::getCopy() const {
    // The constructor rebuilds the section; the copy then starts from the committed state, not
    // from an unfinished trial.
    auto copy = std::make_unique<FRPConfinedConcrete>(getTag(), parameters);
    copy->committed = copy->trial = committed;
    return copy;
}

int FRPConfinedConcrete::determineState() {
    State& t = trial;
    const State& c = committed;
    if (restoreIfUnmoved())
        return 0;
    const double strain = t.strain;
    if (strain > 0) {
        respond(0, 0);
        return 0;
    }
    // The line through the committed point with its unloading modulus.
    const double line = c.stress + c.Eun * (strain - c.strain);
    // Moving back towards zero follows that line until the stress is used up: from -20 at -0.002
    // with modulus 25000, a strain of -0.0015 gives -7.5, and -0.001 gives zero.
    if (strain >= c.strain) {
        if (line <= 0)
            respond(line, c.Eun);
        else
            respond(0, 0);
        return 0;
    }
    if (strain <= t.epsMin) {
        t.epsMin = strain;
        // The unloading line depends on the stress and peak found here, so a failed search returns
        // before it is touched.
        if (const int result = findConfinement(); result != 0)
            return result;
        updateUnloading();
    } else if (strain <= t.epsPl) {
        respond((strain - t.epsPl) * t.Eun, t.Eun);
    } else {
        // Between the plastic strain and zero strain the crack is still open and carries nothing.
        respond(0, 0);
    }
    // Compression is negative, so this picks the weaker response: reloading from a partly unloaded
    // point cannot jump straight to the stronger curve.
    if (line > t.stress)
        respond(line, t.Eun);
    return 0;
}

/// The core is confined by the jacket and the ties, the cover by the jacket alone.
FRPConfinedConcrete::Confinement FRPConfinedConcrete::respondAt(double e, double fl) const {
    const Parameters& p = parameters;
    const Section& s = section;
    const double e0 = std::abs(p.epsc0);
    const double xi = e / e0;
    // The dilation ratio starts at vo and reaches 1.75 vo at the unconfined peak strain, xi = 1.
    const double nu = p.vo * (1 + 0.2 * xi - xi * xi + 1.55 * xi * xi * xi);
    // The ties follow the elastic formula while the lateral strain e * nu is below yield, and give
    // a constant pressure afterwards.
    const double tiePressure =
        s.epsYh > e * nu ? p.Es * s.EcCore * s.Asp * nu * e /
                               (p.Es * s.Asp * (1 - nu) * (1 + nu * e) + s.Rcore * s.EcCore * p.S)
                         : 0.5 * s.rhoS * p.fyh;
    const double m = std::pow(p.dlong / p.S, 3);
    // The share of the tie pressure that is effective, between 0 and 1, growing with thicker
    // longitudinal bars and closer ties.
    const double kT = 45 * m / ((p.dtrans / (0.5 * pi * s.Rcore)) * (p.dtrans / p.dlong) + 45 * m);
    struct Part {
        double stress, strength, lateralRatio;
    };
    const auto confine = [&](double strength, double modulus, double pressure, double beta) {
        const double w = pressure / strength;
        // Without pressure this returns the plain strength, 2.254 - 1.254 = 1. At w = 0.1 the
        // factor is about 1.565, and the peak strain below becomes 3.83 e0.
        const double fcc = strength * (2.254 * std::sqrt(1 + 7.94 * w) - 2 * w - 1.254);
        const double ecc = e0 * (1 + 5 * (fcc / strength - 1));
        const double stress = manderStress(e, fcc, ecc, modulus);
        // The lateral ratio grows as the stress falls behind the elastic line e * modulus.
        return Part{stress, fcc, (e * modulus - stress) / (2 * beta * stress)};
    };
    const Part core = confine(p.fpc1, s.EcCore, fl + kT * tiePressure, s.betaCore);
    const Part cover = confine(p.fpc2, s.EcCover, fl, s.betaCover);
    Confinement result;
    result.stress = s.Acover / s.Ag * cover.stress + s.Acore / s.Ag * core.stress;
    result.strength = s.Acover / s.Ag * cover.strength + s.Acore / s.Ag * core.strength;
    // The radial expansions of core and cover add up along the radius, each weighted by its
    // thickness.
    result.lateralStrain =
        ((1 + core.lateralRatio) * s.Rcore + (1 + cover.lateralRatio) * p.c) / (p.c + s.Rcore) - 1;
    // Strips lose confinement in the gaps: Sj = 100 with D = 400 gives 0.875, squared 0.77. A
    // continuous jacket gives 1.
    const double strips = 1 - p.Sj / (2 * p.D);
    result.jacketPressure = strips * strips * 0.5 * (4 * p.tj / p.D) * p.Ej * result.lateralStrain;
    result.residual = result.jacketPressure - fl;
    return result;
}

/// Regula falsi on the jacket pressure, from the last solution and a second guess that grows
/// until the residuals bracket a root.
int FRPConfinedConcrete::findConfinement() {
    const Parameters& p = parameters;
    State& t = trial;
    const double strain = t.strain;
    const double e = std::abs(strain);
    const auto residual = [&](double pressure) { return respondAt(e, pressure).residual; };
    double x1 = t.flFRP;
    double x2 = t.flGuess;
    double r1 = residual(x1);
    double r2 = residual(x2);
    for (int b = 2; r1 * r2 > 0; ++b) {
        if (b > maxBracketSteps)
            return fail(-1, "FRPConfinedConcrete::setTrialStrain() - no jacket pressure found at ",
                        "strain ", strain, "\n");
        // The second guess climbs from 0.2 MPa in steps of 0.1, up to 1000 MPa, until the
        // residuals differ in sign.
        t.flGuess = x2 = 0.1 * b;
        r2 = residual(x2);
    }
    // Where the chord through both points crosses zero: residuals 2 at 1 and -2 at 3 give 2.
    double x3 = x1 - (x1 - x2) * r1 / (r1 - r2);
    double r3 = residual(x3);
    // Written as a negation so that a NaN residual counts as not converged and ends in the failure
    // below.
    for (int iteration = 0; !(r3 == 0 || std::abs(r3) <= pressureTolerance); ++iteration) {
        if (iteration == maxIterations)
            return fail(-1, "FRPConfinedConcrete::setTrialStrain() - the jacket pressure does not ",
                        "converge at strain ", strain, "\n");
        // A new point on the side of x2 means that x1 holds the opposite sign, so x1 takes the
        // place of x2 before x3 replaces it. The root stays bracketed.
        if (r3 * r2 > 0) {
            t.flGuess = x2 = x1;
            r2 = r1;
        }
        t.flFRP = x1 = x3;
        r1 = r3;
        x3 = x1 - (x1 - x2) * r1 / (r1 - r2);
        r3 = residual(x3);
    }
    const Confinement solution = respondAt(e, x3);
    // The section answers in positive compression, the state keeps it negative.
    t.stress = -solution.stress;
    t.epsLat = solution.lateralStrain;
    t.Kc = solution.strength / section.fcAvg;
    t.epsCC = p.epsc0 * (1 + 5 * (t.Kc - 1));
    t.flFRP = solution.jacketPressure;
    // A secant from the committed point. The strain lies strictly below the committed one here, so
    // the divisor is not zero.
    t.tangent = (t.stress - committed.stress) / (strain - committed.strain);
    t.converged = true;
    // Rupture is announced but is no failure of the step; the solution stands.
    if (t.epsLat >= p.k * p.eju)
        rupture.report("FRP Rupture");
    return 0;
}

/// Karsan and Jirsa's plastic strain from the new minimum, and the line to it.
void FRPConfinedConcrete::updateUnloading() {
    const Section& s = section;
    State& t = trial;
    const double ecc = std::abs(t.epsCC);
    t.epsPl = -ecc * residualStrainRatio(std::abs(t.epsMin) / ecc);
    const double fcc = s.fcAvg * t.Kc;
    const double peak = manderStress(std::abs(committed.strain), fcc, ecc, s.EcAvg);
    // From rest the committed point says nothing of the modulus.
    const double E = peak == 0 ? s.EcAvg : -peak / (t.epsMin - t.epsPl);
    const double d = t.epsMin - t.epsPl;
    // With almost no strain between the minimum and the plastic strain, stress / d would blow up,
    // so E is used.
    if (d > -machineEpsilon) {
        t.Eun = E;
    } else if (t.stress / E < d) {
        t.epsPl = t.epsMin - t.stress / E;
        t.Eun = E;
    } else {
        t.Eun = t.stress / d;
    }
}

int FRPConfinedConcrete::getVariable(std::string_view name, Information& info) {
    if (name != "ec")
        return -1;
    info.setDouble(parameters.epsc0);
    return 0;
}

void FRPConfinedConcrete::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "  FRPConfinedConcrete: Constitutive (FEM) Model for FRP and Tie - Confined Concrete "
              "for Circular Concrete Sections, tag: "
           << getTag() << "\n";
    const std::pair<const char*, double> items[] = {
        {"  Compressive Strength of Concrete Core: ", p.fpc1},
        {"  Compressive Strength of Concrete Cover: ", p.fpc2},
        {"  epsc0: ", p.epsc0},
        {"  Diameter of the Section: ", p.D},
        {"  Concrete Cover: ", p.c},
        {"  Elastic Modulus of the Jacket ", p.Ej},
        {"  Clear Spacing of FRP Strips (zero if continuous): ", p.Sj},
        {"  Thickness of the Jacket: ", p.tj},
        {"  Ultimate Strain of the Jacket: ", p.eju},
        {"  Spacing of the Stirrups: ", p.S},
        {"  Yielding Strength of Stirrups: ", p.fyh},
        {"  Diameter of Longitudinal Bars: ", p.dlong},
        {"  Diameter of Stirrups ", p.dtrans},
        {"  Poisson's Coeffcient for Concrete", p.vo},
        {"  Elastic Modulus for Steel ", p.Es},
        {"  Reduction Factor for FRP Ultimate Strain (0.5-0.8) ", p.k},
    };
    for (const auto& [label, value] : items)
        stream << label << value << "\n";
}

int FRPConfinedConcrete::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // The section is not part of the record, so the receiver derives it again from the parameters;
    // a failed transfer leaves the tag at 0.
    const int result =
        transferRecord(io, {}, tagField(), p.fpc1, p.fpc2, p.epsc0, p.D, p.c, p.Ej, p.Sj, p.tj,
                       p.eju, p.S, p.fyh, p.dlong, p.dtrans, p.Es, p.vo, p.k, c.epsMin, c.Eun,
                       c.epsPl, c.flGuess, c.Kc, c.epsCC, c.point(), c.epsLat, c.flFRP);
    if (io.receiving()) {
        if (result < 0)
            setTag(0);
        else
            computeSection();
    }
    return result;
}

} // namespace velmora
