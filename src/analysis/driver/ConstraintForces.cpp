#include "analysis/driver/ConstraintForces.h"

#include "analysis/driver/ModeCheck.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/model/FE_Element.h"
#include "core/graph/JoinedSets.h"
#include "core/numeric/ColumnBasis.h"
#include "core/numeric/SideBySide.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <vector>

namespace velmora {

// The multipliers that share no equation apply independent forces, and the basis is that of each
// set that shares them, their singular values judged against the largest of all: the forces of
// 900 ties of a building's twelve floors made a dense basis of 2,772 equations whose
// decomposition took 90 % of eigen.
void ConstraintForces::form(AnalysisModel& model, const ID& multipliers, int numEquations,
                            const std::vector<Matrix>* tangents) {
    parts.clear();
    bases.clear();
    if (multipliers.Size() == 0)
        return;
    const int n = numEquations, m = multipliers.Size();
    std::vector<int> columnOf(n, -1);
    for (int k = 0; k < m; ++k)
        if (multipliers(k) >= 0 && multipliers(k) < n)
            columnOf[multipliers(k)] = k;
    const auto isMultiplier = [&](int equation) {
        return equation >= 0 && equation < n && columnOf[equation] >= 0;
    };
    struct Entry {
        int equation, column;
        double value;
    };
    std::vector<Entry> entries;
    const bool formed =
        tangents && tangents->size() == static_cast<std::size_t>(model.getNumFE_Elements());
    std::size_t index = 0;
    for (FE_Element& element : model.getFEs()) {
        const std::size_t own = index++;
        const ID& id = element.getID();
        if (std::none_of(id.begin(), id.end(), isMultiplier))
            continue;
        const Matrix& tangent = formed ? (*tangents)[own] : stiffnessOf(element);
        for (int k = 0; k < id.Size(); ++k) {
            if (!isMultiplier(id(k)))
                continue;
            for (int i = 0; i < id.Size(); ++i)
                if (id(i) >= 0 && id(i) < n && tangent(i, k) != 0.0)
                    entries.push_back({id(i), columnOf[id(k)], tangent(i, k)});
        }
    }
    // The sets of multipliers that share equations, each by the first of its multipliers.
    JoinedSets sets(m);
    std::vector<int> ownerOf(n, -1);
    for (const Entry& entry : entries) {
        int& owner = ownerOf[entry.equation];
        if (owner < 0)
            owner = entry.column;
        else
            sets.join(entry.column, owner);
    }
    std::vector<int> placeOf(n, -1), columnPlace(m, -1);
    // The sets numbered in the order of the first equations that they hold.
    for (int equation = 0; equation < n; ++equation)
        if (ownerOf[equation] >= 0)
            sets.numberOf(ownerOf[equation]);
    for (const Entry& entry : entries)
        sets.numberOf(entry.column);
    std::vector<std::vector<int>> equations(sets.count()), columns(sets.count());
    for (int equation = 0; equation < n; ++equation)
        if (ownerOf[equation] >= 0) {
            std::vector<int>& own = equations[sets.numberOf(ownerOf[equation])];
            placeOf[equation] = static_cast<int>(own.size());
            own.push_back(equation);
        }
    for (const Entry& entry : entries)
        if (columnPlace[entry.column] < 0) {
            std::vector<int>& own = columns[sets.numberOf(entry.column)];
            columnPlace[entry.column] = static_cast<int>(own.size());
            own.push_back(entry.column);
        }
    std::vector<Matrix> forces;
    forces.reserve(equations.size());
    parts.reserve(equations.size());
    for (std::size_t set = 0; set < equations.size(); ++set)
        forces.emplace_back(static_cast<int>(equations[set].size()),
                            static_cast<int>(columns[set].size()));
    for (const Entry& entry : entries)
        forces[sets.numberOf(entry.column)](placeOf[entry.equation], columnPlace[entry.column]) +=
            entry.value;
    std::vector<Vector> singular(forces.size());
    double largest = 0.0;
    // A set whose forces are those of one before it, bit for bit, as each floor's of a building
    // whose floors repeat, shares that one's basis: the twelve rigid floors of a building, each of
    // 75 ties, took 2.7e7 instructions for twelve decompositions of one matrix, 5 % of eigen 2,
    // and 5.7e5 to copy the basis to the others. The sets are told apart by their size and three
    // entries first.
    std::vector<std::ptrdiff_t> sameAs(forces.size(), -1);
    std::map<std::array<std::uint64_t, 5>, std::vector<std::size_t>> setsOfKey;
    for (std::size_t set = 0; set < forces.size(); ++set) {
        Part& part = parts.emplace_back();
        part.equations = std::move(equations[set]);
        const Matrix& own = forces[set];
        const auto count = static_cast<std::size_t>(own.numEntries());
        const auto bitsAt = [&](std::size_t k) {
            return count > 0 ? std::bit_cast<std::uint64_t>(own.data()[k]) : std::uint64_t{0};
        };
        std::vector<std::size_t>& sameKey = setsOfKey[{
            static_cast<std::uint64_t>(own.noRows()), static_cast<std::uint64_t>(own.noCols()),
            bitsAt(0), bitsAt(count / 2), bitsAt(count > 0 ? count - 1 : 0)}];
        const auto same = std::find_if(sameKey.begin(), sameKey.end(), [&](std::size_t other) {
            const Matrix& before = forces[other];
            return before.noRows() == own.noRows() && before.noCols() == own.noCols() &&
                   std::memcmp(before.data(), own.data(), sizeof(double) * count) == 0;
        });
        if (same != sameKey.end()) {
            sameAs[set] = static_cast<std::ptrdiff_t>(*same);
            part.basis = parts[*same].basis;
            continue;
        }
        part.basis = bases.size();
        if (!leftSingularVectors(own, bases.emplace_back(), singular[set])) {
            parts.clear();
            bases.clear();
            return;
        }
        sameKey.push_back(set);
        if (singular[set].Size() > 0)
            largest = std::max(largest, singular[set](0));
    }
    const double roundOff = std::max(n, m) * std::numeric_limits<double>::epsilon() * largest;
    for (std::size_t set = 0; set < parts.size(); ++set) {
        parts[set].forces = std::move(forces[set]);
        if (sameAs[set] >= 0)
            continue;
        Matrix& basis = bases[parts[set].basis];
        const int rank =
            static_cast<int>(std::count_if(singular[set].begin(), singular[set].end(),
                                           [roundOff](double s) { return s > roundOff; }));
        if (rank == basis.noCols()) // kept whole
            continue;
        Matrix kept(basis.noRows(), rank);
        std::copy_n(basis.data(), kept.numEntries(), kept.data());
        basis = std::move(kept);
    }
    std::erase_if(parts, [this](const Part& part) { return basisOf(part).noCols() == 0; });
}

namespace {

/// Four forces' entries at one equation, a lane each.
using Lanes = double __attribute__((vector_size(32)));

/// Each lane's force along `column` into `along`, its terms summed in the order of the equations.
[[gnu::always_inline]] inline void alongLaid(const double* column, const double* laid, int size,
                                             Lanes& along) {
    along = Lanes{};
#pragma GCC unroll 4
    for (int k = 0; k < size; ++k) {
        Lanes entries;
        std::memcpy(&entries, laid + 4 * static_cast<std::size_t>(k), sizeof entries);
        along += column[k] * entries;
    }
}

/// Of the forces at a part's equations, laid four side by side, the projections taken out one
/// column of the basis after another, each lane's sums as `remove` takes a force's alone: the
/// same to the bit.
[[gnu::always_inline]] inline void removeLaid(const Matrix& basis, double* laid, int size) {
    for (int c = 0; c < basis.noCols(); ++c) {
        const double* column = basis.column(c);
        Lanes along;
        alongLaid(column, laid, size, along);
#pragma GCC unroll 4
        for (int k = 0; k < size; ++k) {
            Lanes entries;
            std::memcpy(&entries, laid + 4 * static_cast<std::size_t>(k), sizeof entries);
            entries -= along * column[k];
            std::memcpy(laid + 4 * static_cast<std::size_t>(k), &entries, sizeof entries);
        }
    }
}

/// Adds the squares of each lane's parts along the columns to `squares`, in the order of
/// `sizeAlong`.
[[gnu::always_inline]] inline void addSquaresAlongLaid(const Matrix& basis, const double* laid,
                                                       int size, double* squares) {
    Lanes sum;
    std::memcpy(&sum, squares, sizeof sum);
    for (int c = 0; c < basis.noCols(); ++c) {
        const double* column = basis.column(c);
        Lanes along;
        alongLaid(column, laid, size, along);
        sum += along * along;
    }
    std::memcpy(squares, &sum, sizeof sum);
}

#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::flatten, gnu::target("avx2")]] void removeLaidWide(const Matrix& basis, double* laid,
                                                          int size) {
    removeLaid(basis, laid, size);
}

[[gnu::flatten, gnu::target("avx2")]] void
addSquaresAlongLaidWide(const Matrix& basis, const double* laid, int size, double* squares) {
    addSquaresAlongLaid(basis, laid, size, squares);
}
#endif

/// Entries `equations` of up to four forces, four to a place, the lanes beyond them 0.
template <class Force>
void lay(std::span<Force const> forces, const std::vector<int>& equations,
         std::vector<double>& laid) {
    laid.assign(4 * equations.size(), 0.0);
    for (std::size_t lane = 0; lane < forces.size(); ++lane)
        for (std::size_t k = 0; k < equations.size(); ++k)
            laid[4 * k + lane] = forces[lane][equations[k]];
}

} // namespace

