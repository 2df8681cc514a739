#include "analysis/handler/weighted/WeightedHandlers.h"

#include "analysis/handler/weighted/LagrangeFE.h"
#include "analysis/handler/weighted/PenaltyFE.h"
#include "analysis/model/AnalysisModel.h"
#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/constraint/MP_Constraint.h"

namespace velmora {

bool WeightedHandler::buildModel() {
    addNodeGroups();
    addElements();
    for (const SP_Constraint* constraint : domain().getDomainAndLoadPatternSPs())
        addConstraint(*constraint);
    for (MP_Constraint& constraint : domain().getMPs())
        if (constraint.getConstrainedDOF().Size() > 0)
            addConstraint(constraint);
    return true;
}

int WeightedHandler::transfer(Transfer& io) {
    const int result = io.vector(getDbTag(), alphaSP, alphaMP);
    if (result != 0)
        report(name, io.pick("::sendSelf() - error sending", "::recvSelf() - error receiving"),
               " Vector\n");
    return result;
}

void PenaltyConstraintHandler::addConstraint(const SP_Constraint& constraint) {
    model().makeFE_Element<PenaltySP_FE>(domain(), constraint, alphaSP);
}

void PenaltyConstraintHandler::addConstraint(MP_Constraint& constraint) {
    model().makeFE_Element<PenaltyMP_FE>(domain(), constraint, alphaMP);
}

void LagrangeConstraintHandler::addConstraint(const SP_Constraint& constraint) {
    model().makeFE_Element<LagrangeSP_FE>(domain(), constraint, addMultipliers(1), alphaSP);
}

void LagrangeConstraintHandler::addConstraint(MP_Constraint& constraint) {
    LagrangeDOF_Group& group = addMultipliers(constraint.getConstrainedDOF().Size());
    model().makeFE_Element<LagrangeMP_FE>(domain(), constraint, group, alphaMP);
}

LagrangeDOF_Group& LagrangeConstraintHandler::addMultipliers(int count) {
    multipliers.push_back(&model().makeDOF_Group<LagrangeDOF_Group>(count));
    return *multipliers.back();
}

void LagrangeConstraintHandler::commit() {
    for (LagrangeDOF_Group* group : multipliers)
        group->commitState();
}

void LagrangeConstraintHandler::revertToLastCommit() {
    for (LagrangeDOF_Group* group : multipliers)
        group->revertToLastCommit();
}

void LagrangeConstraintHandler::revertToStart() {
    for (LagrangeDOF_Group* group : multipliers)
        group->revertToStart();
}

} // namespace velmora
