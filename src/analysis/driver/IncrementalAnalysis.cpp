#include "analysis/driver/IncrementalAnalysis.h"

#include "analysis/algorithm/EquiSolnAlgo.h"
#include "analysis/algorithm/SingularEquation.h"
#include "analysis/driver/ConstraintForces.h"
#include "analysis/driver/ModeCheck.h"
#include "analysis/driver/SensitivityAlgorithm.h"
#include "analysis/equations/EigenSOE.h"
#include "analysis/equations/GivenModesSOE.h"
#include "analysis/equations/LinearSOE.h"
#include "analysis/handler/ConstraintHandler.h"
#include "analysis/handler/weighted/LagrangeDOF_Group.h"
#include "analysis/handler/weighted/LagrangeFE.h"
#include "analysis/handler/weighted/PenaltyFE.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/numberer/DOF_Numberer.h"
#include "core/Error.h"
#include "core/EventPause.h"
#include "core/graph/Graph.h"
#include "core/numeric/LineSums.h"
#include "core/numeric/SymmetricEigen.h"
#include "core/stream/HeldMessages.h"
#include "domain/Domain.h"
#include "domain/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {
namespace {

/// Puts the modes in ascending order of their eigenvalues, each shape with its own. The check
/// gives the zero modes the Rayleigh quotients of their shapes, round-off of 0 of either sign, and
/// the modes beside them those of its refinement, in the places that the solution gave them.
void sortAscending(Vector& eigenvalues, Matrix& shapes) {
    const int numModes = eigenvalues.Size(), n = shapes.noRows();
    std::vector<int> order(numModes);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&eigenvalues](int i, int j) { return eigenvalues(i) < eigenvalues(j); });
    if (std::is_sorted(order.begin(), order.end()))
        return;
    const Vector values = eigenvalues;
    const Matrix given = shapes;
    for (int mode = 0; mode < numModes; ++mode) {
        eigenvalues(mode) = values(order[mode]);
        std::copy_n(given.column(order[mode]), n, shapes.column(mode));
    }
}

/// A penalty's matrix and its equations, of the parts that penalties add to K.
struct PenaltyPart {
    Matrix stiffness;
    ID id;
};

// A DOF that penalties hold to a support carries the force of the elements beside it by a motion
// of that force over the penalties, which the shape need keep no digit of: beside an equalDOF's
// penalty of 1e50 to a fixed node, the dense banded solution gave the light end of a chain 0 there
// and 2.48438 for 2.4843756, whose soft bar's force of 3.5 the penalties carry by a motion of
// 3.5e-50, and the mode was refused as held by round-off at the tied node. Each group that
// penalties tie, where the shape leaves all of it still to within its round-off, is solved for
// the motion by which its penalties carry what the elements leave there; where that motion is
// still below that round-off, or where the energy that it takes of the penalties, the elements
// and the inertia there, counted once for each member, the elements beside them taking as much,
// lies below `allowed`, what the solve leaves of the force is what stands at each member: the
// mode moved so keeps its eigenvalue to the digits given. Beside a penalty of 1e12 that tied a
// node to a support, the standard problem's soft mode of 0.01 left 0.01 there, which the tie
// carries by 2e-14, where the chain's bar of 1e300 leaves round-off of 2.2e-16. A group free of
// every support has no such motion for a net force, and keeps the force it has; one that a stiff
// element holds as well carries by that element's motion too, and is left as it is.
void carryByPenalties(const std::vector<PenaltyPart>& parts, const Vector& shape,
                      const std::vector<double>& inertia, double allowed,
                      StiffnessRoundOff::Carried& carried) {
    constexpr int largestGroup = 48;
    constexpr double eps = std::numeric_limits<double>::epsilon();
    const int n = std::min(shape.Size(), carried.unbalanced.Size());
    if (parts.empty() || n == 0)
        return;
    double largestMotion = 0.0;
    for (int j = 0; j < n; ++j)
        largestMotion = std::max(largestMotion, std::abs(shape(j)));
    const double stillness = eps * largestMotion;
    std::vector<int> groups(n);
    std::iota(groups.begin(), groups.end(), 0);
    const auto top = [&groups](int j) {
        while (groups[j] != j)
            j = groups[j] = groups[groups[j]];
        return j;
    };
    std::vector<bool> penalised(n, false);
    for (const PenaltyPart& part : parts) {
        int first = -1;
        for (const int equation : part.id) {
            if (equation < 0 || equation >= n)
                continue;
            penalised[equation] = true;
            if (first < 0)
                first = equation;
            else
                groups[top(equation)] = top(first);
        }
    }
    std::vector<std::vector<int>> members(n);
    for (int j = 0; j < n; ++j)
        if (penalised[j])
            members[top(j)].push_back(j);
    std::vector<int> placeOf(n, -1);
    for (const std::vector<int>& group : members) {
        const int size = static_cast<int>(group.size());
        if (size == 0 || size > largestGroup || std::any_of(group.begin(), group.end(), [&](int j) {
                return !(std::abs(shape(j)) <= stillness) || carried.byStiffElement[j];
            }))
            continue;
        for (int k = 0; k < size; ++k)
            placeOf[group[k]] = k;
        Matrix stiffness(size, size);
        Vector force(size);
        for (int k = 0; k < size; ++k)
            force(k) = -carried.unbalanced(group[k]);
        const int root = top(group.front());
        for (const PenaltyPart& part : parts) {
            const int count =
                std::min({part.id.Size(), part.stiffness.noRows(), part.stiffness.noCols()});
            int inGroup = -1;
            for (int i = 0; i < count && inGroup < 0; ++i)
                if (part.id(i) >= 0 && part.id(i) < n)
                    inGroup = top(part.id(i)) == root ? 1 : 0;
            if (inGroup != 1)
                continue;
            for (int i = 0; i < count; ++i) {
                if (part.id(i) < 0 || part.id(i) >= n)
                    continue;
                for (int k = 0; k < count; ++k) {
                    if (part.id(k) < 0 || part.id(k) >= n)
                        continue;
                    stiffness(placeOf[part.id(i)], placeOf[part.id(k)]) += part.stiffness(i, k);
                    force(placeOf[part.id(i)]) -= part.stiffness(i, k) * shape(part.id(k));
                }
            }
        }
        Vector motion(size);
        if (stiffness.Solve(force, motion) < 0)
            continue;
        bool still = true;
        double energy = std::abs(force.dot(motion));
        for (int k = 0; k < size; ++k) {
            const int j = group[k];
            still = still && std::abs(shape(j) + motion(k)) <= stillness;
            energy += (std::abs(carried.soft(j)) + inertia[j]) * motion(k) * motion(k);
        }
        if (!still && !(2.0 * size * energy <= allowed))
            continue;
        Vector left = force;
        left.addMatrixVector(1.0, stiffness, motion, -1.0);
        if (carried.leftByPenalties.empty())
            carried.leftByPenalties.assign(n, -1.0);
        for (int k = 0; k < size; ++k)
            if (std::isfinite(left(k)))
                carried.leftByPenalties[group[k]] = std::abs(left(k));
    }
}

/// A share of a whole in words: "0.25 of its eigenvalue", "all of its eigenvalue" or "as much as
/// itself" where it is the whole to within the digits said, "3.5 times itself" beyond it, where
/// "1 of its eigenvalue" read as a slip.
struct ShareOf {
    double share;
    const char* whole;
};

VLM_Stream& operator<<(VLM_Stream& stream, ShareOf of) {
    constexpr double wholeWithin = 5e-3;
    const bool itself = std::string_view(of.whole) == "itself";
    if (std::abs(of.share - 1.0) <= wholeWithin)
        return stream << (itself ? "as much as " : "all of ") << of.whole;
    return stream << of.share << (of.share > 1.0 ? " times " : " of ") << of.whole;
}

// The largest sum of the magnitudes of a square matrix's row, ‖A‖∞, which bounds its eigenvalues.
double largestRowSum(const Matrix& a) {
    return largestLineSum(a.noRows(), a.noCols(), [&a](int i, int k) { return a(i, k); });
}

// The element's largest diagonal entry of K, or -1 where it is a penalty's or no bar's: a bar at
// least some stiffness is held rigid in the rigid-limit count.
double barStiffness(const FE_Element& element, const Matrix& tangent, int count) {
    int pivot = -1;
    for (int a = 0; a < count; ++a)
        if (pivot < 0 || tangent(a, a) > tangent(pivot, pivot))
            pivot = a;
    if (pivot < 0 || dynamic_cast<const PenaltyFE*>(&element) || !isBar(tangent, count))
        return -1.0;
    return tangent(pivot, pivot);
}

/// The force of row `i` of an element's `size` by `size` tangent on `shape`, summed in extended
/// precision over the DOFs of `id` that are among the `n` equations.
long double rowForce(const Matrix& tangent, const ID& id, int size, int n, const Vector& shape,
                     int i) {
    long double force = 0.0L;
    for (int k = 0; k < size; ++k)
        if (id(k) >= 0 && id(k) < n)
            force += static_cast<long double>(tangent(i, k)) * shape(id(k));
    return force;
}

} // namespace

IncrementalAnalysis::IncrementalAnalysis(const char* name, Domain& domain,
                                         const AnalysisComponents& components,
                                         IncrementalIntegrator& integrator)
    : Analysis(domain), theAnalysisModel(components.model), name(name),
      theConstraintHandler(components.handler), theDOF_Numberer(components.numberer),
      theAlgorithm(&components.algorithm), theSOE(&components.system), theIntegrator(&integrator),
      theTest(components.test ? components.test : theAlgorithm->getConvergenceTest()) {
    theAnalysisModel.setLinks(domain, theConstraintHandler);
    theDOF_Numberer.setLinks(theAnalysisModel);
    linkComponents();
}

void IncrementalAnalysis::linkComponents() {
    theConstraintHandler.setLinks(theDomain, theAnalysisModel, *theIntegrator);
    theIntegrator->setLinks(theAnalysisModel, *theSOE, theTest);
    theAlgorithm->setLinks(theAnalysisModel, *theIntegrator, *theSOE, theTest);
    if (theEigenSOE)
        theEigenSOE->setLinearSOE(*theSOE);
}

void IncrementalAnalysis::reclaimComponents() {
    if (theAlgorithm->getIncrementalIntegrator() != theIntegrator ||
        theAlgorithm->getLinearSOE() != theSOE ||
        theAlgorithm->getAnalysisModel() != &theAnalysisModel)
        linkComponents();
}

int IncrementalAnalysis::setUpIfNeeded() {
    reclaimComponents();
    return isSetUp() ? 0 : domainChanged();
}

int IncrementalAnalysis::setAlgorithm(EquiSolnAlgo& algorithm) {
    theAlgorithm = &algorithm;
    if (!theTest)
        theTest = algorithm.getConvergenceTest();
    algorithm.setLinks(theAnalysisModel, *theIntegrator, *theSOE, theTest);
    if (isSetUp() && algorithm.domainChanged() < 0)
        requireSetUp();
    return 0;
}

void IncrementalAnalysis::linkIntegrator(IncrementalIntegrator& integrator) {
    theIntegrator = &integrator;
    linkComponents();
}

int IncrementalAnalysis::setLinearSOE(LinearSOE& system) {
    theSOE = &system;
    linkComponents();
    requireSetUp();
    return 0;
}

int IncrementalAnalysis::setEigenSOE(EigenSOE& system) {
    theEigenSOE = &system;
    linkComponents();
    requireSetUp();
    return 0;
}

int IncrementalAnalysis::setConvergenceTest(ConvergenceTest& test) {
    theTest = &test;
    theIntegrator->setLinks(theAnalysisModel, *theSOE, theTest);
    return theAlgorithm->setConvergenceTest(theTest);
}

void IncrementalAnalysis::clearAll() {
    requireSetUp();
    // Another analysis may have filled the shared model through its own handler.
    theAnalysisModel.clearAll();
    theConstraintHandler.clearAll();
    theAnalysisModel.setLinks(theDomain, theConstraintHandler);
}

bool IncrementalAnalysis::isSetUp() {
    return domainStamp == theDomain.hasDomainChanged() && modelBuild == theAnalysisModel.getBuild();
}

int IncrementalAnalysis::domainChanged() {
    const int stamp = theDomain.hasDomainChanged();
    clearAll();
    if (theConstraintHandler.handle() < 0)
        return failSetUp(-1, "ConstraintHandler::handle");
    if (theDOF_Numberer.numberDOF() < 0)
        return failSetUp(-2, "DOF_Numberer::numberDOF");
    if (theConstraintHandler.doneNumberingDOF() < 0)
        return failSetUp(-2, "ConstraintHandler::doneNumberingDOF");

    Graph& graph = theAnalysisModel.getDOFGraph();
    if (theSOE->setSize(graph) < 0)
        return failSetUp(-3, "LinearSOE::setSize");
    if (theEigenSOE) {
        if (theEigenSOE->setSize(graph) < 0)
            return failSetUp(-3, "EigenSOE::setSize");
        multiplierList = multiplierEquations(theAnalysisModel);
        theEigenSOE->setMultipliers(multiplierList);
    }
    // The check of the modes orders K of the elements by the same graph, which took 1.5 % of eigen
    // of the building of 12 rigid floors to form again: it is kept where it is small, some 1e7
    // bytes at most, and freed before the system is factored otherwise.
    constexpr int mostKeptEdges = 250000;
    if (graph.getNumEdge() > mostKeptEdges)
        theAnalysisModel.clearDOFGraph();

    if (theIntegrator->domainChanged() < 0)
        return failSetUp(-4, "Integrator::domainChanged");
    if (theAlgorithm->domainChanged() < 0)
        return failSetUp(-5, "Algorithm::domainChanged");
    domainStamp = stamp;
    modelBuild = theAnalysisModel.getBuild();
    return 0;
}

int IncrementalAnalysis::failSetUp(int code, const char* operation) const {
    return fail(code, name, "::handle() - ", operation, "() failed\n");
}

int IncrementalAnalysis::checkDomainChange() {
    if (setUpIfNeeded() < 0)
        return fail(-1, "DirectIntegrationAnalysis::initialize() - domainChanged() failed\n");
    return 0;
}

int IncrementalAnalysis::initialize() {
    if (checkDomainChange() < 0)
        return -1;
    if (theIntegrator->initialize() < 0)
        return fail(-2,
                    "DirectIntegrationAnalysis::initialize() - integrator initialize() failed\n");
    theIntegrator->commit();
    return 0;
}

int IncrementalAnalysis::takeStep(double dT, bool withSensitivity) {
    try {
        // The last step is committed: the window may draw the model, or stop the analysis here.
        theEventPause.take();
        if (newStep(dT) < 0)
            return newStepFailed;
        if (theAlgorithm->solveCurrentStep() < 0)
            return algorithmFailed;
        if (withSensitivity && theSensitivityAlgorithm &&
            theSensitivityAlgorithm->computeGradients() < 0)
            return sensitivityFailed;
        return theIntegrator->commit() < 0 ? commitFailed : 0;
    } catch (...) {
        revertStep();
        throw;
    }
}

int IncrementalAnalysis::checkRecorders(bool flush) {
    const bool stepsKept = theDomain.checkRecorderOutput(flush);
    const bool iterationsKept = theAlgorithm->checkRecorderOutput(flush);
    if (stepsKept && iterationsKept)
        return 0;
    return fail(commitFailed, name, "::analyze() - a recorder could not write its output at time ",
                theDomain.getCurrentTime(), "\n");
}

void IncrementalAnalysis::revertStep() {
    theConstraintHandler.revertToLastCommit();
    theDomain.revertToLastCommit();
    theIntegrator->revertToLastStep();
}

void IncrementalAnalysis::reportStepFailure(int failure) const {
    report(name, "::analyze() - the ");
    if (failure == algorithmFailed)
        report("Algorithm failed");
    else if (failure == sensitivityFailed)
        report("SensitivityAlgorithm failed");
    else
        report("Integrator failed", failure == commitFailed ? " to commit" : "");
}

void IncrementalAnalysis::reportStep(int step) const {
    report(" at iteration: ", step, " with domain at load factor ", theDomain.getCurrentTime(),
           "\n");
}

int IncrementalAnalysis::eigen(int numModes, bool generalized, bool findSmallest) {
    if (!theEigenSOE)
        return fail(-1, "WARNING ", name, "::eigen() - no EigenSOE has been set\n");
    theAnalysisModel.eigenAnalysis(numModes, generalized, findSmallest);
    if (setUpIfNeeded() < 0)
        return fail(-1, name, "::eigen() - domainChanged failed\n");
    theEigenSOE->startRequest();
    // The standard problem takes every unknown as a unit mass: a multiplier's row would be one
    // more, and the eigenvalues those of the constraints' bordered matrix, negative ones among
    // them, not the model's.
    if (!generalized && hasMultipliers(theAnalysisModel))
        return fail(-1, "WARNING ", name,
                    "::eigen() - the standard problem takes no Lagrange multipliers, which are "
                    "no unknowns of a mode: give it constraints Transformation or Penalty, or "
                    "solve the generalized problem\n");

    // An eigen system may work in the linear system's matrix.
    theAlgorithm->tangentLost();
    Vector eigenvalues;
    Matrix shapes;
    solvedHighest.clear();
    gatherSolved = !findSmallest;
    struct StopGathering {
        IncrementalAnalysis& analysis;
        ~StopGathering() {
            analysis.gatherSolved = false;
            analysis.solvedHighest.clear();
        }
    } stopGathering{*this};
    {
        HeldMessages held;
        std::unique_ptr<LinearSOE> inDouble;
        int result = findModesByEveryRoute(numModes, generalized, findSmallest, eigenvalues, shapes,
                                           &inDouble);
        // Where the system asked for could not hold or factor K - σ·M, every route is taken once
        // more by a system that factors it in double precision in its place, last: of a chain whose
        // bars of 1e12 and 1e100 a diagonal system could not hold, the dense solution of the
        // highest two was refused, where the iteration gives 0.01979802 1.010202, right.
        if (result != 0 && findModesFactoredInDouble(std::move(inDouble), numModes, generalized,
                                                     findSmallest, eigenvalues, shapes))
            result = 0;
        // Last, where every route was refused, with each stiff bar softened that no motion the
        // model admits strains: beside a bar of 3.5e66 to a joint without mass that nothing else
        // holds, round-off ate the bar of 7.25e5 beyond it, and every route refused a truss's
        // lowest two, 0 3.625e6, which the model without the bar gives.
        if (result != 0 &&
            findModesWithIdleBarsSoftened(numModes, generalized, findSmallest, eigenvalues, shapes))
            result = 0;
        // And last, the values that the routes solved, where the counts about them prove them
        // as the model's highest: beside a bar of 1e93 every route refused a truss's highest
        // two, 4e12 and 8e19, which the dense solution had given right. So of the standard
        // problem: beside a free part of bars of 1e30 that a bar of 0 cut off from a chain on a
        // support, the banded solver gave the part's soft mode, which the assembled K lost, among
        // the highest, and every route refused the highest five, 1001.001 to 3e30.
        if (result != 0 &&
            findHighestByCounts(numModes, generalized, findSmallest, eigenvalues, shapes))
            result = 0;
        if (result != 0) {
            held.release();
            return result;
        }
    }

    // A value that is no number, or beyond the largest double, is no mode that any bound proved:
    // beside a bar of 1e300 on a joint of mass 5e-9 the dense solution's highest of a chain, past
    // the largest double, came out as no number with success.
    for (int mode = 0; mode < eigenvalues.Size(); ++mode)
        if (!std::isfinite(eigenvalues(mode)) ||
            std::abs(eigenvalues(mode)) == std::numeric_limits<double>::max())
            return fail(-1, "WARNING ", name, "::eigen() - mode ", mode + 1, " of ",
                        theEigenSOE->getClassType(), ", ", eigenvalues(mode),
                        ", is not a mode of the model: its eigenvalue is no finite number, beyond "
                        "the largest double or undetermined\n");

    // Where a bar's round-off may hold a DOF across its axis, the count of the assembled K below
    // the modes is that of another model, which may lack a mode that the slide across the bar
    // gives: the model with such bars held rigid counts it. Beside a bar of 1e200 from a pin to a
    // node tied to another, a truss's lowest two came out 0 5e-07 with success for 0 2.104968e-08.
    double holding = 0.0;
    if (reportHeldAcrossStiffBars(eigenvalues, shapes, generalized, holding))
        return modelRefused;
    if (holding > 0.0 && findSmallest) {
        ModeCheck modes(theAnalysisModel, *theEigenSOE, generalized, findSmallest);
        if ((!generalized || modes.massIsDiagonal()) &&
            reportMissedInRigidLimit(eigenvalues, name, holding, generalized))
            return modelRefused;
    }
    theAnalysisModel.setNumEigenvectors(numModes);
    for (int mode = 1; mode <= numModes; ++mode)
        theAnalysisModel.setEigenvector(
            mode, Vector(std::span<const double>(shapes.column(mode - 1), shapes.noRows())));
    theAnalysisModel.setEigenvalues(eigenvalues);
    return 0;
}

