/*
 * Gives an elastic stress with one stiffness for each sign of strain, plus a viscous part.
 * evaluate fills stress and tangent from a state's own strain and rate, and serves new trials,
 * changed parameters and received records alike. The tangent and its sensitivity treat zero strain
 * apart, where the two stiffnesses meet.
 */
#include "material/uniaxial/elastic/ElasticMaterial.h"

#include "core/stream/VLM_Stream.h"

#include <algorithm>

namespace velmora {

namespace {
enum ParameterID { BothStiffnesses = 1, PositiveStiffness, NegativeStiffness, Damping };
} // namespace

ElasticMaterial::ElasticMaterial(int tag, const Parameters& parameters)
    : HistorylessLaw(tag, parameters) {
    revertToStart();
}

ElasticMaterial::ElasticMaterial(int tag, double E, double eta)
    : ElasticMaterial(tag, Parameters{E, E, eta}) {}

void ElasticMaterial::determineState() {
    evaluate(trial);
}

void ElasticMaterial::evaluate(State& state) const {
    state.tangent = state.strain >= 0 ? parameters.Epos : parameters.Eneg;
    state.stress = state.tangent * state.strain + parameters.eta * state.strainRate;
}

double ElasticMaterial::getTangent() const {
    // At the kink the larger stiffness is reported: with Epos = 0 and Eneg = 100, evaluate stores
    // 0 at zero strain but this returns 100.
    return trial.strain == 0 ? getInitialTangent() : trial.tangent;
}

double ElasticMaterial::getInitialTangent() const {
    return std::max(parameters.Epos, parameters.Eneg);
}

ParameterTable<ElasticMaterial::Parameters> ElasticMaterial::namedParameters() {
    // Two rows share one id to tie the word E to both stiffnesses; the second has no word of its
    // own.
    static constexpr NamedParameter<Parameters> table[] = {
        {BothStiffnesses, &Parameters::Epos, {"E"}},
        {BothStiffnesses, &Parameters::Eneg, {}},
        {PositiveStiffness, &Parameters::Epos, {"Epos"}},
        {NegativeStiffness, &Parameters::Eneg, {"Eneg"}},
        {Damping, &Parameters::eta, {"eta"}},
    };
    return table;
}

void ElasticMaterial::parametersChanged() {
    // Both states still hold stress and tangent from the old parameters.
    evaluate(trial);
    evaluate(committed);
}

double ElasticMaterial::stressSensitivityAtFixedStrain(int gradIndex) {
    // Strain and rate are held fixed, so only the coefficients are differentiated; at zero strain
    // the first term vanishes whichever stiffness is picked.
    return getTangentSensitivity(gradIndex) * trial.strain + derivatives().eta * trial.strainRate;
}

double ElasticMaterial::getTangentSensitivity(int gradIndex) {
    if (trial.strain == 0)
        return getInitialTangentSensitivity(gradIndex);
    return trial.strain > 0 ? derivatives().Epos : derivatives().Eneg;
}

double ElasticMaterial::getInitialTangentSensitivity(int) {
    const Parameters d = derivatives();
    return std::max(d.Epos, d.Eneg);
}

void ElasticMaterial::Print(VLM_Stream& stream, int) {
    stream << "Elastic tag: " << getTag() << "\n";
    stream << "  Epos: " << parameters.Epos << " Eneg: " << parameters.Eneg
           << " eta: " << parameters.eta << "\n";
}

int ElasticMaterial::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    const int result =
        transferRecord(io, {}, tagField(), p.Epos, p.Eneg, p.eta, c.strain, c.strainRate);
    // The record leaves out stress and tangent, so they are rebuilt from the received strain and
    // rate.
    if (result == 0 && io.receiving())
        parametersChanged();
    return result;
}

} // namespace velmora
