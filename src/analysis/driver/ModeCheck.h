#pragma once

#include "analysis/driver/ConstraintForces.h"
#include "analysis/driver/EquationParts.h"
#include "analysis/driver/MasslessRows.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/numeric/DoubleWord.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace velmora {

class AnalysisModel;
class EigenSOE;
class FE_Element;
class Graph;
struct GivenStretch;

/// The element's stiffness, or its mass, formed alone in its tangent.
const Matrix& stiffnessOf(FE_Element& element);
const Matrix& massOf(FE_Element& element);
/// Whether the `count` by `count` tangent of an element is a bar's, of one stiffness along one
/// line, k·v·vᵀ to `barUnits` units of ε of its largest diagonal: it strains its nodes' motions
/// along the bar alone.
bool isBar(const Matrix& tangent, int count, double barUnits = 1e3);
/// The pivot of a bar's tangent whose axis is inclined to the DOFs of `id` among the first `n`
/// equations, its largest diagonal entry, or -1 for any other tangent.
int inclinedBarPivot(const Matrix& tangent, const ID& id, int n);

/// The entries of an element that fall on equations of the system, and those equations: found
/// once for all the columns that it multiplies.
struct ElementEquations {
    std::vector<int> local, equation;

    void of(const ID& id, int size, int n) {
        local.clear();
        equation.clear();
        for (int k = 0; k < size; ++k)
            if (id(k) >= 0 && id(k) < n) {
                local.push_back(k);
                equation.push_back(id(k));
            }
    }
};

/// The entries other than 0 of the elements' masses and the DOF groups', each with the equations
/// of its row and its column, in the order in which a loop over each matrix's columns, and over
/// the rows of each, takes them, one matrix after another.
struct MassEntries {
    std::vector<int> rows, columns;
    std::vector<double> values;
    int numEquations = 0;  ///< of the system whose equations they fall on
    bool diagonal = false; ///< whether each is on the diagonal, and alone in its row
    /// Of each entry, a bound on the round-off that forming it and summing it into M carry.
    std::vector<double> roundOff;
    /// Whether a DOF group gave some of them as Tᵀ·M·T of its node's mass.
    bool transformed = false;
};

/// Of each row of a factor within the profile of its rows, the columns of L's entries other than
/// 0, in order, and those entries negated, which the sums add the products of: `start[i]` to
/// `start[i + 1]` those of row i.
template <class Scalar>
struct EntriesOtherThanZero {
    std::vector<int> columns;
    std::vector<Scalar> negated;
    std::vector<std::size_t> start{0};
};

/// Checks the modes that an eigen system found against the model's own K and M, whatever solved
/// them: each pair's residual ‖K·φ - λ·M·φ‖ against ‖K·φ‖, beside the round-off that evaluating
/// K·φ carries, ε·‖|K|·|φ|‖, or what a backward-stable solution of K leaves, some ε·‖K‖·‖φ‖
/// where a part of the model is far stiffer than the modes, and the shapes' M-orthogonality among
/// themselves. The DOFs without
/// mass are held by the rows of K·φ: a mode is balanced there too. Beside Lagrange multipliers a
/// shape is judged without its multipliers, and its residual and M·φ without the constraints'
/// forces. K and M are the system's where
/// it keeps them after the solution, and formed again from the elements and nodes otherwise. For
/// the standard problem M is the identity.
///
/// Shapes that are not M-orthogonal, as those of one eigenvalue that the QZ algorithm gives, are
/// made so by Gram-Schmidt in ascending order, and judged again. Where a residual is beyond the
/// round-off of K·φ, or a solution some ε·‖K‖ off may have moved an eigenvalue in the digits
/// given, the eigenvalues are those of the shapes' Rayleigh quotients first, and a mode whose
/// residual in extended precision, weighed by K⁻¹ of the elements factored in quadruple
/// precision, leaves its quotient further than those digits from every eigenvalue is refused,
/// once inverse iteration with that factor has not brought it within them.
class ModeCheck {
public:
    /// `lowest` where the modes are the lowest of the model, not the highest.
    ModeCheck(AnalysisModel& model, EigenSOE& system, bool generalized, bool lowest)
        : theModel(model), theSystem(system), generalized(generalized), lowest(lowest) {}

