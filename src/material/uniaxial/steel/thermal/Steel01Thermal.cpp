/*
 * Computes the stress of a bilinear steel by holding an elastic trial between two hardening lines,
 * all built from the strength and modulus in `current`. The "ElongTangent" variable reheats
 * `current` without touching the trial stress, so it has to come before the strain is set.
 * computeTrialState then works from the committed state and records reversals for later steps. The
 * sensitivity methods repeat the same choice of branch and compare trial with committed, so they
 * must run before the trial state is committed.
 */
#include "material/uniaxial/steel/thermal/Steel01Thermal.h"

#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/steel/BilinearBranch.h"
#include "material/uniaxial/steel/IsotropicShift.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr double temperatureTolerance = 1e-5;

} // namespace

Steel01Thermal::Steel01Thermal(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, parameters) {
    // Fills `current` from the ambient constants; until then its strength and modulus are zero.
    revertToStart();
}

Steel01Thermal::State Steel01Thermal::initialState() const {
    State state;
    state.tangent = parameters.E0;
    return state;
}

int Steel01Thermal::revertToStart() {
    current = {parameters.fy, parameters.E0, 0};
    sensitivityHistory.zero();
    return UniaxialLaw::revertToStart();
}

ParameterTable<Steel01Thermal::Parameters> Steel01Thermal::namedParameters() {
    static constexpr NamedParameter<Parameters> table[] = {
        {1, &Parameters::fy, {"sigmaY", "fy"}},
        {2, &Parameters::E0, {"E"}},
        {3, &Parameters::b, {"b"}},
        {4, &Parameters::a1, {"a1"}},
        {5, &Parameters::a2, {"a2"}},
        {6, &Parameters::a3, {"a3"}},
        {7, &Parameters::a4, {"a4"}},
    };
    return table;
}

// An update holds at the current temperature and, through the ambient value, at the next one.
void Steel01Thermal::parametersChanged() {
    current.fy = parameters.fy;
    current.E0 = parameters.E0;
}

// Without a temperature the step keeps the temperature of the committed state.
void Steel01Thermal::determineState() {
    const double increment = strainIncrement();
    if (std::abs(increment) > machineEpsilon)
        computeTrialState(increment);
    else
        trial = committed;
}

int Steel01Thermal::setTrialStrain(double strain, double temperature, double) {
    // Restarting from the committed state keeps the extremes, shifts and direction of an abandoned
    // iteration out of this one.
    trial = committed;
    trial.temperature = temperature;
    const double increment = strain - committed.strain;
    // A change of temperature alone is enough to recompute: the strain stands still, but the yield
    // lines and the elastic line move with the strength and modulus.
    if (std::abs(increment) > machineEpsilon ||
        std::abs(temperature - committed.lastTemperature) > temperatureTolerance) {
        trial.strain = strain;
        computeTrialState(increment);
        // Set only after the computation, which compares it with the new temperature to tell
        // whether a reversal happened at constant temperature.
        trial.lastTemperature = temperature;
    }
    return 0;
}

