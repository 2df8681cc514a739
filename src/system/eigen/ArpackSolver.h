#pragma once

#include "analysis/equations/EigenSOE.h"
#include "core/Vector.h"

#include <vector>

namespace velmora {

class ArpackSOE;

/// Drives ARPACK's symmetric Lanczos iteration for an `ArpackSOE`.
class ArpackSolver final : public EigenSolver {
public:
    explicit ArpackSolver(ArpackSOE* system) : EigenSolver(5), theArpackSOE(system) {}

private:
    struct Lanczos;
    class MasslessStiffness;
    class CondensedPencil;
    class ShiftedBand;

    int findModes(int numModes, bool generalized, bool findSmallest) override;
    void startRequest() override;
    double reportMissingMode(int mode, Query query) const override;

    /// Runs the iteration to its end, or, with `giveUpOnStall`, until it is seen to stall.
    int iterate(Lanczos& lanczos, bool giveUpOnStall);
    int serve(Lanczos& lanczos);
    /// Makes the search space the equations with mass, or all where every one has it.
    void searchAmongMassive();
    /// Seeks the highest modes by the iteration in M⁻¹·K over the DOFs with mass, K condensed to
    /// them; false where it cannot be set up or does not converge.
    bool findHighestOfStiffness(int numModes, int withMass);
    /// Seeks the highest modes by `findHighestOfStiffness` over the equations with mass, and
    /// refines and checks them as `finishModes` does; false, with no word, where any of it fails.
    bool findHighestByProducts(int numModes);
    /// Seeks the highest modes beside Lagrange multipliers among the motions that the constraints
    /// leave, by `findHighestByProducts`; false where that fails, or where the modes of those
    /// motions, `modelModes` where they were formed, are fewer than `numModes`.
    bool findHighestConstrained(int numModes, int& modelModes);
    /// Seeks them where that iteration stalls, about a shift above the largest of its Ritz values,
    /// `estimate`; false where the modes found cannot be shown to be the highest.
    bool findHighestBelowShift(CondensedPencil& condensed, int numModes, int withMass,
                               double estimate);
    /// Takes the modes that the iteration found in the search space to all the equations, purifies
    /// them and checks that they exist.
    int finishModes(bool findSmallest);
    /// Gives each shape what K makes of it at the DOFs without mass; refines the highest modes.
    int purifyModes(bool findSmallest);
    /// Replaces each shape by (A - σ·M)⁻¹·M·φ, M-orthonormal again.
    int applyOperator();
    /// Refines the highest modes by Rayleigh-Ritz over their shapes and the errors that their
    /// residuals show.
    int refineHighestModes();
    /// Seeks, by inverse iteration against the modes found, a mode below the highest of them that
    /// the iteration missed, and takes the lowest modes over the found and the missed.
    int findMissedModes();
    /// The tolerance of the iterations' test of convergence: machine precision, or 0 where the
    /// system iterates to the end.
    double tolerance() const;
    /// Keeps the Ritz pairs of the iteration for the lowest modes beyond those wanted, for that
    /// search to start outside those of them that hold no share of a lower mode.
    void keepRitzPairsBeyond(const Lanczos& lanczos);
    /// Seeks the lowest modes again about a shift below them all where some lie below the shift of
    /// the iteration.
    int findModesBelowShift(int numModes, int withMass);
    /// The eigenvalues below the shift that the linear system's own factors of K - σ·M count, or
    /// -1 where they cannot tell.
    int countBelowShiftByFactors();
    /// The equations to count the modes below a shift by, in the order to factor them: all but
    /// the supports' multipliers and the DOFs they hold, each other multiplier after those its
    /// constraint ties, which are `numMultipliers`.
    std::vector<int> orderAfterTiedEquations(int& numMultipliers);
    /// Takes the highest Rayleigh-Ritz pairs over the first `width` columns of `basis`, whose
    /// products with K and M are `stiffness` and `mass`, as the modes, or the lowest without
    /// `highest`; false, keeping the modes, where the columns span fewer dimensions than modes or
    /// the projected problem fails. All three are overwritten.
    bool ritzPairs(Matrix& basis, Matrix& stiffness, Matrix& mass, int width, bool highest = true);
    /// Makes the shapes M-orthonormal, each against the lower ones.
    int orthonormalizeModes();
    /// Refuses eigenvalues found far beyond the others: as more modes than the model has where
    /// they are, of `modelModes`, or of `countModesOfModel` where that is -1.
    int checkModesExist(int modelModes = -1) const;
    /// The modes that the model has: its equations with mass, and beside Lagrange multipliers the
    /// coordinates with mass of the motions that the constraints leave; -1 where not known.
    int countModesOfModel() const;
    static int coordinatesWithMass(const ArpackSOE& constrained);
    static int refuseMoreModesThan(int numModes, int modelModes);

    ArpackSOE* theArpackSOE;
    /// The equations that the iteration works in, all where empty.
    std::vector<int> searchSpace;
    /// Work space of all the equations for an iteration in some of them.
    Vector whole, wholeProduct;
    /// The operator of an iteration in M⁻¹·K while one runs.
    CondensedPencil* pencil = nullptr;
    /// The factors of K - σ·M, σ below every mode, that the iteration for the lowest modes works
    /// with where it runs about that shift.
    ShiftedBand* belowAll = nullptr;
    /// The equations that those factors leave out, at 0 in its solutions.
    std::vector<bool> heldByMultiplier;
    /// The Lanczos basis, M-orthonormal, of the iteration that gave the lowest modes, the
    /// eigenvectors over it of the Ritz pairs beyond the wanted ones, their values of the operator
    /// and the bounds of their residuals, and its shift. Empty where no such iteration gave them.
    Matrix lanczosBasis, beyondShares;
    std::vector<double> beyondValues, beyondBounds;
    double beyondShift = 0.0;
    /// The highest modes that the iteration in M⁻¹·K gave where it left those far below the
    /// highest to the shifted one, and the shapes of them over the search space; empty otherwise.
    Vector highestOfProducts;
    Matrix highestShapesOfProducts;
    /// Takes into the modes of the shifted iteration for the highest those of `highestOfProducts`
    /// that it missed above its lowest, keeping the highest of them.
    void takeMissedHighest();
};

} // namespace velmora
