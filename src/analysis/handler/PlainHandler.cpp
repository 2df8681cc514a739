/*
 * Builds the model by elimination: each single-point constraint marks its DOF fixed in the group
 * of its node, and each multi-point constraint with an identity matrix marks its DOFs tied and
 * records the pairs in the model. The groups come first because both steps look them up by node
 * tag. Fixing comes before tying, so a DOF that is both stays fixed. What cannot be honoured is
 * only reported, and the build still succeeds.
 */
#include "analysis/handler/PlainHandler.h"

#include "analysis/model/AnalysisModel.h"
#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/constraint/MP_Constraint.h"
#include "domain/constraint/SP_Constraint.h"

namespace velmora {

namespace {

constexpr const char* warning = "WARNING PlainHandler::handle() - ";

// The test has no tolerance: a diagonal entry of 0.999999 is enough for `tie` to ignore the whole
// constraint.
bool isIdentity(const Matrix& square) {
    for (int column = 0; column < square.noCols(); ++column)
        for (int row = 0; row < square.noRows(); ++row)
            if (square(row, column) != (row == column ? 1.0 : 0.0))
                return false;
    return true;
}

} // namespace

bool PlainHandler::buildModel() {
    addNodeGroups();
    for (const SP_Constraint* constraint : domain().getDomainAndLoadPatternSPs())
        fix(*constraint);
    for (MP_Constraint& constraint : domain().getMPs())
        tie(constraint);
    addElements();
    return true;
}

void PlainHandler::fix(const SP_Constraint& constraint) {
    const int nodeTag = constraint.getNodeTag();
    const int dof = constraint.getDOF_Number();
    if (!constraint.isHomogeneous())
        report(warning, " non-homogeneos constraint for node ", nodeTag, " homo assumed\n");

    DOF_Group& group = groupOf(nodeTag);
    if (group.getID()(dof) == DOF_Group::fixed)
        report(warning, " multiple single pointconstraints at DOF ", dof, " for node ", nodeTag,
               "\n");
    group.fix(dof);
}

void PlainHandler::tie(MP_Constraint& constraint) {
    const int nodeTag = constraint.getNodeConstrained();
    if (constraint.isTimeVarying())
        report(warning, " time-varying constraint for node ", nodeTag, " non-varyng assumed\n");

    const Matrix& C = constraint.getConstraint();
    const bool isSquare = C.noRows() == C.noCols();
    if (!isSquare || !isIdentity(C)) {
        report(warning, " constraint matrix not ", isSquare ? "identity" : "diagonal",
               ", ignoring constraint for node ", nodeTag, "\n");
        return;
    }

    for (int i = 0; i < C.noRows(); ++i) {
        DOF_Group& group = groupOf(nodeTag);
        const int dof = constraint.getConstrainedDOF()(i);
        // A DOF that a single-point constraint fixed, or an earlier row tied, keeps that first
        // treatment. Only this row is skipped; the others of the constraint are still tied.
        if (group.getID()(dof) != DOF_Group::unnumbered) {
            warnAlreadyConstrained(nodeTag, dof);
            continue;
        }
        group.setID(dof, DOF_Group::tied);
        model().addTie(
            {&group, dof, &groupOf(constraint.getNodeRetained()), constraint.getRetainedDOFs()(i)});
    }
}

} // namespace velmora
