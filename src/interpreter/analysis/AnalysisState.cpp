/*
 * Owns the parts from which analyses are put together, and builds, updates and takes down the
 * analyses that refer to them. A new system, test, algorithm or integrator reaches the live
 * analyses at once, while a new handler or numberer waits until the next analysis is assembled.
 * Building drops the ordinary analysis, reports which defaults will be used, fills the empty slots
 * and then constructs. Reliability analyses live beside the ordinary one and share its analysis
 * model, so clearing goes through all of them. Since analyses hold references to the parts, they
 * must be destroyed or redirected when a part goes.
 */
#include "interpreter/analysis/AnalysisState.h"

#include "analysis/algorithm/Newton.h"
#include "analysis/driver/SensitivityAlgorithm.h"
#include "analysis/driver/StaticAnalysis.h"
#include "analysis/driver/VariableTimeStepDirectIntegrationAnalysis.h"
#include "analysis/equations/EigenSOE.h"
#include "analysis/handler/PlainHandler.h"
#include "analysis/handler/transformation/TransformationConstraintHandler.h"
#include "analysis/handler/weighted/WeightedHandlers.h"
#include "analysis/integrator/implicit/Newmark.h"
#include "analysis/integrator/statics/LoadControl.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/numberer/DOF_Numberer.h"
#include "analysis/test/AbsoluteTests.h"
#include "core/graph/RCM.h"
#include "interpreter/Arguments.h"
#include "interpreter/Interpreter.h"
#include "reliability/ReliabilityAnalyses.h"
#include "system/profile/ProfileSPDLinSOE.h"
#include "system/profile/SProfileSPDLinSOE.h"

#include <algorithm>

