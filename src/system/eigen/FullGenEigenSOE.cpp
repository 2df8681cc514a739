#include "system/eigen/FullGenEigenSOE.h"

#include "analysis/equations/LinearSOESolver.h"
#include "core/graph/Graph.h"
#include "core/graph/JoinedSets.h"
#include "core/numeric/Lapack.h"
#include "core/numeric/LineSums.h"
#include "core/numeric/SymmetricEigen.h"
#include "system/eigen/LapackEigenSolver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace velmora {
namespace {

constexpr double infiniteEigenvalue = std::numeric_limits<double>::max();

int add(ColumnStorage<double>& target, const char* operation, const Matrix& m, const ID& id,
        double fact) {
    if (fact == 0.0)
        return 0;
    if (id.Size() != m.noRows() || id.Size() != m.noCols())
        return fail(-1, "FullGenEigenSOE::", operation,
                    "() - Matrix and ID not of similar sizes\n");
    target.assemble(m, id, fact);
    return 0;
}

/// Whether a square matrix is symmetric but for round-off of its entries or of its diagonal.
bool isSymmetric(const ColumnStorage<double>& storage) {
    constexpr double tolerance = 1e-12;
    const int n = storage.size();
    const auto a = [&storage](int i, int j) { return *storage.at(i, j); };
    for (int j = 0; j < n; ++j)
        for (int i = j + 1; i < n; ++i) {
            const double upper = a(j, i), lower = a(i, j);
            const double scale =
                std::abs(upper) + std::abs(lower) + std::sqrt(std::abs(a(i, i) * a(j, j)));
            if (!(std::abs(upper - lower) <= tolerance * scale))
                return false;
        }
    return true;
}

/// The eigenvalue α/β. A complex one counts as minus its magnitude.
double eigenvalueOf(int index, double alphaR, double alphaI, double beta) {
    const double magnitude = std::hypot(alphaR, alphaI);
    if (!(std::abs(beta) > magnitude * std::numeric_limits<double>::epsilon()))
        return infiniteEigenvalue;
    if (alphaI == 0.0)
        return alphaR / beta;
    report("FullGenEigenSolver::solve() - the eigenvalue ", index + 1,
           " is complex with magnitude ", magnitude / beta, "\n");
    return -magnitude / beta;
}

double norm(const Matrix& columns, int j) {
    return std::sqrt(std::transform_reduce(columns.column(j), columns.column(j) + columns.noRows(),
                                           columns.column(j), 0.0));
}

/// What a symmetric solution came to.
enum class Outcome { Solved, NoMass, General };

/// How the DOFs without mass are condensed: `byHeldMotions` takes a stiffness of theirs that
/// round-off left singular over the motions it holds, and `singular` tells that one was so.
struct Condensation {
    bool byHeldMotions = false;
    bool singular = false;
    bool graded = false; ///< whether the definite problem is solved by `solveGraded`
    bool scaled = false; ///< whether that solution keeps its tolerance beside the largest double
    bool beyondScale = false;   ///< whether its matrix is one that the scaling changes
    bool anyGap = false;        ///< whether it takes stiff coordinates apart whatever the gap below
    bool belowRoundOff = false; ///< and so where their couplings shift the rest below round-off
    bool alikeApart = false;    ///< whether parts that no entry joins are solved apart, if alike
};

/// The rows and columns of `from` at `rows` and `columns`.
Matrix block(const Matrix& from, const std::vector<int>& rows, const std::vector<int>& columns) {
    Matrix to(static_cast<int>(rows.size()), static_cast<int>(columns.size()));
    for (std::size_t j = 0; j < columns.size(); ++j)
        for (std::size_t i = 0; i < rows.size(); ++i)
            to(static_cast<int>(i), static_cast<int>(j)) = from(rows[i], columns[j]);
    return to;
}

void symmetrize(Matrix& m) {
    for (int j = 0; j < m.noCols(); ++j)
        for (int i = j + 1; i < m.noRows(); ++i)
            m(i, j) = m(j, i) = 0.5 * (m(i, j) + m(j, i));
}

/// The largest sum of the magnitudes of a column.
double oneNorm(const Matrix& m) {
    return largestLineSum(m.noCols(), m.noRows(), [&m](int j, int i) { return m(i, j); });
}

/// X = K₀₀⁺·B over the motions that K₀₀ holds beyond its round-off, where K₀₀ is semi-definite
/// to that round-off; false where it is not. A stiffness that a part far stiffer ate in the
/// assembly leaves K₀₀ singular, as a node without mass beside a bar of 1e37 that the bars of
/// 1e-2 to 5e2 beside it no longer hold across it: condensed by the general solution instead,
/// the highest mode of a lattice beside it, 3e47, came out as 2e12. What the motion beyond the
/// round-off moves is the stiffness eaten, which the check of the modes weighs.
bool solveSemiDefiniteMassless(const Matrix& K00, Matrix& B) {
    const int n = K00.noRows(), numColumns = B.noCols();
    Matrix q = K00;
    Vector stiffnesses(n);
    int lwork = -1, info = 0;
    double optimal = 0.0;
    dsyev_("V", "L", &n, q.data(), &n, stiffnesses.data(), &optimal, &lwork, &info);
    lwork = std::max(static_cast<int>(optimal), 3 * n);
    Vector work(lwork);
    dsyev_("V", "L", &n, q.data(), &n, stiffnesses.data(), work.data(), &lwork, &info);
    if (info != 0)
        return false;
    const double largest = std::max(std::abs(stiffnesses(0)), std::abs(stiffnesses(n - 1)));
    const double roundOff = n * std::numeric_limits<double>::epsilon() * largest;
    if (!(largest > 0.0) || stiffnesses(0) < -roundOff)
        return false;
    // Qᵀ·B over the motions held, each over its stiffness, then back by Q.
    Matrix held(n, numColumns);
    held.addMatrixTransposeProduct(0.0, q, B, 1.0);
    for (int k = 0; k < n; ++k)
        for (int c = 0; c < numColumns; ++c)
            held(k, c) = stiffnesses(k) > roundOff ? held(k, c) / stiffnesses(k) : 0.0;
    B.addMatrixProduct(0.0, q, held, 1.0);
    return true;
}

/// X = K₀₀⁻¹·B, by Cholesky where K₀₀ is positive definite and by LU otherwise; false where K₀₀
/// is singular to round-off, as the stiffness of DOFs without mass that move freely is, unless
/// the condensation takes the motions that K₀₀ holds, and K₀₀ is semi-definite to that round-off.
bool solveMassless(Matrix K00, Matrix& B, Condensation& condensation) {
    const int n = K00.noRows(), numColumns = B.noCols();
    if (n == 0 || numColumns == 0)
        return true;
    int info = 0;
    Matrix cholesky = K00;
    dpotrf_("L", &n, cholesky.data(), &n, &info);
    if (info == 0) {
        dpotrs_("L", &n, &numColumns, cholesky.data(), &n, B.data(), &n, &info);
        return info == 0;
    }
    const double norm = oneNorm(K00);
    std::vector<int> pivots(n), iwork(n);
    Matrix lu = K00;
    dgetrf_(&n, &n, lu.data(), &n, pivots.data(), &info);
    double rcond = 0.0;
    if (info == 0) {
        Vector work(4 * n);
        dgecon_("1", &n, lu.data(), &n, &norm, &rcond, work.data(), iwork.data(), &info);
    }
    if (info != 0 || !(rcond > n * std::numeric_limits<double>::epsilon())) {
        condensation.singular = true;
        return condensation.byHeldMotions && solveSemiDefiniteMassless(K00, B);
    }
    dgetrs_("N", &n, &numColumns, lu.data(), &n, pivots.data(), B.data(), &n, &info);
    return info == 0;
}

/// The parts of `n` equations that no pair `joined(i, j)` joins, each a list of its equations in
/// ascending order, the parts in the order of their first equation.
template <class Joined>
std::vector<std::vector<int>> partsJoinedBy(int n, Joined joined) {
    JoinedSets sets(n);
    for (int j = 0; j < n; ++j)
        for (int i = j + 1; i < n; ++i)
            if (joined(i, j))
                sets.join(i, j);
    std::vector<std::vector<int>> parts;
    for (int i = 0; i < n; ++i) {
        const int part = sets.numberOf(i);
        if (part == static_cast<int>(parts.size()))
            parts.emplace_back();
        parts[part].push_back(i);
    }
    return parts;
}

/// The modes of K·y = λ·D·y, D diagonal and positive, as those of D^(-1/2)·K·D^(-1/2), its
/// coordinates ordered by its diagonal, the largest last, by `symmetricEigenGraded`: the vectors
/// y in place of K, yᵀ·D·y = 1, the eigenvalues ascending in `values`. The
/// divide-and-conquer solution has every eigenvalue to some ε times the largest: beside a
/// support's penalty of 1e50 on a chain of bars of 100, the third highest came out 6.25022e+18,
/// where the graded order keeps it, 324.6980, to its digits. `keepTolerance` and `anyGap` are those
/// of `symmetricEigenGraded`, and `beyondScale` tells whether the scaling changes the solution.
/// False where D is not positive, the scaled K overflows or LAPACK fails.
bool solveGraded(Matrix& stiffness, const Matrix& mass, Vector& values, bool keepTolerance,
                 bool& beyondScale, bool anyGap, bool belowRoundOff) {
    const int n = stiffness.noRows();
    if (n == 0)
        return true;
    std::vector<double> scale(n);
    for (int j = 0; j < n; ++j) {
        if (!(mass(j, j) > 0.0))
            return false;
        scale[j] = 1.0 / std::sqrt(mass(j, j));
    }
    const auto scaled = [&](int i, int j) { return stiffness(i, j) * scale[i] * scale[j]; };
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return scaled(a, a) < scaled(b, b); });
    // A stiffness near the largest double over a mass far below 1 overflows.
    Matrix graded(n, n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= j; ++i) {
            graded(i, j) = graded(j, i) = scaled(order[i], order[j]);
            if (!std::isfinite(graded(i, j)))
                return false;
        }
    beyondScale = beyondScale || gradedScaleChanges(graded);
    if (!symmetricEigenGraded(graded, values, keepTolerance, anyGap, belowRoundOff))
        return false;
    for (int j = 0; j < n; ++j)
        for (int p = 0; p < n; ++p)
            stiffness(order[p], j) = graded(p, j) * scale[order[p]];
    return true;
}

/// The modes of K·x = λ·M·x, K symmetric and M symmetric positive semi-definite: the
/// eigenvalues, ascending, in `values`, and their vectors in `vectors`, each of unit modal mass.
///
/// M is definite over the DOFs that have mass and 0 over those that have none, where it is
/// diagonal, as a lumped mass is; a mass of its own that is not, as a consistent one, is split by
/// its eigenvectors into the part that it leaves without mass, beyond round-off of its largest
/// eigenvalue, and the rest. The DOFs without mass are condensed out, x₀ = -K₀₀⁻¹·K₀ᵣ·xᵣ, which
/// leaves the definite problem (Kᵣᵣ - Kᵣ₀·K₀₀⁻¹·K₀ᵣ)·xᵣ = λ·Mᵣᵣ·xᵣ, solved through the Cholesky
/// factor of Mᵣᵣ: its eigenvalues are those of a matrix near K scaled by the mass, as accurate as
/// a backward-stable solution makes them however the stiffness spreads, and a singular K, as a
/// free body's, is as sound as any. Each DOF without mass gives an infinite eigenvalue. General,
/// with nothing computed, where M is not semi-definite or the stiffness of the DOFs without mass is
/// singular; NoMass where M is 0.
Outcome solveSemiDefinite(Matrix K, Matrix M, Vector& values, Matrix& vectors,
                          Condensation& condensation) {
    const int n = K.noRows();
    constexpr double eps = std::numeric_limits<double>::epsilon();
    symmetrize(K);
    symmetrize(M);
    std::vector<int> order, massless;
    for (int j = 0; j < n; ++j) {
        const std::span column(M.column(j), n);
        (std::ranges::any_of(column, [](double m) { return m != 0.0; }) ? order : massless)
            .push_back(j);
    }
    if (order.empty())
        return Outcome::NoMass;
    const int numMassive = static_cast<int>(order.size());
    order.insert(order.end(), massless.begin(), massless.end());

    // The coordinates: those with mass first, numWithMass of them, then those without. Where M
    // over the DOFs with mass is not diagonal, its eigenvectors, in `rotation`, are coordinates.
    Matrix massOfCoordinates = block(M, {order.begin(), order.begin() + numMassive},
                                     {order.begin(), order.begin() + numMassive});
    Matrix stiffness = block(K, order, order);
    int numWithMass = numMassive;
    std::optional<Matrix> rotation;
    bool diagonal = true;
    for (int j = 0; j < numMassive; ++j)
        for (int i = 0; i < numMassive; ++i)
            if (i != j && massOfCoordinates(i, j) != 0.0)
                diagonal = false;
    if (diagonal) {
        for (int j = 0; j < numMassive; ++j)
            if (!(massOfCoordinates(j, j) > 0.0))
                return Outcome::General;
    } else {
        // The masses of the coordinates, and their vectors over the DOFs with mass, of M split
        // by its eigenvectors over each of `parts`, each by round-off of its own largest mass;
        // false where M is not semi-definite.
        std::vector<double> masses;
        std::vector<std::vector<double>> directions;
        std::vector<bool> hasMass;
        const auto split = [&](const std::vector<std::vector<int>>& parts) {
            masses.clear();
            directions.clear();
            hasMass.clear();
            for (const std::vector<int>& part : parts) {
                int size = static_cast<int>(part.size());
                Vector partMasses(size);
                Matrix q = block(massOfCoordinates, part, part);
                int lwork = -1, info = 0;
                double optimal = 0.0;
                dsyev_("V", "L", &size, q.data(), &size, partMasses.data(), &optimal, &lwork,
                       &info);
                lwork = std::max(static_cast<int>(optimal), 3 * size);
                Vector work(lwork);
                dsyev_("V", "L", &size, q.data(), &size, partMasses.data(), work.data(), &lwork,
                       &info);
                if (info != 0)
                    return false;
                const double largest = partMasses(size - 1);
                const double roundOff = size * eps * std::max(largest, std::abs(partMasses(0)));
                if (!(largest > 0.0) || partMasses(0) < -roundOff)
                    return false;
                for (int k = 0; k < size; ++k) {
                    std::vector<double> direction(numMassive, 0.0);
                    for (int i = 0; i < size; ++i)
                        direction[part[i]] = q(i, k);
                    masses.push_back(partMasses(k));
                    directions.push_back(std::move(direction));
                    hasMass.push_back(partMasses(k) > roundOff);
                }
            }
            return true;
        };
        std::vector<int> all(numMassive);
        std::iota(all.begin(), all.end(), 0);
        if (!split({all}))
            return Outcome::General;
        // Where a part of M that no entry joins to the others has masses below round-off of the
        // largest of the whole, each part is split on its own: of a floor of 5e13 hung by a link
        // off one top, and the other tops' masses of 2 apart from it, those of 2 were taken as no
        // mass, and `-fullGenLapack 7` was refused, "the model has only 4".
        if (std::ranges::find(hasMass, false) != hasMass.end()) {
            const std::vector<std::vector<int>> parts =
                partsJoinedBy(numMassive, [&](int i, int j) {
                    return massOfCoordinates(i, j) != 0.0 || massOfCoordinates(j, i) != 0.0;
                });
            const auto numWith = [&] {
                return static_cast<int>(std::ranges::count(hasMass, true));
            };
            const int wholeWithMass = numWith();
            if (parts.size() > 1 && (!split(parts) || numWith() <= wholeWithMass) && !split({all}))
                return Outcome::General;
        }
        // Those with mass first, in ascending order of their masses, then those without.
        std::vector<int> sequence(numMassive);
        std::iota(sequence.begin(), sequence.end(), 0);
        std::stable_sort(sequence.begin(), sequence.end(), [&](int a, int b) {
            return hasMass[a] != hasMass[b] ? hasMass[a] : masses[a] < masses[b];
        });
        numWithMass = static_cast<int>(std::count(hasMass.begin(), hasMass.end(), true));
        Matrix t(n, n);
        for (int j = 0; j < numMassive; ++j)
            std::copy(directions[sequence[j]].begin(), directions[sequence[j]].end(), t.column(j));
        for (int j = numMassive; j < n; ++j)
            t(j, j) = 1.0;
        Matrix rotated(n, n);
        rotated.addMatrixTripleProduct(0.0, t, stiffness, 1.0);
        stiffness = std::move(rotated);
        symmetrize(stiffness);
        massOfCoordinates = Matrix(numWithMass, numWithMass);
        for (int j = 0; j < numWithMass; ++j)
            massOfCoordinates(j, j) = masses[sequence[j]];
        rotation = std::move(t);
    }

    // Condensation of the coordinates without mass. One that no stiffness holds either, as the
    // free rotation of a node that no element joins, moves nothing and is moved by nothing: it
    // stays 0 in every mode. Left in, it made K₀₀ singular, and the general solution of the
    // singular pencil gave a cantilever's sway with its top held, 4 times the sway, with success.
    const int numWithout = n - numWithMass;
    std::vector<int> withMass(numWithMass), without;
    std::iota(withMass.begin(), withMass.end(), 0);
    for (int i = numWithMass; i < n; ++i) {
        const std::span column(stiffness.column(i), n);
        if (std::ranges::any_of(column, [](double k) { return k != 0.0; }))
            without.push_back(i);
    }
    Matrix condensed = block(stiffness, withMass, withMass);
    Matrix recovery(numWithout, numWithMass);
    if (!without.empty()) {
        const Matrix coupling = block(stiffness, without, withMass);
        Matrix held = coupling;
        if (!solveMassless(block(stiffness, without, without), held, condensation))
            return Outcome::General;
        condensed.addMatrixTransposeProduct(1.0, coupling, held, -1.0);
        symmetrize(condensed);
        for (std::size_t r = 0; r < without.size(); ++r)
            for (int k = 0; k < numWithMass; ++k)
                recovery(without[r] - numWithMass, k) = -held(static_cast<int>(r), k);
    }
    // A stiffness near the largest double overflows in the condensation.
    const auto finite = [](const Matrix& m) {
        return std::ranges::all_of(m, [](double x) { return std::isfinite(x); });
    };
    if (!finite(condensed) || !finite(recovery))
        return Outcome::General;

    // The eigenvectors of the tridiagonal form by divide and conquer, which costs a fraction of
    // the QR iteration's rotations.
    Vector found(numWithMass);
    if (condensation.graded) {
        if (!solveGraded(condensed, massOfCoordinates, found, condensation.scaled,
                         condensation.beyondScale, condensation.anyGap, condensation.belowRoundOff))
            return Outcome::General;
    } else {
        const int itype = 1;
        int lwork = -1, liwork = -1, info = 0, optimalIwork = 0;
        double optimal = 0.0;
        dsygvd_(&itype, "V", "L", &numWithMass, condensed.data(), &numWithMass,
                massOfCoordinates.data(), &numWithMass, found.data(), &optimal, &lwork,
                &optimalIwork, &liwork, &info);
        lwork = std::max(static_cast<int>(optimal),
                         1 + 6 * numWithMass + 2 * numWithMass * numWithMass);
        liwork = std::max(optimalIwork, 3 + 5 * numWithMass);
        Vector work(lwork);
        std::vector<int> iwork(liwork);
        dsygvd_(&itype, "V", "L", &numWithMass, condensed.data(), &numWithMass,
                massOfCoordinates.data(), &numWithMass, found.data(), work.data(), &lwork,
                iwork.data(), &liwork, &info);
        if (info != 0)
            return Outcome::General;
    }

    // x = T·[y; -K₀₀⁻¹·K₀ᵣ·y] in the order of the coordinates, then in that of the equations.
    Matrix coordinates(n, n);
    for (int j = 0; j < numWithMass; ++j) {
        std::copy_n(condensed.column(j), numWithMass, coordinates.column(j));
        for (int i = 0; i < numWithout; ++i) {
            double sum = 0.0;
            for (int k = 0; k < numWithMass; ++k)
                sum += recovery(i, k) * condensed(k, j);
            coordinates(numWithMass + i, j) = sum;
        }
    }
    for (int j = numWithMass; j < n; ++j)
        coordinates(j, j) = 1.0;
    if (rotation)
        coordinates = *rotation * coordinates;
    for (int j = 0; j < n; ++j) {
        values(j) = j < numWithMass ? found(j) : infiniteEigenvalue;
        for (int i = 0; i < n; ++i)
            vectors(order[i], j) = coordinates(i, j);
    }
    return Outcome::Solved;
}