int IncrementalAnalysis::findModesByEveryRoute(int numModes, bool generalized, bool findSmallest,
                                               Vector& eigenvalues, Matrix& shapes,
                                               std::unique_ptr<LinearSOE>* inDouble) {
    missedAboveFound = 0;
    int result = 0;
    {
        HeldMessages held;
        result = findCheckedModes(numModes, generalized, findSmallest, eigenvalues, shapes,
                                  theEigenSOE->givesUnitModalMass());
        const bool firstSolveFailed = eigenSolveFailed;
        if (inDouble && result == modesRefused && eigenSolveFailed)
            *inDouble = theEigenSOE->makeSystemInDouble();
        // The first refusal stands where the modes below the shift are refused too. The highest
        // modes are taken anew also where the model was refused by them, as the dense solution's
        // or the band's, whose graded dense matrix has them: the stiffness that round-off ate may
        // be what they gave wrong. Beside penalties of 1e100 on the ties of a chain, the band's
        // bisection gave 2 for its mode of 4e50, which was refused as round-off of the penalties.
        bool foundBelow = false;
        // An iteration stopped at machine precision whose modes were refused goes on, here and
        // in every route after, until its estimates vanish, as the modes of a chain beside a bar
        // of 1e50 came right only so.
        if ((result == modesRefused || result == modelRefused) && theEigenSOE->iterateToTheEnd()) {
            HeldMessages again;
            foundBelow = findCheckedModes(numModes, generalized, findSmallest, eigenvalues, shapes,
                                          theEigenSOE->givesUnitModalMass()) == 0;
        }
        const bool anew =
            !foundBelow &&
            (result == modesRefused ||
             (result == modelRefused && (!findSmallest || theEigenSOE->solvesWholePencil())));
        if (anew && (findSmallest ? theEigenSOE->lowerShiftOfRefusedModes()
                                  : theEigenSOE->solveRefusedHighestAnew())) {
            HeldMessages again;
            foundBelow = findCheckedModes(numModes, generalized, findSmallest, eigenvalues, shapes,
                                          theEigenSOE->givesUnitModalMass()) == 0;
            // So by each further route to the highest modes, the count of modes missed above
            // staying that of the routes before: the band's graded matrix by the QR algorithm
            // and by bisection puts the motion that a stiff bar's round-off left each on its side.
            const int missedBefore = missedAboveFound;
            while (!foundBelow && !findSmallest && theEigenSOE->solveRefusedHighestAnew()) {
                foundBelow = findCheckedModes(numModes, generalized, findSmallest, eigenvalues,
                                              shapes, theEigenSOE->givesUnitModalMass()) == 0 &&
                             !(theEigenSOE->solvesRoundedGraded() && passedGapUnproven);
                if (!foundBelow)
                    missedAboveFound = missedBefore;
            }
            if (!foundBelow && !findSmallest && theEigenSOE->keepSolvedHighestAnew()) {
                foundBelow = findCheckedModes(numModes, generalized, findSmallest, eigenvalues,
                                              shapes, theEigenSOE->givesUnitModalMass()) == 0;
                if (!foundBelow)
                    missedAboveFound = missedBefore;
            }
            theEigenSOE->restoreShift();
        }
        if (!foundBelow)
            foundBelow =
                findModesRefinedAlone(result, numModes, generalized, findSmallest, eigenvalues,
                                      shapes, theEigenSOE->givesUnitModalMass()) == 0;
        const auto rigidBodyModes = [&] {
            return findRigidBodyModes(numModes, generalized, findSmallest, eigenvalues, shapes);
        };
        // Where every other way to the lowest modes was refused, a system with another route to
        // them takes them by it, last, as the routes before read the modes that the first solution
        // left: beside a support's penalty of 1e100 on a panel of bars, the band's iteration left
        // two motions that strain nothing unbalanced at the support, and its graded dense matrix
        // gives them 0 0 129.2074 524.3183 12080.61, right. Where its modes are refused too, the
        // motions that strain nothing are taken beside its shapes: of a chain whose free part a
        // tie's penalty of 1e50 holds together it gave that part's motion and a second 0, where
        // the Ritz pair beside the motion, 100, is proved.
        const auto lowestAnew = [&] {
            if (!findSmallest || !theEigenSOE->solveRefusedLowestAnew())
                return false;
            HeldMessages again;
            bool found = false;
            do
                found = findCheckedModes(numModes, generalized, findSmallest, eigenvalues, shapes,
                                         theEigenSOE->givesUnitModalMass()) == 0 ||
                        rigidBodyModes();
            while (!found && theEigenSOE->solveRefusedLowestAnew());
            theEigenSOE->restoreShift();
            return found;
        };
        // And last, held apart beside a part left in the sums that keeps some digits of the
        // stiffness beside it, which the routes before took as eaten and passed over.
        const auto lowestBesideKeptAnew = [&](EigenSOE& system, auto&& found) {
            if (!findSmallest || !system.solveRefusedLowestBesideKeptAnew())
                return false;
            HeldMessages again;
            bool passed = false;
            do
                passed = found();
            while (!passed && system.solveRefusedLowestAnew());
            system.restoreShift();
            return passed;
        };
        // Of the standard problem, a dense system holds the stiff pairs apart as that of the
        // generalized one does: beside a tie's penalty of 1e50 that ate the bars of 100 at its
        // ends, every route of the band refused a chain's lowest three, 0 100 100 so. Its highest
        // modes the dense system takes as the generalized problem's, below.
        const auto denseStandardApart = [&] {
            if (generalized || !findSmallest)
                return false;
            const std::unique_ptr<EigenSOE> dense = theEigenSOE->makeDenseStandardSystem();
            if (!dense)
                return false;
            HeldMessages again;
            return findDenseModes(*dense, numModes, generalized, findSmallest, eigenvalues,
                                  shapes) == 0;
        };
        // Of the highest modes beside multipliers, where every route was refused, the tied
        // model's, solved dense and lifted back, last: beside a bar of 7.25e85 to a joint without
        // mass, every solution of a supported chain's highest two, 186161.9 and 1440224, moved the
        // stiffness that round-off ate, where the tied model of three sets holds them. Only where
        // the solver asked for gave modes: one that cannot solve the problem is not replaced.
        const auto tiedModelSolved = [&] {
            if (!generalized || findSmallest || firstSolveFailed ||
                !hasMultipliers(theAnalysisModel))
                return false;
            Vector values;
            Matrix lifted;
            {
                ModeCheck tied(theAnalysisModel, *theEigenSOE, generalized, findSmallest);
                if (!tied.tiedModelModes(numModes, values, lifted))
                    return false;
            }
            GivenModesSOE given(std::move(values), std::move(lifted),
                                "the tied model's dense solution", true);
            HeldMessages again;
            return findDenseModes(given, numModes, generalized, findSmallest, eigenvalues,
                                  shapes) == 0;
        };
        if (foundBelow) {
            result = 0;
        } else if (result == modelRefused && rigidBodyModes()) {
            result = 0;
        } else if (result != modesRefused && result != modelRefused) {
            held.release();
            if (result < 0)
                return result;
        } else if (std::unique_ptr<EigenSOE> dense =
                       generalized    ? theEigenSOE->makeDenseSystem(numModes)
                       : findSmallest ? nullptr
                                      : theEigenSOE->makeDenseStandardSystem()) {
            // Of the standard problem the highest modes so too, M the identity, by every route of
            // a dense system's highest, the stiff pairs held apart among them: beside a tie's
            // penalty of 1e20 at a chain's support that ate the bars beside it, every route of
            // the band refused its highest three, 10 402.5314 2e+20, and beside a bar of 2e50 at
            // its support that ate the bar of 0.02 beyond it, its highest five, 0 0.00999975 400
            // 400.01 2e+50.
            // The first refusal stands only where the dense solution is refused too: its
            // symmetric-definite solution gives the modes that an iteration missed. So it does
            // where round-off ate a stiffness that the modes need not move, which the check of the
            // dense modes tells: beside a support's penalty of 1e30 that ate the bar there, the
            // iteration's modes of a chain with a free part came out a mix of 0 and its modes.
            result =
                findDenseModes(*dense, numModes, generalized, findSmallest, eigenvalues, shapes);
            // So are the lowest modes by its further route, the stiff pairs held apart: beside a
            // tie's penalty of 1e100 that ate the bar of 100 at one end, the dense solution of a
            // chain's lowest three gave the first 2.083e+70 for 0, where held apart it gives
            // 0 19.80623 155.4958.
            // And by each further route that it has to them, where held apart they were refused.
            if (result < 0 && findSmallest && dense->solveRefusedLowestAnew()) {
                HeldMessages again;
                do
                    if (findDenseModes(*dense, numModes, generalized, findSmallest, eigenvalues,
                                       shapes) == 0)
                        result = 0;
                while (result < 0 && dense->solveRefusedLowestAnew());
                dense->restoreShift();
            }
            // Where it has another route to the highest modes that it gave refused, as the
            // condensation of DOFs without mass whose stiffness round-off left singular, or the
            // graded solution, it takes them by that route once more, and by each further one.
            int missedGraded = 0;
            if (result < 0 && !findSmallest && dense->solveRefusedHighestAnew()) {
                HeldMessages again;
                const int missedFirst = std::exchange(missedAboveFound, 0);
                do {
                    if (findDenseModes(*dense, numModes, generalized, findSmallest, eigenvalues,
                                       shapes) == 0 &&
                        !(dense->solvesRoundedGraded() && passedGapUnproven))
                        result = 0;
                    if (missedGraded == 0)
                        missedGraded = std::exchange(missedAboveFound, 0);
                } while (result < 0 && dense->solveRefusedHighestAnew());
                missedAboveFound = missedFirst;
                // And with the modes as solved where their refinement lost a shape, whose counts
                // stand as the first route's.
                if (result < 0 && dense->keepSolvedHighestAnew())
                    if (findDenseModes(*dense, numModes, generalized, findSmallest, eigenvalues,
                                       shapes) == 0)
                        result = 0;
                missedAboveFound = missedFirst;
                // Refused graded as well, they are taken with the stiff pairs held apart, where
                // the elements' K of the soft parts beside them keeps what round-off of the
                // assembled K ate: beside a bar of 1e100 to a massless joint, the condensation
                // left 1.94267e+87 for the highest mode of a chain, 1.000333e+33.
                if (result < 0 && dense->solveRefusedHighestAnew()) {
                    const int missedBefore = std::exchange(missedAboveFound, 0);
                    if (findDenseModes(*dense, numModes, generalized, findSmallest, eigenvalues,
                                       shapes) == 0)
                        result = 0;
                    missedAboveFound = missedBefore;
                }
                dense->restoreShift();
            }
            if (result < 0 && rigidBodyModes())
                result = 0;
            // As many more as the first route's count missed, and else as many as the graded
            // one's: beside a bar of 1e150 the count of the dense solution of a chain's highest
            // two missed two modes above them, the graded solution's one, and the highest three
            // passed where four and six were refused.
            if (result < 0 && !findSmallest &&
                findHighestOfWider(numModes, generalized, eigenvalues, shapes))
                result = 0;
            const int missedWider = missedAboveFound;
            if (result < 0 && !findSmallest && missedGraded > 0 &&
                missedGraded != missedAboveFound) {
                missedAboveFound = missedGraded;
                if (findHighestOfWider(numModes, generalized, eigenvalues, shapes))
                    result = 0;
            }
            // The wider solutions graded too, as the call's own were: of a chain whose masses sit
            // at two nodes, beside a bar of 1e30 that ate the bar of 100 at one of them, the
            // highest mode, 143.4259, was refused by every solution of it alone and of the wider
            // ones as before, where the graded solution of both modes passes. Where the count of a
            // later route took the place of the wider solutions' own, by theirs as well: beside
            // multipliers and bars of 7.25e51 and 1.5e47 at a light node, the stiff pairs held
            // apart missed three modes above a truss's highest two, whose graded solution among
            // one more passes.
            if (result < 0 && !findSmallest &&
                findHighestOfWider(numModes, generalized, eigenvalues, shapes, true))
                result = 0;
            if (result < 0 && !findSmallest && missedWider > 0 && missedAboveFound != missedWider) {
                missedAboveFound = missedWider;
                if (findHighestOfWider(numModes, generalized, eigenvalues, shapes, true))
                    result = 0;
            }
            if (result < 0 && tiedModelSolved())
                result = 0;
            if (result < 0 && lowestBesideKeptAnew(*dense, [&] {
                    return findDenseModes(*dense, numModes, generalized, findSmallest, eigenvalues,
                                          shapes) == 0;
                }))
                result = 0;
            if (result < 0) {
                held.release();
                result = modesRefused;
                report("WARNING ", name, "::eigen() - the modes of ", theEigenSOE->getClassType(),
                       " were refused, and those of a dense solution by ", dense->getClassType(),
                       " as well\n");
                return result;
            }
        } else if ((result == modelRefused || !rigidBodyModes()) &&
                   (findSmallest ||
                    (!findHighestOfWider(numModes, generalized, eigenvalues, shapes) &&
                     !findHighestOfWider(numModes, generalized, eigenvalues, shapes, true))) &&
                   !lowestAnew() && !denseStandardApart() && !tiedModelSolved() &&
                   !lowestBesideKeptAnew(*theEigenSOE, [&] {
                       return findCheckedModes(numModes, generalized, findSmallest, eigenvalues,
                                               shapes, theEigenSOE->givesUnitModalMass()) == 0 ||
                              rigidBodyModes();
                   })) {
            held.release();
            return modesRefused;
        }
    }
    return 0;
}

namespace {

// The two rows of a tangent that hold all its entries, as k -k; -k k exactly, k > 0 finite, and
// no entry off them in their columns either.
bool plainBarRows(const Matrix& tangent, int size, int& first, int& second) {
    first = second = -1;
    for (int a = 0; a < size; ++a) {
        bool any = false;
        for (int b = 0; b < size; ++b)
            any = any || tangent(a, b) != 0.0 || tangent(b, a) != 0.0;
        if (!any)
            continue;
        if (first < 0)
            first = a;
        else if (second < 0)
            second = a;
        else
            return false;
    }
    if (second < 0)
        return false;
    const double k = tangent(first, first);
    return k > 0.0 && std::isfinite(k) && tangent(second, second) == k &&
           tangent(first, second) == -k && tangent(second, first) == -k;
}

// Of a multiplier's element, the pairs of equations whose difference one of its rows ties alone, as
// equalDOF ties each DOF that it names: the row holds c and -c at the two and nothing else, and the
// element adds nothing between them. The rows that tie otherwise, as a rigid link's, add no pair.
std::vector<std::pair<int, int>> plainTieRows(const Matrix& tangent, const ID& id, int size,
                                              const ID& multipliers) {
    std::vector<bool> isMultiplier(static_cast<std::size_t>(size), false);
    for (int a = 0; a < size; ++a)
        for (const int multiplier : multipliers)
            if (id(a) >= 0 && id(a) == multiplier)
                isMultiplier[static_cast<std::size_t>(a)] = true;
    std::vector<std::pair<int, int>> pairs;
    for (int row = 0; row < size; ++row) {
        if (!isMultiplier[static_cast<std::size_t>(row)] || tangent(row, row) != 0.0)
            continue;
        int p = -1, q = -1;
        bool plain = true;
        for (int a = 0; a < size && plain; ++a) {
            if (a == row || (tangent(row, a) == 0.0 && tangent(a, row) == 0.0))
                continue;
            if (isMultiplier[static_cast<std::size_t>(a)] || tangent(row, a) != tangent(a, row))
                plain = false;
            else if (p < 0)
                p = a;
            else if (q < 0)
                q = a;
            else
                plain = false;
        }
        if (!plain || q < 0 || id(p) < 0 || id(q) < 0 || id(p) == id(q) ||
            tangent(row, p) != -tangent(row, q) || tangent(p, p) != 0.0 || tangent(q, q) != 0.0 ||
            tangent(p, q) != 0.0 || tangent(q, p) != 0.0)
            continue;
        pairs.emplace_back(std::min(id(p), id(q)), std::max(id(p), id(q)));
    }
    return pairs;
}

} // namespace

// Such a bar adds k·(ua - ub)·(ea - eb) to K·x. Where one end's equation has no mass and no
// other entry of K or of a constraint, its row says ua = ub for every k > 0, and the bar strains
// nothing in any mode: the condensed model is the same for every k. Where a multiplier's row is
// ua - ub, every admissible motion has ua = ub, and the bordered pencil's modes are the same for
// every k. So a power of two brings k to the largest stiffness of the other elements, which the
// products keep exact, and the check proves the modes of a model that are the model's own.
bool IncrementalAnalysis::findModesWithIdleBarsSoftened(int numModes, bool generalized,
                                                        bool findSmallest, Vector& eigenvalues,
                                                        Matrix& shapes) {
    // The standard problem gives every unknown a unit mass, so no end is loose, and it takes no
    // multipliers to tie one: there is nothing to soften.
    const int numEqn = theAnalysisModel.getNumEqn();
    if (!generalized || numEqn <= 0)
        return false;
    // Each equation's count of elements and constraints with an entry there, and its mass.
    std::vector<int> users(static_cast<std::size_t>(numEqn), 0);
    std::vector<bool> massive(static_cast<std::size_t>(numEqn), false);
    std::vector<std::pair<int, int>> tiedPairs;
    struct Bar {
        FE_Element* element;
        int a, b;
        double k;
    };
    std::vector<Bar> bars;
    std::vector<std::pair<FE_Element*, double>> stiffest, across;
    for (FE_Element& element : theAnalysisModel.getFEs()) {
        const ID& id = element.getID();
        const Matrix& tangent = stiffnessOf(element);
        const int size = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
        std::vector<int> rows;
        for (int a = 0; a < size; ++a) {
            bool any = false;
            for (int b = 0; b < size; ++b)
                any = any || tangent(a, b) != 0.0 || tangent(b, a) != 0.0;
            if (any && id(a) >= 0)
                rows.push_back(id(a));
        }
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        for (const int row : rows)
            if (row < numEqn)
                ++users[static_cast<std::size_t>(row)];
        int first = -1, second = -1;
        if (element.isConstraint()) {
            // A multiplier's element ties ua - ub where its row holds 1 and -1 alone, as each
            // row of an equalDOF of several DOFs does: beside a bar of 1e50 along the two nodes
            // that equalDOF 6 5 1 2 ties, every route refused a truss's lowest modes.
            for (const auto& pair : plainTieRows(tangent, id, size, multiplierList))
                tiedPairs.push_back(pair);
            continue;
        }
        double largest = 0.0;
        for (int a = 0; a < size; ++a)
            largest = std::max(largest, std::abs(tangent(a, a)));
        stiffest.emplace_back(&element, largest);
        if (size == id.Size() && plainBarRows(tangent, size, first, second) && id(first) >= 0 &&
            id(second) >= 0 && id(first) != id(second))
            bars.push_back({&element, id(first), id(second), tangent(first, first)});
        else if (size == id.Size() && largest > 0.0 && std::isfinite(largest))
            across.emplace_back(&element, largest);
    }
    // An element whose columns pair off, each with a tied partner that is its negative to the bit,
    // as an inclined bar's between two nodes that equalDOF ties in both directions, adds K·x = 0
    // for every admissible motion x as well, whatever its stiffness.
    std::sort(tiedPairs.begin(), tiedPairs.end());
    const auto tiedAcross = [&](FE_Element& element) {
        const ID& id = element.getID();
        const Matrix& tangent = stiffnessOf(element);
        const int size = id.Size();
        const auto column = [&](int c) {
            for (int a = 0; a < size; ++a)
                if (tangent(a, c) != 0.0)
                    return true;
            return false;
        };
        const auto negated = [&](int c, int d) {
            for (int a = 0; a < size; ++a)
                if (tangent(a, c) != -tangent(a, d))
                    return false;
            return true;
        };
        const auto tied = [&](int c, int d) {
            return id(c) >= 0 && id(d) >= 0 &&
                   std::binary_search(tiedPairs.begin(), tiedPairs.end(),
                                      std::pair{std::min(id(c), id(d)), std::max(id(c), id(d))});
        };
        // Each column matched to one partner of its own: three columns of one value tied together
        // would leave one of them over.
        std::vector<bool> matched(static_cast<std::size_t>(size), false);
        bool any = false;
        for (int c = 0; c < size; ++c) {
            if (matched[static_cast<std::size_t>(c)] || !column(c))
                continue;
            any = true;
            int partner = -1;
            for (int d = c + 1; d < size && partner < 0; ++d)
                if (!matched[static_cast<std::size_t>(d)] && tied(c, d) && negated(c, d))
                    partner = d;
            if (partner < 0)
                return false;
            matched[static_cast<std::size_t>(c)] = matched[static_cast<std::size_t>(partner)] =
                true;
        }
        return any;
    };
    if (!tiedPairs.empty())
        for (const auto& [element, largest] : across)
            if (tiedAcross(*element))
                bars.push_back({element, -1, -1, largest});
    for (FE_Element& element : theAnalysisModel.getFEs()) {
        const ID& id = element.getID();
        const Matrix& mass = massOf(element);
        for (int a = 0; a < std::min(id.Size(), mass.noRows()); ++a)
            for (int b = 0; b < std::min(id.Size(), mass.noCols()); ++b)
                if (mass(a, b) != 0.0 && id(a) >= 0 && id(a) < numEqn)
                    massive[static_cast<std::size_t>(id(a))] = true;
    }
    for (DOF_Group& group : theAnalysisModel.getDOFs()) {
        group.zeroTangent();
        group.addMtoTang(1.0);
        const Matrix& mass = group.getTangent(nullptr);
        const ID& id = group.getID();
        for (int a = 0; a < std::min(id.Size(), mass.noRows()); ++a)
            for (int b = 0; b < std::min(id.Size(), mass.noCols()); ++b)
                if (mass(a, b) != 0.0 && id(a) >= 0 && id(a) < numEqn)
                    massive[static_cast<std::size_t>(id(a))] = true;
    }
    const auto loose = [&](int equation) {
        return users[static_cast<std::size_t>(equation)] == 1 &&
               !massive[static_cast<std::size_t>(equation)];
    };
    struct Softened {
        std::vector<FE_Element*> elements;
        ~Softened() {
            for (FE_Element* element : elements)
                element->setStiffnessScale(1.0);
        }
    } softened;
    std::vector<std::pair<const Bar*, bool>> idle;
    for (const Bar& bar : bars) {
        if (bar.a < 0) {
            idle.emplace_back(&bar, true);
            continue;
        }
        const bool tied =
            std::find(tiedPairs.begin(), tiedPairs.end(),
                      std::pair{std::min(bar.a, bar.b), std::max(bar.a, bar.b)}) != tiedPairs.end();
        // A loose end at each side would leave the bar's own motion free: not idle so.
        if (tied || loose(bar.a) != loose(bar.b))
            idle.emplace_back(&bar, tied);
    }
    double largestOther = 0.0, smallestOther = 0.0;
    for (const auto& [element, largest] : stiffest)
        if (std::none_of(idle.begin(), idle.end(),
                         [element](const auto& bar) { return bar.first->element == element; })) {
            largestOther = std::max(largestOther, largest);
            if (largest > 0.0 && (smallestOther == 0.0 || largest < smallestOther))
                smallestOther = largest;
        }
    if (!(largestOther > 0.0) || !std::isfinite(largestOther))
        return false;
    // A tie's sum holds its bar beside every stiffness at the DOFs that it ties, whatever their
    // own: where the bar brought to the largest of the others still ate one of them, it is brought
    // to the smallest, as the tie leaves its stiffness out of every mode. A chain whose tied nodes
    // a bar of 1e100 joins beside one of 1e50 between two free masses kept a bar of 1e50 beside the
    // tie's 0.01, and its lowest three, 0 0 0.01333333, were refused on every system.
    // Last, a bar across a tie, of any stiffness, leaves the sums altogether, as where the tie is
    // eliminated its terms cancel: beside a bar of 1e150 at one of two nodes that equalDOF ties,
    // the tie's bar of 1 between them was eaten, and the free chain's lowest three, 0 1e+10
    // 5e+149, were refused by every route.
    enum class Tied { toLargest, toSmallest, leftOut };
    for (const Tied pass : {Tied::toLargest, Tied::toSmallest, Tied::leftOut}) {
        if (pass == Tied::toSmallest && !(smallestOther < largestOther))
            continue;
        for (FE_Element* element : softened.elements)
            element->setStiffnessScale(1.0);
        softened.elements.clear();
        bool tiedSoftened = false;
        for (const auto& [bar, tied] : idle) {
            if (tied && pass == Tied::leftOut) {
                bar->element->setStiffnessScale(0.0);
                softened.elements.push_back(bar->element);
                tiedSoftened = true;
                continue;
            }
            const double target = tied && pass == Tied::toSmallest ? smallestOther : largestOther;
            if (!(bar->k > target))
                continue;
            bar->element->setStiffnessScale(
                std::ldexp(1.0, std::ilogb(target) - std::ilogb(bar->k)));
            softened.elements.push_back(bar->element);
            tiedSoftened = tiedSoftened || (tied && target < largestOther);
        }
        if (softened.elements.empty() || (pass != Tied::toLargest && !tiedSoftened))
            continue;
        HeldMessages again;
        if (findModesByEveryRoute(numModes, generalized, findSmallest, eigenvalues, shapes,
                                  nullptr) == 0)
            return true;
    }
    return false;
}

bool IncrementalAnalysis::findHighestByCounts(int numModes, bool generalized, bool findSmallest,
                                              Vector& eigenvalues, Matrix& shapes) {
    const bool gathered = std::exchange(gatherSolved, false);
    if (!gathered || findSmallest || solvedHighest.empty() || hasMultipliers(theAnalysisModel) ||
        !assembleEigenproblem(generalized))
        return false;
    Vector values;
    Matrix found;
    std::vector<GivenStretch> stretches;
    std::vector<double> within;
    {
        ModeCheck counted(theAnalysisModel, *theEigenSOE, generalized, findSmallest);
        // Where no route solved the model's values, those that the counts place: beside
        // penalties of 1e100 on a chain's support whose bars of 1e300 hold a joint without
        // mass, every solution gave the highest mode some 2e292, of round-off, for 1e100.
        const auto provenOf = [&](std::vector<double> solved) {
            values = Vector();
            found = Matrix();
            stretches.clear();
            within.clear();
            return counted.countedHighestModes(numModes, std::move(solved), values, found,
                                               stretches, within);
        };
        if (!provenOf(std::move(solvedHighest)) &&
            !provenOf(counted.highestPlacedByCounts(numModes)))
            return false;
    }
    solvedHighest.clear();
    const Vector proven = values;
    GivenModesSOE given(std::move(values), std::move(found), "the counted values' own shapes", true,
                        std::move(stretches));
    HeldMessages dropped;
    if (findDenseModes(given, numModes, generalized, findSmallest, eigenvalues, shapes) != 0 ||
        eigenvalues.Size() != numModes)
        return false;
    // What the check of the shapes gives stands only within what the counts proved.
    for (int mode = 0; mode < numModes; ++mode)
        if (!(std::abs(eigenvalues(mode) - proven(mode)) <= within[static_cast<std::size_t>(mode)]))
            return false;
    return true;
}

bool IncrementalAnalysis::findModesFactoredInDouble(std::unique_ptr<LinearSOE> system, int numModes,
                                                    bool generalized, bool findSmallest,
                                                    Vector& eigenvalues, Matrix& shapes) {
    if (!system)
        return false;
    const int sized = system->setSize(theAnalysisModel.getDOFGraph());
    theAnalysisModel.clearDOFGraph();
    if (sized < 0)
        return false;
    struct Restore {
        EigenSOE& eigen;
        LinearSOE& given;
        ~Restore() { eigen.setLinearSOE(given); }
    } restore{*theEigenSOE, *theSOE};
    theEigenSOE->setLinearSOE(*system);
    // From the start that the first solution took, as where that system was asked for.
    theEigenSOE->startRequest();
    HeldMessages dropped;
    return findModesByEveryRoute(numModes, generalized, findSmallest, eigenvalues, shapes) == 0;
}

