#include "analysis/driver/MasslessRows.h"

#include "core/ID.h"
#include "core/Matrix.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

double roundOffOf(double terms) {
    constexpr double eps = std::numeric_limits<double>::epsilon();
    return terms * eps / (1.0 - terms * eps);
}

// Each entry of K is the sum of the elements' terms at it, no larger than the sum of their sizes,
// which stands for it in the discs. Any positive diagonal S scales them: of S^(-1/2)·K_zz·S^(-1/2)
// each disc is centred on K_kk/S_kk and reaches Σ|K_ki|/√(S_kk·S_ii) beside it. Of the diagonal
// K_kk, the elements' own terms are summed, within γ of the sum of their sizes, and the terms that
// an element with two DOFs of one equation adds beside them are taken at their size in the reach,
// as a term beside the diagonal of a scale its own. A sum of sizes rounds within γ of itself:
// every figure is taken on its safe side by the count of its terms.
MasslessRows::MasslessRows(std::span<const double> weights, std::span<const double> scaling,
                           const EachStiffness& forEach)
    : least(weights.size(), 0.0), rootWeight(weights.size(), 0.0), hasMass(weights.size(), false) {
    const int n = static_cast<int>(weights.size());
    std::vector<double> scale(n, 0.0);
    for (int k = 0; k < n; ++k) {
        hasMass[k] = weights[k] > 0.0;
        if (hasMass[k])
            rootWeight[k] = 1.0 / std::sqrt(weights[k]);
        if (!hasMass[k] && k < static_cast<int>(scaling.size()) && scaling[k] > 0.0 &&
            std::isfinite(scaling[k])) {
            least[k] = scaling[k];
            scale[k] = 1.0 / std::sqrt(scaling[k]);
        }
    }
    // Of each row, its diagonal terms, their sizes and those of its terms beside them among the
    // rows without mass, each times the scale of its column; of a row with mass, those of the
    // terms that an element adds at the diagonal from two of its DOFs.
    std::vector<double> diagonal(n, 0.0), diagonalTerms(n, 0.0), beside(n, 0.0);
    std::vector<int> adds(n, 0), terms(n, 0), seen(n, -1);
    // Of a row with mass, the sizes of all its terms among the rows with mass, each times √ of
    // its column's weight over its own: its disc in w^(-1/2)·K_mm·w^(-1/2).
    std::vector<double> weighedRow(n, 0.0);
    // Of each element, its DOFs of either kind with their scales, and each row's sizes times
    // the scales of the columns of its own kind.
    std::vector<int> ofMassless, ofMass;
    std::vector<double> masslessScale, massScale;
    int element = 0;
    constexpr double beyondCentre = 1.0 + 1e-6;
    bool discsFail = false;
    const auto reach = [](const double* column, const std::vector<int>& rows,
                          const std::vector<double>& scales) {
        double sum = 0.0;
        for (std::size_t t = 0; t < rows.size(); ++t)
            sum += std::abs(column[rows[t]]) * scales[t];
        return sum;
    };
    forEach([&](const ID& id, const Matrix& tangent, int size) {
        ofMassless.clear();
        ofMass.clear();
        masslessScale.clear();
        massScale.clear();
        bool repeats = false;
        for (int b = 0; b < size; ++b) {
            const int k = id(b);
            if (k < 0 || k >= n)
                continue;
            repeats = repeats || seen[k] == element;
            seen[k] = element;
            if (hasMass[k]) {
                ofMass.push_back(b);
                massScale.push_back(rootWeight[k]);
            } else {
                ofMassless.push_back(b);
                masslessScale.push_back(scale[k]);
            }
        }
        ++element;
        for (std::size_t t = 0; t < ofMassless.size(); ++t) {
            const int a = ofMassless[t], i = id(a);
            const double* column = tangent.column(a);
            diagonal[i] += column[a];
            diagonalTerms[i] += std::abs(column[a]);
            ++adds[i];
            if (discsFail)
                continue;
            terms[i] += static_cast<int>(ofMassless.size());
            beside[i] += reach(column, ofMassless, masslessScale) - std::abs(column[a]) * scale[i];
            // Its reach already beyond its centre, the diagonal within its round-off of S: the
            // discs do not hold, and the rest of theirs is not summed.
            discsFail = beside[i] * scale[i] > beyondCentre;
        }
        for (const int a : ofMass) {
            const int i = id(a);
            const double* column = tangent.column(a);
            diagonal[i] += column[a];
            diagonalTerms[i] += std::abs(column[a]);
            ++adds[i];
            terms[i] += static_cast<int>(ofMass.size());
            weighedRow[i] += reach(column, ofMass, massScale);
            for (int b = 0; repeats && b < size; ++b)
                if (b != a && id(b) == i)
                    beside[i] += std::abs(column[b]);
        }
    });
    int longest = 0, most = 0;
    for (int k = 0; k < n; ++k) {
        longest = std::max(longest, terms[k]);
        most = std::max(most, adds[k]);
    }
    scalingRounding = roundOffOf(most + 2.0);
    const double up = 1.0 + roundOffOf(longest + 4.0), diagonalRounding = roundOffOf(most + 2.0);
    // Λ no less than the largest disc of w^(-1/2)·K_mm·w^(-1/2), nor than its trace, K_mm no
    // less than 0.
    long double trace = 0.0L;
    double disc = 0.0;
    floor = std::numeric_limits<double>::infinity();
    for (int k = 0; k < n; ++k) {
        if (hasMass[k]) {
            trace +=
                (diagonal[k] + diagonalRounding * diagonalTerms[k] + beside[k] * up) / weights[k];
            disc = std::max(disc, weighedRow[k] / std::sqrt(weights[k]));
            continue;
        }
        if (!(least[k] > 0.0) || discsFail) {
            floor = -std::numeric_limits<double>::infinity();
            continue;
        }
        // The reach beside the diagonal is the row's sum less its own term: within the round-off
        // of the whole sum, the diagonal's share of it near 1.
        const double centre = (diagonal[k] - diagonalRounding * diagonalTerms[k]) * scale[k];
        const double outside = beside[k] * scale[k];
        floor = std::min(floor, centre * scale[k] - outside * up -
                                    roundOffOf(longest + 8.0) *
                                        (diagonalTerms[k] * scale[k] * scale[k] + outside));
    }
    largest = std::min(static_cast<double>(trace) * (1.0 + roundOffOf(n + 4.0)), disc * up * up);
    if (!std::isfinite(largest))
        largest = std::numeric_limits<double>::infinity();
    if (floor == std::numeric_limits<double>::infinity())
        floor = 1.0;
    // Of the scales' own rounding, S^(-1/2) squared within a few ε of 1/S.
    floor = floor > 0.0 ? floor * (1.0 - roundOffOf(8.0)) : std::min(floor, 0.0);
}

