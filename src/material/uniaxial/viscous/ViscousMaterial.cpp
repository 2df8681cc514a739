/*
 * Gives a stress that depends on the strain rate alone, as a power law with the sign of the rate.
 * The same evaluate serves a new trial and the refresh of both states after a parameter change or
 * a received record.
 */
#include "material/uniaxial/viscous/ViscousMaterial.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

ViscousParameters corrected(ViscousParameters p) {
    if (p.alpha < 0) {
        report("ViscousMaterial::ViscousMaterial -- Alpha < 0.0, setting to 1.0\n");
        p.alpha = 1;
    }
    // The floor must be positive: with alpha below 1, getDampTangent raises it to a negative
    // power, which is infinite at zero.
    p.minVel = std::abs(p.minVel);
    if (p.minVel == 0) {
        report("ViscousMaterial::ViscousMaterial -- minVel == 0.0, setting to 1.0e-21\n");
        p.minVel = 1e-21;
    }
    return p;
}

} // namespace

ViscousMaterial::ViscousMaterial(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, corrected(parameters)) {
    revertToStart();
}

void ViscousMaterial::determineState() {
    evaluate(trial);
}

void ViscousMaterial::evaluate(State& state) const {
    // The power is taken of the magnitude, since a negative rate with a fractional alpha would
    // give NaN.
    const double magnitude = parameters.C * std::pow(std::abs(state.strainRate), parameters.alpha);
    state.stress = state.strainRate < 0 ? -magnitude : magnitude;
}

double ViscousMaterial::getDampTangent() const {
    const auto& [C, alpha, minVel] = parameters;
    // With C = 10, alpha = 0.5 and minVel = 0.0001, a rate of zero gives 5 * 100 = 500.
    return alpha * C * std::pow(std::max(minVel, std::abs(trial.strainRate)), alpha - 1);
}

ParameterTable<ViscousMaterial::Parameters> ViscousMaterial::namedParameters() {
    static constexpr NamedParameter<Parameters> table[] = {
        {1, &Parameters::C, {"C"}},
        {2, &Parameters::alpha, {"Alpha"}},
        {3, &Parameters::minVel, {"minVel"}},
    };
    return table;
}

// Both states are evaluated again so that neither keeps a stress from the old constants.
void ViscousMaterial::parametersChanged() {
    evaluate(trial);
    evaluate(committed);
}

void ViscousMaterial::Print(VLM_Stream& stream, int) {
    stream << "Viscous tag: " << getTag() << "\n";
    stream << "  C: " << parameters.C << "\n";
    stream << "  Alpha: " << parameters.alpha << "\n";
    stream << "  minVel: " << parameters.minVel << "\n";
}

int ViscousMaterial::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    const int result =
        transferRecord(io, {}, tagField(), p.C, p.alpha, c.strainRate, p.minVel, c.strain);
    // The record holds no stress, so the receiver works it out from the rate and constants.
    if (result == 0 && io.receiving())
        parametersChanged();
    return result;
}

} // namespace velmora
