/*
 * Checks a domain's constraints against its nodes, has the analysis model built, and settles how
 * many equations there are and where the remaining DOFs go. `setLinks` must come first, then
 * `handle`, and `doneNumberingDOF` once the equations are numbered. `handle` validates before
 * `buildModel`, for which `addNodeGroups`, `addElements` and `governingSPs` are building blocks.
 * The domain, model and integrator are shared by plain pointer, so they must outlive their use
 * here.
 */
#include "analysis/handler/ConstraintHandler.h"

#include "analysis/model/AnalysisModel.h"
#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/constraint/MP_Constraint.h"
#include "domain/constraint/SP_Constraint.h"

#include <algorithm>
#include <map>

namespace velmora {

void ConstraintHandler::setLinks(Domain& domain, AnalysisModel& model, Integrator& integrator) {
    theDomain = &domain;
    theModel = &model;
    theIntegrator = &integrator;
}

// Returns a negative value on failure, otherwise the number of DOFs marked to be numbered last,
// which is 0 without a list.
int ConstraintHandler::handle(const ID* nodesNumberedLast) {
    // `setLinks` sets all three pointers together, so this one test covers the domain and the
    // model too.
    if (!theIntegrator)
        return fail(-1, "WARNING ", name, "::handle() -  setLinks() has not been called\n");
    // The order matters: `buildModel` runs only once each constraint is known to name existing
    // nodes and DOFs, which `groupOf` relies on.
    if (!constraintsFitNodes() || !buildModel())
        return invalidConstraint;

    // Counted after `buildModel`, so that the groups it makes are included.
    int numEqn = 0;
    for (const DOF_Group& group : theModel->getDOFs())
        numEqn += group.getNumFreeDOF();
    theModel->setNumEqn(numEqn);
    return nodesNumberedLast ? markNumberedLast(*nodesNumberedLast) : 0;
}

int ConstraintHandler::doneNumberingDOF() {
    // Response vectors hold the moved DOFs after the equations. The rated DOFs are marked after
    // those, where no response vector reaches.
    int entry = theModel->getNumEqn();
    // With 10 equations, two moved DOFs and one rated DOF, the moved ones get entries 10 and 11
    // and the rated one 12. `entry` runs on across both lists, so their order here fixes the
    // layout.
    for (const auto list : {getMovedDOFs(), getRatedDOFs()})
        for (const auto [node, dof] : list)
            node->getDOF_GroupPtr()->setMovedEntry(dof, entry++);
    for (DOF_Group& group : theModel->getDOFs())
        if (const int result = group.doneID(); result < 0)
            return result;
    for (FE_Element& element : theModel->getFEs())
        if (const int result = element.setID(); result < 0)
            return result;
    return 0;
}

void ConstraintHandler::addNodeGroups() {
    for (Node& node : theDomain->getNodes())
        theModel->makeDOF_Group<DOF_Group>(node);
}

void ConstraintHandler::addElements() {
    for (Element& element : theDomain->getElements())
        theModel->makeFE_Element<FE_Element>(element);
}

// Both pointers are followed unchecked: the node must exist and already have its group.
DOF_Group& ConstraintHandler::groupOf(int nodeTag) const {
    return *theDomain->getNode(nodeTag)->getDOF_GroupPtr();
}

// Where several constraints name the same DOF of a node, the last in the list governs. Those kept
// stay in list order.
std::vector<SP_Constraint*> ConstraintHandler::governingSPs() const {
    const std::vector<SP_Constraint*> all = theDomain->getDomainAndLoadPatternSPs();
    const auto keyOf = [](const SP_Constraint* constraint) {
        return std::pair(constraint->getNodeTag(), constraint->getDOF_Number());
    };
    std::map<std::pair<int, int>, std::size_t> lastOf;
    for (std::size_t i = 0; i < all.size(); ++i)
        lastOf[keyOf(all[i])] = i;
    std::vector<SP_Constraint*> governing;
    // For constraints on (node 3, DOF 0), (4, 1) and (3, 0) again, `lastOf` holds 2 for the first
    // key and 1 for the second, so indices 1 and 2 are kept.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (lastOf.at(keyOf(all[i])) == i)
            governing.push_back(all[i]);
    return governing;
}

void ConstraintHandler::warnAlreadyConstrained(int nodeTag, int dof) const {
    report("WARNING ", name, "::handle() -  constraint at dof ", dof,
           " already specified for constrained node in MP_Constraint at node ", nodeTag, "\n");
}

bool ConstraintHandler::constraintsFitNodes() const {
    for (const SP_Constraint* constraint : theDomain->getDomainAndLoadPatternSPs())
        if (!hasDOF(constraint->getNodeTag(), constraint->getDOF_Number()))
            return false;
    for (MP_Constraint& constraint : theDomain->getMPs())
        if (!fitsNodes(constraint))
            return false;
    return true;
}

bool ConstraintHandler::fitsNodes(MP_Constraint& constraint) const {
    const auto hasDOFs = [this](int nodeTag, const ID& dofs) {
        return std::all_of(dofs.begin(), dofs.end(), [&](int dof) { return hasDOF(nodeTag, dof); });
    };
    const ID& constrained = constraint.getConstrainedDOF();
    const ID& retained = constraint.getRetainedDOFs();
    const Matrix& C = constraint.getConstraint();
    // One row for each constrained DOF and one column for each retained: two DOFs tied to three
    // need a 2 by 3 matrix.
    if (C.noRows() != constrained.Size() || C.noCols() != retained.Size())
        return fail(false, "WARNING ", name, "::handle() - the constraint matrix at node ",
                    constraint.getNodeConstrained(), " does not fit its DOFs\n");
    return hasDOFs(constraint.getNodeConstrained(), constrained) &&
           hasDOFs(constraint.getNodeRetained(), retained);
}

bool ConstraintHandler::hasDOF(int nodeTag, int dof) const {
    const Node* node = theDomain->getNode(nodeTag);
    // The null test must come first. DOFs count from 0, so a node with six takes 0 to 5.
    if (node && dof >= 0 && dof < node->getNumberDOF())
        return true;
    return fail(false, "WARNING ", name, "::handle() - unknown DOF ", dof, " at Node ", nodeTag,
                "\n");
}

int ConstraintHandler::markNumberedLast(const ID& nodeTags) {
    int marked = 0;
    for (const int nodeTag : nodeTags) {
        // Tags that the domain does not know are skipped silently, which also keeps `groupOf` from
        // following a null pointer.
        if (!theDomain->getNode(nodeTag))
            continue;
        DOF_Group& group = groupOf(nodeTag);
        for (int i = 0; i < group.getNumDOF(); ++i) {
            // Only a DOF still unnumbered is marked and counted; one in another state keeps it,
            // and the warning does not stop the loop.
            if (group.getID()(i) == DOF_Group::unnumbered) {
                group.setID(i, DOF_Group::numberedLast);
                ++marked;
            } else {
                report("WARNING ", name, "::handle()  - boundary sp constraint in subdomain",
                       " this should not be - results suspect \n");
            }
        }
    }
    return marked;
}

} // namespace velmora
