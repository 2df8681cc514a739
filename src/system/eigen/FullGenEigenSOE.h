#pragma once

#include "analysis/equations/EigenSOE.h"
#include "system/ColumnStorage.h"

#include <optional>
#include <span>
#include <vector>

namespace velmora {

/// The generalized problem with both matrices stored in full. M may be singular. Where both are
/// symmetric and M is positive semi-definite, the problem is definite: the DOFs without mass are
/// condensed out and the rest solved through the Cholesky factor of the mass, and the modes asked
/// for are refined by subspace and inverse iteration where the spread of the eigenvalues left them
/// unbalanced beyond round-off. Where A borders a stiffness with the constraints of Lagrange
/// multipliers, the problem over the null space of the constraints is solved so; otherwise
/// LAPACK's QZ algorithm solves it. Each eigenvector is scaled so that its largest entry has
/// magnitude 1. The lowest modes at the round-off of the largest, where K has no factor that keeps
/// digits, are refined in one block from a shift below that round-off, or where the modes so
/// refined were refused, each at a shift of its own.
class FullGenEigenSOE final : public EigenSOE {
public:
    static constexpr int classTag = 4;

    FullGenEigenSOE();

    const char* getClassType() const override { return "FullGenEigenSOE"; }
    bool givesUnitModalMass() const override { return false; }
    bool solvesWholePencil() const override { return true; }

    int setSize(const Graph& graph) override;
    void setMultipliers(const ID& equations) override { multipliers = equations; }
    void zeroA() override {
        A.zero();
        parts.clear();
        barColumns.clear();
        heldDifferences.clear();
        heldStretches.clear();
    }
    void zeroM() override { M.zero(); }
    int addA(const Matrix& m, const ID& id, double fact = 1.0) override;
    int addM(const Matrix& m, const ID& id, double fact = 1.0) override;
    bool takesBarAxes() const override { return true; }
    void addBarAxis(std::span<const long double> column) override;
    bool refineRefusedModesAlone() override;
    bool solveRefusedHighestAnew() override;
    bool keepSolvedHighestAnew() override;
    bool solveRefusedLowestAnew() override;
    bool solveRefusedLowestBesideKeptAnew() override;
    /// Makes the next solution hold each stiff pair apart, graded, those that no other part's
    /// stiffness lies beside among them; false where there is none.
    bool holdStiffPairsApart();
    /// Takes the standard problem, M the identity: its lowest modes with each stiff pair held
    /// apart alone, its highest by every route of the generalized problem's highest: see
    /// `EigenSOE::makeDenseStandardSystem`.
    void takeStandardProblem() { standard = true; }
    bool solvesRoundedGraded() const override { return graded && scaledGraded; }
    bool heldPairsApart() const override { return !heldDifferences.empty(); }
    std::optional<double> heldDifference(int first, int second, int mode) const override;
    bool heldBarsApart() const override { return !heldStretches.empty(); }
    std::optional<double> heldStretch(std::span<const int> equations, int mode,
                                      std::vector<double>& along) const override;
    void restoreShift() override {
        ownShifts = byHeldMotions = graded = givenKept = scaledGraded = apart = apartAlone =
            apartAnyGap = angled = apartBelowRoundOff = alikeApart = comparableBodies =
                balancedByResiduals = everySupport = false;
    }

private:
    friend class FullGenEigenSolver;

    /// A stiffness as an element added it, times its factor.
    struct Part {
        Matrix stiffness;
        ID id;
    };
    /// A part that ties two equations alone, k·[1 -1; -1 1], so stiff that round-off of the
    /// assembled A ate a stiffness beside it; of a support, `second` is -1.
    struct StiffPair {
        int first, second;
        double k;
        std::size_t part; ///< its place in `parts`
    };
    /// A bar across the axes, k·w·wᵀ with w = (n, -n) over the DOFs of its two nodes and n its
    /// unit axis, so stiff that round-off of the assembled A ate a stiffness beside it.
    struct AngledBar {
        std::vector<int> first, second; ///< the equations of its ends, in the order of n
        std::vector<__float128> axis;   ///< n
        double k;
        std::size_t part; ///< its place in `parts`
        bool byMass;      ///< whether its ends' masses differ by direction
    };
    /// Round-off of a part ate the stiffness beside it where that lies below this share of it.
    static constexpr double eatenShare = 1e-8;
    /// The stiff pairs, and where `orAlone` those on whose equations no other part adds a
    /// stiffness too; where `asBodies`, those that share an equation together, with the supports'
    /// penalties on them, where `gradedBodies` holds, or where `comparable` it does so of a body
    /// that joins parts as stiff as one another, else one pair at each equation at most.
    std::vector<StiffPair> stiffPairs(bool orAlone = false, bool asBodies = false,
                                      bool comparable = false) const;
    /// Of each equation, the body that the stiff `pairs` join it into, or -1 where none holds it.
    std::vector<int> stiffBodies(const std::vector<StiffPair>& pairs) const;
    /// Whether the `pairs` held apart as bodies, with the supports' penalties that join them,
    /// leave the sums graded, or where `comparable` graded but for the joins of parts not some
    /// 1e8 times softer than the stiffer ones they join; the supports are added to `pairs`.
    bool gradedBodies(std::vector<StiffPair>& pairs, bool comparable = false) const;
    /// The supports' penalties on the equations of the stiff `pairs` not so soft beside the
    /// stiffest there that their round-off leaves it whole, each as a pair without `second`.
    std::vector<StiffPair> stiffSupports(const std::vector<StiffPair>& pairs) const;
    /// The place in `parts[p]` of the one equation that it adds a stiffness to, as a support does:
    /// a penalty on one DOF, or a bar to a node that the handler fixed, whose other rows go to
    /// no equation; none where it adds to more than that entry.
    std::optional<int> supportRow(std::size_t p) const;
    /// Every support on an equation of the stiff `pairs`, whatever its stiffness, each as a pair
    /// without `second`.
    std::vector<StiffPair> everySupportOn(const std::vector<StiffPair>& pairs) const;
    /// The angled bars that can be held apart in their own axis beside the stiff `pairs`: those
    /// whose ends carry their mass on the diagonal, the same in every direction or above 0 at each
    /// DOF, on no equation of a pair or of another such bar; none beside multipliers.
    std::vector<AngledBar> angledBars(const std::vector<StiffPair>& pairs) const;
    /// The softest stiffness that a part adds to each equation.
    std::vector<double> softestStiffnesses() const;
    /// Whether the parts left in the sums with `pairs` held apart eat no stiffness beside them
    /// that a motion free of the pairs needs: none below `eatenShare` of them, or where
    /// `keptBeside`, none below the round-off of a pivot.
    bool eatsNoneBeside(const std::vector<StiffPair>& pairs) const;
    /// Whether the routes held apart open as `solveRefusedLowestAnew` takes them.
    bool heldApartOpens() const;
    /// Whether round-off of the sums at each equation keeps every part's stiffness there, a
    /// support's or a penalty's too, beyond the share that counts it eaten.
    bool eatsNothing() const;

