/*
 * Runs one gradient pass: it checks that algorithm, system, integrator and model fit together,
 * forms the current tangent once, then takes the parameters one at a time, activating each,
 * forming its right-hand side, solving, and handing the solution to the integrator to save and
 * commit. A failure ends the pass with a message and a negative result, while an omission that
 * only makes gradients approximate is reported through a notice and the pass goes on. Notices,
 * cached omission lists and the record of nonzero gradients live in the object from one pass to
 * the next.
 */
#include "analysis/driver/SensitivityAlgorithm.h"

#include "analysis/algorithm/EquiSolnAlgo.h"
#include "analysis/algorithm/SingularEquation.h"
#include "analysis/equations/LinearSOE.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "analysis/integrator/TransientIntegrator.h"
#include "analysis/model/AnalysisModel.h"
#include "core/Error.h"
#include "domain/AlgorithmTangentFlag.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/parameter/Parameter.h"

#include <algorithm>
#include <string_view>

namespace velmora {

// The domain is held by address, so it must outlive this object. The algorithm is asked for anew
// at each computation, so one that has been replaced is not used.
SensitivityAlgorithm::SensitivityAlgorithm(Domain& domain,
                                           std::function<EquiSolnAlgo*()> currentAlgorithm,
                                           Mode mode)
    : domain(&domain), currentAlgorithm(std::move(currentAlgorithm)), mode(mode) {}

// Gives each pair of type and factor once, in the order first met: a thousand elements of one type
// that leave out the same factor add one entry. The factor pointers are kept without copying their
// text, which must outlive the returned list.
SensitivityAlgorithm::StateDamping SensitivityAlgorithm::dampingFollowingState() const {
    StateDamping found;
    for (const Element& element : domain->getElements())
        for (const char* factor : element.dampingStateLeftOut()) {
            std::pair<std::string, const char*> term{element.getClassType(), factor};
            const auto same = [&](const auto& each) {
                // The factors are compared as text; comparing the bare pointers would take equal
                // words at two addresses for different terms.
                return each.first == term.first && std::string_view(each.second) == factor;
            };
            // The search has to finish before the move, because the lambda reads term by
            // reference.
            if (std::ranges::none_of(found, same))
                found.push_back(std::move(term));
        }
    return found;
}

void SensitivityAlgorithm::warnOfMissingSensitivity(const Parameter& parameter, int numObjects,
                                                    bool damped,
                                                    const StateDamping& followingState) {
    const int tag = parameter.getTag();
    if (numObjects == 0 && parameter.lostItsObjects())
        missingSensitivity[{tag, ""}].report(
            "WARNING SensitivityAlgorithm::computeGradients() - parameter ", tag,
            " maps nothing, what it was bound to having been removed from the model: its ",
            "gradients are zero\n");
    // A tag met for the first time gets an entry with a null parameter, which matches no real one,
    // so the list is then built.
    Omissions& found = omissions[tag];
    const int stamp = domain->hasDomainChanged();
    // The address is compared as well as the count and the stamp, so that another parameter given
    // the same tag does not inherit the old list.
    if (found.parameter != &parameter || found.numObjects != numObjects || found.stamp != stamp)
        found = {&parameter, numObjects, stamp, parameter.typesWithoutSensitivity()};
    for (const std::string& type : found.types)
        missingSensitivity[{tag, type}].report(
            "WARNING SensitivityAlgorithm::computeGradients() - ", type,
            " gives no sensitivity for parameter ", tag, ": its gradient takes what the ",
            "parameter does there as zero\n");
    if (!damped)
        return;
    // The key joins type and factor, so two terms of one type have separate notices, while a term
    // found in both lists below shares a single one.
    const auto warn = [&](const std::string& type, const char* factor) {
        missingSensitivity[{tag, type + " " + factor}].report(
            "WARNING SensitivityAlgorithm::computeGradients() - ", type,
            " gives no sensitivity of its Rayleigh damping term ", factor, " for parameter ", tag,
            ": its gradient leaves that term out\n");
    };
    for (const auto& [type, factor] : parameter.dampingWithoutSensitivity())
        warn(type, factor);
    // A tangent that follows the state changes with the response along the gradient.
    for (const auto& [type, factor] : followingState)
        warn(type, factor);
}

namespace {

/// "element 3", or "elements 3 5 ..." with at most ten tags named.
std::string namedElements(const std::vector<int>& elements) {
    std::string tags;
    constexpr std::size_t mostNamed = 10;
    std::size_t count = 0;
    for (const int tag : elements)
        if (count++ < mostNamed)
            tags.append(count > 1 ? " " : "").append(std::to_string(tag));
    if (elements.size() > mostNamed)
        tags.append(" and ").append(std::to_string(elements.size() - mostNamed)).append(" more");
    return (elements.size() > 1 ? "elements " : "element ") + tags;
}

} // namespace

// An index beyond the record counts as nonzero, which sends the parameter through the full solve.
// A negative index becomes a huge unsigned value and gives the same answer.
bool SensitivityAlgorithm::hasBeenNonzero(int gradient) const {
    const auto index = static_cast<std::size_t>(gradient);
    return index >= nonzero.size() || nonzero[index];
}

void SensitivityAlgorithm::noteNonzero(int gradient, int numGrads, const Vector& solution) {
    if (gradient < 0 || gradient >= numGrads)
        return;
    // The record only grows, so flags already set survive a smaller numGrads. A flag once set is
    // not cleared, even if later solutions are zero.
    nonzero.resize(std::max(nonzero.size(), static_cast<std::size_t>(numGrads)), false);
    const auto index = static_cast<std::size_t>(gradient);
    if (!nonzero[index])
        for (int i = 0; i < solution.Size(); ++i)
            if (solution(i) != 0.0) {
                nonzero[index] = true;
                break;
            }
}

void SensitivityAlgorithm::warnOfLostHistory() {
    for (const auto& [type, elements] : lostHistory.noted()) {
        // A type whose notice is not due is passed over before the text naming its elements is
        // built.
        if (!lostHistoryNotices[type].due())
            continue;
        report("WARNING SensitivityAlgorithm::computeGradients() - ", type,
               " keeps a history and gives no sensitivity of it, in ",
               namedElements({elements.begin(), elements.end()}),
               ": every gradient leaves out how that history moves with its parameter\n");
    }
}

// Gathers the tags of all such elements before failing, so that one message names them together.
int SensitivityAlgorithm::refuseMovedStarts() const {
    std::vector<int> started;
    for (const Element& element : domain->getElements())
        if (element.startsFromMovedNodes())
            started.push_back(element.getTag());
    if (started.empty())
        return 0;
    return fail(-1, "WARNING SensitivityAlgorithm::computeGradients() - ", namedElements(started),
                " joined nodes that had moved and count", started.size() > 1 ? "" : "s",
                " the deformation from where they stood: the gradients would leave out how that ",
                "start moves with the parameters, and are not computed\n");
}

int SensitivityAlgorithm::computeGradients() {
    // An empty function would throw if called, so it is tested first. After the default
    // constructor it is empty and the domain is null, and the return below comes before the domain
    // is used.
    EquiSolnAlgo* algorithm = currentAlgorithm ? currentAlgorithm() : nullptr;
    if (!algorithm)
        return fail(-1, "ERROR the FE algorithm must be defined before ",
                    "the sensitivity algorithm\n");
    LinearSOE* system = algorithm->getLinearSOE();
    if (!system)
        return fail(-1, "ERROR the FE linearSOE must be defined before ",
                    "the sensitivity algorithm\n");
    IncrementalIntegrator* integrator = algorithm->getIncrementalIntegrator();
    if (!integrator)
        return fail(-1, "ERROR the FE integrator must be defined before ",
                    "the sensitivity algorithm\n");
    // A system given since the last set-up has not been sized for the model yet.
    const AnalysisModel* model = algorithm->getAnalysisModel();
    if (!model || system->getNumEqn() != model->getNumEqn())
        return fail(-1, "WARNING SensitivityAlgorithm::computeGradients() - the LinearSOE has ",
                    system->getNumEqn(), " equations where the model has ",
                    model ? model->getNumEqn() : 0, ": it is set up at the next step\n");
    if (!integrator->formsSensitivityEquations())
        return fail(-1, "WARNING SensitivityAlgorithm::computeGradients() - the integrator ",
                    integrator->getClassType(), " forms no sensitivity equations\n");
    // A symmetric system could not hold the parts of the tangent that break its symmetry.
    const GradientTangent whole(system->isSymmetric());
    // The object whole is created before this call and its count is read after it; it stays alive
    // until the function returns.
    if (integrator->formTangent(TangentOption::Current) < 0)
        return fail(-1, "WARNING SensitivityAlgorithm::computeGradients() -",
                    "the Integrator failed in formTangent()\n");
    if (whole.unsymmetricPartsLeftOut() > 0)
        symmetricTangent.report(
            "WARNING SensitivityAlgorithm::computeGradients() - the symmetric system leaves ",
            "out the unsymmetric part of the tangent of ", whole.unsymmetricPartsLeftOut(),
            " element(s), so the gradients are approximate; a general system gives them "
            "exactly\n");
    // A gradient by a stiffness or a strength loads nothing that a mechanism of the tangent moves,
    // so that its solution does not grow where the tangent is singular: the tangent is judged by
    // itself, as a step's solutions judge it. Where it is singular the response has no gradient.
    // The gradients are held under the parameters' indices, which those removed leave unused.
    const int numParameters = domain->getNumParameters();
    const int numGrads = domain->getNumGradients();
    // Both refusals come before any gradient is saved, so the integrator's stored ones are not
    // partly overwritten. Without parameters neither check is made, and the pass can still return
    // 0.
    if (numParameters > 0 && refuseMovedStarts() < 0)
        return -1;
    if (numParameters > 0 && system->judgeRegularity() < 0) {
        reportSingularEquation(algorithm->getAnalysisModel(), *system);
        return fail(-1, "WARNING SensitivityAlgorithm::computeGradients() - the tangent is ",
                    "singular, so that the response has no gradient by the parameters here\n");
    }
    // The loop clears B again before each right-hand side, so anything this call leaves in B does
    // not reach the solves; only what the integrator itself holds carries over.
    system->zeroB();
    integrator->formIndependentGradientRHS();

    // Only a transient scheme has the damping in its equations.
    const bool damped = dynamic_cast<TransientIntegrator*>(integrator) != nullptr;
    // The elements are walked once per pass, not once per parameter, and not at all when the
    // damping would go unreported.
    const StateDamping followingState =
        damped && numParameters > 0 ? dampingFollowingState() : StateDamping();
    // Every parameter is switched off first, so that only the one being treated is active while
    // its equations are formed.
    for (int i = 0; i < numParameters; ++i)
        domain->getParameterFromIndex(i)->activate(false);
    // Lives until the function returns, so it spans every commit in the loop. A failure inside the
    // loop returns before the notes are reported.
    const HistoryOmissions::Recording recording(lostHistory);
    // The loop index counts the parameters present, while the gradient index is the slot its
    // results are stored under; the two can differ once a parameter has been removed.
    for (int i = 0; i < numParameters; ++i) {
        Parameter& parameter = *domain->getParameterFromIndex(i);
        const int gradient = parameter.getGradIndex();
        const int numObjects = parameter.getNumObjects();
        warnOfMissingSensitivity(parameter, numObjects, damped, followingState);
        // A parameter that maps nothing in the model, such as a capacity that only a performance
        // function reads, moves nothing: its gradient stays zero while it has never been other.
        if (numObjects == 0 && !parameter.lostItsObjects() && !hasBeenNonzero(gradient) &&
            !integrator->keepsGradient(gradient)) {
            // Sized on each use, since the number of equations can change between passes. The zero
            // vector is saved without activating the parameter, solving or committing.
            zeroSolution.resize(system->getNumEqn());
            zeroSolution.Zero();
            integrator->saveGradient(zeroSolution, gradient, numGrads);
            continue;
        }
        parameter.activate(true);
        system->zeroB();
        // A gradient the integrator already keeps is only committed: there is no solve, and the
        // system's solution is not read.
        if (integrator->keepsGradient(gradient)) {
            integrator->commitGradient(gradient, numGrads);
            parameter.activate(false);
            continue;
        }
        if (integrator->formGradientRHS(gradient) < 0) {
            parameter.activate(false);
            return fail(-1, "WARNING SensitivityAlgorithm::computeGradients() - the integrator ",
                        "failed to form the equations of parameter ", parameter.getTag(), "\n");
        }
        // On failure the gradients of earlier parameters stay saved and committed, while this one
        // and those after it are not reached.
        if (system->solve() < 0) {
            reportSingularEquation(algorithm->getAnalysisModel(), *system);
            parameter.activate(false);
            return fail(-1, "WARNING SensitivityAlgorithm::computeGradients() - the LinearSOE ",
                        "failed to solve for parameter ", parameter.getTag(), "\n");
        }
        noteNonzero(gradient, numGrads, system->getX());
        integrator->saveGradient(system->getX(), gradient, numGrads);
        // Commits after saving and while the parameter is still active, as on the path for kept
        // gradients; it is switched off only afterwards.
        integrator->commitGradient(gradient, numGrads);
        parameter.activate(false);
    }
    warnOfLostHistory();
    return 0;
}

} // namespace velmora