int IncrementalAnalysis::findCheckedModes(int numModes, bool generalized, bool findSmallest,
                                          Vector& eigenvalues, Matrix& shapes, bool unitModalMass,
                                          int widenings) {
    zeroOnlyBelow = 0.0;
    passedGapUnproven = false;
    if (!assembleEigenproblem(generalized))
        return -2;
    if (generalized && !checkMassTaken())
        return -2;
    if (!solveEigenproblem(numModes, generalized, findSmallest))
        return modesRefused;
    if (gatherSolved)
        for (int mode = 1; mode <= numModes; ++mode)
            if (const double value = theEigenSOE->getEigenvalue(mode);
                value > 0.0 && std::isfinite(value))
                solvedHighest.push_back(value);
    // What round-off of the assembly ate no solution gives back, but the elements' K in
    // extended precision holds it: where the modes move a stiffness lost so, the refusal stands
    // unless the check by that K, which refines them first, bounds every mode within the digits
    // given. A chain under penalties of 1e13 that ate its soft bar of 1e-4 at a tie gave
    // -2.6e-5 for 4.2e-5 from the banded solver, and is right so.
    std::string eatenRefusal, tieRefusal;
    freeMotionsFormed = false;
    {
        HeldMessages held;
        if (checkStiffnessKept(numModes, generalized, findSmallest)) {
            held.release();
        } else if (lossAtStiffTies && findSmallest) {
            tieRefusal = held.heldText();
        } else if (!lossInElementsKept) {
            held.release();
            return modelRefused;
        } else {
            eatenRefusal = held.heldText();
        }
    }
    std::optional<ModeCheck> checks[4];
    const auto newCheck = [&](int slot = -1) -> ModeCheck& {
        const int at = slot >= 0 ? slot : checks[0] ? 1 : 0;
        ModeCheck& check =
            checks[at].emplace(theAnalysisModel, *theEigenSOE, generalized, findSmallest);
        check.takeParts(stiffnessParts);
        check.takeEatenWithoutMass(generalized ? stiffnessRoundOff.eatenWithoutMass() : -1);
        check.takeStiffnesses(formedStiffnesses);
        check.takeMultipliers(multiplierList);
        return check;
    };
    const bool besideFreeMotions = freeMotionsFormed;
    ModeCheck* judgedModes = &newCheck();
    if (!tieRefusal.empty()) {
        ModeCheck& modes = *judgedModes;
        // The solver's modes leave a stiff element's tie held as by a support, which no solution
        // of the assembled K can free, but the modes refined by the elements' own products move
        // it, and are judged in their place: beside a bar of 1e100 the first mode of a lattice
        // pinned at one node came out 1.24e-7, where it is a turn about the pin, 0, and the check
        // gives 0 6.188550e-07 9.907523e-01 right. The highest modes are the stiff element's
        // own, and a refined one that stretches it by round-off leaves its tie no force that
        // tells: beside a bar of 1e100 the lower of two came out 1.232680e+68 for 500050.
        bool judged = false;
        {
            HeldMessages dropped;
            judged = modes.check(numModes, name);
            noteMissedAbove(modes, findSmallest);
            judged = judged &&
                     (!findSmallest ||
                      checkNoModeHidden(modes.getEigenvalues(), modes.getShapes(), generalized)) &&
                     tiesBalanced(modes.getEigenvalues(), modes.getShapes(), generalized);
            // Modes passed uncounted beside the tie are counted as where round-off ate a
            // stiffness: with the stiff bars held rigid, or held apart. Beside a bar of 3e93 the
            // iteration's lowest six of a lattice with a mechanism gave its seventh mode,
            // 0.001512516, for its sixth, 0.0002666667, with success under Plain and penalties;
            // beside a bar of 1e100 the banded standard solver gave a chain's fourth, 150.0067,
            // for its third, 99.999999. So of the standard problem, its penalties held as the
            // bars' axes: beside penalties of 1e50 and a bar of 1e30, a panel's lowest mode came
            // out of the banded solver as 176.7767, that of the body that the bar joins, with
            // success, where two DOFs on bars of 100 give 100 each.
            if (judged && modes.passedUncounted() &&
                ((generalized && modes.massIsDiagonal() &&
                  reportMissedInRigidLimit(modes.getEigenvalues(), name)) ||
                 (!generalized && findSmallest &&
                  reportMissedInRigidLimit(modes.getEigenvalues(), name,
                                           std::numeric_limits<double>::infinity(), false)) ||
                 modes.reportMissedBesideStiffBars(name)))
                judged = false;
        }
        // Where the elements' K holds the stiffness beside the tie, the modes that it refines are
        // judged as beside a stiffness that round-off ate: beside beams of 6e21 on columns and
        // springs, the iteration's first mode of a frame, 0.345266 for 8.162444e-03, was refused.
        if (!judged && !lossInElementsKept) {
            theErrorStream << tieRefusal;
            return modelRefused;
        }
        if (!judged) {
            eatenRefusal = tieRefusal;
            judgedModes = &newCheck();
        }
    }
    if (!eatenRefusal.empty()) {
        const auto judgeByElements = [&](ModeCheck& modes, bool& modesPassed) {
            modes.judgeByElements(lossKeptForModesOnly);
            HeldMessages dropped;
            modesPassed = modes.check(numModes, name);
            noteMissedAbove(modes, findSmallest);
            bool judged = modesPassed && (!findSmallest ||
                                          checkNoModeHidden(modes.getEigenvalues(),
                                                            modes.getShapes(), generalized, true));
            // Where no count below the highest could be made, the model with its stiff bars
            // held rigid counts it, as where no stiffness was eaten: beside a bar of 1e100, a
            // free chain tied across it gave its second mode, 0.4950495, for its first, 0.
            // So it does where the solver's modes held a tie still, which no refinement by the
            // elements' K frees where the tie's penalty ate the stiffness that holds it: a
            // chain's joints tied by penalties of 1e50 that ate the bars of 20 and 200 beside
            // them gave 0.006666667 for 0.0066566737 with success.
            if (judged && findSmallest && generalized &&
                (modes.passedUncounted() || !tieRefusal.empty()) && modes.massIsDiagonal() &&
                reportMissedInRigidLimit(modes.getEigenvalues(), name))
                judged = false;
            // So of the standard problem, its penalties held as the bars' axes: beside penalties
            // of 1e100 and bars of 1e30 to 1e100, a lattice's lowest two came out 0 1000 with
            // success, where a node on its bar of 1 gives 1 below the node on a bar of 1e3.
            if (judged && findSmallest && !generalized && modes.passedUncounted() &&
                reportMissedInRigidLimit(modes.getEigenvalues(), name,
                                         std::numeric_limits<double>::infinity(), false))
                judged = false;
            if (judged && findSmallest && modes.passedUncounted() &&
                modes.reportMissedBesideStiffBars(name))
                judged = false;
            return judged;
        };
        bool modesPassed = false;
        bool judged = judgeByElements(*judgedModes, modesPassed);
        // Where the lowest shapes stood far below the next, mixed with the motions that strain
        // nothing, and the modes separated from those motions were refused, the shapes as found
        // are judged in a check of their own: of a free chain beside a bar of 2e30, two massless
        // joints in it, the Ritz pair beside the translation came out 19.3003 for 19.30004 and
        // was refused, where the solver's own shape passed, right.
        if (!judged && judgedModes->metShapesStanding()) {
            ModeCheck& asFound = newCheck(2);
            asFound.keepShapesStanding();
            bool asFoundPassed = false;
            if (judgeByElements(asFound, asFoundPassed)) {
                judgedModes = &asFound;
                judged = modesPassed = true;
            }
        }
        // Where no factor of K of the elements kept its digits beside a bar far stiffer than the
        // elements at its ends, the highest modes are judged once more by the factor with such
        // bars held apart of the sums: beside a bar of 1e52, a supported chain's highest two,
        // 1.104547e+17 and 2.000005e+53, were refused on every system as bounded by no solution.
        // Where its σ just below the lowest mode found weighs the residuals' round-off at the soft
        // DOFs too widely, at the shifted factor's σ, far below: beside a bar of 1e100 under
        // Penalty 1e50, a free chain's highest two, 284.9186 and 3e+100, were refused so.
        // So are the lowest modes, where that factor forms and bounds them, none of them is 0, and
        // counts with the bars held apart prove that none was missed below the highest and as many
        // lie just above it as were found: beside a bar of 5e44 on a support's penalty of 1e14, a
        // chain's lowest mode, 1e-8, was refused on every system. Without those counts, wrong
        // modes passed: the lowest nine of a lattice beside a bar of 1.5e59 under penalties of
        // 1e12 by the rigid limit's guess, 4.035357e+07 missed.
        // A mode of 0 among them is a motion that strains no element, and it stands where the
        // counts prove as many eigenvalues within a millionth of the lowest mode above 0 of 0 as
        // modes of 0 were found, and none below: beside a bar of 1e100 on a support's penalty of
        // 1e12, a chain whose far part a bar of no stiffness left free gave 0 99.99999999 right,
        // and was refused on every system for its 0.
        const auto countedBesideBars = [this, generalized](ModeCheck& modes) {
            constexpr double margins[] = {1e-6, 1e-5, 1e-4, 1e-3};
            constexpr double zeroShare = 1e-6, digitsGiven = 1e-7;
            const Vector& values = modes.getEigenvalues();
            const Matrix& found = modes.getShapes();
            double highest = 0.0, lowest = 0.0;
            int zeros = 0;
            for (int j = 0; j < values.Size(); ++j) {
                if (!std::isfinite(values(j)))
                    return false;
                if (values(j) == 0.0) {
                    Vector shape(found.noRows());
                    for (int i = 0; i < found.noRows(); ++i)
                        shape(i) = found(i, j);
                    if (!strainOf(shape).unstrained)
                        return false;
                    ++zeros;
                    continue;
                }
                if (!(values(j) > 0.0))
                    return false;
                highest = std::max(highest, values(j));
                lowest = lowest == 0.0 ? values(j) : std::min(lowest, values(j));
            }
            if (!(highest > 0.0))
                return false;
            const auto foundBelow = [&](double level) {
                int below = 0;
                for (int j = 0; j < values.Size(); ++j)
                    below += values(j) < level ? 1 : 0;
                return below;
            };
            const auto countedAt = [&](double level) {
                const std::optional<int> counted = modes.countBelowBesideStiffBarsWeighed(level);
                return counted && *counted == foundBelow(level);
            };
            // At the highest mode a bar held apart may be no stiffer than σ·M, and no count
            // with it held apart forms there: beside a bar of 1e50 that ate the bars of 1e17 and
            // 1e3 at its ends, a free chain's four modes, 0 1e+11 1e+25 2e+50, were refused on
            // every system for their highest. Where the solution found every finite eigenvalue,
            // and a count just above the mode below it proves all but one below that, the one
            // left lies above, and the highest mode, alone beyond it, is its bound.
            const auto highestAloneAbove = [&] {
                const std::optional<int> numFinite = finiteEigenvalues(modes, generalized);
                if (!numFinite || *numFinite != values.Size() ||
                    foundBelow(highest) + 1 != values.Size())
                    return false;
                double below = 0.0;
                for (int j = 0; j < values.Size(); ++j)
                    if (values(j) < highest)
                        below = std::max(below, values(j));
                const double level = below > 0.0 ? below * (1.0 + digitsGiven) : zeroShare * lowest;
                return highest * (1.0 - digitsGiven) > level && countedAt(level);
            };
            // Beside such a mode the bounds of the others were not enough: a free chain beside
            // bars of 1e50 under a tie's penalty of 1e50 gave 155.5626 for 155.4958 that way. The
            // counts just below and above each mode above 0 take it to the digits given.
            if (zeros > 0) {
                if (!countedAt(-zeroShare * lowest) || !countedAt(zeroShare * lowest))
                    return false;
                for (int j = 0; j < values.Size(); ++j)
                    if (values(j) > 0.0 &&
                        (!countedAt(values(j) * (1.0 - digitsGiven)) ||
                         !countedAt(values(j) * (1.0 + digitsGiven))) &&
                        (values(j) != highest || !highestAloneAbove()))
                        return false;
            }
            for (const double margin : margins)
                if (const std::optional<int> counted =
                        modes.countBelowBesideStiffBarsWeighed(highest * (1.0 + margin)))
                    return *counted == values.Size();
            return highestAloneAbove();
        };
        // Refused by both, the lowest modes are judged once more with each joint without mass
        // that only the bars held apart stiffen placed after their rows, where the factor of the
        // equations in their order formed: beside a tie's penalty of 1e50 on such a joint and a
        // bar of 1e300, that factor led a chain's lowest modes, 0 100, to a residual of 0.5 of
        // K·φ, and the factor so placed bounds them. Refused by all of those, they are judged
        // again with each stiff pair that the solution held apart working by the difference it
        // held, where that balances the rows at its ends: beside a bar of 2e300 across a tie's
        // penalty of 1e50 to a support, the pair's force of the shape's doubles, 0, left a
        // chain's lowest mode, 19999.98, unbalanced at the bar's ends, and every call refused.
        if (!judged && judgedModes->factorLostBesideStiffBars() &&
            (!findSmallest || judgedModes->factorBesideStiffBarsForms()))
            for (const auto& [farBelow, unstiffenedAfter, byHeld] :
                 {std::tuple{false, false, false}, std::tuple{true, false, false},
                  std::tuple{false, true, false}, std::tuple{false, false, true},
                  std::tuple{true, false, true}, std::tuple{false, true, true}}) {
                if ((unstiffenedAfter || byHeld) && !findSmallest)
                    break;
                // The differences held stand beside no multipliers, whose rows they would leave.
                if (byHeld && (!theEigenSOE->heldPairsApart() || multiplierList.Size() > 0))
                    break;
                ModeCheck& apart = newCheck(3);
                apart.holdStiffBarsApartInFactor(farBelow, unstiffenedAfter);
                if (byHeld)
                    apart.refineByHeldDifferences();
                bool apartPassed = false;
                if (judgeByElements(apart, apartPassed) &&
                    !(findSmallest && (!apart.factorHeldApart() || apart.passedUncounted() ||
                                       apart.gapAboveUnproven() || !countedBesideBars(apart)))) {
                    judgedModes = &apart;
                    judged = modesPassed = true;
                    break;
                }
            }
        ModeCheck& modes = *judgedModes;
        if (!judged) {
            // As beside a stiffness kept: more modes found may give the refinement of one the
            // shapes beside it, and a mode that the search found hidden below the highest, one
            // more: beside a tie of 1e19 a chain's lowest three modes passed, right, and the
            // search for a mode hidden below them refused them, where the lowest three of four
            // passed both.
            {
                HeldMessages dropped;
                if (findWiderModes(numModes, modes, generalized, findSmallest, eigenvalues, shapes,
                                   unitModalMass, widenings, modesPassed ? 1 : 0))
                    return 0;
            }
            theErrorStream << eatenRefusal;
            // Where the check refused the solution's modes themselves, as the highest of 30 of 31
            // that an iteration left a residual of 1.4e-8 of their K·φ beside penalties of 1e12,
            // another solution may give them.
            return modesPassed ? modelRefused : modesRefused;
        }
    }
    ModeCheck& modes = *judgedModes;
    if (eatenRefusal.empty() && tieRefusal.empty()) {
        std::string heldRefusal;
        {
            HeldMessages refusal;
            if (!modes.check(numModes, name)) {
                noteMissedAbove(modes, findSmallest);
                if (findWiderModes(numModes, modes, generalized, findSmallest, eigenvalues, shapes,
                                   unitModalMass, widenings))
                    return 0;
                if (findModesMissedAsFound(numModes, modes, generalized, findSmallest, eigenvalues,
                                           shapes, unitModalMass, widenings))
                    return 0;
                if (!(findSmallest && !generalized)) {
                    refusal.release();
                    return modesRefused;
                }
                heldRefusal = refusal.heldText();
            } else {
                refusal.release();
            }
        }
        // Where the check refused the lowest modes of the standard problem, the model with its
        // stiff bars and penalties held rigid may count the mode missed there, and name where it
        // moves: beside a bar of 1e100 and penalties of 1e50, a chain's node gave its own
        // 1000100 for 33.33. Not only where no count proved the gap above them: beside a bar of
        // 7.5e58 that ate 6.2e11 of a truss's diagonal, the residual that the K of the elements
        // left its second mode refused it, and the count names the stiffness eaten.
        // The mode that it counts is missed by this solution, which another may find: beside a
        // support's penalty of 1e100, the band's first solution of a truss's lowest five was
        // refused so, where its solution anew gave them right.
        if (!heldRefusal.empty()) {
            if (!reportMissedInRigidLimit(modes.getEigenvalues(), name,
                                          std::numeric_limits<double>::infinity(), false))
                theErrorStream << heldRefusal;
            return modesRefused;
        }
        if (findSmallest &&
            !checkNoModeHidden(modes.getEigenvalues(), modes.getShapes(), generalized))
            return modelRefused;
        // Where no count below the highest could be made beside a stiff part, a mode whose
        // shape moves a stiff tie that the assembled K lost passes unseen: beside a bar of 1e100
        // whose round-off ate 3.5e5 of a bar of 1e6, the lowest mode of a lattice, 5.004012, came
        // out of the banded standard solver as a node's own 100 with success. The model with each
        // stiff tie held as one counts it.
        if (findSmallest && !generalized && modes.passedUncounted() &&
            reportMissedBesideRigidParts(modes.getEigenvalues(), name))
            return modelRefused;
        // So too of the generalized problem, its bars held rigid: beside a bar of 1e200 that ate
        // a support's penalty of 1e88, the lowest modes of a pinned lattice came out 0 50 with
        // success under every system and solver, where they are 0 10.4356074.
        if (findSmallest && generalized && modes.passedUncounted() && modes.massIsDiagonal() &&
            reportMissedInRigidLimit(modes.getEigenvalues(), name))
            return modelRefused;
        // So too by the count with the stiff bars held apart, where the model held rigid was not
        // formed: see `reportMissedBesideStiffBars`.
        if (findSmallest && modes.passedUncounted() && modes.reportMissedBesideStiffBars(name))
            return modelRefused;
        // Of the standard problem a count below the modes by the assembled K proves nothing of
        // a stiffness that it lost: beside a bar of 1.5e59 that ate a bar of 1.2e12, the truss's
        // modes of that K came out 71.3 for 80.02339, the check refined them to 80.03131 with
        // success, and the pivots of K - σ·I agreed. The model with its stiff bars and penalties
        // held rigid bounds each mode from above: it has 0 and 80.02344 below 80.0305.
        if (findSmallest && !generalized &&
            reportMissedInRigidLimit(modes.getEigenvalues(), name,
                                     std::numeric_limits<double>::infinity(), false))
            return modelRefused;
    }
    // The refinement keeps a motion beside a stiff tie as still as the solver's modes left it.
    if (besideFreeMotions && findSmallest &&
        !tiesBalanced(modes.getEigenvalues(), modes.getShapes(), generalized, true))
        return modesRefused;
    if (findSmallest && reportEatenBoundAsZero(modes, generalized))
        return modelRefused;
    if (findSmallest &&
        reportGiveOfEatenSupports(modes.getEigenvalues(), modes.getShapes(), generalized))
        return modelRefused;
    if (unitModalMass && !theEigenSOE->givesUnitModalMass())
        modes.scaleToUnitModalMass();
    eigenvalues = modes.getEigenvalues();
    shapes = modes.getShapes();
    // A mode passed as 0 only as no bound tells it from 0 whose shape strains nothing beyond the
    // round-off of its own stiffness, and whose quotient the penalties all but alone carry, is a
    // mode of 0 of the model: its quotient is the penalties' work on that round-off. A node pair
    // tied by a penalty of 1e100, free but for a bar of 7.5e-6 between them, moved apart by
    // 2.2e-16 of its motion, and its mode of 0 came out 1.408774e+62 with success. A quotient
    // that the elements carry stands: a pair of slender columns sways at 9e-23.
    constexpr double digitsGiven = 1e-7;
    for (int j = 0; findSmallest && j < eigenvalues.Size() && j < shapes.noCols(); ++j) {
        if (eigenvalues(j) == 0.0 || !modes.boundAsZeroAt(j))
            continue;
        const ElementStrain strain =
            strainOf(Vector(std::span<const double>(shapes.column(j), shapes.noRows())));
        if (strain.unstrained && std::abs(strain.constraintEnergy) > 0.0 &&
            std::abs(strain.energy - strain.constraintEnergy) <=
                digitsGiven * std::abs(strain.constraintEnergy))
            eigenvalues(j) = 0.0;
    }
    zeroOnlyBelow = modes.zeroOnlyBelow();
    passedGapUnproven = modes.passedGapUnproven();
    sortAscending(eigenvalues, shapes);
    return 0;
}

// A mode that round-off of the assembled K moved above the highest found is among the modes
// beyond them, where the solver's subspace holds its shape: asked for two, the floor beside a
// rigid beam gave its second and third modes, asked for three its lowest three. The lowest of
// the modes found then are those asked for, once the count below the highest of them holds.
bool IncrementalAnalysis::findWiderModes(int numModes, const ModeCheck& refused, bool generalized,
                                         bool findSmallest, Vector& eigenvalues, Matrix& shapes,
                                         bool unitModalMass, int widenings, int leastMissed) {
    const int numMissed = std::max(refused.getNumMissed(), leastMissed);
    if (numMissed <= 0)
        return false;
    return findLowestOfWider(numModes, numModes + numMissed, generalized, findSmallest, eigenvalues,
                             shapes, unitModalMass, widenings, refused.getNumBelow(),
                             refused.getMissedBelow(), refused.countedBelowZeroLevel());
}

// Where more modes passed as 0 than the motions that strain nothing, a solution may have missed
// many of the modes above them, and more modes by one at a time may leave the highest uncertain
// each time: as many more as the count below the modes as found missed give them.
bool IncrementalAnalysis::findModesMissedAsFound(int numModes, const ModeCheck& refused,
                                                 bool generalized, bool findSmallest,
                                                 Vector& eigenvalues, Matrix& shapes,
                                                 bool unitModalMass, int widenings) {
    const int wider = std::min(theAnalysisModel.getNumEqn(), numModes + refused.getMissedAsFound());
    // Wider solutions that a count below the zero level sent prove no more than they counted.
    const int numMissed = refused.countedBelowZeroLevel() ? 0 : refused.getNumMissed();
    if (wider <= numModes + std::max(numMissed, 0) * widenings)
        return false;
    return findLowestOfWider(numModes, wider, generalized, findSmallest, eigenvalues, shapes,
                             unitModalMass, widenings, 0, 0.0);
}

bool IncrementalAnalysis::findLowestOfWider(int numModes, int wider, bool generalized,
                                            bool findSmallest, Vector& eigenvalues, Matrix& shapes,
                                            bool unitModalMass, int widenings, int numBelow,
                                            double below, bool asCounted) {
    wider = std::min(theAnalysisModel.getNumEqn(), wider);
    if (widenings <= 0 || wider <= numModes)
        return false;
    HeldMessages held;
    Vector values;
    Matrix found;
    if (findCheckedModes(wider, generalized, findSmallest, values, found, unitModalMass,
                         widenings - 1) != 0)
        return false;
    // As many as were counted below the shift of the refusal, whatever the wider count could
    // tell.
    // Below a strained mode that the stiff part's round-off leaves below its zero level, the
    // count is all that proves the modes, and no more than it counted lie there.
    const auto foundBelow =
        std::count_if(values.begin(), values.end(), [&](double value) { return value < below; });
    if (foundBelow < numBelow || (asCounted && (foundBelow != numBelow || numBelow < numModes)))
        return false;
    // A mode that passed as 0 only within the digits of one told apart above it is 0 beside that
    // one alone: beside bars of 1e40 and 1e30 a tied chain's lowest three passed as 1.835938
    // 1e26 1.0001e40, the first the round-off of the bar of 1e40, and eigen 1 gave 1.835938 with
    // success where the chain's mode is 9.998e-07.
    if (zeroOnlyBelow > 0.0 && !(values(numModes - 1) >= zeroOnlyBelow))
        return false;
    eigenvalues.resize(numModes);
    shapes.resize(found.noRows(), numModes);
    for (int mode = 0; mode < numModes; ++mode) {
        eigenvalues(mode) = values(mode);
        std::copy_n(found.column(mode), found.noRows(), shapes.column(mode));
    }
    return true;
}

// A free model's lowest modes are its rigid-body motions, of eigenvalue 0, wherever its K is
// positive semi-definite and its M too, and those motions with mass are as many as the modes asked
// for: the check knows them without K, and no solution need give them. Beside bars of 1e300 none
// could: the assembled K had lost the soft bars beside them, every solver's lowest mode mixed the
// rigid-body motion with their modes, 2e-8 or -1.4e+283 for 0, and it was refused as moving the
// stiffness that round-off ate.
bool IncrementalAnalysis::findRigidBodyModes(int numModes, bool generalized, bool findSmallest,
                                             Vector& eigenvalues, Matrix& shapes) {
    if (!findSmallest || !assembleEigenproblem(generalized) ||
        (generalized && stiffnessRoundOff.mostNegativeMass() >= 0))
        return false;
    ModeCheck modes(theAnalysisModel, *theEigenSOE, generalized, true);
    modes.takeParts(stiffnessParts);
    modes.takeEatenWithoutMass(generalized ? stiffnessRoundOff.eatenWithoutMass() : -1);
    modes.takeStiffnesses(formedStiffnesses);
    // The stiff parts joined at a DOF are balanced as one where the parts alone left the modes
    // refused: beside a tie's penalty of 1e50 and a bar of 2e50 at one node, each beside the
    // other, neither was balanced.
    if (!modes.takeRigidBodyModes(numModes) && !modes.takeModesBesideRigidMotions(numModes) &&
        !modes.takeModesBesideRigidMotions(numModes, true))
        return false;
    eigenvalues = modes.getEigenvalues();
    shapes = modes.getShapes();
    sortAscending(eigenvalues, shapes);
    return true;
}

