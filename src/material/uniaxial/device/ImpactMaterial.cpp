/*
 * Gives the force of a contact spring that acts once a compressive gap has closed. A step in
 * contact is first tried as elastic and then held to one of two lines of slope K2, chosen by the
 * direction of the step. The only history it reads is the committed strain and stress.
 */
#include "material/uniaxial/device/ImpactMaterial.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"

namespace velmora {

namespace {

const ImpactMaterialParameters& checked(const ImpactMaterialParameters& p) {
    constexpr const char* where = "ImpactMaterial::ImpactMaterial -- ";
    // The negated comparisons refuse NaN as well as zero and positive values.
    if (!(p.gap < 0))
        fatalError(where, "Initial gap size must be negative for compression-only material\n");
    if (!(p.Delta_y < 0))
        fatalError(where, "Yield displacement must be negative for compression-only material\n");
    return p;
}

} // namespace

ImpactMaterial::ImpactMaterial(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, checked(parameters)) {
    revertToStart();
}

void ImpactMaterial::determineState() {
    const auto& [K1, K2, Delta_y, gap] = parameters;
    const double strain = trial.strain;
    if (strain >= gap) {
        respond(0, 0);
        return;
    }
    // In contact stresses are negative: "above" a line is less compressive. A step that closes
    // the gap presses by what it passes the gap, not by the part spent crossing it.
    const double increment = strainIncrement();
    const bool closes = committed.strain >= gap;
    respond(closes ? K1 * (strain - gap) : committed.stress + K1 * increment, K1);
    if (increment > 0) {
        const double unloadingBound = K2 * (strain - gap);
        if (trial.stress > unloadingBound)
            respond(unloadingBound, K2);
    } else {
        // With K1 100, K2 10, Delta_y -0.01 and gap -0.02, a first step to -0.05 tries -3 and is
        // held to -1.2. Unloading from there to -0.035 tries 0.3 and is held to -0.15 by the bound
        // above.
        const double postYield = K2 * (strain - gap - Delta_y) + K1 * Delta_y;
        if (postYield > trial.stress)
            respond(postYield, K2);
    }
}

void ImpactMaterial::Print(VLM_Stream& stream, int) {
    stream << "Impact tag: " << getTag() << "\n";
    stream << "  K1: " << parameters.K1 << "\n";
    stream << "  K2: " << parameters.K2 << "\n";
    stream << "  Delta_y: " << parameters.Delta_y << "\n";
    stream << "  initial gap: " << parameters.gap << "\n";
}

int ImpactMaterial::transfer(Transfer& io) {
    Parameters& p = parameters;
    return transferRecord(io, {.receive = "recv data"}, tagField(), p.K1, p.K2, p.Delta_y, p.gap,
                          committed.stress, committed.strain, committed.tangent);
}

} // namespace velmora
