/*
 * Forms what elements and DOF groups give to a static step, with neither damping nor inertia,
 * clearing each one's tangent, residual or unbalance before filling it.
 */
#include "analysis/integrator/StaticIntegrator.h"

#include "analysis/model/AnalysisModel.h"
#include "analysis/model/DOF_Group.h"
#include "analysis/model/FE_Element.h"
#include "core/Error.h"
#include "domain/Domain.h"

#include <utility>

namespace velmora {

int StaticIntegrator::formEleTangent(FE_Element& element) {
    element.zeroTangent();
    addStiffness(element, 1.0);
    return 0;
}

int StaticIntegrator::formNodTangent(DOF_Group&) {
    return fail(-1, "StaticIntegrator::formNodTangent() -",
                " this method should never have been called!\n");
}

int StaticIntegrator::formEleResidual(FE_Element& element) {
    element.zeroResidual();
    element.addRtoResidual(1.0);
    return 0;
}

int StaticIntegrator::formNodUnbalance(DOF_Group& group) {
    group.zeroUnbalance();
    group.addPtoUnbalance(1.0);
    return 0;
}

void StaticIntegrator::reportRestoredStart(const char* lost) {
    const Domain* domain = isLinked() ? theAnalysisModel->getDomain() : nullptr;
    if (!domain)
        return;
    const int restoreStamp = domain->getRestoreStamp();
    // The new stamp is stored whatever the tests below decide, so each restore is considered once:
    // going from 0 to 1 gives true, the next call with 1 gives false. Without a domain the
    // function has returned before this, and the restore is still unseen.
    const bool restored = std::exchange(seenRestoreStamp, restoreStamp) != restoreStamp;
    if (restored && domain->holdsRestoredState() && domain->getCommittedTime() != 0.0)
        report("WARNING: ", getClassType(), "::domainChanged() - starting again at time ",
               domain->getCommittedTime(),
               " from the committed state alone, without the steps before it: ", lost, "\n");
}

bool StaticIntegrator::printHeading(VLM_Stream& stream) const {
    stream << "\t " << getClassType();
    // With a model the line is left open for the caller to continue; without one it is ended here.
    if (isLinked())
        stream << " - currentLambda: " << theAnalysisModel->getCurrentDomainTime();
    else
        stream << " - no associated AnalysisModel\n";
    return isLinked();
}

} // namespace velmora