// The block from below the round-off of the largest, which gives the modes of a free chain beside
// a mass of 1e300 that a shift of their own leaves at round-off, converges slowly where those modes
// lie far above that shift: beside a brick 1e12 times as stiff, a shell plate's lowest mode came
// out 0.2199 for 0.07676, and was refused.
int IncrementalAnalysis::findModesRefinedAlone(int refused, int numModes, bool generalized,
                                               bool findSmallest, Vector& eigenvalues,
                                               Matrix& shapes, bool unitModalMass) {
    if ((refused != modesRefused && refused != modelRefused) ||
        !theEigenSOE->refineRefusedModesAlone())
        return refused;
    int result = 0;
    {
        HeldMessages again;
        result = findCheckedModes(numModes, generalized, findSmallest, eigenvalues, shapes,
                                  unitModalMass);
    }
    theEigenSOE->restoreShift();
    return result == 0 ? 0 : refused;
}

int IncrementalAnalysis::findDenseModes(EigenSOE& dense, int numModes, bool generalized,
                                        bool findSmallest, Vector& eigenvalues, Matrix& shapes) {
    struct Restore {
        EigenSOE*& system;
        EigenSOE* given;
        ~Restore() { system = given; }
    } restore{theEigenSOE, theEigenSOE};
    const int sized = dense.setSize(theAnalysisModel.getDOFGraph());
    theAnalysisModel.clearDOFGraph();
    if (sized < 0)
        return failSetUp(modesRefused, "EigenSOE::setSize");
    dense.setMultipliers(multiplierEquations(theAnalysisModel));
    // The shapes are scaled as those of the system asked for.
    const bool unitModalMass = theEigenSOE->givesUnitModalMass();
    theEigenSOE = &dense;
    const int result = findModesRefinedAlone(
        findCheckedModes(numModes, generalized, findSmallest, eigenvalues, shapes, unitModalMass),
        numModes, generalized, findSmallest, eigenvalues, shapes, unitModalMass);
    // Its shapes, where the check refused them, may still give the modes beside the motions that
    // strain nothing: the solution of the iteration may have failed, and left none.
    if (result != 0 && findRigidBodyModes(numModes, generalized, findSmallest, eigenvalues, shapes))
        return 0;
    // The dense system gives the eigenvalues of the DOFs without mass as infinite, where the
    // system asked for refuses more modes than the model has.
    constexpr double infinite = std::numeric_limits<double>::max();
    if (result == 0 &&
        std::find(eigenvalues.begin(), eigenvalues.end(), infinite) != eigenvalues.end())
        return modesRefused;
    return result;
}

void IncrementalAnalysis::noteMissedAbove(const ModeCheck& refused, bool findSmallest) {
    const int missed = findSmallest ? 0 : refused.getNumMissedAbove();
    if (missed > 0)
        missedAboveFound = missedAboveFound == 0 ? missed : std::min(missedAboveFound, missed);
}

// The highest modes of as many more as a count missed above the lowest found: once they pass,
// the highest of them are those asked for, whatever the count that refused fewer. Beside a column
// of 2e17 on soft springs, whose beams' own round-off of some 0.07 at its ends outweighs K - σ·M
// of the soft modes, the count of the elements' K in quadruple precision found one eigenvalue
// below a portal's seventh highest, 5.944037e-11, where there are two, and every solution of the
// highest seven was refused; its eight modes, every one with mass, need no count.
bool IncrementalAnalysis::findHighestOfWider(int numModes, bool generalized, Vector& eigenvalues,
                                             Matrix& shapes, bool graded) {
    // Where as many more are refused too, twice as many: beside a column of 2e17 the dense
    // solution of a frame's highest seven refused its third, 3.01445e-09, where its eight passed.
    constexpr int attempts = 2;
    const int missed = missedAboveFound;
    if (missed <= 0)
        return false;
    HeldMessages dropped;
    Vector values;
    Matrix found;
    const bool unitModalMass = theEigenSOE->givesUnitModalMass();
    int result = -1;
    for (int attempt = 1, wider = numModes; attempt <= attempts && result != 0; ++attempt) {
        const int more = std::min(theAnalysisModel.getNumEqn(), numModes + attempt * missed);
        if (more <= wider)
            break;
        wider = more;
        // Graded, the system takes its own route anew where it has one; the solution as before
        // was refused already.
        result = -1;
        if (!graded) {
            result = findCheckedModes(wider, generalized, false, values, found, unitModalMass, 0);
        } else if (theEigenSOE->solveRefusedHighestAnew()) {
            result = findCheckedModes(wider, generalized, false, values, found, unitModalMass, 0);
            theEigenSOE->restoreShift();
        }
        // The dense system, as for the call's own modes: an iteration takes no more modes than
        // the equations with mass less one. So of the standard problem: beside a tie's penalty of
        // 1e100 that ate the bars of 100 at its ends, a chain's highest three, 2.0005e+12 1e+100
        // 2e+100, were refused by every solution of them alone, and pass among more of the dense
        // system's.
        if (result == 0)
            continue;
        if (std::unique_ptr<EigenSOE> dense = generalized
                                                  ? theEigenSOE->makeDenseSystem(numModes)
                                                  : theEigenSOE->makeDenseStandardSystem()) {
            if (graded)
                dense->solveRefusedHighestAnew();
            result = findDenseModes(*dense, wider, generalized, false, values, found);
        }
    }
    if (result != 0 || values.Size() < numModes)
        return false;
    // In ascending order, the highest last.
    const int first = values.Size() - numModes;
    eigenvalues.resize(numModes);
    shapes.resize(found.noRows(), numModes);
    for (int mode = 0; mode < numModes; ++mode) {
        eigenvalues(mode) = values(first + mode);
        std::copy_n(found.column(first + mode), found.noRows(), shapes.column(mode));
    }
    return true;
}

bool IncrementalAnalysis::solveEigenproblem(int numModes, bool generalized, bool findSmallest) {
    bool lowered = false;
    eigenSolveFailed = false;
    {
        // What the factors say of a free model at a shift of 0 is answered by another shift.
        HeldMessages held;
        if (theEigenSOE->solve(numModes, generalized, findSmallest) >= 0) {
            held.release();
            return true;
        }
        lowered = theEigenSOE->lowerSingularShift();
        if (!lowered)
            held.release();
    }
    // A solution spoils the matrices.
    if (lowered) {
        const bool solved = assembleEigenproblem(generalized) &&
                            theEigenSOE->solve(numModes, generalized, findSmallest) >= 0;
        theEigenSOE->restoreShift();
        if (solved)
            return true;
    }
    if (const LinearSOE* system = theEigenSOE->getLinearSOE())
        reportSingularEquation(&theAnalysisModel, *system);
    report("WARNING ", name, "::eigen() - EigenSOE failed in solve()\n");
    eigenSolveFailed = true;
    return false;
}

bool IncrementalAnalysis::assembleEigenproblem(bool generalized) {
    const auto failed = [this](const char* operation, const ID& id) {
        report("WARNING ", name, "::eigen() - failed in ", operation, " for ID ", id);
        return false;
    };
    theEigenSOE->zeroA();
    theEigenSOE->zeroM();
    std::size_t stiffnessEntries = 0;
    for (FE_Element& element : theAnalysisModel.getFEs()) {
        const auto size = static_cast<std::size_t>(element.getID().Size());
        stiffnessEntries += size * size;
    }
    theEigenSOE->expectStiffnessEntries(stiffnessEntries);
    stiffnessRoundOff.reset(theAnalysisModel.getNumEqn());
    stiffnessParts.reset(theAnalysisModel.getNumEqn());
    formedStiffnesses.reset(stiffnessEntries,
                            static_cast<std::size_t>(theAnalysisModel.getNumFE_Elements()));
    stiffnessesAsOne.clear();
    std::vector<bool> isMultiplier;
    if (multiplierList.Size() > 0) {
        isMultiplier.assign(theAnalysisModel.getNumEqn(), false);
        for (const int equation : multiplierList)
            if (equation >= 0 && equation < theAnalysisModel.getNumEqn())
                isMultiplier[equation] = true;
    }
    // A bar across the axes gives the system its axis as its element forms it, for a system that
    // holds it apart along it: the direction of k·n·nᵀ that the tangent's entries round.
    const bool takesBarAxes = theEigenSOE->takesBarAxes();
    const auto addBarAxis = [&](FE_Element& element, const Matrix& tangent) {
        const int size = std::min({element.getID().Size(), tangent.noRows(), tangent.noCols()});
        if (size != element.getID().Size() || !isBar(tangent, size))
            return;
        int pivot = -1, across = 0;
        for (int a = 0; a < size; ++a) {
            across += tangent(a, a) != 0.0 ? 1 : 0;
            if (pivot < 0 || tangent(a, a) > tangent(pivot, pivot))
                pivot = a;
        }
        if (across < 4)
            return;
        std::vector<long double> unit(size, 0.0L), column(size, 0.0L);
        unit[pivot] = 1.0L;
        if (element.multiplyStiffnessExactly(unit, column))
            theEigenSOE->addBarAxis(column);
    };
    inclinedBarsAssembled = false;
    for (FE_Element& element : theAnalysisModel.getFEs()) {
        const Matrix& tangent = stiffnessOf(element);
        formedStiffnesses.add(tangent);
        if (!inclinedBarsAssembled)
            inclinedBarsAssembled =
                inclinedBarPivot(tangent, element.getID(), theAnalysisModel.getNumEqn()) >= 0;
        if (!isMultiplier.empty() && !element.holdsElement())
            stiffnessRoundOff.tieByMultipliers(tangent, element.getID(), isMultiplier);
        // A penalty wraps no element: the cast, some 120 instructions, is of those alone.
        stiffnessRoundOff.addStiffness(tangent, element.getID(),
                                       !element.holdsElement() &&
                                           dynamic_cast<const PenaltyFE*>(&element) != nullptr);
        stiffnessParts.add(tangent, element.getID());
        if (theEigenSOE->addA(tangent, element.getID()) < 0)
            return failed("addA", element.getID());
        if (takesBarAxes && element.holdsElement())
            addBarAxis(element, tangent);
    }
    // A solution of the matrix that the multipliers border pivots on a tie's row, and so sums the
    // two DOFs' diagonals: beside a node on a bar of 1e30, the bar of 100 at the node tied to it
    // is lost there as where the tie is eliminated, and every general system and solver gave a
    // free chain's lowest modes far off with success, 2.668793e-05 3.855174e-03 for 9.876422e-09
    // 2.004975e-06 under SparseGeneral.
    stiffnessRoundOff.sumTiedDiagonals();
    if (!generalized)
        return true;

    for (FE_Element& element : theAnalysisModel.getFEs()) {
        const Matrix& mass = massOf(element);
        stiffnessRoundOff.addMass(mass, element.getID());
        if (theEigenSOE->addM(mass, element.getID()) < 0)
            return failed("addM", element.getID());
    }
    for (DOF_Group& group : theAnalysisModel.getDOFs()) {
        group.zeroTangent();
        group.addMtoTang(1.0);
        const Matrix& mass = group.getTangent(nullptr);
        stiffnessRoundOff.addMass(mass, group.getID());
        if (theEigenSOE->addM(mass, group.getID()) < 0)
            return failed("addM", group.getID());
    }
    return true;
}

// An iteration that measures its vectors by the mass has no measure where a mass is negative: it
// converged to values of nothing (1.73 for a chain whose one eigenvalue is -368), with no word.
bool IncrementalAnalysis::checkMassTaken() const {
    if (!theEigenSOE->needsSemiDefiniteMass())
        return true;
    const int equation = stiffnessRoundOff.mostNegativeMass();
    if (equation < 0)
        return true;
    report("WARNING ", name, "::eigen() - the mass is ", stiffnessRoundOff.massAt(equation));
    reportPlaceOf(theAnalysisModel, equation);
    report(": the mass matrix is not positive semi-definite, which the Lanczos iteration of ",
           theEigenSOE->getClassType(), " needs; eigen -fullGenLapack takes it\n");
    return false;
}

// A mode 0 to within the penalties' round-off, as a rigid-body mode of a free model, is judged
// beside the lowest mode that the round-off leaves three digits, of those above the solver's
// round-off: the three of a free frame whose ties were penalties of 1e10 came out near 1e-8, with
// round-off of some 1e-7, and were refused by every solver where asked for alone, while its first
// elastic mode, 1313, tells that they are 0 to within ten digits of it. Where the modes found are
// all rigid-body modes, none of them is a measure, and the modes beyond them are sought: once,
// and again, each time twice as many, up to three times, while none found keeps three digits.
bool IncrementalAnalysis::resolve(int numModes, bool generalized, bool findSmallest) {
    HeldMessages dropped;
    return assembleEigenproblem(generalized) &&
           solveEigenproblem(numModes, generalized, findSmallest);
}

bool IncrementalAnalysis::checkStiffnessKept(int numModes, bool generalized, bool findSmallest) {
    double kept = 0.0;
    {
        HeldMessages held;
        if (checkStiffnessKept(numModes, numModes, generalized, findSmallest, kept)) {
            held.release();
            return true;
        }
        if (kept < 0.0 || !findSmallest) {
            held.release();
            return false;
        }
        // The refusal that stands is the first.
        const bool firstKept = std::exchange(lossInElementsKept, false);
        const bool firstForModesOnly = lossKeptForModesOnly;
        // The modes beyond those asked for are solved for, and dropped once those are judged; of
        // the generalized problem, fewer than the equations with mass, which an iteration needs.
        const int numEquations = theAnalysisModel.getNumEqn();
        int largest = numEquations;
        if (generalized) {
            largest = -1;
            for (int equation = 0; equation < numEquations; ++equation)
                largest += stiffnessRoundOff.massAt(equation) != 0.0 ? 1 : 0;
        }
        constexpr int mostRigidBodyModes = 6, attempts = 3;
        int numFound = numModes;
        for (int attempt = 0; attempt < attempts && (attempt == 0 || kept == 0.0); ++attempt) {
            const int wider =
                std::min(attempt == 0 ? numModes + mostRigidBodyModes : 2 * numFound, largest);
            if (wider <= numFound)
                break;
            numFound = wider;
            HeldMessages again;
            if (!assembleEigenproblem(generalized) ||
                !solveEigenproblem(numFound, generalized, findSmallest))
                break;
            if (checkStiffnessKept(numModes, numFound, generalized, findSmallest, kept))
                return true;
        }
        held.release();
        // The check of the modes asked for reads them from the system, which the wider solutions
        // replaced, and one that failed emptied: asked for more modes than the multipliers of a
        // frame of rigid floors leave, the last of them gave the check eigenvalues of 0 and
        // shapes of 0, which balance every residual, and `eigen -fullGenLapack 2` gave "0 0".
        lossInElementsKept =
            firstKept && (numFound == numModes || resolve(numModes, generalized, findSmallest));
        lossKeptForModesOnly = firstForModesOnly;
        lossAtStiffTies = false;
    }
    if (kept == 0.0)
        report("WARNING ", name, "::eigen() - the ", numModes == 1 ? "mode" : "modes",
               " asked for may be 0 to within that round-off, as rigid-body modes are, but no "
               "mode was found beyond ",
               numModes == 1 ? "it" : "them",
               " that tells so. Tie such nodes with constraints Transformation, or keep the "
               "penalties smaller\n");
    return false;
}

// M diagonal, the pencil has an eigenvalue for each equation with mass where K over those without
// is definite: (K - λ·M)·x = 0 gives their motion by the others', and the rest is definite. K over
// them is summed from the tangents in extended precision and factored by Cholesky, each pivot
// kept above a share of its diagonal far beyond the round-off of those sums.
std::optional<int> IncrementalAnalysis::finiteEigenvalues(ModeCheck& modes, bool generalized) {
    constexpr int largestMassless = 200;
    constexpr long double pivotShare = 1e-10L;
    const int n = theAnalysisModel.getNumEqn();
    if (!generalized)
        return n;
    if (!modes.massIsDiagonal())
        return std::nullopt;
    std::vector<int> place(n, -1);
    int withMass = 0, numMassless = 0;
    for (int equation = 0; equation < n; ++equation) {
        const double mass = stiffnessRoundOff.massAt(equation);
        if (mass > 0.0) {
            ++withMass;
            continue;
        }
        if (mass != 0.0 || numMassless == largestMassless)
            return std::nullopt;
        place[equation] = numMassless++;
    }
    if (numMassless == 0)
        return n;
    const auto m = static_cast<std::size_t>(numMassless);
    std::vector<long double> k(m * m, 0.0L);
    for (FE_Element& element : theAnalysisModel.getFEs()) {
        const ID& id = element.getID();
        const Matrix& tangent = stiffnessOf(element);
        const int size = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
        for (int a = 0; a < size; ++a) {
            if (id(a) < 0 || id(a) >= n || place[id(a)] < 0)
                continue;
            for (int b = 0; b < size; ++b)
                if (id(b) >= 0 && id(b) < n && place[id(b)] >= 0)
                    k[static_cast<std::size_t>(place[id(a)]) * m + place[id(b)]] += tangent(a, b);
        }
    }
    for (std::size_t j = 0; j < m; ++j) {
        const long double diagonal = k[j * m + j];
        long double pivot = diagonal;
        for (std::size_t p = 0; p < j; ++p)
            pivot -= k[j * m + p] * k[j * m + p];
        if (!(diagonal > 0.0L) || !(pivot > pivotShare * diagonal))
            return std::nullopt;
        const long double root = std::sqrt(pivot);
        k[j * m + j] = root;
        for (std::size_t i = j + 1; i < m; ++i) {
            long double entry = k[i * m + j];
            for (std::size_t p = 0; p < j; ++p)
                entry -= k[i * m + p] * k[j * m + p];
            k[i * m + j] = entry / root;
        }
    }
    return withMass;
}

