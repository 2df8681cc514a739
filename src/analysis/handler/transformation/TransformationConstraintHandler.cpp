/*
 * Builds a model in which neither fixed nor dependent DOFs have equations, then keeps those DOFs
 * in step with the loads. Building sorts the constraints first, then makes the groups, then the
 * wrappers, whose kind depends on the groups of their nodes. In a load step the prescribed values
 * are written to the nodes, the transformed groups let their dependent DOFs follow, and the
 * elements concerned are updated. The lists that connect the two phases point to objects of the
 * model.
 */
#include "analysis/handler/transformation/TransformationConstraintHandler.h"

#include "analysis/handler/transformation/DependentDOFs.h"
#include "analysis/handler/transformation/TransformationDOF_Group.h"
#include "analysis/handler/transformation/TransformationFE.h"
#include "analysis/model/AnalysisModel.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/constraint/MP_Constraint.h"
#include "domain/constraint/SP_Constraint.h"

#include <algorithm>

namespace velmora {

// Building only appends to these lists, so without this call they would still hold the groups and
// wrappers of the previous model.
void TransformationConstraintHandler::clearAll() {
    prescribed.clear();
    moved.clear();
    rated.clear();
    theDOFs.clear();
    theFEs.clear();
}

bool TransformationConstraintHandler::buildModel() {
    FixedDOFs fixedDOFs;
    for (const SP_Constraint* constraint : governingSPs())
        fixedDOFs[{constraint->getNodeTag(), constraint->getDOF_Number()}] = constraint;

    DependentDOFs dependents(domain());
    for (MP_Constraint& constraint : domain().getMPs()) {
        const ID& dofs = constraint.getConstrainedDOF();
        // Rows are sorted one by one: if one of three constrained DOFs is fixed, the other two
        // stay tied.
        for (int row = 0; row < dofs.Size(); ++row) {
            if (fixedDOFs.contains({constraint.getNodeConstrained(), dofs(row)}))
                warnAlreadyConstrained(constraint.getNodeConstrained(), dofs(row));
            else
                dependents.add(constraint, row);
        }
    }
    // Resolved before any group is made, so a refusal leaves nothing of this build in the model.
    if (!dependents.resolve())
        return false;

    addGroups(fixedDOFs, dependents);
    addWrappers();
    return true;
}

void TransformationConstraintHandler::addGroups(const FixedDOFs& fixedDOFs,
                                                const DependentDOFs& dependents) {
    for (Node& node : domain().getNodes()) {
        if (dependents.hasNode(node.getTag()))
            theDOFs.push_back(&model().makeDOF_Group<TransformationDOF_Group>(node, dependents));
        else
            model().makeDOF_Group<DOF_Group>(node);
    }
    // Fixed DOFs were kept out of `dependents`, so each is among its group's own unknowns, where
    // `fix` has to find it.
    for (const auto& [key, constraint] : fixedDOFs) {
        const auto [nodeTag, dof] = key;
        Node* node = domain().getNode(nodeTag);
        node->getDOF_GroupPtr()->fix(dof);
        prescribed.push_back({node, dof, constraint});
        // A DOF held at zero stands still, though a constraint of the last model moved it.
        if (constraint->isHomogeneous())
            node->setAtRest(dof);
        else
            (constraint->imposesRates() ? rated : moved).push_back({node, dof});
    }
}

void TransformationConstraintHandler::addWrappers() {
    const auto isTransformed = [](const Node* node) {
        return node->getDOF_GroupPtr()->getT() != nullptr;
    };
    const auto isSupported = [](const Node* node) {
        return node->getDOF_GroupPtr()->getNumFreeDOF() < node->getNumberDOF();
    };
    // `theFEs` gets only the wrappers with a transformed or supported node, as imposing values
    // displaces no others. `applyLoad` updates just these.
    for (Element& element : domain().getElements()) {
        const auto nodes = element.getNodePtrs();
        if (std::any_of(nodes.begin(), nodes.end(), isTransformed)) {
            theFEs.push_back(&model().makeFE_Element<TransformationFE>(element));
            continue;
        }
        FE_Element& wrapper = model().makeFE_Element<FE_Element>(element);
        if (std::any_of(nodes.begin(), nodes.end(), isSupported))
            theFEs.push_back(&wrapper);
    }
}

void TransformationConstraintHandler::imposeValues() {
    for (const auto& [node, dof, constraint] : prescribed)
        node->setTrialDisp(constraint->getValue(), dof);
    // Has to follow the loop above: the groups read the trial displacements that it has just
    // written to the retained nodes.
    for (TransformationDOF_Group* group : theDOFs)
        group->enforceSPs();
}

int TransformationConstraintHandler::moveSupports(double time) {
    const auto staysAtZero = [](const Prescribed& dof) { return dof.constraint->isHomogeneous(); };
    // Also true with no prescribed DOF at all. The loads are then left unapplied.
    if (std::all_of(prescribed.begin(), prescribed.end(), staysAtZero))
        return 0;
    if (const int result = domain().applyLoad(time); result < 0)
        return result;
    // Read after the loads are applied, so that the constraints give their values for `time`.
    imposeValues();
    return 0;
}

// Unlike `imposeValues`, this leaves the prescribed DOFs as they are and only recomputes those
// that depend on others.
void TransformationConstraintHandler::followMovedDOFs() {
    for (TransformationDOF_Group* group : theDOFs)
        group->enforceSPs();
}

int TransformationConstraintHandler::applyLoad() {
    imposeValues();
    // Only the supports have moved so far. An element that cannot follow this distorted state may
    // well follow the corrected one, so the step's own updates decide whether it fails.
    for (FE_Element* element : theFEs)
        element->updateElement();
    return 0;
}

} // namespace velmora
