/*
 * Evaluates rows of C u - g0 on demand from the constraint and its nodes, storing no coefficients.
 * The constructors fix the order of the columns, on which coefficient, product and getNodes rely.
 * The constraint and the nodes are held by pointer and must outlive the object.
 */
#include "analysis/handler/weighted/ConstraintEquations.h"

#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/constraint/MP_Constraint.h"
#include "domain/constraint/SP_Constraint.h"

namespace velmora {

ConstraintEquations::ConstraintEquations(Domain& domain, const SP_Constraint& constraint)
    : theSP(&constraint), first{domain.getNode(constraint.getNodeTag()),
                                constraint.getDOF_Number()} {}

ConstraintEquations::ConstraintEquations(Domain& domain, MP_Constraint& constraint)
    : theMP(&constraint), numEquations(constraint.getConstrainedDOF().Size()),
      numDOF(numEquations + constraint.getRetainedDOFs().Size()) {
    if (numDOF > 1)
        others = std::make_unique<NodeDOF[]>(numDOF - 1);
    // With 1 constrained and 2 retained DOFs, column 0 goes to first and columns 1 and 2 to
    // others[0] and others[1].
    int column = 0;
    const auto place = [&](Node* node, int dof) {
        (column == 0 ? first : others[column - 1]) = {node, dof};
        ++column;
    };
    for (const int dof : constraint.getConstrainedDOF())
        place(domain.getNode(constraint.getNodeConstrained()), dof);
    for (const int dof : constraint.getRetainedDOFs())
        place(domain.getNode(constraint.getNodeRetained()), dof);

    // The gap is kept in the constraint, so equations built again later find it and keep the same
    // reference. It needs product, hence the columns must be placed before.
    if (constraint.getInitialGap().Size() != numEquations) {
        Vector gap(numEquations);
        for (int equation = 0; equation < numEquations; ++equation)
            gap(equation) = product(equation, &Node::getTrialDisp);
        constraint.setInitialGap(gap);
    }
}

// Only consecutive repeats are dropped, which is enough because the DOFs of a node lie next to
// each other.
std::vector<Node*> ConstraintEquations::getNodes() const {
    std::vector<Node*> nodes;
    for (int column = 0; column < numDOF; ++column)
        if (Node* node = getDOF(column).node; nodes.empty() || nodes.back() != node)
            nodes.push_back(node);
    return nodes;
}

double ConstraintEquations::coefficient(int equation, int column) const {
    if (theSP)
        return 1.0;
    if (column < numEquations)
        return column == equation ? -1.0 : 0.0;
    // With 2 equations, column 3 reads column 1 of the constraint matrix.
    return theMP->getConstraint()(equation, column - numEquations);
}

double ConstraintEquations::violation(int equation) const {
    return product(equation, &Node::getTrialDisp) - target(equation);
}

double ConstraintEquations::target(int equation) const {
    if (theSP)
        return theSP->getValue();
    return theMP->isTimeVarying() ? product(equation, &Node::getDisp)
                                  : theMP->getInitialGap()(equation);
}

double ConstraintEquations::product(int equation, Displacement displacement) const {
    double sum = 0.0;
    for (int column = 0; column < getNumDOF(); ++column)
        sum += coefficient(equation, column) *
               (getDOF(column).node->*displacement)()(getDOF(column).dof);
    return sum;
}

} // namespace velmora
