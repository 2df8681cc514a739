#include "analysis/handler/weighted/ConstraintEquations.h"

#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/constraint/MP_Constraint.h"
#include "domain/constraint/SP_Constraint.h"

namespace velmora {

ConstraintEquations::ConstraintEquations(Domain& domain, const SP_Constraint& constraint)
    : theSP(&constraint), dofs{{domain.getNode(constraint.getNodeTag()),
                                constraint.getDOF_Number()}} {}

ConstraintEquations::ConstraintEquations(Domain& domain, MP_Constraint& constraint)
    : theMP(&constraint), numEquations(constraint.getConstrainedDOF().Size()) {
    for (const int dof : constraint.getConstrainedDOF())
        dofs.push_back({domain.getNode(constraint.getNodeConstrained()), dof});
    for (const int dof : constraint.getRetainedDOFs())
        dofs.push_back({domain.getNode(constraint.getNodeRetained()), dof});

    if (constraint.getInitialGap().Size() != numEquations) {
        Vector gap(numEquations);
        for (int equation = 0; equation < numEquations; ++equation)
            gap(equation) = product(equation, &Node::getTrialDisp);
        constraint.setInitialGap(gap);
    }
}

std::vector<Node*> ConstraintEquations::getNodes() const {
    std::vector<Node*> nodes;
    for (const NodeDOF& entry : dofs)
        if (nodes.empty() || nodes.back() != entry.node)
            nodes.push_back(entry.node);
    return nodes;
}

double ConstraintEquations::coefficient(int equation, int column) const {
    if (theSP)
        return 1.0;
    if (column < numEquations)
        return column == equation ? -1.0 : 0.0;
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
        sum +=
            coefficient(equation, column) * (dofs[column].node->*displacement)()(dofs[column].dof);
    return sum;
}

} // namespace velmora
