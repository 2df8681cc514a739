/*
 * Answers a trial strain with the stress and tangent of a concrete that carries compression only,
 * and differentiates that answer by a chosen constant. determineState() works from the committed
 * state: it picks the envelope, a straight unloading line or zero stress, and records the pick as
 * the trial's branch. stressSensitivity() later follows that branch, so both must use the same
 * formulas. commitSensitivity() compares the trial with the committed state and so has to run
 * before the state is committed.
 */
#include "material/uniaxial/concrete/Concrete01.h"

#include "core/stream/VLM_Stream.h"

namespace velmora {

Concrete01::Concrete01(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    // Must come before revertToStart(): the initial slope is 2 fpc / epsc0, which constants of
    // opposite sign, such as 30 and -0.002, would make negative.
    this->parameters.makeNegative();
    revertToStart();
}

Concrete01::State Concrete01::initialState() const {
    State state = UniaxialLaw::initialState();
    state.unloading.slope = getInitialTangent();
    return state;
}

void Concrete01::determineState() {
    if (restoreIfUnmoved())
        return;
    if (trial.strain > 0)
        return take(Concrete01Branch::Open, 0, 0);
    // With slope 20000, a committed stress of -10 and an increment of 0.0004 the line gives -2,
    // which is kept; an increment of 0.0006 would give 2, a tension, so the stress is cut to zero.
    const double onLine = committed.stress + committed.unloading.slope * strainIncrement();
    if (strainIncrement() < 0) {
        reload();
        // Beyond the minimum, the line lies above the envelope by round-off only.
        if (onLine > trial.stress)
            take(Concrete01Branch::CommittedLine, onLine, trial.unloading.slope);
    } else if (onLine <= 0) {
        take(Concrete01Branch::CommittedLine, onLine, committed.unloading.slope);
    } else {
        take(Concrete01Branch::Open, 0, 0);
    }
}

void Concrete01::take(Concrete01Branch branch, double stress, double tangent) {
    trial.branch = branch;
    respond(stress, tangent);
}

void Concrete01::reload() {
    const Parameters& p = parameters;
    const double strain = trial.strain;
    // A return exactly to the old minimum goes to the envelope but leaves minStrain as it was, so
    // reachesNewMinimum() stays false.
    if (strain > committed.minStrain) {
        if (strain <= trial.unloading.endStrain)
            return take(Concrete01Branch::Line, trial.unloading.stressAt(strain),
                        trial.unloading.slope);
        return take(Concrete01Branch::Open, 0, 0);
    }
    trial.branch = Concrete01Branch::Envelope;
    if (strain > p.epsc0)
        respond(p.parabolaStress(strain), p.parabolaTangent(strain));
    else if (strain > p.epscu)
        respond(p.descendingStress(strain), p.descendingSlope());
    else
        respond(p.fpcu, 0);
    trial.minStrain = strain;
    trial.unloading = unloadingLine(strain, trial.stress, p.epsc0, p.epscu, p.initialModulus());
}

int Concrete01::revertToStart() {
    sensitivityHistory.zero();
    activeParameter.clear();
    return UniaxialLaw::revertToStart();
}

int Concrete01::getVariable(std::string_view name, Information& info) {
    return name == "ec" ? info.setDouble(parameters.epsc0) : -1;
}

ParameterTable<Concrete01::Parameters> Concrete01::namedParameters() {
    static constexpr NamedParameter<Parameters> table[] = {
        {1, &Parameters::fpc, {"fc"}},
        {2, &Parameters::epsc0, {"epsco"}},
        {3, &Parameters::fpcu, {"fcu"}},
        {4, &Parameters::epscu, {"epscu"}},
    };
    return table;
}

int Concrete01::setParameter(Words words, Parameter& parameter) {
    const int result = UniaxialLaw::setParameter(words, parameter);
    if (const auto* row = findParameter(namedParameters(), words); row && result >= 0)
        sizes.give(row->id, parameters.*row->field);
    return result;
}

int Concrete01::updateParameter(int parameterID, Information& info) {
    // The check is made on a copy, so a refused value leaves constants, sizes and states as they
    // were.
    Parameters changed = parameters;
    assignParameter(namedParameters(), parameterID, info.doubleValue, changed);
    changed.makeNegative();
    if (breaksLimit(changed))
        return -1;
    parameters = changed;
    sizes.give(parameterID, info.doubleValue);
    for (State* state : {&trial, &committed}) {
        state->unloading.slope = getInitialTangent();
        state->tangent = getInitialTangent();
    }
    return 0;
}

bool Concrete01::reachesNewMinimum() const {
    return trial.minStrain != committed.minStrain;
}

/// The branch that gave the stress and the tangent. A strain that has not moved leaves the
/// committed state and its tangent, on the envelope too.
double Concrete01::stressSensitivity(double strainGradient, const Sensitivities& history) const {
    if (strainIncrement() == 0)
        return history.stress + trial.tangent * (strainGradient - history.strain);
    const UnloadingLine& line = committed.unloading;
    const UnloadingLine& dLine = history.unloading;
    switch (trial.branch) {
    case Concrete01Branch::Envelope: return envelopeSensitivity(strainGradient);
    case Concrete01Branch::Line:
        return dLine.slope * (trial.strain - line.endStrain) +
               line.slope * (strainGradient - dLine.endStrain);
    // The stress is the committed stress plus slope times increment, so its gradient carries the
    // committed stress gradient along; Line instead measures from the line's end and needs no
    // stress history.
    case Concrete01Branch::CommittedLine:
        return history.stress + dLine.slope * strainIncrement() +
               line.slope * (strainGradient - history.strain);
    case Concrete01Branch::Open: break;
    }
    return 0;
}

double Concrete01::envelopeSensitivity(double strainGradient) const {
    const Parameters& p = parameters;
    const Parameters d = givenDerivatives();
    const double strain = trial.strain;
    if (strain > p.epsc0) {
        // The parabola is fpc eta (2 - eta). Halfway to epsc0, eta is 0.5: the first term gives
        // 0.75 of the change of fpc, and the second is fpc times dEta.
        const double eta = strain / p.epsc0;
        const double dEta = (strainGradient - eta * d.epsc0) / p.epsc0;
        return d.fpc * eta * (2 - eta) + 2 * p.fpc * (1 - eta) * dEta;
    }
    if (strain > p.epscu) {
        // For fpc -30, fpcu -6, epsc0 -0.002 and epscu -0.006 the slope is -24 / 0.004 = -6000;
        // dSlope is the quotient rule on that fraction.
        const double slope = p.descendingSlope();
        const double dSlope = (d.fpc - d.fpcu - slope * (d.epsc0 - d.epscu)) / (p.epsc0 - p.epscu);
        return d.fpc + dSlope * (strain - p.epsc0) + slope * (strainGradient - d.epsc0);
    }
    return d.fpcu;
}

/// The derivative of the line that leaves the envelope at the trial point.
UnloadingLine Concrete01::unloadingSensitivity(const Sensitivities& current) const {
    const Parameters& p = parameters;
    const Parameters d = givenDerivatives();
    const bool crushed = trial.strain < p.epscu;
    // Past epscu the residual strain ratio stops growing, so eta and its gradient are taken at
    // epscu instead of the trial strain.
    const double eta = (crushed ? p.epscu : trial.strain) / p.epsc0;
    const double dEta = ((crushed ? d.epscu : current.strain) - eta * d.epsc0) / p.epsc0;
    const double ratio = residualStrainRatio(eta);
    const double dEnd = residualStrainRatioSlope(eta) * dEta * p.epsc0 + ratio * d.epsc0;
    const double recovered = trial.strain - ratio * p.epsc0;

    const double Ec0 = p.initialModulus();
    const double dEc0 = (2 * d.fpc - Ec0 * d.epsc0) / p.epsc0;
    if (recovered == 0)
        return {dEc0, current.unloading.endStrain};
    const double elastic = trial.stress / Ec0;
    // Both are negative in compression. With a stress of -30 and Ec0 30000, elastic is -0.001; a
    // recovered strain of -0.0015 is longer, so the slope softens to 20000 and the line ends at
    // the residual strain. Otherwise the line keeps slope Ec0 and its end follows from the stress.
    if (elastic > recovered) {
        const double dRecovered = current.strain - dEnd;
        return {(current.stress - trial.stress * dRecovered / recovered) / recovered, dEnd};
    }
    return {dEc0, current.strain - (current.stress - elastic * dEc0) / Ec0};
}

// Passes a strain gradient of zero: this is the change of stress at fixed strain, and the strain's
// own part enters in commitSensitivity().
double Concrete01::getStressSensitivity(int gradIndex, bool) {
    return fromGradientStart(gradIndex, [&]() -> double {
        return stressSensitivity(0.0, sensitivityHistory[gradIndex]);
    });
}

int Concrete01::commitSensitivity(double strainGradient, int gradIndex, int numGradients) {
    return commitFromGradientStart(gradIndex, [&]() -> int {
        Sensitivities history = sensitivityHistory[gradIndex];
        // Order matters: the stress gradient needs the strain gradient of the last commit, and
        // unloadingSensitivity() needs both new ones.
        history.stress = stressSensitivity(strainGradient, history);
        history.strain = strainGradient;
        if (reachesNewMinimum())
            history.unloading = unloadingSensitivity(history);
        sensitivityHistory.store(gradIndex, numGradients, history);
        return 0;
    });
}

void Concrete01::Print(VLM_Stream& stream, int) {
    stream << "Concrete01, tag: " << getTag() << "\n";
    stream << "  fpc: " << parameters.fpc << "\n";
    stream << "  epsc0: " << parameters.epsc0 << "\n";
    stream << "  fpcu: " << parameters.fpcu << "\n";
    stream << "  epscu: " << parameters.epscu << "\n";
}

int Concrete01::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    if (const int result = transferRecord(io, {}, tagField(), p.fpc, p.epsc0, p.fpcu, p.epscu,
                                          c.minStrain, c.unloading.slope, c.unloading.endStrain,
                                          c.point(), sensitivityHistory.key(io));
        result < 0)
        return result;
    return sensitivityHistory.transfer(io, classType);
}

// epsc0 divides in eta and in the modulus, and the modulus, zero when fpc is, divides the stress;
// hence neither may be zero.
LimitTable<Concrete01::Parameters> Concrete01::parameterLimits() {
    static constexpr ParameterLimit<Parameters> limits[] = {
        {&Parameters::fpc, "fpc", "the compressive strength", Sign::NotZero},
        {&Parameters::epsc0, "epsc0", "the strain at that strength", Sign::NotZero},
    };
    return limits;
}

} // namespace velmora