/// The parts of the pencil that no entry of K or M joins, each a list of its equations in
/// ascending order.
std::vector<std::vector<int>> partsOf(const Matrix& K, const Matrix& M) {
    return partsJoinedBy(K.noRows(), [&](int i, int j) {
        return K(i, j) != 0.0 || K(j, i) != 0.0 || M(i, j) != 0.0 || M(j, i) != 0.0;
    });
}

/// The modes of K·x = λ·M·x as `solveSemiDefinite` gives them, of each part that no entry joins
/// to the others on its own where one is far softer than another: the solution of the whole has
/// each eigenvalue to round-off of the largest, and the soft part kept few digits of its modes.
/// Beside a bar tied by a penalty of 1e12, a free bar of 100 that a removal had parted from it
/// gave its motion of 0 mixed with its mode of 811 by 3e-8, where eigen -findLargest was refused.
/// Where the parts are alike, the largest diagonal of K of each within a millionth of the others',
/// or a part has no mass, or is not solved so, the whole is solved as before.
Outcome solveInParts(Matrix K, Matrix M, Vector& values, Matrix& vectors,
                     Condensation& condensation) {
    constexpr double alikeShare = 1e-6;
    const std::vector<std::vector<int>> parts = partsOf(K, M);
    double softest = std::numeric_limits<double>::infinity(), stiffest = 0.0;
    for (const std::vector<int>& part : parts) {
        double largest = 0.0;
        for (const int i : part)
            largest = std::max(largest, std::abs(K(i, i)));
        softest = std::min(softest, largest);
        stiffest = std::max(stiffest, largest);
    }
    if (parts.size() < 2 || (!(softest < alikeShare * stiffest) && !condensation.alikeApart))
        return solveSemiDefinite(std::move(K), std::move(M), values, vectors, condensation);
    vectors.Zero();
    int column = 0;
    for (const std::vector<int>& part : parts) {
        const int size = static_cast<int>(part.size());
        Vector partValues(size);
        Matrix partVectors(size, size);
        if (solveSemiDefinite(block(K, part, part), block(M, part, part), partValues, partVectors,
                              condensation) != Outcome::Solved)
            return solveSemiDefinite(std::move(K), std::move(M), values, vectors, condensation);
        for (int j = 0; j < size; ++j, ++column) {
            values(column) = partValues(j);
            for (int i = 0; i < size; ++i)
                vectors(part[i], column) = partVectors(i, j);
        }
    }
    return Outcome::Solved;
}

/// The diagonal of `m` at `rows`.
std::vector<double> diagonalAt(const Matrix& m, const std::vector<int>& rows) {
    std::vector<double> diagonal(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        diagonal[i] = m(rows[i], rows[i]);
    return diagonal;
}

/// A basis of the vectors x with C·x = 0, one column for each unknown that the constraints leave
/// free, as constraints Transformation keeps them: Gauss-Jordan elimination with complete pivoting
/// takes an unknown for each independent constraint, x_p = -C_p⁻¹·C_f·x_f, and the columns are
/// e_f - C_p⁻¹·C_f·e_f. Of entries alike in size in rows of more than two unknowns, the unknown of
/// least `mass` is taken: one given by the others carries its mass into theirs. Constraints that
/// repeat one another, whose pivots round-off of the largest entry leaves 0, count once. An
/// orthonormal basis mixed all the unknowns: beside rigid zones of 1e17 times the translations'
/// stiffness, the pencil over it kept no digits of the soft modes, and a pinned frame tied at its
/// floors was refused for a residual of 1e-3.
Matrix nullSpace(Matrix C, std::vector<int>* freeColumns = nullptr,
                 std::span<const double> mass = {}) {
    const int m = C.noRows(), n = C.noCols();
    double largest = 0.0;
    for (const double entry : C)
        largest = std::max(largest, std::abs(entry));
    const double roundOff = std::max(m, n) * std::numeric_limits<double>::epsilon() * largest;
    std::vector<int> pivotOf(m, -1);
    std::vector<bool> isPivot(n, false);
    int rank = 0;
    for (; rank < m; ++rank) {
        int row = -1, column = -1;
        double size = roundOff;
        // A row that ties two unknowns alone, as equalDOF's, makes one coordinate of both
        // whichever is given, and there the first is given by the other: kept by a hinge's
        // massless node instead, a portal on springs of 1e-2 beside columns of 1e6 gave the
        // lowest of its highest seven modes 8.9e-13, its eighth, for 1.8e-12, and two storeys
        // beside members 1e8 times as stiff left 1869.42 a residual of 1.5e-8.
        std::vector<bool> spreads(m, false);
        for (int i = rank; i < m && static_cast<int>(mass.size()) == n; ++i) {
            int entries = 0;
            for (int j = 0; j < n; ++j)
                entries += !isPivot[j] && C(i, j) != 0.0 ? 1 : 0;
            spreads[i] = entries > 2;
        }
        const auto massOf = [&](int j) {
            return static_cast<int>(mass.size()) == n ? std::abs(mass[j]) : 0.0;
        };
        for (int j = 0; j < n; ++j)
            for (int i = rank; !isPivot[j] && i < m; ++i)
                if (const double entry = std::abs(C(i, j));
                    entry > size || (entry == size && column >= 0 && spreads[i] && spreads[row] &&
                                     massOf(j) < massOf(column))) {
                    size = entry;
                    row = i;
                    column = j;
                }
        if (row < 0)
            break;
        for (int j = 0; j < n; ++j)
            std::swap(C(rank, j), C(row, j));
        const double pivot = C(rank, column);
        for (int j = 0; j < n; ++j)
            C(rank, j) /= pivot;
        for (int i = 0; i < m; ++i)
            if (i != rank && C(i, column) != 0.0) {
                const double factor = C(i, column);
                for (int j = 0; j < n; ++j)
                    C(i, j) -= factor * C(rank, j);
            }
        pivotOf[rank] = column;
        isPivot[column] = true;
    }
    Matrix basis(n, n - rank);
    int k = 0;
    for (int f = 0; f < n; ++f) {
        if (isPivot[f])
            continue;
        basis(f, k) = 1.0;
        for (int r = 0; r < rank; ++r)
            basis(pivotOf[r], k) = -C(r, f);
        if (freeColumns)
            freeColumns->push_back(f);
        ++k;
    }
    return basis;
}

/// What refining the modes of a symmetric pencil works with: K, its entries' magnitudes |K| and
/// M.
struct Pencil {
    const Matrix& K;
    const Matrix& absoluteK;
    const Matrix& M;
};

/// The residual ‖K·x - λ·M·x‖ of each column of x beside the size of the mode,
/// max(‖K·x‖, |λ|·‖M·x‖), and the round-off of forming K·x, ε·‖|K|·|x|‖.
struct Residuals {
    std::vector<double> residual, size, roundOff;

    Residuals(const Pencil& pencil, const Matrix& x, std::span<const double> values) {
        const int n = pencil.K.noRows(), numModes = x.noCols();
        residual.resize(numModes);
        size.resize(numModes);
        roundOff.resize(numModes);
        Matrix absoluteX = x;
        for (double& entry : absoluteX)
            entry = std::abs(entry);
        const Matrix kx = pencil.K * x, mx = pencil.M * x, absolute = pencil.absoluteK * absoluteX;
        Vector r(n);
        for (int j = 0; j < numModes; ++j) {
            for (int i = 0; i < n; ++i)
                r(i) = kx(i, j) - values[j] * mx(i, j);
            residual[j] = r.Norm();
            size[j] = std::max(norm(kx, j), std::abs(values[j]) * norm(mx, j));
            roundOff[j] = std::numeric_limits<double>::epsilon() * norm(absolute, j);
        }
    }

    /// The share of the mode that its residual exceeds the round-off of K·x by.
    double excess(int j) const {
        constexpr double roundOffUnits = 1e2;
        const double beyond = std::max(residual[j] - roundOffUnits * roundOff[j], 0.0);
        return size[j] > 0.0 ? beyond / size[j] : beyond;
    }
    double worstExcess(int first, int last) const {
        double worst = 0.0;
        for (int j = first; j < last; ++j)
            worst = std::max(worst, excess(j));
        return worst;
    }
};

/// The first `width` columns of `m`.
Matrix leadingColumns(const Matrix& m, int width) {
    Matrix leading(m.noRows(), width);
    std::copy_n(m.data(), static_cast<std::size_t>(m.noRows()) * width, leading.data());
    return leading;
}

/// Whether the symmetric K has a Cholesky factor whose solutions keep some digits: the reciprocal
/// of its condition number, as estimated, is above 1e3·ε.
bool factorKeepsDigits(const Matrix& K) {
    constexpr double leastReciprocal = 1e3 * std::numeric_limits<double>::epsilon();
    const int n = K.noRows();
    const double norm = oneNorm(K);
    Matrix factor = K;
    int info = 0;
    dpotrf_("L", &n, factor.data(), &n, &info);
    if (info != 0)
        return false;
    double reciprocal = 0.0;
    Vector work(3 * n);
    std::vector<int> iwork(n);
    dpocon_("L", &n, factor.data(), &n, &norm, &reciprocal, work.data(), iwork.data(), &info);
    return info == 0 && reciprocal > leastReciprocal;
}

/// One refinement of the columns [first, last) of `values` and `vectors`, the modes asked for
/// among them [firstAsked, lastAsked): `numSteps` of subspace iteration at the shift σ,
/// (K - σ·M)·Z = M·X by the
/// LU factors with partial pivoting, M-orthonormal after each step so that the shapes stay apart,
/// then the Rayleigh-Ritz values and shapes of Z. Where σ meets a zero pivot it moves by `offset`,
/// up to three times. The modes are kept as they were where that does not lower the excess of
/// their residuals over round-off. Where `othersLose`, the other shapes lose what they hold of
/// the refined ones. The worst excess of the modes asked for, as kept, goes to `leftExcess`.
void iterate(const Pencil& pencil, double shift, double offset, int numSteps, int first, int last,
             int firstAsked, int lastAsked, Vector& values, Matrix& vectors,
             bool keepLeading = false, bool othersLose = true, double* leftExcess = nullptr) {
    constexpr double lostShare = 1e-24;
    const Matrix& K = pencil.K;
    const Matrix& M = pencil.M;
    const int n = K.noRows();
    int width = last - first;
    Vector ownValues(width);
    Matrix z(n, width);
    for (int j = 0; j < width; ++j)
        ownValues(j) = values(first + j);
    std::copy_n(vectors.column(first), static_cast<std::size_t>(n) * width, z.data());
    const Residuals before(pencil, z, std::span(ownValues.begin(), ownValues.end()));
    if (leftExcess)
        *leftExcess =
            before.worstExcess(std::max(firstAsked - first, 0), std::min(lastAsked, last) - first);

    Matrix factors;
    std::vector<int> pivots(n);
    bool factored = false;
    for (int attempt = 0; attempt < 4 && !factored; ++attempt) {
        factors = K;
        factors.addMatrix(1.0, M, -shift);
        int info = 0;
        dgetrf_(&n, &n, factors.data(), &n, pivots.data(), &info);
        factored = info == 0;
        if (!factored) {
            shift += offset;
            offset *= 10.0;
        }
    }
    if (!factored)
        return;
    // z solves (K - σ·M)·z = w, w = M·z of the step before: K·z = σ·M·z + w without the
    // round-off of forming K·z, which the stiffest parts make far larger than a soft mode.
    Matrix w;
    for (int step = 0; step < numSteps; ++step) {
        w = M * z;
        z = w;
        int info = 0;
        dgetrs_("N", &n, &width, factors.data(), &n, pivots.data(), z.data(), &n, &info);
        if (info != 0 || !std::ranges::all_of(z, [](double e) { return std::isfinite(e); }))
            return;
        // Each column scaled by a power of 2 to a largest entry near 1 before M·Z is formed, and
        // W with it: beside a mass of 1e300, a step from a shape of unit modal mass reached
        // 3e148, and its modal mass overflowed.
        for (int j = 0; j < width; ++j) {
            double largest = 0.0;
            for (int k = 0; k < n; ++k)
                largest = std::max(largest, std::abs(z(k, j)));
            if (!(largest > 0.0))
                return;
            int exponent = 0;
            std::frexp(largest, &exponent);
            for (int k = 0; k < n; ++k) {
                z(k, j) = std::ldexp(z(k, j), -exponent);
                w(k, j) = std::ldexp(w(k, j), -exponent);
            }
        }
        // Modified Gram-Schmidt twice in the inner product of M; W follows Z.
        Matrix mz = M * z;
        for (int j = 0; j < width; ++j) {
            double unreduced = 0.0;
            for (int k = 0; k < n; ++k)
                unreduced += mz(k, j) * z(k, j);
            for (int pass = 0; pass < 2; ++pass)
                for (int i = 0; i < j; ++i) {
                    double along = 0.0;
                    for (int k = 0; k < n; ++k)
                        along += mz(k, i) * z(k, j);
                    for (int k = 0; k < n; ++k) {
                        z(k, j) -= along * z(k, i);
                        w(k, j) -= along * w(k, i);
                        mz(k, j) -= along * mz(k, i);
                    }
                }
            double own = 0.0;
            for (int k = 0; k < n; ++k)
                own += mz(k, j) * z(k, j);
            if (keepLeading && j > std::max(firstAsked - first, 0) &&
                !(own > lostShare * unreduced)) {
                width = j;
                z = leadingColumns(z, width);
                w = leadingColumns(w, width);
                break;
            }
            if (!(own > 0.0) || !std::isfinite(own))
                return;
            const double scale = 1.0 / std::sqrt(own);
            for (int k = 0; k < n; ++k) {
                z(k, j) *= scale;
                w(k, j) *= scale;
                mz(k, j) *= scale;
            }
        }
    }
    // Zᵀ·K·Z = σ·Zᵀ·M·Z + Zᵀ·W.
    Matrix mass(width, width), stiffness(width, width);
    mass.addMatrixTripleProduct(0.0, z, M, 1.0);
    stiffness.addMatrixTransposeProduct(0.0, z, w, 1.0);
    stiffness.addMatrix(1.0, mass, shift);
    symmetrize(stiffness);
    symmetrize(mass);
    Vector ritz(width);
    const int itype = 1;
    int lwork = -1, info = 0;
    double optimal = 0.0;
    dsygv_(&itype, "V", "L", &width, stiffness.data(), &width, mass.data(), &width, ritz.data(),
           &optimal, &lwork, &info);
    lwork = std::max(static_cast<int>(optimal), 3 * width);
    Vector work(lwork);
    dsygv_(&itype, "V", "L", &width, stiffness.data(), &width, mass.data(), &width, ritz.data(),
           work.data(), &lwork, &info);
    if (info != 0)
        return;
    const Matrix refined = z * stiffness;
    const Residuals after(pencil, refined, std::span(ritz.begin(), ritz.end()));
    last = first + width;
    const int a = firstAsked - first, b = std::min(lastAsked, last) - first;
    if (!(after.worstExcess(a, b) <= before.worstExcess(a, b)))
        return;
    for (int j = 0; j < width; ++j)
        values(first + j) = ritz(j);
    std::copy_n(refined.data(), static_cast<std::size_t>(n) * width, vectors.column(first));
    if (leftExcess)
        *leftExcess = after.worstExcess(a, b);
    // The other shapes lose what they held of these, which was their error: a check that makes
    // the shapes M-orthogonal in ascending order would otherwise move these by it.
    if (!othersLose)
        return;
    const Matrix mRefined = M * refined;
    for (int other = 0; other < vectors.noCols(); ++other) {
        if (other >= first && other < last)
            continue;
        for (int j = 0; j < width; ++j) {
            double along = 0.0, own = 0.0;
            for (int k = 0; k < n; ++k) {
                along += mRefined(k, j) * vectors(k, other);
                own += mRefined(k, j) * refined(k, j);
            }
            if (own > 0.0)
                for (int k = 0; k < n; ++k)
                    vectors(k, other) -= along / own * refined(k, j);
        }
    }
}

/// One step of inverse iteration at σ of the columns [0, to) of `vectors`, (K - σ·M)·z = M·x, each
/// less what the steps of the columns before it hold, M-orthonormal: a shape that holds a little of
/// a mode near σ comes out of the step as that mode, however far its own value lies, and only what
/// it adds to the columns before it is its own. The Rayleigh quotients of the steps of the columns
/// [last, to): of z and w = M·x, combined alike, σ + zᵀ·w, which leaves out the round-off of
/// forming K·z. Empty where K - σ·M has no factor, or a step gives no quotient or is held whole by
/// those before it.
std::vector<double> stepBeyond(const Pencil& pencil, double shift, const Matrix& vectors, int last,
                               int to) {
    constexpr double lostShare = 1e-24;
    const int n = pencil.K.noRows();
    Matrix factors = pencil.K;
    factors.addMatrix(1.0, pencil.M, -shift);
    std::vector<int> pivots(n);
    int info = 0;
    dgetrf_(&n, &n, factors.data(), &n, pivots.data(), &info);
    if (info != 0)
        return {};
    Matrix w = pencil.M * leadingColumns(vectors, to), z = w;
    dgetrs_("N", &n, &to, factors.data(), &n, pivots.data(), z.data(), &n, &info);
    if (info != 0 || !std::ranges::all_of(z, [](double e) { return std::isfinite(e); }))
        return {};
    // Modified Gram-Schmidt twice in the inner product of M; W follows Z.
    Matrix mz = pencil.M * z;
    const auto inner = [&](int a, int b) {
        double sum = 0.0;
        for (int k = 0; k < n; ++k)
            sum += mz(k, a) * z(k, b);
        return sum;
    };
    std::vector<double> quotients;
    for (int j = 0; j < to; ++j) {
        const double unreduced = inner(j, j);
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < j; ++i) {
                const double along = inner(i, j);
                for (int k = 0; k < n; ++k) {
                    z(k, j) -= along * z(k, i);
                    w(k, j) -= along * w(k, i);
                    mz(k, j) -= along * mz(k, i);
                }
            }
        const double own = inner(j, j);
        if (!(own > lostShare * unreduced) || !std::isfinite(unreduced))
            return {};
        const double scale = 1.0 / std::sqrt(own);
        double along = 0.0;
        for (int k = 0; k < n; ++k) {
            z(k, j) *= scale;
            w(k, j) *= scale;
            mz(k, j) *= scale;
            along += z(k, j) * w(k, j);
        }
        if (j >= last)
            quotients.push_back(shift + along);
    }
    return quotients;
}

