/*
 * Turns the violation of each equation into a spring force spread over the DOFs by the row of C.
 * The assembled tangent and residual work in double, while the exact product skips the tangent and
 * goes from displacements to violation to force.
 */
#include "analysis/handler/weighted/PenaltyFE.h"

#include <algorithm>
#include <array>
#include <vector>

namespace velmora {

void PenaltyFE::addStiffness(Matrix& tangent, double fact) const {
    for (int equation = 0; equation < equations.getNumEquations(); ++equation) {
        for (int column = 0; column < equations.getNumDOF(); ++column) {
            const double weight = fact * alpha * equations.coefficient(equation, column);
            // Another equation's constrained DOF has coefficient 0, so its column would add
            // nothing.
            if (weight == 0.0)
                continue;
            for (int row = 0; row < equations.getNumDOF(); ++row)
                tangent(row, column) += equations.coefficient(equation, row) * weight;
        }
    }
}

// Takes one or more displacement vectors laid end to end, each of getNumDOF entries. On false the
// forces are untouched; on true they are overwritten. The gap g0 and the integrator's factor play
// no part.
bool PenaltyFE::multiplyStiffnessExactly(std::span<const long double> displacements,
                                         std::span<long double> forces) {
    const int size = equations.getNumDOF();
    if (size == 0 || getID().Size() != size || displacements.size() % size != 0 ||
        forces.size() != displacements.size())
        return false;
    // The coefficients are taken once for all the columns, where each took a call a term.
    const int numEquations = equations.getNumEquations();
    // Up to 64 coefficients stay on the stack: 3 equations over 9 DOFs need 27, while 6 over 12
    // need 72 and go to the heap.
    const auto count = static_cast<std::size_t>(numEquations) * size;
    std::array<long double, 64> few;
    std::vector<long double> many;
    if (count > few.size())
        many.resize(count);
    long double* const coefficients = count > few.size() ? many.data() : few.data();
    for (int equation = 0; equation < numEquations; ++equation)
        for (int column = 0; column < size; ++column)
            coefficients[static_cast<std::size_t>(equation) * size + column] =
                equations.coefficient(equation, column);
    std::fill(forces.begin(), forces.end(), 0.0L);
    for (std::size_t first = 0; first < displacements.size(); first += size)
        for (int equation = 0; equation < numEquations; ++equation) {
            const long double* const row = coefficients + static_cast<std::size_t>(equation) * size;
            long double violation = 0.0L;
            for (int column = 0; column < size; ++column)
                violation += row[column] * displacements[first + column];
            // With C = [-1 1] and u = (0.5, 0.2) the violation is -0.3, and the forces are 0.3
            // alpha and -0.3 alpha.
            const long double force = static_cast<long double>(alpha) * violation;
            for (int k = 0; k < size; ++k)
                forces[first + k] += row[k] * force;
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