// Shift factors computed at a reversal act from the next determination on.
void Steel01Thermal::computeTrialState(double increment) {
    const Parameters& p = parameters;
    State& t = trial;
    const double fy = current.fy;
    const double E0 = current.E0;
    const double Esh = p.b * E0;
    // The yield lines cross the stress axis at this offset, so that with a shift of 1 they meet
    // the elastic line at fy. With fy = 300, E0 = 200000 and b = 0.01 it is 297; a first strain of
    // 0.002 has an elastic stress of 400, above the upper line's 4 + 297, so the stress is 301 and
    // the tangent 2000.
    const double fyOneMinusB = fy * (1 - p.b);
    const double epsy = fy / E0;

    const double c1 = Esh * t.strain;
    const double upper = c1 + t.shiftP * fyOneMinusB;
    const double lower = c1 - t.shiftN * fyOneMinusB;
    const BilinearTrial found = bilinearTrial(elasticStress(increment), upper, lower);
    t.stress = found.stress;
    t.tangent = found.branch == BilinearBranch::Elastic ? E0 : Esh;

    // The first movement only sets the direction, so it cannot count as a reversal below; a step
    // that changes just the temperature leaves it at 0.
    if (t.loading == 0 && increment != 0)
        t.loading = increment > 0 ? 1 : -1;
    const bool sameTemperature = std::abs(t.temperature - t.lastTemperature) < temperatureTolerance;
    int reversal = 0;
    if (t.loading == 1 && increment < 0)
        reversal = -1;
    else if (t.loading == -1 && increment > 0)
        reversal = 1;
    else
        return;
    t.loading = reversal;
    // A reversal while the temperature changes still flips the direction and updates the shifts,
    // but the steel stays in its first loading.
    if (t.firstLoading && sameTemperature)
        t.firstLoading = false;
    // The turning point is the last committed strain, since the trial strain already lies beyond
    // it. The extremes start at 0, so a first reversal at 0.006 gives a range of 0.006, or four
    // yield strains of 0.0015. Turning down moves the lower line, turning up the upper one.
    if (reversal < 0)
        t.maxStrain = std::max(t.maxStrain, committed.strain);
    else
        t.minStrain = std::min(t.minStrain, committed.strain);
    (reversal < 0 ? t.shiftN : t.shiftP) =
        shiftAhead(p, reversal, t.maxStrain - t.minStrain, epsy).factor();
}

bool Steel01Thermal::onOwnElasticLine() const {
    // Reads the committed flag, because the trial one may already have been cleared by this step's
    // reversal and stressSensitivity must find the same line again.
    return committed.firstLoading && current.E0 != parameters.E0;
}

// Before the first reversal a heated steel lies on its own elastic line through the origin.
double Steel01Thermal::elasticStress(double strainIncrement) const {
    // Adding to the committed stress would keep the modulus of the earlier temperature. If E0
    // falls from 200000 to 160000 at a constant strain of 0.001, this line gives 160, where the
    // incremental form would stay at 200.
    if (onOwnElasticLine())
        return current.E0 * trial.strain;
    return committed.stress + current.E0 * strainIncrement;
}

Steel01Thermal::Parameters Steel01Thermal::heatedDerivatives() const {
    Parameters d = derivatives();
    // The ratio recovers the temperature factor, which does not depend on the constants, so the
    // derivative scales as the value does.
    d.fy *= current.fy / parameters.fy;
    d.E0 *= current.E0 / parameters.E0;
    return d;
}

int Steel01Thermal::getVariable(std::string_view name, Information& info) {
    if (name == "ThermalElongation")
        return info.setDouble(current.elongation);
    if (name == "ElongTangent") {
        if (info.type == Information::Type::Vector && info.vectorValue.Size() >= 4) {
            // Entry 0 is the temperature rise, and entries 1 and 2 receive the results. A rise
            // beyond the table returns the previous values, and a vector shorter than four entries
            // is ignored, still with 0.
            current.heat(info.vectorValue(0), parameters.fy, parameters.E0);
            info.vectorValue(1) = current.E0;
            info.vectorValue(2) = current.elongation;
        }
        return 0;
    }
    if (name == "TempAndElong") {
        if (info.type == Information::Type::Vector && info.vectorValue.Size() >= 2) {
            info.vectorValue(0) = trial.temperature;
            info.vectorValue(1) = current.elongation;
        } else {
            report("null Vector in Steel01Thermal", "\n");
        }
        return 0;
    }
    return -1;
}

