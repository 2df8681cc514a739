#include "analysis/algorithm/accelerator/KrylovSubspace.h"

#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/Error.h"
#include "core/numeric/Lapack.h"

#include <cmath>

namespace velmora {
namespace {

/// A part of the plain correction that is round-off of the least squares beside the rest.
constexpr double negligibleShare = 1e-8;

} // namespace

void KrylovSubspace::start(int numEquations) {
    numEqns = numEquations;
    maxDimension = std::clamp(maxDimension, 0, numEqns);
    dimension = 0;
    spanned = false;

    v.prepare(numEqns, maxDimension + 1);
    Av.prepare(numEqns, maxDimension + 1);
    const std::size_t usualColumns = std::min(maxDimension, VectorHistory::usualLimit);
    columns.reserve(usualColumns * numEqns);
    work.resize(2 * static_cast<std::size_t>(maxDimension));
    kept.reserve(maxDimension);
    coefficients.resize(numEqns);
}

bool KrylovSubspace::restartIfFull() {
    const bool full = dimension > maxDimension || spanned;
    if (full) {
        dimension = 0;
        spanned = false;
    }
    return full;
}

int KrylovSubspace::accelerate(Vector& correction, const IncrementalIntegrator& integrator,
                               const char* caller) {
    Av[dimension] = correction;
    if (dimension > 0) {
        Av[dimension - 1] -= correction;
        const int info = solveLeastSquares(correction, integrator.displacementResolution());
        if (info < 0)
            return fail(info, "WARNING ", caller, "() - \nerror code ", info,
                        " returned by LAPACK dgels\n");
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const int j = kept[i];
            correction.addVector(1.0, v[j], coefficients(static_cast<int>(i)));
            correction.addVector(1.0, Av[j], -coefficients(static_cast<int>(i)));
        }
        // Where the least squares leaves nothing of the plain correction, as it must with as many
        // columns as equations, the correction lies in the span of those before it. The change
        // that it causes in the plain correction is then no new direction but what the
        // nonlinearity of the model makes of the old ones, and a least squares over it beside them
        // can cancel the next correction while the model is still out of balance, by several per
        // cent of the load between yielding trusses, which a test of the displacement increment
        // takes as converged. The subspace starts anew after such a correction.
        spanned = !kept.empty() && leftOver() <= negligibleShare * correction.Norm();
    }
    v[dimension++] = correction;
    return 0;
}

// A column whose part outside the span of those before it is no larger than the round-off of the
// displacements tells nothing of the model: beside a stiff part, where the corrections are of that
// size, the least squares would take a combination of round-off for the step and move the stiff
// part far from equilibrium, while a test of the displacement increment, which sees only that
// small move, takes it as converged. Such a column is left out and the rest solved again; where
// none is left, or the coefficients are not finite, the plain correction stands.
int KrylovSubspace::solveLeastSquares(const Vector& correction, double resolution) {
    kept.clear();
    for (int j = 0; j < dimension; ++j)
        kept.push_back(j);
    while (!kept.empty()) {
        const int info = solveOverKept(correction);
        if (info < 0)
            return info;
        const int weak = firstColumnOfRoundOff(resolution);
        if (weak < 0) {
            // A positive code, a column exactly in the span of the others, has a zero diagonal.
            if (info > 0 || !coefficients.isFinite())
                kept.clear();
            return 0;
        }
        kept.erase(kept.begin() + weak);
    }
    return 0;
}

// dgels leaves the residual of the least squares after the coefficients.
double KrylovSubspace::leftOver() const {
    double sum = 0.0;
    for (int i = static_cast<int>(kept.size()); i < numEqns; ++i)
        sum += coefficients(i) * coefficients(i);
    return std::sqrt(sum);
}

int KrylovSubspace::solveOverKept(const Vector& correction) {
    columns.clear();
    for (const int j : kept)
        columns.insert(columns.end(), Av[j].begin(), Av[j].end());
    coefficients = correction;

    int numColumns = static_cast<int>(kept.size());
    const int numRightSides = 1;
    const int workSize = static_cast<int>(work.size());
    int info = 0;
    dgels_("N", &numEqns, &numColumns, &numRightSides, columns.data(), &numEqns,
           coefficients.data(), &numEqns, work.data(), &workSize, &info);
    return info;
}

int KrylovSubspace::firstColumnOfRoundOff(double resolution) const {
    // The round-off in a correction is a few units of the last digit of the displacements; what a
    // column of a sound iteration adds stays far above that until the step has converged to it.
    constexpr double unitsOfRoundOff = 100.0;
    const double floor = unitsOfRoundOff * resolution;
    // dgels leaves R of the QR factors in the upper triangle: the size of what each column adds.
    const auto n = static_cast<std::size_t>(numEqns);
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (!(std::abs(columns[i * n + i]) > floor))
            return static_cast<int>(i);
    return -1;
}

} // namespace velmora