void ConstraintForces::remove(Vector& force) const {
    remove(force, nullptr);
}

// A lane a force, each summed alone: the twelve rigid floors of a building spent 2.6e6
// instructions taking the ties' forces out of K·φ and M·φ of two modes a force at a time.
void ConstraintForces::removeFromEach(std::span<double* const> forces) const {
    std::vector<double> laid;
    for (std::size_t first = 0; first < forces.size(); first += 4) {
        const auto four = forces.subspan(first, std::min<std::size_t>(4, forces.size() - first));
        for (const Part& part : parts) {
            const int size = static_cast<int>(part.equations.size());
            lay(four, part.equations, laid);
#if defined(__x86_64__) && defined(__GNUC__)
            if (SideBySide::hasWideVectors())
                removeLaidWide(basisOf(part), laid.data(), size);
            else
#endif
                removeLaid(basisOf(part), laid.data(), size);
            for (std::size_t lane = 0; lane < four.size(); ++lane)
                for (int k = 0; k < size; ++k)
                    four[lane][part.equations[k]] = laid[4 * static_cast<std::size_t>(k) + lane];
        }
    }
}

void ConstraintForces::sizesAlong(std::span<const double* const> forces, double* sizes) const {
    std::vector<double> laid;
    for (std::size_t first = 0; first < forces.size(); first += 4) {
        const auto four = forces.subspan(first, std::min<std::size_t>(4, forces.size() - first));
        double squares[4] = {};
        for (const Part& part : parts) {
            const int size = static_cast<int>(part.equations.size());
            lay(four, part.equations, laid);
#if defined(__x86_64__) && defined(__GNUC__)
            if (SideBySide::hasWideVectors())
                addSquaresAlongLaidWide(basisOf(part), laid.data(), size, squares);
            else
#endif
                addSquaresAlongLaid(basisOf(part), laid.data(), size, squares);
        }
        for (std::size_t lane = 0; lane < four.size(); ++lane)
            sizes[first + lane] = std::sqrt(squares[lane]);
    }
}

