#pragma once

#include "analysis/equations/EigenSOE.h"
#include "system/FactorArray.h"
#include "system/eigen/ProcessGroup.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace velmora {

/// The default eigen system: the modes nearest a shift σ, by the implicitly restarted Lanczos
/// method in shift-invert mode. A - σ·M lives in the analysis's own linear system and is factored
/// once; of M only the non-zero entries are kept. Eigenvectors have unit modal mass.
class ArpackSOE final : public EigenSOE {
public:
    static constexpr int classTag = 5;
    /// The most equations that the dense system solves again: two thousand take it 1.5 s.
    static constexpr int largestDenseSize = 2000;

    explicit ArpackSOE(double shift = 0.0);

    const char* getClassType() const override { return "ArpackSOE"; }

    int setLinearSOE(LinearSOE& system) override;
    int setSize(const Graph& graph) override;
    void zeroA() override;
    void zeroM() override;
    void expectStiffnessEntries(std::size_t count) override;
    int addA(const Matrix& m, const ID& id, double fact = 1.0) override;
    int addM(const Matrix& m, const ID& id, double fact = 1.0) override;
    void setMultipliers(const ID& equations) override;
    bool lowerSingularShift() override;
    bool lowerShiftOfRefusedModes() override;
    void restoreShift() override { shift = givenShift; }
    bool iterateToTheEnd() override;
    double getSolvedShift() const override { return assembledShift; }
    const LinearSOE* getLinearSOE() const override { return theSOE; }
    bool holdsFactorsOfStiffness() const override;
    bool solveByStiffness(Vector& x) override;
    bool needsSemiDefiniteMass() const override { return true; }
    bool multiplyByStiffness(const Matrix& x, Matrix& product, Matrix& absolute) override;
    bool multiplyByMass(const Matrix& x, Matrix& product) override;
    bool diagonalOfMass(Vector& diagonal) override;
    bool holdsDiagonalMass() override;
    bool massBesideDiagonal(Vector& beside) override;
    /// The dense system, up to `largestDenseSize` equations in a process of its own, for fewer
    /// modes than equations with mass.
    std::unique_ptr<EigenSOE> makeDenseSystem(int numModes) const override;
    /// A general sparse system factored by UMFPACK, where the linear system is diagonal or met an
    /// entry beyond the range of its factors.
    std::unique_ptr<LinearSOE> makeSystemInDouble() const override;

    int transfer(Transfer& io) override { return processes.transfer(io, getDbTag()); }

private:
    friend class ArpackSolver;

    /// A matrix as the elements and nodes add it, and by rows, each place once, when it is first
    /// multiplied by: row i has the columns and values in [start[i], start[i + 1]).
    struct AddedMatrix {
        /// The entries as added, in runs of one row: a run's are the columns and values in
        /// [first, end) of `addedColumns` and `addedValues`, and a row's, run after run, are in the
        /// order added. The arrays hold `numAdded` entries and room for more.
        struct Run {
            int row, first, end;
            /// Of `makeRows`: the next run of its row, -1 after the last.
            int next;
        };
        std::vector<Run> runs;
        FactorArray<int> addedColumns;
        FactorArray<double> addedValues;
        int numAdded = 0;
        std::vector<int> start;
        /// The rows' places, written before they are read.
        FactorArray<int> columns;
        FactorArray<double> values;
        bool rowsMade = false;
        /// Whether every matrix added is in it.
        bool complete = true;
        /// Whether the rows hold no place but their diagonal, as a lumped mass's.
        bool diagonal = false;
        /// Of such rows, each row's term, 0 where it has none, and a mask a row: every bit set
        /// where the row has its term, none where not.
        std::vector<double> diagonalValues;
        std::vector<std::uint64_t> diagonalKept;
        /// The smallest size of an entry added on the diagonal, infinite where none was.
        double smallestDiagonal = std::numeric_limits<double>::infinity();

        void clear();
        /// Keeps the non-zero entries of fact·m at the equations below `size`, a run for each of
        /// its rows.
        void add(const Matrix& m, const ID& id, double fact, int size);
        /// Keeps one entry, in the last run where that is of its row.
        void add(int row, int column, double value);
        /// f(row, column, value) of each entry as added, run by run.
        template <class F>
        void forEachAdded(F&& f) const {
            for (const Run& run : runs)
                for (int place = run.first; place < run.end; ++place)
                    f(run.row, addedColumns[place], addedValues[place]);
        }
        /// Room for `count` entries added, beyond those kept, uninitialised.
        void makeRoom(std::size_t count) {
            if (numAdded + count > addedColumns.size())
                grow(numAdded + count);
        }
        void makeRows(int size);
        /// y = this·x, of the rows.
        void multiply(const Vector& x, Vector& y) const { multiply(x.data(), y.data()); }
        void multiply(const double* x, double* y) const;
        /// y = this·x and the sums of the sizes of its terms, row by row, of the rows.
        void multiply(const double* x, double* y, double* absolute) const;
        /// The same for every column of x, a few side by side, each value read once for them.
        void multiply(const Matrix& x, Matrix& y, Matrix& absolute) const;
        /// y = this·x for every column of x, a few side by side, as `multiply` of each.
        void multiply(const Matrix& x, Matrix& y) const;
        /// y = this·x and the sums of the sizes of its terms for every column of x, a few side by
        /// side, of the entries as added: a row's runs in the order added, each summed alone.
        void multiplyAsAdded(const Matrix& x, Matrix& y, Matrix& absolute) const;

