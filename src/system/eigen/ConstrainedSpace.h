#pragma once

#include <span>
#include <vector>

namespace velmora {

/// The motions that the constraints of Lagrange multipliers leave, u = T·q: a multiplier's row of
/// the bordered stiffness is its constraint C·u = 0. The constraints that share DOFs are taken
/// together, and each set is reduced by Gauss-Jordan elimination: each constraint gives one of its
/// DOFs in terms of the set's others, one that few constraints hold where the pivot allows, as the
/// tied node of an equalDOF or the nodes of a rigid floor beside its master node. The DOFs that no
/// constraint holds are their own coordinates; the coordinates follow the equations' order.
class ConstrainedSpace {
public:
    /// A matrix over the equations by rows: row i has the columns and values in
    /// [start[i], start[i + 1]).
    struct Rows {
        const std::vector<int>& start;
        std::span<const int> columns;
        std::span<const double> values;
    };
    struct Entry {
        int row, column;
        double value;
    };

    /// Forms T from the rows of the bordered stiffness `K` at the `multipliers` of `n` equations;
    /// false where a multiplier's row holds another multiplier or none of the DOFs, where the
    /// constraints of a set are dependent, or where a set is too large to reduce at a cost near an
    /// iteration's. Of the DOFs that as few constraints hold, the one of least `mass`, M's
    /// diagonal by equation where it is given, is given by the others.
    bool form(int n, const std::vector<int>& multipliers, const Rows& K,
              std::span<const double> mass = {});
    /// The number of coordinates q.
    int size() const { return numCoordinates; }
    /// The entries of Tᵀ·A·T, each place once, of A over the equations; its entries at the
    /// multipliers are left out.
    std::vector<Entry> project(const Rows& A) const;
    /// u = T·q over all the equations, 0 at the multipliers.
    void expand(const double* q, double* u) const;
    /// Gives each of the `count` columns of `u`, of all the equations, at its multipliers the
    /// forces of the constraints that balance its `residual` K·u - λ·M·u at the DOFs, by least
    /// squares over each set: the columns of `K` at a set's multipliers times them make -residual
    /// there. Both are by columns; false where a solution fails.
    bool balance(const Rows& K, const double* residual, double* u, int count) const;

private:
    int n = 0, numCoordinates = 0;
    std::vector<bool> isMultiplier;
    /// The multipliers and the DOFs of each set of constraints that share DOFs.
    std::vector<std::vector<int>> setMultipliers, setDOFs;
    /// T by rows: equation i has the coordinates and factors in [start[i], start[i + 1]).
    std::vector<int> start, coordinates;
    std::vector<double> factors;
};

} // namespace velmora
