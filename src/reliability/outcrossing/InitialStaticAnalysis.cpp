/*
 * Brings the model to its initial state with a static analysis under selected load patterns, using
 * solver components of its own. A run takes the unselected patterns out of the domain, reverts the
 * model to its start and applies the load steps. The caller then holds the loads constant and has
 * the other patterns put back, which is allowed only after a run. Patterns taken out are owned
 * here in the meantime, so every way out, including failure and destruction, must return them.
 */
#include "reliability/outcrossing/InitialStaticAnalysis.h"

#include "analysis/algorithm/Newton.h"
#include "analysis/driver/SensitivityAlgorithm.h"
#include "analysis/handler/PlainHandler.h"
#include "analysis/integrator/statics/LoadControl.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/numberer/DOF_Numberer.h"
#include "analysis/test/AbsoluteTests.h"
#include "core/Error.h"
#include "core/graph/RCM.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/loads/pattern/LoadPattern.h"
#include "reliability/ReliabilityAnalyses.h"
#include "system/dense/BandGenLinSOE.h"

#include <algorithm>
#include <iomanip>

namespace velmora {

// Writes one row per node: the tag in 10 columns, then each displacement in 15 with five decimals.
// The width is set again for every value because a stream forgets it after one output, whereas the
// scientific format stays on the stream.
void printCommittedDisplacements(std::ostream& output, const Domain& domain, const char* heading) {
    output << "\n" << heading << "\n" << std::right << std::scientific;
    for (const Node& node : domain.getNodes()) {
        output << std::setw(10) << node.getTag();
        const Vector& disp = node.getDisp();
        for (int i = 0; i < disp.Size(); ++i)
            output << std::setw(15) << std::setprecision(5) << disp(i);
        output << "\n";
    }
    output.flush();
}

/// The static analysis of its own, and the sensitivity algorithm attached to it.
struct SelectLoadInitialStaticAnalysis::Components {
    // Members are built in this order and destroyed in reverse. The analysis refers to the parts
    // above it, so it must stay declared after them.
    AnalysisModel theAnalysisModel;
    CTestNormDispIncr theTest{ConvergenceSettings{.tol = 1e-8, .maxNumIter = 25}};
    NewtonRaphson theAlgorithm{TangentOption::Current};
    PlainHandler theHandler;
    DOF_Numberer theNumberer{std::make_unique<RCM>()};
    // Minimum and maximum equal the increment, so the step cannot adapt: each one adds 1.0 to the
    // load parameter, and 10 steps add 10.
    LoadControl theStaticIntegrator{
        AdaptiveIncrement{.increment = 1.0, .Jd = 1.0, .min = 1.0, .max = 1.0}};
    BandGenLinSOE theSOE;
    ReliabilityStaticAnalysis theStaticAnalysis;
    SensitivityAlgorithm theSensitivityAlgorithm;

