/*
 * Updates a spring and dashpot in series step by step: each trial decays the committed stress over
 * the current time step and adds the strain increment's share, with parameters corrected before
 * the base class stores them.
 */
#include "material/uniaxial/device/Maxwell.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"
#include "domain/CurrentState.h"

#include <cmath>

namespace velmora {

namespace {

MaxwellParameters corrected(MaxwellParameters p) {
    if (p.Alpha < 0) {
        report("Maxwell::Maxwell -- Alpha < 0.0, setting to 1.0\n");
        p.Alpha = 1;
    }
    if (p.C == 0)
        fatalError("Maxwell::Maxwell -- C must not be 0\n");
    return p;
}

} // namespace

Maxwell::Maxwell(int tag, const Parameters& parameters) : UniaxialLaw(tag, corrected(parameters)) {
    revertToStart();
}

void Maxwell::determineState() {
    const auto& [K, C, Alpha, Length, returnD] = parameters;
    const double relaxation = std::exp(-currentTimeStep * K * std::pow(Length, Alpha) / C);
    // A zero time step gives relaxation 1 and a purely elastic step. With relaxation 0.5, K = 100,
    // a committed stress of 10 and an increment of 0.01, the stress is 5 + 0.75 = 5.75.
    respond(relaxation * committed.stress + (1 + relaxation) * K / 2 * strainIncrement(), K);
}

double Maxwell::getDampTangent() const {
    // The secant has no value at zero strain, so that case gives 0.
    if (!parameters.returnD || trial.strain == 0)
        return 0;
    return trial.stress / trial.strain;
}

void Maxwell::Print(VLM_Stream& stream, int) {
    stream << "Maxwell tag: " << getTag() << "\n";
    stream << "  K: " << parameters.K << "\n";
    stream << "  C: " << parameters.C << "\n";
    stream << "  Alpha: " << parameters.Alpha << "\n";
    stream << "  Length: " << parameters.Length << "\n";
}

int Maxwell::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    return transferRecord(io, {}, tagField(), p.K, p.C, p.Alpha, p.Length, c.strain, c.stress,
                          c.tangent, p.returnD);
}

} // namespace velmora
