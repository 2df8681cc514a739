// The commands that run the time-invariant reliability analyses. Each empties its own analysis
// slot, runs the set-up check, builds the analysis from the chosen components and runs it. An
// analysis that has run succeeds whatever it found; one that refused to start fails.

#include "interpreter/reliability/ReliabilityCommands.h"
#include "reliability/analysis/FORMAnalysis.h"
#include "reliability/analysis/FOSMAnalysis.h"

namespace velmora {

namespace {

void runFORMAnalysisCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    slots.theFORMAnalysis.reset();
    args.check(args.size() == 2 || args.size() == 4,
               "ERROR: Wrong number of input parameter to FORM analysis", "\n");
    args.check(commands.checkReliabilityInput() == 0);
    args.check(slots.theFindDesignPointAlgorithm != nullptr,
               "Need theFindDesignPointAlgorithm before a FORMAnalysis can be created", "\n");
    args.check(slots.theGFunEvaluator != nullptr,
               "Need theFunctionEvaluator before a FORMAnalysis can be created", "\n");
    args.check(slots.theProbabilityTransformation != nullptr,
               "Need theProbabilityTransformation before a FORMAnalysis can be created", "\n");
    int relSensTag = 0;
    if (args.size() == 4) {
        args.check(args[2] == "-relSens", "ERROR: Invalid input to FORMAnalysis.", "\n");
        args.seek(3);
        relSensTag = args.integer("ERROR: invalid input: relSensTag \n");
    }
    slots.theFORMAnalysis = std::make_shared<FORMAnalysis>(
        commands.getReliabilityDomain(), slots.theFindDesignPointAlgorithm, slots.theGFunEvaluator,
        slots.theProbabilityTransformation, std::string(args[1]), relSensTag);
    if (slots.theFORMAnalysis->analyze() < 0)
        args.fail("ERROR: the FORM analysis could not be run \n");
}

void runFOSMAnalysisCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    slots.theFOSMAnalysis.reset();
    args.check(args.size() == 2, "ERROR: Wrong number of input parameter to FOSM analysis", "\n");
    args.check(commands.checkReliabilityInput() == 0);
    args.check(slots.theGFunEvaluator != nullptr,
               "Need theGFunEvaluator before a FOSMAnalysis can be created", "\n");
    args.check(slots.theGradientEvaluator != nullptr,
               "Need theGradientEvaluator before a FOSMAnalysis can be created", "\n");
    slots.theFOSMAnalysis = std::make_shared<FOSMAnalysis>(
        commands.getReliabilityDomain(), commands.getStructuralDomain(), slots.theGFunEvaluator,
        slots.theGradientEvaluator, std::string(args[1]));
    if (slots.theFOSMAnalysis->analyze() < 0)
        args.fail("ERROR: the FOSM analysis could not be run \n");
}

/// The analyses that these commands run are not made yet.
template <const char* analysis>
void missingAnalysisCommand(Arguments& args) {
    theCommandSet(args);
    args.fail("ERROR: ", args[0], " -- the ", analysis, " is not available\n");
}

constexpr char systemAnalysis[] = "system reliability analysis";
constexpr char importanceSampling[] = "importance sampling analysis";
constexpr char monteCarloResponse[] = "Monte Carlo response analysis";
constexpr char orthogonalPlaneSampling[] = "orthogonal-plane sampling analysis";

void printReliabilityCommand(Arguments& args) {
    theCommandSet(args).getReliabilityDomain().Print(theErrorStream, args.size() > 1 ? 1 : 0);
}

} // namespace

Commands timeInvariantAnalysisCommands() {
    static const Command commands[] = {
        {"runFORMAnalysis", runFORMAnalysisCommand},
        {"runFOSMAnalysis", runFOSMAnalysisCommand},
        {"runSystemAnalysis", missingAnalysisCommand<systemAnalysis>},
        {"runImportanceSamplingAnalysis", missingAnalysisCommand<importanceSampling>},
        {"printReliability", printReliabilityCommand},
        {"runMonteCarloResponseAnalysis", missingAnalysisCommand<monteCarloResponse>},
        {"runOrthogonalPlaneSamplingAnalysis", missingAnalysisCommand<orthogonalPlaneSampling>},
    };
    return commands;
}

} // namespace velmora