// The factorisation cannot tell a stiffness that round-off ate from one that is not there: beside
// a spring of 1e20 the members' stiffness at a joint is gone, and the soft modes come out as they
// please, 0, negative or far off, with no pivot to warn of it. Their eigenvalues are judged by the
// share that the lost stiffness stood for.
bool IncrementalAnalysis::checkStiffnessKept(int numModes, int numFound, bool generalized,
                                             bool findSmallest, double& keptFound) {
    // The lowest mode that the round-off leaves three digits, of those above what the solver's
    // round-off makes of a rigid-body mode, gives the size that a mode 0 to within round-off is
    // judged against. That round-off is some eps times the model's largest eigenvalue, which the
    // largest ratio of stiffness to mass on the diagonal stands for: measured by the highest mode
    // found instead, it grew with the count asked for, and a soft mode of 8e-3 whose round-off
    // was 0.4 % of it passed as 0 beside the modes of 1e13 that 60 modes reached, while fewer
    // modes asked for refused it.
    constexpr double digitsKept = 1e-3, solverRoundOffUnits = 1e3, digitsGiven = 1e-7;
    constexpr double eps = std::numeric_limits<double>::epsilon();
    // Where round-off ate no stiffness and no penalty was added, no mode loses a digit to either,
    // and the sizes below judge nothing: of a frame of 3,843 equations they took a pass over each
    // shape found, 3 % of the check of 16 modes.
    if (!stiffnessRoundOff.stiffnessEaten() && !stiffnessRoundOff.holdsPenalties()) {
        keptFound = -1.0;
        lossInElementsKept = lossKeptForModesOnly = lossAtStiffTies = false;
        return true;
    }
    double largestRatio = 0.0;
    for (int equation = 0; equation < theAnalysisModel.getNumEqn(); ++equation) {
        const double mass = generalized ? std::abs(stiffnessRoundOff.massAt(equation)) : 1.0;
        if (mass > 0.0)
            largestRatio =
                std::max(largestRatio, std::abs(stiffnessRoundOff.diagonalAt(equation)) / mass);
    }
    const double zeroModeSize = solverRoundOffUnits * eps * largestRatio;
    double reference = 0.0, kept = 0.0;
    keptFound = -1.0;
    for (int mode = 1; mode <= numFound; ++mode) {
        const double size = std::abs(theEigenSOE->getEigenvalue(mode));
        const double roundOff =
            stiffnessRoundOff.penaltyRoundOff(theEigenSOE->getEigenvector(mode), generalized);
        if (roundOff < size && (reference == 0.0 || size < reference))
            reference = size;
        if (roundOff <= digitsKept * size && size > zeroModeSize && (kept == 0.0 || size < kept))
            kept = size;
    }
    const bool mayBeHeld = stiffnessRoundOff.stiffnessEaten();
    lossInElementsKept = false;
    lossKeptForModesOnly = false;
    lossAtStiffTies = false;
    std::optional<ModeCheck> motions;
    for (int mode = 1; mode <= numModes; ++mode) {
        const double eigenvalue = theEigenSOE->getEigenvalue(mode);
        const Vector& shape = theEigenSOE->getEigenvector(mode);
        std::optional<StiffnessRoundOff::Loss> loss =
            stiffnessRoundOff.lossIn(shape, eigenvalue, generalized, reference, kept);
        // An eigenvalue within the round-off of the assembled K tells nothing of the stiffness
        // that round-off ate: beside bars of 7e52 and 1e59 the standard problem's motion of a
        // chain as one on a support's penalty of 1e6 came out -6.5e41, and the penalty's share of
        // it, 3.3e5, was taken for no loss beside that, where the banded solver gave 1.983459e+30
        // with success for 333333.3. Its quotient of the elements' K weighs it instead, and the
        // modes are judged by that K, which keeps a penalty of 1e30 there: 3.333333e+29 passes.
        bool lostBelowRoundOff = false;
        if (!loss && !generalized && mayBeHeld && std::abs(eigenvalue) <= zeroModeSize) {
            const double quotient =
                std::abs(strainOf(shape).energy) / modalMassOf(shape, generalized);
            if (quotient < std::abs(eigenvalue))
                loss = stiffnessRoundOff.lossIn(shape, quotient, generalized, reference, kept);
            lostBelowRoundOff = loss.has_value();
        }
        // Of the lowest modes, a stiff tie's motion is weighed by its stiffness with the DOFs
        // beside it free; the highest are judged by the counts with the stiff bars held apart.
        if (!loss && mayBeHeld) {
            StiffnessRoundOff::Carried carried =
                carriedByStiffParts(shape, eigenvalue, generalized);
            if (findSmallest && !hasMultipliers(theAnalysisModel)) {
                const int n = shape.Size();
                carried.stiffnessAsOne = [this, n](std::span<const int> members) {
                    return stiffnessAsOne(members, n);
                };
            }
            loss = stiffnessRoundOff.heldByRoundOff(shape, carried, eigenvalue, generalized,
                                                    reference);
        }
        if (!loss)
            continue;
        // The stiffness that round-off ate is that of elements, and a mode that strains none
        // loses none of it: a free chain's rigid-body mode, 0, beside a bar of 1e-4 to a massless
        // end that a bar of 1e11 had eaten, was refused for the solver's round-off of 5e-6. Where
        // the solver's round-off mixed the shape with the modes above, its eigenvalue and its
        // quotient of the elements' K are 0 to within the digits given beside the lowest mode
        // that keeps them, and the modes beyond are sought where none found tells so.
        if (loss->eaten) {
            const ElementStrain strain = strainOf(shape);
            if (strain.unstrained)
                continue;
            if (std::abs(strain.eatenEnergy) <= digitsGiven * strain.eatenScale) {
                double shift = 0.0;
                for (int j = 0; j < shape.Size() && j < theAnalysisModel.getNumEqn(); ++j)
                    if (stiffnessRoundOff.eatenAt(j))
                        shift +=
                            eps * std::abs(stiffnessRoundOff.diagonalAt(j)) * shape(j) * shape(j);
                const double size =
                    (std::abs(strain.energy) + shift) / modalMassOf(shape, generalized) +
                    std::abs(eigenvalue);
                // A shape far from a rigid motion is no rigid-body mode, however small its
                // quotient beside that mode: under supports of penalties of 1e100 modes of 7.5e68
                // for 1.3 passed as 0 beside the penalties' 1.3e100.
                if (!motions)
                    motions.emplace(theAnalysisModel, *theEigenSOE, generalized, true);
                if (kept > 0.0 && size <= digitsGiven * kept &&
                    motions->shareBeyondRigidMotions(shape) <= digitsGiven)
                    continue;
                if (kept == 0.0 && size <= zeroModeSize)
                    keptFound = 0.0;
            }
        }
        // A shape that strains no element, the penalties' included, is a rigid-body mode of 0
        // whatever round-off of the penalties its eigenvalue carries, and the mode check gives it
        // its quotient: the dense solver gave a free frame tied by penalties of 1e14 -4.1e-4
        // beside 2539 for 12 modes, 1e-16 for 8. So is one that the solver's round-off mixed with
        // the modes above to within the digits given, where its eigenvalue and its quotient of
        // the elements' K lie within what that round-off makes of a rigid-body mode: a free chain
        // tied by a penalty of 1e11 beside a bar of 1e14 got -2.1e-3 for 0, beside 100, and the
        // penalty's round-off was judged against that as the mode's own.
        if (!motions)
            motions.emplace(theAnalysisModel, *theEigenSOE, generalized, true);
        const auto mixedRigidMotion = [&] {
            return kept > 0.0 && std::abs(eigenvalue) <= zeroModeSize &&
                   motions->shareBeyondRigidMotions(shape) <= digitsGiven &&
                   std::abs(strainOf(shape).energy) <=
                       zeroModeSize * modalMassOf(shape, generalized);
        };
        if (!loss->eaten && (motions->isRigidMotion(shape) || mixedRigidMotion()))
            continue;
        // A stiff part's round-off holds the DOF whose stiffness it ate. Where the DOF kept its
        // own, the force is left by the stiff parts' round-off elsewhere, and the ratio of its
        // diagonal to its smallest share, 1 at a node that one soft bar holds, tells nothing of
        // what ate a stiffness; where no share is known (ratio 0), the diagonal tells what it can.
        lossAtStiffTies = loss->held && loss->atStiffTies;
        const bool byPenalties = stiffnessRoundOff.heldByPenalties(loss->equation);
        if (loss->held && !byPenalties &&
            (loss->ratio == 0.0 || stiffnessRoundOff.eatenAt(loss->equation))) {
            loss->held = false;
            loss->eaten = true;
        }
        // Quadruple precision keeps a share some 1e22 times below the diagonal it went into to
        // twelve digits, and a share further below where the modes move that DOF too little for
        // its round-off there to reach twelve digits of their eigenvalues. A force that the stiff
        // parts' round-off leaves is of the elements as well, which hold it: beside beams of 6e21
        // on columns and springs the iteration's first mode of a frame, 0.345266, was unbalanced
        // so and the frame refused, where the elements' K refines it to 8.162444e-03; beside a
        // bar of 1e30 at a support's penalty of 1e14, the lowest six modes of a chain were
        // refused as held by the bar's round-off, where they are right.
        constexpr double keptInQuadruple = 1e-12 * 0x1p112;
        // Each mode is weighed by the quotient of its shape of the elements' K, not by the
        // solver's eigenvalue, which beside a bar of 1e100 came out -1.6e76. So it is beside
        // Lagrange multipliers: the modes that it lets through are judged by the check of the
        // elements, whose refinement and counts hold the constraints, and which refuses the chain
        // tied by equalDOF beside a bar of 1e30 whose 12.46357 for 12.45125 once passed. Leaving
        // them out refused a chain fixed at a bar of 1e17 beside one of 1e30 under every system
        // and solver, where 0.9000083 1009.999 are right. A rigid-body motion strains nothing that
        // round-off ate, and its quotient is 0 but for round-off: a free part's beside a support's
        // penalty of 1e11 that a bar of 1e30 ate was taken for a mode that the elements' K cannot
        // keep, and the call refused. So is a shape that the solver's round-off mixed with one to
        // within the digits given, where quadruple precision keeps those digits of every share that
        // round-off ate: beside a tie's penalty of 1e25 that ate bars of 100 and 1e4, the dense
        // solution's first mode of a free chain, 4.39905 for 0, moved its light end 7 % off the
        // rigid motion. Not beside a bar of 1e100, whose round-off in quadruple precision leaves no
        // digit of a bar of 100: the check of the elements passed a lattice's second mode
        // as 2.635028e+53 for 23.24081.
        const bool digitsInQuadruple =
            stiffnessRoundOff.largestEatenRatio() <= digitsGiven * 0x1p112;
        const auto modesKeptInQuadruple = [&] {
            for (int found = 1; found <= numModes; ++found) {
                const Vector& shape = theEigenSOE->getEigenvector(found);
                if (motions->isRigidMotion(shape) ||
                    (digitsInQuadruple && motions->shareBeyondRigidMotions(shape) <= digitsGiven))
                    continue;
                const double quotient = strainOf(shape).energy / modalMassOf(shape, generalized);
                if (!(quotient > 0.0) ||
                    !stiffnessRoundOff.keptInQuadruple(shape, quotient, generalized))
                    return false;
            }
            return true;
        };
        // Beside multipliers, a stiffness that only a tie's summed diagonal ate is eaten as well
        // where the tie is eliminated, where the DOFs that it ties, moved as one, keep the sum's
        // stiffness: the elements' K refines the modes within the constraints, and they are judged
        // as beside a stiffness eaten. A free chain beside a bar of 1e30 tied across a bar of 1e9
        // was refused by every general system and solver, where that K gives 0 33.33333 2e22
        // right. Where that motion's stiffness is far below the sum, the tie holds a stiff bar
        // that it leaves unstrained, which the check's factor holds as a penalty, and that bounds
        // no such mode: a chain tied over a bar of 1e30 gave 12.46357 for 12.45125 with success.
        const auto eatenByTieAlone = [&] {
            const int equation = loss->equation;
            if (multiplierList.Size() == 0 || !loss->eaten || equation < 0 ||
                equation >= theAnalysisModel.getNumEqn() ||
                !stiffnessRoundOff.summedByTies(equation))
                return false;
            Vector asOne(theAnalysisModel.getNumEqn());
            for (const int tied : stiffnessRoundOff.tiedByMultipliers(equation))
                asOne(tied) = 1.0;
            return SmallestShares::eatenBeside(stiffnessRoundOff.shareAt(equation),
                                               strainOf(asOne).energy);
        };
        // Of the highest modes, a stiffness that round-off ate is judged by the elements' K
        // wherever quadruple precision keeps it or not: the check bounds each mode by the residual
        // of their K·φ in extended precision, weighed by the mass, and counts the eigenvalues above
        // the lowest found with the stiff bars held apart of the sums, which no digits of the
        // assembled K enter; a mode that these leave unproved is refused as before. Of a chain
        // whose bars of 1e30 ate a bar of 100 at their end, the assembled K gave the three nodes
        // that they join a stiffness of its round-off as one body, the lowest of the highest
        // three came out 6.70179e+13 and -2.06439e+12, and every solver was refused, where the
        // elements' K refines and counts them as the model's 2074.401 1e+30 2.1e+31. So is a force
        // that the round-off of the penalties leaves, which the elements' K holds as exactly as
        // the rest: beside a tie's penalty of 1e100 across a bar of 1e100, a chain's highest mode,
        // 1.001001002e+100, was refused on every system and solver as left unbalanced by it.
        const bool highestByElements = !findSmallest && loss->eaten;
        const bool keptEverywhere = stiffnessRoundOff.largestEatenRatio() <= keptInQuadruple;
        // Where the solution held the stiff pair at whose end the stiffness was eaten apart, and
        // gives the difference of its ends' motion as it held it, the check of the elements
        // balances the pair by that difference, which no round-off of K of the elements enters,
        // and refuses a mode that it leaves unbalanced: beside a bar of 1e100 on one of 1e17 to
        // the support, the dense solution held apart gave a chain's lowest mode, 990.001, right,
        // and every system and solver was refused here before that check.
        // So is a force that the penalties' round-off leaves at such a pair's end: beside a tie's
        // penalty of 1e50 on a bar of 3.5e23, the dense solution held apart gave a chain's lowest
        // mode, 0.04, right, and its tie's force of the round-off of its ends, 1e50 times that of
        // 5.7e-25, refused it here; a penalty of 1e14 carries a bar's force of some 2.5 by a
        // stretch of 2.5e-14, which the shape's doubles keep to a hundredth, and the standard
        // problem's mode of a chain, 2.49999999881, was refused so under every system.
        const auto atHeldPair = [&] {
            const int equation = loss->equation, numEquations = theAnalysisModel.getNumEqn();
            if (!theEigenSOE->heldPairsApart() || equation < 0 || equation >= numEquations)
                return false;
            for (int other = 0; other < numEquations; ++other)
                if (other != equation && theEigenSOE->heldDifference(equation, other, 1))
                    return true;
            return false;
        };
        lossInElementsKept =
            ((loss->eaten || (loss->held && !byPenalties)) &&
             (keptEverywhere || highestByElements || modesKeptInQuadruple() || eatenByTieAlone() ||
              lostBelowRoundOff || (loss->eaten && atHeldPair()))) ||
            (loss->held && byPenalties && (!findSmallest || atHeldPair()));
        lossKeptForModesOnly = lossInElementsKept && !keptEverywhere;
        // The round-off of the penalties is that of the assembled K, which the elements' K in
        // quadruple precision holds where it keeps twelve digits of the mode beside it: the modes
        // that it refines are judged by it as beside a stiffness that round-off ate. A chain whose
        // massless joint a tie's penalty of 1e14 held to a mass gave 0.293297 for 0.2969883 from
        // the dense solver, whose round-off of the penalty can move it by 3.6 %, and every solver
        // was refused, where that K gives 0.2969883 2.740668 5.716598 right.
        constexpr double quadrupleOverDouble = 0x1p-112 / eps;
        if (!loss->eaten && !loss->held && multiplierList.Size() == 0 &&
            loss->share * quadrupleOverDouble <= 1e-12)
            lossInElementsKept = true;
        if (loss->held)
            report("WARNING ", name, "::eigen() - round-off of the ",
                   byPenalties ? "penalties" : "stiff parts",
                   ", which have eaten the stiffness beside them, leaves mode ", mode,
                   " unbalanced");
        else
            report("WARNING ", name, "::eigen() - round-off ",
                   loss->eaten ? "has eaten the stiffness" : "of the penalties");
        reportPlaceOf(theAnalysisModel, loss->equation);
        if (loss->eaten) {
            reportBeside(loss->ratio, stiffnessRoundOff.diagonalAt(loss->equation));
            // The value is the solver's and no result: said as the mode's own eigenvalue, the 5e-13
            // of a chain beside a bar of 1e300 read as the model's, 4.999999e-13.
            report(", and mode ", mode, " moves it: the solver's eigenvalue of mode ", mode, ", ",
                   eigenvalue,
                   ", is not the model's to the digits given. Tie such nodes with equalDOF or "
                   "rigidLink, or keep a stiff part within some 1e12 times the stiffness beside "
                   "it\n");
        } else if (loss->held) {
            if (std::isfinite(loss->share))
                report(", by a force that stands for ",
                       ShareOf{loss->share, "the solver's eigenvalue"}, " of mode ", mode, ", ",
                       eigenvalue, ", which is not the model's to the digits given. ");
            else
                report(", by a force that stands for an eigenvalue of ", loss->standsFor,
                       ", where the solver gives mode ", mode, " an eigenvalue of ", eigenvalue,
                       ", which is not the model's to the digits given. ");
            report(byPenalties ? "Tie such nodes with constraints Transformation, or keep the "
                                 "penalties smaller\n"
                               : "Tie such nodes with equalDOF or rigidLink, or keep a stiff part "
                                 "within some 1e12 times the stiffness beside it\n");
        } else {
            keptFound = kept;
            report(", ", loss->stiffness,
                   ", with that of the DOFs beside it, can move the eigenvalue of mode ", mode,
                   ", ", eigenvalue, ", by ", ShareOf{loss->share, "itself"},
                   ". Tie such nodes with constraints Transformation, or keep the "
                   "penalties smaller\n");
        }
        return false;
    }
    return true;
}

// A mode that the check passed as 0 only as no bound tells it from 0, its refinement having moved
// it from the solver's eigenvalue, has no digits of its own; where its shape strains a stiffness
// that round-off of the assembled K ate, that round-off is what its bound cannot tell from 0, and
// the stiffness it ate is the model's: the mode stands for one of the model that no solution of
// that K gives. A chain over a bar of 0.02, three nodes tied by equalDOF, a bar of 0.1 to a light
// node and bars of 3.5e22 and 2e31 to a mass of 1.5e6: the solver gave the heavy end -5.2e8, the
// refinement of its shape, the tied nodes still, 6.7e-8, the 0.1 alone on it, and the call gave
// that, or 0, for 1.1e-8 with success.
bool IncrementalAnalysis::reportEatenBoundAsZero(const ModeCheck& modes, bool generalized) {
    if (!stiffnessRoundOff.stiffnessEaten())
        return false;
    constexpr double digitsGiven = 1e-7, digitsKept = 1e-3, solverRoundOffUnits = 1e3,
                     carriedShare = 0.5;
    constexpr double eps = std::numeric_limits<double>::epsilon();
    const Matrix& shapes = modes.getShapes();
    const Vector& values = modes.getEigenvalues();
    const int n = std::min(shapes.noRows(), theAnalysisModel.getNumEqn());
    std::optional<ModeCheck> motions;
    for (int mode = 0; mode < shapes.noCols(); ++mode) {
        if (!modes.boundAsZeroAt(mode))
            continue;
        const Vector shape(std::span<const double>(shapes.column(mode), shapes.noRows()));
        const ElementStrain strain = strainOf(shape);
        // So where the elements whose stiffness round-off ate carry the quotient, but within the
        // round-off of their own products, some ε times their stiffness, beyond its digits: the
        // sway of a pair of slender columns on springs, tied by a bar of 5e11 that ate their
        // lateral stiffness of 3.6e-20, is 9e-23, 9e-37 of their axial modes, and the refinement
        // of the shape of the sparse general system gave 9.000046e-23 with success.
        const bool strainsEaten = std::abs(strain.eatenEnergy) > digitsGiven * strain.eatenScale;
        const bool carriedInRoundOff =
            !strainsEaten &&
            std::abs(strain.eatenEnergy) >= carriedShare * std::abs(strain.energy) &&
            eps * strain.eatenScale > digitsGiven * std::abs(strain.energy);
        if (!(carriedInRoundOff || (strainsEaten && !strain.unstrained)))
            continue;
        // A mode of 0 of the model may strain what round-off ate by the round-off of its shape
        // alone, where a penalty holds the DOF: a pinned truss's mechanism beside supports of
        // 1e14 moved them 3e-24 of its largest motion, and passed as 0, right. The DOF named is
        // the eaten one that the shape moves most beside its diagonal's size.
        double largestMoved = 0.0, eatenMoved = 0.0, weight = 0.0;
        int equation = -1;
        for (int j = 0; j < n; ++j) {
            largestMoved = std::max(largestMoved, std::abs(shape(j)));
            if (!stiffnessRoundOff.eatenAt(j))
                continue;
            eatenMoved = std::max(eatenMoved, std::abs(shape(j)));
            const double moved = std::abs(stiffnessRoundOff.diagonalAt(j)) * shape(j) * shape(j);
            if (moved > weight) {
                weight = moved;
                equation = j;
            }
        }
        if (equation < 0 || !(eatenMoved > solverRoundOffUnits * eps * largestMoved))
            continue;
        if (!motions)
            motions.emplace(theAnalysisModel, *theEigenSOE, generalized, true);
        if (motions->isRigidMotion(shape) ||
            !(motions->shareBeyondRigidMotions(shape) > digitsKept))
            continue;
        if (!carriedInRoundOff && (!generalized || motions->massIsDiagonal()) &&
            boundInRigidLimit(shape, values(mode), generalized))
            continue;
        report("WARNING ", name, "::eigen() - round-off has eaten the stiffness");
        reportPlaceOf(theAnalysisModel, equation);
        report(", and mode ", mode + 1, " strains it: its eigenvalue, ", values(mode),
               ", refined from a solution of the assembled K, has no digits that tell it from 0",
               carriedInRoundOff ? " or from the round-off of the elements that carry it" : "",
               ", and is not the model's to the digits given. Tie such nodes with equalDOF or "
               "rigidLink, or keep a stiff part within some 1e12 times the stiffness beside it\n");
        return true;
    }
    return false;
}

// Where the shape moves the DOFs of every stiff part as one, the mode is one of the model whose
// stiff parts are rigid, within the give of those parts: the parts that the shape leaves
// unstrained carry any force along their one line, and what the strained ones and the inertia
// leave beyond such forces bounds the eigenvalue of the rigid model, by Krylov and Bogoliubov,
// |λ - λᵣ| ≤ ‖ρ‖ of M⁻¹ over ‖φ‖ of M; the forces that they carry, y, move it by their energy of
// give, Σ y²/k, over ‖φ‖² of M. A chain beside a bar of 1e100, its tie of two nodes and one of
// 1e200, gave 33.33333 and 1.5e+100 right, and was refused as strained where round-off ate a
// stiffness; a chain whose tied nodes the refined shape held still, its heavy end on a bar of
// 0.1 alone, 6.666634e-08 for 1.11110313e-08, leaves the bar of 0.02 from the support, which the
// still nodes do not strain, a force whose give is 5 times the mode's energy. The strained parts'
// tangents are their own to some ε of their largest entries, which bounds the quotient's digits
// as well. Bars and ties of one line only, of a lumped M, and no multipliers.
bool IncrementalAnalysis::boundInRigidLimit(const Vector& shape, double eigenvalue,
                                            bool generalized) {
    constexpr double digitsGiven = 1e-8, unstrainedUnits = 1e3, dependentShare = 1e-10;
    // The most entries of the lines, a column of the equations each, that the proof holds.
    constexpr double mostLineEntries = 1e7;
    constexpr double eps = std::numeric_limits<double>::epsilon();
    const int n = std::min(shape.Size(), theAnalysisModel.getNumEqn());
    if (multiplierList.Size() > 0 || !(eigenvalue > 0.0) || n == 0)
        return false;
    double largestMotion = 0.0, largestMass = 0.0;
    std::vector<double> mass(n, 1.0);
    for (int k = 0; k < n; ++k) {
        largestMotion = std::max(largestMotion, std::abs(shape(k)));
        if (generalized)
            mass[k] = stiffnessRoundOff.massAt(k);
        if (!(mass[k] >= 0.0))
            return false;
        largestMass = std::max(largestMass, mass[k]);
    }
    if (!(largestMotion > 0.0) || !(largestMass > 0.0))
        return false;
    // The residual K·φ - λ·M·φ of the strained parts, in extended precision, weighed by M^(-1/2),
    // a DOF without mass as by one 1e-20 of the largest, that a force there is balanced.
    std::vector<long double> weight(n), residual(n), force(n, 0.0L);
    long double modalMass = 0.0L, roundOff = 0.0L;
    for (int k = 0; k < n; ++k) {
        weight[k] = 1.0L / std::sqrt(static_cast<long double>(mass[k] > 0.0 ? mass[k]
                                                                            : 1e-20 * largestMass));
        residual[k] = -static_cast<long double>(eigenvalue) * mass[k] * shape(k);
        modalMass += static_cast<long double>(mass[k]) * shape(k) * shape(k);
    }
    // The line u of each unstrained part, K = u·uᵀ, weighed.
    std::vector<std::vector<long double>> lines;
    std::vector<int> touched;
    for (FE_Element& element : theAnalysisModel.getFEs()) {
        const Matrix& tangent = stiffnessOf(element);
        const ID& id = element.getID();
        const int size = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
        double largest = 0.0;
        for (int i = 0; i < size; ++i)
            for (int k = 0; k < size; ++k)
                largest = std::max(largest, std::abs(tangent(i, k)));
        if (!(largest > 0.0))
            continue;
        touched.clear();
        for (int i = 0; i < size; ++i) {
            if (id(i) < 0 || id(i) >= n)
                continue;
            const long double sum = rowForce(tangent, id, size, n, shape, i);
            if (force[id(i)] == 0.0L)
                touched.push_back(id(i));
            force[id(i)] += sum;
        }
        const long double allowed =
            static_cast<long double>(unstrainedUnits * eps) * largest * largestMotion;
        const bool unstrained = std::all_of(touched.begin(), touched.end(),
                                            [&](int k) { return std::abs(force[k]) <= allowed; });
        if (!unstrained) {
            // A strained part's tangent is its own to some ε of its largest entry, which moves
            // the quotient by as much of its share of φᵀφ.
            for (const int k : touched) {
                residual[k] += force[k];
                roundOff += static_cast<long double>(eps) * largest * shape(k) * shape(k);
            }
        } else {
            // Unstrained, a part stands for a rigid one only where it holds one line.
            if (!isBar(tangent, size) ||
                static_cast<double>(lines.size() + 1) * n > mostLineEntries)
                return false;
            int pivot = 0;
            for (int a = 1; a < size; ++a)
                if (tangent(a, a) > tangent(pivot, pivot))
                    pivot = a;
            std::vector<long double> line(n, 0.0L);
            const long double root = std::sqrt(static_cast<long double>(tangent(pivot, pivot)));
            for (int a = 0; a < size; ++a)
                if (id(a) >= 0 && id(a) < n)
                    line[id(a)] += tangent(a, pivot) / root;
            long double length = 0.0L;
            for (int k = 0; k < n; ++k)
                length += line[k] * line[k];
            if (length > 0.0L) {
                for (int k = 0; k < n; ++k)
                    line[k] *= weight[k];
                lines.push_back(std::move(line));
            }
        }
        for (const int k : touched)
            force[k] = 0.0L;
    }
    for (int k = 0; k < n; ++k)
        residual[k] *= weight[k];
    // Least squares by modified Gram-Schmidt over the weighed lines, twice; a line within
    // `dependentShare` of those before carries nothing.
    const int m = static_cast<int>(lines.size());
    std::vector<std::vector<long double>> basis;
    // Of each kept line, its terms along the basis so far and its own length beyond them.
    std::vector<std::vector<long double>> upper;
    // Takes from `v` its part along the basis, twice over so that what is left is orthogonal to
    // it to round-off, and adds each part's size to `along`.
    const auto projectOut = [&](std::vector<long double>& v, std::vector<long double>& along) {
        for (int pass = 0; pass < 2; ++pass)
            for (std::size_t b = 0; b < basis.size(); ++b) {
                long double dot = 0.0L;
                for (int k = 0; k < n; ++k)
                    dot += basis[b][k] * v[k];
                along[b] += dot;
                for (int k = 0; k < n; ++k)
                    v[k] -= dot * basis[b][k];
            }
    };
    for (int e = 0; e < m; ++e) {
        std::vector<long double> q = lines[e];
        std::vector<long double> along(basis.size() + 1, 0.0L);
        long double original = 0.0L;
        for (int k = 0; k < n; ++k)
            original += q[k] * q[k];
        projectOut(q, along);
        long double length = 0.0L;
        for (int k = 0; k < n; ++k)
            length += q[k] * q[k];
        if (!(length > dependentShare * dependentShare * original))
            continue;
        length = std::sqrt(length);
        for (int k = 0; k < n; ++k)
            q[k] /= length;
        along[basis.size()] = length;
        basis.push_back(std::move(q));
        upper.push_back(std::move(along));
    }
    const int r = static_cast<int>(basis.size());
    std::vector<long double> projection(r, 0.0L);
    projectOut(residual, projection);
    long double beyond = 0.0L;
    for (int k = 0; k < n; ++k) {
        if (mass[k] > 0.0)
            beyond += residual[k] * residual[k];
        else if (std::abs(residual[k] / weight[k]) >
                 static_cast<long double>(unstrainedUnits * eps) * eigenvalue * largestMass *
                     largestMotion)
            return false;
    }
    // The forces that the kept lines carry: R·y = Qᵀ·ρ, R upper triangular column by column.
    std::vector<long double> carried(r, 0.0L);
    for (int b = r - 1; b >= 0; --b) {
        long double sum = projection[b];
        for (int c = b + 1; c < r; ++c)
            sum -= upper[c][b] * carried[c];
        carried[b] = sum / upper[b][b];
    }
    // A line u of K = u·uᵀ carrying u·y gives by y², the force's square over the stiffness.
    long double give = 0.0L;
    for (int b = 0; b < r; ++b)
        give += carried[b] * carried[b];
    const long double allowedShift = digitsGiven * eigenvalue;
    return std::sqrt(beyond / modalMass) <= allowedShift && give / modalMass <= allowedShift &&
           roundOff / modalMass <= allowedShift;
}