    // The sensitivity algorithm's callback captures this, so the object must not be moved or
    // copied. Its owner therefore keeps it on the heap behind a unique pointer.
    explicit Components(Domain& domain)
        : theStaticAnalysis(domain,
                            AnalysisComponents{theHandler, theNumberer, theAnalysisModel,
                                               theAlgorithm, theSOE, &theTest},
                            theStaticIntegrator),
          theSensitivityAlgorithm(
              domain, [this] { return &theAlgorithm; }, SensitivityAlgorithm::Mode::AtEachStep) {}
};

SelectLoadInitialStaticAnalysis::SelectLoadInitialStaticAnalysis(
    ReliabilityDomain& reliabilityDomain, Domain& domain, int nstep, std::vector<int> selectedIDs,
    bool printFlag)
    : theReliabilityDomain(reliabilityDomain), theDomain(domain), nstep(nstep),
      selectedIDs(std::move(selectedIDs)), printFlag(printFlag) {
    // Checked before anything is built, as a run without any load pattern has nothing to apply.
    if (theDomain.getLoadPatterns().empty())
        fatalError(" FATAL error !! \n",
                   " No loadpattern is defined before InitialStaticAnalysis\n");
    createStaticAnalysis();
    if (printFlag) {
        output.open("InitialStaticAnalysis.txt", std::ios::trunc);
        output << "=====SelectLoadStaticAnalysis=====\n"
               << "\n"
               << " Number of Selected Loads" << this->selectedIDs.size() << "\n"
               << "\n"
               << " Load Pattern IDs \n";
        for (const int tag : this->selectedIDs)
            output << tag << "\n";
        output.flush();
    }
}

SelectLoadInitialStaticAnalysis::~SelectLoadInitialStaticAnalysis() {
    // The model keeps every pattern, whatever happened to the last run.
    putBackRemoved();
}

// The old set is destroyed before the new one is built on the same domain. Sensitivity starts out
// attached, and the flag is set with it so that the two agree from the beginning.
void SelectLoadInitialStaticAnalysis::createStaticAnalysis() {
    components.reset();
    components = std::make_unique<Components>(theDomain);
    components->theStaticAnalysis.setSensitivityAlgorithm(&components->theSensitivityAlgorithm);
    activeSensitivity = true;
    modified = false;
}

bool SelectLoadInitialStaticAnalysis::isSelected(int tag) const {
    return std::find(selectedIDs.begin(), selectedIDs.end(), tag) != selectedIDs.end();
}

void SelectLoadInitialStaticAnalysis::printPatterns(const char* heading) {
    output << "\n" << heading << "\n";
    for (const LoadPattern& pattern : theDomain.getLoadPatterns())
        output << " load pattern " << pattern.getTag() << "\n";
}

// With patterns 1, 2 and 3 in the domain and 2 selected, 1 and 3 are moved into the removed list.
// An empty selection keeps every pattern and only warns. The flag is set in both cases, since it
// records that a run has begun, not that something was taken out. A selected tag that the domain
// does not have is passed over silently.
void SelectLoadInitialStaticAnalysis::modifyLoads() {
    modified = true;
    if (selectedIDs.empty()) {
        report("!!!!! WARNING !!!!\n", "No Load is selected in the initialstatic analysis\n",
               "all Loads are applied to the model\n");
    } else {
        // Tags are collected first, because setting a pattern aside changes the very collection
        // being looped over.
        std::vector<int> others;
        for (const LoadPattern& pattern : theDomain.getLoadPatterns())
            if (!isSelected(pattern.getTag()))
                others.push_back(pattern.getTag());
        for (const int tag : others)
            removed.push_back(theDomain.setAsideLoadPattern(tag));
    }
    if (!printFlag)
        return;
    printPatterns(" after modify load  in theDomain \n");
    output << "\n"
           << " after modify load in theOrgPatterns \n"
           << "\n";
    for (const auto& pattern : removed)
        output << " load pattern " << pattern->getTag() << "\n";
}

// Ends with an empty list, so calling it again does nothing; the failure path, the recovery and
// the destructor can all use it.
void SelectLoadInitialStaticAnalysis::putBackRemoved() {
    for (auto& pattern : removed) {
        // Read before the move, since the pointer may no longer hold the pattern when the message
        // is written. A refused pattern is reported and the loop goes on with the rest.
        const int tag = pattern->getTag();
        if (!theDomain.addLoadPattern(std::move(pattern)))
            report("SelectLoadInitialStaticAnalysis - could not put back load pattern ", tag, "\n");
    }
    removed.clear();
}

// Releases the constant loads that the previous run left behind, so that each run starts with
// loads that can be stepped up again.
void SelectLoadInitialStaticAnalysis::reset() {
    if (printFlag)
        output << "\n"
               << "function SelectLoadStaticAnalysis::reset \n"
               << "\n"
               << " theDomain->revertToStart\n"
               << "\n"
               << std::flush;
    theDomain.revertToStart();
    theDomain.unsetLoadConst();
}

// The selection is made before the reset, so the analysis starts from a reverted domain that holds
// just the chosen patterns. On success the others stay out until the loads are recovered.
int SelectLoadInitialStaticAnalysis::run(bool withHeading) {
    modifyLoads();
    reset();
    if (withHeading && printFlag)
        output << "\n"
               << " function SelectLoadStaticAnalysis::analyze\n"
               << "\n"
               << std::flush;
    const int result = components->theStaticAnalysis.analyze(nstep);
    // Any nonzero code is a failure here, positive ones included.
    if (result != 0) {
        // The patterns that the selection took out go back before the command is abandoned.
        putBackRemoved();
        // Cleared because the patterns are already back; a later attempt to recover them is then
        // refused.
        modified = false;
        fatalError("Error in SelectLoadStaticAnalysis::analyzen", "return code", result, "\n");
    }
    if (printFlag)
        printResult();
    return 0;
}

// The realisation is not read. This run and the mean run differ only in the heading written to the
// report.
int SelectLoadInitialStaticAnalysis::analyze(const Vector&) {
    return run(true);
}

int SelectLoadInitialStaticAnalysis::analyzeMean() {
    return run(false);
}

void SelectLoadInitialStaticAnalysis::printResult() {
    printCommittedDisplacements(output, theDomain,
                                " ---- result of initial static analysis -----\n");
}

// Current and committed time are set together so that they agree. After a run of 10 unit steps, a
// call with 0.0 takes both back to 0 while the loads keep the level they reached.
void SelectLoadInitialStaticAnalysis::constLoads(double time) {
    theDomain.setLoadConst();
    theDomain.setCurrentTime(time);
    theDomain.setCommittedTime(time);
}

// The counterpart of constLoads: the loads follow time again, from the time given. It does not
// touch the patterns that were set aside.
void SelectLoadInitialStaticAnalysis::unconstLoads(double time) {
    theDomain.unsetLoadConst();
    theDomain.setCurrentTime(time);
    theDomain.setCommittedTime(time);
}

namespace {
[[noreturn]] void notModified() {
    fatalError("===== FATAL Error =====\n", "It is attemped to recover loads\n",
               "although they are not modified \n");
}
} // namespace

// Works once per run. The flag is cleared here, so a second call without a new run in between ends
// in the failure above.
void SelectLoadInitialStaticAnalysis::recoverLoads() {
    if (!modified)
        notModified();
    modified = false;
    putBackRemoved();
    if (printFlag)
        printPatterns(" after recover load  in theDomain \n");
}

// The order matters. The loads are held while only the selected patterns are in the domain;
// reversed, the others would already be back at that moment. With nothing selected, all patterns
// are present and all are held.
void SelectLoadInitialStaticAnalysis::constLoadsAndRecover(double time) {
    constLoads(time);
    recoverLoads();
}

// Already active and attached is a plain success. A flag that disagrees with the analysis ends the
// command, in either direction.
int SelectLoadInitialStaticAnalysis::activateSensitivity() {
    if (printFlag)
        output << "\n"
               << " SelectLoadStaticAnalysis::activateSensitivity \n"
               << "\n";
    const bool attached = components->theStaticAnalysis.getSensitivityAlgorithm() != nullptr;
    if (activeSensitivity) {
        if (!attached)
            fatalError(" SelectLoadStaticAnalysis::activateSensitivity \n",
                       " Inconsistency of activeSensitivity \n",
                       " must not be the zero pointer \n");
        return 0;
    }
    if (attached)
        fatalError(" SelectLoadStaticAnalysis::activateSensitivity \n",
                   " Inconsistency of activeSensitivity \n");
    components->theStaticAnalysis.setSensitivityAlgorithm(&components->theSensitivityAlgorithm);
    activeSensitivity = true;
    return 0;
}

// More lenient than the activation: a mismatch is reported and the run continues.
int SelectLoadInitialStaticAnalysis::inactivateSensitivity() {
    if (printFlag)
        output << "\n"
               << " SelectLoadStaticAnalysis::inactivateSensitivity \n"
               << "\n";
    const bool attached = components->theStaticAnalysis.getSensitivityAlgorithm() != nullptr;
    if (activeSensitivity) {
        if (!attached)
            report(" SelectLoadStaticAnalysis::inactivateSensitivity \n",
                   " Inconsistency of activeSensitivity \n", " continue analysis\n");
        activeSensitivity = false;
        // Only the link is cut. The algorithm itself stays in the components, ready to be attached
        // again.
        components->theStaticAnalysis.setSensitivityAlgorithm(nullptr);
        return 0;
    }
    if (attached)
        report(" SelectLoadStaticAnalysis::inactivateSensitivity \n",
               " Inconsistency of activeSensitivity \n", " continue analysis \n");
    return 0;
}

} // namespace velmora
