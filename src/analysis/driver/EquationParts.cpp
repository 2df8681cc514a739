/*
 * Gathers two things while the elements' stiffnesses are assembled: which equations they join,
 * with sums of their diagonal magnitudes, and copies of the matrices themselves. Both take one
 * `add` for each element after a `reset` that sizes them. `number` and `matrices` then read out
 * the results; the copies are all or nothing, as one that does not fit gives up the whole set
 * until the next `reset`.
 */
#include "analysis/driver/EquationParts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

namespace velmora {

void EquationParts::reset(int numEquations) {
    const int n = std::max(numEquations, 0);
    sets = JoinedSets(n);
    diagonalSums.assign(n, 0.0);
}

void EquationParts::add(const Matrix& stiffness, const ID& id) {
    const int n = numEquations();
    const int size = std::min({id.Size(), stiffness.noRows(), stiffness.noCols()});
    const int* equation = id.data();
    const double* entries = stiffness.data();
    // Diagonal entries lie this far apart in the storage: of a 3 by 3 matrix, at 0, 4 and 8.
    const std::size_t step = static_cast<std::size_t>(stiffness.noRows()) + 1;
    double* sums = diagonalSums.data();
    for (int i = 0; i < size; ++i)
        if (equation[i] >= 0 && equation[i] < n)
            sums[equation[i]] += std::abs(entries[i * step]);
    bool stiff = false;
    for (int i = 0; i < stiffness.noRows() && !stiff; ++i)
        for (int j = 0; j < stiffness.noCols() && !stiff; ++j)
            stiff = stiffness(i, j) != 0.0;
    // Joining each valid equation to the first makes them one set: 4, -1, 7, 9 joins 4 with 7 and
    // 4 with 9.
    int first = -1;
    for (int k = 0; stiff && k < id.Size(); ++k) {
        if (id(k) < 0 || id(k) >= n)
            continue;
        if (first < 0)
            first = id(k);
        else
            sets.join(first, id(k));
    }
}

int EquationParts::number(std::vector<int>& partOf) {
    const int n = numEquations();
    partOf.resize(n);
    sets.numberInOrder(partOf.data(), n);
    return sets.count();
}

// Some 8e6 bytes: a copy of what is formed costs a few instructions an entry, and the check keeps
// as many of its own where it forms them.
constexpr std::size_t mostKeptEntries = 1000000;

void FormedStiffnesses::reset(std::size_t numEntries, std::size_t numElements) {
    keeping = numEntries <= mostKeptEntries;
    used = 0;
    sizes.clear();
    if (!keeping)
        return;
    // Left unset: each entry is written before it is read.
    if (capacity < numEntries) {
        entries = std::make_unique_for_overwrite<double[]>(numEntries);
        capacity = numEntries;
    }
    sizes.reserve(numElements);
}

void FormedStiffnesses::add(const Matrix& stiffness) {
    const std::size_t count = stiffness.numEntries();
    // The capacity may stem from a larger earlier `reset`, so this guards the buffer, not the
    // number of entries announced.
    if (!keeping || used + count > capacity) {
        keeping = false;
        return;
    }
    std::copy_n(stiffness.data(), count, entries.get() + used);
    used += count;
    sizes.emplace_back(stiffness.noRows(), stiffness.noCols());
}

// The matrices point into `entries`, which a later `reset` may free and a later `add` overwrite.
std::vector<Matrix> FormedStiffnesses::matrices(std::size_t numElements) {
    std::vector<Matrix> result;
    if (!keeping || sizes.size() != numElements)
        return result;
    result.reserve(numElements);
    std::size_t first = 0;
    for (const auto& [rows, columns] : sizes) {
        // An empty matrix still takes its place, so that each index stays that of its element.
        if (rows > 0 && columns > 0)
            result.emplace_back(entries.get() + first, rows, columns);
        else
            result.emplace_back();
        first += static_cast<std::size_t>(rows) * columns;
    }
    return result;
}

} // namespace velmora
