/*
 * Finds the stress and tangent of concrete for a trial strain from the committed state and two
 * history values, the most compressive strain and the largest tension excursion. A strain beyond
 * the first follows the compression envelope; for the rest, the end of the reloading line
 * separates cycling in compression from loading in tension. The history moves only on an envelope,
 * and only in the trial state.
 */
#include "material/uniaxial/concrete/Concrete02.h"

#include "core/stream/VLM_Stream.h"

namespace velmora {

namespace {
constexpr double residualTangent = 1e-10;
} // namespace

Concrete02::Concrete02(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    // The modulus 2 fpc / epsc0 is positive only when both have one sign: 30 and -0.002 would give
    // -30000.
    this->parameters.makeNegative();
    revertToStart();
}

void Concrete02::determineState() {
    if (restoreIfUnmoved())
        return;
    Concrete02Rule(parameters, committed, trial).run();
}

void Concrete02Rule::run() {
    if (trial.strain < committed.minStrain) {
        const UniaxialState point = compressionEnvelope(trial.strain);
        trial.minStrain = trial.strain;
        return respond(point.stress, point.tangent);
    }
    const UnloadingLine line = reloadingLine();
    if (trial.strain <= line.endStrain)
        cycleInCompression(line);
    else
        loadInTension(trial.strain - line.endStrain);
}

UniaxialState Concrete02Rule::compressionEnvelope(double strain) const {
    const Concrete02Parameters& p = parameters;
    if (strain >= p.epsc0)
        return {strain, p.parabolaStress(strain), p.parabolaTangent(strain)};
    if (strain > p.epscu)
        return {strain, p.descendingStress(strain), p.descendingSlope()};
    return {strain, p.fpcu, residualTangent};
}

UniaxialState Concrete02Rule::tensionEnvelope(double strain) const {
    const Concrete02Parameters& p = parameters;
    const double Ec0 = p.initialModulus();
    const double crackingStrain = p.ft / Ec0;
    if (strain <= crackingStrain)
        return {strain, Ec0 * strain, Ec0};
    // With ft = 3, Ec0 = 30000 and Ets = 3000 the stress peaks at 0.0001 and reaches zero at
    // 0.0011.
    if (strain <= p.ft * (1 / Ec0 + 1 / p.Ets))
        return {strain, p.ft - p.Ets * (strain - crackingStrain), -p.Ets};
    return {strain, 0, residualTangent};
}

/// The line from the most compressive point reached towards the focal point.
UnloadingLine Concrete02Rule::reloadingLine() const {
    const Concrete02Parameters& p = parameters;
    const double Ec0 = p.initialModulus();
    const double minStrain = committed.minStrain;
    if (minStrain == 0)
        return {Ec0, 0};
    // The elastic line through the origin meets the line of slope rat Ec0 through (epscu, fpcu)
    // here. With Ec0 = 30000, rat = 0.1, fpcu = -6 and epscu = -0.01 that is at 0.000889; a
    // minStrain of -0.01 then gives a slope of 3000 and zero stress at -0.008.
    const double focalStrain = (p.fpcu - p.rat * Ec0 * p.epscu) / ((1 - p.rat) * Ec0);
    const double minStress = compressionEnvelope(minStrain).stress;
    const double slope = (minStress - Ec0 * focalStrain) / (minStrain - focalStrain);
    // On a plateau with fpcu and rat both zero the slope is zero too, and the division would be 0
    // / 0.
    return {slope, minStress == 0 ? minStrain : minStrain - minStress / slope};
}

/// Elastic between the reloading line and the line of half its slope.
void Concrete02Rule::cycleInCompression(const UnloadingLine& line) {
    const double Ec0 = parameters.initialModulus();
    const double bound = line.stressAt(trial.strain);
    // This elastic stress is then held between the two lines: for a bound of -10, -12 becomes -10
    // and -3 becomes -5.
    respond(committed.stress + Ec0 * (trial.strain - committed.strain), Ec0);
    if (trial.stress <= bound)
        respond(bound, line.slope);
    if (trial.stress >= 0.5 * bound)
        respond(0.5 * bound, 0.5 * line.slope);
}

/// `strain` is measured from the zero-stress point, and positive.
void Concrete02Rule::loadInTension(double strain) {
    const double excursion = committed.tensionExcursion;
    // `strain` is positive, so the excursion is too and the secant does not divide by zero.
    if (strain <= excursion) {
        const double secant = tensionEnvelope(excursion).stress / excursion;
        return respond(secant * strain, secant);
    }
    const UniaxialState point = tensionEnvelope(strain);
    trial.tensionExcursion = strain;
    respond(point.stress, point.tangent);
}

int Concrete02::getVariable(std::string_view name, Information& info) {
    return name == "ec" ? info.setDouble(parameters.epsc0) : -1;
}

void Concrete02::Print(VLM_Stream& stream, int) {
    stream << "Concrete02:(strain, stress, tangent) " << trial.strain << " " << trial.stress << " "
           << trial.tangent << "\n";
}

int Concrete02::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    return transferRecord(io, {"sendSelf", "recvSelf"}, p.fpc, p.epsc0, p.fpcu, p.epscu, p.rat,
                          p.ft, p.Ets, c.minStrain, c.tensionExcursion, c.point(), tagField());
}

LimitTable<Concrete02::Parameters> Concrete02::parameterLimits() {
    // epsc0 divides in the modulus, and a zero fpc would make the modulus zero, by which the
    // cracking and focal strains divide.
    static constexpr ParameterLimit<Parameters> limits[] = {
        {&Parameters::fpc, "fpc", "the compressive strength", Sign::NotZero},
        {&Parameters::epsc0, "epsc0", "the strain at that strength", Sign::NotZero},
    };
    return limits;
}

} // namespace velmora
