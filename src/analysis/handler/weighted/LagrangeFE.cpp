/*
 * Fills the blocks that couple a constraint's DOFs with its multipliers.
 */
#include "analysis/handler/weighted/LagrangeFE.h"

namespace velmora {

void LagrangeFE::addStiffness(Matrix& tangent, double fact) const {
    const int numDOF = equations.getNumDOF();
    for (int equation = 0; equation < equations.getNumEquations(); ++equation) {
        for (int dof = 0; dof < numDOF; ++dof) {
            const double coupling = fact * alpha * equations.coefficient(equation, dof);
            // With 3 DOFs, equation 0 uses row and column 3. Nothing is added where multipliers
            // meet, so that diagonal block stays zero.
            tangent(numDOF + equation, dof) += coupling;
            tangent(dof, numDOF + equation) += coupling;
        }
    }
}

void LagrangeFE::addResidual(Vector& residual, double fact) const {
    const int numDOF = equations.getNumDOF();
    for (int equation = 0; equation < equations.getNumEquations(); ++equation) {
        const double force = fact * alpha * theGroup.getMultipliers()(equation);
        for (int dof = 0; dof < numDOF; ++dof)
            residual(dof) -= equations.coefficient(equation, dof) * force;
        // Here alpha scales the row as it does in the tangent, so it leaves the condition g = 0
        // unchanged.
        residual(numDOF + equation) -= fact * alpha * equations.violation(equation);
    }
}

} // namespace velmora