/// The residual r = K·x - λ·M·x of column j of x, summed in extended precision with λ its
/// Rayleigh quotient, beside the size of the mode, ‖K·x‖.
struct ExtendedResidual {
    std::vector<long double> residual, mass;
    long double value = 0.0L, share = 0.0L, modal = 0.0L;

    ExtendedResidual(const Pencil& pencil, const Matrix& x, int j) {
        const int n = pencil.K.noRows();
        std::vector<long double> stiffness(n, 0.0L);
        mass.assign(n, 0.0L);
        for (int k = 0; k < n; ++k) {
            const long double along = x(k, j);
            for (int i = 0; i < n; ++i) {
                stiffness[i] += pencil.K(i, k) * along;
                mass[i] += pencil.M(i, k) * along;
            }
        }
        long double energy = 0.0L, size = 0.0L, left = 0.0L;
        for (int i = 0; i < n; ++i) {
            energy += stiffness[i] * x(i, j);
            modal += mass[i] * x(i, j);
        }
        value = modal > 0.0L ? energy / modal : 0.0L;
        residual.resize(n);
        for (int i = 0; i < n; ++i) {
            residual[i] = stiffness[i] - value * mass[i];
            size += stiffness[i] * stiffness[i];
            left += residual[i] * residual[i];
        }
        share = size > 0.0L ? std::sqrt(left / size) : 0.0L;
    }
};

/// Whether M has an entry off its diagonal.
bool couplesDOFs(const Matrix& M) {
    const int n = M.noRows();
    for (int k = 0; k < n; ++k)
        for (int i = 0; i < n; ++i)
            if (i != k && M(i, k) != 0.0)
                return true;
    return false;
}

/// Newton's correction of the modes [first, last) of a symmetric pencil by their residuals
/// summed in extended precision: (K - λ·M)·δ - δλ·M·x = -r, (M·x)ᵀ·δ = 0. Where M couples its
/// DOFs, as beside a mass hung on a rigid link, the round-off of M·x in double precision is far
/// beyond the mode's own forces, and iteration judged by residuals in double moves the shape
/// within that round-off only: the highest mode of a frame whose floor holds such a mass was left
/// a residual of 1.5e-8 of |K·x| where its exact shape, rounded, has 4.7e-9. A correction is kept
/// where it lowers the residual and leaves the value between its neighbours. Only modes whose
/// residual in double precision exceeds 1e-10 of the mode are corrected: below that the shape is
/// balanced well within what the check allows, whatever round-off of M·x the residual holds.
void correctByResiduals(const Pencil& pencil, int first, int last, Vector& values,
                        Matrix& vectors) {
    constexpr double correctedShare = 1e-10;
    const int n = pencil.K.noRows(), bordered = n + 1;
    if (last <= first)
        return;
    Matrix asked(n, last - first);
    std::copy_n(vectors.column(first), static_cast<std::size_t>(n) * (last - first), asked.data());
    const Residuals inDouble(pencil, asked,
                             std::span(values.begin() + first, values.begin() + last));
    for (int j = first; j < last; ++j) {
        if (!(inDouble.excess(j - first) > correctedShare))
            continue;
        const ExtendedResidual given(pencil, vectors, j);
        if (!(given.modal > 0.0L) || !(given.share > 0.0L) ||
            !std::isfinite(static_cast<double>(given.share)))
            continue;
        const double value = static_cast<double>(given.value);
        Matrix system(bordered, bordered);
        std::vector<double> step(bordered, 0.0);
        for (int k = 0; k < n; ++k) {
            for (int i = 0; i < n; ++i)
                system(i, k) = pencil.K(i, k) - value * pencil.M(i, k);
            system(k, n) = -static_cast<double>(given.mass[k]);
            system(n, k) = static_cast<double>(given.mass[k]);
            step[k] = -static_cast<double>(given.residual[k]);
        }
        std::vector<int> pivots(bordered);
        int info = 0, one = 1;
        dgetrf_(&bordered, &bordered, system.data(), &bordered, pivots.data(), &info);
        if (info != 0)
            continue;
        dgetrs_("N", &bordered, &one, system.data(), &bordered, pivots.data(), step.data(),
                &bordered, &info);
        if (info != 0)
            continue;
        Matrix corrected(n, 1);
        for (int k = 0; k < n; ++k)
            corrected(k, 0) = vectors(k, j) + step[k];
        const ExtendedResidual after(pencil, corrected, 0);
        const double below = j > 0 ? values(j - 1) : -infiniteEigenvalue;
        const double above = j + 1 < values.Size() ? values(j + 1) : infiniteEigenvalue;
        const double correctedValue = static_cast<double>(after.value);
        if (!(after.modal > 0.0L) || !(after.share < given.share) ||
            !(correctedValue >= below && correctedValue <= above))
            continue;
        // Of the modal mass of the shape given.
        const double scale = static_cast<double>(std::sqrt(given.modal / after.modal));
        for (int k = 0; k < n; ++k)
            vectors(k, j) = corrected(k, 0) * scale;
        values(j) = correctedValue;
    }
}