// A bar's tangent, EA/L of the products of its direction cosines rounded entry by entry, is no
// longer of rank one: its round-off, some ε·EA/L, stiffens the DOFs at its ends across its axis,
// where the bar gives no force at all. Beside a bar some 1e16 times stiffer than the elements at
// its ends that round-off is a support across the bar, and a mode of the assembled K holds the
// end still where the model lets it slide about the other: a truss's node on an inclined bar of
// 1e100, its other end pinned, gave 122.8269, the mode with the node held, for 10.76422 under
// every system and solver, each check passing it by the elements' K, which hold the same
// round-off. Such a bar carries a force only along its axis, whatever its stiffness: where the
// force that the other elements and the inertia leave at its ends has a part across the axis,
// the mode needs the round-off's hold, and the model, free of it, gives by that force as the
// stiffness and inertia at the DOF let it: the energy of that give, the force squared over them,
// beyond the digits given of the mode's, is what the mode is not the model's by. A bar whose
// round-off is small beside the stiffness and inertia at the DOF cannot hold it, and the checks
// of the modes bound what it moves; a DOF that multipliers constrain is held by them.
bool IncrementalAnalysis::reportHeldAcrossStiffBars(const Vector& eigenvalues, const Matrix& shapes,
                                                    bool generalized, double& holding) {
    holding = 0.0;
    // The round-off of a bar's entries, some units of ε of each, taken generously; it may hold a
    // DOF where it is `crossShare` of the stiffness and inertia beside it. A force across the axis
    // within `noiseUnits` of ε of the forces beside it is their round-off.
    constexpr double roundOffUnits = 8.0, crossShare = 1.0, noiseUnits = 1e3, digitsGiven = 1e-7;
    constexpr double eps = std::numeric_limits<double>::epsilon();
    const int n = std::min(shapes.noRows(), theAnalysisModel.getNumEqn());
    if (!inclinedBarsAssembled || n == 0 || shapes.noCols() == 0)
        return false;
    // The tangents as assembled, formed once more only where they were not kept.
    std::vector<Matrix> formed =
        formedStiffnesses.matrices(static_cast<std::size_t>(theAnalysisModel.getNumFE_Elements()));
    if (formed.empty())
        for (FE_Element& element : theAnalysisModel.getFEs())
            formed.push_back(stiffnessOf(element));
    struct Bar {
        FE_Element* element;
        const Matrix* tangent;
        int pivot;
    };
    struct Other {
        FE_Element* element;
        const Matrix* tangent;
    };
    // The bars whose axis is inclined to the DOFs; the other elements' diagonals, and each bar's,
    // apart.
    std::vector<Bar> bars;
    std::vector<std::vector<std::pair<int, int>>> barsAt(n); // a bar and its entry
    std::vector<long double> diagonal(n, 0.0L);
    std::vector<Other> rest;
    std::vector<bool> byMultipliers(n, false);
    std::size_t index = 0;
    for (FE_Element& element : theAnalysisModel.getFEs()) {
        if (index >= formed.size())
            return false;
        const Matrix& tangent = formed[index++];
        const ID& id = element.getID();
        const int size = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
        // A multiplier wraps no element: the cast is of those alone.
        if (!element.holdsElement() && dynamic_cast<const LagrangeFE*>(&element))
            for (int a = 0; a < id.Size(); ++a)
                if (id(a) >= 0 && id(a) < n)
                    byMultipliers[id(a)] = true;
        const int pivot = inclinedBarPivot(tangent, id, n);
        if (pivot < 0) {
            rest.push_back({&element, &tangent});
            for (int a = 0; a < size; ++a)
                if (id(a) >= 0 && id(a) < n)
                    diagonal[id(a)] += std::abs(tangent(a, a));
            continue;
        }
        for (int a = 0; a < size; ++a)
            if (id(a) >= 0 && id(a) < n)
                barsAt[id(a)].emplace_back(static_cast<int>(bars.size()), a);
        bars.push_back({&element, &tangent, pivot});
    }
    if (bars.empty())
        return false;
    std::vector<long double> net(n), magnitude(n);
    std::vector<std::vector<long double>> barNet(bars.size()), barMagnitude(bars.size());
    const auto forcesOf = [&](const FE_Element& element, const Matrix& tangent, const Vector& shape,
                              auto&& take) {
        const ID& id = element.getID();
        const int size = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
        for (int a = 0; a < size; ++a) {
            long double sum = 0.0L, sumOfSizes = 0.0L;
            for (int b = 0; b < size; ++b)
                if (id(b) >= 0 && id(b) < n) {
                    const long double term = static_cast<long double>(tangent(a, b)) * shape(id(b));
                    sum += term;
                    sumOfSizes += std::abs(term);
                }
            take(a, id(a), sum, sumOfSizes);
        }
    };
    // The smallest eigenvalue found that is not 0 gives a mode of 0 the size of its inertia.
    double smallest = 0.0;
    for (int mode = 0; mode < eigenvalues.Size(); ++mode)
        if (const double size = std::abs(eigenvalues(mode));
            size > 0.0 && std::isfinite(size) && (smallest == 0.0 || size < smallest))
            smallest = size;
    for (int mode = 0; mode < shapes.noCols() && mode < eigenvalues.Size(); ++mode) {
        const Vector shape(std::span<const double>(shapes.column(mode), shapes.noRows()));
        const double eigenvalue = eigenvalues(mode);
        if (!std::isfinite(eigenvalue))
            continue;
        const double scale = eigenvalue != 0.0 ? std::abs(eigenvalue) : smallest;
        if (!(scale > 0.0))
            continue;
        // The forces of the elements but the inclined bars, and the inertia's, at each DOF, net
        // and in magnitude, entry by entry; each bar's own apart.
        std::fill(net.begin(), net.end(), 0.0L);
        std::fill(magnitude.begin(), magnitude.end(), 0.0L);
        long double modalEnergy = 0.0L, largestInertia = 0.0L;
        for (int k = 0; k < n; ++k) {
            const double mass = generalized ? std::abs(stiffnessRoundOff.massAt(k)) : 1.0;
            const long double inertia = static_cast<long double>(eigenvalue) * mass * shape(k);
            net[k] -= inertia;
            magnitude[k] += std::abs(inertia);
            modalEnergy += static_cast<long double>(scale) * mass * shape(k) * shape(k);
            largestInertia = std::max(largestInertia,
                                      std::abs(static_cast<long double>(scale) * mass * shape(k)));
        }
        for (const Other& other : rest)
            forcesOf(*other.element, *other.tangent, shape,
                     [&](int, int k, long double sum, long double size) {
                         if (k >= 0 && k < n) {
                             net[k] += sum;
                             magnitude[k] += size;
                         }
                     });
        for (std::size_t b = 0; b < bars.size(); ++b) {
            barNet[b].assign(bars[b].element->getID().Size(), 0.0L);
            barMagnitude[b].assign(bars[b].element->getID().Size(), 0.0L);
            forcesOf(*bars[b].element, *bars[b].tangent, shape,
                     [&](int a, int, long double sum, long double size) {
                         barNet[b][a] = sum;
                         barMagnitude[b][a] = size;
                     });
        }
        for (std::size_t b = 0; b < bars.size(); ++b) {
            const Matrix& tangent = *bars[b].tangent;
            const ID& id = bars[b].element->getID();
            const int size = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
            const long double largest = tangent(bars[b].pivot, bars[b].pivot);
            const long double roundOff = roundOffUnits * eps * largest;
            // What the bar must carry at each of its DOFs, the force that all else leaves there,
            // and the size of the forces beside it and of the stiffness and inertia that resist it.
            std::vector<long double> needed(size, 0.0L), beside(size, 0.0L), resisting(size, 0.0L);
            long double along = 0.0L, axisLength = 0.0L;
            for (int a = 0; a < size; ++a) {
                const int k = id(a);
                if (k < 0 || k >= n || byMultipliers[k])
                    continue;
                const double mass = generalized ? std::abs(stiffnessRoundOff.massAt(k)) : 1.0;
                needed[a] = -net[k];
                beside[a] = magnitude[k];
                resisting[a] = diagonal[k] + static_cast<long double>(scale) * mass;
                for (const auto& [other, entry] : barsAt[k])
                    if (other != static_cast<int>(b)) {
                        needed[a] -= barNet[other][entry];
                        beside[a] += barMagnitude[other][entry];
                        resisting[a] += std::abs((*bars[other].tangent)(entry, entry));
                    }
                const long double axis = tangent(a, bars[b].pivot);
                along += axis * needed[a];
                axisLength += axis * axis;
            }
            if (!(axisLength > 0.0L))
                continue;
            // The force across the axis is the part of those at its free DOFs that the axis
            // leaves, of what the mode leaves the bar to carry and of what the bar itself gives,
            // its round-off: a force across that the mode needs and the round-off gives holds it.
            const long double besideBar = *std::max_element(beside.begin(), beside.end());
            long double ownAlong = 0.0L;
            for (int a = 0; a < size; ++a)
                if (id(a) >= 0 && id(a) < n && !byMultipliers[id(a)])
                    ownAlong += tangent(a, bars[b].pivot) * barNet[b][a];
            std::vector<long double> need(size, 0.0L), own(size, 0.0L);
            bool mayHold = false;
            for (int a = 0; a < size; ++a) {
                const int k = id(a);
                if (k < 0 || k >= n || byMultipliers[k])
                    continue;
                const long double axis = tangent(a, bars[b].pivot);
                need[a] = needed[a] - axis * along / axisLength;
                own[a] = barNet[b][a] - axis * ownAlong / axisLength;
                mayHold = mayHold || roundOff >= crossShare * resisting[a];
            }
            if (!mayHold)
                continue;
            holding = holding == 0.0 ? static_cast<double>(largest)
                                     : std::min(holding, static_cast<double>(largest));
            // The give of the model, free of that hold, by a force f across: the least of
            // ½·dᵀ·D·d - fᵀ·d over the motions d at the bar's free DOFs that leave its axis u
            // unstrained, D the stiffness and inertia beside the bar at each, a DOF of neither as
            // one of `freeShare` of the most: |g - w·(wᵀ·g)/(wᵀ·w)|² of g = D^(-1/2)·f and
            // w = D^(-1/2)·u, summed as a vector, that a DOF of little D leaves the rest their
            // digits.
            constexpr long double freeShare = 1e-30L;
            long double most = 0.0L;
            for (int a = 0; a < size; ++a)
                most = std::max(most, resisting[a]);
            const long double least = most > 0.0L ? freeShare * most : 1.0L;
            const auto giveBy = [&](const std::vector<long double>& across) {
                std::vector<long double> g(size, 0.0L), w(size, 0.0L);
                long double wg = 0.0L, ww = 0.0L;
                for (int a = 0; a < size; ++a) {
                    const int k = id(a);
                    if (k < 0 || k >= n || byMultipliers[k])
                        continue;
                    const long double root = std::sqrt(std::max(resisting[a], least));
                    g[a] = across[a] / root;
                    w[a] = tangent(a, bars[b].pivot) / root;
                    wg += w[a] * g[a];
                    ww += w[a] * w[a];
                }
                long double sum = 0.0L;
                for (int a = 0; a < size; ++a) {
                    const long double left = g[a] - (ww > 0.0L ? w[a] * wg / ww : 0.0L);
                    sum += left * left;
                }
                return sum;
            };
            const long double byNeed = giveBy(need), byOwn = giveBy(own);
            const long double give = std::min(byNeed, byOwn);
            const std::vector<long double>& across = byNeed < byOwn ? need : own;
            // Named at the DOF of the largest force across that the round-off holds, one whose
            // stiffness or inertia it ate before one that has none.
            long double largestAcross = 0.0L;
            int heldAt = -1;
            bool heldAtResisting = false;
            for (int a = 0; a < size; ++a) {
                if (id(a) < 0 || id(a) >= n || byMultipliers[id(a)] ||
                    !(roundOff >= crossShare * resisting[a]))
                    continue;
                const bool resists = resisting[a] > 0.0L;
                if ((resists && !heldAtResisting) ||
                    (resists == heldAtResisting && std::abs(across[a]) > largestAcross)) {
                    largestAcross = std::abs(across[a]);
                    heldAt = a;
                    heldAtResisting = resists;
                }
            }
            for (int a = 0; a < size; ++a)
                if (id(a) >= 0 && id(a) < n && !byMultipliers[id(a)] &&
                    roundOff >= crossShare * resisting[a])
                    largestAcross = std::max(largestAcross, std::abs(across[a]));
            // The forces beside the bar carry round-off of some `noiseUnits` of ε of their sizes
            // at each DOF, which the force across at the bar's soft end may be within where the
            // forces at its stiff end are large; the give weighs each DOF's by its stiffness and
            // inertia, and moves by at most |D^(-1/2)·ν| of g by it: the give beyond that is the
            // model's. Beside a bar of 1e17 at one end of an inclined bar of 1e30, the force
            // across at the other was 1e-4 of the round-off at the first, and a truss's third mode
            // came out 0.09942934 with success for 0.09942914.
            long double noiseSquared = 0.0L;
            for (int a = 0; a < size; ++a)
                if (id(a) >= 0 && id(a) < n && !byMultipliers[id(a)]) {
                    const long double noise = noiseUnits * eps * beside[a];
                    noiseSquared += noise * noise / std::max(resisting[a], least);
                }
            const long double clear = std::max(0.0L, std::sqrt(byNeed) - std::sqrt(noiseSquared));
            const bool beyondNoise = largestAcross > noiseUnits * eps * besideBar ||
                                     std::min(clear * clear, byOwn) > digitsGiven * modalEnergy;
            if (heldAt < 0 || !beyondNoise || !(largestAcross > digitsGiven * largestInertia) ||
                !(give > digitsGiven * modalEnergy))
                continue;
            const int k = id(heldAt);
            report("WARNING ", name, "::eigen() - round-off has eaten the stiffness");
            reportPlaceOf(theAnalysisModel, k);
            reportBeside(static_cast<double>(largest / resisting[heldAt]),
                         stiffnessRoundOff.diagonalAt(k));
            report(", across an inclined bar that gives no force there but by its round-off, "
                   "and mode ",
                   mode + 1, " needs that force: its eigenvalue, ", eigenvalue,
                   ", is not the model's to the digits given. Tie such nodes with equalDOF or "
                   "rigidLink, or keep a stiff part within some 1e12 times the stiffness "
                   "beside it\n");
            return true;
        }
    }
    return false;
}

bool IncrementalAnalysis::reportGiveOfEatenSupports(const Vector& eigenvalues, const Matrix& shapes,
                                                    bool generalized) {
    if (!stiffnessRoundOff.supportEaten())
        return false;
    const int n = shapes.noRows();
    for (int mode = 0; mode < shapes.noCols() && mode < eigenvalues.Size(); ++mode) {
        const Vector shape(std::span<const double>(shapes.column(mode), n));
        const std::optional<StiffnessRoundOff::Loss> loss = stiffnessRoundOff.giveOfEatenSupports(
            shape, carriedByStiffParts(shape, eigenvalues(mode), generalized), eigenvalues(mode),
            generalized);
        if (!loss)
            continue;
        report("WARNING ", name, "::eigen() - round-off has eaten the support's penalty");
        reportPlaceOf(theAnalysisModel, loss->equation);
        reportBeside(loss->ratio, stiffnessRoundOff.diagonalAt(loss->equation));
        report(", and mode ", mode + 1, " needs its give, which stands for ",
               ShareOf{loss->share, "its eigenvalue"}, ", ", eigenvalues(mode),
               ": that eigenvalue is not the model's to the digits given. Fix such nodes with "
               "constraints Transformation, or keep the penalties within some 1e12 times the "
               "stiffness beside them\n");
        return true;
    }
    return false;
}

// A mode's eigenvalue is judged beside the smallest of those that the penalties' round-off leaves
// a sign, as the solver's are.
bool IncrementalAnalysis::tiesBalanced(const Vector& eigenvalues, const Matrix& shapes,
                                       bool generalized, bool besideTies) {
    const int n = shapes.noRows();
    double reference = 0.0;
    for (int mode = 0; mode < shapes.noCols(); ++mode) {
        const Vector shape(std::span<const double>(shapes.column(mode), n));
        const double size = std::abs(eigenvalues(mode));
        if (stiffnessRoundOff.penaltyRoundOff(shape, generalized) < size &&
            (reference == 0.0 || size < reference))
            reference = size;
    }
    for (int mode = 0; mode < shapes.noCols(); ++mode) {
        const Vector shape(std::span<const double>(shapes.column(mode), n));
        const StiffnessRoundOff::Carried carried =
            carriedByStiffParts(shape, eigenvalues(mode), generalized);
        if (!besideTies) {
            if (stiffnessRoundOff.heldByRoundOff(shape, carried, eigenvalues(mode), generalized,
                                                 reference, true))
                return false;
            continue;
        }
        const std::optional<StiffnessRoundOff::Loss> loss = stiffnessRoundOff.unbalancedBesideTies(
            shape, carried, eigenvalues(mode), generalized, reference);
        if (!loss)
            continue;
        report("WARNING ", name,
               "::eigen() - round-off of the stiff parts, which have eaten the stiffness beside "
               "them, leaves mode ",
               mode + 1, " unbalanced");
        reportPlaceOf(theAnalysisModel, loss->equation);
        report(", on the motion beside a stiff part's tie that strains none of them, by a force "
               "that stands for ",
               ShareOf{loss->share, "its eigenvalue"}, ", ", eigenvalues(mode),
               ", which is not the model's to the digits given. Tie such nodes with equalDOF or "
               "rigidLink, or keep a stiff part within some 1e12 times the stiffness beside it\n");
        return false;
    }
    return true;
}

// Held as one where they tie, still where they hold otherwise, the stiff parts strain nothing,
// and the model left is one whose every motion is one of the model's: by the minimax principle
// its k-th eigenvalue lies above the model's k-th, and its count below a shift, which no round-off
// of those parts reaches, proves the model's no smaller.
bool IncrementalAnalysis::reportMissedBesideRigidParts(const Vector& eigenvalues,
                                                       const char* caller) {
    constexpr int largestSize = 1000;
    constexpr double eps = std::numeric_limits<double>::epsilon();
    const int n = theAnalysisModel.getNumEqn();
    if (n == 0 || n > largestSize || multiplierList.Size() > 0)
        return false;
    double highest = 0.0;
    for (const double value : eigenvalues)
        if (std::isfinite(value))
            highest = std::max(highest, value);
    if (!(highest > 0.0))
        return false;
    StiffnessRoundOff::Carried stiff{Vector(n), Vector(n), Vector(n), std::vector<bool>(n)};
    for (FE_Element& element : theAnalysisModel.getFEs()) {
        const Matrix& tangent = stiffnessOf(element);
        if (stiffnessRoundOff.eatsStiffness(tangent, element.getID()))
            stiff.tieBy(tangent, element.getID());
    }
    if (stiff.tied.empty())
        return false;
    // Each equation's place among those left, -1 where it is held still.
    std::vector<int> place(n, -1), size;
    std::vector<bool> still(n, false);
    const auto groupOf = [&](int j) { return stiff.tiedTo.empty() ? j : stiff.groupOf(j); };
    for (int j = 0; j < n; ++j)
        if (stiff.held[j])
            still[groupOf(j)] = true;
    int numLeft = 0, eatenAt = -1;
    for (int j = 0; j < n; ++j) {
        const int group = groupOf(j);
        if (still[group])
            continue;
        if (place[group] < 0) {
            place[group] = numLeft++;
            size.push_back(0);
        }
        place[j] = place[group];
        ++size[place[j]];
        if (stiff.tied[j] && stiffnessRoundOff.eatenAt(j) &&
            (eatenAt < 0 ||
             stiffnessRoundOff.diagonalAt(j) > stiffnessRoundOff.diagonalAt(eatenAt)))
            eatenAt = j;
    }
    if (numLeft == 0 || eatenAt < 0)
        return false;
    // K of the parts left, over the unit masses of the standard problem summed in each group:
    // D^(-1/2)·K·D^(-1/2) of D the groups' sizes.
    Matrix left = stiffnessLeft(place, numLeft);
    for (int i = 0; i < numLeft; ++i)
        for (int k = 0; k < numLeft; ++k)
            left(i, k) /= std::sqrt(static_cast<double>(size[i]) * size[k]);
    const double largestRow = largestRowSum(left);
    const Matrix scaled = left;
    Vector values;
    if (!symmetricEigen(left, values, false))
        return false;
    // A group's motion is its shape of D^(1/2)·u over the square root of its size.
    const auto heldShape = [&](int k) {
        Matrix vectors = scaled;
        Vector shape(n), spread;
        if (!symmetricEigen(vectors, spread, true) || k >= numLeft)
            return Vector();
        for (int j = 0; j < n; ++j)
            if (place[j] >= 0)
                shape(j) = vectors(place[j], k) / std::sqrt(static_cast<double>(size[place[j]]));
        return shape;
    };
    // dsyev's eigenvalues are each within some n·ε·‖K‖ of those of the parts left.
    return reportCountedAbove(eigenvalues, values, numLeft * eps * largestRow, eatenAt,
                              "with the DOFs that stiff parts tie held as one", caller, heldShape);
}

// K of the elements that eat no stiffness, nor are bars at least `rigidFrom`, over the equations
// of `place` that are not -1, each summed into its place. A bar held rigid strains by nothing but
// the round-off of the motions' basis: a bar of 1e12 so held lent that round-off to a chain's
// rigid-limit count, whose lowest mode came out 1.6e-4 below the model's own.
Matrix IncrementalAnalysis::stiffnessLeft(const std::vector<int>& place, int numLeft,
                                          double rigidFrom, bool withPenalties) {
    const int n = static_cast<int>(place.size());
    Matrix left(numLeft, numLeft);
    for (FE_Element& element : theAnalysisModel.getFEs()) {
        const Matrix& tangent = stiffnessOf(element);
        const ID& id = element.getID();
        const int count = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
        if (stiffnessRoundOff.eatsStiffness(tangent, id) ||
            barStiffness(element, tangent, count) >= rigidFrom ||
            (!withPenalties && dynamic_cast<const PenaltyFE*>(&element)))
            continue;
        for (int i = 0; i < count; ++i)
            for (int k = 0; k < count; ++k)
                if (id(i) >= 0 && id(i) < n && id(k) >= 0 && id(k) < n && place[id(i)] >= 0 &&
                    place[id(k)] >= 0)
                    left(place[id(i)], place[id(k)]) += tangent(i, k);
    }
    return left;
}

bool IncrementalAnalysis::reportCountedAbove(const Vector& eigenvalues, const Vector& values,
                                             double roundOff, int eatenAt, const char* held,
                                             const char* caller,
                                             const std::function<Vector(int)>& heldShape,
                                             bool belowEach) {
    constexpr double margins[] = {1e-6, 1e-5, 1e-4, 1e-3}, roundOffShare = 0.1;
    // Below each mode found, the margin starts wider than the digits given of the modes just
    // below it, which may lie within the margin of it, the model's own a little below the shift.
    constexpr double firstMarginBelowEach = 1e-5;
    double highest = 0.0;
    for (const double value : eigenvalues)
        if (std::isfinite(value))
            highest = std::max(highest, value);
    for (const double judged : eigenvalues) {
        if (belowEach ? !(std::isfinite(judged) && judged > 0.0) : judged != highest)
            continue;
        for (const double margin : margins) {
            if ((belowEach && margin < firstMarginBelowEach) ||
                !(roundOff <= roundOffShare * margin * judged))
                continue;
            const double shift = judged * (1.0 - margin);
            int found = 0, counted = 0;
            for (const double value : eigenvalues)
                found += value < shift ? 1 : 0;
            for (const double value : values)
                counted += (belowEach ? value + roundOff : value) < shift ? 1 : 0;
            if (counted <= found)
                break;
            reportCountedBelow(found, counted, shift, eatenAt, held, caller, heldShape(found));
            return true;
        }
        if (!belowEach)
            return false;
    }
    return false;
}

void IncrementalAnalysis::reportCountedBelow(int found, int counted, double shift, int eatenAt,
                                             const char* held, const char* caller,
                                             const Vector& missedShape) {
    // The held model's k-th shape bounds the missed mode's, and the eaten stiffness that it
    // strains is what to tie: of the standard problem of a chain tied by penalties of 1e100, the
    // largest eaten diagonal was a support's node, which the missed mode of 33.33 holds still,
    // where the bar of 100 that it strains was eaten at the tied node beyond. Each element that
    // eats no stiffness lends each of its DOFs the work |u·(K·u)| done there, where its force
    // there stands clear of the round-off of its terms, as a stiff bar's of the shape's round-off
    // does not; of the eaten DOFs the one of most work is named, else the one moved most. Motions
    // within a millionth of the largest are alike, as a rigid part's or a tie's nodes are: of
    // those an eaten one is named, and the heaviest.
    constexpr double alike = 1e-6, movedShare = 1e-8,
                     forceRoundOff = 1e3 * std::numeric_limits<double>::epsilon();
    const int n = std::min(missedShape.Size(), theAnalysisModel.getNumEqn());
    std::vector<double> work(n, 0.0);
    for (FE_Element& element : theAnalysisModel.getFEs()) {
        const Matrix& tangent = stiffnessOf(element);
        const ID& id = element.getID();
        const int count = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
        if (n == 0 || stiffnessRoundOff.eatsStiffness(tangent, id))
            continue;
        for (int a = 0; a < count; ++a) {
            if (id(a) < 0 || id(a) >= n)
                continue;
            double force = 0.0, terms = 0.0;
            for (int b = 0; b < count; ++b)
                if (id(b) >= 0 && id(b) < n) {
                    force += tangent(a, b) * missedShape(id(b));
                    terms += std::abs(tangent(a, b) * missedShape(id(b)));
                }
            if (std::abs(force) > forceRoundOff * terms)
                work[id(a)] += std::abs(missedShape(id(a)) * force);
        }
    }
    const auto movesMore = [&](int j, int than) {
        const double motion = std::abs(missedShape(j)), other = std::abs(missedShape(than));
        return motion > (1.0 + alike) * other ||
               (motion >= (1.0 - alike) * other &&
                std::abs(stiffnessRoundOff.massAt(j)) > std::abs(stiffnessRoundOff.massAt(than)));
    };
    int movedMost = -1, eatenMoved = -1, eatenStrained = -1;
    for (int j = 0; j < n; ++j) {
        if (!(std::abs(missedShape(j)) > 0.0))
            continue;
        if (movedMost < 0 || movesMore(j, movedMost))
            movedMost = j;
        if (!stiffnessRoundOff.eatenAt(j))
            continue;
        if (eatenMoved < 0 || movesMore(j, eatenMoved))
            eatenMoved = j;
        if (work[j] > 0.0 && (eatenStrained < 0 || work[j] > work[eatenStrained]))
            eatenStrained = j;
    }
    const double most = movedMost >= 0 ? std::abs(missedShape(movedMost)) : 0.0;
    if (eatenStrained >= 0)
        eatenMoved = eatenStrained;
    if (eatenMoved >= 0 && std::abs(missedShape(eatenMoved)) > movedShare * most) {
        eatenAt = eatenMoved;
        if (std::abs(missedShape(eatenMoved)) >= (1.0 - alike) * most)
            movedMost = eatenMoved;
    }
    report("WARNING ", caller, "::eigen() - mode ", found + 1, " of ", theEigenSOE->getClassType(),
           " was missed: ", held, ", the model has ", counted,
           counted == 1 ? " eigenvalue" : " eigenvalues", " below ", shift,
           ", each above the model's own, where ", found, found == 1 ? " was" : " were",
           " found below it: round-off has eaten the stiffness");
    reportPlaceOf(theAnalysisModel, eatenAt);
    reportBeside(stiffnessRoundOff.ratioAt(eatenAt), stiffnessRoundOff.diagonalAt(eatenAt));
    if (movedMost >= 0 && movedMost == eatenAt) {
        report(", where the missed mode's motion is largest");
    } else if (movedMost >= 0) {
        report(", and the missed mode's motion is largest");
        reportPlaceOf(theAnalysisModel, movedMost);
    }
    report(". Tie such nodes with equalDOF or rigidLink, or keep a stiff part within some 1e12 "
           "times the stiffness beside it\n");
}