// Of w^(-1/2)·K_mz·S^(-1/2), the sizes of each row's terms and of each column's, whose largest
// sums bound its norm by ‖A‖₂² ≤ ‖A‖₁·‖A‖∞: each size within a few ε of the term times its exact
// scales, each sum within γ of the count of its terms, and the product within a few ε more. Of an
// unsymmetric tangent the rows with mass take K_mz, the larger side taken.
double MasslessRows::coupledStiffness(const EachStiffness& forEach) const {
    const int n = static_cast<int>(least.size());
    std::vector<double> coupled(n, 0.0);
    std::vector<int> terms(n, 0);
    bool bounded = true;
    forEach([&](const ID& id, const Matrix& tangent, int size) {
        for (int a = 0; a < size && bounded; ++a) {
            const int i = id(a);
            if (i < 0 || i >= n || !hasMass[i])
                continue;
            for (int b = 0; b < size; ++b) {
                const int k = id(b);
                if (k < 0 || k >= n || hasMass[k])
                    continue;
                const double term = std::max(std::abs(tangent(a, b)), std::abs(tangent(b, a)));
                if (term == 0.0)
                    continue;
                if (!(least[k] > 0.0) || !std::isfinite(term)) {
                    bounded = false;
                    break;
                }
                const double scaled = term * rootWeight[i] / std::sqrt(least[k]);
                coupled[i] += scaled;
                coupled[k] += scaled;
                ++terms[i];
                ++terms[k];
            }
        }
    });
    if (!bounded)
        return std::numeric_limits<double>::infinity();
    double widestRow = 0.0, widestColumn = 0.0;
    int most = 0;
    for (int k = 0; k < n; ++k) {
        most = std::max(most, terms[k]);
        (hasMass[k] ? widestRow : widestColumn) =
            std::max(hasMass[k] ? widestRow : widestColumn, coupled[k]);
    }
    const double up = 1.0 + roundOffOf(most + 8.0);
    const double coupling = widestRow * widestColumn * up * up * (1.0 + roundOffOf(4.0));
    return std::isfinite(coupling) ? coupling : std::numeric_limits<double>::infinity();
}