    /// Takes the `numModes` modes of the system and judges them; false, after a message that
    /// begins with `caller` and names the mode, where one is not a mode of the model.
    bool check(int numModes, const char* caller);
    /// The parts that the elements' stiffnesses, as they were assembled for the modes, hold
    /// together, in place of forming those stiffnesses again; they outlive the check.
    void takeParts(EquationParts& assembled) { assembledParts = &assembled; }
    /// The equation of a DOF without mass where the assembly's round-off ate an element's share
    /// of the diagonal, or -1.
    void takeEatenWithoutMass(int equation) { eatenWithoutMassAt = equation; }
    /// The elements' stiffnesses as they were assembled for the modes, in place of forming them
    /// again; they outlive the check.
    void takeStiffnesses(FormedStiffnesses& formed) { formedStiffnesses = &formed; }
    /// The equations of the Lagrange multipliers, as the model's set-up numbered them, in place of
    /// seeking them among its DOF groups; they outlive the check.
    void takeMultipliers(const ID& equations) { knownMultipliers = &equations; }
    /// Judges every mode by the K of the elements in extended precision and the bound of its
    /// residual that their factor in quadruple precision gives, refining each first, for a system
    /// whose assembled K lost a stiffness to round-off that the modes move: a mode that the
    /// factor cannot bound, or bounds beyond the digits given, is refused. With `unshiftedOnly`,
    /// a mode is bounded only by the factor of K itself: beside a stiffness some 1e28 times the
    /// soft ones, σ·M of K - σ·M outweighs their pivots, which pass for rigid-body motions.
    void judgeByElements(bool unshiftedOnly = false) {
        byElements = true;
        byUnshiftedFactor = unshiftedOnly;
    }
    /// Under `judgeByElements`, leaves the lowest shapes as found where they stand far below the
    /// next but are not held apart from the motions that strain nothing, in place of separating
    /// them: the Ritz pairs beside those motions may keep fewer digits than the solver gave.
    void keepShapesStanding() { keepStanding = true; }
    /// Whether the last `check` met such shapes, and separated them unless `keepShapesStanding`.
    bool metShapesStanding() const { return separatedStanding; }
    /// Judges the highest modes, where no factor of K of the elements keeps its digits, by the
    /// factor of K - σ·M with the bars far stiffer than the elements at their ends held apart of
    /// the sums, each bordering them by a row of its own; where `farBelow`, at the shifted
    /// factor's σ alone; where `unstiffenedAfter`, with each equation without mass that only held
    /// rows stiffen placed after them whether or not the equations in their order formed one.
    void holdStiffBarsApartInFactor(bool farBelow = false, bool unstiffenedAfter = false) {
        barsApartInFactor = true;
        barsApartFarBelow = farBelow;
        barsApartUnstiffenedAfter = unstiffenedAfter;
    }
    /// Refines the lowest modes with each spring whose difference the solution held apart
    /// working by that difference, where it balances the rows it changes.
    void refineByHeldDifferences() { byHeldDifferences = true; }
    /// The highest `numModes` modes of the tied model, the sets that the multipliers' ties join
    /// merged, the held ones left out and each set without mass that a stiff bar holds to one with
    /// mass merged into it, solved dense, each shape lifted back to the model's equations and the
    /// multipliers' forces recovered from its residual; false where that model is not formed so.
    bool tiedModelModes(int numModes, Vector& values, Matrix& lifted);
    /// The highest `numModes` modes, where no route's modes passed, of the values that the routes
    /// solved (`solved`, each only a candidate): proven by the count of K - σ·M of the elements
    /// with the stiff bars held apart just below and above each, which finds each alone there,
    /// none between them and none above; each shape by inverse iteration with that factor, and
    /// of each bar held apart its stretch as solved (`stretches`). Beside no multipliers only;
    /// false where any count or factor fails, or two values are not told apart.
    /// `within` takes each value's proven distance to its eigenvalue.
    bool countedHighestModes(int numModes, std::vector<double> solved, Vector& values,
                             Matrix& found, std::vector<GivenStretch>& stretches,
                             std::vector<double>& within);
    /// The highest `numModes` eigenvalues where the counts of K - σ·M of the elements with the
    /// stiff bars held apart place them, σ bisected on a logarithmic scale to some 1e-10 of
    /// each: only candidates for `countedHighestModes`, which proves them. Beside no multipliers
    /// only; none where the counts do not form, or beyond a model of a few hundred equations.
    std::vector<double> highestPlacedByCounts(int numModes);
    /// Whether the last check found no factor of K of the elements that kept its digits, or, of
    /// the lowest modes, only one whose σ·M outweighs the soft DOFs.
    bool factorLostBesideStiffBars() const { return factorLost; }
    /// Whether the modes were bounded by the factor with the stiff bars held apart.
    bool factorHeldApart() const { return factorOfK && factorOfK->bordered; }
    /// Whether that factor forms, as `holdStiffBarsApartInFactor` takes it.
    bool factorBesideStiffBarsForms() { return !factorBesideStiffBars().empty(); }
    /// The eigenvalues below `shift` of K (and M) of the elements with each bar far stiffer than
    /// the shift's scale held apart of the sums, each bar's row after the last equation that it
    /// couples or, where that does not form, after the first, each pivot outweighing the
    /// round-off carried to it from the pivots before as well as its own, within the constraints
    /// of the Lagrange multipliers; none where one does not, or no bar is.
    std::optional<int> countBelowBesideStiffBarsWeighed(double shift);
    /// The lowest `numModes` modes of a model whose K is positive semi-definite, every element's
    /// stiffness but the multipliers' being so to within its own round-off, and whose motions
    /// that strain no element are as many or more: those motions, M-orthonormal, of their Rayleigh
    /// quotients, 0 to round-off. No solution is needed, nor trusted: beside bars of 1e300 the
    /// assembled K has lost the soft ones, and every solver's lowest mode mixed the rigid-body
    /// motion with them. False where the model is not such.
    bool takeRigidBodyModes(int numModes);
    /// The lowest `numModes` modes of such a model whose motions that strain no element are
    /// fewer: those motions, and beside them the Ritz pairs of the system's shapes M-orthogonal
    /// to them, of K·φ in extended precision, where each of those leaves a residual within the
    /// digits given and the counts of K - σ·M of the elements prove that no eigenvalue lies
    /// beside them. False otherwise, and beside Lagrange multipliers. Where `joined`, the stiff
    /// parts joined at a DOF that form a tree are balanced as one as well.
    bool takeModesBesideRigidMotions(int numModes, bool joined = false);
    /// Scales each shape to a modal mass of 1, as those of a system that gives them so.
    void scaleToUnitModalMass();
    /// The shapes, one column a mode, as refined.
    const Matrix& getShapes() const { return shapes; }
    /// The eigenvalues, as refined.
    const Vector& getEigenvalues() const { return eigenvalues; }
    /// Whether `check` passed mode `j` (0-based) as 0 only as its bound cannot tell it from 0,
    /// the refinement having moved it from the solver's eigenvalue.
    bool boundAsZeroAt(int j) const;
    /// Where `check` refused the modes for missing some below the highest found, how many, and
    /// how many eigenvalues lie below the shift `getMissedBelow` that it counted them at; 0
    /// otherwise.
    int getNumMissed() const { return numMissed; }
    /// Where `check` refused the highest modes as missing some above the lowest found, how many
    /// the count missed there; 0 otherwise.
    int getNumMissedAbove() const { return numMissedAbove; }
    int getNumBelow() const { return numBelow; }
    /// Whether the count of `getNumBelow` was made below a strained mode that the stiff part's
    /// round-off leaves below its zero level, where a wider solution proves its lowest modes only
    /// by as many found below that shift as were counted.
    bool countedBelowZeroLevel() const { return missedBelowZeroLevel; }
    double getMissedBelow() const { return missedBelow; }
    /// Where `check` refused the lowest modes as short of the digits given, and more of them had
    /// passed as 0 than the motions that strain nothing, how many the count below the highest of
    /// the modes as found missed; 0 otherwise.
    int getMissedAsFound() const { return missedAsFound; }
    /// Whether `check` passed the lowest modes where round-off of the assembled K beside a stiff
    /// part could move a mode below the highest found and no count below it could be made.
    bool passedUncounted() const { return uncounted; }
    /// Of the lowest modes passed uncounted, whether the count with the stiff bars held apart of
    /// the sums finds more eigenvalues well below the highest than were found there, with the
    /// refusal.
    bool reportMissedBesideStiffBars(const char* caller);
    /// Whether `check` bounded a highest mode by a gap below it that no count proved.
    bool passedGapUnproven() const { return belowHighest && !belowHighest->proven; }
    /// Whether `check` took the gap above the highest of the lowest modes as 0, as no count
    /// proved one.
    bool gapAboveUnproven() const { return unprovenGapAbove; }
    /// Where `check` passed a mode as 0 only within the digits of a mode told apart from 0 above
    /// it, and not as a motion that strains nothing, the lowest such mode's eigenvalue; else 0.
    double zeroOnlyBelow() const { return zeroBelowApart; }
    /// Whether every mass that the elements and nodes add lies on the diagonal of M.
    bool massIsDiagonal();
    /// A pivot of a set of DOFs that M's entries couple, eaten by the round-off of the terms
    /// summed into it, where the masses that the DOF groups and elements give each DOF of the set
    /// alone keep the model's M definite there: the equation, its own mass and its terms' sizes.
    struct EatenPivot {
        int equation = -1;
        double ownMass = 0.0, sizeOfTerms = 0.0;
    };
    /// Whether M, where its entries couple DOFs, is definite over them beyond round-off; where
    /// not, `eaten`, if given, holds a pivot that round-off ate where the model's M is definite,
    /// if there is one.
    bool massIsDefiniteWhereCoupled(std::optional<EatenPivot>* eaten = nullptr);
    /// Where M couples DOFs and the round-off of the terms summed into it can move a mode's
    /// eigenvalue beyond the digits given, refuses the modes after a message that begins with
    /// `caller` and names the node and DOF whose mass round-off has eaten; false otherwise.
    bool reportMassEaten(const char* caller);
    /// Whether `shape`, of the system's equations, is a rigid-body motion of the model's parts
    /// that strains no element, penalties and multipliers' elements among them, but for
    /// round-off of its modal mass. For a check of its own, that has judged no modes: the shape
    /// becomes its only one.
    bool isRigidMotion(const Vector& shape);
    /// What of the modal mass of `shape` lies beyond the rigid-body motions of the model's parts,
    /// against all of it; 1 where there are none. As `isRigidMotion`, for a check of its own.
    double shareBeyondRigidMotions(const Vector& shape);

private:
    /// Of a mode's shape: its length ‖φ‖, its modal mass φᵀ·M·φ, and where `rowsWeighed`, the
    /// rows' |K|·1 weighed by φ².
    struct ModeSize {
        double length = 0.0;
        double modalMass = 0.0;
        double weighedRows = 0.0;
        bool rowsWeighed = false;
        /// |φ|ᵀ·|M|·|φ|, where M is transformed by a group and else 0.
        double massTerms = 0.0;
    };
    /// Whether a mode lies within what a backward-stable solution leaves of 0 by the rows of |K|
    /// that its shape moves.
    bool weighedAsZero(int mode) const;
    /// K·φ, |K|·|φ| and the row sums of |K|, then M·φ unless `withMass` is false.
    void formProducts(bool withMass = true);
    /// M·x, by the system where it holds M, else element by element and DOF group by group.
    void multiplyByMass(const Matrix& x, Matrix& product);
    /// Whether a DOF group gives the equations a node's mass through a T that does more than
    /// select DOFs.
    bool holdsTransformedMass();
    /// Whether the round-off of M's terms, bounded by its diagonal, may reach the digits given of
    /// some mode's modal mass.
    bool massTermsMayReach();
    /// Visits the mass of each element, then of each DOF group, with its equations; with
    /// `withMass`, only those of the elements that have a mass.
    void forEachMass(bool withMass, const std::function<void(const Matrix&, const ID&)>& visit);
    /// The entries of the masses, gathered once for the products that the system does not form.
    const MassEntries& massEntries();
    /// The first mode whose eigenvalue is infinite but whose shape moves mass, or -1.
    int infiniteModeWithMass();
    /// Whether the shapes are M-orthogonal, and of unit modal mass where the system gives that;
    /// where not, the first two modes that are not, and how far, as a share of their modal masses.
    /// A unit modal mass within the round-off of M's terms, |φ|ᵀ·|M|·|φ|, is 1.
    bool areOrthonormal(int& first, int& second, double& skew);
    /// |φ|ᵀ·|M|·|φ| of mode j, of M's terms as the elements and nodes gave them; 0 where the
    /// system is not of K and M or the terms are not at hand.
    double massEnergyOf(int j);
    void orthonormalize();
    /// The first mode whose residual is beyond round-off, or -1; its residual in `share`, and in
    /// `equation` where it is judged in a part of the model, the equation where it is largest
    /// (-1 otherwise). With `strict`, beyond the round-off of K·φ alone, else beyond what a
    /// backward-stable solution of K leaves as well. Each part the elements hold together is
    /// judged on its own too, against its own K. Not strict, of K and M, λ·M·φ carries the
    /// round-off of M's terms as well.
    int unbalancedMode(double& share, int& equation, bool strict);
    /// ‖|M|·|φ|‖ of mode j, of M's terms as the elements and nodes gave them; 0 where the system
    /// is not of K and M or the terms are not at hand.
    double massMagnitudeOf(int j);
    /// |M|·|φ| of mode j, of M's terms as the elements and nodes gave them; empty where the
    /// system is not of K and M or the terms are not at hand.
    std::vector<double> massMagnitudesOf(int j);
    /// Gives 0 to each mode whose shape strains no element and whose eigenvalue is round-off of
    /// 0, those first where they were not. `sizes`, where given, are those of the shapes as they
    /// stand.
    void zeroRigidMotions(const std::vector<ModeSize>* sizes);
    /// The magnitude of the lowest finite eigenvalue that is not a zero mode.
    double lowestNonZeroMode() const;
    /// Whether a solution of K some ε·‖K‖ off may have moved the eigenvalue of `mode` in the
    /// digits given.
    bool mayHaveLostDigits(int mode) const;
    bool mayHaveLostDigits(int mode, const ModeSize& size) const;
    bool mayHaveLostDigits(const std::vector<ModeSize>& sizes) const;
    /// Of the highest modes, whether each one far below the highest found has a residual that,
    /// weighed by the mass of each DOF or its stiffness where it has none, bounds its eigenvalue to
    /// fewer than the digits given.
    std::vector<bool> unsettledHighestModes();
    /// Beside multipliers, of the highest modes as the solver gave them, whether one far below the
    /// highest found is unsettled, as `unsettledHighestModes` judges a refined one.
    bool unsettledFarBelowHighest();
    /// Of mode j, its residual K·φ - λ·M·φ of the elements' K in the norm of M⁻¹ over its length
    /// in M, a DOF without mass weighed by its own stiffness.
    long double residualByMass(int j, const Vector& massDiagonal) const;
    /// Gives each mode the Rayleigh quotient of its shape, of K·φ in extended precision, kept in
    /// `exactProducts` with the diagonal of K: each element's K·φ is of its stiffness formed again
    /// from its geometry where it can, as a beam's, and of its tangent otherwise. `onlyDoubtful`,
    /// only the modes whose digits a solution some ε·‖K‖ off may have moved, the others' K·φ that
    /// of the assembled K.
    void refineEigenvalues(bool onlyDoubtful = false);
    /// Whether mode `j`'s quotient `held` with its ties held exactly agrees with its refined
    /// `quotient`, `holding` the energy over its modal mass that holding the break may cost; in
    /// `asZero`, whether it agrees only as a mode of 0 would.
    bool heldAgrees(int j, double quotient, double held, double holding, bool& asZero);
    /// The first mode whose digits a solution some ε·‖K‖ off may have moved and whose residual of
    /// K·φ in extended precision leaves its Rayleigh quotient further from every eigenvalue of the
    /// model than the digits given, or -1; how far in `bound`, its residual in `share`, and the
    /// equation where the residual weighs most in `equation`. Of the modes that it passes by
    /// their bound, the largest of it over what the digits given allow in `closestShare`; in
    /// `withinDigits`, whether every mode that it refuses lies within 1e-6 of itself of an
    /// eigenvalue, refused only for the rounding of the digits given.
    int uncertainMode(double& bound, double& share, int& equation);
    /// `uncertainMode` by the factor that `positiveFactor` holds as it goes.
    int judgeUncertainty(double& bound, double& share, int& equation);
    /// Whether every mode of `doubtfulModes` lies within the digits given of an eigenvalue, and its
    /// shape of its eigenvector, by its residual in the norm of M⁻¹ alone, M diagonal and every
    /// DOF with mass; the largest of a bound over what the digits allow in `closestShare`.
    bool boundedByMass(const std::vector<bool>& doubtfulModes);
    /// As `boundedByMass`, each row's residual of a highest mode taken from `rowBounds` where
    /// given, as `residualBoundsOfElements` forms them.
    /// As `boundedByMass` beside multipliers that each tie two DOFs equal or hold one: the
    /// residual taken in the tied model, each set of tied DOFs one and a held one left out.
    bool boundedWhereTied(const std::vector<bool>& doubtfulModes);
    struct BorderedFactor;
    /// Beside multipliers that each tie two DOFs equal or hold one, the tied model's sets: of
    /// each equation its set, -1 for a multiplier's or a held one, and of each set its mass and
    /// its first DOF. None where a constraint is of another kind or a mass is not finite.
    struct TiedSets {
        std::vector<bool> isMultiplier;
        std::vector<int> setOf;
        std::vector<double> weights;
        std::vector<int> firstOf;
    };
    std::optional<TiedSets> tiedSets(const Vector& massDiagonal);
    /// Visits each element's tangent over the tied model's equations that `setAt` gives its DOFs,
    /// those that add nothing there left out; `joinsSet` where one joins two DOFs of one set.
    void forEachTiedElement(const std::function<int(int)>& setAt, bool& joinsSet,
                            const std::function<void(const ID&, const Matrix&, int)>& visit);
    /// `boundedWhereTied` with rows merged as `mergedLimit` lets them.
    bool boundedInTiedModel(const std::vector<bool>& doubtfulModes);
    /// Whether `bounded` holds with rows without mass merged across stiff bars beside a wider
    /// share of other stiffness than at first: see its definition.
    bool mergedMoreWidely(const std::function<bool()>& bounded);
    /// Beside multipliers that each tie two DOFs equal or hold one, the eigenvalues of K and M
    /// of the elements below `shift` counted in the tied model, each set of tied DOFs one and a
    /// held one left out, a bar whose two ends are of one set adding nothing; none where an
    /// element joins a set otherwise, M is not diagonal, the model is too large to count densely
    /// or a pivot loses its digits. With `kept`, its factor there, each pivot keeping
    /// `pivotShare` of the terms that form it and outweighing the round-off carried to it, and
    /// `place` each equation's set.
    std::optional<int> tiedCountBelow(double shift, BorderedFactor* kept = nullptr,
                                      double pivotShare = 0.0);
    /// Of a highest mode bounded with its rows without mass condensed: its residual there
    /// weighed, its modal mass, its mass-weighed residual on the rows with mass, the distance
    /// allowed it, the limit of its turn and its eigenvalue.
    struct CondensedMode {
        long double weighed;
        double modalMass;
        long double massWeighed;
        double allowed, turnLimit, value;
        /// The mode itself where an eigenvalue not found may lie below it, as `countedGapBelow`
        /// takes it; -1 otherwise.
        int unfoundBelow = -1;
    };
    /// Whether each of `condensed`, its residual's rows without mass the `rows` of `residuals`
    /// from its place times `rows`, lies within what `largestCondensedShift` allows it beside the
    /// others, K_zz holding the floor that their shares need; the largest share of its allowed
    /// distance in `closest`.
    bool condensedWithin(std::vector<CondensedMode>& condensed,
                         const std::vector<long double>& residuals, std::size_t rows,
                         const MasslessRows& massless, const MasslessRows::EachStiffness& forEach,
                         double& closest);
    bool boundedByMass(const std::vector<bool>& doubtfulModes,
                       const std::vector<long double>* rowBounds);
    /// `boundedByMass` of the highest modes, the residual of `doubtfulModes` of each element's K·φ
    /// formed again, and the round-off of forming each row of it that of the elements there: some
    /// ε of its own forces of one whose product rounds only its rigidity, some ε of |K|·|φ| of
    /// any other. False where no element's product is of one rigidity.
    bool boundedByOwnForming(const std::vector<bool>& doubtfulModes);
    /// Of the highest modes of `modes`, bounds of each row's |K·φ - λ·M·φ| of the elements'
    /// tangents, one column of n a mode, of the model merged `partly` or not; empty where they
    /// are not finite.
    std::vector<long double> residualBoundsOfElements(const std::vector<bool>& modes, bool partly);
    /// Of the highest modes, where each row without mass that a stiff bar holds to a row with
    /// mass goes in the merged model; empty where none. Where `partly`, the rows without mass
    /// that do not merge are left as they are, the merge kept in `mergedRows`. See its definition.
    std::vector<int> mergedAcrossStiffBars(const Vector& massDiagonal, bool partly);
    /// As `mergedAcrossStiffBars` over rows of `weights` whose elements `forEach` gives, the shape
    /// of row and mode by `shapeAt`; where `partly`, the rows that do not merge left as they are.
    /// The bound of the eigenvalues' share of their shift in `share`.
    std::vector<int> mergedAcrossStiffBars(std::span<const double> weights,
                                           const MasslessRows::EachStiffness& forEach,
                                           const std::function<double(int, int)>& shapeAt,
                                           bool partly, double& share) const;
    /// Of the lowest modes refined by the elements' K·φ, without multipliers or ties held: whether
    /// every mode whose digits a solution some ε·‖K‖ off may have moved has a residual of that
    /// K·φ that leaves it within the digits given, its shape within those of its eigenvector, by
    /// the solution's own backward error and by its residual weighed by each DOF's mass, and
    /// where a DOF has none by what condensing those DOFs moves it by, apart from the other modes
    /// found. Where `assembled`, of the solver's eigenvalues and the assembled K·φ in double
    /// precision, each entry of the residual widened by the round-off that forming it may leave,
    /// and the distance of the quotient from the eigenvalue counted.
    bool settledByResidual(bool assembled = false, const std::vector<ModeSize>* sizes = nullptr);
    /// Of the residual's rows without mass, those whose `massDiagonal` is not above 0, a bound of
    /// r_zᵀ·K_zz⁻¹·r_z by the factor of K that the system holds; none where it holds none.
    std::optional<double> shiftByHeldFactor(std::span<const long double> residual,
                                            const Vector& massDiagonal);
    /// Where the lowest modes were asked for and one is at the round-off of 0: the modes are the
    /// lowest of the zero modes, the motions that strain no element, and of the Ritz pairs of the
    /// shapes M-orthogonal to them; false where the shapes are left as they were.
    /// `modeSizes` are those of the shapes as they stand.
    bool separateZeroModes(const std::vector<ModeSize>& modeSizes);
    /// `check` once, the zero modes separated as `roundOffStill` asks.
    bool checkOnce(int numModes, const char* caller);
    /// See `metShapesStanding` and `keepShapesStanding`.
    bool separatedStanding = false, keepStanding = false;
    /// Whether `separateZeroModes` met motions that the search's round-off alone moves somewhere,
    /// and whether it takes them with those bodies held still: that round-off is no motion of the
    /// model, but a penalty or a stiff bar there gives it a stiffness that no zero mode has. See
    /// `check`.
    bool roundOffMoved = false, roundOffStill = false;
    /// The rigid-body motions of the parts of the model that strain no element to within its own
    /// round-off, a column each, or none; `motionsSought` where they were sought, as they are up
    /// to a number of parts. Sought once.
    const Matrix& unstrainedMotions();
    /// The search of `unstrainedMotions`, with the nodes that a constraint ties apart where
    /// `tiesApart`; `tied` where that could find other bodies. `joinedBodies` holds the body of
    /// each equation of the search with the ties joined; with them apart, where each is the same,
    /// the search would find as many motions as that one, and gives none. With `nodesApart`,
    /// each node of a part of no more than 100 equations of nodes is a body that no element
    /// joins; where no part is so small, the search gives none.
    Matrix searchUnstrainedMotions(bool tiesApart, bool& tied, std::vector<int>& joinedBodies,
                                   bool nodesApart = false);
    /// Whether no column of `motions` strains an element beyond the round-off of its energy:
    /// |φₑᵀ·Kₑ·φₑ| within 1e-12 of Σ|Kₑ|·|φₑ|·|φₑ| in each.
    bool strainsNoElement(const Matrix& motions);
    /// The combinations of `motions` that strain no row of an element beyond `limit` of their
    /// own size, each row's K·x over the largest entry of that row: a soft stiffness beside a
    /// stiff one of the same element counts as its own. `motions` as they stand where that pencil
    /// cannot be reduced.
    Matrix unstrainedByRows(const Matrix& motions, long double limit);
    /// Whether every element's stiffness is positive semi-definite to within its own round-off,
    /// those on an equation of `ofMultiplier` aside, and so K.
    bool elementsSemiDefinite(const std::vector<bool>& ofMultiplier);
    /// Makes the columns of `motions` M-orthonormal, M·x in `motionsMass`; false where M over
    /// them is singular to within its digits, as where one moves no mass.
    bool makeMassOrthonormal(Matrix& motions, Matrix& motionsMass);
    /// The part of the model that each equation belongs to, of those that the elements with
    /// stiffness hold together, numbered from 0, `numParts` of them; formed once.
    const std::vector<int>& equationParts();
    /// Of those parts, how many hold mass at one of their equations.
    int partsWithMass();
    /// How many parts hold mass of those that the entries of the elements' K couple, where an
    /// element's rows that couple nothing join nothing; formed where it is asked for.
    int coupledPartsWithMass();
    /// The Ritz pairs of K and M over the columns of `basis`, M·basis `basisMass`, K of the
    /// elements in extended precision, or K·basis `basisStiffness` where given; none where the
    /// basis is not independent.
    Matrix ritzPairs(const Matrix& basis, const Matrix& basisMass, std::vector<double>& values,
                     Matrix& shapesMass, const Matrix* basisStiffness = nullptr);
    /// The Ritz pairs of the directions of the span of the first `numModes` of `rest`, M·φ
    /// `restMass`, that hold more than `leastRemainder` of a shape's mass, as `ritzPairs` gives
    /// them; false where fewer than `needed` such directions are left, or their pairs were not all
    /// found.
    bool ritzPairsBeyond(const Matrix& rest, const Matrix& restMass, int numModes, int needed,
                         std::vector<double>& values, Matrix& ritzShapes, Matrix& ritzMass);
    /// The lowest of `modes`, M·φ `modesMass`, by `values` become the modes, each of the sign of
    /// the shape given in its place, of M·φ `givenMass`, and scaled as the system scales them.
    void takeLowest(const Matrix& modes, const Matrix& modesMass, const std::vector<double>& values,
                    const Matrix& givenMass);
    /// The lowest of the Ritz pairs over the columns of `basis` become the modes, as
    /// `takeLowest` takes them; false where the basis is not independent.
    bool takeRitzPairs(const Matrix& basis, const Matrix& basisMass, const Matrix* basisStiffness,
                       const Matrix& givenMass);
    /// The modes are the Ritz pairs of their shapes: a solution some ε·‖K‖ off leaves the
    /// shapes of modes far below ‖K‖ mixed, which the span of them may hold apart. False where
    /// left as they were.
    bool refineByRitz();
    /// The modes are the Ritz pairs of one step of inverse iteration from their shapes by the
    /// factor of K; false where left as they were.
    bool refineByInverseIteration();
    /// The unit directions e_i of the DOFs of the largest ratio of mass to the elements' stiffness,
    /// one more than `numModes` and eight at most, a column each.
    Matrix heaviestDirections(int numModes);
    /// As `takeRitzPairs`, of the columns of `basis` that stand apart from those before them.
    bool takeRitzPairsOfSpan(const Matrix& basis, const Matrix& basisMass,
                             const Matrix& basisStiffness, const Matrix& givenMass);
    /// The modes are the Ritz pairs, of K·φ formed again from the elements' geometry, over the
    /// shapes and their corrections by the factor of K from their residuals; false where left as
    /// they were.
    bool refineByCorrection();
    /// K·x of the elements in extended precision, a column of x after another, each element's of
    /// its stiffness formed again from its geometry where it offers that.
    std::vector<long double> modelProducts(const Matrix& x);
    /// Calls `take(id, tangent, size, forces)` for each element with its K·x, a column of x after
    /// another, of its stiffness formed again from its geometry where it offers that and
    /// `formAgain(tangent, values, size)` holds, `values` x at its DOFs in the same order.
    void forEachElementProduct(
        const Matrix& x,
        const std::function<bool(const Matrix&, const std::vector<double>&, int)>& formAgain,
        const std::function<void(const ID&, const Matrix&, int, const std::vector<long double>&)>&
            take);
    /// As `forEachElementProduct`, and whether the element so formed its K·x again by a product
    /// that rounds only its rigidity (`FE_Element::multipliesByOneRigidity`).
    void forEachElementProduct(
        const Matrix& x,
        const std::function<bool(const Matrix&, const std::vector<double>&, int)>& formAgain,
        const std::function<void(const ID&, const Matrix&, int, const std::vector<long double>&,
                                 bool)>& take);
    /// Of both `forEachElementProduct`: `take` of the forces, and of whether the element's
    /// product rounds only its rigidity where `withRigidity`.
    template <bool withRigidity, class Take>
    void forEachProductOf(
        const Matrix& x,
        const std::function<bool(const Matrix&, const std::vector<double>&, int)>& formAgain,
        const Take& take);
    /// Of a spring between equations `a` and `b` whose shape entries are `ua` and `ub`, u_a - u_b
    /// as the solution held it, where it held the two apart and the column is one of its modes as
    /// it gave them, that difference within some units of the entries' round-off of theirs: the
    /// shape judged is then the one of that difference, its ends that far off the entries at
    /// most. None otherwise.
    std::optional<double> heldDifferenceOf(int a, int b, double ua, double ub) const;
    /// A bar across the axes that the solution held apart in its own axis, as the shape judged
    /// moves it: k·w·wᵀ its element's `tangent`, w = (n, -n), and the stretch s = w·u as held.
    struct HeldBar {
        double k = 0.0, stretch = 0.0;
        std::vector<double> along; ///< w at each of the element's DOFs
    };
    /// The bar of the element of `id` and `tangent` of `size` DOFs, held apart so, as column
    /// `column` of `x` moves it, where that column is one of the solution's modes as it gave them
    /// and its stretch lies within some units of the entries' round-off of the stretch held; none
    /// otherwise.
    std::optional<HeldBar> heldBarOf(const ID& id, const Matrix& tangent, int size, const Matrix& x,
                                     int column) const;
    /// The shapes, and M·φ, each of unit modal mass; false where one is infinite or has none.
    bool unitShapes(Matrix& given, Matrix& givenMass) const;
    /// Each element's stiffness, in the order of the model's elements, formed once.
    const std::vector<Matrix>& elementStiffnesses();
    /// The same where they are formed already, or kept as the system assembled them; none
    /// otherwise.
    const std::vector<Matrix>* keptStiffnesses();
    /// The columns of K·e_k in extended precision of the element at `index` in the model's order,
    /// of its stiffness `tangent` of `elementStiffnesses`, where it forms them: kept from the
    /// first forming while the kept entries are few, else formed in `columns` from the unit
    /// displacements `units`. None where the element does not form them.
    const long double* columnsOf(FE_Element& element, std::size_t index, const Matrix& tangent,
                                 std::vector<long double>& units,
                                 std::vector<long double>& columns);
    /// Calls `visit(element, tangent, size)` for each element with its stiffness, `size` the
    /// DOFs that both its equations and its stiffness hold.
    void forEachElementStiffness(const std::function<void(FE_Element&, const Matrix&, int)>& visit);
    /// K·x of the elements in extended precision, a column of x after another.
    std::vector<long double> extendedProducts(const Matrix& x);
    /// What a backward-stable solution leaves of the eigenvalue of `mode`, of a shape that it
    /// holds 0: ε·‖K‖·‖φ‖² over the modal mass, in units of a backward-stable solution.
    double zeroLevel(int mode) const;
    double zeroLevel(const ModeSize& size) const;
    /// What `zeroLevel` and `mayHaveLostDigits` weigh a mode by, summed in one pass over its
    /// shape; the rows only `withRows`, and where their |K|·1 are formed.
    ModeSize sizeOf(int mode, bool withRows) const;
    /// `sizeOf` of every mode, with the rows.
    std::vector<ModeSize> sizesOfModes() const;
    /// The distance from the eigenvalue of `mode` to the nearest found beside it, those of its own
    /// cluster aside, the values within `clusterShare` of it; the eigenvalue's own size where none
    /// is.
    double gapOf(int mode, double clusterShare = 1e-6) const;
    /// `gapOf`, or less where `mode` is the highest found of the lowest modes and an eigenvalue
    /// not found may lie nearer above it: the gap that a count of the
    /// eigenvalues below a shift above it proves, 0 where none does.
    double provenGap(int mode);
    /// Whether `provenGap` counts for `mode`.
    bool countsGap(int mode) const;
    /// Of the highest modes, the gap below the lowest found, `mode`, that a count of the
    /// eigenvalues above a shift below it proves: none not found lies there. 0 where none does.
    double countedGapBelow(int mode);
    /// Of a mode as last judged where K⁻¹ weighed its residual, an interval that holds an
    /// eigenvalue of the model: see `judgeUncertainty`. Its eigenvalue and shape as judged tell
    /// whether it is still the mode's.
    struct Enclosure {
        double value = 0.0, low = 0.0, high = 0.0;
        std::vector<double> shape;
    };
    /// The eigenvalues below `shift`, where the count that proved the gap above the modes and
    /// the modes' own enclosures tell how many; none where they do not.
    std::optional<int> enclosedBelow(double shift) const;
    /// Keeps the count of `provenGap`, `counted` below `shift`, as `gapCount`.
    void keepGapCount(double shift, int counted);
    /// Whether the largest diagonal of K - `above`·M alone leaves a count in double precision
    /// below `shift`, of a profile `widest` entries wide, too much round-off: see its definition.
    bool diagonalMovesTooFar(double shift, double above, int widest);
    /// Quadruple precision, for a factor of K whose stiff parts are 1e20 times its soft ones.
    using Quad = __float128;
    /// The L·D·Lᵀ factor of K - σ·M of the elements in quadruple precision, within the profile
    /// of its rows: row i holds its columns from `first[i]` to i, L below the diagonal and D on
    /// it. The rows are the equations in their order, or in `row` where that is set.
    ///
    /// Where it is `approximate`, the factor is in double precision, of the same K rounded, and
    /// sparse: L by columns, below the diagonal, in the order of `row`, D in `pivots`; and
    /// `stiffness` holds K itself in double words, a row's columns up to the diagonal
    /// where they are not 0, in that order: a solution is refined by the residuals of that K.
    struct StiffnessFactor {
        std::vector<int> row, first;
        std::vector<std::size_t> start;
        std::vector<Quad> entries;
        /// The same entries in double words, where a count formed the factor in them. Where
        /// `refined`, the factor of K in them, and `entries` K itself, whose residuals refine each
        /// solution by it.
        std::vector<DoubleWord> words;
        /// Where `refined`, the places of L's entries in `words` other than 0, which its
        /// substitutions take alone.
        EntriesOtherThanZero<DoubleWord> placesOfWords;
        bool refined = false;
        /// Where `refined`, the entries of K other than 0, row by row up to the diagonal in the
        /// factor's order, whose residuals take those alone.
        struct Place {
            int row, column;
            Quad value;
            DoubleWord word; ///< `value` rounded to double words, for the residuals
        };
        std::vector<Place> nonZero;
        std::vector<std::size_t> lowerStart; ///< of each column of L
        std::vector<int> lowerRow;
        std::vector<double> lower, pivots;
        /// Where `refined` in a minimum degree order, L and D in double words by the columns of
        /// L, in place of the profile's `words`.
        std::vector<DoubleWord> lowerWords, pivotWords;
        /// Beyond the profile's size, L and D in quadruple precision by the columns of L, in a
        /// minimum degree order, in place of the profile's `entries`.
        std::vector<Quad> sparseLower, sparsePivots;
        struct Entry {
            int column;
            DoubleWord value;
        };
        std::vector<std::size_t> rowStart; ///< of each row's entries of `stiffness`
        std::vector<Entry> stiffness;
        double shift = 0.0;      ///< σ
        int tinyPivots = 0;      ///< of the motions that only σ·M holds
        int negativePivots = 0;  ///< where σ is one given, the eigenvalues below it
        bool belowModes = false; ///< σ below the lowest mode found, K not positive
        bool tooLarge = false;   ///< none, as it would cost too much
        bool alone = false;      ///< `approximate`, the one in quadruple precision not formed
        /// None, as the tangents' round-off gives the rigid-body motions a stiffness that no σ
        /// outweighs without weighing the modes by σ too.
        bool roundOffOutweighs = false;
        bool counted = false; ///< its pivots counted alone, the factor not kept
        /// Of K with one equation of each rigid-body motion held by a penalty, in place of σ·M:
        /// see `factorHoldingMotions`.
        bool heldMotions = false;
        /// Whether the factor holds K's rigid-body motions, by σ·M or by its held equations, so
        /// that a residual is taken without its share along them.
        bool holdsMotions() const { return shift != 0.0 || heldMotions; }
        /// Of K - σ·M, each pivot in the order taken, whether it is one of `tinyPivots`, and
        /// whether it keeps the digits of the terms that form it.
        std::vector<double> shiftedPivots;
        std::vector<bool> tiny, keepsDigits;
        /// Of a count or a factor refused, the equation whose pivot lost its digits to those
        /// that elimination subtracted from it, where one is known; -1 otherwise.
        int lostDigitsAt = -1;
        /// `approximate`, the factor that of the eigen system, of the assembled K, in place of
        /// L·D·Lᵀ: its equations in their order.
        EigenSOE* system = nullptr;
        /// Where no factor of K - σ·M kept its digits beside bars far stiffer than the rest, the
        /// factor of the matrix that those bars, held apart of the sums, border: see
        /// `countBelowBesideStiffBars`.
        std::shared_ptr<const BorderedFactor> bordered;
        bool borderedDefinite = false; ///< of `bordered`, whether σ·M holds no motion alone
        /// Of `bordered`, whether σ is a hundredth of the lowest mode found below 0, not far below
        /// the modes.
        bool nearModes = false;
        bool empty() const {
            return entries.empty() && pivots.empty() && sparsePivots.empty() &&
                   pivotWords.empty() && !counted && !system && !bordered;
        }
        bool approximate() const { return !pivots.empty() || system; }
        int rowOf(int equation) const { return row.empty() ? equation : row[equation]; }
        Quad& at(int i, int k) { return entries[start[i] + (k - first[i])]; }
        Quad at(int i, int k) const { return entries[start[i] + (k - first[i])]; }
    };
    /// σ below 0 far beyond the stiffness that the tangents' round-off leaves the rigid-body
    /// motions, yet far nearer 0 than the lowest mode found that strains the model; 0 where no σ
    /// is both, none where the model holds no such motion or no mode found strains it,
    /// or that round-off is far below the modes; in that last case, where the lowest mode found
    /// that strains the model lies within `zeroLevel`, `farBelow` is a hundredth of it below 0
    /// (else 0). With `byColumns`, of the round-off that the columns of K in extended precision
    /// leave them, of the elements that form those columns.
    std::optional<double> shiftAboveRoundOff(double& farBelow, bool byColumns = false);
    /// Where K holds rigid-body motions Ψ, whether a combination of them proves K, in `own`, or
    /// K - σ·M, σ below 0 some `shiftShare` of K's largest diagonal over M's, in `shifted`, not
    /// positive: ΨᵀKΨ of the tangents, of their round-off, has an eigenvalue below 0, or below
    /// σ·ΨᵀMΨ, by more than the round-off of forming it, so that no factor of it forms.
    void unformableFactors(double shiftShare, bool& own, bool& shifted);
    /// Set by `positiveFactor` while it takes a factor, from `unformableFactors`.
    bool ownUnformable = false, shiftedUnformable = false;
    /// Whether K, of the factors and counts, is of the columns in extended precision of the
    /// elements that form them, though K holds rigid-body motions: set by `positiveFactor` where
    /// the tangents' round-off leaves those motions a stiffness that no σ outweighs.
    bool columnsBesideMotions = false;
    /// Whether the factor of K of the elements that bounds the highest modes was lost to round-off,
    /// none keeping its digits.
    bool factorLost = false;
    /// Whether that factor is taken with the stiff bars held apart where none other keeps its
    /// digits: see `holdStiffBarsApartInFactor`.
    bool barsApartInFactor = false;
    bool barsApartFarBelow = false;         ///< and at the shifted factor's σ alone
    bool barsApartUnstiffenedAfter = false; ///< and so placed only
    bool byHeldDifferences = false;         ///< see `refineByHeldDifferences`
    /// K - σ·M, σ a hundredth of the lowest mode found below 0 (of the lowest modes, where a pivot
    /// lies far below the largest and `shiftHeldByK` does not prove σ, a hundredth of it again
    /// that it proves) or that of the shifted factor, with the bars far stiffer than σ·M held
    /// apart of the sums, and within the constraints of the multipliers, each bordering it by its
    /// row: none where no such bar is, or where its count does not prove it positive, each pivot
    /// keeping its digits, or where the constraints' forces are not formed.
    StiffnessFactor factorBesideStiffBars();
    StiffnessFactor factorBesideStiffBarsInOrder();
    /// Whether K, not σ·M, makes each pivot of K - σ·M, σ below 0: the count beside the stiff bars
    /// proves no eigenvalue below a multiple of |σ|.
    bool shiftHeldByK(double shift, double digitsShare);
    /// Of that count, the eigenvalues below the multiple of |σ|; none where no count forms.
    std::optional<int> countBelowHeldShift(double shift, double digitsShare);
    /// Of the standard problem, the factor with the stiff bars held apart at the σ nearest
    /// `nearShift` that the count proves, none below 2|σ| but the motions that strain nothing.
    StiffnessFactor provenFactorOfStandardProblem(double nearShift, double digitsShare);
    /// That factor, of K alone unless `shifted`, σ `below` where given; none where it would cost
    /// too much, or it is not positive to within its digits. Where `counting`, of K - σ·M, σ
    /// `below`, its negative pivots counted: none where a pivot is round-off of the terms that it
    /// sums. Where `approximate`, of K alone in double precision: none where a pivot keeps less
    /// than some four digits of the terms that form it; and where `bySystem` too, the eigen
    /// system's own factors of the assembled K, which the residuals of K refine as they refine
    /// that factor.
    StiffnessFactor stiffnessFactor(bool shifted, std::optional<double> below = std::nullopt,
                                    bool counting = false, bool approximate = false,
                                    bool bySystem = false);
    /// The first column of each row of the profile of the equations that an element or a node
    /// couples, those `kept`, in the order of `row` or their own where it is empty; and the work
    /// of factoring within it.
    /// `stiffnessFactor` counting below `shift`, by the sparse factor where it takes fewer
    /// products than the profile's: its count alone, without the entries of the factor.
    StiffnessFactor countBelow(double shift);
    /// The eigenvalues of K (and M) of the elements below `shift`, counted with each bar far
    /// stiffer than the shift's scale held apart of the sums, or else far stiffer than the
    /// softest element, within the constraints of Lagrange multipliers; none where no bar is, or
    /// where a pivot loses its digits or the profile is too large.
    /// Where `orBordered`, beside Lagrange multipliers, the count of the matrix that they border
    /// even where no bar is held apart.
    /// Where `kept` is given, it takes the factor that counted, the bars held apart.
    std::optional<int> countBelowBesideStiffBars(double shift, bool orBordered = false,
                                                 BorderedFactor* kept = nullptr);
    std::optional<int> countBelowBesideStiffBarsInOrder(double shift, bool orBordered,
                                                        BorderedFactor* kept);
    /// Of the standard problem, an equation at which an inclined bar summed with the other
    /// elements, where `heldApart` does not hold it apart, may hold its DOF across its axis by its
    /// round-off at `shift`: that round-off at least the stiffness beside the DOF and |σ|. -1
    /// where none may.
    int inclinedRoundOffHoldsAt(double shift, const std::vector<bool>* heldApart = nullptr);
    /// Of each inclined bar, at each of its equations, its round-off across its axis and the
    /// stiffness beside it there; found once.
    struct InclinedHold {
        std::size_t element;
        int equation;
        double roundOff, beside;
    };
    std::optional<std::vector<InclinedHold>> inclinedHolds;
    /// Sums of products of doubles, a row each, held exactly: each product is the sum of two
    /// doubles, and each row a sum of doubles that do not overlap, to which each term is added by
    /// splitting every sum into its value and its exact error. The row is rounded once, from its
    /// smallest part up, and what is left of round-off in it is some units of the sum itself, not
    /// of the magnitudes of its terms or of their partial sums: beside a stiff bar whose two ends
    /// move alike its terms of 1e50 cancel exactly, and no round-off of them is counted.
    struct ExactRowSums {
        explicit ExactRowSums(std::size_t size) : parts(size), roundOff(size) {}
        /// Adds a·b to row `at`.
        void addProduct(std::size_t at, double a, double b);
        /// Adds the force of a spring `k` between two DOFs, k·(u_a - u_b), to row `atA` and its
        /// opposite to row `atB`, the difference split exactly into two doubles: where the two
        /// ends move alike no term of k·u is summed.
        void addSpring(std::size_t atA, std::size_t atB, double k, double ua, double ub);
        /// Adds, of each of `columns` shapes, the products of an element's entries of `tangent`
        /// among its DOFs `support` with the shape: of entry (a, b) at row `rowOf(column, a)`
        /// with the shape's value `shapeOf(column, b)`; and to `forming`, where given, the
        /// round-off of forming each, `formingShare` of its magnitude. False where an entry is not
        /// finite.
        template <class RowOf, class ShapeOf>
        bool addTangentProducts(const Matrix& tangent, const std::vector<int>& support,
                                std::size_t columns, RowOf rowOf, ShapeOf shapeOf,
                                std::vector<long double>* forming, double formingShare);
        /// Row `at`'s sum.
        long double sum(std::size_t at) const;
        /// A bound of |sum - inertia| in exact arithmetic: its rounded value, the round-off left
        /// in the sum, and that of `inertia`, a product of three doubles in extended precision.
        long double residualBound(std::size_t at, long double inertia) const;
        /// Adds `term` to the parts of `row`, which keep every bit of their sum.
        static void add(std::vector<double>& row, double term);

