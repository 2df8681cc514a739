/*
 * Hands a scheme's Rayleigh factors to the model as one set: a single nonzero factor is enough to
 * send all four, the zeros among them included.
 */
#include "analysis/integrator/stepping/SchemeDamping.h"

#include "analysis/model/AnalysisModel.h"
#include "core/stream/VLM_Stream.h"

namespace velmora {

void SchemeDamping::applyTo(AnalysisModel& model) const {
    if (alphaM != 0.0 || betaK != 0.0 || betaKi != 0.0 || betaKc != 0.0)
        model.setRayleighDampingFactors(alphaM, betaK, betaKi, betaKc);
}

void SchemeDamping::print(VLM_Stream& stream) const {
    stream << "  Rayleigh Damping - alphaM: " << alphaM << "  betaK: " << betaK
           << "  betaKi: " << betaKi;
}

} // namespace velmora