long double MasslessRows::weighedByDiagonal(std::span<const long double> residual) const {
    long double sum = 0.0L;
    for (std::size_t k = 0; k < residual.size() && k < least.size(); ++k) {
        if (hasMass[k] || residual[k] == 0.0L)
            continue;
        if (!(least[k] > 0.0))
            return std::numeric_limits<long double>::infinity();
        sum += residual[k] * residual[k] / least[k];
    }
    return sum;
}

// Where a Cholesky factor of H in double precision forms, H + E is positive definite, |E| within
// γ of n + 1 of |Rᵀ|·|R|, whose norm is no more than its trace, n times H's diagonal of 1 (Demmel;
// Higham, 10.1); and scaling each entry rounds it within a few ε of itself.
bool MasslessRows::holdsFloor(double share, const EachStiffness& forEach) const {
    if (!(share >= 0.0) || !std::isfinite(share))
        return false;
    const double needed = share * (1.0 + scalingRounding);
    if (floor >= needed)
        return true;
    const int n = static_cast<int>(least.size());
    bool holds = true;
    std::vector<int> local;
    std::vector<double> block;
    forEach([&](const ID& id, const Matrix& tangent, int size) {
        if (!holds)
            return;
        local.clear();
        for (int a = 0; a < size; ++a) {
            const int k = id(a);
            if (k < 0 || k >= n || hasMass[k])
                continue;
            const double diagonal = tangent(a, a);
            if (diagonal > 0.0 && std::isfinite(diagonal)) {
                local.push_back(a);
                continue;
            }
            // A row of no stiffness adds nothing where the element has no term in it.
            for (int b = 0; holds && b < size; ++b) {
                const int other = id(b);
                holds = other < 0 || other >= n || hasMass[other] ||
                        (tangent(a, b) == 0.0 && tangent(b, a) == 0.0);
            }
            holds = holds && diagonal == 0.0;
        }
        const int m = static_cast<int>(local.size());
        if (!holds || m == 0)
            return;
        const double shifted =
            needed + m * (roundOffOf(m + 1.0) + roundOffOf(4.0) * (1.0 + needed));
        // K less that share of its diagonal, factored by rows of the lower triangle, each entry
        // of L the remainder of its own after the products of the rows before it.
        if (block.size() < static_cast<std::size_t>(m) * m)
            block.resize(static_cast<std::size_t>(m) * m);
        for (int i = 0; i < m && holds; ++i) {
            double* __restrict row = block.data() + static_cast<std::size_t>(i) * m;
            const double* column = tangent.column(local[i]);
            for (int j = 0; j <= i; ++j) {
                const double* __restrict other = block.data() + static_cast<std::size_t>(j) * m;
                double sum = j == i ? column[local[i]] * (1.0 - shifted) : column[local[j]];
                for (int p = 0; p < j; ++p)
                    sum -= row[p] * other[p];
                if (j < i) {
                    row[j] = sum / other[j];
                    continue;
                }
                holds = sum > 0.0;
                row[i] = std::sqrt(sum);
            }
        }
    });
    return holds;
}

long double largestCondensedShift(double modalMass, long double massWeighed, double allowed,
                                  double turnLimit, double weighedStiffness) {
    if (!(modalMass > 0.0) || !(massWeighed >= 0.0L))
        return -1.0L;
    const long double alone = std::sqrt(massWeighed / modalMass);
    const long double room = static_cast<long double>(std::min(allowed, turnLimit)) - alone;
    if (!(room >= 0.0L) || !(allowed >= 0.0))
        return -1.0L;
    long double largest = static_cast<long double>(allowed) * modalMass;
    if (weighedStiffness > 0.0)
        largest = std::min(largest, room * room * modalMass / weighedStiffness);
    return std::isnan(largest) ? -1.0L : largest;
}

} // namespace velmora