void ConstraintForces::remove(Vector& first, Vector& second) const {
    remove(first, &second);
}

double ConstraintForces::sizeAlong(const Vector& force) const {
    double squares = 0.0;
    std::vector<double> entries;
    for (const Part& part : parts) {
        const int size = static_cast<int>(part.equations.size());
        entries.resize(size);
        for (int k = 0; k < size; ++k)
            entries[k] = force(part.equations[k]);
        const Matrix& basis = basisOf(part);
        for (int c = 0; c < basis.noCols(); ++c) {
            const double* column = basis.column(c);
            double along = 0.0;
            for (int k = 0; k < size; ++k)
                along += column[k] * entries[k];
            squares += along * along;
        }
    }
    return std::sqrt(squares);
}

double ConstraintForces::sumOver(const Vector& weights) const {
    double sum = 0.0;
    for (const Part& part : parts)
        for (const int equation : part.equations)
            sum += weights(equation);
    return sum;
}

// Each part's entries gathered, so that its columns run over them in place: the building of
// twelve rigid floors spent 6 % of eigen 11 taking the ties' forces out of its modes' residuals,
// each entry reached through the part's equations once a column. The sums are taken in the same
// order, and the forces come out the same.
void ConstraintForces::remove(Vector& force, Vector* other) const {
    std::vector<double> entries, otherEntries;
    for (const Part& part : parts) {
        const int size = static_cast<int>(part.equations.size());
        entries.resize(size);
        for (int k = 0; k < size; ++k)
            entries[k] = force(part.equations[k]);
        if (other) {
            otherEntries.resize(size);
            for (int k = 0; k < size; ++k)
                otherEntries[k] = (*other)(part.equations[k]);
        }
        const Matrix& basis = basisOf(part);
        for (int c = 0; c < basis.noCols(); ++c) {
            const double* column = basis.column(c);
            double along = 0.0, otherAlong = 0.0;
            for (int k = 0; k < size; ++k)
                along += column[k] * entries[k];
            for (int k = 0; k < size; ++k)
                entries[k] -= along * column[k];
            if (!other)
                continue;
            for (int k = 0; k < size; ++k)
                otherAlong += column[k] * otherEntries[k];
            for (int k = 0; k < size; ++k)
                otherEntries[k] -= otherAlong * column[k];
        }
        for (int k = 0; k < size; ++k)
            force(part.equations[k]) = entries[k];
        if (other)
            for (int k = 0; k < size; ++k)
                (*other)(part.equations[k]) = otherEntries[k];
    }
}

