/*
 * Drives one response analysis in a fixed order: check the driver, set the initial state, restart
 * the integrator, run the steps, report. The shared sequence sits in the base class, which reaches
 * the concrete driver through two virtual hooks, one for the driver as a general analysis and one
 * for running the steps. The driver is held weakly and locked afresh at each use, so a replaced
 * driver is noticed at the next call. A flag remembers whether sensitivity is on and is compared
 * with the driver's own state before every switch.
 */
#include "reliability/outcrossing/Analyzer.h"

#include "analysis/driver/SensitivityAlgorithm.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/loads/pattern/LoadPattern.h"
#include "reliability/ReliabilityAnalyses.h"
#include "reliability/outcrossing/InitialStaticAnalysis.h"
#include "reliability/randomvibration/GFunEachStepEvaluator.h"

#include <type_traits>

namespace velmora {

// Whether a sensitivity algorithm was given is settled here, from the member that has just been
// filled. Later this separates an algorithm that was never supplied from one that has since gone,
// which lead to different failures.
Analyzer::Analyzer(std::string name, ReliabilityDomain& reliabilityDomain, Domain& domain,
                   std::shared_ptr<InitialStaticAnalysis> initialStaticAnalysis,
                   std::weak_ptr<SensitivityAlgorithm> sensitivityAlgorithm, bool hasSensitivity,
                   Parameters parameters)
    : theDomain(domain), name(std::move(name)), theReliabilityDomain(reliabilityDomain),
      theInitialStaticAnalysis(std::move(initialStaticAnalysis)),
      theSensitivityAlgorithm(std::move(sensitivityAlgorithm)),
      givenSensitivityAlgorithm(!theSensitivityAlgorithm.expired()),
      activeSensitivity(hasSensitivity), parameters(std::move(parameters)) {
    // The parameter of the same name has been moved from by now, so the body must go through
    // this-> to reach the stored settings.
    if (this->parameters.printFlag) {
        output.open("Analyzer.txt", std::ios::trunc);
        output << "=====SelectLoadAnalyzer=====\n"
               << "\n"
               << " Number of Selected Loads" << this->parameters.loadPatternIDs.size() << "\n"
               << "\n"
               << " Load Pattern IDs \n";
        for (const int tag : this->parameters.loadPatternIDs)
            output << tag << "\n";
        output.flush();
    }
    saveLoads();
}

void Analyzer::saveLoads() {
    theOrgPatterns.clear();
    for (const LoadPattern& pattern : theDomain.getLoadPatterns())
        theOrgPatterns.push_back(pattern.getTag());
}

// Flushes after each message, so the report shows how far a run came even when a later stage ends
// the command.
void Analyzer::write(const std::string& text) {
    if (parameters.printFlag)
        output << text << std::flush;
}

int Analyzer::analyzeX(const Vector& x, int numSteps) {
    return analyze(&x, numSteps);
}

int Analyzer::analyzeMean() {
    return analyze(nullptr, parameters.numSteps);
}

// A null x selects the mean run. It changes which call the initial static analysis receives, the
// heading, and whether the time is set to zero below; the response analysis itself is started the
// same way.
int Analyzer::analyze(const Vector* x, int numSteps) {
    // A driver that is gone fails the run before the model is touched.
    static_cast<void>(analysis());
    // A static analyzer given a realisation reports "function StaticAnalyzer::analyzeX" here.
    const std::string function = "function " + className() + (x ? "::analyzeX" : "::analyzeMean");
    write("\n" + function + "\n\n");
    if (theInitialStaticAnalysis) {
        if (x)
            theInitialStaticAnalysis->analyze(*x);
        else
            theInitialStaticAnalysis->analyzeMean();
        // Has to follow the initial analysis directly: it holds the loads just applied, sets the
        // time to 0 and returns the patterns that were left out, so that the response analysis
        // sees the full set.
        theInitialStaticAnalysis->constLoadsAndRecover(0.0);
        write("\n InitialStaticAnalysisComplete\n\n");
        write("\n Static Response Analysis \n");
    } else {
        write("\n" + function + "\n without initialstaticanalysis\n\n");
        theDomain.revertToStart();
        write("\n Static Response Analysis \n");
    }
    if (!x) {
        theDomain.setCurrentTime(0.0);
        theDomain.setCommittedTime(0.0);
    }
    // The integrator takes its start from the model's new initial state.
    analysis().getIntegrator().revertToStart();
    // A failing result does not stop the report. The displacements are printed as they stand and
    // the driver's code goes back to the caller unchanged.
    const int result = runAnalysis(numSteps);
    if (parameters.printFlag)
        printResult();
    return result;
}

void Analyzer::printResult() {
    printCommittedDisplacements(output, theDomain, " ---- result of analysis -----\n");
}

// An algorithm that was given and is now gone always fails. One that was never given fails only
// when required, and otherwise yields null. The returned pointer owns nothing, because the lock
// ends with this call, so it is valid only as long as the real owner keeps the algorithm.
SensitivityAlgorithm* Analyzer::sensitivityAlgorithm(bool required) const {
    const std::shared_ptr<SensitivityAlgorithm> algorithm = theSensitivityAlgorithm.lock();
    if (!algorithm && givenSensitivityAlgorithm)
        fatalError("Need SensitivityAlgorithm before an Analyzer can be run", "\n");
    if (!algorithm && required)
        fatalError("FatatlError \n", className(), "::activateSensitivity\n",
                   "theSensitivityAlgorithm is not defined\n");
    return algorithm.get();
}

bool Analyzer::analysisHasSensitivity() const {
    return analysis().getSensitivityAlgorithm() != nullptr;
}

// Compares the remembered flag with what the driver really carries. Both set means nothing to do,
// both clear means attach, and a mismatch fails because somebody else has changed the driver. For
// example, flag true with no algorithm on the driver ends in the message about the zero pointer.
// The initial static analysis is switched first, before this check.
int Analyzer::activateSensitivity() {
    SensitivityAlgorithm* algorithm = sensitivityAlgorithm(true);
    if (theInitialStaticAnalysis)
        theInitialStaticAnalysis->activateSensitivity();
    write("\n " + className() + "::activateSensitivity \n\n");
    const bool attached = analysisHasSensitivity();
    if (activeSensitivity && attached)
        return 0;
    if (activeSensitivity || attached) {
        if (activeSensitivity)
            fatalError(" ", className(), "::activateSensitivity \n",
                       " Inconsistency of activeSensitivity \n",
                       " must not be the zero pointer \n");
        fatalError(" ", className(), "::activateSensitivity \n",
                   " Inconsistency of activeSensitivity \n");
    }
    // The flag changes together with the driver's pointer; setting one alone would make the next
    // switch fail as inconsistent.
    analysis().setSensitivityAlgorithm(algorithm);
    activeSensitivity = true;
    return 0;
}

// Mirrors the activation, but never asks for the sensitivity algorithm itself, so switching off
// works even after that algorithm is gone. The driver must still exist. When flag and driver both
// say off, the call returns 0 without a change.
int Analyzer::inactivateSensitivity() {
    if (theInitialStaticAnalysis)
        theInitialStaticAnalysis->inactivateSensitivity();
    write("\n " + className() + "::inactivateSensitivity \n\n");
    const bool attached = analysisHasSensitivity();
    if (activeSensitivity) {
        if (!attached)
            fatalError(" ", className(), "::inactivateSensitivity \n",
                       " Inconsistency of activeSensitivity \n",
                       " must not be the zero pointer \n");
        activeSensitivity = false;
        analysis().setSensitivityAlgorithm(nullptr);
        return 0;
    }
    if (attached)
        fatalError(" ", className(), "::inactivateSensitivity \n",
                   " Inconsistency of activeSensitivity \n", " must be the zero pointer \n");
    return 0;
}

// Neutral defaults for an analyzer without per-step evaluation. Both concrete analyzers below
// override all four.
void Analyzer::setGFunEachStepEvaluator(GFunEachStepEvaluator*) {}
void Analyzer::inactivatesetGFunEachStepEvaluator() {}
const Matrix* Analyzer::getEachStepResult() {
    return nullptr;
}
const Matrix* Analyzer::getEachStepConvFlag() {
    return nullptr;
}

namespace {

// The shared pointer is released on return, so the reference relies on the owner keeping the
// driver alive. Callers here use it at once and do not store it.
template <class Driver>
Driver& followed(const std::weak_ptr<Driver>& handle) {
    const std::shared_ptr<Driver> driver = handle.lock();
    if (!driver)
        fatalError("Need Analysis before an Analyzer can be created", "\n");
    return *driver;
}

[[noreturn]] void staticHasNoSteps(const char* operation) {
    fatalError("ERROR StaticAnalyzer::", operation, "\n", "This is not implemented yet\n");
}

// Unlike the lookup above, a driver that is gone counts as having no sensitivity instead of
// failing, so an analyzer can still be constructed; the failure comes when it is run.
template <class Driver>
bool carriesSensitivity(const std::weak_ptr<Driver>& handle) {
    const std::shared_ptr<Driver> driver = handle.lock();
    return driver && driver->getSensitivityAlgorithm() != nullptr;
}

} // namespace

// The base is initialised before theAnalysis, so the sensitivity check reads the handle before it
// is moved away. The starting flag thus matches the driver as found. The name chosen from the
// driver type also decides isDynamic, which compares it with "Dynamic".
template <class Driver>
DrivingAnalyzer<Driver>::DrivingAnalyzer(
    ReliabilityDomain& reliabilityDomain, Domain& domain,
    std::shared_ptr<InitialStaticAnalysis> initialStaticAnalysis, std::weak_ptr<Driver> analysis,
    std::weak_ptr<SensitivityAlgorithm> sensitivityAlgorithm, Parameters parameters)
    : Analyzer(std::is_same_v<Driver, ReliabilityStaticAnalysis> ? "Static" : "Dynamic",
               reliabilityDomain, domain, std::move(initialStaticAnalysis),
               std::move(sensitivityAlgorithm), carriesSensitivity(analysis),
               std::move(parameters)),
      theAnalysis(std::move(analysis)) {}

template <class Driver>
Driver& DrivingAnalyzer<Driver>::driver() const {
    return followed(theAnalysis);
}

template <class Driver>
IncrementalAnalysis& DrivingAnalyzer<Driver>::analysis() const {
    return driver();
}

// The template members are defined in this source file and the header declares these
// instantiations extern, so both lines are needed for other sources to link.
template class DrivingAnalyzer<ReliabilityStaticAnalysis>;
template class DrivingAnalyzer<ReliabilityDirectIntegrationAnalysis>;

int StaticAnalyzer::runAnalysis(int numSteps) {
    return driver().analyze(numSteps);
}

void StaticAnalyzer::setGFunEachStepEvaluator(GFunEachStepEvaluator*) {
    staticHasNoSteps("setGFunEachStepEvaluator");
}
void StaticAnalyzer::inactivatesetGFunEachStepEvaluator() {
    staticHasNoSteps("inactivatesetGFunEachStepEvaluator");
}
// No return statement is needed, as the helper is marked as never returning.
const Matrix* StaticAnalyzer::getEachStepResult() {
    staticHasNoSteps("getEachStepResult");
}
const Matrix* StaticAnalyzer::getEachStepConvFlag() {
    staticHasNoSteps("getEachStepConvFlag");
}

// The only difference from the static run is the time step, taken from the parameters and equal
// for all steps of the run.
int DynamicAnalyzer::runAnalysis(int numSteps) {
    return driver().analyze(numSteps, getDelta());
}

void DynamicAnalyzer::setGFunEachStepEvaluator(GFunEachStepEvaluator* evaluator) {
    driver().setGFunEachStepEvaluator(evaluator);
}
// Detaching is setting a null evaluator, after which the two getters below return null.
void DynamicAnalyzer::inactivatesetGFunEachStepEvaluator() {
    driver().setGFunEachStepEvaluator(nullptr);
}
// The matrix stays with the evaluator; the caller gets a pointer to it and must not delete it.
const Matrix* DynamicAnalyzer::getEachStepResult() {
    const GFunEachStepEvaluator* evaluator = driver().getGFunEachStepEvaluator();
    return evaluator ? &evaluator->getEachStepResult() : nullptr;
}
const Matrix* DynamicAnalyzer::getEachStepConvFlag() {
    const GFunEachStepEvaluator* evaluator = driver().getGFunEachStepEvaluator();
    return evaluator ? &evaluator->getEachStepConvFlag() : nullptr;
}

} // namespace velmora