namespace velmora {

AnalysisState& analysisState(const Arguments& args) {
    return args.interpreter().state<AnalysisState>();
}

AnalysisState::AnalysisState() : theAnalysisModel(std::make_unique<AnalysisModel>()) {}

// Defined here, where the component types are complete, as the owning pointers need them to be in
// order to destroy what they hold.
AnalysisState::~AnalysisState() = default;

// Lists the analyses that exist, at most three, without null entries. The pointers are borrowed
// and hold only until an analysis is rebuilt or dropped.
std::vector<IncrementalAnalysis*> AnalysisState::analyses() const {
    std::vector<IncrementalAnalysis*> all;
    for (IncrementalAnalysis* analysis :
         {theAnalysis.get(), static_cast<IncrementalAnalysis*>(theReliabilityStaticAnalysis.get()),
          static_cast<IncrementalAnalysis*>(theReliabilityTransientAnalysis.get())})
        if (analysis)
            all.push_back(analysis);
    return all;
}

// Null when there is no analysis or it is of another kind, so callers can use the result as the
// test of kind.
StaticAnalysis* AnalysisState::getStaticAnalysis() const {
    return dynamic_cast<StaticAnalysis*>(getAnalysis());
}

DirectIntegrationAnalysis* AnalysisState::getTransientAnalysis() const {
    return dynamic_cast<DirectIntegrationAnalysis*>(getAnalysis());
}

VariableTimeStepDirectIntegrationAnalysis* AnalysisState::getVariableTimeStepAnalysis() const {
    return dynamic_cast<VariableTimeStepDirectIntegrationAnalysis*>(getAnalysis());
}

// The handler only waits here, because live analyses still refer to the current one;
// adoptSolutionComponents puts it in place. A second handler given before that replaces the first,
// which is then never used.
void AnalysisState::setHandler(std::unique_ptr<ConstraintHandler> handler) {
    nextHandler = std::move(handler);
}

void AnalysisState::setNumberer(std::unique_ptr<DOF_Numberer> numberer) {
    nextNumberer = std::move(numberer);
}

void AnalysisState::setLinearSOE(std::unique_ptr<LinearSOE> system) {
    theSOE = std::move(system);
    const std::vector<IncrementalAnalysis*> live = analyses();
    // The assignment above destroyed the previous system, so each live analysis has to be pointed
    // at the new one.
    for (IncrementalAnalysis* analysis : live)
        analysis->setLinearSOE(*theSOE);
    // A system given after the analysis meets that analysis's handler here.
    if (!live.empty())
        warnOfPrecision(theHandler.get(), "system");
}

void AnalysisState::setEigenSOE(std::unique_ptr<EigenSOE> system) {
    theEigenSOE = std::move(system);
    // Without an analysis the system is just kept, and assemble hands it over later. Reliability
    // analyses are not given one.
    if (theAnalysis)
        theAnalysis->setEigenSOE(*theEigenSOE);
}

void AnalysisState::setConvergenceTest(std::unique_ptr<ConvergenceTest> test) {
    theTest = std::move(test);
    for (IncrementalAnalysis* analysis : analyses())
        analysis->setConvergenceTest(*theTest);
}

void AnalysisState::setAlgorithm(std::unique_ptr<EquiSolnAlgo> algorithm) {
    theAlgorithm = std::move(algorithm);
    for (IncrementalAnalysis* analysis : analyses())
        analysis->setAlgorithm(*theAlgorithm);
}

void AnalysisState::setIntegrator(std::unique_ptr<StaticIntegrator> integrator) {
    // This has to come before the assignment, which destroys the old integrator and would leave
    // the sensitivity pointer dangling.
    forgetIntegrator(theStaticIntegrator.get());
    theStaticIntegrator = std::move(integrator);
    // Tells an integrator that was set from one that supplyDefaults made; announceDefaults words
    // its warning by this.
    staticIntegratorGiven = true;
    if (StaticAnalysis* analysis = getStaticAnalysis())
        analysis->setIntegrator(*theStaticIntegrator);
    if (theReliabilityStaticAnalysis)
        theReliabilityStaticAnalysis->setIntegrator(*theStaticIntegrator);
}

void AnalysisState::setIntegrator(std::unique_ptr<TransientIntegrator> integrator) {
    forgetIntegrator(theTransientIntegrator.get());
    theTransientIntegrator = std::move(integrator);
    transientIntegratorGiven = true;
    if (DirectIntegrationAnalysis* analysis = getTransientAnalysis())
        analysis->setIntegrator(*theTransientIntegrator);
    if (theReliabilityTransientAnalysis)
        theReliabilityTransientAnalysis->setIntegrator(*theTransientIntegrator);
}

// Clears the borrowed sensitivity pointer only if it names the integrator about to be destroyed; a
// choice of the other kind stays.
void AnalysisState::forgetIntegrator(const Integrator* integrator) {
    if (integrator && theSensitivityIntegrator == integrator)
        theSensitivityIntegrator = nullptr;
}

void AnalysisState::buildAnalysis(Domain& domain, Kind kind) {
    dropAnalysis();
    // Must run before the parts are filled in: afterwards no slot is empty and no default would be
    // reported.
    announceDefaults(kind);
    // A waiting handler is the one that the new analysis will adopt, so it is checked in
    // preference to the current one.
    warnOfPrecision(nextHandler ? nextHandler.get() : theHandler.get(), "analysis");
    if (kind == Kind::ReliabilityStatic || kind == Kind::ReliabilityTransient)
        return buildReliabilityAnalysis(domain, kind);
    assemble(domain, kind);
    // An algorithm that does not compute at each step is kept but not attached, and a variable
    // time step analysis gets none. setSensitivityAlgorithm applies the same rule when the
    // algorithm comes after the analysis.
    if (theSensitivityAlgorithm && theSensitivityAlgorithm->shouldComputeAtEachStep() &&
        kind != Kind::VariableTimeStep)
        theAnalysis->setSensitivityAlgorithm(theSensitivityAlgorithm.get());
}

// Unlike assemble, this supplies no integrator: the matching kind must have been set already. The
// handler, numberer, test and algorithm still get their defaults from adoptSolutionComponents.
void AnalysisState::buildReliabilityAnalysis(Domain& domain, Kind kind) {
    const bool isStatic = kind == Kind::ReliabilityStatic;
    adoptSolutionComponents();
    if (isStatic && !theStaticIntegrator)
        fatalError("Fatal ! theStaticIntegrator must be defined before defining\n",
                   "ReliabilityStaticAnalysis by NewStaticSensitivity\n");
    if (!isStatic && !theTransientIntegrator)
        fatalError("Fatal ! theTransientIntegrator must be defined before defining\n",
                   "ReliabilityTransientAnalysis by NewNewmarkWithSensitivity\n");
    // announceDefaults returns before its message about the system for reliability kinds, so the
    // default is reported here instead.
    if (!theSOE) {
        report(isStatic ? "WARNING analysis Static - no "
                        : "WARNING analysis Transient dt tFinal - no ",
               "LinearSOE specified, \n ProfileSPDLinSOE default will be used\n");
        theSOE = std::make_unique<ProfileSPDLinSOE>();
    }

    // The parts are dereferenced here, so each slot must be filled by now; only the test is passed
    // as a pointer.
    const AnalysisComponents components{*theHandler,   *theNumberer, *theAnalysisModel,
                                        *theAlgorithm, *theSOE,      theTest.get()};
    IncrementalAnalysis* built;
    if (isStatic) {
        theReliabilityStaticAnalysis =
            std::make_shared<ReliabilityStaticAnalysis>(domain, components, *theStaticIntegrator);
        built = theReliabilityStaticAnalysis.get();
    } else {
        theReliabilityTransientAnalysis = std::make_shared<ReliabilityDirectIntegrationAnalysis>(
            domain, components, *theTransientIntegrator);
        built = theReliabilityTransientAnalysis.get();
    }
    // Waits until the new analysis has replaced its predecessor, which may have been the last user
    // of a retired handler or numberer.
    releaseRetired();
    if (!theSensitivityAlgorithm || !theSensitivityAlgorithm->shouldComputeAtEachStep()) {
        if (isStatic)
            fatalError("Faltal SensitivityAlgorithm must be definde before defining \n",
                       "ReliabilityStaticAnalysis with computeateachstep\n");
        fatalError("Fatal ! a SensitivityAlgorithm that computes at each step must be defined "
                   "before defining\n",
                   "ReliabilityTransientAnalysis\n");
    }
    built->setSensitivityAlgorithm(theSensitivityAlgorithm.get());
}

void AnalysisState::setSensitivityAlgorithm(std::unique_ptr<SensitivityAlgorithm> algorithm) {
    // Detached from every analysis first, since the assignment below destroys the algorithm they
    // may point to.
    for (IncrementalAnalysis* analysis : analyses())
        analysis->setSensitivityAlgorithm(nullptr);
    theSensitivityAlgorithm = std::move(algorithm);
    // Passing null switches sensitivity off, and the chosen integrator is forgotten with it.
    if (!theSensitivityAlgorithm) {
        theSensitivityIntegrator = nullptr;
        return;
    }
    if (theSensitivityAlgorithm->shouldComputeAtEachStep() && theAnalysis &&
        !getVariableTimeStepAnalysis())
        theAnalysis->setSensitivityAlgorithm(theSensitivityAlgorithm.get());
}

// The static integrator wins when both kinds exist, whichever analysis is current, and one made as
// a default counts too. The choice is remembered as a borrowed pointer, which forgetIntegrator and
// wipe keep from outliving its integrator.
Integrator* AnalysisState::chooseSensitivityIntegrator() {
    if (theStaticIntegrator)
        theSensitivityIntegrator = theStaticIntegrator.get();
    else if (theTransientIntegrator)
        theSensitivityIntegrator = theTransientIntegrator.get();
    return theSensitivityIntegrator;
}

// The handler is a parameter because the one that matters may still be waiting. A missing system
// or handler gives no warning, as a cast of null is null. Single precision keeps about seven
// digits, so a stiffness of 1 added to a penalty of 1e8 is lost entirely.
void AnalysisState::warnOfPrecision(const ConstraintHandler* handler,
                                    std::string_view command) const {
    if (dynamic_cast<const SProfileSPDLinSOE*>(theSOE.get()) &&
        dynamic_cast<const PenaltyConstraintHandler*>(handler))
        report("WARNING ", command,
               " - system SProfileSPD factors in single precision: under "
               "constraints Penalty an alpha more than some 1e5 times the stiffness that it ties "
               "makes it fail\n");
}

// Finds the analysis that the algorithm is linked to at present. Several analyses can share one
// algorithm, so matching it alone is not enough: its system and integrator must be that analysis's
// too. Null if there is no algorithm or its links match no analysis.
IncrementalAnalysis* AnalysisState::analysisOfAlgorithm() const {
    if (!theAlgorithm)
        return nullptr;
    for (IncrementalAnalysis* analysis : analyses())
        if (&analysis->getAlgorithm() == theAlgorithm.get() &&
            &analysis->getLinearSOE() == theAlgorithm->getLinearSOE() &&
            &analysis->getIntegrator() == theAlgorithm->getIncrementalIntegrator())
            return analysis;
    return nullptr;
}

// Returns the current analysis of whatever kind, or quietly assembles a transient one, without the
// warnings of announceDefaults. The handler is chosen before assembling because
// adoptSolutionComponents would otherwise fill the empty slot with a PlainHandler.
IncrementalAnalysis& AnalysisState::analysisForModes(Domain& domain) {
    if (!theAnalysis) {
        // Only where no handler is given: a reliability analysis may work with the one there is.
        if (!nextHandler && !theHandler)
            nextHandler = std::make_unique<TransformationConstraintHandler>();
        assemble(domain, Kind::Transient);
    }
    return *theAnalysis;
}

// Only reports; the parts are made later by adoptSolutionComponents and supplyDefaults, so a
// default changed there must be changed in these messages too. The default convergence test is not
// mentioned.
void AnalysisState::announceDefaults(Kind kind) const {
    const bool isStatic = kind == Kind::Static || kind == Kind::ReliabilityStatic;
    const bool isReliability =
        kind == Kind::ReliabilityStatic || kind == Kind::ReliabilityTransient;
    const char* lead =
        isStatic ? "WARNING analysis Static - no " : "WARNING analysis Transient dt tFinal - no ";
    constexpr const char* tail = " default will be used\n";

    if (!theAlgorithm)
        report(isStatic ? lead : "WARNING analysis Transient - no ",
               "Algorithm yet specified, \n NewtonRaphson", tail);
    if (!theHandler && !nextHandler)
        report(lead, "ConstraintHandler", isStatic ? " yet specified, \n" : "\n yet specified,",
               " PlainHandler", tail);
    if (!theNumberer && !nextNumberer)
        report(lead, "Numberer specified, \n RCM", tail);
    // Reliability analyses have no default integrator, and buildReliabilityAnalysis reports their
    // default system itself.
    if (isReliability)
        return;
    // An integrator of the other kind is not used, which the default's message alone would not say.
    const bool hasIntegrator =
        isStatic ? theStaticIntegrator != nullptr : theTransientIntegrator != nullptr;
    // Only an integrator that was set counts as given. If an earlier static analysis made its own
    // LoadControl, staticIntegratorGiven is false, so a transient analysis without an integrator
    // gets the plain default message below.
    const Integrator* other =
        isStatic
            ? (transientIntegratorGiven ? theTransientIntegrator.get() : nullptr)
            : (staticIntegratorGiven ? static_cast<const Integrator*>(theStaticIntegrator.get())
                                     : nullptr);
    if (!hasIntegrator && other)
        report(isStatic ? "WARNING analysis Static - the integrator given, "
                        : "WARNING analysis Transient - the integrator given, ",
               other->getClassType(),
               isStatic ? ", is transient: LoadControl 1.0" : ", is static: Newmark(.5,.25)",
               " will be used\n");
    else if (!hasIntegrator)
        report(lead, "Integrator specified, \n ", isStatic ? "StaticIntegrator" : "Newmark(.5,.25)",
               tail);
    if (!theSOE)
        report(lead, "LinearSOE specified, \n ProfileSPDLinSOE", tail);
}

// Moves the waiting parts into place and fills the slots that are still empty. A default stays in
// its slot for later analyses until another part replaces it.
void AnalysisState::adoptSolutionComponents() {
    if (nextHandler) {
        // The old handler is set aside rather than destroyed, because a reliability analysis that
        // outlives this rebuild may still refer to it. releaseRetired frees it once that is no
        // longer so.
        if (theHandler)
            retiredHandlers.push_back(std::move(theHandler));
        theHandler = std::move(nextHandler);
    }
    if (nextNumberer) {
        if (theNumberer)
            retiredNumberers.push_back(std::move(theNumberer));
        theNumberer = std::move(nextNumberer);
    }
    if (!theTest)
        theTest = std::make_unique<CTestNormUnbalance>(
            ConvergenceSettings{.tol = 1e-6, .maxNumIter = 25});
    if (!theAlgorithm)
        theAlgorithm = std::make_unique<NewtonRaphson>();
    if (!theHandler)
        theHandler = std::make_unique<PlainHandler>();
    if (!theNumberer)
        theNumberer = std::make_unique<DOF_Numberer>(std::make_unique<RCM>());
}

// Frees the retired handlers and numberers that no live analysis uses, comparing addresses. With
// no analysis alive, all of them go.
void AnalysisState::releaseRetired() {
    const std::vector<IncrementalAnalysis*> live = analyses();
    std::erase_if(retiredHandlers, [&](const std::unique_ptr<ConstraintHandler>& handler) {
        return std::ranges::none_of(live, [&](const IncrementalAnalysis* analysis) {
            return &analysis->getConstraintHandler() == handler.get();
        });
    });
    std::erase_if(retiredNumberers, [&](const std::unique_ptr<DOF_Numberer>& numberer) {
        return std::ranges::none_of(live, [&](const IncrementalAnalysis* analysis) {
            return &analysis->getNumberer() == numberer.get();
        });
    });
}

void AnalysisState::supplyDefaults(Kind kind) {
    // With increment, min and max all 1.0, the load step has no room to adapt.
    if (kind == Kind::Static && !theStaticIntegrator) {
        theStaticIntegrator = std::make_unique<LoadControl>(
            AdaptiveIncrement{.increment = 1.0, .Jd = 1, .min = 1.0, .max = 1.0});
        staticIntegratorGiven = false;
    }
    // Covers the variable time step kind as well as the plain transient one.
    if (kind != Kind::Static && !theTransientIntegrator) {
        theTransientIntegrator = std::make_unique<Newmark>(0.5, 0.25);
        transientIntegratorGiven = false;
    }
    if (!theSOE)
        theSOE = std::make_unique<ProfileSPDLinSOE>();
}

// Both calls below must come before the parts are dereferenced: together they fill every slot that
// this kind needs. Assigning to theAnalysis destroys the analysis that was there.
void AnalysisState::assemble(Domain& domain, Kind kind) {
    adoptSolutionComponents();
    supplyDefaults(kind);

    const AnalysisComponents components{*theHandler,   *theNumberer, *theAnalysisModel,
                                        *theAlgorithm, *theSOE,      theTest.get()};
    // The last branch is the variable time step kind; buildAnalysis sends reliability kinds
    // elsewhere.
    if (kind == Kind::Static)
        theAnalysis = std::make_unique<StaticAnalysis>(domain, components, *theStaticIntegrator);
    else if (kind == Kind::Transient)
        theAnalysis = std::make_unique<DirectIntegrationAnalysis>(domain, components,
                                                                  *theTransientIntegrator);
    else
        theAnalysis = std::make_unique<VariableTimeStepDirectIntegrationAnalysis>(
            domain, components, *theTransientIntegrator);
    if (theEigenSOE)
        theAnalysis->setEigenSOE(*theEigenSOE);
    releaseRetired();
}

void AnalysisState::revertToStart() {
    // A model changed since the analysis was set up, as a restore that rebuilds it, may have
    // removed what the analysis model and the handler hold: they let it go, and the next step
    // sets them up again.
    const std::vector<IncrementalAnalysis*> live = analyses();
    // One analysis that is not set up is enough to clear them all, because they share the model.
    if (std::ranges::any_of(live,
                            [](IncrementalAnalysis* analysis) { return !analysis->isSetUp(); }))
        clearModel();
    // A revert may come before any analysis was built, so empty slots are skipped. Both
    // integrators are reverted, whichever is in use.
    if (theHandler)
        theHandler->revertToStart();
    if (theStaticIntegrator)
        theStaticIntegrator->revertToStart();
    if (theTransientIntegrator)
        theTransientIntegrator->revertToStart();
}

// The model is cleared while theAnalysis still exists, since clearing goes through the analyses.
// Reliability analyses are cleared as well but stay alive.
void AnalysisState::dropAnalysis() {
    clearModel();
    theAnalysis.reset();
}

void AnalysisState::clearModel() {
    // The analyses share the model, and each must set it up again.
    for (IncrementalAnalysis* analysis : analyses())
        analysis->clearAll();
}

// Returns to the state before any part was given. Interpreter::wipe empties the domain only after
// the topics are wiped, so the analyses go while the domain still holds its model.
void AnalysisState::wipe() {
    // The analyses go before the parts, to which they hold references.
    dropAnalysis();
    theReliabilityStaticAnalysis.reset();
    theReliabilityTransientAnalysis.reset();
    // The empty model would still name the handler that filled it last.
    theAnalysisModel = std::make_unique<AnalysisModel>();
    theSensitivityAlgorithm.reset();
    theSensitivityIntegrator = nullptr;
    theTransientIntegrator.reset();
    theStaticIntegrator.reset();
    // With both slots empty the flags must fall too, or a later default could pass for an
    // integrator that was given.
    staticIntegratorGiven = transientIntegratorGiven = false;
    theAlgorithm.reset();
    theTest.reset();
    theEigenSOE.reset();
    theSOE.reset();
    theNumberer.reset();
    nextNumberer.reset();
    theHandler.reset();
    nextHandler.reset();
    retiredNumberers.clear();
    retiredHandlers.clear();
}

} // namespace velmora
