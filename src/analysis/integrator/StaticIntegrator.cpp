#include "analysis/integrator/StaticIntegrator.h"

#include "analysis/model/AnalysisModel.h"
#include "analysis/model/DOF_Group.h"
#include "analysis/model/FE_Element.h"
#include "core/Error.h"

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

bool StaticIntegrator::printHeading(VLM_Stream& stream) const {
    stream << "\t " << getClassType();
    if (isLinked())
        stream << " - currentLambda: " << theAnalysisModel->getCurrentDomainTime();
    else
        stream << " - no associated AnalysisModel\n";
    return isLinked();
}

} // namespace velmora
