#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "analysis/driver/Analysis.h"
#include "analysis/driver/EquationParts.h"
#include "analysis/driver/StiffnessRoundOff.h"

#include <map>
#include <optional>
#include <span>

namespace velmora {

class AnalysisModel;
class ConstraintHandler;
class ConvergenceTest;
class DOF_Numberer;
class EigenSOE;
class EquiSolnAlgo;
class IncrementalIntegrator;
class LinearSOE;
class ModeCheck;
class SensitivityAlgorithm;

/// What a driver is assembled from, beside its integrator. All are borrowed.
struct AnalysisComponents {
    ConstraintHandler& handler;
    DOF_Numberer& numberer;
    AnalysisModel& model;
    EquiSolnAlgo& algorithm;
    LinearSOE& system;
    ConvergenceTest* test = nullptr;
};

/// What the static and the transient drivers share: they link the components, set the equations
/// up whenever the domain has changed, solve and commit a step, and find the modes.
///
/// A component must live until it is replaced, or the driver is cleared or destroyed.
class IncrementalAnalysis : public Analysis {
public:
    // The failures of `analyze`. After all but the first the model is back at its last commit.
    static constexpr int setUpFailed = -1;
    static constexpr int newStepFailed = -2;
    static constexpr int algorithmFailed = -3;
    static constexpr int commitFailed = -4;
    static constexpr int sensitivityFailed = -5;

    int domainChanged() override;
    /// Sets up if that is needed. Call it before using the model or the system between steps.
    int checkDomainChange();
    int initialize();
    /// Gives `commitFailed`, with a message, when a recorder has lost output. The step whose
    /// output it was stays committed.
    int checkRecorders(bool flush = false);
    /// Hands the eigenvalues to the domain and the mode shapes to its nodes.
    int eigen(int numModes, bool generalized = true, bool findSmallest = true);
    /// Empties the analysis model, which takes the DOF groups off the nodes.
    void clearAll();
    /// Whether the model and the equations are those of the domain as it stands.
    bool isSetUp();

    int setAlgorithm(EquiSolnAlgo& algorithm);
    int setLinearSOE(LinearSOE& system);
    int setEigenSOE(EigenSOE& system);
    int setConvergenceTest(ConvergenceTest& test);
    /// Runs after every converged step; null for none.
    void setSensitivityAlgorithm(SensitivityAlgorithm* algorithm) {
        theSensitivityAlgorithm = algorithm;
    }
    SensitivityAlgorithm* getSensitivityAlgorithm() const { return theSensitivityAlgorithm; }

    AnalysisModel& getModel() const { return theAnalysisModel; }
    ConstraintHandler& getConstraintHandler() const { return theConstraintHandler; }
    DOF_Numberer& getNumberer() const { return theDOF_Numberer; }
    EquiSolnAlgo& getAlgorithm() const { return *theAlgorithm; }
    LinearSOE& getLinearSOE() const { return *theSOE; }
    IncrementalIntegrator& getIntegrator() const { return *theIntegrator; }
    ConvergenceTest* getConvergenceTest() const { return theTest; }

protected:
    /// `name` begins the driver's messages.
    IncrementalAnalysis(const char* name, Domain& domain, const AnalysisComponents& components,
                        IncrementalIntegrator& integrator);

    void linkIntegrator(IncrementalIntegrator& integrator);
    int setUpIfNeeded();
    void requireSetUp() { domainStamp.reset(); }

    /// Has the integrator begin a step; a static one ignores `dT`.
    virtual int newStep(double dT) = 0;
    /// Begins, solves and commits a step; returns 0 or the failure. It reverts only when the
    /// command is abandoned, so that a message can still tell where the step failed.
    int takeStep(double dT, bool withSensitivity = true);
    void revertStep();
    /// The start of the message for a failure of `takeStep`.
    void reportStepFailure(int failure) const;
    /// The end of a message that names a step.
    void reportStep(int step) const;