    private:
        std::vector<std::vector<double>> parts;
        std::vector<long double> roundOff;
    };
    /// Of such a count, its factor L·D·Lᵀ, L below the diagonal of each row of the profile and D
    /// on it, and the place of each equation in it.
    struct BorderedFactor {
        std::vector<Quad> entries;
        std::vector<int> first, place;
        std::vector<std::size_t> start;
        /// Of each bar held apart that couples one equation alone, as a support's penalty: the
        /// place of its row, that of its equation, and its k over its entry there.
        struct OwnRow {
            int row, equation;
            double scale;
        };
        std::vector<OwnRow> ownRows;
        /// Of each bar held apart, its row as formed, before the factor: of each place its entry.
        struct HeldRow {
            int row;
            std::vector<std::pair<int, Quad>> entries;
            /// Its bar's element (in the order of the model's), and the column of the tangent
            /// that the row is, where the row is that bar's alone; -1 otherwise.
            int element = -1, column = -1;
        };
        std::vector<HeldRow> heldRows;
    };
    /// As `countBelowBesideStiffBars`, each bar's row placed after the first equation that it
    /// couples where `barsAfterFirst`, else after the last, and each multiplier's so by
    /// `multipliersAfterFirst`; its factor in `kept`, where given, each pivot keeping
    /// `pivotShare` of the terms that form it where that is given, else the count's own share;
    /// each bar held apart whose k lies beyond `heldUnits` times |σ| and the heaviest mass, one of
    /// k up to `exactTo` only where each entry of its tangent is the bar's to its own round-off.
    /// An equation without mass that only held rows stiffen, none of them placed before it, is
    /// placed after the last of them where `unstiffenedAfterRows`: taken only where no count or
    /// factor formed in the order of the equations, as those that formed stand.
    static constexpr double stiffUnits = 1e20;
    bool unstiffenedAfterRows = false;
    /// Where `unstiffenedAfterRows`, an equation is taken as stiffened by elements only where
    /// the elements not held apart join it to a mass or a multiplier: a part without mass that
    /// only held rows join to the rest is placed after them as well.
    bool unstiffenedParts = false;
    /// Of `form`, tried in the order of the equations and, where that gives nothing, with each
    /// equation without mass that only held rows stiffen placed after them, and then each such
    /// equation of a part without mass that only they join to the rest.
    template <class Form>
    auto withUnstiffenedAfterRows(const Form& form) {
        if (auto formed = form())
            return formed;
        unstiffenedAfterRows = true;
        auto formed = form();
        if (!formed) {
            unstiffenedParts = true;
            formed = form();
            unstiffenedParts = false;
        }
        unstiffenedAfterRows = false;
        return formed;
    }
    std::optional<int> countBelowBesideStiffBars(double shift, bool barsAfterFirst,
                                                 bool multipliersAfterFirst, bool orBordered,
                                                 BorderedFactor* kept = nullptr,
                                                 double pivotShare = 0.0,
                                                 double heldUnits = stiffUnits,
                                                 double exactTo = 0.0);
    /// (K - σ·M)⁻¹·f of such a factor, of the matrix that the bars held apart border: of its
    /// solution [x; y], y = cᵀx/k of each bar, x is that of K - σ·M.
    /// Where `whole` is given, it takes the solution at every place, the held rows' y among them.
    static std::vector<Quad> solveBordered(const BorderedFactor& factor,
                                           const std::vector<long double>& force,
                                           std::vector<Quad>* whole = nullptr);
    /// The factor of `countBelowBesideStiffBars` at `shift`, each bar's row after the last
    /// equation that it couples or, where that does not form, after the first.
    std::optional<BorderedFactor> borderedFactorAt(double shift);
    /// The equation that a refusal beside a stiff part names: where round-off ate its stiffness
    /// (`eaten`), or the stiffest.
    struct StiffPart {
        int equation = -1;
        bool eaten = false;
    };
    /// Whether as many eigenvalues lie within `margin` of each mode found as modes were found
    /// there, by `countBelowBesideStiffBars`, and the refusal where not; none where a count
    /// cannot be made. `stiffPart` is named in the refusal. `withoutZeroModes`: the modes found
    /// within the round-off of 0 of the rows that they move are no modes to count, but for those
    /// that the last judgement passed as 0 only, where `withPassedAsZero`. `bordered`:
    /// beside Lagrange multipliers, counted only by the matrix that they border.
    std::optional<bool> modesCountedBesideStiffBars(double margin, const char* caller,
                                                    const StiffPart& stiffPart,
                                                    bool withoutZeroModes = false,
                                                    bool bordered = false,
                                                    bool withPassedAsZero = false);
    /// The products of a sparse L·D·Lᵀ factor of the equations that an element or a node couples,
    /// in the minimum degree order that `sparseRows` takes; none where no order is formed.
    std::optional<double> sparseProducts(int n);
    /// Those products, counted from the graph.
    std::optional<double> productsInDegreeOrder(int n);
    /// The places of the equations in a minimum degree order of the graph of the equations, as
    /// `placesOf` gives them, formed once for every factor and count: empty where none is formed.
    const std::vector<int>& minimumDegreePlaces(int n);
    /// The first column of each row of the profile of the equations that an element or a node
    /// couples, kept equations alone, the rows in `row`'s order, in `first`; and the products of
    /// factoring within it. Formed once for each order and set of equations kept.
    double profileOf(const std::vector<int>& row, const std::vector<bool>& kept,
                     std::vector<int>& first);
    /// The narrowest of the orders of the equations that `profileOf` weighs: the numberer's, and
    /// where that costs more than `most`, reverse Cuthill-McKee orders of the equations and of the
    /// nodes, the latter from the first node and from the far end of the model, and the nodes'
    /// own order. Leaves it in `row`, the places of the equations or empty for their own, and its
    /// profile in `first`, and gives its work.
    double narrowestOrder(const std::vector<bool>& kept, double most, std::vector<int>& row,
                          std::vector<int>& first);
    /// How many eigenvalues of K and M of the elements lie below `shift` at most, by the pivots of
    /// K - s·M factored in double precision, s `margin` above it, where the round-off of that
    /// factor moves no eigenvalue further than `margin`; none where it may, where M is not
    /// definite but for DOFs on which it has no term and whose K is bounded definite, or beside
    /// Lagrange multipliers. Gives in `finite` how many eigenvalues the pencil has that are not
    /// infinite, one for each DOF with mass.
    std::optional<int> countInDouble(double shift, double margin, int* finite = nullptr);
    /// The gap below `mode`, the lowest of the highest modes found, that a count in double
    /// precision or in quadruple precision proves; 0 where the count finds an eigenvalue not found
    /// within `above` of it, and `above` where none is formed.
    double gapBelowHighest(int mode, double above);
    /// Of `gapBelowHighest`, formed once: the shift below the lowest of the highest modes found
    /// above which the count proved no eigenvalue but those found, where `proven`; else the gap
    /// that it gave, 0 or the one to the modes found.
    struct GapBelow {
        double shift = 0.0, gap = 0.0;
        bool proven = false;
    };
    std::optional<GapBelow> belowHighest;
    /// How many finite eigenvalues K and M of the elements have at most, within the constraints
    /// of the Lagrange multipliers; -1 where a DOF has no mass and K may not be positive
    /// semi-definite over it.
    int finiteEigenvalues();
    /// How many of the DOFs that M's diagonal gives mass the rank of M falls short of at least,
    /// by the masses summed into each set of DOFs that they couple; see `finiteEigenvalues`.
    int massRankShortfall();
    /// Where the motions that strain no element, modes of 0, are held by M: false, after a
    /// message, where fewer of the lowest modes found, or more of the highest, are mostly those
    /// motions than the model has there.
    bool reportZeroModesMissed(const char* caller);
    /// Of the highest modes, where a count proved the shift below them, the Ritz pairs over a
    /// step of inverse iteration from each shape near the lowest, about a shift between it and
    /// that one, and the other shapes; false where left as they were.
    bool refineHighestByInverseIteration();
    /// An entry of K, of equations `row` and `column`, `row` the larger.
    struct Triplet {
        int row, column;
        Quad value;
    };
    /// Of the entries of K of the elements, summed in quadruple precision: K in extended precision
    /// and its L·D·Lᵀ factor in double precision, `approximate`, the equations in a minimum
    /// degree order, the places `order` of the equations; none where a pivot keeps less than some
    /// four digits of the terms that form it, and none `tooLarge` where it would cost too much.
    /// Where `system` is given, K alone, the equations in their order, and the factors those of
    /// `system`.
    static StiffnessFactor approximateFactor(int n, std::vector<Triplet> triplets,
                                             const std::vector<int>& order,
                                             EigenSOE* system = nullptr);
    /// The entries of K by rows up to the diagonal, in the minimum degree order `order`, summed,
    /// those not 0 sorted by column, with the elimination tree and the entries of each column of
    /// its L·D·Lᵀ factor, the products and the entries of which; no `row` where no order is formed.
    /// Unless `ordered`, the equations in their own order, without the tree.
    struct SparseRows {
        std::vector<int> row;
        std::vector<std::size_t> start; ///< of each row's `entries`
        std::vector<std::pair<int, Quad>> entries;
        std::vector<int> parent, count;
        double work = 0.0, size = 0.0;
    };
    static SparseRows sparseRows(int n, std::vector<Triplet> triplets,
                                 const std::vector<int>& order, bool ordered = true);
    /// Of the entries `triplets` of K - σ·M, σ the `shift`, their negative pivots counted by a
    /// sparse L·D·Lᵀ factor in quadruple precision in the minimum degree order `order`: none
    /// where a pivot is round-off of the terms that it sums, none `tooLarge` where it would cost
    /// too much.
    static StiffnessFactor sparseCount(int n, std::vector<Triplet> triplets,
                                       const std::vector<int>& order, double shift);
    /// Of the entries `triplets` of K - σ·M, σ the `shift`, the sparse L·D·Lᵀ factor in quadruple
    /// precision in the minimum degree order `order`, each pivot taken by `accept(pivot, terms)`
    /// as the profile's factor takes it: none where one is not, none `tooLarge` where it would
    /// take more than `mostWork` products.
    static StiffnessFactor sparseFactor(int n, std::vector<Triplet> triplets,
                                        const std::vector<int>& order, double shift,
                                        double mostWork,
                                        const std::function<bool(Quad, Quad)>& accept);
    /// Of the entries `triplets` of K, K in quadruple precision by rows and its sparse L·D·Lᵀ
    /// factor in double words, in the minimum degree order `order`, each pivot taken by
    /// `accept(pivot, terms)`: `refined`, as the profile's factor in double words. None where a
    /// pivot is not taken, an entry lies where double words lose its digits, or the factor would
    /// take more than `mostWork` products.
    static StiffnessFactor
    refinedSparseFactor(int n, std::vector<Triplet> triplets, const std::vector<int>& order,
                        double mostWork,
                        const std::function<bool(const DoubleWord&, const DoubleWord&)>& accept);
    /// Where the lowest modes were asked for and more eigenvalues of K (and M) of the elements,
    /// summed in quadruple precision, lie just below the highest found than were found there,
    /// refuses the modes after a message that begins with `caller` and names the mode missed, and
    /// keeps how many were; false otherwise.
    bool reportMissedMode(const char* caller);
    /// Keeps how many modes the count found missed below `shift`, and begins the refusal that
    /// names the first.
    void reportMissedBelow(const char* caller, int foundBelow, int countedBelow, double shift);
    /// The diagonal of M, of the elements and nodes; ones for the standard problem.
    Vector diagonalOfMass();
    /// The same, formed once: the mass is the model's each time the modes are asked of.
    const Vector& heldDiagonalOfMass();
    /// The largest row sum of |M^(-1/2)·K·M^(-1/2)|, of the assembled K, where M is diagonal and
    /// every DOF has mass; none otherwise, or where the system holds no K.
    std::optional<double> massWeighedStiffnessNorm();
    /// Where the highest modes were asked for and more eigenvalues of K (and M) of the elements,
    /// summed in quadruple precision, lie just above the lowest found than were found there, or
    /// just above 0 where a mode of 0 was found among them, refuses the modes after a message that
    /// begins with `caller` and names that mode; false otherwise. A mode passed as 0 only as its
    /// bound cannot tell it from 0 is counted about itself, or else as a mode of 0.
    bool reportMissedAbove(const char* caller);
    /// The same, `asZero`: each mode passed so counted as a mode of 0 among the highest, and
    /// refused where no count tells that no eigenvalue above 0 lies unfound.
    bool reportMissedAbove(const char* caller, bool asZero);
    /// The same where the assembled K's round-off reaches no margin above the lowest mode found,
    /// `finite` the model's finite eigenvalues.
    bool reportMissedAboveInDouble(const char* caller, int lowestMode, int finite);
    /// The equation of the largest diagonal of the elements' K.
    StiffPart stiffestEquation();
    /// Of each equation, the stiffness of the elements that hold it alone, their other DOFs fixed
    /// or none, as a support's penalty: K less those is the rest of the elements' stiffness, so
    /// that K⁻¹ weighs a force on such equations by no more than their inverse. All 0 where an
    /// element's stiffness is not positive semi-definite.
    std::vector<double> stiffnessHoldingAlone();
    /// ": round-off has eaten the stiffness at ..." or ", the stiffest part at ...".
    void reportStiffPart(const StiffPart& part) const;
    /// The equation where an inclined bar's tangent holds a DOF across its axis by its round-off
    /// beyond the stiffness and inertia at `value` beside it, or -1: see the definition.
    int heldAcrossInclinedBar(double value);
    /// The refusal of the highest modes found where `countedAbove` eigenvalues lie above `shift`
    /// and `foundAbove` modes were found there, `mode` the lowest found; `stiffPart` where the
    /// count was of the elements summed in quadruple precision beside a stiff part.
    void reportNotAmongHighest(const char* caller, int mode, int countedAbove, double shift,
                               int foundAbove, const std::optional<StiffPart>& stiffPart);
    /// Of the modes found, how many lie below `shift`, or above it where `above`, and whether one
    /// lies so near it, by `margin` of `scale`, that a count at it cannot tell its side.
    std::pair<int, bool> foundBeside(double shift, double margin, double scale, bool above) const;
    /// Whether the round-off of the assembled K can move an eigenvalue by `move`.
    bool assemblyRoundOffReaches(double move);
    /// `reportMissedMode` where no mode found is above 0.
    bool reportMissedBelowZero(const char* caller);
    /// Where fewer eigenvalues of K (and M) of the elements, summed in quadruple precision, lie
    /// just above the highest mode found below 0 than modes were found below 0 that are no motion
    /// that strains nothing, refuses the modes after a message that begins with `caller` and names
    /// that mode; false otherwise, and where no count can be made.
    bool reportFoundBelowCount(const char* caller);
    /// Beside Lagrange multipliers, of the lowest modes of a model of at most
    /// `mostBracketedEquations` equations: where the count of the eigenvalues of K (and M) of the
    /// elements, summed in quadruple precision, within the constraints of the multipliers, between
    /// a thousandth of a mode found beyond the round-off of 0 and just below it finds more than
    /// the modes found there, refuses the modes after a message that begins with `caller` and
    /// names the mode missed; false otherwise, and where no count can be made.
    bool reportModeOffCount(const char* caller);
    /// How far the Rayleigh quotients of the shapes of K in `factor`, over their modal mass, are
    /// from the eigenvalues.
    double quotientDeviation(const StiffnessFactor& factor) const;
    /// The factor of K, or of K - σ·M where K is not positive, σ below the lowest mode found
    /// where that is below 0, formed once; none where neither is.
    const StiffnessFactor& positiveFactor();
    /// The factor of K + τ·M, τ the highest mode found, that weighs the residuals of the highest
    /// modes; formed once, none where it does not form.
    const StiffnessFactor& factorAboveModes();
    /// The factor of K that a step of inverse iteration or of correction from the shapes solves
    /// by, the shapes and M·φ of unit modal mass in `given` and `givenMass`; none where a step
    /// cannot be taken.
    const StiffnessFactor* stepFrom(Matrix& given, Matrix& givenMass);
    /// Of the tiny pivots of K - σ·M, those of motions that σ·M holds: each that keeps its
    /// digits and grows by less than half where σ is doubled is of K's own stiffness.
    int motionsHeldByShift(const StiffnessFactor& factor);
    /// The factor of K alone with K's rigid-body motions Ψ, found by the search, held each by a
    /// penalty of its diagonal at one equation, where σ·M of `positiveFactor` holds more than
    /// those motions, or beside Lagrange multipliers where `positiveFactor` formed none: of a
    /// force r with Ψᵀr = 0 the solution is K⁺r but for a share of Ψ, and rᵀ of it rᵀK⁺r,
    /// whatever the penalty. Formed once, none where it does not form.
    const StiffnessFactor& factorHoldingMotions();
    std::optional<StiffnessFactor> heldFactor;
    /// Of the lowest modes where no factor formed and no motion strains nothing, the factor with
    /// the stiff bars held apart that bounds their residuals, formed once.
    std::optional<StiffnessFactor> factorBesideTies;
    /// `factorBesideStiffBars`, or `factorOfTiedModel` where that forms none, where
    /// `judgeUncertainty` asks for it beside multipliers for the lowest modes that the dense
    /// solution's eigenvalue does not prove; formed once.
    std::optional<StiffnessFactor> borderedBesideMoves;
    /// The factor of the tied model's K - σ·M below the lowest mode found, as a bordered one:
    /// see its definition.
    StiffnessFactor factorOfTiedModel();
    /// Whether `judgeUncertainty` took `factorHoldingMotions` in this check, and whether it is
    /// not to.
    bool motionsHeldTaken = false, withoutMotionsHeld = false;
    /// `check` by the bounds as they fall.
    bool checkModes(int numModes, const char* caller);
    /// Of the highest modes, where the count refused the lowest found as not among them: that
    /// mode, and the shift above which more eigenvalues lie than were found.
    std::optional<std::pair<int, double>> missedAbove;
    /// The modes that `checkModes` judges in place of the system's, where given.
    std::optional<std::pair<Vector, Matrix>> locatedModes;
    /// Where `missedAbove` is set, the modes with that one's shape replaced by inverse iteration
    /// about the eigenvalue that bisection by the counts locates in its place; false where no
    /// count or factor forms.
    bool locateMissedHighest(Vector& values, Matrix& modes);
    /// Whether `stiffnessFactor` of K alone forms that factor.
    bool motionsHeld = false;
    /// Those equations, one a motion, by elimination with partial pivoting, of the entries near
    /// the largest the one factored last, at `place`: Ψ over them is not singular, and the last
    /// pivot, where the elimination cancels the stiff parts' terms, is the penalty's. Empty where
    /// none is.
    std::vector<int> equationsHoldingMotions(const Matrix& motions,
                                             const std::vector<int>& place) const;
    /// Whether the motions that σ·M holds in the factor are those that strain nothing, found.
    bool motionsHeldAreFound();
    /// The rigid-body motions Ψ of `unstrainedMotions`, M·Ψ and (ΨᵀMΨ)⁻¹; `usable` where they
    /// are as many as the motions that only σ·M holds in the factor.
    struct RigidMotions {
        Matrix motions, mass;
        std::vector<long double> inverseGram; ///< a row after another
        /// Where `inverseGram` is none for the digits it lacks, (ΨᵀMΨ)⁻¹ to fewer: only for the
        /// share of a shape beyond Ψ, measured on φ - Ψ·c itself, which no c brings below it.
        std::vector<long double> shareGram;
        bool usable = false;
        /// Takes from a force its share along M·Ψ, so that Ψᵀ of it is 0; that share, none where
        /// there are no motions.
        std::vector<long double> deflate(std::vector<long double>& force) const;
        /// Takes from each column of `x` its share along Ψ, so that Ψᵀ·M of it is 0, and from
        /// M·x, `xMass`, the same along M·Ψ.
        void project(Matrix& x, Matrix& xMass) const;
    };
    const RigidMotions& rigidMotions();
    /// The motions of `unstrainedMotions`, M·Ψ and (ΨᵀMΨ)⁻¹, whatever the factor, formed once.
    const RigidMotions& motionsStrainingNothing();
    /// `motions` without those that move only equations of neither stiffness nor mass.
    Matrix withoutNullMotions(const Matrix& motions);
    /// The modes found at the round-off of 0, as motions, M·Ψ and (ΨᵀMΨ)⁻¹, where they are
    /// `count` and the search found no motion that strains nothing; none otherwise.
    std::optional<RigidMotions> foundZeroModes(int count);
    /// What of the modal mass of the shape of `mode` lies beyond those motions.
    double shareBeyondRigidMotions(int mode);
    /// What of the modal mass of the shape of `mode` lies beyond `motions`.
    double shareBeyond(const RigidMotions& motions, int mode) const;
    /// The equation that the motions straining nothing move most beyond the shapes found, the
    /// place of a mode of 0 missed; -1 where they hold none beyond them.
    int zeroModeMissedAt(const RigidMotions& motions) const;
    /// Whether the shape of `mode` lies in the span of those motions but for round-off of its
    /// modal mass: an eigenvector of 0.
    bool isRigidMotion(int mode);
    /// Whether the last judgement passed `mode` as 0 without its shape being a motion that
    /// strains nothing: its eigenvalue is the model's only where no eigenvalue above 0 is unfound.
    bool passedAsZeroOnly(int mode);
    /// (K - σ·M)⁻¹·f of that factor; where it is `approximate`, refined until the corrections
    /// are negligible, and none where they do not shrink so, with the energy norm of the last in
    /// `error`.
    /// Of a factor in double words, where `words` is given and the residuals in double words
    /// refine it, the solution in them there, in the order of `force`, and none in quadruple
    /// precision.
    static std::vector<Quad> solve(const StiffnessFactor& factor,
                                   const std::vector<long double>& force,
                                   long double* error = nullptr,
                                   std::vector<DoubleWord>* words = nullptr);
    /// `solve` of an `approximate` factor, its residuals in double words; where `words` is
    /// given, the solution in them there, as `solve` gives it.
    static std::vector<Quad> refinedByDoubleFactor(const StiffnessFactor& factor,
                                                   const std::vector<long double>& force,
                                                   long double* error,
                                                   std::vector<DoubleWord>* words);
    /// (K)⁻¹·f of a factor in double words that the residuals of K in quadruple precision
    /// refine, `f` in the factor's order, to the digits of one in quadruple precision; none
    /// where they do not refine it.
    static std::vector<Quad> refinedInQuadruple(const StiffnessFactor& factor,
                                                const std::vector<Quad>& f);
    /// `refinedInQuadruple`, the residuals in double words where they refine it: that solution
    /// in `words` where given, in the order of the equations, and none in quadruple precision.
    static std::vector<Quad> refinedSolve(const StiffnessFactor& factor,
                                          const std::vector<long double>& f,
                                          std::vector<DoubleWord>* words = nullptr);
    /// d = (L·D·Lᵀ)⁻¹d by the factor in double words, of its profile or its sparse columns.
    static void substituteInWords(const StiffnessFactor& factor, std::vector<DoubleWord>& d);
    /// `solve` of `positiveFactor`; where its factor in double precision does not converge, of
    /// the one in quadruple precision, which then takes its place. None where neither is. Where
    /// the eigen system's factors do not converge, `positiveFactor` is formed again without them,
    /// as `systemFactorsFailed` tells. Where `words` is given and the factor is refined in double
    /// words, the solution is in `words`, and none is returned.
    std::vector<Quad> solveByK(const std::vector<long double>& force, long double* error = nullptr,
                               std::vector<DoubleWord>* words = nullptr);
    /// `solveByK` within the motions that the Lagrange multipliers' constraints allow: the
    /// solution z of K·z + Q·ν = f, Qᵀ·z = 0, Q the constraints' forces, and f - Q·ν, what K·z is,
    /// in `stiffness` where given. As `solveByK` without multipliers; none where the factor is of
    /// K - σ·M or the constraints are too many. Where `error` is given, as of a step of the
    /// shapes, the refinement's last correction, in the norm of K, is there.
    std::vector<Quad> solveConstrained(const std::vector<long double>& force,
                                       std::vector<long double>* stiffness = nullptr,
                                       long double* error = nullptr);
    /// Of the count `below` of K + α·CᵀC - σ·M, the eigenvalues of K - σ·M below σ within the
    /// motions that the Lagrange multipliers' constraints allow; none where it cannot be told.
    std::optional<int> constrainedCount(const StiffnessFactor& below);
    /// rᵀ(K - σ·M)⁻¹r of `positiveFactor`, or of `by` where given, and the equation where the
    /// residual weighs most in it; infinite where it cannot be solved. The solution
    /// (K - σ·M)⁻¹r, in `solution` where given: that of `solve` by that factor as it then stands;
    /// of a factor refined in double words, in `words` in place of `solution` where given.
    /// Where `solved` is given, it is that solution by `by`, refined in double words.
    std::pair<long double, int> inverseEnergy(const std::vector<long double>& residual,
                                              std::vector<Quad>* solution = nullptr,
                                              const StiffnessFactor* by = nullptr,
                                              std::vector<DoubleWord>* words = nullptr,
                                              const std::vector<DoubleWord>* solved = nullptr);
    /// Refuses `mode`, whose residual is `share` of ‖K·φ‖; false.
    bool reportUnbalanced(const char* caller, int mode, double share, int equation) const;
    /// The equation where `mode`'s residual K·φ - λ·M·φ, without the constraints' forces, is
    /// largest; -1 where its products are not at hand.
    int mostUnbalancedAt(int mode) const;
    /// False, after a message naming the node and DOF, where a shape moves the DOFs that its
    /// multipliers tie apart by more than 1e-6 of its largest entry and the break holds more than
    /// 1e-6 of its eigenvalue or of its modal mass, or, of the highest (not `lowest`), its
    /// eigenvalue `solved` of the solver moved by more than 1e-6 in the refinement.
    bool reportBrokenConstraint(const char* caller, const Vector& solved, bool lowest);
    /// `reportBrokenConstraint` of the modes as the check leaves them, where their shapes are not
    /// those it last passed.
    bool constraintsKeptAsLeft(const char* caller);
    /// Names the node and DOF of an equation.
    void reportPlaceOf(int equation) const;

