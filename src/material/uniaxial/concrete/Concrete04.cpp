/*
 * Picks one of five responses by where the trial strain lies between the extreme strains reached
 * so far: either envelope, the secant to the origin in tension, the unloading line in compression,
 * or zero stress in the gap between that line's end and the origin. Each envelope method also
 * stores the extreme strain and the line for unloading from it, which later steps read from the
 * committed state.
 */
#include "material/uniaxial/concrete/Concrete04.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"

#include <cmath>

namespace velmora {

Concrete04::Concrete04(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    if (parameters.fpc > 0 || parameters.epsc0 > 0 || parameters.epscu > 0)
        fatalError("error: negative values required for concrete stress-strain model\n");
    if (parameters.fct < 0) {
        report("warning: fct less than 0.0 so the tensile response part is being set to 0\n");
        // Cleared before the start state is set, because initialState derives the tension slope
        // from it.
        this->parameters.fct = 0;
    }
    revertToStart();
}

Concrete04::State Concrete04::initialState() const {
    State state = UniaxialLaw::initialState();
    state.unloading.slope = parameters.Ec0;
    state.tensionUnloadStress = parameters.fct;
    state.tensionUnloadSlope = parameters.fct > 0 ? parameters.Ec0 : 0;
    return state;
}

void Concrete04::determineState() {
    const double strain = trial.strain;
    if (parameters.fct == 0 && strain > 0)
        return respond(0, 0);
    if (restoreIfUnmoved())
        return;

    // A strain on the border of two ranges belongs to the one it is moving into.
    const bool increasing = strainIncrement() > 0;
    // The order of these tests matters. Rising to exactly 0 before any tension takes the tension
    // envelope, while falling to 0 goes on to the compression tests.
    const UnloadingLine& line = committed.unloading;
    if (increasing && strain >= committed.maxStrain)
        followTensionEnvelope();
    else if (increasing ? strain >= 0 : strain > 0)
        respond(committed.tensionUnloadSlope * strain, committed.tensionUnloadSlope);
    else if (strain <= committed.minStrain)
        followCompressionEnvelope();
    else if (increasing ? strain <= line.endStrain : strain < line.endStrain)
        respond(line.stressAt(strain), line.slope);
    else
        respond(0, 0);
}

void Concrete04::followCompressionEnvelope() {
    constexpr double sharpestExponent = 400;
    const Parameters& p = parameters;
    const double secant = p.fpc / p.epsc0;
    // A secant as steep as Ec0 would make this exponent infinite or negative. With fpc = -30,
    // epsc0 = -0.002 and Ec0 = 30000 the secant is 15000 and r is 2.
    const double r = secant >= p.Ec0 ? sharpestExponent : p.Ec0 / (p.Ec0 - secant);
    const double eta = trial.strain / p.epsc0;
    const double power = std::pow(eta, r);
    const double divisor = r - 1 + power;
    // A large exponent can overflow: eta = 10 with r = 400 gives infinity, and the tangent would
    // be NaN. Below, dividing by the divisor twice avoids squaring it, which could overflow while
    // `power` is still finite.
    if (trial.strain < p.epscu || std::isinf(power))
        respond(0, 0);
    else
        respond(p.fpc * eta * r / divisor,
                secant * r * (r - 1) * ((1 - power) / divisor) / divisor);
    trial.minStrain = trial.strain;
    // Past epscu the stress is zero, so the line stored here is flat and the crushed concrete
    // regains no stress on the way back.
    trial.unloading = unloadingLine(trial.strain, trial.stress, p.epsc0, p.epscu, p.Ec0);
}

void Concrete04::followTensionEnvelope() {
    const Parameters& p = parameters;
    const double strain = trial.strain;
    const double crackingStrain = p.fct / p.Ec0;
    if (strain <= crackingStrain) {
        respond(p.Ec0 * strain, p.Ec0);
    } else if (strain > p.etu || p.beta == 0) {
        respond(0, 0);
    } else {
        // Positive, since the strain is above the cracking strain and at most etu. With fct = 3
        // and beta = 0.1, halfway along the span the stress is 3 * 0.1^0.5, about 0.95.
        const double span = p.etu - crackingStrain;
        const double stress = p.fct * std::pow(p.beta, (strain - crackingStrain) / span);
        respond(stress, stress * std::log(p.beta) / span);
    }
    trial.maxStrain = strain;
    trial.tensionUnloadStress = trial.stress;
    // At zero strain the secant would be 0 / 0, so the earlier slope stays.
    if (strain > 0)
        trial.tensionUnloadSlope = trial.stress / strain;
}

void Concrete04::Print(VLM_Stream& stream, int) {
    stream << "Concrete04, tag: " << getTag() << "\n";
    stream << "  fpc: " << parameters.fpc << "\n";
    stream << "  epsc0: " << parameters.epsc0 << "\n";
    stream << "  fct: " << parameters.fct << "\n";
    stream << "  epscu: " << parameters.epscu << "\n";
    stream << "  Ec0:  " << parameters.Ec0 << "\n";
    stream << "  etu:  " << parameters.etu << "\n";
    stream << "  beta: " << parameters.beta << "\n";
}

int Concrete04::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // The order of this list is the layout of the record, and `Unused{}` takes a place in it.
    return transferRecord(io, {}, tagField(), p.fpc, p.epsc0, p.epscu, p.Ec0, p.fct, c.minStrain,
                          c.maxStrain, c.unloading.slope, c.unloading.endStrain, Unused{},
                          c.tensionUnloadStress, c.tensionUnloadSlope, c.point(), p.etu, p.beta);
}

LimitTable<Concrete04::Parameters> Concrete04::parameterLimits() {
    static constexpr ParameterLimit<Parameters> limits[] = {
        {&Parameters::Ec0, "Ec0", "the initial modulus", Sign::Positive},
    };
    return limits;
}

} // namespace velmora