    ColumnStorage<double> A, M;
    std::vector<Part> parts;
    /// Of each part that is a bar, its column in extended precision as its element forms it, by
    /// the rows of its `id`: see `addBarAxis`; empty otherwise.
    std::vector<std::vector<long double>> barColumns;
    bool partAdded = false; ///< whether the last `addA` kept its stiffness as a part
    /// Of each stiff pair between two equations that the last solution held apart, the difference
    /// of its ends' motion in each mode, as held: of each column of the solution, then of each
    /// mode found, scaled as its shape.
    struct HeldDifference {
        int first, second;
        std::vector<double> ofMode;
    };
    std::vector<HeldDifference> heldDifferences;
    /// Of each bar across the axes held apart in its own axis, n·(u_a - u_b) of each mode.
    struct HeldStretch {
        std::vector<int> first, second; ///< the equations of its ends, in the order of n
        std::vector<double> axis;       ///< n
        std::vector<double> ofMode;
    };
    std::vector<HeldStretch> heldStretches;
    ID multipliers;
    bool refinedFromBelow = false; ///< whether the last solution took the block from below
    bool ownShifts = false;        ///< whether the next refines each mode at a shift of its own
    /// Whether the next solution balances the lowest modes asked for by Newton's correction by
    /// their residuals summed in extended precision, after their refinement, and whether a
    /// solution of this request took that route already, which is taken once.
    bool balancedByResiduals = false, balancingTaken = false;
    /// Whether the routes held apart take a part left in the sums as eating the stiffness beside
    /// it only where it keeps none of its digits, and whether a solution of this request took
    /// them so already, which is done once, last.
    bool keptBeside = false, keptBesideTaken = false;
    /// Whether the routes held apart as bodies fix each body by every support on it, the stiffest
    /// first among its parts, whether or not the sums stay graded so, and whether a solution of
    /// this request took them so already, which is done once, after the others.
    bool everySupport = false, everySupportTaken = false;
    /// Whether a solution of this request took the graded route alone for the lowest modes,
    /// which is done once, last of all.
    bool gradedTaken = false;
    /// Whether the last solution left the DOFs without mass to the general solution, their
    /// stiffness singular to round-off, and whether the next condenses them over the motions that
    /// stiffness holds.
    bool condensedSingular = false;
    bool byHeldMotions = false;
    /// Whether the next solution of the definite problem keeps the digits of the modes far below
    /// the highest, as the highest modes refused are solved again.
    bool graded = false;
    /// Whether the next solution keeps the highest modes as solved where their refinement kept a
    /// value and took another mode's shape.
    bool givenKept = false;
    /// Whether the last graded solution's matrix reached beyond the size that LAPACK solves to the
    /// tolerance of its entries, and whether the next is scaled below it, as a further route.
    bool gradedBeyondScale = false, scaledGraded = false;
    /// Whether the next solution holds each stiff pair apart: its two equations as the motion of
    /// their centre of mass and their difference, the stiffness of every other part summed into
    /// those coordinates from the parts themselves in extended precision.
    bool apart = false;
    /// Whether those pairs include the ones that no other part's stiffness lies beside.
    bool apartAlone = false;
    /// Whether the stiff parts that share an equation are held apart as one body, for the
    /// lowest modes.
    bool asBodies = false;
    /// Whether those bodies join parts as stiff as one another, which only the graded solutions
    /// that take a coordinate apart whatever the gap below it solve.
    bool comparableBodies = false;
    /// Whether the graded solution of the pairs held apart takes each coordinate far above the
    /// rest apart of it whatever the gap below: see `symmetricEigenGraded`.
    bool apartAnyGap = false;
    /// Whether the next solution of the pairs held apart holds the angled bars apart too, each
    /// in its own axis.
    bool angled = false;
    /// Whether it does so, of the lowest modes, where the couplings of such a coordinate shift the
    /// rest below their round-off.
    bool apartBelowRoundOff = false;
    /// Whether the pairs held apart are solved once more, of the lowest modes, each part that no
    /// entry joins to the others on its own, where the parts are alike too.
    bool alikeApart = false;
    /// Whether the system takes the standard problem, M the identity.
    bool standard = false;
};

} // namespace velmora