/// Refines the modes of a symmetric pencil that a dense solution leaves unbalanced beyond the
/// round-off of K·x: where the eigenvalues spread widely, its error is that of the largest, and
/// the modes at the other end keep few of their digits. The shapes hold the `numAsked` modes at
/// the low end (`low`) or the high end, ascending, and some beyond them, so that the last asked
/// for is parted from the next. First the whole block is iterated at a shift just beyond the end
/// asked for, by a share of the modes there, which keeps their digits in σ·Zᵀ·M·Z; then each group
/// of modes asked for whose eigenvalues lie within a millionth of one another, at their mean, which
/// balances each to the round-off of its own rows. Where the lowest lie at the round-off of the
/// largest, the block may start from a shift below that round-off (`fromBelow`); true where it
/// did, and its modes were kept. Where `takeBeyond`, the block at the lowest may take in shapes
/// beyond its end by their steps, and `tookBeyond` tells whether it did.
bool refineModesOnce(const Pencil& pencil, int numAsked, bool low, double largest, Vector& values,
                     Matrix& vectors, bool fromBelow, bool holdsLowest, bool takeBeyond,
                     bool& tookBeyond, bool reachBelowZero = false) {
    constexpr double balancedShare = 1e-12, clusterShare = 1e-6, offsetShare = 1e-4,
                     pairShare = 1e-2;
    constexpr double digitsKept = 1e8 * std::numeric_limits<double>::epsilon();
    constexpr double farthestShare = 1e3;
    constexpr double roundOffShare = 1e2 * std::numeric_limits<double>::epsilon();
    constexpr int numBlockSteps = 3, numClusterSteps = 3;
    const int width = values.Size();
    if (width == 0 || numAsked == 0)
        return false;
    const int firstAsked = low ? 0 : width - numAsked, lastAsked = firstAsked + numAsked;
    // The worst excess over round-off of the residuals of the modes [first, last) of `of` and
    // `shapesOf`, each judged with its eigenvalue or, where `atZero`, with 0.
    const auto worstExcess = [&](const Vector& of, const Matrix& shapesOf, int first, int last,
                                 bool atZero = false) {
        Vector own(last - first);
        Matrix shapes(shapesOf.noRows(), last - first);
        for (int j = first; j < last; ++j)
            own(j - first) = atZero ? 0.0 : of(j);
        std::copy_n(shapesOf.column(first),
                    static_cast<std::size_t>(shapesOf.noRows()) * own.Size(), shapes.data());
        return Residuals(pencil, shapes, std::span(own.begin(), own.end()))
            .worstExcess(0, last - first);
    };
    const auto needed = [&](int first, int last) {
        // The dense solution has each eigenvalue to round-off of the largest, which leaves those
        // below some 1e-8 of it fewer than eight digits, whatever their residuals.
        for (int j = first; j < last; ++j)
            if (std::abs(values(j)) < digitsKept * largest)
                return true;
        return worstExcess(values, vectors, first, last) > balancedShare;
    };
    if (!needed(firstAsked, lastAsked))
        return false;
    const auto spanOf = [&](int first, int last) {
        return std::max({values(last - 1) - values(first), std::abs(values(first)),
                         std::abs(values(last - 1))});
    };
    const double span = spanOf(firstAsked, lastAsked);
    // The shift lies beyond the end asked for by a share of the two modes there.
    const int end = low ? firstAsked : lastAsked - 1;
    const int next = low ? std::min(end + 1, lastAsked - 1) : std::max(end - 1, firstAsked);
    const double offset = (low ? -offsetShare : offsetShare) *
                          std::max(std::abs(values(end)), std::abs(values(next)));
    // The lowest asked for at the round-off of the largest has a value of neither size nor sign,
    // and a shift by it leaves the Ritz values a round-off of that size: beside masses of 1e300 a
    // pair at 3.33e-299 came out -3.76e-37 twice, the shift -3.6e-5, its shapes a mixture of the
    // two. Where K is positive definite no mode lies below 0, the nearest shift to them, if its
    // factor keeps the digits of its solutions.
    const bool atRoundOff = low && std::abs(values(end)) <= roundOffShare * largest;
    const bool keepsDigits = atRoundOff && factorKeepsDigits(pencil.K);
    // So are the lowest of the highest asked for, where the block holds every mode below them.
    const bool lowestAtRoundOff =
        (low || holdsLowest) && std::abs(values(firstAsked)) <= roundOffShare * largest;
    // A shape that the dense solution gave a value at the round-off of the largest holds a mixture
    // of the modes there, whatever that value. The shapes after the block's end up to the last
    // such take for their values the quotients of their steps at the shift, less what the steps of
    // the shapes before them hold, in the order of those, and the block ends after the last within
    // `reach` of the shift, where one more is; each shape beyond it is refined at its new value.
    // Beside a post of 1e30, whose largest mode was 1e14, a lattice's six lowest modes, 0 to
    // 1.73e-6, came out as five values from -1.04e-6 to 1.47e-6 and one of 0.0156: the block ended
    // before that one, 6.333e-7 was in none of the five, and the third of the lowest came out
    // 7.15268e-7, the fourth's. The values are kept as they were where no quotient is within
    // `reach`, or where the quotients do not lie between the shift less `reach` and the value
    // after them.
    const auto reachedAfterStep = [&](double shift, double reach, int last) {
        int to = last;
        while (to < width && std::abs(values(to)) <= roundOffShare * largest)
            ++to;
        if (to == last)
            return last;
        const std::vector<double> quotients = stepBeyond(pencil, shift, vectors, last, to);
        if (quotients.empty())
            return last;
        std::vector<int> order(quotients.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, [&](int a, int b) { return quotients[a] < quotients[b]; });
        if (!(quotients[order.front()] >= shift - reach) ||
            (to < width && !(quotients[order.back()] <= values(to))))
            return last;
        int reached = last;
        for (std::size_t j = 0; j < order.size(); ++j)
            if (std::abs(quotients[order[j]] - shift) <= reach)
                reached = last + static_cast<int>(j) + 1;
        if (reached == last)
            return last;
        const int n = vectors.noRows();
        const Matrix given = vectors;
        for (std::size_t j = 0; j < order.size(); ++j) {
            const int column = last + static_cast<int>(j);
            values(column) = quotients[order[j]];
            std::copy_n(given.column(last + order[j]), n, vectors.column(column));
        }
        return reached;
    };
    // Modes far beyond the shift shrink below round-off in the iteration: the block ends before
    // them, and they are refined alone.
    const auto iterateBlock = [&](double shift, double blockShift, bool fromLowEnd,
                                  bool judgedBelow = false) {
        // A shift at the round-off of the largest is known only to that round-off, and the modes
        // within a thousand times of it are iterated with it: beside masses of 1e8 and bars of
        // 1e9, whose largest mode was 5e8, the dense solution gave a mixed pair 7.178544e-07 and
        // 7.281582e-07 for 3.757860e-07 and 1.070226e-06, the block ended below them and each
        // alone, at a shift between the two, moved nowhere. Not where the lowest lies below 0,
        // as where K lost the stiffness that the modes move, and the shapes name its place.
        const bool nearRoundOff =
            fromLowEnd && lowestAtRoundOff && (values(firstAsked) >= 0.0 || reachBelowZero);
        const double reach =
            farthestShare * std::max({std::abs(shift), std::abs(offset),
                                      nearRoundOff ? roundOffShare * largest : 0.0});
        int first = 0, last = width;
        if (fromLowEnd) {
            while (last > 1 && std::abs(values(last - 1) - shift) > reach)
                --last;
            if (takeBeyond && lowestAtRoundOff && !nearRoundOff) {
                const int reached = reachedAfterStep(shift, reach, last);
                tookBeyond = tookBeyond || reached > last;
                last = reached;
            }
        } else
            while (first < width - 1 && std::abs(values(first) - shift) > reach)
                ++first;
        iterate(pencil, blockShift, offset, numBlockSteps, first, last,
                judgedBelow ? first : std::max(first, firstAsked), std::min(last, lastAsked),
                values, vectors, blockShift == 0.0);
        return last;
    };
    const double shift = values(end) + offset;
    // The block from below the round-off: true where its modes keep their digits and none falls
    // below 0, and `belowOnlyAtZero` where they fall there only in modes that strain nothing,
    // whose K·x is round-off. Such a mode is 0 whatever digits its value keeps: of a free lattice
    // beside a bar of 1e9, the highest ten of twelve reached down to a rigid-body mode of
    // 6.9e-14, and the block was refused for it, where it gave the mode above, 1.818182e-06,
    // that each group's own shift left 1.818171e-06.
    const auto iterateFromBelow = [&](bool& belowOnlyAtZero, bool judgedBelow = false) {
        const double below = -roundOffShare * largest;
        const int last = iterateBlock(below, below, true, judgedBelow);
        bool kept = true;
        belowOnlyAtZero = true;
        for (int j = 0; j < last; ++j) {
            const bool aboveZero = values(j) >= -roundOffShare * std::abs(below);
            const bool keptDigits = j < firstAsked || j >= lastAsked || values(j) == 0.0 ||
                                    std::abs(values(j)) > digitsKept * std::abs(below) ||
                                    worstExcess(values, vectors, j, j + 1, true) == 0.0;
            kept = kept && aboveZero && keptDigits;
            belowOnlyAtZero = belowOnlyAtZero && keptDigits &&
                              (aboveZero || worstExcess(values, vectors, j, j + 1, true) == 0.0);
        }
        return kept && (last == width || values(last - 1) <= values(last));
    };
    bool iterated = false;
    // The block from below where it fell below 0 only in modes that strain nothing, kept in case
    // each mode's own shift leaves one unbalanced.
    std::optional<std::pair<Vector, Matrix>> belowZeroBlock;
    if (fromBelow && atRoundOff && !keepsDigits) {
        // Without such a factor, as of K of a free model, a shift below that round-off, which
        // bounds the modes there from below, reaches them all in one block, where each was
        // iterated alone at a shift of its own round-off: the pair 0 and 1e-5 of a free chain
        // beside a mass of 1e300 came out 0 and -1e-304. Where the Ritz values fall below 0 by
        // more than their round-off, as where K lost the stiffness that the modes move, the
        // block is iterated as before. So it is where a mode other than 0 comes out below some
        // 1e-8 of the shift, which leaves it fewer than eight digits: two near copies of a chain
        // fixed at one end beside masses of 1e300, whose pair 9.99948e-305 and 9.99998e-305 the
        // iteration at a shift of its own gives, came out -1.6e-22 and 0.
        const Vector givenValues = values;
        const Matrix givenVectors = vectors;
        bool belowOnlyAtZero = false;
        iterated = iterateFromBelow(belowOnlyAtZero);
        if (!iterated) {
            if (belowOnlyAtZero)
                belowZeroBlock.emplace(values, vectors);
            values = givenValues;
            vectors = givenVectors;
        }
    }
    if (!iterated)
        iterateBlock(shift, keepsDigits ? 0.0 : shift, low);

    // Each group of modes asked for at its mean; which modes that leaves unbalanced beyond
    // round-off.
    std::vector<bool> leftUnbalanced(width, false);
    // The modes [start, end) iterated at their mean; the worst excess of their residuals.
    const auto iterateGroup = [&](int start, int end) {
        double mean = 0.0;
        for (int j = start; j < end; ++j)
            mean += values(j) / (end - start);
        double excess = 0.0;
        iterate(pencil, mean, clusterShare * spanOf(start, end), numClusterSteps, start, end, start,
                end, values, vectors, false, true, &excess);
        return excess;
    };
    const auto refineGroups = [&] {
        for (int start = firstAsked, end = firstAsked; start < lastAsked; start = end) {
            end = start + 1;
            while (end < lastAsked && values(end) - values(end - 1) <=
                                          clusterShare * (std::abs(values(end)) + 1e-3 * span))
                ++end;
            if (!needed(start, end))
                continue;
            const Vector givenValues = values;
            const Matrix givenVectors = vectors;
            double excess = iterateGroup(start, end);
            // A group is judged by its worst mode, and its mean may lie far from the others:
            // beside tip masses of 1e-12 on a cantilever whose base weighs 1e8, the eight lowest
            // modes spanned 2e-9 to 7.7e11, the four below 488 made one group by that span, and
            // its mean balanced 487.8 at the cost of 2e-9, left a residual of 2.8e-6 of its K·x,
            // where asked for seven each was balanced on its own. Where the group is left
            // unbalanced, its modes apart by more than a millionth of their size are refined
            // each at its own mean, which is kept where that balances the group better, leaves
            // no mode worse balanced than it was given, and each value between the given values
            // beside it. Those at the round-off of
            // the largest have no digits to part them by and keep the shapes given: beside a bar
            // of 1e28, five modes of 1039 to 7.3e7, each at its own mean, fell to -2.9e8, and
            // beside penalties of 1e100, 3.3e20 at its own was refused. The shapes given have
            // them only at the low end, from the block's shift beyond it: of the highest four
            // beside penalties of 1e14, 170.7 and 200 were given as 3.49867 and 13841.2, which
            // only the group's iteration parts, and such a group stays whole.
            const bool withRoundOff =
                std::any_of(values.begin() + start, values.begin() + end,
                            [&](double v) { return std::abs(v) <= roundOffShare * largest; });
            if (excess > balancedShare && end - start > 1 && (low || !withRoundOff)) {
                const Vector groupValues = values;
                const Matrix groupVectors = vectors;
                values = givenValues;
                vectors = givenVectors;
                for (int from = start, to = start; from < end; from = to) {
                    to = from + 1;
                    while (to < end &&
                           (values(to) - values(to - 1) <= clusterShare * std::abs(values(to)) ||
                            std::abs(values(to)) <= roundOffShare * largest))
                        ++to;
                    const bool withoutDigits =
                        std::all_of(values.begin() + from, values.begin() + to, [&](double v) {
                            return std::abs(v) <= roundOffShare * largest;
                        });
                    if (to - from < end - start && !withoutDigits && needed(from, to))
                        iterateGroup(from, to);
                }
                bool ordered = true;
                for (int j = start; j < end; ++j)
                    ordered = ordered && (j == 0 || givenValues(j - 1) <= values(j)) &&
                              (j + 1 == width || values(j) <= givenValues(j + 1)) &&
                              worstExcess(values, vectors, j, j + 1) <=
                                  std::max(worstExcess(givenValues, givenVectors, j, j + 1),
                                           balancedShare);
                const double splitExcess = worstExcess(values, vectors, start, end);
                if (ordered && splitExcess < excess)
                    excess = splitExcess;
                else {
                    values = groupValues;
                    vectors = groupVectors;
                }
            }
            for (int j = start; j < end; ++j)
                leftUnbalanced[j] = excess > balancedShare;
        }
    };
    refineGroups();

    // Two modes within some 1e8 times the round-off of the largest of one another come out of the
    // dense solution mixed, and a shift between them, where the mixture's eigenvalue lies, parts
    // them little in a few steps: a mode still unbalanced after its own refinement is iterated
    // with the nearer of its neighbours, where the two lie within a hundredth of their size of
    // each other and above the round-off of the largest, in one block at their mean, whose
    // Rayleigh-Ritz parts the two. Two near copies of a free chain beside masses of 1e8, 1.6e-4
    // apart in stiffness, gave their pair 3.443597e-08 and 3.444155e-08 as 3.443755e-08 and
    // 3.443800e-08, each alone 3.443598e-08 and 3.444108e-08, and the second was refused. The other
    // shapes stay as they are: what they hold of the two is known only to the round-off of K as
    // assembled, and beside a stiffness that it ate, taking it out of them unbalanced a mode that
    // the check had passed. A pair at that round-off has no digits to part, and the check refines
    // its modes by the elements: beside penalties of 1e14 and 1e16 that ate bars of 1e-4, the
    // pairs 3.333e-199 and 0.01562 came out 9.7087e-201 9.7558e-201 and 3.4322e-07 3.4335e-07, and
    // a pair of -9.999e-09 below two modes of 1e-254 near 1e-3, and the calls were refused. So the
    // two stay as they were where the block's values leave the place of the pair among the modes
    // beside it.
    const double noDigits = std::numeric_limits<double>::epsilon() * largest;
    const auto mixedPair = [&](int first) {
        const double gap = values(first + 1) - values(first);
        return gap <= digitsKept * largest && gap <= pairShare * spanOf(first, first + 2) &&
               std::min(std::abs(values(first)), std::abs(values(first + 1))) > noDigits;
    };
    for (int j = firstAsked; j < lastAsked && width > 1; ++j) {
        const double gapBelow = j > 0 ? values(j) - values(j - 1) : infiniteEigenvalue;
        const double gapAbove = j + 1 < width ? values(j + 1) - values(j) : infiniteEigenvalue;
        const int first = gapBelow < gapAbove ? j - 1 : j, last = first + 2;
        if (!leftUnbalanced[j] || !mixedPair(first))
            continue;
        const double lower = first > 0 ? values(first - 1) : -infiniteEigenvalue;
        const double upper = last < width ? values(last) : infiniteEigenvalue;
        const Vector givenValues = values;
        const Matrix givenVectors = vectors;
        iterate(pencil, 0.5 * (values(first) + values(first + 1)),
                clusterShare * spanOf(first, last), numClusterSteps, first, last, first, last,
                values, vectors, false, false);
        if (!(values(first) >= lower && values(first + 1) <= upper)) {
            values = givenValues;
            vectors = givenVectors;
        }
        j = first + 1;
    }

    // Beside ties of 1e10 a shift near a mode at some 1e-16 of the largest is lost, and K - σ·M
    // as formed is K, singular where a part moves free: the second mode of a chain beside such
    // a free part, 3.188189e-07, formed no factor at its own shift and kept the dense solution's
    // shape, a residual of 0.14 of |K·x|, where the block from below had it balanced and fell
    // below 0 only in the free part's motion, -3.1e-07, whose K·x is round-off. Where each mode's
    // own shift leaves one unbalanced, such a block, whose modes asked for are all balanced,
    // gives them all.
    if (belowZeroBlock) {
        const auto& [blockValues, blockVectors] = *belowZeroBlock;
        if (worstExcess(values, vectors, firstAsked, lastAsked) > balancedShare &&
            worstExcess(blockValues, blockVectors, firstAsked, lastAsked) <= balancedShare) {
            values = blockValues;
            vectors = blockVectors;
            iterated = true;
        }
    }

    // The highest modes asked for reach down to the round-off of the largest where the model has
    // few more, and a shift near the lowest of them is lost beside the stiff parts as one near a
    // lowest mode is: of a free chain in two parts beside bars of 1e9, the second of the highest
    // seven, 1.99998e-06, came out 1.992732e-06, a residual of 0.06 of |K·x|. Where the block
    // holds every mode below them and they are left unbalanced, the block from below gives them,
    // each group then at its own mean as before, where that leaves them better balanced.
    // The residuals are measured only where the rest holds: of the lowest modes they cost a
    // product by K and M a mode.
    const bool highestAtRoundOff = !low && holdsLowest && fromBelow && lowestAtRoundOff;
    if (const double givenExcess =
            highestAtRoundOff ? worstExcess(values, vectors, firstAsked, lastAsked) : 0.0;
        givenExcess > balancedShare) {
        const Vector givenValues = values;
        const Matrix givenVectors = vectors;
        // Judged by the modes asked for, then also by those below them: where the dense solution
        // gave one of those for another's, -8e-11 for one of a pair at 1.78e-12 beside a hinge's
        // tie, the block parts them only so, and the modes asked for move up to their places.
        for (const bool judgedBelow : {false, true}) {
            bool belowOnlyAtZero = false;
            const bool kept = iterateFromBelow(belowOnlyAtZero, judgedBelow);
            if (kept || belowOnlyAtZero)
                refineGroups();
            if ((kept || belowOnlyAtZero) &&
                worstExcess(values, vectors, firstAsked, lastAsked) < givenExcess) {
                iterated = true;
                break;
            }
            values = givenValues;
            vectors = givenVectors;
        }
    }
    // Of the lowest modes, or beside a lumped M, the residuals in double precision show what
    // the shapes lack; and K as assembled may have lost a stiffness that the lowest modes move.
    if (!low && couplesDOFs(pencil.M))
        correctByResiduals(pencil, firstAsked, lastAsked, values, vectors);
    return iterated;
}

/// The Rayleigh quotient xᵀ·K·x / xᵀ·M·x of column `j` of `vectors`; NaN where its mass is not
/// positive.
double quotientOf(const Pencil& pencil, const Matrix& vectors, int j) {
    const int n = vectors.noRows();
    double stiffness = 0.0, mass = 0.0;
    for (int c = 0; c < n; ++c) {
        double kx = 0.0, mx = 0.0;
        for (int r = 0; r < n; ++r) {
            kx += pencil.K(r, c) * vectors(r, j);
            mx += pencil.M(r, c) * vectors(r, j);
        }
        stiffness += vectors(c, j) * kx;
        mass += vectors(c, j) * mx;
    }
    return mass > 0.0 ? stiffness / mass : std::numeric_limits<double>::quiet_NaN();
}

/// Whether the refined `values` of the highest `numAsked` modes, from `first`, ascending, fall
/// below the Rayleigh quotients of the given shapes, ascending, by more than a thousandth, where
/// each given shape's quotient is its given value to a millionth.
bool lostHighest(const Pencil& pencil, const Vector& givenValues, const Matrix& givenVectors,
                 const Vector& values, int first, int numAsked) {
    constexpr double share = 1e-6, lostShare = 1e-3;
    // The quotients that pass lie within a millionth of the given values, and so do the sorted
    // ones of the sorted: where no refined value falls below those by a thousandth less twice
    // that, none falls below the quotients by a thousandth, and none is formed.
    std::vector<double> given(givenValues.begin() + first, givenValues.begin() + first + numAsked);
    std::ranges::sort(given);
    bool mayHaveLost = false;
    for (int k = 0; k < numAsked && !mayHaveLost; ++k)
        mayHaveLost = values(first + k) < given[k] - (lostShare - 2 * share) * std::abs(given[k]);
    if (!mayHaveLost)
        return false;
    std::vector<double> quotients;
    for (int j = first; j < first + numAsked; ++j) {
        const double quotient = quotientOf(pencil, givenVectors, j);
        if (!(std::abs(quotient - givenValues(j)) <=
              share * std::max(std::abs(quotient), std::abs(givenValues(j)))))
            return false;
        quotients.push_back(quotient);
    }
    std::ranges::sort(quotients);
    for (int k = 0; k < numAsked; ++k)
        if (values(first + k) < quotients[k] - lostShare * std::abs(quotients[k]))
            return true;
    return false;
}

/// Whether a refined mode, from `first`, kept its given value to a millionth where its shape came
/// out another's, its Rayleigh quotient a thousandth below that value, and the given shape's
/// quotient is the value to a millionth.
bool lostShapeOfValue(const Pencil& pencil, const Vector& givenValues, const Matrix& givenVectors,
                      const Vector& values, const Matrix& vectors, int first, int numAsked) {
    constexpr double share = 1e-6, lostShare = 1e-3;
    const auto within = [](double a, double b) {
        return std::abs(a - b) <= share * std::max(std::abs(a), std::abs(b));
    };
    for (int j = first; j < first + numAsked; ++j)
        if (within(values(j), givenValues(j)) &&
            within(quotientOf(pencil, givenVectors, j), givenValues(j)) &&
            !(quotientOf(pencil, vectors, j) >= values(j) - lostShare * std::abs(values(j))))
            return true;
    return false;
}

