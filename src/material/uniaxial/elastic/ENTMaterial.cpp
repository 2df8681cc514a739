/*
 * Computes stress from strain alone, with evaluate serving both new strains and changed
 * parameters, so that trial and committed states follow the same law.
 */
#include "material/uniaxial/elastic/ENTMaterial.h"

#include "core/stream/VLM_Stream.h"

#include <algorithm>
#include <cmath>

namespace velmora {

ENTMaterial::ENTMaterial(int tag, const Parameters& parameters) : HistorylessLaw(tag, parameters) {
    revertToStart();
}

void ENTMaterial::determineState() {
    evaluate(trial);
}

void ENTMaterial::evaluate(State& state) const {
    const auto& [E, tensionScale, tensionRate] = parameters;
    // Zero strain counts as compression, so an unstrained material has tangent E.
    if (state.strain <= 0) {
        state.stress = E * state.strain;
        state.tangent = E;
        return;
    }
    // With tensionScale 0, stress and tangent both come out as 0.
    const double shape = tensionScale == 0 ? 0 : std::tanh(tensionRate * state.strain);
    state.stress = tensionScale * E * shape;
    state.tangent = tensionScale * E * (1 - shape * shape);
}

ParameterTable<ENTMaterial::Parameters> ENTMaterial::namedParameters() {
    static constexpr NamedParameter<Parameters> table[] = {
        {1, &Parameters::E, {"E"}},
    };
    return table;
}

void ENTMaterial::parametersChanged() {
    // The stored stresses belong to the old parameters, so both states are recomputed, each at its
    // own strain.
    evaluate(trial);
    evaluate(committed);
}

double ENTMaterial::stressSensitivityAtFixedStrain(int /*gradIndex*/) {
    return derivatives().E * std::min(trial.strain, 0.0);
}

void ENTMaterial::Print(VLM_Stream& stream, int) {
    stream << "ENTMaterial, tag: " << getTag() << "\n";
    stream << "  E: " << parameters.E << "\n";
}

int ENTMaterial::transfer(Transfer& io) {
    const int result = transferRecord(io, {}, tagField(), parameters.E);
    // The record holds no strain, so a receiver begins again from the start state.
    if (result == 0 && io.receiving())
        revertToStart();
    return result;
}

} // namespace velmora
