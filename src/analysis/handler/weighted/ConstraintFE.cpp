/*
 * Lays out a constraint's unknowns as an element and leaves the weighting to the integrator:
 * getTangent and getResidual call it, and it calls back into addKToTang or addRtoResidual, which
 * reach the subclass.
 */
#include "analysis/handler/weighted/ConstraintFE.h"

#include "analysis/integrator/Integrator.h"
#include "analysis/model/DOF_Group.h"
#include "domain/Node.h"

namespace velmora {

namespace {

// The nodes must have their DOF groups by now, since the tags are read during construction.
ID groupTags(const ConstraintEquations& equations, const DOF_Group* multipliers) {
    const std::vector<Node*> nodes = equations.getNodes();
    const int numNodes = static_cast<int>(nodes.size());
    ID tags(multipliers ? numNodes + 1 : numNodes);
    for (int i = 0; i < numNodes; ++i)
        tags(i) = nodes[i]->getDOF_GroupPtr()->getTag();
    if (multipliers)
        tags(numNodes) = multipliers->getTag();
    return tags;
}

} // namespace

// The base is initialized before the members, so it reads the parameter before that is moved from.
ConstraintFE::ConstraintFE(int tag, ConstraintEquations equations, double alpha,
                           const DOF_Group* multipliers)
    : FE_Element(tag, groupTags(equations, multipliers),
                 equations.getNumDOF() + (multipliers ? multipliers->getNumDOF() : 0)),
      equations(std::move(equations)), alpha(alpha), multipliers(multipliers) {}

// With 3 DOFs and 1 multiplier, positions 0 to 2 take the DOFs and 3 the multiplier, the layout
// that LagrangeFE writes to.
int ConstraintFE::setID() {
    int position = 0;
    for (; position < equations.getNumDOF(); ++position) {
        const auto [node, dof] = equations.getDOF(position);
        myID(position) = node->getDOF_GroupPtr()->getEquationOf(dof);
    }
    if (multipliers)
        for (const int equation : multipliers->getID())
            myID(position++) = equation;
    return 0;
}

const Matrix& ConstraintFE::getTangent(Integrator* integrator) {
    if (integrator) {
        theIntegrator = integrator;
        integrator->formConstraintTangent(*this);
    }
    return work.matrix;
}

const Vector& ConstraintFE::getResidual(Integrator* integrator) {
    if (integrator) {
        theIntegrator = integrator;
        integrator->formConstraintResidual(*this);
    }
    return work.vector;
}

// Overwrites the shared tangent but adds to the vector. The matrix already carries fact, hence the
// 1.0.
void ConstraintFE::addK_Force(const Vector& disp, double fact) {
    zeroTangent();
    addStiffness(work.matrix, fact);
    work.vector.addMatrixVector(1.0, work.matrix, toElementDOFs(disp), 1.0);
}

} // namespace velmora
