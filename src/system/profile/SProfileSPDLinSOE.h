#pragma once

#include "system/ColumnSOE.h"
#include "system/profile/Skyline.h"

#include <limits>

namespace velmora {

/// The skyline system whose factors are in single precision. The matrix stays in double precision
/// beside them, and each solution is refined against it.
class SProfileSPDLinSOE final : public ColumnSOE<double> {
public:
    static constexpr int classTag = 27;

    explicit SProfileSPDLinSOE(double minDiagTol = 1e-12);

    const char* getClassType() const override { return "SProfileSPDLinSOE"; }
    bool isSymmetric() const override { return true; }
    /// It takes no columns.
    Rows getStoredRows(int /*col*/) const override { return {}; }

private:
    void layOut(const Graph& graph) override { layOutSkyline(A, graph); }
    double* storedColumn(int /*col*/) override { return nullptr; }
};

/// The skyline solver in single precision. It stamps the time at both ends of every solution.
///
/// Each solution is refined: the residual b - A·x in double precision, a correction of x by the
/// factors, and so on while the corrections shrink. Where single precision keeps digits enough of
/// A, that ends at what a factorisation in double precision gives; where it does not, the
/// corrections stop shrinking before x keeps the digits of a float, and the solution is refused,
/// unless the system takes pivots of round-off, whose caller judges its solutions. Where a pivot of
/// round-off was raised, as by a path-following step at a plateau, A is singular but for it, and
/// the solutions of the factors are not refined. Where one was only taken, as by an eigen
/// iteration, it may be round-off of a float alone, beside a stiffness 1e6 times the next, in a
/// matrix that is regular in double precision; no refinement from such factors tells that from a
/// mode at the shift, and A is factored once more in double precision, which solves both. Nothing
/// judges the solutions of an eigen iteration after them, and where one does not refine to the
/// digits of a solution in double precision, A is factored in double precision as well.
class SProfileSPDLinSolver final : public SolverOf<SProfileSPDLinSOE> {
public:
    explicit SProfileSPDLinSolver(double minDiagTol)
        : SolverOf(27), factors("SProfileSPDLinSolver", minDiagTol),
          doubleFactors("SProfileSPDLinSolver", 0.0) {}

    int setSize() override;
    int factor() override;
    int substitute(const Vector& b, Vector& x) override;
    double getDeterminant() const override {
        return inDouble ? doubleFactors.determinant() : factors.determinant();
    }

    /// A refined solution keeps the digits of a double's; a float keeps seven digits, of which a
    /// sound solution may lose all but one.
    double largestGrowth() const override {
        return refining ? LinearSOESolver::largestGrowth()
                        : 0.1 / std::numeric_limits<float>::epsilon();
    }

private:
    /// Factors a copy of A in double precision in place of the factors in single precision.
    int factorInDouble();
    /// x = A⁻¹·b by the factors in single precision, b scaled to its largest entry.
    void solveInSingle(const Vector& b, Vector& x);
    struct Refinement {
        bool settled = false;   ///< x keeps more digits than a float
        bool converged = false; ///< x keeps the digits of a solution in double precision
        double share = 0.0;     ///< the last correction, of x
        int equation = -1;      ///< where that was largest
    };
    /// Whether pivots of round-off are taken as they are, as by an eigen iteration, whose solutions
    /// nothing judges after them.
    bool takesRoundOffUnraised() const { return !refusesRoundOff() && !raisesRoundOffPivots(); }
    /// Refines x as a solution of A·x = b.
    Refinement refine(const Vector& b, Vector& x);
    /// The largest entry of |D|^½·v.
    double scaledSize(const Vector& v, int* where = nullptr) const;

    ColumnStorage<float> single; ///< A rounded, which its factors replace
    SkylineFactors<float> factors;
    std::vector<float> work;
    Vector residual, correction;
    /// A and its factors in double precision, while they serve in place of those in single. The
    /// single-precision factors took the pivots as large enough; these refuse only a zero one.
    ColumnStorage<double> doubleCopy;
    SkylineFactors<double> doubleFactors;
    bool inDouble = false;
    bool refining = false;
    bool timerStarted = false;
};

} // namespace velmora
