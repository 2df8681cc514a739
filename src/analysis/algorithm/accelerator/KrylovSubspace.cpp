#include "analysis/algorithm/accelerator/KrylovSubspace.h"

#include "core/Error.h"
#include "core/numeric/Lapack.h"

namespace velmora {

void KrylovSubspace::start(int numEquations) {
    numEqns = numEquations;
    maxDimension = std::clamp(maxDimension, 0, numEqns);
    dimension = 0;

    v.prepare(numEqns, maxDimension + 1);
    Av.prepare(numEqns, maxDimension + 1);
    const std::size_t usualColumns = std::min(maxDimension, VectorHistory::usualLimit);
    columns.reserve(usualColumns * numEqns);
    work.resize(2 * static_cast<std::size_t>(maxDimension));
    coefficients.resize(numEqns);
}

bool KrylovSubspace::restartIfFull() {
    const bool full = dimension > maxDimension;
    if (full)
        dimension = 0;
    return full;
}

int KrylovSubspace::accelerate(Vector& correction, const char* caller) {
    Av[dimension] = correction;
    if (dimension > 0) {
        Av[dimension - 1] -= correction;
        const int info = solveLeastSquares(correction);
        if (info < 0)
            return fail(info, "WARNING ", caller, "() - \nerror code ", info,
                        " returned by LAPACK dgels\n");
        // Columns without full rank give no coefficients; the plain correction then stands.
        const bool solved = info == 0 && coefficients.isFinite();
        for (int j = 0; solved && j < dimension; ++j) {
            correction.addVector(1.0, v[j], coefficients(j));
            correction.addVector(1.0, Av[j], -coefficients(j));
        }
    }
    v[dimension++] = correction;
    return 0;
}

int KrylovSubspace::solveLeastSquares(const Vector& correction) {
    columns.clear();
    for (int j = 0; j < dimension; ++j)
        columns.insert(columns.end(), Av[j].begin(), Av[j].end());
    coefficients = correction;

    const int numRightSides = 1;
    const int workSize = static_cast<int>(work.size());
    int info = 0;
    dgels_("N", &numEqns, &dimension, &numRightSides, columns.data(), &numEqns, coefficients.data(),
           &numEqns, work.data(), &workSize, &info);
    return info;
}

} // namespace velmora
