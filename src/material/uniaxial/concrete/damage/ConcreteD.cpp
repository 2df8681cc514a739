#include "material/uniaxial/concrete/damage/ConcreteD.h"

#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/concrete/ConcreteCompression.h"

#include <cmath>

namespace velmora {

namespace {

/// The damage of a branch at x, over its peak strain, and its slope in x.
struct Damage {
    double value;
    double slope;
};

Damage damageAt(double x, double rho, double alpha) {
    if (x >= 1) {
        const double D = alpha * (x - 1) * (x - 1) + x;
        return {1 - rho / D, rho * (1 + alpha * (2 * x - 2)) / (D * D)};
    }
    const double n = 1 / (1 - rho);
    const double D = n - 1 + std::pow(x, n);
    return {1 - n * rho / D, rho * n * n * std::pow(x, n - 1) / (D * D)};
}

} // namespace

ConcreteD::ConcreteD(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    revertToStart();
}

void ConcreteD::determineState() {
    if (restoreIfUnmoved())
        return;
    State& t = trial;
    const double increment = strainIncrement();
    const bool compressed = t.strain <= t.epsPl;
    bool secant;
    if (t.unloadFlag == 0) {
        secant = compressed ? increment > 0 : increment < 0;
        if (secant)
            t.unloadFlag = 1;
    } else {
        secant = compressed ? t.strain > t.epsCMax : t.strain - t.epsPl < t.epsTMax;
        if (!secant)
            t.unloadFlag = 0;
    }
    if (secant)
        followSecant();
    else if (t.strain < t.epsPl)
        damageInCompression();
    else
        damageInTension();
}

void ConcreteD::followSecant() {
    State& t = trial;
    const double d = t.strain <= t.epsPl ? t.damageCp : t.damage;
    t.tangent = (1 - d) * parameters.Ec;
    t.stress = (t.strain - t.epsPl) * t.tangent;
}

/// sigma = Ec (1 - dC) eps: the plastic strain takes the share q of the damage.
void ConcreteD::damageInCompression() {
    const Parameters& p = parameters;
    State& t = trial;
    t.epsCMax = t.strain;
    const Damage d = damageAt(t.strain / p.epcr, p.fcr / (p.epcr * p.Ec), p.alphac);
    t.damageC = d.value;
    t.damage = t.damageC + t.damageT - t.damageC * t.damageT;
    const double q = p.cesp * (std::pow(2.718, p.etap * t.damageC) - 1);
    t.epsPl = q * t.strain;
    t.damageCp = (t.damageC - q) / (1 - q);
    t.tangent = p.Ec * ((1 - t.damageC) - t.strain * d.slope / p.epcr);
    t.stress = p.Ec * (1 - t.damageCp) * (t.strain - t.epsPl);
}

/// sigma = (1 - dC)(1 - dT) Ec e, e beyond the plastic strain; the tangent is its derivative.
void ConcreteD::damageInTension() {
    const Parameters& p = parameters;
    State& t = trial;
    const double e = t.strain - t.epsPl;
    t.epsTMax = e;
    const Damage d = damageAt(e / p.eptr, p.ft / (p.eptr * p.Ec), p.alphat);
    t.damageT = d.value;
    t.damage = t.damageC + t.damageT - t.damageC * t.damageT;
    t.stress = (1 - t.damage) * p.Ec * e;
    t.tangent = p.Ec * (1 - t.damageC) * ((1 - t.damageT) - e * d.slope / p.eptr);
}

LimitTable<ConcreteD::Parameters> ConcreteD::parameterLimits() {
    static constexpr ParameterLimit<Parameters> limits[] = {
        {&Parameters::Ec, "Ec", "the initial modulus", Sign::Positive},
        {&Parameters::eptr, "eptr", "the strain at the tensile strength", Sign::NotZero},
    };
    return limits;
}

// Without tensile strength, the tension damage is whole from the start.
RuleTable<ConcreteD::Parameters> ConcreteD::parameterRules() {
    static constexpr ParameterRule<Parameters> rules[] = {
        {&Parameters::Ec, "Ec", "the initial modulus", "above fcr/epcr, which have one sign",
         [](const Parameters& p) { return risesToPeak(p.Ec, p.fcr, p.epcr); }},
        {&Parameters::Ec, "Ec", "the initial modulus",
         "above ft/eptr, which have one sign, unless ft is 0",
         [](const Parameters& p) { return p.ft == 0 || risesToPeak(p.Ec, p.ft, p.eptr); }},
        // Below 0 the branch beyond the peak rises past the strength, to a pole where its
        // denominator vanishes.
        {&Parameters::alphac, "alphac", "the parameter of the descending branch in compression",
         "at least 0", [](const Parameters& p) { return p.alphac >= 0; }},
        {&Parameters::alphat, "alphat", "the parameter of the descending branch in tension",
         "at least 0", [](const Parameters& p) { return p.alphat >= 0; }},
    };
    return rules;
}

void ConcreteD::Print(VLM_Stream& stream, int) {
    stream << "ConcreteD tag: " << getTag() << "\n";
}

// The parameters follow the documented record, so that a received material can go on.
int ConcreteD::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    return transferRecord(io, {.receive = "recv data"}, tagField(), c.unloadFlag, c.damageC,
                          c.damageT, c.damageCp, c.epsPl, c.epsCMax, c.epsTMax, c.stress, c.strain,
                          c.tangent, c.damage, p.fcr, p.epcr, p.ft, p.eptr, p.Ec, p.alphac,
                          p.alphat, p.cesp, p.etap);
}

} // namespace velmora