// Of the generalized problem, the model with each stiff bar held rigid along its axis, each other
// stiff element's DOFs and each DOF that a penalty holds held still, those parts left out, is one
// whose every motion is one of the model's, of the same mass: by the minimax principle its k-th
// eigenvalue lies above the model's k-th, and its count below a shift, which no round-off of those
// parts reaches, proves the model's no smaller. Its motions are the null space Z of the bars' axes
// and the multipliers' constraints over the DOFs left, and its eigenvalues those of ZᵀKZ over the
// M-orthonormal eigenvectors of ZᵀMZ, of a diagonal M, with those of no mass condensed out: a bar
// held rigid keeps the turn about a pin that holding its ends as one would take.
bool IncrementalAnalysis::reportMissedInRigidLimit(const Vector& eigenvalues, const char* caller,
                                                   double rigidFrom, bool generalized) {
    constexpr int largestSize = 400;
    constexpr double eps = std::numeric_limits<double>::epsilon(), nullShare = 1e-10,
                     massShare = 1e-12;
    const int n = theAnalysisModel.getNumEqn();
    if (n == 0 || n > largestSize)
        return false;
    std::vector<bool> still(n, false);
    std::vector<std::vector<std::pair<int, double>>> axes;
    int eatenAt = -1;
    // A Lagrange multiplier is no DOF of a motion, and its constraint C·u = 0 holds the motions
    // as a rigid bar's axis does: its row of C is one more axis.
    double nextRigid = 0.0;
    std::vector<bool> isMultiplier(n, false);
    for (int k = 0; k < multiplierList.Size(); ++k)
        if (const int equation = multiplierList(k); equation >= 0 && equation < n)
            isMultiplier[equation] = still[equation] = true;
    // The axis of the entries `entryOf(k)` of an element's DOFs `id` on equations that `takes`,
    // scaled to unit length, where they are not all 0.
    const auto addUnitAxis = [&](const ID& id, int count, auto takes, auto entryOf) {
        std::vector<std::pair<int, double>> axis;
        double length = 0.0;
        for (int k = 0; k < count; ++k)
            if (id(k) >= 0 && id(k) < n && takes(k) && entryOf(k) != 0.0) {
                axis.emplace_back(id(k), entryOf(k));
                length += entryOf(k) * entryOf(k);
            }
        for (auto& [equation, along] : axis)
            along /= std::sqrt(length);
        if (length > 0.0)
            axes.push_back(std::move(axis));
    };
    for (FE_Element& element : theAnalysisModel.getFEs()) {
        const Matrix& tangent = stiffnessOf(element);
        const ID& id = element.getID();
        if (dynamic_cast<const LagrangeFE*>(&element)) {
            const int count = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
            for (int i = 0; i < count; ++i) {
                if (id(i) < 0 || id(i) >= n || !isMultiplier[id(i)])
                    continue;
                addUnitAxis(
                    id, count, [&](int k) { return !isMultiplier[id(k)]; },
                    [&](int k) { return tangent(i, k); });
            }
            continue;
        }
        const int count = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
        int pivot = -1;
        for (int a = 0; a < count; ++a)
            if (pivot < 0 || tangent(a, a) > tangent(pivot, pivot))
                pivot = a;
        // Beside the stiff parts, a bar at least `rigidFrom` is held rigid too: any set of bars
        // held so leaves a model whose eigenvalues bound the model's from above. So does a
        // penalty that holds its constraint, α·r·rᵀ, as a bar holds its axis: of the standard
        // problem, a penalty of 1e100 that ties a node to a stiff bar's end has eaten the bar of
        // 100 beside it, and held still the tied nodes lose the motion of them as one on it.
        const double barK = barStiffness(element, tangent, count);
        const bool penalty = !generalized && dynamic_cast<const PenaltyFE*>(&element);
        if (!penalty && !stiffnessRoundOff.eatsStiffness(tangent, id) && !(barK >= rigidFrom)) {
            if (std::isfinite(barK))
                nextRigid = std::max(nextRigid, barK);
            continue;
        }
        // Of the standard problem, counted below each mode, a bar held rigid leaves out nothing
        // of its K beyond the round-off of forming it, some units of ε of its largest entry: a
        // spring of 1.8e13 along x and 1.78 across, on a support's penalty, is a bar to 1e3·ε,
        // and held rigid along x alone it lost its stiffness across, which took a portal's held
        // sway of 29.05 below its own, 29.35906.
        const bool bar =
            pivot >= 0 && isBar(tangent, count) && (generalized || isBar(tangent, count, 16.0));
        // A penalty's K is α·CᵀC, and the motions that strain it none, those normal to its
        // columns: each column is an axis that it holds, and what it holds otherwise than as a
        // tie is held still below. Held still, the DOFs of equalDOF's penalty of 1e50 that ate a
        // bar of 1e9 to a mass of 5e5 left no motion of the tied pair, and the lowest mode found,
        // 1.237437e+15, passed with success for 1999.993. So of the standard problem: held still,
        // the floor that rigidDiaphragm's penalties of 1e100 tie left no sway of a storey on
        // springs, and its lowest two modes came out 7171.663 7665.781 with success for 997.6315
        // 1004.220; the pair that equalDOF ties beside a soft bar of 1e-6, 3.333333e-07 for
        // 5.113635e-08.
        if (!bar && element.isConstraint()) {
            for (int c = 0; c < count; ++c)
                addUnitAxis(
                    id, count, [](int) { return true; }, [&](int a) { return tangent(a, c); });
            continue;
        }
        if (!bar) {
            for (int a = 0; a < count; ++a)
                if (id(a) >= 0 && id(a) < n)
                    still[id(a)] = true;
            continue;
        }
        // Of unit length, that each bar's tie, of whatever stiffness, holds alike.
        addUnitAxis(
            id, count, [&](int a) { return tangent(a, pivot) != 0.0; },
            [&](int a) { return tangent(a, pivot) / tangent(pivot, pivot); });
    }
    for (int j = 0; j < n; ++j) {
        if (generalized && stiffnessRoundOff.anchoredByPenalties(j))
            still[j] = true;
        if (stiffnessRoundOff.eatenAt(j) &&
            (eatenAt < 0 ||
             stiffnessRoundOff.diagonalAt(j) > stiffnessRoundOff.diagonalAt(eatenAt)))
            eatenAt = j;
    }
    if (eatenAt < 0)
        return false;
    std::vector<int> place(n, -1);
    int numLeft = 0;
    for (int j = 0; j < n; ++j)
        if (!still[j])
            place[j] = numLeft++;
    if (numLeft == 0)
        return false;
    // The null space of the axes over the DOFs left, of the eigenvectors of the sum of their
    // outer products whose eigenvalues are round-off of 0.
    Matrix gram(numLeft, numLeft);
    for (const auto& axis : axes)
        for (const auto& [i, a] : axis)
            for (const auto& [k, b] : axis)
                if (place[i] >= 0 && place[k] >= 0)
                    gram(place[i], place[k]) += a * b;
    Vector spread;
    if (!symmetricEigen(gram, spread, true))
        return false;
    const double largestSpread = spread.Size() > 0 ? std::abs(spread(spread.Size() - 1)) : 0.0;
    std::vector<int> nullColumns;
    for (int c = 0; c < numLeft; ++c)
        if (spread(c) <= nullShare * largestSpread)
            nullColumns.push_back(c);
    const int r = static_cast<int>(nullColumns.size());
    if (r == 0)
        return false;
    Matrix basis(numLeft, r);
    for (int c = 0; c < r; ++c)
        for (int i = 0; i < numLeft; ++i)
            basis(i, c) = gram(i, nullColumns[c]);
    // K of the elements left over the DOFs left, and the motions' K and M.
    Matrix left = stiffnessLeft(place, numLeft, rigidFrom, generalized);
    std::vector<double> massLeft(numLeft);
    for (int j = 0; j < n; ++j)
        if (place[j] >= 0)
            massLeft[place[j]] = generalized ? stiffnessRoundOff.massAt(j) : 1.0;
    Matrix mass(r, r);
    for (int a = 0; a < r; ++a)
        for (int b = 0; b < r; ++b)
            for (int i = 0; i < numLeft; ++i)
                mass(a, b) += basis(i, a) * massLeft[i] * basis(i, b);
    // The motions, split by ZᵀMZ into those with mass, M-orthonormal, and those without, which
    // a mode holds in balance: K over the first, condensed of the second, where K holds those.
    // Refused where a motion without mass is free: it has no mode.
    // A motion of the DOFs without mass holds round-off of the others, which gives it some ε² of
    // their mass: it is weighed against the heaviest DOF, not against the motions alone. Beside a
    // bar of 1e28, a massless node's motion, the only one left, took 6e-27 of a mass of 1e6 from
    // the null space's round-off, and the right mode of 3.333333e+27 beside it was refused as one
    // missed below it.
    Vector massValues;
    if (!symmetricEigen(mass, massValues, true))
        return false;
    const double largestMass =
        std::max(r > 0 ? std::abs(massValues(r - 1)) : 0.0,
                 massLeft.empty() ? 0.0 : *std::max_element(massLeft.begin(), massLeft.end()));
    std::vector<int> heavy, light;
    for (int c = 0; c < r; ++c)
        (massValues(c) > massShare * largestMass ? heavy : light).push_back(c);
    const int h = static_cast<int>(heavy.size()), l = static_cast<int>(light.size());
    if (h == 0)
        return false;
    Matrix motions(numLeft, r);
    for (int c = 0; c < r; ++c) {
        const int column = c < h ? heavy[c] : light[c - h];
        const double scale = c < h ? 1.0 / std::sqrt(massValues(column)) : 1.0;
        for (int i = 0; i < numLeft; ++i) {
            double sum = 0.0;
            for (int b = 0; b < r; ++b)
                sum += basis(i, b) * mass(b, column);
            motions(i, c) = sum * scale;
        }
    }
    Matrix product(numLeft, r), full(r, r);
    for (int c = 0; c < r; ++c)
        for (int i = 0; i < numLeft; ++i)
            for (int k = 0; k < numLeft; ++k)
                product(i, c) += left(i, k) * motions(k, c);
    for (int a = 0; a < r; ++a)
        for (int c = 0; c < r; ++c)
            for (int i = 0; i < numLeft; ++i)
                full(a, c) += motions(i, a) * product(i, c);
    // The null vectors of the axes, solved in double precision, lie some ε off the motions that
    // the axes allow, and an element left whose stiffness is far above the modes', at a DOF that
    // the axes hold, lends them that much of its strain: a motion z lies at most δ = ‖A·z‖/σ of
    // them, σ the least singular value of the axes A, and that moves its quotient by at most
    // 2·δ·‖K·z‖ + δ²·‖K‖. Beside a bar of 1e30 left at a node that a multiplier held, the held
    // model's mode of 0 came out 1.5e-3, its round-off taken as 2.7e-9, and a truss's lowest
    // two, 0 5e-4, passed with success where its second is 5e-7.
    double leastSpread = largestSpread;
    for (int c = 0; c < numLeft; ++c)
        if (spread(c) > nullShare * largestSpread)
            leastSpread = std::min(leastSpread, spread(c));
    const double largestLeft = largestRowSum(left);
    double leak = 0.0;
    for (int c = 0; c < r && leastSpread > 0.0; ++c) {
        long double off = 0.0L;
        for (const auto& axis : axes) {
            long double along = 0.0L;
            for (const auto& [i, a] : axis)
                if (place[i] >= 0)
                    along += static_cast<long double>(a) * motions(place[i], c);
            off += along * along;
        }
        double force = 0.0;
        for (int i = 0; i < numLeft; ++i)
            force += product(i, c) * product(i, c);
        const double delta = std::sqrt(static_cast<double>(off) / leastSpread);
        leak = std::max(leak, 2.0 * delta * std::sqrt(force) + delta * delta * largestLeft);
    }
    Matrix stiffness(h, h);
    for (int a = 0; a < h; ++a)
        for (int c = 0; c < h; ++c)
            stiffness(a, c) = full(a, c);
    Matrix inner(l, l);
    Vector innerValues;
    if (l > 0) {
        for (int a = 0; a < l; ++a)
            for (int c = 0; c < l; ++c)
                inner(a, c) = full(h + a, h + c);
        if (!symmetricEigen(inner, innerValues, true))
            return false;
        // A motion without mass whose stiffness lies within the round-off of a far stiffer one
        // beside it is free to the digits of the condensation: the stiffest bar left is held
        // rigid as well, as below. Beside a bar of 2e58 to a mass of 0.1 at the end of a body of
        // 7.25e11, the motion of a massless node between bars of 3 and 0.2 was lost so, and the
        // lowest mode of a chain under Lagrange multipliers, 2.586e-13, missed for 3.5e7 with
        // success.
        const double largestInner = std::abs(innerValues(l - 1));
        for (int c = 0; c < l; ++c)
            if (!(innerValues(c) > 1e3 * l * eps * largestInner))
                return nextRigid > 0.0 && nextRigid < rigidFrom &&
                       reportMissedInRigidLimit(eigenvalues, caller, nextRigid, generalized);
        // K_hh - K_hl·V·Λ⁻¹·Vᵀ·K_lh
        for (int c = 0; c < l; ++c) {
            std::vector<double> along(h, 0.0);
            for (int a = 0; a < h; ++a)
                for (int b = 0; b < l; ++b)
                    along[a] += full(a, h + b) * inner(b, c);
            for (int a = 0; a < h; ++a)
                for (int d = 0; d < h; ++d)
                    stiffness(a, d) -= along[a] * along[d] / innerValues(c);
        }
    }
    // The motions without mass condensed out cancel the stiffness that ties them, whose round-off
    // stays: beside a massless end on a bar of 1e20, a tied chain's held model came out with an
    // eigenvalue of -8.9e-3, and two right modes of 0.0892 and 1.11 were refused as one missed.
    const double largestRow = std::max(largestRowSum(stiffness), largestRowSum(full));
    const double roundOff = numLeft * eps * largestRow + leak;
    const Matrix condensed = stiffness;
    Vector values;
    if (!symmetricEigen(stiffness, values, false))
        return false;
    // A shape y over the motions with mass, with the motions without mass that it holds in
    // balance, -V·Λ⁻¹·Vᵀ·K_lh·y, over the equations.
    const auto heldShape = [&](int k) {
        Matrix vectors = condensed;
        Vector spread;
        if (!symmetricEigen(vectors, spread, true) || k >= h)
            return Vector();
        std::vector<double> along(r, 0.0);
        for (int a = 0; a < h; ++a)
            along[a] = vectors(a, k);
        for (int c = 0; c < l; ++c) {
            double force = 0.0;
            for (int a = 0; a < h; ++a)
                for (int b = 0; b < l; ++b)
                    force += vectors(a, k) * full(a, h + b) * inner(b, c);
            for (int b = 0; b < l; ++b)
                along[h + b] -= inner(b, c) * force / innerValues(c);
        }
        Vector shape(n);
        for (int j = 0; j < n; ++j)
            if (place[j] >= 0)
                for (int c = 0; c < r; ++c)
                    shape(j) += motions(place[j], c) * along[c];
        return shape;
    };
    // Where the round-off of the stiffest bar left reaches every margin of the count, it is held
    // rigid as well: beside a bar of 1e50, a diagonal of 1e12 left a round-off of 7e-4 about a
    // missed mode of 8.28e-7.
    // Counted below each mode found, the lowest of them above the zero level of the highest is
    // the one whose closest margin the round-off must leave: beside a bar of 1.5e59 the standard
    // problem's second mode of a truss came out 80.03131 for 80.02339, where its bar of 1.2e12
    // left a round-off of 6e-3 that no margin of 80.03131 below 1e-3 leaves.
    constexpr double roundOffShare = 0.1, widestMargin = 1e-3, closestMarginBelowEach = 1e-5,
                     zeroLevel = 1e-8;
    double highestFound = 0.0;
    for (const double value : eigenvalues)
        if (std::isfinite(value))
            highestFound = std::max(highestFound, value);
    double judgedFrom = highestFound;
    if (!generalized)
        for (const double value : eigenvalues)
            if (std::isfinite(value) && value > zeroLevel * highestFound)
                judgedFrom = std::min(judgedFrom, value);
    if (!(roundOff <=
          roundOffShare * (generalized ? widestMargin : closestMarginBelowEach) * judgedFrom) &&
        nextRigid > 0.0 && nextRigid < rigidFrom)
        return reportMissedInRigidLimit(eigenvalues, caller, nextRigid, generalized);
    // Its k-th eigenvalue bounds the model's k-th from above, and so its count below each mode
    // found, not the highest alone, is one that the model's lowest modes must reach: beside a bar
    // of 1e300 whose round-off ate the bars of 200 beyond it, a chain's lowest three, 0 20.1 and
    // 3.333333e+09, came out of the dense solver as 0 3.333333e+09 4.98008e+149 with success,
    // where the held model, 0 and 20.1, has two below 3.333333e+09.
    return reportCountedAbove(eigenvalues, values, roundOff, eatenAt,
                              generalized ? "with the stiff bars held rigid and what stiff parts "
                                            "and penalties hold otherwise held still"
                                          : "with the stiff bars and penalties held rigid and "
                                            "what other stiff parts hold held still",
                              caller, heldShape, true);
}

double IncrementalAnalysis::modalMassOf(const Vector& shape, bool generalized) const {
    double modalMass = 0.0;
    for (int j = 0; j < shape.Size() && j < theAnalysisModel.getNumEqn(); ++j)
        modalMass +=
            (generalized ? std::abs(stiffnessRoundOff.massAt(j)) : 1.0) * shape(j) * shape(j);
    return modalMass;
}

IncrementalAnalysis::ElementStrain IncrementalAnalysis::strainOf(const Vector& shape) {
    constexpr double unstrainedUnits = 1e3;
    constexpr double eps = std::numeric_limits<double>::epsilon();
    const int n = shape.Size();
    double largestMotion = 0.0;
    for (int j = 0; j < n; ++j)
        largestMotion = std::max(largestMotion, std::abs(shape(j)));
    ElementStrain strain;
    strain.unstrained = largestMotion > 0.0 && std::isfinite(largestMotion);
    long double energy = 0.0L, eatenEnergy = 0.0L, constraintEnergy = 0.0L;
    for (FE_Element& element : theAnalysisModel.getFEs()) {
        const Matrix& tangent = stiffnessOf(element);
        const ID& id = element.getID();
        const int size = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
        double largest = 0.0, largestDiagonal = 0.0, moved = 0.0;
        for (int i = 0; i < size; ++i) {
            for (int k = 0; k < size; ++k)
                largest = std::max(largest, std::abs(tangent(i, k)));
            largestDiagonal = std::max(largestDiagonal, std::abs(tangent(i, i)));
            if (id(i) >= 0 && id(i) < n)
                moved = std::max(moved, std::abs(shape(id(i))));
        }
        const long double allowed =
            static_cast<long double>(unstrainedUnits * eps) * largest * largestMotion;
        long double own = 0.0L;
        for (int i = 0; i < size; ++i) {
            if (id(i) < 0 || id(i) >= n)
                continue;
            const long double force = rowForce(tangent, id, size, n, shape, i);
            strain.unstrained = strain.unstrained && std::abs(force) <= allowed;
            own += force * shape(id(i));
        }
        energy += own;
        if (element.isConstraint())
            constraintEnergy += own;
        if (stiffnessRoundOff.isEaten(tangent, id)) {
            eatenEnergy += own;
            strain.eatenScale += largestDiagonal * moved * moved;
        }
    }
    strain.energy = static_cast<double>(energy);
    strain.eatenEnergy = static_cast<double>(eatenEnergy);
    strain.constraintEnergy = static_cast<double>(constraintEnergy);
    return strain;
}

// Round-off of a penalty or stiff part, some eps times it, is all that a tied group's motion as
// one keeps of the stiffness that it ate, of either sign: where it comes out positive and large,
// the group is held as by a support, and its own modes are not among the lowest found, as 0 of
// two nodes tied by a penalty of 1e100 and held by nothing else, where 19.8 and 155.5 came out as
// the lowest two. The motion of each group as one, with the element's own K that keeps its
// digits, bounds from above a mode outside those found: with U that motion, the shapes Φ
// M-orthonormal of eigenvalues Λ and C = Φᵀ·M·U, (Uᵀ·K·U - Cᵀ·Λ·C) / (Uᵀ·M·U - Cᵀ·C) is its
// Rayleigh quotient orthogonal to Φ, and a quotient below the highest λ found, beyond its
// round-off, leaves a mode below it that was not found.
//
// The DOFs that a member ties whose own stiffness was eaten move as one as well, in a motion of
// their own: a free chain of bars 100, 1e11, 1e100, 1e15 and 100 lost the bar of 1e11 beside the
// one of 1e100, and the motion of the three nodes that the stiffest tie, which stretches it, left
// out its second mode, 100, that the four nodes from the first bar to the last give.
bool IncrementalAnalysis::checkNoModeHidden(const Vector& eigenvalues, const Matrix& shapes,
                                            bool generalized, bool solverValuesLost) {
    return noModeHiddenBeside(eigenvalues, shapes, generalized, solverValuesLost, false) &&
           noModeHiddenBeside(eigenvalues, shapes, generalized, solverValuesLost, true);
}

