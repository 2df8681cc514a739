#include "analysis/handler/weighted/PenaltyFE.h"

#include <algorithm>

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

bool PenaltyFE::multiplyStiffnessExactly(std::span<const long double> displacements,
                                         std::span<long double> forces) {
    const int size = equations.getNumDOF();
    if (size == 0 || getID().Size() != size || displacements.size() % size != 0 ||
        forces.size() != displacements.size())
        return false;
    std::fill(forces.begin(), forces.end(), 0.0L);
    for (std::size_t first = 0; first < displacements.size(); first += size)
        for (int equation = 0; equation < equations.getNumEquations(); ++equation) {
            long double violation = 0.0L;
            for (int column = 0; column < size; ++column)
                violation += static_cast<long double>(equations.coefficient(equation, column)) *
                             displacements[first + column];
            const long double force = static_cast<long double>(alpha) * violation;
            for (int row = 0; row < size; ++row)
                forces[first + row] +=
                    static_cast<long double>(equations.coefficient(equation, row)) * force;
        }
    return true;
}

void PenaltyFE::addResidual(Vector& residual, double fact) const {
    for (int equation = 0; equation < equations.getNumEquations(); ++equation) {
        const double force = fact * alpha * equations.violation(equation);
        for (int row = 0; row < equations.getNumDOF(); ++row)
            residual(row) -= equations.coefficient(equation, row) * force;
    }
}

} // namespace velmora