/// The modes as `refineModesOnce` refines them, the block at the lowest taking in shapes beyond
/// its end by their steps; where it did, they are kept where the modes asked for are balanced and
/// those refined without them are not, or where each comes out no higher than without them and
/// balanced no worse: of two sets of balanced modes, the one lower holds modes that the other
/// missed, and beside a mode of 0 hidden in a shape beyond the block, the shapes after it, given
/// the values of their steps, kept too few digits of the modes they were refined to. Where the
/// lowest given lies below 0 within the round-off of the largest and the modes asked for come out
/// unbalanced beyond 1e-8, the block that reaches a thousand times that round-off is kept where its
/// modes come out balanced. Where `retried`, the highest modes refined before were refused.
bool refineModes(const Pencil& pencil, int numAsked, bool low, double largest, Vector& values,
                 Matrix& vectors, bool fromBelow, bool holdsLowest, bool retried = false) {
    constexpr double balancedShare = 1e-12, valueShare = 1e-6, givenExcess = 1e-6;
    constexpr double zeroShare =
        1e4 * std::numeric_limits<double>::epsilon() * std::numeric_limits<double>::epsilon();
    constexpr double roundOffShare = 1e2 * std::numeric_limits<double>::epsilon(),
                     unbalancedShare = 1e-8;
    const Vector givenValues = values;
    const Matrix givenVectors = vectors;
    const int first = low ? 0 : values.Size() - numAsked;
    const auto excessOf = [&](const Vector& of, const Matrix& shapesOf) {
        Matrix shapes(shapesOf.noRows(), numAsked);
        std::copy_n(shapesOf.column(first), static_cast<std::size_t>(shapesOf.noRows()) * numAsked,
                    shapes.data());
        return Residuals(pencil, shapes,
                         std::span(of.begin() + first, of.begin() + first + numAsked))
            .worstExcess(0, numAsked);
    };
    bool tookBeyond = false;
    bool taken = refineModesOnce(pencil, numAsked, low, largest, values, vectors, fromBelow,
                                 holdsLowest, true, tookBeyond);
    if (tookBeyond) {
        Vector otherValues = givenValues;
        Matrix otherVectors = givenVectors;
        bool unused = false;
        const bool otherTaken =
            refineModesOnce(pencil, numAsked, low, largest, otherValues, otherVectors, fromBelow,
                            holdsLowest, false, unused);
        bool lower = true;
        for (int j = first; j < first + numAsked; ++j)
            lower = lower && values(j) <= otherValues(j) +
                                              valueShare * std::max(std::abs(values(j)),
                                                                    std::abs(otherValues(j))) +
                                              zeroShare * largest;
        const double excess = excessOf(values, vectors),
                     otherExcess = excessOf(otherValues, otherVectors);
        if (!(excess <= balancedShare ? otherExcess > balancedShare || lower
                                      : lower && excess < otherExcess)) {
            values = otherValues;
            vectors = otherVectors;
            taken = otherTaken;
        }
    }
    // No eigenvalue lies above the highest, and the highest modes of the dense solution, whose
    // shapes are apart, stand below those of the pencil as their Rayleigh quotients do: where the
    // given shapes, balanced within what a mode is allowed, have quotients that are their values,
    // and the refined values fall below those, the iteration lost the modes and the given ones
    // stand; where the block was taken from below, each mode may still be refined at its own
    // shift. Beside a bar of 1e56 whose end carries no mass, the round-off of the factor at the
    // shift mixed the highest mode of a chain, 4000, with its lowest, and the refinement gave
    // 4e-6. A refinement that moves them less, as 10 to 9.99956 of a mode of 10010 beside a bar
    // of 1e30, is kept: a mode refined alone then reached the model's. Where the modes so refined
    // were refused, the given ones stand too where a refined one kept its value and took another
    // mode's shape: beside bars of 1e50 and 1e100 on a chain of unit masses, the value 1e50 of the
    // node on the first came out with the shape of the pair on the second moving as one, whose
    // quotient is 0, and was refused. Not at first: beside a bar of 1e33 whose round-off ate the
    // stiffness at its end, a refined shape whose quotient by the assembled K was 2.3e-9 for its
    // value of 9.347915e+06 is the mode that the check passes.
    if (!low &&
        (lostHighest(pencil, givenValues, givenVectors, values, first, numAsked) ||
         (retried &&
          lostShapeOfValue(pencil, givenValues, givenVectors, values, vectors, first, numAsked))) &&
        excessOf(givenValues, givenVectors) <= givenExcess) {
        values = givenValues;
        vectors = givenVectors;
        return taken;
    }
    // A value of the dense solution at the round-off of the largest has no sign: beside masses
    // of 1e8 and a bar of 1e9 of a free lattice, whose largest mode was 2e9, its lowest came out
    // -1.9e-10, the block ended after four of the ten modes below 2.3e-6, and those refined
    // beyond it, 4.758473e-07 and 7.163571e-07 of a pair of ratio 0.66, kept residuals of 2.9e-6
    // and 8.8e-4 of their K·x. Not where they come out balanced within what a mode is allowed:
    // of a chain tied beside a bar of 1e30, whose four lowest modes came out 5.6e-12 short of
    // balanced and right, the block reaching that far came out balanced in the pencil within the
    // ties and unbalanced in the model.
    if (!low || !(givenValues(0) < 0.0) || !(-givenValues(0) <= roundOffShare * largest) ||
        excessOf(values, vectors) <= unbalancedShare)
        return taken;
    Vector wideValues = givenValues;
    Matrix wideVectors = givenVectors;
    bool unused = false;
    const bool wideTaken = refineModesOnce(pencil, numAsked, low, largest, wideValues, wideVectors,
                                           fromBelow, holdsLowest, false, unused, true);
    if (!(excessOf(wideValues, wideVectors) <= balancedShare))
        return taken;
    values = wideValues;
    vectors = wideVectors;
    return wideTaken;
}

/// Refines the modes of a pencil bordered by Lagrange multipliers as those of the constrained
/// one, Zᵀ·K·Z and Zᵀ·M·Z over the basis Z that keeps the free unknowns as coordinates, whose
/// entries of the shapes are their coordinates. On the indefinite bordered matrix the iteration
/// left the shapes of a pinned frame with rigid zones, tied at its floors, unbalanced by 1e-3
/// where the dense solution had them to 1e-9. True where `refineModes` took the block from
/// below the round-off.
bool refineConstrained(const Matrix& K, const Matrix& M, const std::vector<bool>& isMultiplier,
                       int numAsked, bool low, double largest, Vector& values, Matrix& shapes,
                       bool fromBelow, bool holdsLowest, bool retried) {
    std::vector<int> multipliers, unknowns, free;
    for (int j = 0; j < K.noRows(); ++j)
        (isMultiplier[j] ? multipliers : unknowns).push_back(j);
    const Matrix basis = nullSpace(block(K, multipliers, unknowns), &free, diagonalAt(M, unknowns));
    const int numFree = basis.noCols(), width = shapes.noCols();
    if (numFree == 0)
        return false;
    Matrix stiffness(numFree, numFree), mass(numFree, numFree);
    stiffness.addMatrixTripleProduct(0.0, basis, block(K, unknowns, unknowns), 1.0);
    mass.addMatrixTripleProduct(0.0, basis, block(M, unknowns, unknowns), 1.0);
    symmetrize(stiffness);
    symmetrize(mass);
    Matrix absolute = stiffness, coordinates(numFree, width);
    for (double& entry : absolute)
        entry = std::abs(entry);
    for (int j = 0; j < width; ++j)
        for (int k = 0; k < numFree; ++k)
            coordinates(k, j) = shapes(unknowns[free[k]], j);
    const bool fromBelowTaken =
        refineModes(Pencil{stiffness, absolute, mass}, numAsked, low, largest, values, coordinates,
                    fromBelow, holdsLowest, retried);
    const Matrix refined = basis * coordinates;
    shapes.Zero();
    for (int j = 0; j < width; ++j)
        for (std::size_t i = 0; i < unknowns.size(); ++i)
            shapes(unknowns[i], j) = refined(static_cast<int>(i), j);
    return fromBelowTaken;
}

/// Scales each vector so that its largest entry has magnitude 1.
void scaleToLargestEntry(Matrix& vectors) {
    const int n = vectors.noRows();
    for (int j = 0; j < vectors.noCols(); ++j) {
        const std::span shape(vectors.column(j), n);
        const auto top = std::ranges::max_element(
            shape, [](double a, double b) { return std::abs(a) < std::abs(b); });
        if (top == shape.end() || *top == 0.0)
            continue;
        for (const double scale = std::abs(*top); double& entry : shape)
            entry /= scale;
    }
}

/// The rows of an element's `m` of `size` equations that hold an entry, in its row or its column.
std::vector<int> rowsWithEntries(const Matrix& m, int size) {
    std::vector<int> rows;
    for (int a = 0; a < size; ++a)
        for (int b = 0; b < size; ++b)
            if (m(a, b) != 0.0 || m(b, a) != 0.0) {
                rows.push_back(a);
                break;
            }
    return rows;
}

__float128 magnitude(__float128 x) {
    return x < 0 ? -x : x;
}

// The square root in extended precision, by Newton's steps from that of the double.
__float128 squareRoot(__float128 x) {
    if (!(x > 0))
        return 0;
    __float128 root = std::sqrt(static_cast<double>(x));
    if (!(root > 0))
        return 0;
    for (int step = 0; step < 3; ++step)
        root = (root + x / root) / 2;
    return root;
}

} // namespace

class FullGenEigenSolver final : public LapackEigenSolver {
public:
    explicit FullGenEigenSolver(FullGenEigenSOE* system)
        : LapackEigenSolver(4, "FullGenEigenSolver", "-"), theSOE(system) {}

    void startRequest() override {
        theSOE->balancingTaken = theSOE->keptBeside = theSOE->keptBesideTaken = false;
        theSOE->everySupport = theSOE->everySupportTaken = theSOE->gradedTaken = false;
    }

private:
    int findModes(int numModes, bool generalized, bool findSmallest) override {
        if (!generalized && !theSOE->standard)
            return failToSolve(-1, "only solves generalized problem");
        const int n = theSOE->A.size();
        if (theSOE->standard) {
            if (generalized)
                return failToSolve(-1, "takes the standard problem alone");
            double* mass = theSOE->M.data();
            std::fill(mass, mass + static_cast<std::size_t>(n) * n, 0.0);
            for (int i = 0; i < n; ++i)
                mass[static_cast<std::size_t>(i) * n + i] = 1.0;
            // Its lowest modes by the stiff pairs held apart alone; its highest by whichever
            // route the caller chose, as those of the generalized problem.
            if (findSmallest) {
                theSOE->restoreShift();
                if (!theSOE->solveRefusedLowestAnew())
                    return failToSolve(-1, "no stiff part to hold apart");
            }
        }
        // The graded solution refines nothing, and leaves the refinement of the last as it was.
        if (!theSOE->graded)
            theSOE->refinedFromBelow = false;
        if (numModes <= 0 || numModes > n)
            return checkNumModes(numModes, n);

        // Without mass no eigenvalue is finite.
        if (std::ranges::all_of(std::span(theSOE->M.data(), static_cast<std::size_t>(n) * n),
                                [](double m) { return m == 0.0; }))
            return failToSolve(-1, numModes,
                               " modes need more equations with mass than the model's 0: its "
                               "mass matrix is zero");

        Vector values(n);
        Matrix vectors(n, n);
        bool symmetric = false;
        theSOE->heldDifferences.clear();
        theSOE->heldStretches.clear();
        if (const int result = solveAll(values, vectors, symmetric); result < 0) {
            theSOE->heldDifferences.clear();
            theSOE->heldStretches.clear();
            return result;
        }
        std::vector<int> sortingID(n);
        std::iota(sortingID.begin(), sortingID.end(), 0);
        std::stable_sort(sortingID.begin(), sortingID.end(),
                         [&](int a, int b) { return values(a) < values(b); });

        // An equation without mass, or a Lagrange multiplier, has no mode: its eigenvalue is
        // infinite. The symmetric solution counts those exactly, by the mass that the constraints
        // leave; asked for more modes than that, they are refused as the iteration refuses them,
        // rather than given as the largest double. The QZ algorithm's infinite values may be
        // round-off of finite ones, which the check of the modes judges by their mass.
        const int numFinite =
            n - static_cast<int>(std::count(values.begin(), values.end(), infiniteEigenvalue));
        if (symmetric && numModes > numFinite)
            return failToSolve(-1, numModes, " modes were requested, but the model has only ",
                               numFinite);
        const int first = findSmallest ? 0 : std::max(numFinite - numModes, 0);
        // The refinement's Ritz values have the round-off of the largest that the graded solution
        // keeps the modes below.
        if (symmetric && !theSOE->graded)
            refineFinite(values, vectors, sortingID, numFinite, first, numModes, findSmallest);
        eigenvalues.resize(numModes);
        eigenvectors.resize(n, numModes);
        for (int mode = 0; mode < numModes; ++mode) {
            const int index = sortingID[first + mode];
            eigenvalues(mode) = values(index);
            std::copy_n(vectors.column(index), n, eigenvectors.column(mode));
            if (values(index) == infiniteEigenvalue)
                report("FullGenEigenSolver::solve() - the eigenvalue ", mode + 1,
                       " is numerically undetermined or infinite\n");
        }
        // Each difference and stretch held, of the modes found, scaled as its shape.
        const auto ofModesFound = [&](std::vector<double>& kept) {
            std::vector<double> ofMode(numModes);
            for (int mode = 0; mode < numModes; ++mode) {
                ofMode[mode] = kept[sortingID[first + mode]];
                if (!symmetric)
                    continue;
                double top = 0.0;
                for (const double entry : std::span(eigenvectors.column(mode), n))
                    top = std::max(top, std::abs(entry));
                if (top != 0.0)
                    ofMode[mode] /= top;
            }
            kept = std::move(ofMode);
        };
        for (FullGenEigenSOE::HeldDifference& kept : theSOE->heldDifferences)
            ofModesFound(kept.ofMode);
        for (FullGenEigenSOE::HeldStretch& kept : theSOE->heldStretches)
            ofModesFound(kept.ofMode);
        if (symmetric)
            scaleToLargestEntry(eigenvectors);
        return 0;
    }

    // Refines the finite modes asked for, those from `first` in ascending order, of a symmetric
    // pencil, whose matrices the solution left as they were, with as many beyond them as the
    // spectrum has up to 8, in place in `values` and `vectors`.
    void refineFinite(Vector& values, Matrix& vectors, const std::vector<int>& sortingID,
                      int numFinite, int first, int numModes, bool findSmallest) {
        constexpr int largestGuard = 8;
        const int n = vectors.noRows();
        const int numAsked = std::min(numModes, numFinite - first);
        if (numAsked <= 0)
            return;
        const int numGuard = findSmallest ? std::min(largestGuard, numFinite - numAsked)
                                          : std::min(largestGuard, first);
        const int start = findSmallest ? 0 : first - numGuard;
        const int width = numAsked + numGuard;
        Vector block(width);
        Matrix shapes(n, width);
        for (int j = 0; j < width; ++j) {
            block(j) = values(sortingID[start + j]);
            std::copy_n(vectors.column(sortingID[start + j]), n, shapes.column(j));
        }
        Matrix K = copyOf(theSOE->A), M = copyOf(theSOE->M);
        symmetrize(K);
        symmetrize(M);
        std::vector<bool> isMultiplier(n, false);
        for (const int equation : theSOE->multipliers)
            if (equation >= 0 && equation < n)
                isMultiplier[equation] = true;
        double largest = 0.0;
        for (int j = 0; j < numFinite; ++j)
            largest = std::max(largest, std::abs(values(sortingID[j])));
        const bool fromBelow = !theSOE->ownShifts, holdsLowest = start == 0;
        constexpr int numCorrections = 4;
        if (theSOE->multipliers.Size() > 0) {
            theSOE->refinedFromBelow =
                refineConstrained(K, M, isMultiplier, numAsked, findSmallest, largest, block,
                                  shapes, fromBelow, holdsLowest, theSOE->givenKept);
        } else {
            Matrix absoluteK = K;
            for (double& entry : absoluteK)
                entry = std::abs(entry);
            theSOE->refinedFromBelow =
                refineModes(Pencil{K, absoluteK, M}, numAsked, findSmallest, largest, block, shapes,
                            fromBelow, holdsLowest, theSOE->givenKept);
            if (findSmallest && theSOE->balancedByResiduals)
                for (int pass = 0; pass < numCorrections; ++pass)
                    correctByResiduals(Pencil{K, absoluteK, M}, 0, numAsked, block, shapes);
        }
        // The Ritz values come in ascending order, as the block was.
        for (int j = 0; j < width; ++j) {
            values(sortingID[start + j]) = block(j);
            std::copy_n(shapes.column(j), n, vectors.column(sortingID[start + j]));
        }
    }

    int solveAll(Vector& values, Matrix& vectors, bool& symmetric) {
        if (theSOE->apart)
            return solveApart(values, vectors, symmetric);
        const bool bordered = theSOE->multipliers.Size() > 0;
        theSOE->condensedSingular = theSOE->gradedBeyondScale = false;
        if (isSymmetric(theSOE->A) && isSymmetric(theSOE->M)) {
            Condensation condensation{theSOE->byHeldMotions, false, theSOE->graded,
                                      theSOE->scaledGraded};
            const Outcome outcome = bordered ? solveConstrained(values, vectors, condensation)
                                             : solveInParts(copyOf(theSOE->A), copyOf(theSOE->M),
                                                            values, vectors, condensation);
            theSOE->condensedSingular = condensation.singular && outcome != Outcome::Solved;
            theSOE->gradedBeyondScale = condensation.beyondScale;
            if (outcome == Outcome::Solved) {
                symmetric = true;
                return 0;
            }
        }
        return solveGeneral(values, vectors);
    }

