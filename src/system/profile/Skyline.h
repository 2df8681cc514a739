#pragma once

#include "system/ColumnStorage.h"
#include "system/Envelope.h"

namespace velmora {

/// Lays the storage out as the upper skyline of a symmetric matrix: each column from its first
/// coupled row down to the diagonal.
template <class Real>
void layOutSkyline(ColumnStorage<Real>& A, const Graph& graph);

/// y = A·x for the symmetric matrix whose upper skyline `A` holds, in double precision.
template <class Real>
void multiplySkyline(const ColumnStorage<Real>& A, const double* x, double* y);

/// The factorisation A = L·D·Lᵀ of a skyline, in place: above the diagonal a factored column holds
/// its row of L, and the reciprocals of the pivots are kept here.
template <class Real>
class SkylineFactors {
public:
    enum class Pivots { AnySignAfterFirst, Positive };

    SkylineFactors(const char* solverName, double minDiagTol)
        : solverName(solverName), minDiagTol(static_cast<Real>(minDiagTol)) {}

    void setSize(ColumnStorage<Real>& storage);

    /// Factors the leading `n` columns; -2, after a message, for a pivot that is refused. A pivot
    /// that keeps only round-off of its diagonal is refused unless `refuseRoundOff` is false.
    /// With `raiseRoundOff`, a pivot of any sign after the first that keeps only round-off of its
    /// diagonal, zero too, is raised to that.
    int factor(int n, Pivots pivots, bool refuseRoundOff = true, bool raiseRoundOff = false);
    /// The column of the pivot that the last factorisation refused, or -1.
    int refusedPivot() const { return refused; }
    /// Whether that pivot was refused for keeping only round-off of its diagonal.
    bool refusedForRoundOff() const { return refusedRoundOff; }
    /// Whether the last factorisation took a pivot that keeps only round-off of its diagonal, as
    /// it is or raised.
    bool tookRoundOffPivot() const { return tookRoundOff; }
    /// Applies L⁻¹ of the leading `n` equations to their rows of a column.
    void reduceColumn(int column, int n);

    /// x = D⁻¹·L⁻¹·x and x = L⁻ᵀ·x, over the leading `n` equations.
    void reduceAndScale(Real* x, int n) const;
    void backSubstitute(Real* x, int n) const;

    Real inversePivot(int i) const { return invD[i]; }
    /// The product of the pivots, held within the range of a double so that its sign survives.
    double determinant() const;

private:
    int topRow(int column) const { return A->run(column).first; }
    Strip<Real> columnAt(int column) const {
        return {topRow(column), A->at(topRow(column), column)};
    }
    auto rowsOfL() const {
        return [this](int i) { return columnAt(i); };
    }
    /// Applies L⁻¹ to the rows above `first` of the columns `first` up to `end`.
    void reducePanel(int first, int end);
    int checkPivot(int i, Real& aii, Pivots pivots);

    const char* solverName;
    Real minDiagTol;
    ColumnStorage<Real>* A = nullptr;
    std::vector<Real> invD;
    int refused = -1;
    bool refusedRoundOff = false;
    bool tookRoundOff = false;
    bool refusingRoundOff = true;
    bool raisingRoundOff = false;
    PanelSubstitution substitutePanel;
};

} // namespace velmora