    private:
        /// Of `add`: the places of the matrix added that are at equations, their rows, equations
        /// and columns' offsets, each one's next of the same equation, and each equation's latest
        /// place, -1 where none.
        std::vector<int> placeRows, placeEquations, nextPlace, latestPlace;
        std::vector<std::size_t> placeOffsets;

        void grow(std::size_t needed);
        bool linkRepeatedPlaces(int numPlaces, std::uint64_t collided, int size);

        /// The products of the columns side by side, with the sizes of their terms or without.
        template <bool withSizes>
        void multiplySideBySide(const Matrix& x, Matrix& y, Matrix& absolute) const;
    };

    bool checkLinked(const char* operation) const;
    /// Whether fact·m is positive semi-definite to the round-off of its largest entry, or ties a
    /// Lagrange multiplier; m is symmetric, and its lower triangle is read.
    bool isSemidefinite(const Matrix& m, const ID& id, double fact);
    /// Adds fact·m to the linear system's A.
    int addToSystem(const Matrix& m, const ID& id, double fact);
    void clearMass();
    /// y = M·x
    int multiplyByMass(const Vector& x, Vector& y);
    /// Keeps M·Φ, the product of M by the shapes Φ, for a product of the same shapes to come,
    /// unless M is lumped.
    void keepMassOf(const Matrix& shapes, const Matrix& product);
    /// y = K·x, of K as the elements added it, without the shift's share of M.
    int multiplyByAddedStiffness(const Vector& x, Vector& y);
    /// y = K·x, of the linear system's A where it keeps one that holds no shift, else as
    /// `multiplyByAddedStiffness`.
    int multiplyByK(const Vector& x, Vector& y);
    /// The diagonal of M.
    Vector massDiagonal();
    /// Whether equation i has mass, one entry an equation.
    std::vector<bool> equationsWithMass() const;
    /// y = (A - σ·M)⁻¹·y
    int solveShifted(Vector& y);
    /// Whether the linear system holds the factors of A, and A is K alone.
    bool factorsAreOfStiffness() const;
    /// An upper bound on the rank of M, and so on the number of modes.
    int numEquationsWithMass() const;
    /// The Lagrange multipliers whose constraints tie DOFs with mass alone: each takes one of
    /// those from the modes that the constraints leave.
    int numConstraintsOfMass();
    /// The largest diagonal stiffness over the smallest diagonal mass that were assembled: the
    /// order of magnitude of the highest mode.
    double highestModeScale() const;
    /// Moves the shift below 0, by `growth`, the largest growth that the solutions keep digits
    /// within.
    bool lowerShift(double growth);

    double givenShift;
    double shift; ///< the one in use
    /// Whether the iteration for the lowest modes goes on until every estimate vanishes, for the
    /// rest of a request whose modes within machine precision were refused.
    bool iteratesToTheEnd = false;
    double assembledShift = 0.0; ///< the one in the linear system's A - σ·M
    /// The one of the last solution, NaN before the first.
    double solvedShift = std::numeric_limits<double>::quiet_NaN();
    int size = 0;
    double largestStiffness = 0.0;
    AddedMatrix M;
    /// Shapes and their M·Φ, which the search for missed modes forms and the check of the modes
    /// forms again; until M changes.
    Matrix keptShapes, keptMass;
    /// Kept for the refinement of the highest modes, which the factors of A - σ·M give with the
    /// round-off of the lowest.
    AddedMatrix K;
    Vector terms; ///< |A|·|x| of a product by the linear system's A
    LinearSOE* theSOE = nullptr;
    bool hasMultipliers = false;
    std::vector<int> multipliers; ///< the equations of the Lagrange multipliers
    /// Whether every matrix added to A since it was zeroed is positive semi-definite.
    bool stiffnessSemidefinite = true;
    std::vector<bool> isMultiplier; ///< one entry an equation
    std::vector<double> work;       ///< of `isSemidefinite`
    ProcessGroup processes;
};

} // namespace velmora