    // A stiff part k·[1 -1; -1 1] on equations i and j puts the motion of the two as one, which
    // strains it not, at round-off of k in the assembled A, and there no solution of A keeps a
    // stiffness beside it much below ε·k: a bar of 5e44 from a support's penalty of 1e14 ate the
    // penalty, and the mode of 1e-8 of a soft bar beyond came out -1.8e12. Held apart, the two
    // are the motion c of their centre of mass and their difference d, u_i = c + μ_j·d and
    // u_j = c - μ_i·d, μ_i = m_i/(m_i + m_j), where the part adds k to d alone and the masses
    // m_i + m_j and m_i·m_j/(m_i + m_j) stay apart. Stiff parts that share an equation join it
    // into one body, taken so pair by pair, the stiffest first, each time the two bodies' centres
    // of mass as i and j: a part then adds its k to its own d, and to the d of the stiffer parts
    // within either body only the shares of it that its ends move with them, and the masses stay
    // apart. A support's penalty as stiff as a part of the body fixes the body, as a body of
    // infinite mass would: c is then the motion that the support holds, with the mass of the
    // body, and the bodies joined to it later keep their own c as their d. A bar of 1e29 from a
    // support's penalty of 1e12 beside a bar of 5e48 had a chain's lowest mode refused. The other
    // parts' stiffness is summed into those coordinates from the parts themselves in extended
    // precision, and the definite problem solved graded. The vectors come back as u = T·q.
    int solveApart(Vector& values, Matrix& vectors, bool& symmetric) {
        const int n = theSOE->A.size();
        std::vector<FullGenEigenSOE::StiffPair> pairs =
            theSOE->stiffPairs(theSOE->apartAlone, theSOE->asBodies, theSOE->comparableBodies);
        const std::vector<FullGenEigenSOE::AngledBar> angledBars =
            theSOE->angled && !theSOE->asBodies ? theSOE->angledBars(pairs)
                                                : std::vector<FullGenEigenSOE::AngledBar>{};
        if ((pairs.empty() && angledBars.empty()) || !isSymmetric(theSOE->M))
            return failToSolve(-1, "no stiff part to hold apart");
        // Beside Lagrange multipliers, each constraint that ties two unknowns equal or holds one
        // at 0 joins them as one body, or holds its body, before the stiff pairs are joined: the
        // unknowns so tied take one coordinate, those held none, and the multipliers none, so the
        // problem held apart is the constrained one, with its stiffness summed from the parts as
        // without multipliers. Any other constraint is not held apart so.
        std::vector<bool> isMultiplier(n, false);
        for (const int equation : theSOE->multipliers)
            if (equation >= 0 && equation < n)
                isMultiplier[equation] = true;
        std::vector<std::pair<int, int>> ties;
        if (theSOE->multipliers.Size() > 0 && !constraintsTieOrHold(isMultiplier, ties))
            return failToSolve(-1, "a constraint neither ties two unknowns equal nor holds one");
        // An angled bar's ends first turned into its axis, u = H·r at each node, H the reflection
        // whose first column is ±n: the bar is then a pair on the first r of its two ends, and
        // a node's mass, the same in every direction, stays as it was. A DOF keeps its own r.
        struct Share {
            int at;
            __float128 weight;
        };
        std::vector<std::vector<Share>> turned(n);
        for (int e = 0; e < n; ++e)
            turned[e] = {Share{e, 1}};
        std::vector<std::pair<int, double>> unitMasses;
        // Of each bar so turned, n·(u_a - u_b) as a multiple of its part's δᵀ·q.
        struct Stretch {
            const FullGenEigenSOE::AngledBar* bar;
            __float128 factor;
        };
        std::vector<Stretch> stretchOf;
        for (const FullGenEigenSOE::AngledBar& bar : angledBars) {
            if (bar.byMass) {
                // Of ends whose masses differ by direction, each DOF weighed by the root of its
                // mass, u = M^(-1/2)·H·r, H the reflection whose first column is ±z/|z|,
                // z = M^(-1/2)·w: every r then has a mass of 1, and the bar adds k·|z|² to the
                // first alone, as a support does.
                std::vector<int> ends = bar.first;
                ends.insert(ends.end(), bar.second.begin(), bar.second.end());
                const int size = static_cast<int>(ends.size());
                std::vector<__float128> root(size), v(size);
                __float128 squared = 0;
                for (int i = 0; i < size; ++i) {
                    root[i] = squareRoot(
                        theSOE->M.data()[static_cast<std::size_t>(ends[i]) * n + ends[i]]);
                    const __float128 w = i < size / 2 ? bar.axis[i] : -bar.axis[i - size / 2];
                    v[i] = w / root[i];
                    squared += v[i] * v[i];
                }
                const __float128 length = squareRoot(squared);
                const __float128 first = v[0];
                v[0] += first < 0 ? -length : length;
                __float128 reflected = 0;
                for (const __float128 entry : v)
                    reflected += entry * entry;
                for (int i = 0; i < size; ++i) {
                    std::vector<Share>& shares = turned[ends[i]];
                    shares.clear();
                    for (int j = 0; j < size; ++j)
                        if (const __float128 h =
                                ((i == j ? 1 : 0) - 2 * v[i] * v[j] / reflected) / root[i];
                            h != 0)
                            shares.push_back(Share{ends[j], h});
                    unitMasses.emplace_back(ends[i], 1.0);
                }
                pairs.push_back({ends.front(), -1, static_cast<double>(bar.k * squared), bar.part});
                // w·u = z·H·r = (H·z)·r, and H·z = ∓|z| on the first r alone.
                stretchOf.push_back({&bar, first < 0 ? length : -length});
                continue;
            }
            const int d = static_cast<int>(bar.axis.size());
            std::vector<__float128> v = bar.axis;
            v[0] += bar.axis[0] < 0 ? -1 : 1;
            __float128 squared = 0;
            for (const __float128 entry : v)
                squared += entry * entry;
            for (const std::vector<int>* end : {&bar.first, &bar.second})
                for (int i = 0; i < d; ++i) {
                    std::vector<Share>& shares = turned[(*end)[i]];
                    shares.clear();
                    for (int j = 0; j < d; ++j)
                        if (const __float128 h = (i == j ? 1 : 0) - 2 * v[i] * v[j] / squared;
                            h != 0)
                            shares.push_back(Share{(*end)[j], h});
                }
            pairs.push_back({bar.first.front(), bar.second.front(), bar.k, bar.part});
            // H's first column is ∓n, the same at both ends: n·(u_a - u_b) = ∓(r_a - r_b).
            stretchOf.push_back({&bar, static_cast<__float128>(bar.axis[0] < 0 ? 1 : -1)});
        }
        struct Term {
            int at = -1;
            __float128 weight = 0;
            int side = 0; ///< +1 or -1 on the side of the body joined where `at` holds its d
        };
        std::vector<std::vector<Term>> termsOf(n);
        for (int e = 0; e < n; ++e)
            termsOf[e] = {Term{e, 1, 0}};
        Matrix givenMass = copyOf(theSOE->M);
        for (const auto& [e, unit] : unitMasses)
            givenMass(e, e) = unit;
        Matrix mass = givenMass;
        // The stiff parts, a support's as a pair without `second`, stiffest first.
        std::vector<FullGenEigenSOE::StiffPair> held = pairs;
        std::ranges::stable_sort(held, [](const auto& a, const auto& b) { return a.k > b.k; });
        std::vector<bool> heldPart(theSOE->parts.size(), false);
        for (const FullGenEigenSOE::StiffPair& part : held)
            heldPart[part.part] = true;
        // Each body by its least equation: where its c lies, its mass and members, and whether a
        // support fixes it.
        JoinedSets bodies(n);
        std::vector<int> centreOf(n);
        std::iota(centreOf.begin(), centreOf.end(), 0);
        std::vector<double> massOf(n);
        std::vector<std::vector<int>> membersOf(n);
        std::vector<bool> fixed(n, false);
        for (int e = 0; e < n; ++e) {
            massOf[e] = givenMass(e, e);
            membersOf[e] = {e};
        }
        std::vector<bool> dropped = isMultiplier;
        for (const auto& [first, second] : ties) {
            const int a = bodies.root(first);
            if (second < 0)
                continue;
            const int b = bodies.root(second);
            if (a == b)
                continue;
            const int joined = std::min(a, b), other = std::max(a, b);
            for (const int v : membersOf[other])
                termsOf[v].front().at = centreOf[joined];
            massOf[joined] += massOf[other];
            mass(centreOf[joined], centreOf[joined]) = massOf[joined];
            mass(centreOf[other], centreOf[other]) = 0.0;
            bodies.join(a, b);
            std::vector<int>& members = membersOf[joined];
            members.insert(members.end(), membersOf[other].begin(), membersOf[other].end());
            membersOf[other].clear();
        }
        for (const auto& [first, second] : ties)
            if (second < 0) {
                const int a = bodies.root(first);
                fixed[a] = true;
                dropped[centreOf[a]] = true;
            }
        for (int e = 0; e < n; ++e)
            if (isMultiplier[e])
                termsOf[e].clear();
        for (const FullGenEigenSOE::StiffPair& part : held) {
            const int a = bodies.root(part.first);
            if (part.second < 0) {
                fixed[a] = true;
                continue;
            }
            const int b = bodies.root(part.second);
            if (a == b)
                continue;
            const int joined = std::min(a, b), other = std::max(a, b);
            if (!fixed[a] && !fixed[b]) {
                // c_a = c + μ_b·d and c_b = c - μ_a·d, d where c_b lay.
                const double total = massOf[a] + massOf[b];
                const std::size_t sizeA = membersOf[a].size(), sizeB = membersOf[b].size();
                __float128 muA = total > 0.0 ? static_cast<__float128>(massOf[a]) / total
                                             : static_cast<__float128>(sizeA) / (sizeA + sizeB);
                __float128 muB = 1 - muA;
                // Where the total rounded to a double loses digits of the lighter mass, the shares
                // are taken of the exact total: beside a mass of 1e8, the 1e-2 at the other end of
                // a bar of 1e46 kept six digits of its share, and the highest mode, 1e48, lifted
                // from its difference with that share, was unbalanced by 3.8e-7 of its K·x at the
                // heavy end.
                constexpr double lightShareKept = 1e-12;
                const __float128 exactTotal = static_cast<__float128>(massOf[a]) + massOf[b];
                const __float128 rounding = exactTotal - total;
                if (total > 0.0 && (rounding < 0 ? -rounding : rounding) >
                                       lightShareKept * std::min(massOf[a], massOf[b])) {
                    muA = massOf[a] / exactTotal;
                    muB = massOf[b] / exactTotal;
                }
                const int centre = centreOf[a], difference = centreOf[b];
                for (const int v : membersOf[a])
                    termsOf[v].push_back(Term{difference, muB, 1});
                for (const int v : membersOf[b]) {
                    termsOf[v].front().at = centre;
                    termsOf[v].push_back(Term{difference, -muA, -1});
                }
                mass(centre, centre) = total;
                mass(difference, difference) =
                    total > 0.0 ? static_cast<double>(static_cast<__float128>(massOf[a]) *
                                                      massOf[b] / total)
                                : 0.0;
                massOf[joined] = total;
                centreOf[joined] = centre;
            }
            // Joined to a fixed body, a body keeps its own c as its d, the fixed one unmoved.
            fixed[joined] = fixed[a] || fixed[b];
            bodies.join(a, b);
            std::vector<int>& members = membersOf[joined];
            members.insert(members.end(), membersOf[other].begin(), membersOf[other].end());
            membersOf[other].clear();
        }
        // A held body's coordinate is no motion: its terms go, and the coordinates left, those
        // of the problem held apart, are numbered in their order.
        for (std::vector<Term>& terms : termsOf)
            std::erase_if(terms, [&](const Term& t) { return dropped[t.at]; });
        std::vector<int> placeOf(n, -1), coordinates;
        for (const std::vector<Term>& terms : termsOf)
            for (const Term& t : terms)
                placeOf[t.at] = 0;
        for (int e = 0; e < n; ++e)
            if (placeOf[e] == 0) {
                placeOf[e] = static_cast<int>(coordinates.size());
                coordinates.push_back(e);
            }
        for (std::vector<Term>& terms : termsOf)
            for (Term& t : terms)
                t.at = placeOf[t.at];
        const int size = static_cast<int>(coordinates.size());
        if (size == 0)
            return failToSolve(-1, "the constraints leave no motion to hold apart");
        std::vector<__float128> sum(static_cast<std::size_t>(size) * size, 0);
        const auto addAt = [&](int row, int column, __float128 entry) {
            for (const auto& [turnedRow, rowShare] : turned[row])
                for (const auto& [turnedColumn, columnShare] : turned[column])
                    for (const Term& r : termsOf[turnedRow])
                        for (const Term& c : termsOf[turnedColumn])
                            if (r.weight != 0 && c.weight != 0)
                                sum[static_cast<std::size_t>(c.at) * size + r.at] +=
                                    rowShare * r.weight * entry * c.weight * columnShare;
        };
        for (std::size_t p = 0; p < theSOE->parts.size(); ++p) {
            if (heldPart[p])
                continue;
            const auto& [stiffness, id] = theSOE->parts[p];
            for (int b = 0; b < id.Size(); ++b)
                for (int a = 0; a < id.Size(); ++a)
                    if (id(a) >= 0 && id(a) < n && id(b) >= 0 && id(b) < n &&
                        stiffness(a, b) != 0.0)
                        addAt(id(a), id(b), stiffness(a, b));
        }
        // A stiff part adds k·δ·δᵀ, δ its ends' shares of each coordinate apart: the whole of
        // the d of their joining, where they lie on its two sides, and nothing of one that moves
        // them alike.
        std::vector<std::vector<std::pair<int, __float128>>> deltas;
        for (const FullGenEigenSOE::StiffPair& part : held) {
            std::vector<std::pair<int, __float128>>& delta = deltas.emplace_back();
            for (const Term& t : termsOf[part.first])
                delta.emplace_back(t.at, t.weight);
            if (part.second >= 0)
                for (const Term& t : termsOf[part.second]) {
                    const auto same = std::ranges::find_if(
                        termsOf[part.first], [&](const Term& f) { return f.at == t.at; });
                    if (same == termsOf[part.first].end())
                        delta.emplace_back(t.at, -t.weight);
                    else {
                        const std::size_t at = same - termsOf[part.first].begin();
                        delta[at].second = same->side != 0 && same->side != t.side
                                               ? static_cast<__float128>(same->side)
                                               : same->weight - t.weight;
                    }
                }
            for (const auto& [r, wr] : delta)
                for (const auto& [c, wc] : delta)
                    if (wr != 0 && wc != 0)
                        sum[static_cast<std::size_t>(c) * size + r] += wr * part.k * wc;
        }
        Matrix stiffness(size, size), heldMass(size, size);
        for (int j = 0; j < size; ++j)
            for (int i = 0; i < size; ++i) {
                stiffness(i, j) = static_cast<double>(sum[static_cast<std::size_t>(j) * size + i]);
                heldMass(i, j) = mass(coordinates[i], coordinates[j]);
                if (!std::isfinite(stiffness(i, j)))
                    return failToSolve(-1, "the stiffness held apart overflows");
            }
        symmetrize(stiffness);
        Condensation condensation{theSOE->byHeldMotions, false, true};
        condensation.anyGap = theSOE->apartAnyGap;
        condensation.belowRoundOff = theSOE->apartBelowRoundOff;
        condensation.alikeApart = theSOE->alikeApart;
        Vector heldValues(size);
        Matrix shapes(size, size);
        if (solveInParts(std::move(stiffness), std::move(heldMass), heldValues, shapes,
                         condensation) != Outcome::Solved)
            return failToSolve(-1, "the stiff parts held apart leave no definite problem");
        // The constraints' eigenvalues, beyond those of the motions they leave, are infinite.
        vectors.Zero();
        for (int c = 0; c < n; ++c)
            values(c) = c < size ? heldValues(c) : infiniteEigenvalue;
        for (int c = 0; c < size; ++c)
            for (int e = 0; e < n; ++e) {
                __float128 entry = 0;
                for (const auto& [at, share] : turned[e])
                    for (const Term& t : termsOf[at])
                        entry += share * t.weight * shapes(t.at, c);
                vectors(e, c) = static_cast<double>(entry);
            }
        // The difference of a stiff pair's ends, which the two entries of u in double precision
        // lose where the pair is stiff beside the rest, is kept as held, δᵀ·q, of a pair on two
        // equations as they are, not turned into a bar's axis. Of a body's pairs each is kept, as
        // a difference of the one motion T·q; the check balances by it only a pair whose ends no
        // other pair shares, where moving them moves no other, and else sends the lowest modes to
        // the elements' K. Beside a tie's penalty of 1e100 and a bar of 1e99 through one node,
        // held apart as one body, a truss's lowest mode came out 85.7714285691, right, and was
        // refused as the stiffness eaten beside the tie; beside a tie's penalty of 1e50 on a bar
        // of 3.5e23, the force that round-off of the tie's ends left refused a chain's 0.04.
        const auto asGiven = [&](int e) {
            return turned[e].size() == 1 && turned[e].front().at == e &&
                   turned[e].front().weight == 1;
        };
        for (std::size_t p = 0; p < held.size(); ++p) {
            const int first = held[p].first, second = held[p].second;
            if (second < 0 || !asGiven(first) || !asGiven(second))
                continue;
            FullGenEigenSOE::HeldDifference& kept = theSOE->heldDifferences.emplace_back();
            kept.first = first;
            kept.second = second;
            kept.ofMode.assign(n, 0.0);
            for (int c = 0; c < size; ++c) {
                __float128 difference = 0;
                for (const auto& [at, weight] : deltas[p])
                    difference += weight * shapes(at, c);
                kept.ofMode[c] = static_cast<double>(difference);
            }
        }
        // A bar across the axes keeps its stretch so, which the entries of u in double precision
        // lose as a pair's difference: a double shape strains a bar of 1.5e44 by k·(ε·|φ|)², and
        // the quotients of a truss's highest modes came out 5.9e-6 of themselves high.
        for (const auto& [bar, factor] : stretchOf) {
            std::size_t p = 0;
            while (p < held.size() && held[p].part != bar->part)
                ++p;
            if (p == held.size())
                continue;
            FullGenEigenSOE::HeldStretch& kept = theSOE->heldStretches.emplace_back();
            kept.first = bar->first;
            kept.second = bar->second;
            for (const __float128 entry : bar->axis)
                kept.axis.push_back(static_cast<double>(entry));
            kept.ofMode.assign(n, 0.0);
            for (int c = 0; c < size; ++c) {
                __float128 difference = 0;
                for (const auto& [at, weight] : deltas[p])
                    difference += weight * shapes(at, c);
                kept.ofMode[c] = static_cast<double>(factor * difference);
            }
        }
        symmetric = true;
        return 0;
    }

