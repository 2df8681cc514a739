/*
 * Builds the matrices that turn curvatures or shear strains at given points into deflections and
 * slopes. Each builder supplies a formula in the location x and the power j, and `tabulate`
 * evaluates it for every point and power. `getCBDIinfluenceMatrix` multiplies the deflection table
 * by the monomial inverse, so that its columns refer to points instead of powers.
 */
#include "element/integration/CBDI.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "core/numeric/WorkArea.h"
#include "element/integration/MomentConditions.h"

namespace velmora {

namespace {

template <class Entry>
void tabulate(std::span<const double> xi, Matrix& out, Entry entry) {
    for (int i = 0; i < std::ssize(xi); ++i)
        for (int j = 0; j < std::ssize(xi); ++j)
            out(i, j) = entry(xi[i], j);
}

} // namespace

void buildMonomialMatrix(std::span<const double> xi, Matrix& out) {
    tabulate(xi, out, integerPower);
}

int buildMonomialInverse(std::span<const double> xi, Matrix& out) {
    if (xi.empty())
        return 0;
    static WorkArea<Matrix> work;
    // The work area outlives the call, but the matrix is filled anew before it is inverted.
    Matrix& monomials = work.get(static_cast<int>(xi.size()));
    buildMonomialMatrix(xi, monomials);
    const int result = monomials.Invert(out);
    if (result < 0) {
        // A failed inversion still leaves defined contents, the identity, so a caller that goes on
        // must check the result.
        out.Zero();
        for (int i = 0; i < out.noRows(); ++i)
            out(i, i) = 1;
    }
    return result;
}

void buildDeflectionIntegrals(std::span<const double> xi, Matrix& out) {
    tabulate(xi, out,
             [](double x, int j) { return (integerPower(x, j + 2) - x) / (j + 1) / (j + 2); });
}

void buildSlopeIntegrals(std::span<const double> xi, Matrix& out) {
    // The derivative by x of the deflection above, so the two formulas must change together.
    tabulate(xi, out, [](double x, int j) {
        return integerPower(x, j + 1) / (j + 1) - 1.0 / (j + 1) / (j + 2);
    });
}

void buildShearDeflectionIntegrals(std::span<const double> xi, Matrix& out) {
    tabulate(xi, out, [](double x, int j) { return (integerPower(x, j + 1) - x) / (j + 1); });
}

void buildShearSlopeIntegrals(std::span<const double> xi, Matrix& out) {
    // For j = 0 the terms cancel: a uniform shear strain gives no slope once both ends are held at
    // zero.
    tabulate(xi, out, [](double x, int j) { return integerPower(x, j) - 1.0 / (j + 1); });
}

int getCBDIinfluenceMatrix(std::span<const double> xi, double L, Matrix& ls) {
    const int n = static_cast<int>(xi.size());
    Matrix inverse(n, n), deflections(n, n);
    const int result = buildMonomialInverse(xi, inverse);
    if (result < 0)
        report("WARNING getCBDIinfluenceMatrix() - could not invert G\n");
    // Unlike the element's builder, this divides once, by the product of the two integers.
    tabulate(xi, deflections, [](double x, int j) {
        return (integerPower(x, j + 2) - x) / static_cast<double>((j + 1) * (j + 2));
    });
    // The table is for unit length; curvature is integrated twice, hence the factor L squared.
    // After a failed inversion `ls` is still written, but from the identity.
    ls.addMatrixProduct(0.0, deflections, inverse, L * L);
    return result;
}

} // namespace velmora
