/*
 * Builds the model with an extra element for each constraint, and with multiplier groups too in
 * the Lagrange case. buildModel is shared and calls the subclass's addConstraint for each
 * constraint. Prescribed supports are remembered on the way, so that their motion can be tested
 * and their rates saved and restored. For multipliers, commit writes the converged values into the
 * constraints, from where the next build reads them.
 */
#include "analysis/handler/weighted/WeightedHandlers.h"

#include "analysis/handler/weighted/LagrangeFE.h"
#include "analysis/handler/weighted/PenaltyFE.h"
#include "analysis/model/AnalysisModel.h"
#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/constraint/MP_Constraint.h"
#include "domain/constraint/SP_Constraint.h"
#include "domain/loads/pattern/LoadPattern.h"

#include <algorithm>
#include <cmath>

namespace velmora {

bool WeightedHandler::buildModel() {
    // The groups come first: a constraint's element reads the tags of its nodes' groups when it is
    // constructed.
    addNodeGroups();
    addElements();
    for (SP_Constraint* constraint : governingSPs()) {
        addConstraint(*constraint);
        if (!constraint->isHomogeneous())
            movingSupports.push_back({constraint, domain().getNode(constraint->getNodeTag())});
    }
    // A constraint without constrained DOFs has no equations and gets no element.
    for (MP_Constraint& constraint : domain().getMPs())
        if (constraint.getConstrainedDOF().Size() > 0)
            addConstraint(constraint);
    return true;
}

bool WeightedHandler::equationsMustMoveSupports(double from, double to) const {
    // Leaves room for the give of a penalty spring.
    constexpr double tolerance = 1e-3;
    return std::any_of(movingSupports.begin(), movingSupports.end(), [&](const auto& support) {
        // A support whose series starts at zero moves in the step although it is in place now.
        const LoadPattern* pattern =
            domain().getLoadPattern(support.constraint->getLoadPatternTag());
        if (pattern && pattern->changesBetween(from, to))
            return true;
        const double value = support.constraint->getValue();
        const double reached = support.node->getDisp()(support.constraint->getDOF_Number());
        // The test is relative: for a value of 0.02 the limit is 2e-5, so 0.01999 counts as
        // reached and 0.019 does not. A value of 0 gives no scale, so there only the pattern's
        // change counts.
        return value != 0.0 && std::abs(reached - value) > tolerance * std::abs(value);
    });
}

void WeightedHandler::saveSupportRates() {
    for (MovingSupport& support : movingSupports) {
        support.velocity = support.node->getTrialVel();
        support.acceleration = support.node->getTrialAccel();
    }
}

// Needs an earlier saveSupportRates since the model was built, as the stored vectors start empty.
// Whole nodal vectors are written back, not just the held DOF; a node with two held DOFs is
// written twice with the same values.
void WeightedHandler::restoreSupportRates() {
    for (const MovingSupport& support : movingSupports) {
        support.node->setTrialVel(support.velocity);
        support.node->setTrialAccel(support.acceleration);
    }
}

// One routine serves both directions, so the two factors keep the same order when sent and
// received.
int WeightedHandler::transfer(Transfer& io) {
    const int result = io.vector(getDbTag(), alphaSP, alphaMP);
    if (result != 0)
        report(name, io.pick("::sendSelf() - error sending", "::recvSelf() - error receiving"),
               " Vector\n");
    return result;
}

void PenaltyConstraintHandler::addConstraint(SP_Constraint& constraint) {
    model().makeFE_Element<PenaltySP_FE>(domain(), constraint, alphaSP);
}

void PenaltyConstraintHandler::addConstraint(MP_Constraint& constraint) {
    model().makeFE_Element<PenaltyMP_FE>(domain(), constraint, alphaMP);
}

// The group must exist before the element, which keeps a reference to it and numbers its unknowns
// after the DOFs.
void LagrangeConstraintHandler::addConstraint(SP_Constraint& constraint) {
    LagrangeDOF_Group& group = addMultipliers(constraint.getNodeTag(),
                                              ID{constraint.getDOF_Number()}, {.sp = &constraint});
    group.takeUp(Vector{constraint.getMultiplier()});
    model().makeFE_Element<LagrangeSP_FE>(domain(), constraint, group, alphaSP);
}

void LagrangeConstraintHandler::addConstraint(MP_Constraint& constraint) {
    const int count = constraint.getConstrainedDOF().Size();
    LagrangeDOF_Group& group = addMultipliers(constraint.getNodeConstrained(),
                                              constraint.getConstrainedDOF(), {.mp = &constraint});
    // Stored multipliers are used only if there is one for each constrained DOF; otherwise the
    // group keeps its initial values.
    if (constraint.getMultipliers().Size() == count)
        group.takeUp(constraint.getMultipliers());
    model().makeFE_Element<LagrangeMP_FE>(domain(), constraint, group, alphaMP);
}

// The caller sets either sp or mp, which commit later uses to tell the kinds apart. The returned
// reference is to the group itself, so growth of the list does not affect it.
LagrangeDOF_Group& LagrangeConstraintHandler::addMultipliers(int heldNode, const ID& heldDOFs,
                                                             Multipliers of) {
    of.group = &model().makeDOF_Group<LagrangeDOF_Group>(heldNode, heldDOFs);
    multipliers.push_back(of);
    return *of.group;
}

void LagrangeConstraintHandler::clearAll() {
    WeightedHandler::clearAll();
    multipliers.clear();
}

void LagrangeConstraintHandler::commit() {
    for (const Multipliers& each : multipliers) {
        // The group commits first because getCommittedDisp returns the committed copy, not the
        // trial one.
        each.group->commitState();
        const Vector& committed = each.group->getCommittedDisp();
        if (each.sp)
            each.sp->setMultiplier(committed(0));
        else
            each.mp->setMultipliers(committed);
    }
}

// The constraints need no change, since commit gives them committed values only.
void LagrangeConstraintHandler::revertToLastCommit() {
    for (const Multipliers& each : multipliers)
        each.group->revertToLastCommit();
}

void LagrangeConstraintHandler::revertToStart() {
    // The domain's start has put the constraints' multipliers back to 0.
    for (const Multipliers& each : multipliers)
        each.group->revertToStart();
}

} // namespace velmora