    // Whether each multiplier's constraint, its row of A, ties two unknowns equal, coefficients
    // c and -c, or holds one, with M diagonal at every unknown; the pairs so tied, a held one
    // with -1 as its second, are put in `ties`.
    bool constraintsTieOrHold(const std::vector<bool>& isMultiplier,
                              std::vector<std::pair<int, int>>& ties) const {
        const int n = theSOE->A.size();
        const auto entry = [n](const ColumnStorage<double>& s, int row, int column) {
            return s.data()[static_cast<std::size_t>(column) * n + row];
        };
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                if (i != j && entry(theSOE->M, i, j) != 0.0)
                    return false;
        for (int r = 0; r < n; ++r) {
            if (!isMultiplier[r])
                continue;
            if (entry(theSOE->M, r, r) != 0.0)
                return false;
            std::vector<int> at;
            for (int j = 0; j < n; ++j)
                if (entry(theSOE->A, r, j) != 0.0) {
                    if (isMultiplier[j])
                        return false;
                    at.push_back(j);
                }
            if (at.size() == 1)
                ties.emplace_back(at[0], -1);
            else if (at.size() == 2 && entry(theSOE->A, r, at[0]) == -entry(theSOE->A, r, at[1]))
                ties.emplace_back(at[0], at[1]);
            else
                return false;
        }
        return true;
    }

    static Matrix copyOf(const ColumnStorage<double>& storage) {
        const int n = storage.size();
        Matrix copy(n, n);
        std::copy_n(storage.data(), static_cast<std::size_t>(n) * n, copy.data());
        return copy;
    }

    // Lagrange multipliers border the stiffness K of the unknowns with their constraints C,
    // A = [K Cᵀ; C 0], and have no mass: A is indefinite, and the QZ algorithm split a repeated
    // pair of real eigenvalues into a complex one, given as minus its magnitude (-1721 twice for
    // 1721). The modes are those of the constrained problem, x = Z·y with Z a basis
    // of the null space of C: Zᵀ·K·Z·y = λ·Zᵀ·M·Z·y, which is symmetric with a semi-definite mass.
    // The multipliers are no unknowns of a mode, and their entries are 0; the other eigenvalues of
    // the bordered problem are infinite. The analysis names the multipliers: an unknown without
    // stiffness or mass of its own, as a fixed DOF of a diaphragm's master, looks like one.
    Outcome solveConstrained(Vector& values, Matrix& vectors, Condensation& condensation) {
        const Matrix A = copyOf(theSOE->A), M = copyOf(theSOE->M);
        const int n = values.Size();
        std::vector<bool> isMultiplier(n, false);
        for (const int equation : theSOE->multipliers)
            if (equation >= 0 && equation < n)
                isMultiplier[equation] = true;
        std::vector<int> multipliers, unknowns;
        for (int j = 0; j < n; ++j)
            (isMultiplier[j] ? multipliers : unknowns).push_back(j);
        if (multipliers.empty() || unknowns.empty())
            return Outcome::General;

        const Matrix basis =
            nullSpace(block(A, multipliers, unknowns), nullptr, diagonalAt(M, unknowns));
        const int numFree = basis.noCols();
        // Where the constraints leave no motion, or none that moves mass, every eigenvalue is
        // infinite: the model has no mode. The QZ algorithm's solution of the bordered pencil gave
        // its infinite values as modes, 1.797693e+308 with success for a bar tied to supports.
        const auto noMode = [&] {
            vectors.Zero();
            for (int j = 0; j < n; ++j)
                values(j) = infiniteEigenvalue;
            return Outcome::Solved;
        };
        if (numFree == 0)
            return noMode();
        Matrix stiffness(numFree, numFree), mass(numFree, numFree);
        stiffness.addMatrixTripleProduct(0.0, basis, block(A, unknowns, unknowns), 1.0);
        mass.addMatrixTripleProduct(0.0, basis, block(M, unknowns, unknowns), 1.0);
        Vector freeValues(numFree);
        Matrix shapes(numFree, numFree);
        if (const Outcome outcome =
                solveSemiDefinite(stiffness, mass, freeValues, shapes, condensation);
            outcome != Outcome::Solved)
            return outcome == Outcome::NoMass ? noMode() : outcome;

        const Matrix freeVectors = basis * shapes;
        vectors.Zero();
        for (int j = 0; j < n; ++j) {
            values(j) = j < numFree ? freeValues(j) : infiniteEigenvalue;
            for (std::size_t i = 0; j < numFree && i < unknowns.size(); ++i)
                vectors(unknowns[i], j) = freeVectors(static_cast<int>(i), j);
        }
        return Outcome::Solved;
    }

    int solveGeneral(Vector& values, Matrix& vectors) {
        const int n = values.Size(), one = 1, lwork = 72 * n;
        Vector alphaR(n), alphaI(n), beta(n), work(lwork);
        double noLeftVectors = 0;
        int info = 0;
        dggev_("N", "V", &n, theSOE->A.data(), &n, theSOE->M.data(), &n, alphaR.data(),
               alphaI.data(), beta.data(), &noLeftVectors, &one, vectors.data(), &n, work.data(),
               &lwork, &info);
        if (info < 0)
            return failToSolve(info, "invalid argument number ", -info,
                               " passed to LAPACK dggev routine");
        if (info > 0)
            return failToSolve(-info, "the LAPACK dggev routine returned error code ", info);
        for (int j = 0; j < n; ++j)
            values(j) = eigenvalueOf(j, alphaR(j), alphaI(j), beta(j));
        if (work(0) > lwork)
            report("FullGenEigenSolver::solve() - optimal workspace size ", work(0),
                   " is larger than provided workspace size ", lwork,
                   " consider increasing workspace\n");
        return 0;
    }

    FullGenEigenSOE* theSOE;
};

FullGenEigenSOE::FullGenEigenSOE()
    : EigenSOE(classTag, std::make_unique<FullGenEigenSolver>(this)) {}

bool FullGenEigenSOE::solveRefusedHighestAnew() {
    if (!graded && !givenKept) {
        byHeldMotions = condensedSingular;
        graded = true;
        return true;
    }
    if (graded && !apart && !scaledGraded && gradedBeyondScale) {
        scaledGraded = true;
        return true;
    }
    // Refused graded, or as solved, still: the stiff pairs held apart, graded, and so the ties
    // that nothing else holds, whose k·[1 -1; -1 1] in the graded matrix, singular to its digits,
    // leaves the modes below to round-off of k where the order puts a stiff equation after it.
    // Of a chain beside a support's penalty of 1e100 whose last node a tie's penalty of 1e100
    // alone holds, the graded solution gave -3.3e83 for its third highest mode, 324.698, under
    // AMD's order, and every system and solver was refused.
    if (!apart && holdStiffPairsApart())
        return true;
    if (asBodies)
        return false;
    // Refused held apart too: so again, each coordinate far above the rest that couples to
    // nothing near it taken apart of the graded solution whatever the gap below it.
    if (apart && !apartAnyGap) {
        apartAnyGap = true;
        return true;
    }
    // Refused so as well, or with no pair to hold apart: the bars across the axes held apart too,
    // each in its own axis, and once more whatever the gap. A pair is a part on two equations
    // alone, and a bar of 1.5e44 at 45 degrees, on both DOFs of both its nodes, left every
    // solution of a truss's highest mode, 78512199.7, at round-off of the bar: 7.8452e+07 and
    // 2.48e+07 among them.
    if (angled || angledBars(stiffPairs(true)).empty())
        return false;
    angled = apart = apartAlone = graded = true;
    apartAnyGap = givenKept = scaledGraded = false;
    return true;
}

std::optional<double> FullGenEigenSOE::heldDifference(int first, int second, int mode) const {
    for (const HeldDifference& kept : heldDifferences) {
        if (mode < 1 || mode > static_cast<int>(kept.ofMode.size()))
            return std::nullopt;
        if (kept.first == first && kept.second == second)
            return kept.ofMode[mode - 1];
        if (kept.first == second && kept.second == first)
            return -kept.ofMode[mode - 1];
    }
    return std::nullopt;
}

std::optional<double> FullGenEigenSOE::heldStretch(std::span<const int> equations, int mode,
                                                   std::vector<double>& along) const {
    for (const HeldStretch& kept : heldStretches) {
        if (mode < 1 || mode > static_cast<int>(kept.ofMode.size()) ||
            equations.size() != kept.first.size() + kept.second.size())
            continue;
        along.assign(equations.size(), 0.0);
        bool same = true;
        for (std::size_t i = 0; i < equations.size() && same; ++i) {
            const auto at = [&](const std::vector<int>& end) {
                return std::ranges::find(end, equations[i]) - end.begin();
            };
            if (const auto a = at(kept.first); a < std::ssize(kept.first))
                along[i] = kept.axis[a];
            else if (const auto b = at(kept.second); b < std::ssize(kept.second))
                along[i] = -kept.axis[b];
            else
                same = false;
        }
        for (const std::vector<int>* end : {&kept.first, &kept.second})
            for (const int e : *end)
                same = same && std::ranges::find(equations, e) != equations.end();
        if (same)
            return kept.ofMode[mode - 1];
    }
    return std::nullopt;
}

bool FullGenEigenSOE::holdStiffPairsApart() {
    if (stiffPairs(true).empty())
        return false;
    apart = apartAlone = graded = true;
    asBodies = apartAnyGap = angled = apartBelowRoundOff = alikeApart = false;
    givenKept = scaledGraded = false;
    return true;
}

bool FullGenEigenSOE::solveRefusedLowestAnew() {
    // Where no part's stiffness was eaten at any equation, the lowest modes refused as refined
    // are solved once more and balanced by Newton's correction by their residuals summed in
    // extended precision: asked for all eight modes of a truss of bars of 3.5e-5 to 3.5e3, the
    // refinement left the third, 3.52247e-05, a residual of 9.8e-6 of its K·x, and the fourth
    // 0.00183032 for 0.00183016. Beside a stiffness that round-off ate, the correction would lead
    // the shapes to the rounded K's modes.
    if (!standard && !apart && !balancingTaken && eatsNothing()) {
        balancedByResiduals = balancingTaken = true;
        return true;
    }
    balancedByResiduals = false;
    // Of the lowest modes, the stiff pairs held apart as for the highest, where no other part
    // left in the sums eats a stiffness beside it: a bar of 5e44 from a support's penalty of 1e20
    // ate the penalty, and the lowest mode of 1e-8 of a soft bar beyond came out -2.9e-6, where
    // held apart the bar adds to the difference of its ends alone and the support keeps its own.
    // Refused held apart too, they are solved so once more, each coordinate far above the rest
    // that couples to nothing near it taken apart whatever the gap below it: beside a support's
    // penalty of 1e100 and a bar of 1e20, the tridiagonal form of the graded solution mixed the
    // bar's difference with a soft coordinate that both couple to, and a chain's lowest two came
    // out 0 0 for 0 29.28932. Refused so, once more, each coordinate whose couplings shift the
    // rest below their round-off taken apart whatever the gap.
    // Refused so, those routes once more, each part that no entry joins to the others solved on
    // its own, alike or not: of three like chains beside bars of 1e150 under penalties, the
    // bisection of the three as one matrix mixed their stiff coordinates and left the lowest
    // modes round-off of 1e150, where each chain alone has them; the parts of one chain that
    // a bar of 0 parts, both beside bars of 1e100, are solved right as one.
    // Refused by all of those, the bodies are held apart once more, each fixed by every support
    // on it, a penalty or a bar to a fixed node, the stiffest first among its parts, and by each
    // of those routes: a support far softer than the stiffest part at its equation stays in the
    // sums, and its share on the difference of a softer part joined to its body later eats that
    // part. Beside a bar of 1e100 on a support's penalty of 1e50, a chain's lowest mode, 1.001,
    // came out -1.44e+81 and -4.99e-10 by every route.
    // Refused by all of those too, or with no stiff pair to open them, the whole is solved graded
    // once, as the highest modes refused are first: a support's bar of 1e300 under a mass of 5e7
    // is no pair, and beside it the first solution gave a chain's lowest mode, 0.0477971, as
    // -1.06e+270, where the graded order keeps it.
    const auto gradedAnew = [&] {
        if (gradedTaken)
            return false;
        gradedTaken = graded = true;
        apart = apartAlone = asBodies = everySupport = false;
        givenKept = scaledGraded = angled = comparableBodies = false;
        apartAnyGap = apartBelowRoundOff = alikeApart = false;
        return true;
    };
    const auto everySupportAnew = [&] {
        if (everySupportTaken)
            return gradedAnew();
        const std::vector<StiffPair> pairs = stiffPairs(true);
        if (pairs.empty() || everySupportOn(pairs).empty())
            return gradedAnew();
        everySupport = everySupportTaken = true;
        apart = apartAlone = asBodies = graded = true;
        givenKept = scaledGraded = angled = comparableBodies = false;
        apartAnyGap = apartBelowRoundOff = alikeApart = false;
        return true;
    };
    if (apart) {
        if (!asBodies || (apartBelowRoundOff && alikeApart))
            return everySupportAnew();
        if (apartBelowRoundOff) {
            alikeApart = true;
            apartAnyGap = apartBelowRoundOff = false;
            return true;
        }
        if (apartAnyGap)
            apartBelowRoundOff = true;
        apartAnyGap = true;
        return true;
    }
    // Where the bodies are graded only but for parts as stiff as one another that they join, as a
    // tie's penalty of 1e35 and a bar of 1e34 through one node, held so they are solved by the
    // last two of those routes alone, whatever the gap: where a gap was asked below each
    // coordinate taken apart, the two stiff differences that their centres of mass couple were
    // bisected whole and left the rest at round-off of them, and a chain's lowest mode of
    // 0.00665667 beside ties of 1e50 chained through a node came out -5.07e30 0.00666667.
    const bool gradedAsBodies = [&] {
        const std::vector<StiffPair> pairs = stiffPairs(true, true);
        return !pairs.empty() && eatsNoneBeside(pairs);
    }();
    if (!gradedAsBodies && !heldApartOpens())
        return everySupportAnew();
    apart = apartAlone = asBodies = graded = true;
    givenKept = scaledGraded = angled = everySupport = false;
    comparableBodies = apartAnyGap = !gradedAsBodies;
    apartBelowRoundOff = alikeApart = false;
    return true;
}

bool FullGenEigenSOE::heldApartOpens() const {
    for (const bool comparable : {false, true})
        if (const std::vector<StiffPair> pairs = stiffPairs(true, true, comparable);
            !pairs.empty() && eatsNoneBeside(pairs))
            return true;
    return false;
}

bool FullGenEigenSOE::solveRefusedLowestBesideKeptAnew() {
    // Last, where every route was refused, the stiff pairs held apart beside a part left in the
    // sums that keeps some digits of the stiffness beside it: a bar of 1e94 from a support's
    // penalty of 1e30 ate the penalty, and a bar of 7.25e6 beyond it lay 1.45e10 times above the
    // bar of 5e-4 at its other end, which the sums keep to six digits but which passed for eaten,
    // and every solution of a chain's lowest mode, 2.48755e-12, was refused. The modes held apart
    // so are judged as those of any route.
    if (keptBesideTaken || heldApartOpens())
        return false;
    keptBesideTaken = keptBeside = true;
    if (!heldApartOpens()) {
        keptBeside = false;
        return false;
    }
    apart = false;
    balancingTaken = true;
    return solveRefusedLowestAnew();
}

bool FullGenEigenSOE::keepSolvedHighestAnew() {
    if (givenKept)
        return false;
    graded = apart = apartAnyGap = angled = apartBelowRoundOff = alikeApart = false;
    givenKept = true;
    return true;
}

std::vector<double> FullGenEigenSOE::softestStiffnesses() const {
    const int n = A.size();
    std::vector<double> softest(n, std::numeric_limits<double>::infinity());
    for (const auto& [m, id] : parts)
        for (int a = 0; a < id.Size(); ++a)
            if (id(a) >= 0 && id(a) < n && m(a, a) != 0.0)
                softest[id(a)] = std::min(softest[id(a)], std::abs(m(a, a)));
    return softest;
}

bool FullGenEigenSOE::eatsNothing() const {
    const std::vector<double> softest = softestStiffnesses();
    for (int i = 0; i < A.size(); ++i)
        if (std::isfinite(softest[i]) &&
            !(softest[i] >= eatenShare * std::abs(static_cast<double>(*A.at(i, i)))))
            return false;
    return !parts.empty();
}