bool IncrementalAnalysis::noModeHiddenBeside(const Vector& eigenvalues, const Matrix& shapes,
                                             bool generalized, bool solverValuesLost,
                                             bool eatenTie) {
    if (!stiffnessRoundOff.stiffnessEaten() || shapes.noCols() == 0)
        return true;
    constexpr double eps = std::numeric_limits<double>::epsilon();
    constexpr double roundOffUnits = 1e3, margin = 1e-6, constraintRoundOff = 1e-12;
    const int n = shapes.noRows(), numModes = shapes.noCols();
    // As many modes as equations with mass are all the modes of the model, and none lies outside
    // them: where they spread over 1e5, round-off of their M-products left a rigid body on four
    // columns, two of them 1e10 times as stiff, a share of its rotation outside its six modes,
    // and `eigen -fullGenLapack 6` was refused for a mode hidden below the sixth.
    int withMass = 0;
    for (int equation = 0; equation < n; ++equation)
        withMass += !generalized || stiffnessRoundOff.massAt(equation) != 0.0 ? 1 : 0;
    if (numModes >= withMass)
        return true;
    // The DOF of each equation, and the groups that stiff parts tie in one DOF.
    std::vector<int> dofOf(n, -1), root(n);
    for (const DOF_Group& group : theAnalysisModel.getDOFs())
        for (int dof = 0; dof < group.getNumDOF(); ++dof)
            if (const int equation = group.getEquationOf(dof); equation >= 0 && equation < n)
                dofOf[equation] = dof;
    std::iota(root.begin(), root.end(), 0);
    bool tiesEaten = false;
    const auto find = [&root](int equation) {
        while (root[equation] != equation)
            equation = root[equation] = root[root[equation]];
        return equation;
    };
    // A multiplier that ties two DOFs as one, C of 1 and -1, joins them as a penalty would.
    std::vector<bool> isMultiplier(n, false);
    for (const int equation : multiplierEquations(theAnalysisModel))
        if (equation >= 0 && equation < n)
            isMultiplier[equation] = true;
    const auto tieOf = [&](const Matrix& tangent, const ID& id, int row) {
        const int size = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
        std::vector<int> held;
        for (int k = 0; k < size && held.size() <= 2; ++k)
            if (tangent(row, k) != 0.0 && id(k) >= 0 && id(k) < n && !isMultiplier[id(k)])
                held.push_back(k);
        if (held.size() != 2 || tangent(row, held[0]) != -tangent(row, held[1]) ||
            dofOf[id(held[0])] != dofOf[id(held[1])])
            return std::pair{-1, -1};
        return std::pair{id(held[0]), id(held[1])};
    };
    for (FE_Element& element : theAnalysisModel.getFEs()) {
        const Matrix& tangent = stiffnessOf(element);
        const ID& id = element.getID();
        if (dynamic_cast<const LagrangeFE*>(&element)) {
            for (int i = 0; i < std::min(id.Size(), tangent.noRows()); ++i)
                if (id(i) >= 0 && id(i) < n && isMultiplier[id(i)])
                    if (const auto [a, b] = tieOf(tangent, id, i); a >= 0)
                        root[find(a)] = find(b);
            continue;
        }
        if (!dynamic_cast<const PenaltyFE*>(&element) &&
            !stiffnessRoundOff.eatsStiffness(tangent, id)) {
            if (!eatenTie || !stiffnessRoundOff.isEaten(tangent, id))
                continue;
            tiesEaten = true;
        }
        for (int i = 0; i < id.Size(); ++i)
            for (int k = 0; k < i; ++k)
                if (id(i) >= 0 && id(i) < n && id(k) >= 0 && id(k) < n &&
                    dofOf[id(i)] == dofOf[id(k)])
                    root[find(id(i))] = find(id(k));
    }
    // The groups of two or more equations, numbered; -1 for an equation alone.
    std::vector<int> groupOf(n, -1), sizes(n, 0), firstOf;
    for (int equation = 0; equation < n; ++equation)
        ++sizes[find(equation)];
    std::vector<int> numberOfRoot(n, -1);
    for (int equation = 0; equation < n; ++equation) {
        const int top = find(equation);
        if (sizes[top] < 2)
            continue;
        if (numberOfRoot[top] < 0) {
            numberOfRoot[top] = static_cast<int>(firstOf.size());
            firstOf.push_back(equation);
        }
        groupOf[equation] = numberOfRoot[top];
    }
    const int numGroups = static_cast<int>(firstOf.size());
    if (numGroups == 0 || (eatenTie && !tiesEaten))
        return true;

    // In one pass over the elements, for each group's motion u as one: uᵀ·K·u, uᵀ·M·u and Φᵀ·M·u,
    // and whether a Lagrange multiplier's constraint forbids u, C·u not 0: the multiplier then
    // carries the force that uᵀ·K·u leaves out, and the quotient bounds no mode of the model, as
    // that of a bar of 1e11 from a support that a multiplier held, moved with it.
    // The shapes' own modal masses as well: a system may scale them to a largest entry of 1, and a
    // share of u along one is then φᵀ·M·u over the root of its modal mass. Taken as unit modal
    // masses, the dense solver's shapes of a frame under penalties of 1e12 left half of a tied
    // node's mass outside the 30 lowest of its 31 modes, and a mode was reported hidden below the
    // highest of them.
    std::vector<double> energy(numGroups), energyRoundOff(numGroups), inertia(numGroups),
        modalMass(numModes, 0.0);
    std::vector<bool> forbidden(numGroups, false);
    Matrix along(numModes, numGroups);
    const auto addMass = [&](const Matrix& m, const ID& id) {
        const int size = std::min({id.Size(), m.noRows(), m.noCols()});
        for (int k = 0; k < size; ++k)
            for (int i = 0; i < size; ++i)
                if (id(i) >= 0 && id(i) < n && id(k) >= 0 && id(k) < n && m(i, k) != 0.0)
                    for (int mode = 0; mode < numModes; ++mode)
                        modalMass[mode] += shapes(id(i), mode) * m(i, k) * shapes(id(k), mode);
        for (int k = 0; k < size; ++k) {
            const int g = id(k) >= 0 && id(k) < n ? groupOf[id(k)] : -1;
            if (g < 0)
                continue;
            for (int i = 0; i < size; ++i) {
                if (id(i) < 0 || id(i) >= n || m(i, k) == 0.0)
                    continue;
                if (groupOf[id(i)] == g)
                    inertia[g] += m(i, k);
                for (int mode = 0; mode < numModes; ++mode)
                    along(mode, g) += shapes(id(i), mode) * m(i, k);
            }
        }
    };
    for (FE_Element& element : theAnalysisModel.getFEs()) {
        const Matrix& tangent = stiffnessOf(element);
        const ID& id = element.getID();
        const int size = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
        // Each row's force is summed on its own before it joins the rest: a stiff part moved as
        // one leaves a force of 0 in each row, and its entries, added one by one to the soft
        // parts' share, rounded that away. Where a row's entries do not cancel, the round-off of
        // the stiff ones stays in its force, and its entries bound what it tells: beside a column
        // of 2e17 and a beam of 5.7e22 under a diaphragm, the motion of a floor came out 196608
        // where its columns give 202098.6, its turn took -6.3e6 from the beam's round-off, and
        // a mode was reported hidden below the fourth of a frame whose modes were right.
        for (int i = 0; i < size; ++i) {
            const int g = id(i) >= 0 && id(i) < n ? groupOf[id(i)] : -1;
            if (g < 0)
                continue;
            long double force = 0.0L, entries = 0.0L;
            for (int k = 0; k < size; ++k)
                if (id(k) >= 0 && id(k) < n && groupOf[id(k)] == g) {
                    force += tangent(i, k);
                    entries += std::abs(tangent(i, k));
                }
            if (force == 0.0L)
                continue;
            energy[g] += static_cast<double>(force);
            energyRoundOff[g] += static_cast<double>(entries);
        }
        if (dynamic_cast<const LagrangeFE*>(&element))
            for (int i = 0; i < size; ++i) {
                double row = 0.0;
                for (int k = 0; k < size; ++k)
                    row += std::abs(tangent(i, k));
                for (int k = 0; k < size; ++k) {
                    const int g = id(k) >= 0 && id(k) < n ? groupOf[id(k)] : -1;
                    if (g < 0 || forbidden[g] || tangent(i, k) == 0.0)
                        continue;
                    double moved = 0.0;
                    for (int j = 0; j < size; ++j)
                        if (id(j) >= 0 && id(j) < n && groupOf[id(j)] == g)
                            moved += tangent(i, j);
                    forbidden[g] = std::abs(moved) > constraintRoundOff * row;
                }
            }
        if (!generalized)
            continue;
        addMass(massOf(element), id);
    }
    if (generalized)
        for (DOF_Group& dofs : theAnalysisModel.getDOFs()) {
            dofs.zeroTangent();
            dofs.addMtoTang(1.0);
            addMass(dofs.getTangent(nullptr), dofs.getID());
        }
    else
        for (int equation = 0; equation < n; ++equation) {
            for (int mode = 0; mode < numModes; ++mode)
                modalMass[mode] += shapes(equation, mode) * shapes(equation, mode);
            if (const int g = groupOf[equation]; g >= 0) {
                inertia[g] += 1.0;
                for (int mode = 0; mode < numModes; ++mode)
                    along(mode, g) += shapes(equation, mode);
            }
        }

    // Each motion is judged by the shapes' eigenvalues as the check gave them, with their modal
    // masses, and where the system gives shapes of unit modal mass by its own eigenvalues as well:
    // beside the dense solver's, the quotients of the shapes refined came out 4.9e-9 where it gave
    // 6.0e-9, and the motion of a heavy node tied to its neighbour looked outside the modes found.
    // Not where round-off ate the stiffness that a mode moves, and the solver's eigenvalue is not
    // the model's: beside a beam of 6e22 under a diaphragm the iteration's 2089.66 for the
    // refined 1840.48 left a floor's sway below the fourth mode, and the frame was refused.
    const bool solverValues = theEigenSOE->givesUnitModalMass() && !solverValuesLost;
    const auto hidden = [&](int g, bool given, double& highest, double& left, double& outside) {
        highest = 0.0;
        for (int mode = 0; mode < numModes; ++mode)
            highest =
                std::max(highest, given ? theEigenSOE->getEigenvalue(mode + 1) : eigenvalues(mode));
        left = energy[g];
        outside = inertia[g];
        double roundOff = energyRoundOff[g];
        for (int mode = 0; mode < numModes; ++mode) {
            const double modal = given ? 1.0 : modalMass[mode];
            if (!(modal > 0.0))
                continue;
            const double eigenvalue =
                given ? theEigenSOE->getEigenvalue(mode + 1) : eigenvalues(mode);
            const double square = along(mode, g) * along(mode, g) / modal;
            left -= square * eigenvalue;
            roundOff += square * std::abs(eigenvalue);
            outside -= square;
        }
        if (!(outside > margin * inertia[g]))
            return false;
        const double quotient = (left + roundOffUnits * eps * roundOff) / outside;
        return quotient < highest - margin * std::abs(highest);
    };
    for (int g = 0; g < numGroups; ++g) {
        if (forbidden[g])
            continue;
        double highest = 0.0, left = 0.0, outside = 0.0;
        if (!hidden(g, false, highest, left, outside) &&
            !(solverValues && hidden(g, true, highest, left, outside)))
            continue;
        const bool byPenalties = stiffnessRoundOff.heldByPenalties(firstOf[g]);
        report("WARNING ", name, "::eigen() - round-off of the ",
               byPenalties ? "penalties" : "stiff parts",
               ", which have eaten the stiffness beside them, hides a mode below mode ", numModes,
               ", ", highest, ": the DOFs that they tie");
        reportPlaceOf(theAnalysisModel, firstOf[g]);
        report(" and beside it move as one with an eigenvalue of at most ", left / outside,
               ", which the modes found leave out. ",
               byPenalties ? "Tie such nodes with constraints Transformation, or keep the "
                             "penalties smaller\n"
                           : "Tie such nodes with equalDOF or rigidLink, or keep a stiff part "
                             "within some 1e12 times the stiffness beside it\n");
        return false;
    }
    return true;
}

StiffnessRoundOff::Carried
IncrementalAnalysis::carriedByStiffParts(const Vector& shape, double eigenvalue, bool generalized) {
    constexpr double eps = std::numeric_limits<double>::epsilon();
    const int n = shape.Size();
    StiffnessRoundOff::Carried carried{Vector(n), Vector(n), Vector(n), std::vector<bool>(n)};
    const auto add = [&](const Matrix& m, const ID& id, double fact, Vector& into,
                         Vector* diagonal) {
        const int size = std::min({id.Size(), m.noRows(), m.noCols()});
        for (int i = 0; i < size; ++i) {
            if (id(i) < 0 || id(i) >= n)
                continue;
            if (diagonal)
                (*diagonal)(id(i)) += m(i, i);
            for (int k = 0; k < size; ++k)
                if (id(k) >= 0 && id(k) < n)
                    into(id(i)) += fact * m(i, k) * shape(id(k));
        }
    };
    Vector absoluteShape(n);
    for (int j = 0; j < n; ++j)
        absoluteShape(j) = std::abs(shape(j));
    std::vector<PenaltyPart> penaltyParts;
    for (FE_Element& element : theAnalysisModel.getFEs()) {
        const Matrix& tangent = stiffnessOf(element);
        if (dynamic_cast<const PenaltyFE*>(&element))
            penaltyParts.push_back({tangent, element.getID()});
        if (dynamic_cast<const PenaltyFE*>(&element) ||
            stiffnessRoundOff.eatsStiffness(tangent, element.getID())) {
            const int size = std::min({element.getID().Size(), tangent.noRows(), tangent.noCols()});
            const ID& id = element.getID();
            const bool penalty = dynamic_cast<const PenaltyFE*>(&element) != nullptr;
            if (!penalty)
                carried.tieBy(tangent, id);
            for (int i = 0; i < size; ++i) {
                if (id(i) < 0 || id(i) >= n)
                    continue;
                if (!penalty)
                    carried.byStiffElement[id(i)] = true;
                for (int k = 0; k < size; ++k)
                    if (id(k) >= 0 && id(k) < n)
                        carried.roundOff(id(i)) +=
                            eps * std::abs(tangent(i, k)) * absoluteShape(id(k));
            }
            continue;
        }
        add(tangent, element.getID(), 1.0, carried.unbalanced, &carried.soft);
        if (!generalized)
            continue;
        add(massOf(element), element.getID(), -eigenvalue, carried.unbalanced, nullptr);
    }
    if (!generalized)
        carried.unbalanced.addVector(1.0, shape, -eigenvalue);
    else
        for (DOF_Group& group : theAnalysisModel.getDOFs()) {
            group.zeroTangent();
            group.addMtoTang(1.0);
            add(group.getTangent(nullptr), group.getID(), -eigenvalue, carried.unbalanced, nullptr);
        }
    // A shape's multipliers are not the forces of its constraints, which they were left 0 of: a
    // support that a multiplier held looked unbalanced by the force of the bar beside it, and the
    // mode was refused as held by round-off. The constraints carry what lies along their forces,
    // taken out of the force as one where their rows overlap: taken one row after another, a
    // floor of four nodes tied to one by equalDOF kept a fifth of its sway's force at that node.
    // What is left on a motion that a tie lets a stiff part carry, that part carries.
    const ID multipliers = multiplierEquations(theAnalysisModel);
    ConstraintForces constraints;
    constraints.form(theAnalysisModel, multipliers, n);
    constraints.remove(carried.unbalanced);
    constraints.carryRoundOff(carried.roundOff);
    if (!penaltyParts.empty()) {
        constexpr double digitsGiven = 1e-7;
        std::vector<double> inertia(n);
        for (int j = 0; j < n && j < theAnalysisModel.getNumEqn(); ++j)
            inertia[j] =
                std::abs(eigenvalue) * (generalized ? std::abs(stiffnessRoundOff.massAt(j)) : 1.0);
        const double allowed = digitsGiven * std::abs(eigenvalue) * modalMassOf(shape, generalized);
        carryByPenalties(penaltyParts, shape, inertia, allowed, carried);
    }
    // A constraint that the motion of a stiff element's tie breaks carries a force on it: a bar
    // of 1e30 whose far end equalDOF tied to a node held by a bar of 1e100 looked unbalanced by
    // the multiplier's force, and the right modes were refused.
    if (!constraints.empty() && !carried.tiedTo.empty()) {
        constexpr double moved = 1e-12;
        std::vector<std::vector<int>> members(n);
        for (int j = 0; j < n; ++j)
            if (carried.tied[j])
                members[carried.groupOf(j)].push_back(j);
        for (const std::vector<int>& group : members) {
            if (group.size() < 2)
                continue;
            Vector motion(n);
            for (const int j : group)
                motion(j) = 1.0;
            Vector allowed = motion;
            constraints.remove(allowed);
            allowed.addVector(1.0, motion, -1.0);
            if (allowed.pNorm(0) > moved)
                for (const int j : group)
                    carried.held[j] = true;
        }
    }
    addFreeMotions(carried, multipliers);
    return carried;
}

// Gauss-Seidel sweeps, each way in turn, over the DOFs beside the motion, of the assembled K,
// give the rest a motion that resists it little; the energy of the whole motion, summed of the
// elements' own K in extended precision, bounds the least from above whatever the sweeps gave.
// A group's is the same in every mode: it is found once for the tangents assembled.
std::optional<double> IncrementalAnalysis::stiffnessAsOne(std::span<const int> members, int n) {
    constexpr int sweeps = 8;
    if (members.empty() || n <= 0)
        return std::nullopt;
    std::vector<int> key(members.begin(), members.end());
    if (const auto found = stiffnessesAsOne.find(key); found != stiffnessesAsOne.end())
        return found->second;
    std::optional<double>& kept = stiffnessesAsOne[key];
    std::vector<Matrix> tangents =
        formedStiffnesses.matrices(static_cast<std::size_t>(theAnalysisModel.getNumFE_Elements()));
    if (tangents.empty())
        for (FE_Element& element : theAnalysisModel.getFEs())
            tangents.push_back(stiffnessOf(element));
    std::vector<const ID*> ids;
    for (FE_Element& element : theAnalysisModel.getFEs())
        ids.push_back(&element.getID());
    if (ids.size() != tangents.size())
        return kept;
    const auto at = [](int j) { return static_cast<std::size_t>(j); };
    std::vector<std::vector<std::pair<int, double>>> rows(at(n));
    std::vector<double> diagonal(at(n), 0.0), motion(at(n), 0.0);
    std::vector<bool> moved(at(n), false);
    for (const int j : members)
        if (j >= 0 && j < n)
            moved[at(j)] = true;
    for (std::size_t e = 0; e < tangents.size(); ++e) {
        const Matrix& tangent = tangents[e];
        const ID& id = *ids[e];
        const int size = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
        for (int a = 0; a < size; ++a) {
            if (id(a) < 0 || id(a) >= n)
                continue;
            for (int b = 0; b < size; ++b)
                if (id(b) >= 0 && id(b) < n && tangent(a, b) != 0.0) {
                    if (id(a) == id(b))
                        diagonal[at(id(a))] += tangent(a, b);
                    else
                        rows[at(id(a))].emplace_back(id(b), tangent(a, b));
                }
        }
    }
    for (int j = 0; j < n; ++j)
        motion[at(j)] = moved[at(j)] ? 1.0 : 0.0;
    const auto energyOf = [&] {
        long double energy = 0.0L;
        for (std::size_t e = 0; e < tangents.size(); ++e) {
            const Matrix& tangent = tangents[e];
            const ID& id = *ids[e];
            const int size = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
            for (int a = 0; a < size; ++a) {
                if (id(a) < 0 || id(a) >= n || motion[at(id(a))] == 0.0)
                    continue;
                long double force = 0.0L;
                for (int b = 0; b < size; ++b)
                    if (id(b) >= 0 && id(b) < n)
                        force += static_cast<long double>(tangent(a, b)) * motion[at(id(b))];
                energy += force * motion[at(id(a))];
            }
        }
        return static_cast<double>(energy);
    };
    double least = energyOf();
    const auto relax = [&](int j) {
        if (moved[at(j)] || !(diagonal[at(j)] > 0.0))
            return;
        double force = 0.0;
        for (const auto& [k, entry] : rows[at(j)])
            force += entry * motion[at(k)];
        motion[at(j)] = -force / diagonal[at(j)];
    };
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        if (sweep % 2 == 0)
            for (int j = 0; j < n; ++j)
                relax(j);
        else
            for (int j = n - 1; j >= 0; --j)
                relax(j);
        if (const double energy = energyOf(); std::isfinite(energy) && energy >= 0.0)
            least = std::min(least, energy);
    }
    if (std::isfinite(least) && least >= 0.0)
        kept = least;
    return kept;
}

// A stiff bar ties its ends along itself alone, and a group that it ties may move only with the
// DOFs beside it at its nodes: a bar of 1e30 upright beside one of 1e9 at 45° to a support holds
// its lower end still along that bar, and the motion that strains neither moves that end across,
// resisted by bars of 100. Along the tie alone, the bar of 1e9 held the group's force, and the
// modes of a lattice held still there by round-off passed 0.7 % off. The DOFs beside the group
// take the motion that the soft elements resist least, K_ss·w = -K_sg·1: the group's force on
// it, over its stiffness, is the least energy that the force stands for.
void IncrementalAnalysis::addFreeMotions(StiffnessRoundOff::Carried& carried,
                                         const ID& multipliers) {
    // A group's motion is a dense solution: beside the many nodes that one stiff chain ties, the
    // group is judged along its ties alone.
    constexpr int largestMotion = 48;
    constexpr double eps = std::numeric_limits<double>::epsilon();
    const int n = carried.unbalanced.Size();
    if (carried.tiedTo.empty())
        return;
    std::vector<bool> blocked(n, false);
    for (const int equation : multipliers)
        if (equation >= 0 && equation < n)
            blocked[equation] = true;
    for (int j = 0; j < n; ++j)
        blocked[j] = blocked[j] || carried.tied[j] || carried.held[j];
    for (FE_Element& element : theAnalysisModel.getFEs())
        if (dynamic_cast<const ConstraintFE*>(&element))
            for (const int equation : element.getID())
                if (equation >= 0 && equation < n)
                    blocked[equation] = true;
    std::vector<int> nodeOf(n, -1);
    std::vector<const ID*> nodes;
    for (const DOF_Group& group : theAnalysisModel.getDOFs()) {
        if (dynamic_cast<const LagrangeDOF_Group*>(&group))
            continue;
        for (const int equation : group.getID())
            if (equation >= 0 && equation < n && nodeOf[equation] < 0)
                nodeOf[equation] = static_cast<int>(nodes.size());
        nodes.push_back(&group.getID());
    }
    // Each group's members first, then the DOFs beside them; `placeOf` an equation's place in
    // the group that it lies in or beside, one group each.
    struct Motion {
        std::vector<int> equations;
        int numMembers = 0;
    };
    std::vector<Motion> motions;
    std::vector<int> motionOf(n, -1), placeOf(n, -1);
    {
        std::vector<std::vector<int>> members(n);
        for (int j = 0; j < n; ++j)
            if (carried.tied[j])
                members[carried.groupOf(j)].push_back(j);
        for (int root = 0; root < n; ++root) {
            const std::vector<int>& group = members[root];
            if (group.size() < 2 || std::any_of(group.begin(), group.end(), [&](int j) {
                    return carried.held[j] || motionOf[j] >= 0;
                }))
                continue;
            Motion motion{group, static_cast<int>(group.size())};
            for (const int j : group)
                if (nodeOf[j] >= 0)
                    for (const int beside : *nodes[nodeOf[j]])
                        if (beside >= 0 && beside < n && !blocked[beside] && motionOf[beside] < 0 &&
                            std::find(motion.equations.begin(), motion.equations.end(), beside) ==
                                motion.equations.end())
                            motion.equations.push_back(beside);
            const int numBeside = static_cast<int>(motion.equations.size()) - motion.numMembers;
            if (numBeside == 0 || numBeside > largestMotion)
                continue;
            for (int place = 0; place < static_cast<int>(motion.equations.size()); ++place) {
                motionOf[motion.equations[place]] = static_cast<int>(motions.size());
                placeOf[motion.equations[place]] = place;
            }
            motions.push_back(std::move(motion));
        }
    }
    if (motions.empty())
        return;
    std::vector<Matrix> stiffness;
    for (const Motion& motion : motions) {
        const int size = static_cast<int>(motion.equations.size());
        stiffness.emplace_back(size, size);
    }
    for (FE_Element& element : theAnalysisModel.getFEs()) {
        const ID& id = element.getID();
        if (dynamic_cast<const ConstraintFE*>(&element) ||
            std::none_of(id.begin(), id.end(),
                         [&](int j) { return j >= 0 && j < n && motionOf[j] >= 0; }))
            continue;
        const Matrix& tangent = stiffnessOf(element);
        if (stiffnessRoundOff.eatsStiffness(tangent, id))
            continue;
        const int size = std::min({id.Size(), tangent.noRows(), tangent.noCols()});
        for (int i = 0; i < size; ++i)
            for (int k = 0; k < size; ++k)
                if (id(i) >= 0 && id(i) < n && id(k) >= 0 && id(k) < n && motionOf[id(i)] >= 0 &&
                    motionOf[id(i)] == motionOf[id(k)])
                    stiffness[motionOf[id(i)]](placeOf[id(i)], placeOf[id(k)]) += tangent(i, k);
    }
    for (int index = 0; index < static_cast<int>(motions.size()); ++index) {
        const Motion& motion = motions[index];
        const Matrix& k = stiffness[index];
        const int size = static_cast<int>(motion.equations.size());
        // A DOF beside that no soft element holds moves nothing of the group's.
        std::vector<int> beside;
        for (int place = motion.numMembers; place < size; ++place)
            if (k(place, place) > 0.0)
                beside.push_back(place);
        const int numBeside = static_cast<int>(beside.size());
        if (numBeside == 0)
            continue;
        Matrix besideK(numBeside, numBeside);
        Vector pull(numBeside), w(numBeside);
        for (int a = 0; a < numBeside; ++a) {
            for (int b = 0; b < numBeside; ++b)
                besideK(a, b) = k(beside[a], beside[b]);
            for (int member = 0; member < motion.numMembers; ++member)
                pull(a) -= k(beside[a], member);
        }
        if (pull.pNorm(0) == 0.0 || besideK.Solve(pull, w) != 0 || !std::isfinite(w.pNorm(0)))
            continue;
        Vector v(size);
        for (int member = 0; member < motion.numMembers; ++member)
            v(member) = 1.0;
        for (int a = 0; a < numBeside; ++a)
            v(beside[a]) = w(a);
        // Of a motion that the soft elements hardly resist, v·K·v is round-off of its terms.
        double energy = 0.0, terms = 0.0;
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j) {
                energy += v(i) * k(i, j) * v(j);
                terms += std::abs(v(i) * k(i, j) * v(j));
            }
        if (!std::isfinite(energy))
            continue;
        StiffnessRoundOff::Carried::FreeMotion free{
            .members = std::vector<int>(motion.equations.begin(),
                                        motion.equations.begin() + motion.numMembers),
            .stiffness = std::max(energy, size * eps * terms)};
        for (int a = 0; a < numBeside; ++a)
            if (w(a) != 0.0)
                free.beside.emplace_back(motion.equations[beside[a]], w(a));
        carried.freeMotions.push_back(std::move(free));
        freeMotionsFormed = true;
    }
}

} // namespace velmora
