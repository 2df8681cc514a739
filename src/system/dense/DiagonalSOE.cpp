/*
 * Assembly sums the diagonals of the matrices given into A and notes whether a nonzero coupling
 * was dropped; factor() then overwrites A with reciprocals, so substitute() is one product per
 * equation and A must be assembled anew before the next factorisation.
 */
#include "system/dense/DiagonalSOE.h"

#include "core/Matrix.h"
#include "core/channel/Transfer.h"
#include "core/graph/Graph.h"

#include <cmath>

namespace velmora {

DiagonalSOE::DiagonalSOE(double minDiagTol) : LinearSOE(classTag, {.setSizeWarning = "WARNING "}) {
    setSolver(std::make_unique<DiagonalDirectSolver>(minDiagTol));
}

void DiagonalSOE::layOut(const Graph& graph) {
    A = Vector(graph.getNumVertex());
    coupled = false;
}

void DiagonalSOE::assemble(const Matrix& m, const ID& id, double fact) {
    for (int i = 0; i < id.Size(); ++i) {
        if (!isEquation(id(i)))
            continue;
        A(id(i)) += fact * m(i, i);
        // The test of coupled ends the scan at the first hit, so a later zero entry cannot clear
        // the flag.
        for (int j = 0; j < id.Size() && !coupled; ++j)
            coupled = j != i && m(i, j) != 0.0 && isEquation(id(j)) && id(j) != id(i);
    }
}

int DiagonalDirectSolver::factor() {
    for (int i = 0; double& aii : theSOE->A) {
        // The size is tested, not the sign: at a tolerance of 1e-18, -2.0 passes and becomes -0.5,
        // while 1e-20 fails.
        if (std::abs(aii) <= minDiagTol)
            return fail(-2, "DiagonalDirectSolver::solve() - ",
                        aii == 0.0 ? " aii = 0" : " aii < minDiagTol", " (i, aii): (", i, ", ", aii,
                        ")\n");
        aii = 1.0 / aii;
        ++i;
    }
    return 0;
}

int DiagonalDirectSolver::substitute(const Vector& b, Vector& x) {
    for (int i = 0; i < b.Size(); ++i)
        x(i) = theSOE->A(i) * b(i);
    return 0;
}

int DiagonalDirectSolver::transfer(Transfer& io) {
    return io.vector(0, minDiagTol);
}

} // namespace velmora