// d = W⁻¹·F·(Fᵀ·W⁻¹·F)⁻¹·Fᵀ·x of the multipliers' own columns F, whose entries of equalDOF are
// ±1, W the weights: the orthonormal basis of F rounds its entries, and across two entries of x
// 1e-4 that differ by 2.7e-20 its 1/√2 in double took 1.1e-20 along the tie that is not there.
void ConstraintForces::along(const double* x, int n, std::vector<long double>& part,
                             const Vector* weights) const {
    part.assign(n, 0.0L);
    // The correction of least weighed length, Σ w·d², w of each DOF its stiffness, so that a
    // tie holds a DOF beside a stiff bar by moving its soft partner, as the model would: the
    // shortest correction moved both and put 3e-3 of a bar of 1e30 into an eigenvalue of 333.
    double smallest = 0.0;
    if (weights)
        for (int i = 0; i < weights->Size(); ++i)
            if ((*weights)(i) > 0.0 && (smallest == 0.0 || (*weights)(i) < smallest))
                smallest = (*weights)(i);
    const auto inverseWeight = [&](int equation) -> long double {
        if (!weights || equation >= weights->Size())
            return 1.0L;
        const double w = (*weights)(equation);
        return 1.0L / (w > 0.0 ? w : (smallest > 0.0 ? smallest : 1.0));
    };
    for (const Part& own : parts) {
        const int size = static_cast<int>(own.equations.size());
        const Matrix& F = own.forces;
        const int m = F.noCols();
        std::vector<long double> g(m, 0.0L), G(static_cast<std::size_t>(m) * m, 0.0L);
        for (int c = 0; c < m; ++c) {
            for (int k = 0; k < size; ++k)
                g[c] += static_cast<long double>(F(k, c)) * x[own.equations[k]];
            for (int e = 0; e < m; ++e)
                for (int k = 0; k < size; ++k)
                    G[c * m + e] += static_cast<long double>(F(k, c)) * F(k, e) *
                                    inverseWeight(own.equations[k]);
        }
        // Gaussian elimination with partial pivoting; a set whose columns are dependent takes
        // its orthonormal basis instead.
        bool singular = false;
        long double largest = 0.0L;
        for (int c = 0; c < m; ++c)
            largest = std::max(largest, std::abs(G[c * m + c]));
        for (int c = 0; c < m && !singular; ++c) {
            int pivot = c;
            for (int r = c + 1; r < m; ++r)
                if (std::abs(G[r * m + c]) > std::abs(G[pivot * m + c]))
                    pivot = r;
            if (!(std::abs(G[pivot * m + c]) > 1e-12L * largest)) {
                singular = true;
                break;
            }
            if (pivot != c) {
                for (int e = 0; e < m; ++e)
                    std::swap(G[c * m + e], G[pivot * m + e]);
                std::swap(g[c], g[pivot]);
            }
            for (int r = c + 1; r < m; ++r) {
                const long double f = G[r * m + c] / G[c * m + c];
                for (int e = c; e < m; ++e)
                    G[r * m + e] -= f * G[c * m + e];
                g[r] -= f * g[c];
            }
        }
        if (!singular) {
            for (int c = m - 1; c >= 0; --c) {
                for (int e = c + 1; e < m; ++e)
                    g[c] -= G[c * m + e] * g[e];
                g[c] /= G[c * m + c];
            }
            for (int k = 0; k < size; ++k) {
                long double sum = 0.0L;
                for (int c = 0; c < m; ++c)
                    sum += static_cast<long double>(F(k, c)) * g[c];
                part[own.equations[k]] += sum * inverseWeight(own.equations[k]);
            }
            continue;
        }
        std::vector<long double> entries(size);
        for (int k = 0; k < size; ++k)
            entries[k] = x[own.equations[k]];
        const Matrix& basis = basisOf(own);
        for (int c = 0; c < basis.noCols(); ++c) {
            const double* column = basis.column(c);
            long double along = 0.0L;
            for (int k = 0; k < size; ++k)
                along += column[k] * entries[k];
            for (int k = 0; k < size; ++k) {
                entries[k] -= along * column[k];
                part[own.equations[k]] += along * column[k];
            }
        }
    }
}