    /// The modes as judged, and what the judgement formed of them: a mode whose held quotient
    /// refutes its eigenvalue stays refuted wherever the modes are restored.
    struct Judged {
        Vector eigenvalues;
        Matrix shapes, massProducts, stiffnessProducts, absoluteProducts, bordered;
        std::vector<long double> exactProducts;
        Vector stiffnessDiagonal;
        double stiffnessNorm, assembledNorm;
        int heldMode;
        double heldQuotient;
        std::vector<double> heldAsZero;
        std::vector<double> boundAsZero;
        std::vector<bool> zeroWithinBound;
    };

    AnalysisModel& theModel;
    EigenSOE& theSystem;
    bool generalized;
    bool lowest;
    Vector eigenvalues;
    Vector solvedEigenvalues; ///< the solver's, before the refinement
    /// Whether `check` judges the highest modes beside multipliers refined where one far below the
    /// highest is unsettled as given, is doing so, or has declined it, judging them as given.
    enum class FarBelowTrial { allowed, refining, declined };
    FarBelowTrial farBelowTrial = FarBelowTrial::allowed;
    std::vector<long double> exactProducts; ///< K·φ of the elements, a column a mode, when refined
    Vector stiffnessDiagonal;
    std::vector<Matrix> elementStiffness; ///< see `elementStiffnesses`
    /// Of `columnsOf`: where each element's columns begin in `keptColumnEntries`, the largest
    /// size where not known or not kept and one less where the element forms none; and the
    /// columns kept, one element after another, in an array of `keptColumnRoom` entries formed
    /// once, which moves none of them, `keptColumnsUsed` of them written.
    std::vector<std::size_t> keptColumnsAt;
    std::unique_ptr<long double[]> keptColumnEntries;
    std::size_t keptColumnRoom = 0, keptColumnsUsed = 0;
    std::optional<MassEntries> massEntryList; ///< see `massEntries`
    std::optional<bool> transformedMass;      ///< see `holdsTransformedMass`
    std::optional<Vector> massDiagonalHeld;   ///< see `heldDiagonalOfMass`
    std::optional<int> rankShortfall;         ///< see `massRankShortfall`
    /// The most equations of an element or a DOF group, which `massTermsMayReach` weighs by.
    std::optional<int> largestSizeOfMass;
    /// Whether the products and entries of M that a group transforms are formed in extended
    /// precision, as some mode's modal mass may lie within their round-off.
    bool extendedMass = false;
    std::optional<StiffnessFactor> factorOfK;  ///< see `positiveFactor`
    std::optional<StiffnessFactor> aboveModes; ///< see `factorAboveModes`
    bool systemFactorsFailed = false;          ///< see `solveByK`
    std::optional<RigidMotions> rigid;         ///< see `rigidMotions`
    std::optional<RigidMotions> unstrained;    ///< see `motionsStrainingNothing`
    std::optional<double> provenShare;         ///< see `provenGap`, a share of `gapOf`
    int eatenWithoutMassAt = -1;               ///< see `takeEatenWithoutMass`
    bool gapCounted = false;                   ///< a count proved `provenShare`
    /// Whether the last judgement passed the highest mode by K⁻¹ without the count above it.
    bool gapCountDeferred = false;
    double gapCountedBelow = 0.0;  ///< the shift of that count
    bool unprovenGapAbove = false; ///< see `gapAboveUnproven`
    double closestShare = 0.0;     ///< see `uncertainMode`
    double mergedShare = 0.0;      ///< see `mergedAcrossStiffBars`
    double mergedLimit = 1e-13;    ///< see `mergedMoreWidely`
    std::vector<int> mergedRows;   ///< see `mergedAcrossStiffBars`
    bool withinDigits = false;     ///< see `uncertainMode`
    /// Of `countedGapBelow`, the eigenvalue last counted below and the gap proved there.
    std::optional<std::pair<double, double>> gapBelowCounted;
    /// Of `residualBoundsOfElements`, a bound of |φᵀ·r| over the rows with mass of each mode
    /// that it took, infinite of the others.
    std::vector<long double> alongShapes;
    /// A count of `stiffnessFactor` takes the sparse factor where it has fewer products than the
    /// profile's: see `countBelow`.
    bool sparseWhereFewer = false;
    /// Of the count that proved `provenShare`, its shift and the most eigenvalues below it.
    std::optional<std::pair<double, int>> gapCount;
    /// Of each mode, see `Enclosure`.
    std::vector<std::optional<Enclosure>> enclosures;
    /// Of a mode as last judged where K⁻¹ alone weighed its residual, K⁻¹·r of that residual:
    /// the correction of the same shape and eigenvalue takes it. See `refineByCorrection`.
    struct JudgedSolution {
        double value = 0.0;
        std::vector<double> shape;
        std::vector<Quad> solution;
        /// Of a factor refined in double words, the solution as they hold it, in place of
        /// `solution`.
        std::vector<DoubleWord> words;
    };
    std::vector<std::optional<JudgedSolution>> judgedSolutions;
    /// The penalties that hold the multipliers' constraints in a count above 0 add twice the
    /// largest diagonal at least to each DOF that they hold: see `countBelow`.
    bool penaltiesOutweigh = false;
    /// Of `minimumDegreePlaces`: the count of equations and their places.
    std::optional<std::pair<int, std::vector<int>>> degreePlaces;
    /// Of `sparseProducts`: the count of equations and the products, which the model's graph
    /// alone gives, whatever the shift of each count.
    std::optional<std::pair<int, std::optional<double>>> degreeProducts;
    /// Of `profileOf`: the order and the equations kept, the profile's first columns and its
    /// products, which the model's graph alone gives, whatever the shift of each factor.
    struct Profile {
        std::vector<int> row;
        std::vector<bool> kept;
        std::vector<int> first;
        double work = 0.0;
    };
    std::vector<Profile> profiles;
    /// Of `stiffnessFactor`, where it gathers K's entries equation by equation: the elements'
    /// entries in quadruple precision, in the order gathered, the diagonal of their own, and the
    /// terms of the multipliers' constraints, which the model alone gives, whatever the shift,
    /// for the equations kept and the columns taken.
    struct GatheredElements {
        std::vector<bool> kept;
        bool exactColumns = false;
        std::vector<Triplet> triplets;
        std::vector<Quad> ownDiagonal;
        std::vector<std::vector<std::pair<int, double>>> constraints;
        /// The entries of M other than 0 that a count below a shift takes, in the order taken,
        /// once one has.
        std::optional<std::vector<Triplet>> masses;
    };
    std::optional<GatheredElements> gatheredElements;
    /// Of `solveConstrained`: K⁻¹·Q, a column each, and (Qᵀ·K⁻¹·Q)⁻¹, a row after another;
    /// empty where they cannot be formed.
    struct ConstrainedSolutions {
        Matrix forces;
        std::vector<std::vector<Quad>> solutions;
        std::vector<long double> inverse;
    };
    std::optional<ConstrainedSolutions> constrainedSolutions;
    /// The solutions of the constraints' forces Q by `solveBy`, and (Qᵀ·F⁻¹·Q)⁻¹ of them; none
    /// where one cannot be solved or that matrix is singular.
    std::optional<ConstrainedSolutions> constrainedSolutionsBy(
        const std::function<std::vector<Quad>(const std::vector<long double>&)>& solveBy);
    /// Takes the solution `z` of F·z = f into the motions that the constraints allow, the
    /// solution of F·z + Q·ν = f, Qᵀ·z = 0, by the solutions that `solved` holds; f - Q·ν in
    /// `stiffness` where given, f there before.
    void keepWithinConstraints(const ConstrainedSolutions& solved, std::vector<Quad>& z,
                               std::vector<long double>* stiffness) const;
    /// Whether `solveConstrained` gave a solution.
    bool refinedWithinConstraints = false;
    /// Whether a solution by the factor of K in double words did not converge, so that its factor
    /// is in quadruple precision: see `solveByK`.
    bool refinedFailed = false;
    /// Whether the factor of K in double words in a minimum degree order refused a pivot, so that
    /// it is taken within the profile: see `stiffnessFactor`.
    bool sparseRefinedRefused = false;
    /// Whether the profile's factor of K bounds the round-off of each sum of its entries, and a
    /// pivot that the worst of it reaches is taken by what the factor and the sums left: see
    /// `stiffnessFactor`.
    bool boundsSums = false;
    /// The arrays of the shapes as `check` takes them, of the operands and products that
    /// `formProducts` writes, and of M·φ.
    std::unique_ptr<double[]> shapesArea, productsArea, massArea;
    Matrix shapes, stiffnessProducts, absoluteProducts, massProducts;
    /// The forces of the multipliers' constraints: the residual of a shape, whose multipliers
    /// are taken as 0, is that of the constrained problem without them.
    ConstraintForces constraintForces;
    /// Whether inverse iteration takes the shapes' span beside its steps from the heaviest DOFs.
    bool withShapes = true;
    /// Of the highest modes, the one the check refused before a step of inverse iteration, stepped
    /// about a shift of its own though its residual leaves its eigenvalue the digits given.
    int refusedHighest = -1;
    /// Whether the last step of inverse iteration of the highest modes was by the factor with the
    /// stiff bars held apart, beside no penalty on one DOF alone.
    bool steppedBesideBars = false;
    /// The shapes as the system gave them, with the multipliers, where there are any and the
    /// shapes were not made M-orthonormal.
    Matrix bordered;
    ID multipliers;                  ///< the equations of the Lagrange multipliers
    double stiffnessNorm = 0.0;      ///< the largest row sum of |K|
    double assembledNorm = 0.0;      ///< that of the assembled K alone, where it was summed
    bool byElements = false;         ///< see `judgeByElements`
    bool byUnshiftedFactor = false;  ///< see `judgeByElements`
    std::vector<int> partOfEquation; ///< see `equationParts`
    EquationParts* assembledParts = nullptr;
    FormedStiffnesses* formedStiffnesses = nullptr;
    const ID* knownMultipliers = nullptr; ///< see `takeMultipliers`
    std::vector<double> rowMasses;        ///< M·1, formed with the parts, infinite at a multiplier
    int numParts = 0;
    bool motionsSought = false;         ///< see `unstrainedMotions`
    std::optional<Matrix> foundMotions; ///< see `unstrainedMotions`, formed once
    int motionsSoughtOver = -1;         ///< the equations `foundMotions` was sought over
    /// The same motions with each body that the pencil's round-off alone moves in one held
    /// still, where the search formed any such; empty otherwise.
    Matrix stillMotions;
    /// Of `shiftAboveRoundOff`, the equation where the tangents' round-off gives those motions
    /// the most of their stiffness; -1 where none does.
    int roundOffMostAt = -1;
    int numMissed = 0, numBelow = 0; ///< see `getNumMissed`
    int numMissedAbove = 0;          ///< see `getNumMissedAbove`
    double missedBelow = 0.0;        ///< see `getMissedBelow`
    /// Beside multipliers, the first mode whose quotient with its ties held exactly differs from
    /// its eigenvalue as refined beyond the digits given, and by more than the energy of the
    /// break where it lies below, and that quotient; -1 where none.
    int heldMode = -1;
    double heldQuotient = 0.0;
    /// Of the last refinement, each mode's quotient with its ties held where it agreed with the
    /// refined one only as a mode of 0 would; NaN of the others.
    std::vector<double> heldAsZero;
    /// Of the last judgement, the eigenvalues of the modes that it passed as 0 only as their bound
    /// cannot tell them from 0; see `boundAsZeroAt`.
    std::vector<double> boundAsZero;
    /// Of the last judgement, whether it passed each mode as 0 to within its bound or what a
    /// backward-stable solution leaves, rather than by its digits apart from 0.
    std::vector<bool> zeroWithinBound;
    double zeroBelowApart = 0.0;        ///< see `zeroOnlyBelow`
    int missedAsFound = 0;              ///< see `getMissedAsFound`
    bool uncounted = false;             ///< see `passedUncounted`
    Matrix shapesKeptWithinConstraints; ///< the shapes that `reportBrokenConstraint` last passed
    /// Of the last judgement, whether it refused modes that passed as 0 beyond the motions that
    /// strain nothing.
    bool zerosBeyondMotions = false;
    /// Whether `reportMissedMode` refused by a count below a strained mode that the stiff part's
    /// round-off leaves below its zero level.
    bool missedBelowZeroLevel = false;
    /// Where `uncertainMode` found a mode's eigenvalue within the digits given but not its shape,
    /// the sine of the angle that its residual can turn the shape by; 0 otherwise.
    double shapeTurn = 0.0;
};

} // namespace velmora