bool FullGenEigenSOE::eatsNoneBeside(const std::vector<StiffPair>& pairs) const {
    // A part left in the sums eats nothing the lowest modes need where it holds one equation
    // alone, as a support does, which then moves no more than the stiffness there lets it, or
    // adds to a pair's difference alone. Any other so stiff that its round-off ate the stiffness
    // beside it leaves the motion that strains it not at round-off of it in the sums held apart
    // too: a tie's penalty of 1e50 on a DOF beside another tie of 1e50 held apart left a chain's
    // lowest mode 0.006666667 for 0.00665667, the soft bar's below the stiff parts as if they
    // were fixed.
    const int n = A.size();
    const std::vector<double> softest = softestStiffnesses();
    const std::vector<int> pairOf = stiffBodies(pairs);
    std::vector<bool> paired(parts.size(), false);
    for (const StiffPair& pair : pairs)
        paired[pair.part] = true;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        if (paired[p])
            continue;
        const auto& [m, id] = parts[p];
        std::vector<int> at;
        double largest = 0.0;
        for (const int a : rowsWithEntries(m, id.Size())) {
            if (id(a) < 0 || id(a) >= n)
                continue;
            if (std::ranges::find(at, id(a)) == at.end())
                at.push_back(id(a));
            largest = std::max(largest, std::abs(m(a, a)));
        }
        if (at.size() < 2)
            continue;
        bool eats = !std::isfinite(largest);
        for (const int e : at)
            eats = eats || (keptBeside ? softest[e] <= pivotRoundOff<double> * largest
                                       : softest[e] < eatenShare * largest);
        if (!eats)
            continue;
        // On two equations of a body held apart as k·[1 -1; -1 1], it adds to their difference
        // alone.
        if (at.size() == 2 && pairOf[at[0]] >= 0 && pairOf[at[0]] == pairOf[at[1]]) {
            int first = -1, second = -1;
            for (int a = 0; a < id.Size(); ++a) {
                if (id(a) == at[0])
                    first = a;
                else if (id(a) == at[1])
                    second = a;
            }
            const double k = first >= 0 ? m(first, first) : 0.0;
            bool pairForm = first >= 0 && second >= 0 && m(second, second) == k &&
                            m(first, second) == -k && m(second, first) == -k;
            for (int a = 0; a < id.Size() && pairForm; ++a)
                for (int b = 0; b < id.Size() && pairForm; ++b)
                    pairForm = ((a == first || a == second) && (b == first || b == second)) ||
                               m(a, b) == 0.0;
            if (pairForm)
                continue;
        }
        return false;
    }
    return true;
}

std::vector<FullGenEigenSOE::StiffPair> FullGenEigenSOE::stiffPairs(bool orAlone, bool asBodies,
                                                                    bool comparable) const {
    const int n = A.size();
    // Whether no other part adds a stiffness to either of a pair's equations: the motion of the
    // two as one, which strains nothing, then has the round-off of k in the sums alone.
    const auto aloneOn = [&](const StiffPair& pair) {
        for (std::size_t p = 0; p < parts.size(); ++p) {
            if (p == pair.part)
                continue;
            const auto& [m, id] = parts[p];
            for (int a = 0; a < id.Size(); ++a)
                if ((id(a) == pair.first || id(a) == pair.second) && m(a, a) != 0.0)
                    return false;
        }
        return true;
    };
    std::vector<StiffPair> candidates;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const auto& [m, id] = parts[p];
        const std::vector<int> at = rowsWithEntries(m, id.Size());
        const bool within = std::ranges::all_of(at, [&](int a) { return id(a) >= 0 && id(a) < n; });
        if (!within || at.size() != 2 || id(at[0]) == id(at[1]))
            continue;
        const double k = m(at[0], at[0]);
        if (k > 0.0 && std::isfinite(k) && m(at[1], at[1]) == k && m(at[0], at[1]) == -k &&
            m(at[1], at[0]) == -k)
            candidates.push_back({id(at[0]), id(at[1]), k, p});
    }
    // The softest stiffness of another part on each equation.
    const std::vector<double> softest = softestStiffnesses();
    std::ranges::stable_sort(candidates,
                             [](const StiffPair& a, const StiffPair& b) { return a.k > b.k; });
    std::vector<StiffPair> pairs;
    for (const StiffPair& pair : candidates) {
        if (!(std::min(softest[pair.first], softest[pair.second]) < eatenShare * pair.k) &&
            !(orAlone && aloneOn(pair)))
            continue;
        const auto mass = [&](int row, int column) {
            return M.data()[static_cast<std::size_t>(column) * n + row];
        };
        // A mass off the diagonal at the pair's equations is not held apart so.
        bool diagonal = true;
        for (int e = 0; e < n && diagonal; ++e)
            for (const int row : {pair.first, pair.second})
                diagonal = diagonal && (e == row || (mass(row, e) == 0.0 && mass(e, row) == 0.0));
        if (!diagonal || mass(pair.first, pair.first) < 0.0 || mass(pair.second, pair.second) < 0.0)
            continue;
        pairs.push_back(pair);
    }
    // The stiff parts that share an equation are held apart together, as one body, with the
    // supports' penalties on it, where each part is so much softer than the stiffer ones that it
    // moves with it that the sums stay graded; else each equation is held apart in one pair at
    // most, the stiffest, as of old.
    if (asBodies && everySupport && !pairs.empty()) {
        std::vector<StiffPair> held = pairs;
        for (const StiffPair& support : everySupportOn(pairs))
            held.push_back(support);
        return held;
    }
    if (std::vector<StiffPair> held = pairs; asBodies && gradedBodies(held))
        return held;
    if (std::vector<StiffPair> held = pairs; asBodies && comparable && gradedBodies(held, true))
        return held;
    std::vector<bool> taken(n, false);
    std::vector<StiffPair> exclusive;
    for (const StiffPair& pair : pairs)
        if (!taken[pair.first] && !taken[pair.second]) {
            taken[pair.first] = taken[pair.second] = true;
            exclusive.push_back(pair);
        }
    return exclusive;
}

std::vector<FullGenEigenSOE::AngledBar>
FullGenEigenSOE::angledBars(const std::vector<StiffPair>& pairs) const {
    // Beside multipliers the ties join DOFs as bodies that a turn of them would not keep.
    if (multipliers.Size() > 0)
        return {};
    const int n = A.size();
    const auto mass = [&](int row, int column) {
        return M.data()[static_cast<std::size_t>(column) * n + row];
    };
    std::vector<bool> taken(n, false);
    for (const StiffPair& pair : pairs)
        for (const int e : {pair.first, pair.second})
            if (e >= 0)
                taken[e] = true;
    const std::vector<double> softest = softestStiffnesses();
    std::vector<AngledBar> candidates;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const auto& [m, id] = parts[p];
        const int half = id.Size() / 2;
        if (id.Size() != 2 * half)
            continue;
        // The rows of the first node with entries, and those of the second at the same places.
        const std::vector<int> rows = rowsWithEntries(m, id.Size());
        std::vector<int> along;
        for (const int a : rows)
            if (a < half)
                along.push_back(a);
        const int d = static_cast<int>(along.size());
        if (d < 2 || d > 3 || static_cast<int>(rows.size()) != 2 * d)
            continue;
        bool form = true;
        for (int i = 0; i < d && form; ++i)
            form = rows[d + i] == along[i] + half;
        std::vector<int> first(d), second(d);
        for (int i = 0; i < d && form; ++i) {
            first[i] = id(along[i]);
            second[i] = id(along[i] + half);
            form = first[i] >= 0 && first[i] < n && second[i] >= 0 && second[i] < n;
        }
        // Each of its DOFs an equation of its own, none tied to another of the bar.
        std::vector<int> equations = first;
        equations.insert(equations.end(), second.begin(), second.end());
        std::ranges::sort(equations);
        if (!form || std::ranges::adjacent_find(equations) != equations.end())
            continue;
        // Its axis n from its element's column, whose direction the rounded entries of the
        // tangent miss by some ε: held apart along that, a shape strains the bar by ε·k·ε, far
        // beyond the stiffness that round-off ate. Its k from the tangent: k·n·nᵀ on each node,
        // -k·n·nᵀ between them, to the round-off of the element's entries.
        if (p >= barColumns.size() || static_cast<int>(barColumns[p].size()) != id.Size())
            continue;
        const std::vector<long double>& column = barColumns[p];
        __float128 k = 0, squared = 0;
        for (int i = 0; i < d; ++i) {
            k += m(along[i], along[i]);
            squared += static_cast<__float128>(column[along[i]]) * column[along[i]];
            form = form && column[along[i] + half] == -column[along[i]];
        }
        for (int a = 0; a < id.Size() && form; ++a)
            form = column[a] == 0.0L || std::ranges::find(rows, a) != rows.end();
        const __float128 length = squareRoot(squared);
        if (!form || !(k > 0) || !std::isfinite(static_cast<double>(k)) || !(length > 0))
            continue;
        std::vector<__float128> axis(d);
        for (int i = 0; i < d; ++i)
            axis[i] = column[along[i]] / length;
        constexpr double entryRoundOff = 16 * std::numeric_limits<double>::epsilon();
        for (int i = 0; i < d && form; ++i)
            for (int j = 0; j < d && form; ++j) {
                const __float128 entry = k * axis[i] * axis[j];
                const int a = along[i], b = along[j];
                for (const auto& [r, c, sign] :
                     {std::tuple{a, b, 1}, std::tuple{a + half, b + half, 1},
                      std::tuple{a, b + half, -1}, std::tuple{a + half, b, -1}})
                    form = form && magnitude(m(r, c) - sign * entry) <= entryRoundOff * k;
            }
        if (!form)
            continue;
        // Only where it ate a stiffness beside it, and its ends' mass lies on the diagonal: the
        // same at each DOF of a node, which a turn of them keeps, or else above 0 at every DOF.
        bool eats = false, diagonal = true, isotropic = true, massive = true;
        for (const std::vector<int>* end : {&first, &second})
            for (const int e : *end) {
                eats = eats || softest[e] < eatenShare * static_cast<double>(k);
                diagonal = diagonal && !taken[e];
                for (int f = 0; f < n && diagonal; ++f)
                    diagonal = f == e || (mass(e, f) == 0.0 && mass(f, e) == 0.0);
                isotropic = isotropic && mass(e, e) == mass(end->front(), end->front());
                massive = massive && mass(e, e) > 0.0 && std::isfinite(mass(e, e));
            }
        isotropic = isotropic && mass(first.front(), first.front()) >= 0.0 &&
                    mass(second.front(), second.front()) >= 0.0;
        if (eats && diagonal && (isotropic || massive))
            candidates.push_back({first, second, axis, static_cast<double>(k), p, !isotropic});
    }
    // The stiffest first, each equation in one bar at most.
    std::ranges::stable_sort(candidates,
                             [](const AngledBar& a, const AngledBar& b) { return a.k > b.k; });
    std::vector<AngledBar> bars;
    for (AngledBar& bar : candidates) {
        const auto free = [&](const std::vector<int>& end) {
            return std::ranges::none_of(end, [&](int e) { return taken[e]; });
        };
        if (!free(bar.first) || !free(bar.second))
            continue;
        for (const std::vector<int>* end : {&bar.first, &bar.second})
            for (const int e : *end)
                taken[e] = true;
        bars.push_back(std::move(bar));
    }
    return bars;
}

bool FullGenEigenSOE::gradedBodies(std::vector<StiffPair>& pairs, bool comparable) const {
    // Joined pair by pair from the stiffest, a part or a support adds to the differences of the
    // stiffer parts of the bodies that it joins or holds shares of its k, beside their own: a
    // chain's ties of 1e20 through one node, held so, came out -698.951 for 0.001396197, the
    // graded solution no longer graded. Each stiffer part must lie beyond the share of its
    // round-off that a stiffness beside it keeps.
    const int n = A.size();
    for (const StiffPair& support : stiffSupports(pairs))
        pairs.push_back(support);
    std::vector<StiffPair> held = pairs;
    std::ranges::stable_sort(held, [](const auto& a, const auto& b) { return a.k > b.k; });
    JoinedSets bodies(n);
    std::vector<double> softestOf(n, std::numeric_limits<double>::infinity());
    std::vector<int> sizeOf(n, 1);
    const auto within = [](double k, double stiffer) { return !(stiffer * eatenShare < k); };
    for (const StiffPair& part : held) {
        const int a = bodies.root(part.first);
        // Where parts as stiff as one another may join, so may a support as stiff as its body's
        // parts hold it: it fixes the body, whose differences keep their own coordinates, and
        // the routes that take a coordinate apart whatever the gap solve them. A support's
        // penalty of 1e50 on a tie of 1e50, beside a bar of 3.5e23 to a body of another tie,
        // left a chain's lowest mode, 0.04, to the dense solution of the sums, -1.28e+34.
        if (part.second < 0) {
            if (sizeOf[a] > 1 && !comparable && !within(part.k, softestOf[a]))
                return false;
            softestOf[a] = std::min(softestOf[a], part.k);
            continue;
        }
        const int b = bodies.root(part.second);
        if (a == b) {
            if (sizeOf[a] != 2 && !within(part.k, softestOf[a]))
                return false;
            continue;
        }
        if (!comparable && (!within(part.k, softestOf[a]) || !within(part.k, softestOf[b])))
            return false;
        bodies.join(a, b);
        const int joined = bodies.root(a);
        softestOf[joined] = std::min({softestOf[a], softestOf[b], part.k});
        sizeOf[joined] = sizeOf[a] + sizeOf[b];
    }
    // A support left in the sums adds to every difference of its body shares of its k.
    for (const auto& [m, id] : parts)
        for (int e = 0; e < id.Size(); ++e)
            if (id.Size() == 1 && id(e) >= 0 && id(e) < n && sizeOf[bodies.root(id(e))] > 1 &&
                std::ranges::none_of(pairs,
                                     [&](const StiffPair& p) {
                                         return p.second < 0 && p.first == id(e) &&
                                                &parts[p.part].id == &id;
                                     }) &&
                !(std::abs(m(e, e)) < eatenShare * softestOf[bodies.root(id(e))]))
                return false;
    return true;
}

std::vector<int> FullGenEigenSOE::stiffBodies(const std::vector<StiffPair>& pairs) const {
    const int n = A.size();
    JoinedSets joined(n);
    std::vector<bool> held(n, false);
    for (const StiffPair& pair : pairs) {
        if (pair.second < 0)
            continue;
        held[pair.first] = held[pair.second] = true;
        joined.join(pair.first, pair.second);
    }
    std::vector<int> bodyOf(n, -1);
    for (int e = 0; e < n; ++e)
        if (held[e])
            bodyOf[e] = joined.numberOf(e);
    return bodyOf;
}

std::optional<int> FullGenEigenSOE::supportRow(std::size_t p) const {
    const int n = A.size();
    const auto& [m, id] = parts[p];
    const auto inSums = [&](int a) { return id(a) >= 0 && id(a) < n; };
    int at = -1;
    for (int a = 0; a < id.Size(); ++a)
        for (int b = 0; b < id.Size(); ++b) {
            if (!inSums(a) || !inSums(b) || m(a, b) == 0.0)
                continue;
            if (a != b || (at >= 0 && at != a))
                return std::nullopt;
            at = a;
        }
    if (at < 0)
        return std::nullopt;
    return at;
}

std::vector<FullGenEigenSOE::StiffPair>
FullGenEigenSOE::everySupportOn(const std::vector<StiffPair>& pairs) const {
    std::vector<bool> onPair(A.size(), false);
    for (const StiffPair& pair : pairs)
        for (const int e : {pair.first, pair.second})
            if (e >= 0)
                onPair[e] = true;
    std::vector<StiffPair> supports;
    for (std::size_t p = 0; p < parts.size(); ++p)
        if (const std::optional<int> at = supportRow(p)) {
            const auto& [m, id] = parts[p];
            const double k = m(*at, *at);
            if (onPair[id(*at)] && k > 0.0 && std::isfinite(k))
                supports.push_back({id(*at), -1, k, p});
        }
    return supports;
}

std::vector<FullGenEigenSOE::StiffPair>
FullGenEigenSOE::stiffSupports(const std::vector<StiffPair>& pairs) const {
    const int n = A.size();
    std::vector<double> stiffest(n, 0.0);
    for (const StiffPair& pair : pairs)
        for (const int e : {pair.first, pair.second})
            stiffest[e] = std::max(stiffest[e], pair.k);
    std::vector<StiffPair> supports;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const auto& [m, id] = parts[p];
        const std::vector<int> rows = rowsWithEntries(m, id.Size());
        const int at = rows.empty() ? -1 : rows.front();
        const bool single = std::ranges::all_of(rows, [&](int a) { return id(a) == id(at); });
        if (!single || at < 0 || id(at) < 0 || id(at) >= n || stiffest[id(at)] == 0.0)
            continue;
        bool alone = true;
        for (int a = 0; a < id.Size(); ++a)
            for (int b = 0; b < id.Size(); ++b)
                alone = alone && (m(a, b) == 0.0 || (a == at && b == at));
        const double k = m(at, at);
        if (alone && k > 0.0 && std::isfinite(k) && !(k < eatenShare * stiffest[id(at)]))
            supports.push_back({id(at), -1, k, p});
    }
    return supports;
}

bool FullGenEigenSOE::refineRefusedModesAlone() {
    if (ownShifts || !refinedFromBelow)
        return false;
    ownShifts = true;
    return true;
}

int FullGenEigenSOE::setSize(const Graph& graph) {
    A.layOutFull(graph.getNumVertex());
    M.layOutFull(graph.getNumVertex());
    return 0;
}

int FullGenEigenSOE::addA(const Matrix& m, const ID& id, double fact) {
    const int result = add(A, "addA", m, id, fact);
    partAdded = result == 0 && fact != 0.0;
    if (partAdded) {
        Part& part = parts.emplace_back(Part{m, id});
        if (fact != 1.0)
            part.stiffness *= fact;
    }
    return result;
}

void FullGenEigenSOE::addBarAxis(std::span<const long double> column) {
    if (!partAdded || static_cast<int>(column.size()) != parts.back().id.Size())
        return;
    barColumns.resize(parts.size());
    barColumns.back().assign(column.begin(), column.end());
}

int FullGenEigenSOE::addM(const Matrix& m, const ID& id, double fact) {
    return add(M, "addM", m, id, fact);
}

} // namespace velmora
