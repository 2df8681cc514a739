#pragma once

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/graph/JoinedSets.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace velmora {

/// The parts of a model that its elements with stiffness hold together: the equations of an
/// element whose stiffness has an entry that is not 0 are joined, all of them.
class EquationParts {
public:
    void reset(int numEquations);
    int numEquations() const { return static_cast<int>(diagonalSums.size()); }
    void add(const Matrix& stiffness, const ID& id);
    /// The part of each equation, numbered from 0 in the order of their first equations, and
    /// how many there are.
    int number(std::vector<int>& partOf);
    /// Each equation's sum of |K_ii| over the diagonal entries that the elements added into it,
    /// before the assembly summed them with the rest: where a stiff part's entries cancel in the
    /// sum, as those of a bar of 1e8 whose two ends a tie makes one equation, the assembled K
    /// keeps only some ε of this sum of the stiffness beside them. Of an element whose stiffness
    /// is positive semi-definite, no entry of a row exceeds the larger of its two diagonals.
    const std::vector<double>& diagonalShares() const { return diagonalSums; }

private:
    JoinedSets sets{0};
    std::vector<double> diagonalSums;
};

/// The elements' stiffnesses as the assembly for the modes formed them, one after another in the
/// order of the model's elements: the check of the modes takes them where it would form them
/// again, as an element whose equations a rigid floor transforms costs some 2e4 instructions to
/// form, a quarter of the check of the building of 12 such floors.
class FormedStiffnesses {
public:
    /// Forgets those kept, and keeps the next `numElements` where they hold no more than
    /// `numEntries` in all.
    void reset(std::size_t numEntries, std::size_t numElements);
    void add(const Matrix& stiffness);
    /// Each element's, borrowing the entries kept, where all `numElements` were kept since the
    /// last `reset`; none otherwise.
    std::vector<Matrix> matrices(std::size_t numElements);

private:
    std::unique_ptr<double[]> entries;
    std::size_t capacity = 0, used = 0;
    std::vector<std::pair<int, int>> sizes;
    bool keeping = false;
};

} // namespace velmora
