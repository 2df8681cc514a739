/*
 * Turns a trial strain into stress, tangent and rule for cyclic concrete. Before any loading has
 * been committed, or with `mon` set, determineState reads the result straight off the two
 * envelopes; otherwise it hands the step to ConcreteCMRules, which starts from the committed state
 * and writes the trial one. The envelopes work in normalised strain and are built from the
 * parameters, so they have to be set again when the parameters change, as the constructor and
 * transfer do.
 */
#include "material/uniaxial/concrete/cyclic/ConcreteCM.h"

#include "core/stream/VLM_Stream.h"
#include "material/MaterialResponse.h"
#include "material/uniaxial/concrete/cyclic/ConcreteCMRules.h"

namespace velmora {

ConcreteCM::ConcreteCM(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    setEnvelopes();
    revertToStart();
}

void ConcreteCM::setEnvelopes() {
    const Parameters& p = parameters;
    // The third value is the initial slope over the secant slope to the peak: fpcc = -30, epcc =
    // -0.002 and Ec = 30000 give 60 / 30 = 2. fpcc and ft are divisors here, so neither may be
    // zero.
    compression = {p.fpcc, p.Ec, std::abs(p.epcc * p.Ec / p.fpcc), p.rc, p.xcrn};
    compression.end = std::abs(compression.end);
    tension = {p.ft, p.Ec, p.et * p.Ec / p.ft, p.rt, p.xcrp};
    tension.end = std::abs(tension.end);
}

TsaiEnvelope::Point ConcreteCM::compressionPoint(double strain) const {
    // A strain of -0.001 with a peak strain of -0.002 gives 0.5. The absolute value would map a
    // positive strain onto this envelope too, so the caller has to pick the side.
    return compression.at(std::abs(strain / parameters.epcc));
}

TsaiEnvelope::Point ConcreteCM::tensionPoint(double strain, double shift) const {
    return tension.at(std::abs((strain - shift) / parameters.et));
}

void ConcreteCM::determineState() {
    if (parameters.mon || committed.loadDir == 0)
        followEnvelopes();
    else
        ConcreteCMRules(*this).run();
}

/// The first step, and every step of the monotonic law: a nonlinear elastic law on the envelopes.
void ConcreteCM::followEnvelopes() {
    const double strain = trial.strain;
    const double shift = committed.epsShift;
    // No unloading point or shift outlives a step taken here; the shift used below comes from the
    // committed state, which this leaves alone.
    std::apply([](auto&... value) { ((value = 0), ...); }, trial.history());
    if (strain < 0) {
        const TsaiEnvelope::Point point = compressionPoint(strain);
        respond(point.stress, point.tangent);
        trial.rule = point.beyond ? spalled : compressionEnvelope;
        trial.loadDir = -1;
    } else if (strain > 0) {
        const TsaiEnvelope::Point point = tensionPoint(strain, shift);
        respond(point.stress, point.tangent);
        trial.rule = point.beyond ? cracked : tensionEnvelope;
        trial.loadDir = 1;
    } else {
        respond(0, parameters.Ec);
        trial.rule = virgin;
        trial.loadDir = 0;
    }
}

std::unique_ptr<UniaxialMaterial> ConcreteCM::getCopy() const {
    auto copy = std::make_unique<ConcreteCM>(*this);
    // The copy starts at the last committed state, without the trial step in progress.
    copy->trial = committed;
    return copy;
}

std::unique_ptr<Response> ConcreteCM::setResponse(Words words, VLM_Stream& output) {
    const std::string_view word = wordAt(words, 0);
    if (word == "getCommittedConcreteStrain")
        return std::make_unique<MaterialResponse>(*this, committedStrainResponse, 0.0);
    if (word == "getCommittedConcreteStress")
        return std::make_unique<MaterialResponse>(*this, committedStressResponse, 0.0);
    if (word == "getCommittedCyclicCrackingConcreteStrain")
        return std::make_unique<MaterialResponse>(*this, crackingStrainResponse, 0.0);
    // The length must match the eleven values that getResponse lists for this ID.
    if (word == "getInputParameters")
        return std::make_unique<MaterialResponse>(*this, inputParametersResponse, Vector(11));
    return UniaxialMaterial::setResponse(words, output);
}

int ConcreteCM::getResponse(int responseID, Information& info) {
    const Parameters& p = parameters;
    switch (responseID) {
    case committedStrainResponse: return info.setDouble(committed.strain);
    case committedStressResponse: return info.setDouble(committed.stress);
    case crackingStrainResponse: return info.setDouble(committed.epsUnT);
    case inputParametersResponse: {
        // The last value is the gap flag, not the monotonic one.
        return info.setVector({double(getTag()), p.fpcc, p.epcc, p.Ec, p.rc, p.xcrn, p.ft, p.et,
                               p.rt, p.xcrp, double(p.gap)});
    }
    default: return UniaxialMaterial::getResponse(responseID, info);
    }
}

void ConcreteCM::Print(VLM_Stream& stream, int) {
    stream << "ConcreteCM:(strain, stress, tangent) " << committed.strain << " " << committed.stress
           << " " << committed.tangent << "\n";
}

int ConcreteCM::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    const int result = transferRecord(io, {.name = "ConcreteCM"}, tagField(), p.fpcc, p.epcc, p.Ec,
                                      p.rc, p.xcrn, p.ft, p.et, p.rt, p.xcrp, p.mon, p.gap,
                                      c.history(), c.loadDir, c.rule, c.point());
    // The envelopes are not in the record, so a receiver rebuilds them from the parameters just
    // read.
    if (io.receiving()) {
        if (result < 0)
            setTag(0);
        else
            setEnvelopes();
    }
    return result;
}

} // namespace velmora
