/*
 * Computes a linear spring and dashpot stress from the strain relative to the first one seen after
 * a start. getStress and getTangent read the current parameters and the shared zeroE flag on each
 * call, so a change shows without a new trial strain. revertToStart forgets the reference, and the
 * next trial takes a new one.
 */
#include "material/uniaxial/elastic/Elastic2Material.h"

#include "core/stream/VLM_Stream.h"

namespace velmora {

namespace {
enum ParameterID { Stiffness = 1, Damping, StiffnessSwitch };
} // namespace

Elastic2Material::Elastic2Material(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, parameters) {
    revertToStart();
}

void Elastic2Material::determineState() {
    if (referenceStrain == notTaken)
        referenceStrain = trial.strain;
    // trial.strain is relative from here on: a first strain of 0.01 becomes 0, and a later 0.013
    // becomes 0.003.
    trial.strain -= referenceStrain;
    respond(getStress(), getTangent());
}

double Elastic2Material::getStress() const {
    return getTangent() * trial.strain + parameters.eta * trial.strainRate;
}

int Elastic2Material::revertToStart() {
    referenceStrain = notTaken;
    return UniaxialLaw::revertToStart();
}

ParameterTable<Elastic2Material::Parameters> Elastic2Material::namedParameters() {
    static constexpr NamedParameter<Parameters> table[] = {
        {Stiffness, &Parameters::E, {"E"}},
        {Damping, &Parameters::eta, {"eta"}},
    };
    return table;
}

int Elastic2Material::setParameter(Words words, Parameter& parameter) {
    if (wordAt(words, 0) == "zeroE")
        return bindParameter(parameter, StiffnessSwitch, zeroE ? 1 : 0);
    return UniaxialLaw::setParameter(words, parameter);
}

int Elastic2Material::updateParameter(int parameterID, Information& info) {
    if (parameterID != StiffnessSwitch)
        return UniaxialLaw::updateParameter(parameterID, info);
    // A nonzero value turns the stiffness off, and for every instance, as the flag is static.
    zeroE = info.doubleValue != 0;
    return 0;
}

void Elastic2Material::Print(VLM_Stream& stream, int) {
    stream << "Elastic tag: " << getTag() << "\n";
    stream << "  E: " << parameters.E << " eta: " << parameters.eta << "\n";
}

int Elastic2Material::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // As zeroE is static, receiving one record sets it for all instances.
    return transferRecord(io, {.name = "Elastic2Material"}, tagField(), p.E, p.eta, zeroE,
                          referenceStrain, c.strain, c.strainRate);
}

} // namespace velmora