/// On the branch that gave the tangent, from the committed shifts. A strain that has not moved, at
/// the committed temperature, leaves the committed state and the committed tangent.
double Steel01Thermal::stressSensitivity(double strainGradient, const Sensitivities& h) const {
    if (strainIncrement() == 0 && trial.lastTemperature == committed.lastTemperature)
        return unmovedStressSensitivity(h.stress, h.strain, strainGradient);
    const Parameters& p = parameters;
    const Parameters d = heatedDerivatives();
    const double E0 = current.E0;
    const double fyOneMinusB = current.fy * (1 - p.b);
    const double Esh = p.b * E0;
    const double strain = trial.strain;
    // The trial shifts may already include this step's reversal, whereas the stress was found with
    // the committed ones.
    const double upper = Esh * strain + committed.shiftP * fyOneMinusB;
    const double lower = Esh * strain - committed.shiftN * fyOneMinusB;
    // Product rule on b * E0 * strain; dOffset below does the same for fy * (1 - b).
    const double dLine = d.E0 * p.b * strain + E0 * d.b * strain + Esh * strainGradient;
    const double dOffset = d.fy * (1 - p.b) - current.fy * d.b;
    switch (bilinearTrial(elasticStress(strainIncrement()), upper, lower).branch) {
    case BilinearBranch::Upper: return dLine + committed.shiftP * dOffset + h.shiftP * fyOneMinusB;
    case BilinearBranch::Lower: return dLine - committed.shiftN * dOffset - h.shiftN * fyOneMinusB;
    case BilinearBranch::Elastic: break;
    }
    // No history terms here, since the stress on this line depends on the present modulus and
    // strain alone.
    if (onOwnElasticLine())
        return d.E0 * strain + E0 * strainGradient;
    return (strainGradient - h.strain) * E0 + d.E0 * strainIncrement() + h.stress;
}

double Steel01Thermal::getStressSensitivity(int gradIndex, bool) {
    return fromGradientStart(gradIndex, [&]() -> double {
        // A zero strain gradient gives the derivative at fixed strain.
        return stressSensitivity(0.0, sensitivityHistory[gradIndex]);
    });
}

/// A reversal records the committed strain as an extreme, and moves the asymptote ahead by the
/// range between the extremes, in yield strains at the present temperature.
int Steel01Thermal::commitSensitivity(double strainGradient, int gradIndex, int numGradients) {
    return commitFromGradientStart(gradIndex, [&]() -> int {
        const Sensitivities last = sensitivityHistory[gradIndex];
        Sensitivities next = last;
        next.strain = strainGradient;
        // Takes `last`, because next.strain already holds the new gradient while the incremental
        // form needs that of the committed strain.
        next.stress = stressSensitivity(strainGradient, last);
        // A first movement from direction 0 is not a reversal, as in computeTrialState.
        const bool reversal = committed.loading != 0 && trial.loading == -committed.loading;
        followExtremes(trial, committed, reversal, parameters, heatedDerivatives(), current.fy,
                       current.E0, last.strain, next);
        sensitivityHistory.store(gradIndex, numGradients, next);
        return 0;
    });
}

void Steel01Thermal::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "Steel01Thermal tag: " << getTag() << "\n";
    stream << "  fy: " << current.fy << " "
           << "  E0: " << current.E0 << " "
           << "  b:  " << p.b << " "
           << "  a1: " << p.a1 << " "
           << "  a2: " << p.a2 << " "
           << "  a3: " << p.a3 << " "
           << "  a4: " << p.a4 << " ";
}

// The ambient values, the flags, the temperatures and the elongation follow the documented entries.
int Steel01Thermal::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // The heated strength and modulus travel beside the ambient ones because the state holds no
    // factors to rebuild them from. The record carries the key of the sensitivity history, so it
    // goes first, and a failure ends the transfer there.
    if (const int result = transferRecord(
            io, {}, tagField(), current.fy, current.E0, p.b, p.a1, p.a2, p.a3, p.a4, c.minStrain,
            c.maxStrain, c.shiftP, c.shiftN, c.loading, c.point(), p.fy, p.E0, c.firstLoading,
            c.temperature, c.lastTemperature, current.elongation, sensitivityHistory.key(io));
        result < 0)
        return result;
    return sensitivityHistory.transfer(io, classType);
}

LimitTable<Steel01Thermal::Parameters> Steel01Thermal::parameterLimits() {
    // Both constants are divisors, in the yield strain or in the ratios of heatedDerivatives, so
    // zero is ruled out too.
    static constexpr ParameterLimit<Parameters> limits[] = {
        {&Parameters::fy, "fy", "the yield stress", Sign::Positive},
        {&Parameters::E0, "E0", "the modulus", Sign::Positive},
    };
    return limits;
}

} // namespace velmora
