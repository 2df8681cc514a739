#pragma once

#include <span>
#include <vector>

namespace velmora {

/// The sign of a determinant, gathered from the pivots and the permutations of a factorisation.
/// It is all that the path-following schemes ask of it, and it survives the overflow and underflow
/// of a large system's determinant.
class DeterminantSign {
public:
    void pivot(double value) {
        if (value < 0)
            negative = !negative;
    }
    /// LAPACK's row interchanges: row i was swapped with row pivots[i], counted from 1.
    void interchanges(std::span<const int> pivots) {
        for (int i = 0; i < static_cast<int>(pivots.size()); ++i)
            if (pivots[i] != i + 1)
                negative = !negative;
    }
    /// A permutation of the positions 0 to n - 1.
    void permutation(std::span<const int> positions) {
        std::vector<bool> seen(positions.size());
        for (int start = 0; start < static_cast<int>(positions.size()); ++start) {
            if (seen[start])
                continue;
            // A cycle of length k is k - 1 interchanges.
            for (int i = positions[start]; i != start; i = positions[i]) {
                seen[i] = true;
                negative = !negative;
            }
        }
    }
    double value() const { return negative ? -1.0 : 1.0; }

private:
    bool negative = false;
};

} // namespace velmora
