/*
 * Turns a strain into the stress and tangent of a sagging cable. The law is explicit only from
 * stress to strain, so stressAt searches strainAt for the stress and stateAt adds the tangent. The
 * start state and each trial come from stateAt and depend on the strain alone.
 */
#include "material/uniaxial/elastic/CableMaterial.h"

#include "core/stream/VLM_Stream.h"

#include <algorithm>
#include <cmath>

namespace velmora {

CableMaterial::CableMaterial(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    revertToStart();
}

CableMaterial::State CableMaterial::initialState() const {
    return stateAt(0.0);
}

void CableMaterial::determineState() {
    trial = stateAt(trial.strain);
}

CableMaterial::State CableMaterial::stateAt(double strain) const {
    const double s = stressAt(strain);
    if (s == 0)
        return {strain, 0, 0};
    // The derivative of strainAt by stress, so the two must change together; without sag it is 1 /
    // E.
    const double q = sagFactor();
    const double flexibility =
        2 * q / (s * s * s) + (1 - q / (s * s) * (1 - 2 * parameters.Ps / s)) / parameters.E;
    return {strain, s, flexibility == 0 ? smallTangent : 1 / flexibility};
}

/// Inverts `strainAt` by bisection; a search that only closes in on zero means a slack cable.
double CableMaterial::stressAt(double strain) const {
    constexpr int maxBisections = 100;
    constexpr double tolerance = 1e-8;
    double low = 0;
    // An upper bound for positive E: the sag here is no larger than at Ps, so strainAt gives at
    // least the strain sought.
    double high = parameters.Ps + std::max(strain, 0.0) * parameters.E;
    if (!(high > 0))
        return 0;
    for (int i = 0; i < maxBisections; ++i) {
        const double stress = (high + low) / 2;
        (strain >= strainAt(stress) ? low : high) = stress;
        // The tolerance is relative to high, so it is not met while low stays 0, and the loop runs
        // out to the slack result. With Ps = 100, E = 1000 and no weight, a strain of -0.2 does
        // this, as strainAt stays above -0.1.
        if (high - low <= tolerance * high)
            return stress;
    }
    return 0;
}

double CableMaterial::strainAt(double stress) const {
    const double Ps = parameters.Ps;
    const double q = sagFactor();
    const double sag = q / (stress * stress);
    const double initialSag = q == 0 ? 0 : q / (Ps * Ps);
    return (stress - Ps) * (1 + sag) / parameters.E + initialSag - sag;
}

/// w²L²/24: over the squared stress, the strain that the sag takes up.
double CableMaterial::sagFactor() const {
    const double weight = parameters.w * parameters.L;
    // The 0 without prestress also keeps strainAt from dividing by a zero Ps.
    return parameters.Ps > 0 ? weight * weight / 24 : 0;
}

void CableMaterial::Print(VLM_Stream& stream, int) {
    stream << "CableMaterial tag: " << getTag() << "\n";
    stream << "  E: " << parameters.E << " Prestress: " << parameters.Ps << "\n";
}

int CableMaterial::transfer(Transfer& io) {
    Parameters& p = parameters;
    const int result = transferRecord(io, {}, tagField(), p.Ps, p.E, p.w, p.L);
    if (result == 0 && io.receiving())
        revertToStart();
    return result;
}

} // namespace velmora