// A force taken along the constraints is spread over the equations that they join: where a tie
// holds a DOF to a stiff part, that part carries the force of the DOF as well, with its
// round-off. A beam 1e12 times as stiff as its floor, its ends tied to the floor's other nodes
// by equalDOF, carries the sway of every node, and the node retained without its round-off looked
// held by round-off alone.
void ConstraintForces::carryRoundOff(Vector& roundOff) const {
    for (const Part& part : parts) {
        const int size = static_cast<int>(part.equations.size());
        const Matrix& basis = basisOf(part);
        const int columns = basis.noCols();
        std::vector<int> carrying;
        for (int k = 0; k < size; ++k)
            if (roundOff(part.equations[k]) != 0.0)
                carrying.push_back(k);
        if (carrying.empty())
            continue;
        std::vector<double> spread(size, 0.0);
        for (int j = 0; j < size; ++j)
            for (const int k : carrying) {
                double along = j == k ? 1.0 : 0.0;
                for (int c = 0; c < columns; ++c)
                    along -= basis(j, c) * basis(k, c);
                spread[j] += std::abs(along) * roundOff(part.equations[k]);
            }
        for (int j = 0; j < size; ++j)
            roundOff(part.equations[j]) = spread[j];
    }
}

int ConstraintForces::count() const {
    int columns = 0;
    for (const Part& part : parts)
        columns += basisOf(part).noCols();
    return columns;
}

Matrix ConstraintForces::forces(int numEquations) const {
    return gathered(true, numEquations);
}

Matrix ConstraintForces::columns(int numEquations) const {
    return gathered(false, numEquations);
}

Matrix ConstraintForces::gathered(bool ofBases, int numEquations) const {
    const auto blockOf = [&](const Part& part) -> const Matrix& {
        return ofBases ? basisOf(part) : part.forces;
    };
    int total = 0;
    for (const Part& part : parts)
        total += blockOf(part).noCols();
    Matrix all(numEquations, total);
    int column = 0;
    for (const Part& part : parts) {
        const Matrix& of = blockOf(part);
        for (int c = 0; c < of.noCols(); ++c, ++column)
            for (std::size_t k = 0; k < part.equations.size(); ++k)
                if (part.equations[k] >= 0 && part.equations[k] < numEquations)
                    all(part.equations[k], column) = of(static_cast<int>(k), c);
    }
    return all;
}

} // namespace velmora
