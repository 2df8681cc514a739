#include "analysis/handler/weighted/PenaltyFE.h"

namespace velmora {

void PenaltyFE::addStiffness(Matrix& tangent, double fact) const {
    for (int equation = 0; equation < equations.getNumEquations(); ++equation) {
        for (int column = 0; column < equations.getNumDOF(); ++column) {
            const double weight = fact * alpha * equations.coefficient(equation, column);
            if (weight == 0.0)
                continue;
            for (int row = 0; row < equations.getNumDOF(); ++row)
                tangent(row, column) += equations.coefficient(equation, row) * weight;
        }
    }
}

void PenaltyFE::addResidual(Vector& residual, double fact) const {
    for (int equation = 0; equation < equations.getNumEquations(); ++equation) {
        const double force = fact * alpha * equations.violation(equation);
        for (int row = 0; row < equations.getNumDOF(); ++row)
            residual(row) -= equations.coefficient(equation, row) * force;
    }
}

} // namespace velmora
