/*
 * Carries responses, forces and matrices between a node's DOFs and a set of unknowns through the
 * matrix T. The constructor lists the unknowns, own ones first, and fills the constant rows of T;
 * time-varying rows are refreshed each time T is used. The numberer sees only the own unknowns,
 * and `doneID` then takes the equations of the retained ones from their groups, which must be
 * numbered by that time. Results are returned in work space that later calls overwrite.
 */
#include "analysis/handler/transformation/TransformationDOF_Group.h"

#include "analysis/handler/transformation/DependentDOFs.h"
#include "analysis/model/SharedWork.h"
#include "domain/Node.h"
#include "domain/constraint/MP_Constraint.h"

#include <algorithm>

namespace velmora {

TransformationDOF_Group::TransformationDOF_Group(int tag, Node& node,
                                                 const DependentDOFs& dependents)
    : DOF_Group(tag, node) {
    listUnknowns(dependents);
    formT(dependents);

    // The retained unknowns get their equations from their own groups, not from the numberer.
    myID = ID(numUnknowns());
    for (int i = 0; i < numUnknowns(); ++i)
        myID(i) = i < numOwnUnknowns ? unnumbered : fixed;

    static SharedWorkPool pool;
    transformed = &pool.ofSize(numUnknowns());
}

int TransformationDOF_Group::positionOf(const NodeDOF& unknown) const {
    return static_cast<int>(std::find(unknowns.begin(), unknowns.end(), unknown) -
                            unknowns.begin());
}

// For a node with DOFs 0, 1 and 2, where DOF 2 = 0.5 a + b, the unknowns are 0, 1, a, b, and two
// of them are its own. A retained DOF is listed once however many rows use it, and one of this
// same node is found among the own ones.
void TransformationDOF_Group::listUnknowns(const DependentDOFs& dependents) {
    for (int dof = 0; dof < myNode->getNumberDOF(); ++dof)
        if (!dependents.find(getNodeTag(), dof))
            unknowns.push_back({myNode.get(), dof});
    numOwnUnknowns = numUnknowns();

    for (int dof = 0; dof < myNode->getNumberDOF(); ++dof)
        if (const auto* dependent = dependents.find(getNodeTag(), dof))
            for (const auto& term : dependent->terms)
                if (positionOf(term.independent) == numUnknowns())
                    unknowns.push_back(term.independent);
}

// In the example of `listUnknowns`, T has the rows (1, 0, 0, 0), (0, 1, 0, 0) and (0, 0, 0.5, 1).
void TransformationDOF_Group::formT(const DependentDOFs& dependents) {
    Trans = Matrix(myNode->getNumberDOF(), numUnknowns());
    for (int dof = 0; dof < myNode->getNumberDOF(); ++dof) {
        const auto* dependent = dependents.find(getNodeTag(), dof);
        if (!dependent) {
            Trans(dof, positionOf({myNode.get(), dof})) = 1.0;
        } else if (dependent->constraint->isTimeVarying()) {
            // The row is left for `currentT` to fill. Its positions follow the columns of the
            // constraint's matrix, as there is one term for each column.
            varyingRows.push_back({dof, dependent->constraint, dependent->row});
            for (const auto& term : dependent->terms)
                varyingRows.back().positions.push_back(positionOf(term.independent));
        } else {
            for (const auto& term : dependent->terms)
                Trans(dof, positionOf(term.independent)) += term.coefficient;
        }
    }
}

const Matrix& TransformationDOF_Group::currentT() {
    for (const VaryingRow& varying : varyingRows) {
        const Matrix& C = varying.constraint->getConstraint();
        // Assigned and not added, as the entries still hold the coefficients of the previous call.
        for (int column = 0; column < C.noCols(); ++column)
            Trans(varying.nodeDof, varying.positions[column]) = C(varying.row, column);
    }
    return Trans;
}

int TransformationDOF_Group::doneID() {
    for (int i = numOwnUnknowns; i < numUnknowns(); ++i) {
        // A retained DOF is independent, so its group lists it among its own unknowns and can give
        // its equation.
        const DOF_Group& retained = *unknowns[i].node->getDOF_GroupPtr();
        myID(i) = retained.getEquationOf(unknowns[i].dof);
        // One retained DOF without an equation is enough to make `enforceSPs` do its work.
        hasFixedRetainedDOF = hasFixedRetainedDOF || myID(i) < 0;
        if (const int entry = retained.getMovedEntryOf(unknowns[i].dof); entry >= 0)
            setMovedEntryAt(i, entry);
    }
    return 0;
}

void TransformationDOF_Group::setMovedEntry(int nodeDof, int entry) {
    // Positions are not DOF numbers: if DOF 1 of three is dependent, DOF 2 stands at position 1.
    setMovedEntryAt(positionOf({myNode.get(), nodeDof}), entry);
}

int TransformationDOF_Group::getMovedEntryOf(int nodeDof) const {
    const int position = positionOf({myNode.get(), nodeDof});
    // `movedEntries` may be shorter than the list of unknowns, hence the second bound. -1 means
    // that the DOF has no such entry.
    return position < numOwnUnknowns && position < movedEntries.Size() ? movedEntries(position)
                                                                       : -1;
}

int TransformationDOF_Group::getEquationOf(int nodeDof) const {
    const int position = positionOf({myNode.get(), nodeDof});
    // A dependent DOF is not among the unknowns and is answered with `fixed`, as it has no
    // equation of its own.
    return position < numOwnUnknowns ? myID(position) : fixed;
}

// The node is put at its committed place plus T times what the unknowns have moved since. The free
// unknowns' share of that is there already, so only the share of the fixed ones changes.
void TransformationDOF_Group::enforceSPs() {
    if (!hasFixedRetainedDOF)
        return;
    const Matrix& T = currentT();
    for (int dof = 0; dof < T.noRows(); ++dof) {
        if (positionOf({myNode.get(), dof}) < numOwnUnknowns)
            continue;
        // Starting from the committed place keeps any offset that the node had from T w. With 1.0
        // committed, a coefficient of 0.5 and a retained DOF that has moved by 0.2, the result is
        // 1.1.
        double displacement = myNode->getDisp()(dof);
        for (int i = 0; i < numUnknowns(); ++i) {
            const auto [node, retainedDof] = unknowns[i];
            const double moved = node->getTrialDisp()(retainedDof) - node->getDisp()(retainedDof);
            displacement += T(dof, i) * moved;
        }
        myNode->setTrialDisp(displacement, dof);
    }
    // A ground motion imposes its rates too.
    myNode->setTrialVel(expand(unknownsOf(&Node::getTrialVel)));
    myNode->setTrialAccel(expand(unknownsOf(&Node::getTrialAccel)));
}

// `w` must not be `work.gathered`, which receives the product. The callers pass vectors of
// `transformed`.
const Vector& TransformationDOF_Group::expand(const Vector& w) {
    work.gathered.addMatrixVector(0.0, currentT(), w, 1.0);
    return work.gathered;
}

const Matrix& TransformationDOF_Group::getTangent(Integrator* integrator) {
    const Matrix& K = DOF_Group::getTangent(integrator);
    // Forms Tᵀ K T, which has the size of the unknowns: in the example above, a 3 by 3 matrix
    // becomes 4 by 4.
    transformed->matrix.addMatrixTripleProduct(0.0, currentT(), K, 1.0);
    return transformed->matrix;
}

const Vector& TransformationDOF_Group::toNodeDOFs(const Vector& x, NodeResponse present) {
    Vector& w = transformed->gathered;
    // An unknown with an equation is read from `x` there, and a moved one at its moved entry. Any
    // other takes the node's present response if the caller names one, and otherwise 0.
    for (int i = 0; i < numUnknowns(); ++i) {
        if (myID(i) >= 0)
            w(i) = x(myID(i));
        else if (holdsMoved(x, i))
            w(i) = x(movedEntries(i));
        else
            w(i) = present ? (unknowns[i].node->*present)()(unknowns[i].dof) : 0.0;
    }
    return expand(w);
}

const Vector& TransformationDOF_Group::toEquations(const Vector& force) {
    // A force of 10 on a DOF that equals 0.5 a + b adds 5 to a and 10 to b.
    transformed->vector.addMatrixTransposeVector(0.0, currentT(), force, 1.0);
    return transformed->vector;
}

const Vector& TransformationDOF_Group::unknownsOf(NodeResponse response) {
    for (int i = 0; i < numUnknowns(); ++i)
        transformed->vector(i) = (unknowns[i].node->*response)()(unknowns[i].dof);
    return transformed->vector;
}

const Vector& TransformationDOF_Group::unknownsOf(NodeSensitivity sensitivity, int gradIndex) {
    // The sensitivities are asked for by DOFs counted from 1, while the unknowns count from 0.
    for (int i = 0; i < numUnknowns(); ++i)
        transformed->vector(i) = (unknowns[i].node->*sensitivity)(unknowns[i].dof + 1, gradIndex);
    return transformed->vector;
}

} // namespace velmora
