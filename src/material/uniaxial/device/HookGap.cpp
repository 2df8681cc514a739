/*
 * Gives the force of a spring that acts only outside a gap, from the current strain alone, with no
 * memory of the path. Since a parameter change can alter the force at an unchanged strain, an
 * update evaluates both the trial and the committed state again.
 */
#include "material/uniaxial/device/HookGap.h"

#include "core/stream/VLM_Stream.h"

namespace velmora {

namespace {

enum ParameterId { stiffness = 1, gapWidth = 2 };

} // namespace

HookGap::HookGap(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    revertToStart();
}

void HookGap::determineState() {
    evaluate(trial);
}

void HookGap::evaluate(State& state) const {
    const auto& [E, gapN, gapP] = parameters;
    const double strain = state.strain;
    // With E 100, gapN -0.01 and gapP 0.02, a strain of 0.03 gives 1 and a strain of -0.03 gives
    // -2. Exactly at an end of the gap the force is still zero but the tangent is already E.
    state.stress = strain > gapP ? E * (strain - gapP) : strain < gapN ? E * (strain - gapN) : 0;
    state.tangent = gapN < strain && strain < gapP ? 0 : E;
}

int HookGap::setParameter(Words words, Parameter& parameter) {
    if (words.empty())
        return -1;
    if (words[0] == "E")
        return bindParameter(parameter, stiffness, parameters.E);
    if (words[0] != "eta")
        return -1;
    // The width takes both sides of the gap to it; a gap of two widths has none.
    if (parameters.gapN != -parameters.gapP)
        return bindParameter(parameter, gapWidth);
    return bindParameter(parameter, gapWidth, parameters.gapP);
}

int HookGap::updateParameter(int parameterID, Information& info) {
    switch (parameterID) {
    case stiffness: parameters.E = info.doubleValue; break;
    case gapWidth:
        // One value sets both ends, so an uneven gap becomes symmetric about zero.
        parameters.gapP = info.doubleValue;
        parameters.gapN = -info.doubleValue;
        break;
    default: return -1;
    }
    evaluate(trial);
    evaluate(committed);
    return 0;
}

void HookGap::Print(VLM_Stream& stream, int) {
    stream << "HookGap tag: " << getTag() << "\n";
    stream << "  E: " << parameters.E << " gapN: " << parameters.gapN
           << " gapP: " << parameters.gapP << "\n";
}

int HookGap::transfer(Transfer& io) {
    const int result =
        transferRecord(io, {}, tagField(), parameters.E, parameters.gapN, parameters.gapP);
    if (result == 0 && io.receiving())
        revertToStart();
    return result;
}

} // namespace velmora