    AnalysisModel& theAnalysisModel;
    EigenSOE* theEigenSOE = nullptr;

private:
    void linkComponents();
    /// Links the components to this analysis again where another analysis that shares the
    /// algorithm or the integrator has linked them to its own.
    void reclaimComponents();
    int failSetUp(int code, const char* operation) const;
    /// What `findCheckedModes` gives where the modes found were refused, and where round-off of
    /// the assembly ate what they move, which no other solution gives back.
    static constexpr int modesRefused = -4;
    static constexpr int modelRefused = -5;
    /// Assembles and solves the eigenproblem in `theEigenSOE`, checks the modes and gives them,
    /// of a modal mass of 1 where `unitModalMass`; fails after a message otherwise.
    /// Where the check counts modes missed below the highest found, the modes beyond are solved
    /// for as well, `widenings` times at most.
    int findCheckedModes(int numModes, bool generalized, bool findSmallest, Vector& eigenvalues,
                         Matrix& shapes, bool unitModalMass, int widenings = 2);
    /// The lowest `numModes` of as many more as the check that `refused` them counted missed
    /// below the highest found, `leastMissed` at least, solved for and checked; false where they
    /// are not found, not all modes, or fewer below that count's shift than it counted.
    bool findWiderModes(int numModes, const ModeCheck& refused, bool generalized, bool findSmallest,
                        Vector& eigenvalues, Matrix& shapes, bool unitModalMass, int widenings,
                        int leastMissed = 0);
    /// The lowest `numModes` of as many more as the check that `refused` them counted missed
    /// below the modes as it found them, where more of those passed as 0 than the motions that
    /// strain nothing, and that is more than one more at a time reached; false where they are not
    /// found.
    bool findModesMissedAsFound(int numModes, const ModeCheck& refused, bool generalized,
                                bool findSmallest, Vector& eigenvalues, Matrix& shapes,
                                bool unitModalMass, int widenings);
    /// The lowest `numModes` of `wider`, solved for and checked; false where they are not found,
    /// not all modes, or fewer than `numBelow` below `below`; `asCounted`, other than `numBelow`
    /// there or not all the `numModes`.
    bool findLowestOfWider(int numModes, int wider, bool generalized, bool findSmallest,
                           Vector& eigenvalues, Matrix& shapes, bool unitModalMass, int widenings,
                           int numBelow, double below, bool asCounted = false);
    /// Where the modes that `findCheckedModes` gave `refused`, or the model refused by them, came
    /// of a refinement in one block from below the round-off of the largest, the same with each
    /// mode refined at a shift of its own: 0 where those pass, `refused` otherwise.
    int findModesRefinedAlone(int refused, int numModes, bool generalized, bool findSmallest,
                              Vector& eigenvalues, Matrix& shapes, bool unitModalMass);
    /// The same in the dense system, set up for the model as it stands.
    int findDenseModes(EigenSOE& dense, int numModes, bool generalized, bool findSmallest,
                       Vector& eigenvalues, Matrix& shapes);
    /// The modes by every route, the first solution's and those after its refusal: 0 where they
    /// pass, the refusal's result, its messages written, otherwise. Where the first solution
    /// failed as the linear system could not hold or factor K - σ·M, `inDouble` takes a system
    /// that factors it in double precision, if one is given and the eigen system has one.
    int findModesByEveryRoute(int numModes, bool generalized, bool findSmallest,
                              Vector& eigenvalues, Matrix& shapes,
                              std::unique_ptr<LinearSOE>* inDouble = nullptr);
    /// The same with `system` in place of the linear system, its messages dropped: whether they
    /// pass; false where there is none.
    /// The modes once more with each stiff bar softened that carries no force in any motion the
    /// model admits: one whose one end has no mass and nothing else there, or whose ends a
    /// multiplier ties. The model's modes are those of the softened model exactly.
    bool findModesWithIdleBarsSoftened(int numModes, bool generalized, bool findSmallest,
                                       Vector& eigenvalues, Matrix& shapes);
    /// Last, where every route refused the highest modes: the values that the routes solved, or
    /// else those that the counts place, each proven or dropped by the counts about it, with
    /// shapes of their own, checked as any solution's; false where that does not give them.
    bool findHighestByCounts(int numModes, bool generalized, bool findSmallest, Vector& eigenvalues,
                             Matrix& shapes);
    bool findModesFactoredInDouble(std::unique_ptr<LinearSOE> system, int numModes,
                                   bool generalized, bool findSmallest, Vector& eigenvalues,
                                   Matrix& shapes);
    /// Where every solution of the highest `numModes` modes was refused and a check counted some
    /// missed above the lowest found: the highest of as many more, by the system or else by a
    /// dense one, each by its route anew where `graded`, where those pass; false otherwise.
    bool findHighestOfWider(int numModes, bool generalized, Vector& eigenvalues, Matrix& shapes,
                            bool graded = false);
    /// Notes what the check that refused the highest modes counted missed above them.
    void noteMissedAbove(const ModeCheck& refused, bool findSmallest);
    /// Where every solution of the lowest modes was refused: the model's rigid-body motions, of
    /// eigenvalue 0, where its K is positive semi-definite and it has as many as were asked for.
    bool findRigidBodyModes(int numModes, bool generalized, bool findSmallest, Vector& eigenvalues,
                            Matrix& shapes);
    bool assembleEigenproblem(bool generalized);
    /// Solves the assembled eigenproblem, again below a shift at which it was singular where its
    /// system can move the shift; or fails after naming where the factors were singular.
    bool solveEigenproblem(int numModes, bool generalized, bool findSmallest);
    /// Assembles and solves it again, its messages dropped, for the system to hold those modes.
    bool resolve(int numModes, bool generalized, bool findSmallest);
    /// Refuses the modes found where one of them moves stiffness that round-off of the assembly
    /// ate, naming the node and DOF. Where the round-off of the penalties can move a mode asked
    /// for, the modes beyond them are solved for as well, to judge it beside the lowest mode that
    /// the round-off leaves three digits, as the rigid-body modes of a free model are, and dropped.
    bool checkStiffnessKept(int numModes, bool generalized, bool findSmallest);
    /// The number of finite eigenvalues of the assembled pencil, where its M is diagonal and K is
    /// definite over the equations without mass; none where that is not so or not proved.
    std::optional<int> finiteEigenvalues(ModeCheck& modes, bool generalized);
    /// Judges the first `numModes` of the `numFound` modes solved for, the lowest or, without
    /// `findSmallest`, the highest. Where the round-off of the penalties can move one, `keptFound`
    /// is the lowest of those found that it leaves three digits, beside which a mode 0 to within
    /// it is 0, or 0 where none is; -1 otherwise.
    bool checkStiffnessKept(int numModes, int numFound, bool generalized, bool findSmallest,
                            double& keptFound);
    /// How a shape strains the elements, each in extended precision.
    struct ElementStrain {
        double energy = 0.0;      ///< φᵀ·K·φ of them all
        double eatenEnergy = 0.0; ///< of those whose stiffness round-off ate
        double eatenScale = 0.0;  ///< of those, their largest diagonal times their largest φ²
        double constraintEnergy = 0.0; ///< of the penalties' and multipliers' elements
        /// Whether it strains none, penalties and multipliers' elements among them, beyond the
        /// round-off of its own stiffness: a rigid-body motion, a mode of eigenvalue 0 of the
        /// model whatever round-off of the sums ate.
        bool unstrained = false;
    };
    /// Refuses the modes where one that the check passed as 0 only as no bound tells it from 0
    /// strains a stiffness that round-off of the assembled K ate, or is carried by the elements
    /// whose stiffness it ate within the round-off of their own products.
    bool reportEatenBoundAsZero(const ModeCheck& modes, bool generalized);
    /// Whether the eigenvalue of `shape` is one of the model whose stiff parts, which the shape
    /// leaves unstrained, are rigid, to the digits given, and those parts' give moves it less.
    bool boundInRigidLimit(const Vector& shape, double eigenvalue, bool generalized);
    /// Refuses the modes found where one needs a bar's round-off across its axis to hold a DOF:
    /// see the definition.
    /// `holding`, where some bar may hold a DOF so, is set to the least stiffness of those bars.
    bool reportHeldAcrossStiffBars(const Vector& eigenvalues, const Matrix& shapes,
                                   bool generalized, double& holding);
    ElementStrain strainOf(const Vector& shape);
    /// φᵀ·M·φ of the diagonal of M, or φᵀ·φ of the standard problem.
    double modalMassOf(const Vector& shape, bool generalized) const;
    /// Refuses the modes found where a mode that they miss hides below the highest of them: the
    /// motion as one of DOFs that penalties or stiff parts tie, where those ate the stiffness
    /// beside them, has a Rayleigh quotient, outside the modes found, below it. The solver's own
    /// eigenvalues judge as well unless `solverValuesLost`: round-off ate what they tell.
    bool checkNoModeHidden(const Vector& eigenvalues, const Matrix& shapes, bool generalized,
                           bool solverValuesLost = false);
    /// The same of the groups that stiff parts and penalties tie, and where `eatenTie` of those
    /// that the members whose stiffness they ate tie to them.
    bool noModeHiddenBeside(const Vector& eigenvalues, const Matrix& shapes, bool generalized,
                            bool solverValuesLost, bool eatenTie);
    /// (K - λ·M)·φ of a mode without the penalties and the elements that ate a stiffness beside
    /// them: the force that those must carry at each DOF, beside what they carry of it.
    StiffnessRoundOff::Carried carriedByStiffParts(const Vector& shape, double eigenvalue,
                                                   bool generalized);
    /// Of the equations `members` moved as one by 1, of the first `n`, a bound from above on the
    /// least stiffness of that motion with the other DOFs free, of the elements' K.
    std::optional<double> stiffnessAsOne(std::span<const int> members, int n);
    /// Gives each group that stiff elements tie its free motion beside it, of the soft elements'
    /// K at the group's nodes, where that motion moves a DOF beside the group.
    void addFreeMotions(StiffnessRoundOff::Carried& carried, const ID& multipliers);
    /// Where a mode needs the give of a support's penalty that round-off ate beyond the digits
    /// given of its eigenvalue, refuses the modes after a message that names the node and DOF.
    bool reportGiveOfEatenSupports(const Vector& eigenvalues, const Matrix& shapes,
                                   bool generalized);
    /// Whether modes that the check refined, one column a mode, leave no force that round-off
    /// alone holds, as `StiffnessRoundOff::heldByRoundOff` judges a refined mode; with
    /// `besideTies`, on the free motions beside stiff elements' ties alone, as
    /// `StiffnessRoundOff::unbalancedBesideTies` judges them, refusing them naming the node and
    /// DOF.
    bool tiesBalanced(const Vector& eigenvalues, const Matrix& shapes, bool generalized,
                      bool besideTies = false);
    /// Refuses the lowest modes of the standard problem, naming the node and DOF, where the model
    /// with the DOFs that its stiff parts tie held as one and those that they hold otherwise held
    /// still, those parts left out, has more eigenvalues below the highest found than were found:
    /// its eigenvalues lie above the model's, each above the one of its place.
    bool reportMissedBesideRigidParts(const Vector& eigenvalues, const char* caller);
    /// Refuses the lowest modes of the generalized problem, its M diagonal, naming the node and
    /// DOF, where the model with its stiff bars held rigid, those of `rigidFrom` and more too, its
    /// multipliers' constraints kept and the DOFs that other stiff parts and penalties hold held
    /// still, those parts left out, has more eigenvalues below the highest found than were found.
    /// Of the standard problem, without `generalized`, its masses are those of the unit M, each
    /// penalty holds its constraint as a stiff bar holds its axis, each combination of its DOFs
    /// that it constrains one axis, and the count is made below each mode found.
    bool reportMissedInRigidLimit(const Vector& eigenvalues, const char* caller,
                                  double rigidFrom = std::numeric_limits<double>::infinity(),
                                  bool generalized = true);
    /// Reports mode k as missed where more of `values`, each above the model's eigenvalue of its
    /// place, lie below a shift just below the highest of `eigenvalues` than those do, at the
    /// nearest shift whose margin `roundOff` of `values` leaves; `held` tells how the model that
    /// gave them was held. With `belowEach`, below each of `eigenvalues` that the margins leave
    /// above `roundOff`, each of `values` counted only where it lies below the shift by its
    /// round-off. `heldShape(k)` gives the held model's k-th shape over the equations, which
    /// bounds the mode missed at that place: the refusal names where it moves most.
    bool reportCountedAbove(const Vector& eigenvalues, const Vector& values, double roundOff,
                            int eatenAt, const char* held, const char* caller,
                            const std::function<Vector(int)>& heldShape, bool belowEach = false);
    /// Reports mode `found` + 1 as missed where `counted` of the held model lie below `shift`,
    /// naming the eaten stiffness that `missedShape` moves most and, where it moves another DOF
    /// more, that DOF; `eatenAt` where it gives no shape or moves no eaten one.
    void reportCountedBelow(int found, int counted, double shift, int eatenAt, const char* held,
                            const char* caller, const Vector& missedShape);
    /// K of the elements that eat no stiffness, each equation summed into its `place`, those of
    /// place -1 left out, and without `withPenalties` those of no penalty.
    Matrix stiffnessLeft(const std::vector<int>& place, int numLeft,
                         double rigidFrom = std::numeric_limits<double>::infinity(),
                         bool withPenalties = true);
    /// Refuses a mass matrix that the eigen system cannot take, naming the node and DOF.
    bool checkMassTaken() const;

