/*
 * Takes a step with a single linear solve: form the tangent if needed, form the unbalance, solve,
 * update, and let conclude() judge the state reached. The state in factorOnce decides whether a
 * tangent is formed: EveryStep never changes, while NextStep and Done alternate as a tangent is
 * kept or lost. domainChanged() and tangentLost() send Done back to NextStep between steps.
 */
#include "analysis/algorithm/Linear.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/model/AnalysisModel.h"
#include "core/channel/Transfer.h"
#include "domain/Domain.h"

#include <utility>

namespace velmora {

Linear::Linear(TangentOption tangent, bool factorOnce)
    : EquiSolnAlgo(classTag,
                   {.name = "Linear", .solveFailure = "the LinearSOE failed in solve()\n"}),
      tangent(tangent), factorOnce(factorOnce ? Forming::NextStep : Forming::EveryStep) {}

int Linear::solveCurrentStep() {
    if (!theSOE)
        return fail(notLinked,
                    "WARNING Linear::solveCurrentStep() -setLinks() has not been called.\n");
    // A kept tangent serves only while the integrator would form the same one of the same model.
    const Source source{theIntegrator->getTangentFactors(), theModel->getMatricesStamp()};
    // A step size that changes from 0.1 to 0.05, say, and with it the integrator's factors, makes
    // the sources differ, and the tangent is formed anew.
    if (factorOnce == Forming::Done && source != formedFrom)
        factorOnce = Forming::NextStep;
    if (factorOnce != Forming::Done) {
        // The exchange empties the note, so that each restored state is reported once.
        if (const auto restoredTime = std::exchange(formsAtRestoredState, std::nullopt))
            report("WARNING Linear::solveCurrentStep() - -factorOnce factors the tangent again at ",
                   "the restored state at time ", *restoredTime,
                   ", not the one that the analysis that was saved kept\n");
        if (!formTangent(tangent))
            return failure;
        formedFrom = source;
    }
    // Asked also of a kept tangent. Returning here leaves NextStep in place, so the next call
    // forms the tangent again.
    if (theIntegrator->tangentIsPartial())
        return fail(tangentFailed,
                    "WARNING Linear::solveCurrentStep() - the tangent lacks part of ",
                    "the modal damping matrix (modalDampingQ, or a linear system that cannot ",
                    "hold the whole matrix), so one solve would not reach equilibrium; use an ",
                    "iterating algorithm, or modalDamping with a full system\n");
    // Set before the solve, because a failed solve calls tangentLost(), which must find Done to
    // turn it back into NextStep.
    if (factorOnce == Forming::NextStep)
        factorOnce = Forming::Done;
    // The one solution is taken as it stands: a stiffness that round-off ate in the tangent beside
    // a far stiffer one is not corrected as an iteration's unbalance corrects it.
    return formUnbalance() && solve(true) && update(theSOE->getX()) ? conclude(0) : failure;
}

int Linear::domainChanged() {
    const Domain* domain = theModel ? theModel->getDomain() : nullptr;
    const int restoreStamp = domain ? domain->getRestoreStamp() : 0;
    // Stores the new stamp and compares the old one in one go, so a later change of the domain
    // without a restore is not taken for another.
    const bool restored = std::exchange(seenRestoreStamp, restoreStamp) != restoreStamp;
    if (domain && restored && factorOnce != Forming::EveryStep && domain->getCommittedTime() != 0.0)
        formsAtRestoredState = domain->getCommittedTime();
    return EquiSolnAlgo::domainChanged();
}

// EveryStep stays as it is, since it forms a new tangent anyway.
void Linear::tangentLost() {
    if (factorOnce == Forming::Done)
        factorOnce = Forming::NextStep;
}

void Linear::Print(VLM_Stream& stream, int /*flag*/) {
    stream << "\t Linear algorithm";
}

int Linear::transfer(Transfer& io) {
    return io.at(0).id(io.commitTag, tangent, factorOnce);
}

} // namespace velmora
