#include "material/uniaxial/plastic/EPPGapMaterial.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"

#include <cmath>

namespace velmora {

namespace {

EPPGapParameters corrected(EPPGapParameters p) {
    constexpr const char* where = "EPPGapMaterial::EPPGapMaterial -- ";
    if (p.E == 0) {
        report(where, "E is zero, continuing with E = fy/0.002\n");
        if (p.fy == 0)
            fatalError(where, "E and fy are zero\n");
        p.E = std::abs(p.fy) / 0.002;
    }
    if (p.gap * p.fy < 0)
        report(where, "Alternate signs on fy and E encountered, continuing anyway\n");
    if (std::abs(p.eta) >= 1) {
        report(where, "value of eta must be -1 <= eta <= 1, setting eta to 0\n");
        p.eta = 0;
    }
    return p;
}

} // namespace

EPPGapMaterial::EPPGapMaterial(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, corrected(parameters)) {
    revertToStart();
}

EPPGapMaterial::State EPPGapMaterial::initialState() const {
    State state = UniaxialLaw::initialState();
    state.closingStrain = parameters.gap;
    state.yieldStrain = parameters.fy / parameters.E + parameters.gap;
    return state;
}

double EPPGapMaterial::getInitialTangent() const {
    const bool isOpen = direction() * parameters.gap > 0;
    return isOpen ? 0 : parameters.E;
}

void EPPGapMaterial::determineState() {
    const auto& [E, fy, gap, eta, damage] = parameters;
    const double strain = trial.strain;
    if (direction() * (strain - committed.yieldStrain) > 0) {
        respond(fy + eta * E * (strain - gap - fy / E), eta * E);
        trial.yieldStrain = strain;
        trial.closingStrain = strain - trial.stress / E;
    } else if (direction() * (strain - committed.closingStrain) >= 0) {
        respond(E * (strain - committed.closingStrain), E);
    } else {
        respond(0, 0);
        if (!damage)
            narrowGap();
    }
}

/// The gap follows the strain back, but not past its initial size. Yielding then starts where
/// the elastic line meets the hardening line.
void EPPGapMaterial::narrowGap() {
    const Parameters& p = parameters;
    trial.closingStrain = direction() * (trial.strain - p.gap) > 0 ? trial.strain : p.gap;
    trial.yieldStrain = (trial.closingStrain - p.eta * p.gap) / (1 - p.eta) + p.fy / p.E;
}

void EPPGapMaterial::Print(VLM_Stream& stream, int) {
    stream << "EPPGap tag: " << getTag() << "\n";
    stream << "  E: " << parameters.E << ", kinematic hardening ratio: " << parameters.eta << "\n";
    stream << "  fy: " << parameters.fy << "\n";
    stream << "  initial gap: " << parameters.gap << "\n";
    if (parameters.damage)
        stream << "  damage accumulation specified\n";
}

int EPPGapMaterial::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    const int result = transferRecord(io, {.receive = "recv data"}, tagField(), c.strain, p.E, p.fy,
                                      p.gap, p.eta, c.yieldStrain, c.closingStrain, p.damage);
    if (result == 0 && io.receiving()) {
        takeReceivedState();
        receipt.received();
    }
    return result;
}

/// The record holds the strain and the strains that bound the elastic line, from which the
/// committed stress and tangent follow by the branch that committed them: a strain at the yield
/// strain has just yielded, and one at a closing strain that the gap followed back is in the gap.
/// Found again by `determineState`, the first would be on the elastic line and the second at its
/// closing point, by another tangent and, yielded, by the round-off of the elastic line.
void EPPGapMaterial::takeReceivedState() {
    const auto& [E, fy, gap, eta, damage] = parameters;
    const double strain = committed.strain;
    if (strain == committed.yieldStrain)
        respond(fy + eta * E * (strain - gap - fy / E), eta * E);
    else if (!damage && strain == committed.closingStrain && strain != gap)
        respond(0, 0);
    else if (direction() * (strain - committed.closingStrain) >= 0)
        respond(E * (strain - committed.closingStrain), E);
    else
        respond(0, 0);
    commitState();
}

} // namespace velmora