    const char* name;
    ConstraintHandler& theConstraintHandler;
    DOF_Numberer& theDOF_Numberer;
    EquiSolnAlgo* theAlgorithm;
    LinearSOE* theSOE;
    IncrementalIntegrator* theIntegrator;
    ConvergenceTest* theTest;
    StiffnessRoundOff stiffnessRoundOff;
    /// The parts that the stiffnesses last assembled for the modes hold together.
    EquationParts stiffnessParts;
    /// Those stiffnesses, for the check of the modes.
    FormedStiffnesses formedStiffnesses;
    /// Of each group of equations moved as one, `stiffnessAsOne` of the tangents assembled.
    std::map<std::vector<int>, std::optional<double>> stiffnessesAsOne;
    /// Whether the last assembly met a bar whose axis is inclined to the DOFs.
    bool inclinedBarsAssembled = false;
    /// The equations of the Lagrange multipliers at the last set-up, for the check of the modes.
    ID multiplierList;
    /// Whether the last refusal of `checkStiffnessKept` was of a mode that moves a stiffness that
    /// round-off of the assembly ate, of the elements' own, which their K in quadruple precision
    /// still holds, or of one of the highest modes: the modes are then judged by it before the
    /// refusal stands.
    bool lossInElementsKept = false;
    /// Whether their K in quadruple precision holds it only for the modes as the solver gave them,
    /// which move the DOFs where it keeps fewer than twelve digits too little to reach twelve
    /// digits of their eigenvalues: they are then judged by the factor of K alone.
    bool lossKeptForModesOnly = false;
    /// Whether the last refusal of `checkStiffnessKept` was of a force that the solver's mode
    /// leaves on the motion as one of DOFs that a stiff element ties, and of nothing else: the
    /// lowest modes that the check refines are then judged so in place of the solver's, and the
    /// refusal stands where they are refused.
    bool lossAtStiffTies = false;
    /// Whether a mode judged by `checkStiffnessKept` had a free motion beside a stiff element's
    /// tie: the modes returned are then judged on it.
    bool freeMotionsFormed = false;
    /// Of the highest modes, the fewest that a check of a call's solutions counted missed above
    /// the lowest found; 0 where none did.
    int missedAboveFound = 0;
    /// Of the last modes that `findCheckedModes` gave, where one passed as 0 only within the
    /// digits of a mode told apart above it, that mode's eigenvalue; else 0.
    double zeroOnlyBelow = 0.0;
    /// Whether the last modes that `findCheckedModes` passed were bounded by a gap below the
    /// highest that no count proved.
    bool passedGapUnproven = false;
    /// Whether the last call of `solveEigenproblem` failed.
    bool eigenSolveFailed = false;
    /// Of a call for the highest modes, the eigenvalues that each route's solution gave, where
    /// `gatherSolved`: only candidates, for `findHighestByCounts`.
    std::vector<double> solvedHighest;
    bool gatherSolved = false;
    SensitivityAlgorithm* theSensitivityAlgorithm = nullptr;
    /// The domain's stamp at the last set-up that succeeded and still holds.
    std::optional<int> domainStamp;
    /// The model's build at that set-up: another analysis sharing the model may build it again.
    long modelBuild = -1;
};

} // namespace velmora
