#include "analysis/driver/SensitivityAlgorithm.h"
#include "analysis/driver/StaticAnalysis.h"
#include "analysis/driver/VariableTimeStepDirectIntegrationAnalysis.h"
#include "domain/CurrentState.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/StartRefusals.h"
#include "interpreter/Arguments.h"
#include "interpreter/Interpreter.h"
#include "interpreter/TypeTable.h"
#include "interpreter/analysis/AnalysisState.h"
#include "interpreter/reliability/ReliabilityState.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace velmora {

namespace {

struct AnalysisType {
    std::vector<std::string_view> words;
    AnalysisState::Kind kind;
};

const TypeTable<AnalysisType>& analysisTypes() {
    using Kind = AnalysisState::Kind;
    static const AnalysisType types[] = {
        {{"Static"}, Kind::Static},
        {{"Transient"}, Kind::Transient},
        {{"VariableTransient", "VariableTimeStepTransient", "TransientWithVariableTimeStep"},
         Kind::VariableTimeStep},
        {{"ReliabilityStatic"}, Kind::ReliabilityStatic},
        {{"ReliabilityTransient"}, Kind::ReliabilityTransient},
    };
    static const TypeTable<AnalysisType> table{types};
    return table;
}

void analysisCommand(Arguments& args) {
    const auto word = args.word("WARNING need to specify an analysis type (Static, Transient)\n");
    const AnalysisType& type = args.found(
        analysisTypes().find(word), "WARNING No Analysis type exists (Static Transient only) \n");
    while (args.more())
        args.skipUnknown();
    analysisState(args).buildAnalysis(args.domain(), type.kind);
}

/// A negative count would run nothing and report success.
int readNumIncr(Arguments& args) {
    const int numIncr = args.integer();
    args.check(numIncr >= 0, "WARNING analyze - numIncr ", numIncr, " is negative\n");
    return numIncr;
}

int analyzeStatic(Arguments& args, StaticAnalysis& analysis) {
    args.require(1, "WARNING static analysis: analysis numIncr?\n");
    const int numIncr = readNumIncr(args);
    while (args.more())
        args.skipUnknown("analyze");
    return analysis.analyze(numIncr);
}

/// Whether an element that ignores its Rayleigh factors leaves out damping that they would give:
/// its stiffness terms, or its mass term where it has mass. A massless truss loses nothing to a
/// mass-proportional factor, which acts through the nodes' masses.
bool losesRayleighDamping(const Element& element) {
    if (element.takesRayleighDamping())
        return false;
    const RayleighFactors& factors = element.getRayleighDampingFactors();
    if (factors.betaK != 0 || factors.betaK0 != 0 || factors.betaKc != 0)
        return true;
    const Matrix& mass = element.getMass();
    return factors.alphaM != 0 &&
           std::any_of(mass.begin(), mass.end(), [](double entry) { return entry != 0; });
}

/// Trusses and springs apply Rayleigh damping only when asked to, and a model of them is then
/// undamped; the first step after `rayleigh` says how many elements ignore its factors.
void warnOfUndampedElements(Arguments& args) {
    if (!std::exchange(analysisState(args).rayleighChanged, false))
        return;
    int numUndamped = 0;
    for (const Element& element : args.domain().getElements())
        numUndamped += losesRayleighDamping(element);
    if (numUndamped > 0)
        report("WARNING rayleigh - ", numUndamped,
               " elements apply no Rayleigh damping (a truss or a zeroLength only with -doRayleigh "
               "1)\n");
}

int analyzeTransient(Arguments& args, DirectIntegrationAnalysis& analysis) {
    args.require(2, "WARNING transient analysis: analysis numIncr? deltaT?\n");
    warnOfUndampedElements(args);
    const int numIncr = readNumIncr(args);
    const double deltaT = args.real();
    currentTimeStep = deltaT;
    if (args.remaining() != 3) {
        while (args.more())
            args.skipUnknown("analyze");
        return analysis.analyze(numIncr, deltaT);
    }

    const auto [dtMin, dtMax] = args.reals<2>();
    const int Jd =
        args.integerIn(1, std::numeric_limits<int>::max(), "WARNING analyze - Jd ", args.peek(),
                       " is not an integer from 1 to ", std::numeric_limits<int>::max(), "\n");
    auto& variable = args.found(
        analysisState(args).getVariableTimeStepAnalysis(),
        "WARNING analyze - no variable time step transient analysis object constructed\n");
    return variable.analyze(numIncr, deltaT, dtMin, dtMax, Jd);
}

// A step that fails is no error of the command: the script reads the code and tries something else.
void analyzeCommand(Arguments& args) {
    AnalysisState& state = analysisState(args);
    args.check(state.getAnalysis(), "WARNING No Analysis type has been specified \n");
    // Steps of a model that has no nodes, as one that was wiped after it was built, would succeed
    // in doing nothing.
    args.check(args.domain().getNumNodes() > 0,
               "WARNING analyze - the model has no nodes: there is nothing to analyse\n");
    StaticAnalysis* staticAnalysis = state.getStaticAnalysis();
    int code = staticAnalysis ? analyzeStatic(args, *staticAnalysis)
                              : analyzeTransient(args, *state.getTransientAnalysis());
    if (code >= 0 && state.getAnalysis()->checkRecorders(/*flush=*/true) < 0)
        code = IncrementalAnalysis::commitFailed;
    if (code < 0)
        report("Velmora > analyze failed, returned: ", code, " error flag\n");
    state.lastAnalyzeCode = code;
    args.setResult(code);
}

void initializeCommand(Arguments& args) {
    while (args.more())
        args.skipUnknown(args[0]);
    if (IncrementalAnalysis* analysis = analysisState(args).getAnalysis())
        analysis->initialize();
    args.domain().initialize();
}

void resetCommand(Arguments& args) {
    while (args.more())
        args.skipUnknown(args[0]);
    StartRefusals refusals;
    args.domain().revertToStart();
    analysisState(args).revertToStart();
    // The command succeeds: the rest of the model is at its start.
    if (!refusals.empty())
        report(refusals.describe("WARNING reset - "));
}

void wipeAnalysisCommand(Arguments& args) {
    while (args.more())
        args.skipUnknown(args[0]);
    analysisState(args).wipe();
}

void sensitivityAlgorithmCommand(Arguments& args) {
    AnalysisState& state = analysisState(args);
    Integrator* integrator = state.chooseSensitivityIntegrator();
    args.require(1, "ERROR: Wrong number of parameters to sensitivity algorithm.\n");
    args.check(args.interpreter().state<ReliabilityState>().commands != nullptr,
               "The command 'reliability' needs to be issued before \n",
               " the sensitivity algorithm can be created.\n");
    args.check(integrator != nullptr,
               "The sensitivity integrator needs to be instantiated before \n",
               " the sensitivity algorithm can be created.\n");
    const std::string_view option = args.word();
    using Mode = SensitivityAlgorithm::Mode;
    args.check(option == "-computeAtEachStep" || option == "-computeByCommand",
               "Unknown sensitivity algorithm option: ", option, "\n");
    const Mode mode = option == "-computeAtEachStep" ? Mode::AtEachStep : Mode::ByCommand;
    state.setSensitivityAlgorithm(std::make_unique<SensitivityAlgorithm>(
        args.domain(), [&state] { return state.getAlgorithm(); }, mode));
}

void computeGradientsCommand(Arguments& args) {
    AnalysisState& state = analysisState(args);
    SensitivityAlgorithm* algorithm = state.getSensitivityAlgorithm();
    args.check(algorithm != nullptr, "computeGradients - no sensitivity algorithm\n");
    // A system, handler or model changed since the last step takes its set-up first.
    if (IncrementalAnalysis* analysis = state.analysisOfAlgorithm())
        args.check(analysis->checkDomainChange() >= 0);
    args.check(algorithm->computeGradients() >= 0);
}

} // namespace

Commands analysisCommands() {
    static const Command commands[] = {
        {"analysis", analysisCommand, [] { return analysisTypes().spellings(); }},
        {"analyze", analyzeCommand},
        {"initialize", initializeCommand},
        {"reset", resetCommand},
        {"wipeAnalysis", wipeAnalysisCommand},
        {"sensitivityAlgorithm", sensitivityAlgorithmCommand},
        {"computeGradients", computeGradientsCommand},
    };
    return commands;
}

} // namespace velmora
